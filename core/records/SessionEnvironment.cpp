#include "core/records/SessionEnvironment.h"

#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"

const QString SessionEnvironment::CookieConsentActionVariable = QStringLiteral("VELMO_COOKIE_CONSENT_ACTION");
const QString SessionEnvironment::DeepCookiesCollectionVariable = QStringLiteral("VELMO_DO_DEEP_COOKIES_COLLECTION");
const QString SessionEnvironment::SecureDownloadVariable = QStringLiteral("VELMO_SECURE_DOWNLOAD");
const QString SessionEnvironment::SecureDownloadPasswordVariable = QStringLiteral("VELMO_SECURE_DOWNLOAD_PASSWORD");
const QString SessionEnvironment::I2pVariable = QStringLiteral("QUORVEX_I2P");
const QString SessionEnvironment::I2pOutproxyVariable = QStringLiteral("QUORVEX_I2P_OUTPROXY");
const QString SessionEnvironment::AcquisitionStartupServerVariable =
    QStringLiteral("QUORVEX_ACQUISITION_STARTUP_SERVER");
const QString SessionEnvironment::ReviewCloseServerVariable = QStringLiteral("QUORVEX_REVIEW_CLOSE_SERVER");
const QString SessionEnvironment::ScreenCaptureModeVariable = QStringLiteral("VELMO_SCREEN_CAPTURE_MODE");
const QString SessionEnvironment::ScreenCaptureTargetVariable = QStringLiteral("VELMO_SCREEN_CAPTURE_TARGET");
const QString SessionEnvironment::ScreenCaptureProcessVariable = QStringLiteral("VELMO_SCREEN_CAPTURE_PROCESS");
const QString SessionEnvironment::ScreenCaptureTitleVariable = QStringLiteral("VELMO_SCREEN_CAPTURE_TITLE");
const QString SessionEnvironment::ScreenCaptureRegionVariable = QStringLiteral("VELMO_SCREEN_CAPTURE_REGION");

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Reads one environment: exactly "1" is on.
class Reader
{
public:
    explicit Reader(const QProcessEnvironment& environment) : m_environment(environment) {}
    bool has(const QString& name) const { return m_environment.contains(name); }
    QString text(const QString& name) const { return m_environment.value(name); }
    bool flag(const QString& name) const { return m_environment.value(name) == QLatin1String("1"); }
    qint64 number(const QString& name) const { return m_environment.value(name).toLongLong(); }

private:
    const QProcessEnvironment& m_environment;
};

} // namespace

void SessionEnvironment::takeIdentity(const SessionInfo& session)
{
    caseId = session.caseId();
    acquisitionId = session.acquisitionId();
    acquisitionName = session.acquisitionName();
    acquisitionType = session.acquisitionType();
    userName = session.userName();
    userSurname = session.userSurname();
    userEmail = session.userEmail();
    token = session.token();
    telemetrySessionId = session.telemetrySessionId();
    isReview = session.isAcquisitionReview();
    captureProcessName = session.screenCaptureProcessName();
    captureWindowTitle = session.screenCaptureWindowTitle();
    captureMonitorName = session.screenCaptureMonitorName();
    captureMonitorResolution = session.screenCaptureMonitorResolution();
    domainName = SystemVars::GetInstance()->domain;
}

void SessionEnvironment::writeTo(QProcessEnvironment& environment) const
{
    for (const QString& name : {ScreenCaptureModeVariable, ScreenCaptureTargetVariable, ScreenCaptureProcessVariable,
                                ScreenCaptureTitleVariable, ScreenCaptureRegionVariable,
                                AcquisitionStartupServerVariable, ReviewCloseServerVariable})
        environment.remove(name);

    const SystemVars::KeysStruct& keys = SystemVars::GetInstance()->keys;
    environment.insert(keys.VELMO_CASEID, caseId);
    environment.insert(keys.VELMO_ACQID, acquisitionId);
    environment.insert(keys.VELMO_ACQNAME, acquisitionName);
    environment.insert(keys.VELMO_ACQSTARTEDAT, acquisitionStartedAt);
    environment.insert(keys.VELMO_ACQTYPE, acquisitionType);
    environment.insert(keys.VELMO_USERNAME, userName);
    environment.insert(keys.VELMO_USERSURNAME, userSurname);
    environment.insert(keys.VELMO_USEREMAIL, userEmail);
    environment.insert(keys.VELMO_TOKEN, token);
    environment.insert(keys.VELMO_TELEMETRY_SESSIONID, telemetrySessionId);
    environment.insert(keys.VELMO_ISREVIEW, flag(isReview));
    environment.insert(SessionInfo::CaptureModeEnvironment, captureMode);
    environment.insert(SessionInfo::CaptureProcessEnvironment, captureProcessName);
    environment.insert(SessionInfo::CaptureTitleEnvironment, captureWindowTitle);
    environment.insert(SessionInfo::CaptureMonitorEnvironment, captureMonitorName);
    environment.insert(SessionInfo::CaptureResolutionEnvironment, captureMonitorResolution);
    environment.insert(keys.VELMO_DOMAIN_NAME, domainName);

    environment.insert(keys.VELMO_AUTOMATE, automate);
    environment.insert(keys.VELMO_DOVIDEO, flag(doVideo));
    environment.insert(keys.VELMO_DOWHOIS, flag(doWhois));
    environment.insert(keys.VELMO_DONETWORK, flag(doNetwork));
    environment.insert(keys.VELMO_DOAUTOTEST, flag(doAutoTest));
    environment.insert(keys.VELMO_DOONLINEREPORT, flag(doOnlineReport));
    environment.insert(keys.VELMO_TORENABLED, flag(torEnabled));
    environment.insert(keys.VELMO_DO_SYSINFO, flag(doSysInfo));
    environment.insert(keys.VELMO_DO_CERTIFICATES, flag(doCertificates));
    environment.insert(keys.VELMO_DO_RR, flag(doRequestResponse));
    environment.insert(keys.VELMO_DO_APPLICATION_NETWORK_HAR, flag(doApplicationNetworkHar));
    environment.insert(keys.VELMO_DO_CHROMIUM_NETLOG, flag(doChromiumNetLog));
    environment.insert(keys.VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP, flag(doRealtimeEvidenceTimestamp));
    environment.insert(keys.VELMO_DO_SENDREPORTBYMAIL, flag(doSendReportByMail));
    environment.insert(DeepCookiesCollectionVariable, flag(doDeepCookiesCollection));
    environment.insert(CookieConsentActionVariable, QString::number(cookieConsentAction));
    environment.insert(keys.VELMO_CONTENT_LANGUAGE, contentLanguage);
    environment.insert(SecureDownloadVariable, flag(secureDownload));
    environment.insert(SecureDownloadPasswordVariable, secureDownloadPassword);
    environment.insert(keys.VELMO_SCREEN, QString::number(screen));
    if (mobileDevice)
        environment.insert(keys.VELMO_MOBILE, *mobileDevice);
    if (mail) {
        environment.insert(keys.VELMO_MAIL_TYPE, mail->type);
        environment.insert(keys.VELMO_MAIL_SERVER, mail->server);
        environment.insert(keys.VELMO_MAIL_PORT, QString::number(mail->port));
        environment.insert(keys.VELMO_MAIL_USER, mail->user);
        environment.insert(keys.VELMO_MAIL_PASSWORD, mail->password);
    }
    if (dnsOverHttps) {
        environment.insert(keys.VELMO_DOH_SERVERS, dnsOverHttps->servers);
        environment.insert(keys.VELMO_DOH_TYPE, QString::number(dnsOverHttps->type));
    }
    if (batch) {
        environment.insert(keys.VELMO_BATCH_URL, batch->url);
        environment.insert(keys.VELMO_DUMP_IMAGES, flag(batch->dumpImages));
        environment.insert(keys.VELMO_DUMP_VIDEO, flag(batch->dumpVideo));
    }
    if (resolution)
        environment.insert(keys.VELMO_RESOLUTION, *resolution);

    environment.insert(I2pVariable, flag(i2p));
    environment.insert(I2pOutproxyVariable, i2pOutproxy);
    if (acquisitionStartupServer)
        environment.insert(AcquisitionStartupServerVariable, *acquisitionStartupServer);
    if (reviewCloseServer)
        environment.insert(ReviewCloseServerVariable, *reviewCloseServer);
    if (screenCaptureTarget) {
        environment.insert(ScreenCaptureModeVariable, screenCaptureTarget->mode);
        environment.insert(ScreenCaptureTargetVariable, QString::number(screenCaptureTarget->target));
        environment.insert(ScreenCaptureProcessVariable, QString::number(screenCaptureTarget->processId));
        environment.insert(ScreenCaptureTitleVariable, screenCaptureTarget->title);
        const QRect& region = screenCaptureTarget->region;
        environment.insert(
            ScreenCaptureRegionVariable,
            QStringLiteral("%1,%2,%3,%4").arg(region.x()).arg(region.y()).arg(region.width()).arg(region.height()));
    }
}

SessionEnvironment SessionEnvironment::readFrom(const QProcessEnvironment& environment)
{
    const SystemVars::KeysStruct& keys = SystemVars::GetInstance()->keys;
    const Reader in(environment);
    SessionEnvironment session;
    session.caseId = in.text(keys.VELMO_CASEID);
    session.acquisitionId = in.text(keys.VELMO_ACQID);
    session.acquisitionName = in.text(keys.VELMO_ACQNAME);
    session.acquisitionStartedAt = in.text(keys.VELMO_ACQSTARTEDAT);
    session.acquisitionType = in.text(keys.VELMO_ACQTYPE);
    session.userName = in.text(keys.VELMO_USERNAME);
    session.userSurname = in.text(keys.VELMO_USERSURNAME);
    session.userEmail = in.text(keys.VELMO_USEREMAIL);
    session.token = in.text(keys.VELMO_TOKEN);
    session.telemetrySessionId = in.text(keys.VELMO_TELEMETRY_SESSIONID);
    session.isReview = in.flag(keys.VELMO_ISREVIEW);
    session.captureMode = in.text(SessionInfo::CaptureModeEnvironment);
    session.captureProcessName = in.text(SessionInfo::CaptureProcessEnvironment);
    session.captureWindowTitle = in.text(SessionInfo::CaptureTitleEnvironment);
    session.captureMonitorName = in.text(SessionInfo::CaptureMonitorEnvironment);
    session.captureMonitorResolution = in.text(SessionInfo::CaptureResolutionEnvironment);
    session.domainName = in.text(keys.VELMO_DOMAIN_NAME);

    session.automate = in.text(keys.VELMO_AUTOMATE);
    session.doVideo = in.flag(keys.VELMO_DOVIDEO);
    session.doWhois = in.flag(keys.VELMO_DOWHOIS);
    session.doNetwork = in.flag(keys.VELMO_DONETWORK);
    session.doAutoTest = in.flag(keys.VELMO_DOAUTOTEST);
    session.doOnlineReport = in.flag(keys.VELMO_DOONLINEREPORT);
    session.torEnabled = in.flag(keys.VELMO_TORENABLED);
    session.doSysInfo = in.flag(keys.VELMO_DO_SYSINFO);
    session.doCertificates = in.flag(keys.VELMO_DO_CERTIFICATES);
    session.doRequestResponse = in.flag(keys.VELMO_DO_RR);
    session.doApplicationNetworkHar = in.flag(keys.VELMO_DO_APPLICATION_NETWORK_HAR);
    session.doChromiumNetLog = in.flag(keys.VELMO_DO_CHROMIUM_NETLOG);
    session.doRealtimeEvidenceTimestamp = in.flag(keys.VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP);
    session.doSendReportByMail = in.flag(keys.VELMO_DO_SENDREPORTBYMAIL);
    session.doDeepCookiesCollection = in.flag(DeepCookiesCollectionVariable);
    const qint64 cookieConsent = in.number(CookieConsentActionVariable);
    session.cookieConsentAction = cookieConsent >= 0 && cookieConsent <= 2 ? int(cookieConsent) : 0;
    session.contentLanguage = in.text(keys.VELMO_CONTENT_LANGUAGE);
    session.secureDownload = in.flag(SecureDownloadVariable);
    if (session.secureDownload)
        session.secureDownloadPassword = in.text(SecureDownloadPasswordVariable);
    session.screen = int(in.number(keys.VELMO_SCREEN));
    if (in.has(keys.VELMO_MOBILE))
        session.mobileDevice = in.text(keys.VELMO_MOBILE);
    if (in.has(keys.VELMO_MAIL_SERVER) || in.has(keys.VELMO_MAIL_TYPE)) {
        session.mail = MailAccount{in.text(keys.VELMO_MAIL_TYPE), in.text(keys.VELMO_MAIL_SERVER),
                                   int(in.number(keys.VELMO_MAIL_PORT)), in.text(keys.VELMO_MAIL_USER),
                                   in.text(keys.VELMO_MAIL_PASSWORD)};
    }
    if (in.has(keys.VELMO_DOH_SERVERS) || in.has(keys.VELMO_DOH_TYPE))
        session.dnsOverHttps = DnsOverHttps{in.text(keys.VELMO_DOH_SERVERS), int(in.number(keys.VELMO_DOH_TYPE))};
    if (in.has(keys.VELMO_BATCH_URL)) {
        session.batch =
            Batch{in.text(keys.VELMO_BATCH_URL), in.flag(keys.VELMO_DUMP_IMAGES), in.flag(keys.VELMO_DUMP_VIDEO)};
    }
    if (in.has(keys.VELMO_RESOLUTION))
        session.resolution = in.text(keys.VELMO_RESOLUTION);

    session.i2p = in.flag(I2pVariable);
    session.i2pOutproxy = in.text(I2pOutproxyVariable);
    if (in.has(AcquisitionStartupServerVariable))
        session.acquisitionStartupServer = in.text(AcquisitionStartupServerVariable);
    if (in.has(ReviewCloseServerVariable))
        session.reviewCloseServer = in.text(ReviewCloseServerVariable);
    if (in.has(ScreenCaptureModeVariable)) {
        ScreenCaptureTarget target;
        target.mode = in.text(ScreenCaptureModeVariable);
        target.target = in.number(ScreenCaptureTargetVariable);
        target.processId = qint32(in.text(ScreenCaptureProcessVariable).toInt());
        target.title = in.text(ScreenCaptureTitleVariable);
        const QStringList parts = in.text(ScreenCaptureRegionVariable).split(QLatin1Char(','));
        if (parts.size() == 4)
            target.region = QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
        session.screenCaptureTarget = target;
    }
    return session;
}
