#pragma once

#include "browser/startup/StartupEndpointCheck.h"

#include <QPointer>
#include <QUrl>
#include <QWindow>

class I2pSession;

// One run of the start-up check as the browser's start-up performs it (route
// choice, I2P wait, profile isolation, storing the document and loading it), and
// the decision after a failed run (a prompt in the start-up window, else a
// message box).
class StartupAttempt
{
public:
    StartupAttempt(QWindow* window, I2pSession* i2p, StartupEndpointCheck::Cancellation* cancellation,
                   const QString& domain, const QUrl& configurationUrl);

    StartupEndpointCheck::Result run();
    bool retry(const QString& errorText);

    // Hiding the window cancels the check (the user closed it).
    static QMetaObject::Connection cancelWhenHidden(QWindow* window, StartupEndpointCheck::Cancellation* cancellation);

    // "https://…/domain_info.json" of the service domain (a service setting).
    static QUrl configurationUrl(const QString& domain);

private:
    // The router's status, followed by what it wrote to its standard error.
    QString i2pFailure() const;

    QPointer<QWindow> m_window;
    QPointer<I2pSession> m_i2p;
    StartupEndpointCheck::Cancellation* m_cancellation;
    QString m_domain;
    QUrl m_configurationUrl;
};
