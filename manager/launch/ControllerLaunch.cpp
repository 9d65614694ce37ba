// Launching the browser program for an acquisition or a review, and the first
// steps of handling its end.

#include "manager/control/KalventController.h"

#include "core/network/NetworkUtil.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/process/ChildProcessStart.h"
#include "core/process/PrivateFiles.h"
#include "core/process/SecretHandover.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/Telemetry.h"
#include "core/security/Password.h"
#include "manager/launch/NetworkDump.h"
#include "manager/launch/ScreenCaptureStartup.h"
#include "manager/settings/Configuration.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLocalServer>
#include <QMessageBox>
#include <QMetaEnum>
#include <QScreen>
#include <QWindow>

namespace {

// Compared with the acquisition's type() to choose what a launch passes on. A screen capture has
// its own value, ScreenCapture::AcquisitionType, and takes the path of any type that is not web.
constexpr int LaunchWebType = 0;
constexpr int LaunchMobileType = 1;
constexpr int LaunchMailType = 2;

// Gives null for a variant that holds neither kind of pointer; startBrowser turns a null
// acquisition down before it touches any state of a run.
Acquisition* launchAcquisitionFrom(const QVariant& value)
{
    // The exact pointer type is taken directly; a variant that holds a plain QObject pointer goes
    // through the cast below.
    if (value.metaType() == QMetaType::fromType<Acquisition*>())
        return value.value<Acquisition*>();
    return qobject_cast<Acquisition*>(value.value<QObject*>());
}

// The target that the acquisition's "screenCaptureEnvironment" describes:
// entries "NAME=value", where the name is not empty.
ScreenCapture::Target launchTargetOf(const Acquisition* acquisition)
{
    // Serves only as a set of names and values for fromEnvironment; the environment of this
    // process is neither read nor changed.
    QProcessEnvironment described;
    const QStringList entries = acquisition->property("screenCaptureEnvironment").toStringList();
    for (const QString& entry : entries) {
        // Split at the first equals sign, so a value may hold more of them: "A=b=c" gives the name
        // A and the value "b=c". "=x" (position 0) and "x" (position -1) are skipped, and of two
        // entries with one name the later wins.
        const qsizetype split = entry.indexOf(QLatin1Char('='));
        if (split > 0)
            described.insert(entry.left(split), entry.mid(split + 1));
    }
    return ScreenCapture::Target::fromEnvironment(described);
}

// Index of the screen that shows the main window, else the primary screen.
int launchScreenIndex(QWindow* window)
{
    QScreen* screen = nullptr;
    if (window) {
        screen = window->screen();
        // A window that reports no screen is placed by the middle of its geometry, which may lie
        // on no screen either; the primary screen is then the last resort.
        if (!screen)
            screen = QGuiApplication::screenAt(window->geometry().center());
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // -1 when no screen was found at all; writeLaunchEnvironment depends on that value to leave
    // the screen variable out.
    return int(QGuiApplication::screens().indexOf(screen));
}

} // namespace

// Empty while no startup server is open, as after closeAcquisitionStartupServer or during a
// review.
QString KalventController::startupServerName() const
{
    return m_startupServer ? m_startupServer->serverName() : QString();
}

// Runs in three stages: checks that refuse the launch without changing the run's state, then the
// session's environment and secrets, then the start of the process. A minimized capture window
// interrupts the first stage, and the launch begins again from the top once the window is back.
void KalventController::startBrowser(const QVariant& value, bool review)
{
    auditAction(QStringLiteral("startBrowser"), QStringLiteral("requested"));
    Acquisition* acquisition = launchAcquisitionFrom(value);
    QString error;

    // A refused launch must still end the startup of a screen acquisition that waits for it, or
    // that one would stay pending. For any other acquisition this does nothing. The error text
    // stays empty unless a check has set it.
    const auto finalCheck = [&] {
        if (acquisition && m_pendingScreenAcquisition == acquisition)
            finishScreenAcquisitionStartup(false, error);
    };

    // Set while a minimized window is being brought back. The callback below clears it before it
    // calls startBrowser again, since this check would otherwise refuse the very launch that was
    // waited for.
    if (m_captureRestoring) {
        qWarning() << "Ignored browser launch while the selected capture window is restoring";
        return finalCheck();
    }
    if (m_startupCompleting || m_browserFinishedDuringStartup) {
        qWarning() << "Ignored browser launch while acquisition capture startup is completing";
        return finalCheck();
    }
    if (rejectIfReviewCleanupRunning(QStringLiteral("startBrowser")))
        return finalCheck();
    // One QProcess object serves each launch, so its environment and start settings must not be
    // replaced while a browser still runs in it.
    if (m_browserProcess.state() != QProcess::NotRunning) {
        qWarning() << "Ignored browser launch while another browser is running";
        return finalCheck();
    }
    if (!acquisition || !m_selectedCase) {
        qWarning() << "Browser launch requires an acquisition and a selected case";
        callView("closeSpinner");
        return finalCheck();
    }

    // The case manager's own environment without the engine's variables and
    // secrets; the session's own secrets are written below.
    QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
    // A capture target inherited from the case manager's own environment must not reach a launch
    // that has none; a screen acquisition's target is applied further down.
    ScreenCapture::Target::clear(environment);
    // Stays unset for a review and for other types, so only a new screen acquisition carries a
    // target to the browser.
    std::optional<ScreenCapture::Target> screenTarget;

    if (!review && acquisition->type() == ScreenCapture::AcquisitionType) {
        const ScreenCapture::Target target = launchTargetOf(acquisition);
        if (!ScreenCapture::Native::prepare(target)) {
            qWarning() << "Screen acquisition target is no longer available";
            error = tr("The selected window is unavailable. Select another application.");
            callView("closeSpinner");
            return finalCheck();
        }
        if (target.valid() && ScreenCapture::Native::minimized(target)) {
            // The wait goes through the event loop, so the acquisition gets its owner before it:
            // should the case be deleted meanwhile, the acquisition goes with it and both guarded
            // pointers below turn null.
            acquisition->setParent(m_selectedCase);
            m_captureRestoring = true;
            const QPointer<Acquisition> waitingAcquisition = acquisition;
            const QPointer<Case> waitingCase = m_selectedCase.data();
            ScreenCapture::waitForCaptureRestore(this, target, [this, waitingAcquisition, waitingCase](bool restored) {
                m_captureRestoring = false;
                // The user may have chosen another case during the wait; launching then would
                // attach the acquisition to a case it was not set up for.
                if (restored && waitingAcquisition && waitingCase && waitingCase == m_selectedCase) {
                    // Passes through all the checks again, the target's included, so a window that
                    // closed or was minimized once more is noticed.
                    startBrowser(QVariant::fromValue(waitingAcquisition.data()), false);
                    return;
                }
                qWarning() << "Screen acquisition window restore failed, timed out or selection changed";
                // A pending screen acquisition is ended by its own startup handling; one that
                // nobody waits for is deleted here, as it would otherwise stay a child of the case
                // without ever having run.
                if (waitingAcquisition && waitingAcquisition == m_pendingScreenAcquisition)
                    finishScreenAcquisitionStartup(
                        false, tr("The selected window is unavailable. Select another application."));
                else if (waitingAcquisition)
                    waitingAcquisition->deleteLater();
                callView("closeSpinner");
            });
            // Leaves without finalCheck: the launch is only postponed, and its outcome is reported
            // by the callback.
            return;
        }
        screenTarget = target;
    }

    m_reviewMode = review;
    // A server left from an earlier startup goes first; prepareAcquisitionStartup sets up the
    // connection of this run later.
    closeAcquisitionStartupServer();
    m_readyAccepted = false;
    m_startupCancelled = false;
    m_browserFinishedDuringStartup = false;
    // An inherited server name would point a review at a startup connection that is not its own,
    // as a review never passes through prepareAcquisitionStartup.
    environment.remove(QLatin1String(SessionVariables::AcquisitionStartupServer));

    acquisition->setParent(m_selectedCase);
    m_launchedAcquisition = acquisition;
    // Does more than fill the environment: it also settles the acquisition's options and advances
    // the batch's proxy count, so it must run once per launch.
    SecretHandover::Secrets secrets = writeLaunchEnvironment(acquisition, review, environment);
    if (screenTarget)
        screenTarget->apply(environment);

    // The token and the passwords go over a pipe, never in the environment.
    SecretHandover::Pipe handover;
    QString handoverError;
    const bool handed = handover.open(secrets, &handoverError);
    // Wiped whether or not the pipe could be opened, so the clear text stays in this structure no
    // longer than the hand-over needs it.
    SecretHandover::wipe(secrets);
    if (!handed)
        qCritical().noquote() << "Browser launch failed:" << handoverError;
    // A review has no startup to cancel and no pending screen acquisition to tell, so it ends here
    // with its own cleanup and message.
    if (!handed && review) {
        // As a review whose browser cannot start.
        cleanUpAfterReview();
        callView("closeSpinner");
        callView("showMessage", tr("Review could not start"),
                 tr("The browser could not be started. Please try opening the acquisition again."));
        return;
    }
    // The order of the test matters: without a hand-over no startup is prepared, and a review
    // never prepares one.
    if (!handed || (!review && !prepareAcquisitionStartup(environment))) {
        cancelAcquisitionStartup();
        // A pending screen acquisition gets no box here, since finalCheck reports its failure.
        if (acquisition != m_pendingScreenAcquisition)
            QMessageBox::warning(nullptr, tr("Acquisition could not start"),
                                 tr("The acquisition startup connection could not be created. Please try starting "
                                    "the acquisition again."));
        return finalCheck();
    }

    qDebug() << "starting Browser";
    // Takes the environment, as handTo does below; both must come before setProcessEnvironment,
    // which copies it into the process.
    m_reviewWindowControl.prepare(environment, review);
    // The browser leads a session of its own, whose processes end with the run
    // (endBrowserSession); it holds none of our descriptors but the hand-over.
    ChildProcessStart start;
    // The settings are gathered in this object and reach the process only with applyTo, so
    // whatever changes them belongs above that call.
    SessionProcesses::leadOwnSession(start);
    // The browser narrows its umask itself and gives what the user saves from
    // a review the modes of the user's own, as the case manager does.
    start.fileModeMask = int(PrivateFiles::startedUmask());
    handover.handTo(environment, start);
    start.applyTo(m_browserProcess);
    m_browserProcess.setProcessEnvironment(environment);
    // Started by its absolute path in the program folder, never through the
    // current folder or the search path.
    m_browserProcess.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser"), QStringList(),
                           QIODevice::ReadWrite);
    // Only after start(): by then the child has its own copy of the descriptor, while closing
    // earlier would leave it nothing to inherit.
    handover.close();
    // Taken at once, while the process id is surely this browser's. The id is kept with the
    // process's start ticks, which tell it from a later process that was given the same number;
    // writeRunRecord stores both for the next start.
    m_browserSession = SessionProcesses::leaderOf(m_browserProcess.processId());
}

void KalventController::startBrowser(const QVariant& acquisition)
{
    startBrowser(acquisition, false);
}

// Works in a fixed order: options that the type or the route rules out are first switched off on
// the acquisition itself, and only then copied into the session. The record and the browser
// therefore agree on what was done. The secrets are returned apart, for the caller to hand over
// and wipe.
SecretHandover::Secrets KalventController::writeLaunchEnvironment(Acquisition* acquisition, bool review,
                                                                  QProcessEnvironment& environment)
{
    const int type = acquisition->type();
    SessionEnvironment session;
    session.acquisitionId = acquisition->uid();
    session.acquisitionType = acquisition->typeName();
    session.acquisitionName = acquisition->name();
    // A stored moment, which names its zone; the browser writes it into the
    // chain of custody in the custody's own form of a moment.
    session.acquisitionStartedAt = TimeStamp::ForStored(acquisition->startedAt());
    // May be -1; the session then holds 0 for the moment, and the variable is removed again after
    // writeTo.
    const int screen = launchScreenIndex(m_window);
    session.screen = screen < 0 ? 0 : screen;

    if (!review) {
        // The agent the browser takes: an automated or cloud run's from its
        // options document (already on the record), any other from the
        // configuration file that the acquisition form wrote.
        if (m_automationFile.isEmpty() && !m_session->isKasm())
            acquisition->setUserAgent(m_configuration->defaultAgent());
        // These options apply to web acquisitions only. They are cleared on the acquisition, not
        // just in the session, so its record does not claim them. A review skips this and keeps
        // the options as recorded.
        if (type != LaunchWebType) {
            acquisition->setIsTorEnabled(false);
            acquisition->setDoWhois(false);
            acquisition->setDoAutomaticTests(false);
            acquisition->setDoNetworkTraffic(false);
            acquisition->setDoApplicationNetworkHar(false);
            acquisition->setDoChromiumNetLog(false);
        }
        if (type == LaunchMobileType) {
            QObject* device = m_deviceManager ? m_deviceManager->device() : nullptr;
            session.mobileDevice = device ? device->property("name").toString() : QString();
        }
        if (type == LaunchMailType) {
            session.mail = SessionEnvironment::MailAccount{
                acquisition->mailType(), acquisition->mailServer(), acquisition->mailPort(), acquisition->mailUser(),
                acquisition->mailPassword() ? acquisition->mailPassword()->plainPassword() : QString()};
        }
    }

    // A batch run acquires the front URL, through the next stored proxy when every
    // proxy is to be used.
    if (!review && type == LaunchWebType && !m_batchQueue.isEmpty()) {
        // Bound by reference, so counting up changes the queue's own entry and the next launch of
        // the same address goes on from there.
        auto& [url, proxiesUsed] = m_batchQueue.first();
        // With three stored proxies, launches of one address take the entries 0, 1 and 2; at a
        // count of 3 the configured proxy is left as it is.
        if (m_useAllProxies && proxiesUsed < m_proxies.size()) {
            const auto* stored = qobject_cast<const Proxy*>(m_proxies.at(proxiesUsed).value<QObject*>());
            Proxy* configured = m_configuration->proxy.data();
            if (stored && configured) {
                configured->setIp(stored->ip());
                configured->setPort(stored->port());
                configured->setUserName(stored->userName());
                configured->password()->setPlainPassword(stored->password()->plainPassword());
                configured->setType(stored->type());
                // Needed for the route below, which names the proxy's address only when it is
                // enabled and "Disabled" otherwise.
                configured->setEnabled(true);
                saveProxy();
            }
            // Counts up even when the entry could not be used, so a batch does not stay at the
            // same proxy.
            ++proxiesUsed;
        }
        session.batch = SessionEnvironment::Batch{url, m_selectedCase && m_selectedCase->dumpImages(),
                                                  m_selectedCase && m_selectedCase->dumpVideo()};
        acquisition->Meta.insert(AcquisitionMetaKeys::BatchDumpImages,
                                 session.batch->dumpImages ? QStringLiteral("1") : QStringLiteral("0"));
        acquisition->Meta.insert(AcquisitionMetaKeys::BatchDumpVideo,
                                 session.batch->dumpVideo ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Route: Tor wins over I2P; only web acquisitions that are not reviews.
    bool i2p = false;
    // With both Tor and I2P asked for, the route is "Tor", i2p stays false and the session gets no
    // outproxy.
    if (!review && type == LaunchWebType) {
        QString route;
        if (acquisition->isTorEnabled()) {
            route = QStringLiteral("Tor");
        } else if (acquisition->property("_i2pEnabled").toBool()) {
            i2p = true;
            route = QStringLiteral("I2P");
        } else {
            const Proxy* configured = m_configuration->proxy.data();
            route = configured && configured->enabled() ? configured->ip() : QStringLiteral("Disabled");
        }
        acquisition->Meta.insert(AcquisitionMetaKeys::ProxyRoute, route);
        // Must come before the options are copied below, or the browser would still be told to run
        // the tests and the whois lookup.
        if (i2p) {
            acquisition->setDoAutomaticTests(false);
            acquisition->setDoWhois(false);
        }
    }

    // From here on the session takes the acquisition's options as they stand; a rule that changes
    // one of them belongs above this line.
    session.doWhois = acquisition->doWhois();
    session.doVideo = acquisition->doVideoRecording();
    session.doNetwork = acquisition->doNetworkTraffic();
    session.isReview = review;
    session.caseId = m_selectedCase ? m_selectedCase->internalId() : QString();
    session.doAutoTest = acquisition->doAutomaticTests();
    session.doOnlineReport = acquisition->doOnlineReports();
    session.torEnabled = acquisition->isTorEnabled();
    session.i2p = i2p;
    session.i2pOutproxy = i2p ? acquisition->property("_i2pOutproxy").toString() : QString();
    session.doSysInfo = acquisition->doSysInfo();
    session.doCertificates = acquisition->doCertificates();
    session.doRequestResponse = acquisition->doRR();
    session.doApplicationNetworkHar = acquisition->doApplicationNetworkHar();
    // Off in a review whatever the acquisition's record says, as is the secure download below.
    session.doChromiumNetLog = !review && acquisition->doChromiumNetLog();
    session.doRealtimeEvidenceTimestamp = acquisition->doRealtimeEvidenceTimestamp();
    session.secureDownload = !review && acquisition->secureDownload();
    // Filled only when the secure download is on, so an unused password is not handed over.
    session.secureDownloadPassword = session.secureDownload ? acquisition->secureDownloadPassword() : QString();
    session.doDeepCookiesCollection = acquisition->doDeepCookiesCollection();
    session.cookieConsentAction = acquisition->cookieConsentAction();
    session.doSendReportByMail = acquisition->sendReportViaMail();
    session.contentLanguage = acquisition->contentLanguage();
    session.userName = m_session->userName();
    session.userSurname = m_session->userSurname();
    session.userEmail = m_session->userEmail();
    session.token = m_session->token();
    session.domainName = m_systemVars->domain;

    m_session->setAcquisitionId(acquisition->uid());
    m_session->setAcquisitionType(acquisition->typeName());
    // A key that the acquisition lacks gives an empty string, so other types simply pass empty
    // capture details.
    const auto option = [acquisition](QLatin1StringView key) { return acquisition->Meta.value(key); };
    m_session->setScreenCaptureDetails(
        type == ScreenCapture::AcquisitionType ? option(AcquisitionMetaKeys::ScreenCaptureMode) : QString(),
        option(AcquisitionMetaKeys::ScreenCaptureProcessName), option(AcquisitionMetaKeys::ScreenCaptureWindowTitle),
        option(AcquisitionMetaKeys::ScreenCaptureMonitorName),
        option(AcquisitionMetaKeys::ScreenCaptureMonitorResolution), option(AcquisitionMetaKeys::ScreenCaptureRegion));
    session.captureMode =
        type == ScreenCapture::AcquisitionType ? option(AcquisitionMetaKeys::ScreenCaptureMode) : QString();
    // Read back from the session object set just above, so the browser and the case manager work
    // with the same details.
    session.captureProcessName = m_session->screenCaptureProcessName();
    session.captureWindowTitle = m_session->screenCaptureWindowTitle();
    session.captureMonitorName = m_session->screenCaptureMonitorName();
    session.captureMonitorResolution = m_session->screenCaptureMonitorResolution();
    session.captureRegion = m_session->screenCaptureRegionText();

    // Left unset for other types and for reviews.
    if (!review && type == LaunchWebType)
        session.dnsOverHttps =
            SessionEnvironment::DnsOverHttps{m_configuration->dohServers(), m_configuration->dohType()};
    session.automate = m_automationFile;
    session.telemetrySessionId = m_telemetry ? m_telemetry->sessionId : QString();
    // The review of an acquisition that its last check found altered says so
    // first, with the files that the check named.
    if (review && m_integrity && m_storage && m_selectedCase) {
        // The integrity results are looked up by the case's absolute folder and the acquisition's
        // id.
        const QString caseFolder = QDir(m_storage->UserDirecotry()).absoluteFilePath(m_selectedCase->internalId());
        if (m_integrity->altered(caseFolder, acquisition->uid()))
            session.reviewAlteredFiles = m_integrity->alteredFiles(caseFolder, acquisition->uid());
    }

    // Writes what the session holds at this moment; a field set after it would not reach the
    // browser.
    session.writeTo(environment);
    // An unknown screen is passed as no variable at all, so that the 0 set above is not taken for
    // the first screen.
    if (screen < 0)
        environment.remove(QLatin1String(SessionVariables::Screen));
    return session.secrets();
}

// May be called more than once: the kept proxy is given back the first time and then forgotten, so
// a later call changes nothing.
void KalventController::endTor()
{
    // The case manager holds no route of its own; it gives back the application
    // proxy that accepting the run's READY line replaced.
    if (!m_proxyBeforeRun)
        return;
    QNetworkProxy::setApplicationProxy(*m_proxyBeforeRun);
    m_proxyBeforeRun.reset();
}
