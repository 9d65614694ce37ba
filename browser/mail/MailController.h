#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class AcquisitionEvidence;
class Configuration;
class Kalvent;
class QQmlApplicationEngine;
class SessionInfo;
class Storage;

// The mail account of a mail acquisition. In this form it logs in to the
// configured account over TLS and records the login; listing and downloading
// mails are not offered yet.
class MailController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    MailController(QQmlApplicationEngine* engine, Configuration* config, SessionInfo* session, Kalvent* controller,
                   Storage* storage, AcquisitionEvidence* evidence, QObject* parent = nullptr);

    // Logs in to the configured account on a worker while the interface stays
    // live, with the controller busy; a login records a user action. The window
    // shows the progress panel meanwhile.
    Q_INVOKABLE void login(const QVariant& window);
    // A login has succeeded.
    bool connected() const { return m_connected; }
    // The reason of the last failed login; empty after a successful one.
    QString lastError() const { return m_lastError; }

    QString progress() const { return m_progress; }
    void setProgress(const QString& text);

signals:
    void progressChanged();

private:
    Configuration* m_config = nullptr;
    Kalvent* m_controller = nullptr;
    bool m_connected = false;
    bool m_loggingIn = false;
    QString m_lastError;
    QString m_progress;
};
