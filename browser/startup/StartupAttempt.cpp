/*
 * Performs one start-up check over the direct or the I2P route, then saves the fetched
 * configuration and loads it into the shared SystemVars. Waiting for the router or for the user
 * runs a local event loop, which the shared Cancellation object can end. A failed run returns its
 * reason as text; retry() shows such a text and answers whether to run again. Proxy, file and
 * variables are touched only after the check has succeeded.
 */
#include "browser/startup/StartupAttempt.h"

#include "browser/startup/I2pSession.h"
#include "core/logging/LogCategories.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "core/util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>

namespace {

StartupEndpointCheck::Result failure(const QString& error)
{
    StartupEndpointCheck::Result result;
    result.error = error;
    return result;
}

} // namespace

StartupAttempt::StartupAttempt(QWindow* window, I2pSession* i2p, StartupEndpointCheck::Cancellation* cancellation,
                               const QString& domain, const QUrl& configurationUrl)
    : m_window(window), m_i2p(i2p), m_cancellation(cancellation), m_domain(domain), m_configurationUrl(configurationUrl)
{}

QMetaObject::Connection StartupAttempt::cancelWhenHidden(QWindow* window,
                                                         StartupEndpointCheck::Cancellation* cancellation)
{
    // The cancellation is also the context object, so the connection ends with it. The returned
    // handle lets a caller disconnect before hiding the window for another reason.
    return QObject::connect(window, &QWindow::visibleChanged, cancellation, [cancellation](bool visible) {
        if (!visible && !cancellation->cancelRequested)
            cancellation->cancel();
    });
}

QUrl StartupAttempt::configurationUrl(const QString& domain)
{
    // The file name is appended directly, so the pattern of the service setting has to bring the
    // separating slash itself.
    return QUrl(ServiceSettings::value(ServiceSettings::ContentServerPattern).arg(domain) +
                FileSystemUtil::DomainInfoFileName);
}

StartupEndpointCheck::Result StartupAttempt::run()
{
    // Removes the message of an earlier failed run when the user retries.
    if (m_window)
        m_window->setProperty("errorMessage", QString());

    int budgetMs = StartupEndpointCheck::DirectBudgetMs;
    QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    bool throughRoute = false;
    if (m_i2p) {
        // A router that is already up, for example from a previous attempt, is used again without
        // another start.
        if (!m_i2p->ready()) {
            QEventLoop loop;
            QObject::connect(m_cancellation, &StartupEndpointCheck::Cancellation::cancelled, &loop, &QEventLoop::quit);
            // changed() also comes with mere progress, so the loop goes on until the router is
            // ready or has failed.
            QObject::connect(m_i2p, &I2pSession::changed, &loop, [&] {
                if (m_i2p->ready() || m_i2p->failed())
                    loop.quit();
            });
            m_i2p->start();
            // start() may already have settled the outcome. A quit() before exec() has no effect,
            // so without this test the loop could wait for a signal that has already passed.
            if (!m_cancellation->cancelRequested && !m_i2p->ready() && !m_i2p->failed())
                loop.exec();
        }
        if (m_cancellation->cancelRequested || !m_i2p->ready())
            return failure(i2pFailure());
        budgetMs = StartupEndpointCheck::RouteBudgetMs;
        proxy = m_i2p->proxy();
        throughRoute = true;
    }

    // Cancelled by the window's close, or by a signal that asks the program to end.
    StartupEndpointCheck::Result result =
        StartupEndpointCheck::check(m_configurationUrl, proxy, budgetMs, throughRoute, m_cancellation);
    // A cancelled run leaves before anything is installed or saved. Its result can still be ok, so
    // a caller must look at cancelRequested as well.
    if (!result.ok() || m_cancellation->cancelRequested)
        return result;

    if (m_i2p) {
        // The router can fail while the check is running, so its state is read again before the
        // proxy is installed.
        if (!m_i2p->ready())
            return failure(i2pFailure());
        // This web engine takes its proxy from the application proxy: tie both
        // web layers to the router's relay and check that it holds.
        const QNetworkProxy i2pProxy = m_i2p->proxy();
        QNetworkProxy::setApplicationProxy(i2pProxy);
        const QNetworkProxy installed = QNetworkProxy::applicationProxy();
        // Reads the application proxy back and compares type, port and host name; on a difference
        // the run fails before the configuration is stored.
        if (installed.type() != QNetworkProxy::HttpProxy || installed.port() != i2pProxy.port() ||
            installed.hostName() != i2pProxy.hostName())
            return failure(QStringLiteral("Cannot isolate the I2P browser profile."));
    }

    const QString path = FileSystemUtil::UserDataDir + QLatin1Char('/') + FileSystemUtil::DomainInfoFileName;
    if (!CheckedSaveFile::writeFile(path, result.configuration.toJson(QJsonDocument::Indented),
                                    CheckedSaveFile::Content::Plain))
        return failure(QCoreApplication::translate("Browser", "Unable to save the Quorvex startup configuration."));

    SystemVars* vars = SystemVars::GetInstance();
    // SystemVars is a single shared object, so leftovers of an earlier attempt are cleared;
    // loadError would otherwise mix with this run's reason.
    vars->loadError.clear();
    vars->ipLookupServices.clear();
    if (!vars->Load(m_domain, Enums::AppTypes::Quorvex, true))
        return failure(vars->loadError);
    return result;
}

QString StartupAttempt::i2pFailure() const
{
    // Needs a live m_i2p; run() calls this only inside its I2P branches.
    const QString errors = m_i2p->routerErrors();
    return errors.isEmpty() ? m_i2p->statusText() : m_i2p->statusText() + QLatin1Char('\n') + errors;
}

bool StartupAttempt::retry(const QString& errorText)
{
    // After a cancellation no prompt is shown, since nobody is waiting for another try.
    if (m_cancellation->cancelRequested)
        return false;
    qCWarning(applicationStartupLog).noquote() << "Acquisition startup services unavailable:" << errorText;
    if (m_window) {
        m_window->setProperty("errorMessage", errorText);
        QEventLoop loop;
        // Connected by name because QWindow has no retryRequested; the window's own type must
        // provide it.
        QObject::connect(m_window, SIGNAL(retryRequested()), &loop, SLOT(quit()));
        QObject::connect(m_cancellation, &StartupEndpointCheck::Cancellation::cancelled, &loop, &QEventLoop::quit);
        loop.exec();
        // Both signals end the loop in the same way, so the flag tells a retry from a
        // cancellation. Closing the window gets here through cancelWhenHidden.
        return !m_cancellation->cancelRequested;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Browser", "Unable to start acquisition"),
                    QCoreApplication::translate("Browser", "Quorvex services are unavailable."),
                    QMessageBox::Retry | QMessageBox::Close);
    box.setInformativeText(QCoreApplication::translate(
        "Browser", "The acquisition has not started. Retry to check again, or Close to cancel."));
    box.setDetailedText(errorText);
    box.setDefaultButton(QMessageBox::Retry);
    // Escape or closing the box counts as Close, so only a deliberate Retry returns true.
    box.setEscapeButton(QMessageBox::Close);
    return box.exec() == QMessageBox::Retry;
}
