// The desktop recording start of an acquisition window and the session header:
// the chain-of-custody entries that open every acquisition.

#include "browser/controller/Kalvent.h"
#include "browser/recording/RecordingMarkTexts.h"

#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/mail/MailController.h"
#include "browser/recording/GstRecorder.h"
#include "browser/reviewmedia/ReviewVideoMetadata.h"
#include "browser/startup/AcquisitionStartupClient.h"
#include "browser/startup/Configuration.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>

#include <memory>

namespace {

// Longest wait for the recorder's first frame. When it runs out the start counts as failed, so a
// waiting view is released even if the recorder stays silent. The warning in startRecording spells
// the same number out in its text, so the two have to change together.
constexpr int RecorderStartTimeoutMs = 60000;
// Limit for the exchange that confirms a screen recording. It begins after the recorder has
// delivered a frame, so it adds to the wait above and is not part of it.
constexpr int RecordingConfirmationTimeoutMs = 10000;
constexpr int MailLoginDelayMs = 1000;

// Every option row of the header names its state in the same words.
QString headerSwitch(bool value)
{
    return QLatin1String(value ? StoredWord::Enabled : StoredWord::Disabled);
}

// The acquisition's start in the form of every moment of the chain of custody;
// a text that names no moment stays as the case manager gave it.
QString startedAtText(const QString& stored)
{
    const QDateTime moment = TimeStamp::FromStored(stored);
    return moment.isValid() ? TimeStamp::ForCustody(moment) : stored;
}

// Goes from the most to the least specific answer: the window's own screen, the screen under its
// centre, the configured index, the primary screen. The result is null only when Qt knows no
// screen at all, which is why startRecording keeps fallback coordinates.
QScreen* recordingScreen(QQuickWindow* window, int configuredIndex)
{
    if (QScreen* screen = window->screen())
        return screen;
    if (QScreen* screen = QGuiApplication::screenAt(window->geometry().center()))
        return screen;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With two screens the indexes 0 and 1 are taken, while -1 or 2 falls through to the primary
    // screen.
    if (configuredIndex >= 0 && configuredIndex < screens.size())
        return screens.at(configuredIndex);
    return QGuiApplication::primaryScreen();
}

} // namespace

// The mode's name comes first; the two secure modes add a blank line and then one server template
// per line. SecureOnly with the templates a and b gives the name, an empty line, a, b.
QString Kalvent::dnsModeText(const WebEngineGlobalSettings::DnsMode& mode)
{
    using Secure = WebEngineGlobalSettings::SecureDnsMode;
    QString text = QLatin1String(mode.secureMode == Secure::SecureOnly           ? CustodyText::DnsSecureOnly
                                 : mode.secureMode == Secure::SecureWithFallback ? CustodyText::DnsSecureWithFallback
                                                                                 : CustodyText::DnsSystem);
    // The system mode prints its name alone, even if the mode still carries templates.
    if (mode.secureMode != Secure::SystemOnly) {
        text += QLatin1Char('\n');
        for (const QString& server : mode.serverTemplates)
            text += QLatin1Char('\n') + server;
    }
    return text;
}

// Creates the recorder and arms the three ways its start can end: a first frame, a failure or the
// timeout. All of them lead to finishRecordingStart, where the first one wins. The session header
// is written without waiting for any of them.
void Kalvent::startRecording(const QVariant& window, int left, int top)
{
    // Without video there is nothing to wait for, but the header is still due.
    // finishRecordingStart is not reached on this path, so no entry tells of a started or failed
    // recording.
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
    // The screen's corner is in desktop coordinates: a second screen to the right of one 1920 wide
    // starts at 1920, 0. The left and top of the caller count only when no screen was found.
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint(left, top);
    m_recorder =
        new GstRecorder(m_storage.get(), m_config.get(), windowId, origin.x(), origin.y(), screen, quickWindow, this);

    m_recorderStartTimer = new QTimer(this);
    m_recorderStartTimer->setSingleShot(true);
    // Cleared before the signals are connected, so that this start can be settled once.
    m_recorderStartDone = false;
    connect(m_recorderStartTimer, &QTimer::timeout, this, [this] {
        qWarning() << "Video recorder startup timed out after 60000 ms; no ready signal received";
        finishRecordingStart(false);
    });
    connect(m_recorder, &GstRecorder::frameCome, this, [this] { finishRecordingStart(true); });
    // A failure means two things. Before the start is settled it is a failed start, handled by
    // finishRecordingStart. Afterwards that method returns at once, so a screen acquisition tells
    // its view here. The flag must be read before the call, because the call sets it.
    connect(m_recorder, &GstRecorder::recordingFailed, this, [this] {
        if (m_config->isScreenCapture() && m_recorderStartDone && !m_closing)
            callView("closeVideoProgressWithError");
        finishRecordingStart(false);
    });
    // Armed before the header is written, so the time the header takes counts towards the limit.
    m_recorderStartTimer->start(RecorderStartTimeoutMs);
    writeSessionHeader(window);
}

// Settles the start once: stops the timer, has a screen recording confirmed over the startup
// channel, writes the started or failed entry and releases the waiting view. A failed confirmation
// turns started to false, so it ends like a failed recorder.
void Kalvent::finishRecordingStart(bool started)
{
    if (m_recorderStartDone)
        return;
    // Set before the exchange below, so that a further frame or failure signal cannot settle the
    // start a second time.
    m_recorderStartDone = true;
    if (m_recorderStartTimer) {
        // deleteLater and not delete, because this can run inside the timer's own timeout signal.
        m_recorderStartTimer->stop();
        m_recorderStartTimer->deleteLater();
        m_recorderStartTimer = nullptr;
    }
    if (started && m_config->isScreenCapture()) {
        QString error;
        const QString server = qEnvironmentVariable(AcquisitionStartupProtocol::ServerEnvironmentVariable);
        const bool confirmed = AcquisitionStartupClient::exchange(
            server, AcquisitionStartupProtocol::RecordingStartedMessage, &error, RecordingConfirmationTimeoutMs);
        // m_closing is read after the exchange, since it can change during the wait. While
        // closing, neither an entry nor a call to the view follows, whatever the answer was.
        if (!confirmed) {
            qWarning().noquote() << "Cannot confirm screen recording startup:" << error;
            if (m_closing)
                return;
            started = false;
        } else if (m_closing) {
            return;
        }
    }
    // Only the web and the screen windows wait for the recorder; the mail and
    // the mobile windows have nothing to close.
    const bool viewWaits = m_config->isWeb() || m_config->isScreenCapture();
    if (started) {
        addHeaderEntry(QLatin1String(RecordingMarkTexts::Started));
        if (viewWaits)
            callView("closeVideoProgress");
    } else {
        addHeaderEntry(QLatin1String(CustodyText::RecordingStartFailed));
        if (viewWaits)
            callView("closeVideoProgressWithError");
    }
}

// Hands one system entry without an evidence type to recordEvent. The order of the calls is
// therefore the order in which the header rows are recorded.
void Kalvent::addHeaderEntry(const QString& text)
{
    recordEvent(new Event(Enums::EventType::System, text, Enums::EvidenceType::Unknown), false);
}

// Writes the rows in a fixed order, names from the session and switches from the configuration;
// the kind of acquisition decides which rows appear. On the way it starts the record exports and,
// for mail, schedules the login, which is the only use of the window.
void Kalvent::writeSessionHeader(const QVariant& window)
{
    const Configuration& config = *m_config;
    const bool web = config.isWeb();
    if (config.isMobile())
        addHeaderEntry(QString::fromLatin1(CustodyText::DeviceConnected).arg(config.mobileDevice()));
    addHeaderEntry(QString::fromLatin1(CustodyText::AcquisitionId).arg(m_session->acquisitionId()));
    addHeaderEntry(QString::fromLatin1(CustodyText::AcquisitionName).arg(m_session->acquisitionName()));
    addHeaderEntry(QString::fromLatin1(CustodyText::AcquisitionType).arg(m_session->acquisitionType()));
    if (config.isScreenCapture() && !m_session->screenCaptureDescription().isEmpty())
        addHeaderEntry(m_session->screenCaptureDescription());
    addHeaderEntry(QString::fromLatin1(CustodyText::Investigator)
                       .arg(m_session->userName() + QLatin1Char(' ') + m_session->userSurname()));
    // Each header has exactly one of the two rows: the plain Tor switch, or the route by name for
    // a web acquisition that is neither a cloud session nor automated.
    if (!web || SystemVars::GetInstance()->isCloudSession || config.automated()) {
        addHeaderEntry(QString::fromLatin1(CustodyText::Tor).arg(headerSwitch(config.torEnabled())));
    } else {
        // The first match wins: with Tor and I2P both on the row reads Tor. The route's address
        // appears only when both are off, and a missing route counts as disabled.
        const QString route = config.torEnabled()             ? QStringLiteral("Tor")
                              : config.i2pEnabled()           ? QStringLiteral("I2P")
                              : m_route && m_route->enabled() ? m_route->ip()
                                                              : QLatin1String(StoredWord::Disabled);
        addHeaderEntry(QString::fromLatin1(CustodyText::Proxy).arg(route));
    }
    addHeaderEntry(QString::fromLatin1(CustodyText::StartedAt).arg(startedAtText(m_session->acquisitionStart())));
    if (web) {
        // An empty setting is written as the word for default, so the row does not end blank.
        addHeaderEntry(
            QString::fromLatin1(CustodyText::UserAgent)
                .arg(config.defaultAgent().isEmpty() ? QLatin1String(StoredWord::Default) : config.defaultAgent()));
        addHeaderEntry(QString::fromLatin1(CustodyText::ContentLanguage)
                           .arg(config.contentLanguage().isEmpty() ? QLatin1String(StoredWord::Default)
                                                                   : config.contentLanguage()));
        addHeaderEntry(QString::fromLatin1(CustodyText::SecureDownload).arg(headerSwitch(config.secureDownload())));
        if (config.isBatch()) {
            addHeaderEntry(QString::fromLatin1(CustodyText::BatchDumpImages).arg(headerSwitch(config.dumpImages())));
            addHeaderEntry(QString::fromLatin1(CustodyText::BatchDownloadVideo).arg(headerSwitch(config.dumpVideo())));
        }
    }
    addHeaderEntry(QString::fromLatin1(CustodyText::VideoRecording).arg(headerSwitch(config.isVideoEnabled())));
    addHeaderEntry(QString::fromLatin1(CustodyText::SystemTraffic).arg(headerSwitch(config.networkTrafficEnabled())));
    addHeaderEntry(
        QString::fromLatin1(CustodyText::ApplicationTraffic).arg(headerSwitch(config.applicationNetworkHar())));
    addHeaderEntry(QString::fromLatin1(CustodyText::NetLog).arg(headerSwitch(config.chromiumNetLog())));
    addHeaderEntry(
        QString::fromLatin1(CustodyText::RealtimeTimestamp).arg(headerSwitch(config.realtimeEvidenceTimestamp())));
    addHeaderEntry(
        QString::fromLatin1(CustodyText::ReportsOnline).arg(headerSwitch(config.saveEachEvidenceReportOnline())));
    addHeaderEntry(QString::fromLatin1(CustodyText::AutomaticTests).arg(headerSwitch(config.automaticTestsOption())));
    addHeaderEntry(QString::fromLatin1(CustodyText::FetchWhois).arg(headerSwitch(config.fetchWhois())));
    addHeaderEntry(QString::fromLatin1(CustodyText::SaveSystemInfo).arg(headerSwitch(config.saveSystemInfo())));
    // An empty path means that this export is not wanted. Each path is filled in only when its
    // switch is on, and the exports start only if at least one path is set.
    SessionRecordExports::Request exports;
    if (config.saveSystemInfo())
        exports.systemInformationPath = m_storage->AcquisitionDirecotry() + QStringLiteral("/systeminfo.txt");
    addHeaderEntry(
        QString::fromLatin1(CustodyText::SaveCertificates).arg(headerSwitch(config.certificatesCollectionEnabled())));
    // The timeline has no switch of its own: this row and the recorder in startWebAcquisition both
    // follow the certificate collection.
    addHeaderEntry(QString::fromLatin1(CustodyText::CertificateTimeline)
                       .arg(headerSwitch(config.certificatesCollectionEnabled())));
    addHeaderEntry(
        QString::fromLatin1(CustodyText::AdvancedResources).arg(headerSwitch(config.advancedResourcesCollection())));
    addHeaderEntry(
        QString::fromLatin1(CustodyText::AdvancedCookies).arg(headerSwitch(config.deepCookiesCollectionEnabled())));
    if (config.certificatesCollectionEnabled() && m_evidence)
        exports.certificatesPath = m_storage->AcquisitionDirecotry() + QStringLiteral("/certificates.txt");
    if (!exports.systemInformationPath.isEmpty() || !exports.certificatesPath.isEmpty())
        m_recordExports.start(exports);
    addHeaderEntry(QString::fromLatin1(CustodyText::DnsOverHttps).arg(dnsModeText(m_dnsMode)));
    // The login comes a second after the header. The guarded pointer turns null if the mail
    // controller is deleted in between, and with this object as context the timer does not fire
    // once the object is gone.
    if (config.isMail() && m_mailController) {
        const QPointer<MailController> mail = m_mailController;
        QTimer::singleShot(MailLoginDelayMs, this, [mail, window] {
            if (mail)
                mail->login(window);
        });
    }
}

// Measures a video's length on a worker thread and answers by signal. An empty source gets no
// answer; a source already being probed is not started again, as the running probe's signal serves
// both requests. Nothing is cached, so a later request measures anew.
void Kalvent::probeReviewVideoDuration(const QString& sourceUrl)
{
    if (sourceUrl.isEmpty() || m_videoProbesInFlight.contains(sourceUrl))
        return;
    m_videoProbesInFlight.insert(sourceUrl);
    auto* watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher, sourceUrl] {
        // result() throws again here what the worker threw. Catching it keeps the clean-up and the
        // signal below in place, with 0 as the duration.
        qint64 duration = 0;
        try {
            duration = watcher->result();
        } catch (...) {
            duration = 0;
        }
        // Removed before the signal, so that a receiver asking for the same source again gets a
        // new probe.
        m_videoProbesInFlight.remove(sourceUrl);
        watcher->deleteLater();
        // A negative duration becomes 0 too, so -1 and an exception look the same to the receiver.
        emit reviewVideoDurationProbed(sourceUrl, qMax<qint64>(0, duration));
    });
    // Set after the connection, so that a probe that ends quickly is not missed. The worker holds
    // its own copy of the source and does not touch this object.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [sourceUrl] { return ReviewVideoMetadata::durationMs(sourceUrl); }));
}
