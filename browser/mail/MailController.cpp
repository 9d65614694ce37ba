#include "browser/mail/MailController.h"

#include "browser/controller/Kalvent.h"
#include "browser/startup/Configuration.h"
#include "shared/mailaccount/MailAccountCheck.h"

#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QQuickWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace {

void mailWindowCall(QQuickWindow* window, const char* function)
{
    if (window)
        QMetaObject::invokeMethod(window, function);
}

} // namespace

MailController::MailController(QQmlApplicationEngine* engine, Configuration* config, SessionInfo* session,
                               Kalvent* controller, Storage* storage, AcquisitionEvidence* evidence, QObject* parent)
    : QObject(parent), m_config(config), m_controller(controller)
{
    Q_UNUSED(engine)
    Q_UNUSED(session)
    Q_UNUSED(storage)
    Q_UNUSED(evidence)
}

void MailController::setProgress(const QString& text)
{
    m_progress = text;
    emit progressChanged();
}

void MailController::login(const QVariant& window)
{
    if (m_loggingIn || !m_config)
        return;
    m_loggingIn = true;
    const QPointer<QQuickWindow> mailWindow = qobject_cast<QQuickWindow*>(window.value<QObject*>());
    const QString type = m_config->mailType();
    const QString server = m_config->mailServer();
    const int port = m_config->mailPort();
    const QString user = m_config->mailUser();
    const QString password = m_config->mailPassword();
    // Exactly "POP3" is POP3; every other type is IMAP.
    const QString protocol = type == QLatin1String("POP3") ? QStringLiteral("POP3") : QStringLiteral("IMAP");

    setProgress(tr("Logging in..."));
    mailWindowCall(mailWindow, "showMailProgress");
    const QPointer<Kalvent> controller = m_controller;
    if (controller) {
        controller->setBusyText(tr("Logging\nIn..."));
        controller->setIsBusy(true);
    }

    const QPointer<MailController> self(this);
    QFutureWatcher<QString> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([server, user, password, protocol, port] {
        return MailAccountCheck::run(server, user, password, protocol, port);
    }));
    if (!watcher.isFinished())
        loop.exec();
    if (!self)
        return;
    m_loggingIn = false;
    if (controller)
        controller->setIsBusy(false);
    mailWindowCall(mailWindow, "closeMailProgress");
    // The application is quitting: the login is left to end on its worker.
    if (!watcher.isFinished()) {
        m_lastError = tr("The login was interrupted");
        return;
    }
    const QString report = watcher.result();
    if (!report.isEmpty()) {
        m_lastError = MailAccountCheck::parseCkErr(report);
        const bool connection = report.contains(QLatin1String("<SocketError>"));
        qWarning().noquote() << protocol << (connection ? "server connection failed:" : "authentication failed:")
                             << server << port << m_lastError;
        return;
    }
    m_lastError.clear();
    m_connected = true;
    if (controller)
        controller->userAction(tr("Logged in to %1 %2%3").arg(type, server, QString::number(port)), QVariant(0),
                               QVariant(0));
}
