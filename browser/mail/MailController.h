#pragma once

#include <QObject>
#include <QVariant>

class AcquisitionEvidence;
class Configuration;
class Kalvent;
class QQmlApplicationEngine;
class SessionInfo;
class Storage;

// The mail account of a mail acquisition. In this form it only takes the login
// request of the session start: no mail server is contacted, and the login is
// logged as not available.
class MailController : public QObject
{
    Q_OBJECT

public:
    MailController(QQmlApplicationEngine* engine, Configuration* config, SessionInfo* session, Kalvent* controller,
                   Storage* storage, AcquisitionEvidence* evidence, QObject* parent = nullptr);

    // Starts the login to the configured account over the window.
    Q_INVOKABLE void login(const QVariant& window);
    int loginRequests() const { return m_loginRequests; }

private:
    Configuration* m_config = nullptr;
    int m_loginRequests = 0;
};
