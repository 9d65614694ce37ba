// The desktop recording start of an acquisition window and the session header:
// the chain-of-custody entries that open every acquisition.

#include "browser/controller/Kalvent.h"
#include "browser/controller/RecordingMarkTexts.h"

#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/mail/MailController.h"
#include "browser/recording/GstRecorder.h"
#include "browser/reviewmedia/ReviewVideoMetadata.h"
#include "browser/startup/AcquisitionStartupClient.h"
#include "browser/startup/Configuration.h"
#include "core/records/Event.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QFutureWatcher>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>

#include <memory>

namespace {

constexpr int RecorderStartTimeoutMs = 60000;
constexpr int RecordingConfirmationTimeoutMs = 10000;
constexpr int MailLoginDelayMs = 1000;

QString headerFlag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString headerSwitch(bool value)
{
    return value ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
}

QScreen* recordingScreen(QQuickWindow* window, int configuredIndex)
{
    if (QScreen* screen = window->screen())
        return screen;
    if (QScreen* screen = QGuiApplication::screenAt(window->geometry().center()))
        return screen;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (configuredIndex >= 0 && configuredIndex < screens.size())
        return screens.at(configuredIndex);
    return QGuiApplication::primaryScreen();
}

} // namespace

QString Kalvent::dnsModeText(const WebEngineGlobalSettings::DnsMode& mode)
{
    using Secure = WebEngineGlobalSettings::SecureDnsMode;
    QString text = mode.secureMode == Secure::SecureOnly           ? QStringLiteral("Secure Only")
                   : mode.secureMode == Secure::SecureWithFallback ? QStringLiteral("Secure With Fallback")
                                                                   : QStringLiteral("System");
    if (mode.secureMode != Secure::SystemOnly) {
        text += QLatin1Char('\n');
        for (const QString& server : mode.serverTemplates)
            text += QLatin1Char('\n') + server;
    }
    return text;
}

void Kalvent::startRecording(const QVariant& window, int left, int top)
{
    if (!m_config->isVideoEnabled()) {
        writeSessionHeader(window);
        return;
    }
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.value<QObject*>());
    if (!quickWindow) {
        if (m_config->isScreenCapture())
            QMetaObject::invokeMethod(this, "endScreenAcquisition", Q_ARG(int, 1));
        return;
    }
    const QString windowId = QString::number(quint64(quickWindow->winId()));
    QScreen* screen = recordingScreen(quickWindow, m_config->screenIndex());
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint(left, top);
    m_recorder =
        new GstRecorder(m_storage.get(), m_config.get(), windowId, origin.x(), origin.y(), screen, quickWindow, this);

    m_recorderStartTimer = new QTimer(this);
    m_recorderStartTimer->setSingleShot(true);
    m_recorderStartDone = false;
    connect(m_recorderStartTimer, &QTimer::timeout, this, [this] {
        qWarning() << "Video recorder startup timed out after 60000 ms; no ready signal received";
        finishRecordingStart(false);
    });
    connect(m_recorder, &GstRecorder::frameCome, this, [this] { finishRecordingStart(true); });
    connect(m_recorder, &GstRecorder::recordingFailed, this, [this] {
        if (m_config->isScreenCapture() && m_recorderStartDone && !m_closing)
            callView("closeVideoProgressWithError");
        finishRecordingStart(false);
    });
    m_recorderStartTimer->start(RecorderStartTimeoutMs);
    writeSessionHeader(window);
}

void Kalvent::finishRecordingStart(bool started)
{
    if (m_recorderStartDone)
        return;
    m_recorderStartDone = true;
    if (m_recorderStartTimer) {
        m_recorderStartTimer->stop();
        m_recorderStartTimer->deleteLater();
        m_recorderStartTimer = nullptr;
    }
    if (started && m_config->isScreenCapture()) {
        QString error;
        const QString server = qEnvironmentVariable(AcquisitionStartupProtocol::ServerEnvironmentVariable);
        const bool confirmed = AcquisitionStartupClient::exchange(
            server, AcquisitionStartupProtocol::RecordingStartedMessage, &error, RecordingConfirmationTimeoutMs);
        if (!confirmed) {
            qWarning().noquote() << "Cannot confirm screen recording startup:" << error;
            if (m_closing)
                return;
            started = false;
        } else if (m_closing) {
            return;
        }
    }
    if (started) {
        addHeaderEntry(QLatin1String(RecordingMarkTexts::Started));
        callView("closeVideoProgress");
    } else {
        addHeaderEntry(QStringLiteral("Recording Start failed"));
        callView("closeVideoProgressWithError");
    }
}

void Kalvent::addHeaderEntry(const QString& text)
{
    recordEvent(new Event(Enums::EventType::System, text, Enums::EvidenceType::Unknown), false);
}

void Kalvent::writeSessionHeader(const QVariant& window)
{
    const Configuration& config = *m_config;
    const bool web = config.isWeb();
    if (config.isMobile())
        addHeaderEntry(QStringLiteral("Device %1 connected").arg(config.mobileDevice()));
    addHeaderEntry(QStringLiteral("Acquisition ID: %1").arg(m_session->acquisitionId()));
    addHeaderEntry(QStringLiteral("Acquisition Name: %1").arg(m_session->acquisitionName()));
    addHeaderEntry(QStringLiteral("Acquisition Type: %1").arg(m_session->acquisitionType()));
    if (config.isScreenCapture() && !m_session->screenCaptureDescription().isEmpty())
        addHeaderEntry(m_session->screenCaptureDescription());
    addHeaderEntry(QStringLiteral("Investigator: %1 %2").arg(m_session->userName(), m_session->userSurname()));
    if (!web || SystemVars::GetInstance()->isCloudSession || config.automated()) {
        addHeaderEntry(QStringLiteral("TOR: %1").arg(headerSwitch(config.torEnabled())));
    } else {
        const QString route = config.torEnabled()             ? QStringLiteral("Tor")
                              : config.i2pEnabled()           ? QStringLiteral("I2P")
                              : m_route && m_route->enabled() ? m_route->ip()
                                                              : QStringLiteral("Disabled");
        addHeaderEntry(QStringLiteral("Proxy: ") + route);
    }
    addHeaderEntry(QStringLiteral("Started At: %1").arg(m_session->acquisitionStart()));
    if (web) {
        addHeaderEntry(QStringLiteral("User Agent: %1")
                           .arg(config.defaultAgent().isEmpty() ? QStringLiteral("Default") : config.defaultAgent()));
        addHeaderEntry(
            QStringLiteral("Content Language: %1")
                .arg(config.contentLanguage().isEmpty() ? QStringLiteral("Default") : config.contentLanguage()));
        addHeaderEntry(
            QStringLiteral("Secure download (manual downloads only): %1").arg(headerSwitch(config.secureDownload())));
    }
    addHeaderEntry(QStringLiteral("Video Recording: %1").arg(headerFlag(config.isVideoEnabled())));
    addHeaderEntry(
        QStringLiteral("System Network Traffic Dump (PCAP): %1").arg(headerFlag(config.networkTrafficEnabled())));
    addHeaderEntry(
        QStringLiteral("Application Network Traffic Dump (HAR): %1").arg(headerFlag(config.applicationNetworkHar())));
    addHeaderEntry(QStringLiteral("Chromium Network Audit (NetLog): %1").arg(headerFlag(config.chromiumNetLog())));
    addHeaderEntry(
        QStringLiteral("Realtime Evidence Timestamp: %1").arg(headerFlag(config.realtimeEvidenceTimestamp())));
    addHeaderEntry(
        QStringLiteral("Save Each Evidence Report Online: %1").arg(headerFlag(config.saveEachEvidenceReportOnline())));
    addHeaderEntry(QStringLiteral("Automatic Tests: %1").arg(headerFlag(config.isAutoTestEnabled())));
    addHeaderEntry(QStringLiteral("Fetch WHOIS Data: %1").arg(headerFlag(config.fetchWhois())));
    addHeaderEntry(QStringLiteral("Save System Info %1").arg(headerFlag(config.saveSystemInfo())));
    SessionRecordExports::Request exports;
    if (config.saveSystemInfo())
        exports.systemInformationPath = m_storage->AcquisitionDirecotry() + QStringLiteral("/systeminfo.txt");
    addHeaderEntry(QStringLiteral("Save Certificates %1").arg(headerFlag(config.certificatesCollectionEnabled())));
    addHeaderEntry(
        QStringLiteral("TLS certificate timeline %1").arg(headerFlag(config.certificatesCollectionEnabled())));
    addHeaderEntry(
        QStringLiteral("Advanced Resources Collection %1").arg(headerFlag(config.advancedResourcesCollection())));
    addHeaderEntry(
        QStringLiteral("Advanced Cookies Collection %1").arg(headerFlag(config.deepCookiesCollectionEnabled())));
    if (config.certificatesCollectionEnabled() && m_evidence)
        exports.certificatesPath = m_storage->AcquisitionDirecotry() + QStringLiteral("/certificates.txt");
    if (!exports.systemInformationPath.isEmpty() || !exports.certificatesPath.isEmpty())
        m_recordExports.start(exports);
    addHeaderEntry(QStringLiteral("DNS Over HTTPS: %1").arg(dnsModeText(m_dnsMode)));
    if (config.isMail() && m_mailController) {
        const QPointer<MailController> mail = m_mailController;
        QTimer::singleShot(MailLoginDelayMs, this, [mail, window] {
            if (mail)
                mail->login(window);
        });
    }
}

void Kalvent::probeReviewVideoDuration(const QString& sourceUrl)
{
    if (sourceUrl.isEmpty() || m_videoProbesInFlight.contains(sourceUrl))
        return;
    m_videoProbesInFlight.insert(sourceUrl);
    auto* watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher, sourceUrl] {
        qint64 duration = 0;
        try {
            duration = watcher->result();
        } catch (...) {
            duration = 0;
        }
        m_videoProbesInFlight.remove(sourceUrl);
        watcher->deleteLater();
        emit reviewVideoDurationProbed(sourceUrl, qMax<qint64>(0, duration));
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [sourceUrl] { return ReviewVideoMetadata::durationMs(sourceUrl); }));
}
