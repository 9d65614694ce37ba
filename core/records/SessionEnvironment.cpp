/*
 * Carries the settings of a session between processes as environment variables. takeIdentity()
 * fills the identity fields from a session, writeTo() puts the fields into an environment, and
 * readFrom() rebuilds them from one and notes in present which names it found. The token and the
 * passwords take a separate route: secrets() collects them and takeSecrets() puts them back. On
 * the reading side readFrom() has to come first, because takeSecrets() depends on the secure
 * download flag it sets.
 */
#include "core/records/SessionEnvironment.h"

#include "core/library/SessionVariables.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"

// These constants hold the names in SessionVariables as QString. They are built during static
// initialization, so static objects in other source files must not rely on them in their own
// constructors.
const QString SessionEnvironment::CookieConsentActionVariable = QLatin1String(SessionVariables::CookieConsentAction);
const QString SessionEnvironment::DeepCookiesCollectionVariable =
    QLatin1String(SessionVariables::DoDeepCookiesCollection);
const QString SessionEnvironment::SecureDownloadVariable = QLatin1String(SessionVariables::SecureDownload);
const QString SessionEnvironment::SecureDownloadPasswordVariable =
    QLatin1String(SessionVariables::SecureDownloadPassword);
const QString SessionEnvironment::I2pVariable = QLatin1String(SessionVariables::I2p);
const QString SessionEnvironment::I2pOutproxyVariable = QLatin1String(SessionVariables::I2pOutproxy);
const QString SessionEnvironment::AcquisitionStartupServerVariable =
    QLatin1String(SessionVariables::AcquisitionStartupServer);
const QString SessionEnvironment::ReviewCloseServerVariable = QLatin1String(SessionVariables::ReviewCloseServer);
const QString SessionEnvironment::ScreenCaptureModeVariable = QLatin1String(SessionVariables::ScreenCaptureMode);
const QString SessionEnvironment::ScreenCaptureTargetVariable = QLatin1String(SessionVariables::ScreenCaptureTarget);
const QString SessionEnvironment::ScreenCaptureProcessVariable = QLatin1String(SessionVariables::ScreenCaptureProcess);
const QString SessionEnvironment::ScreenCaptureTitleVariable = QLatin1String(SessionVariables::ScreenCaptureTitle);
const QString SessionEnvironment::ScreenCaptureRegionVariable = QLatin1String(SessionVariables::ScreenCaptureRegion);

namespace SV = SessionVariables;

namespace {

// Off is written as an explicit "0", which overwrites a "1" inherited from the surrounding
// environment. Reader::flag() is the reading side.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Reads one environment and notes every name of the contract it finds: exactly
// "1" is on; a number is a decimal int or 0.
class Reader
{
public:
    // Keeps references only, so the environment and the set must outlive the reader.
    Reader(const QProcessEnvironment& environment, QSet<QString>& present)
        : m_environment(environment), m_present(present)
    {}
    // A variable set to an empty value counts as present. The method can be const although it
    // records the name, because the set is held by reference. The other readers come through here,
    // so reading a value also notes it.
    bool has(const char* name) const
    {
        const QString key = QLatin1String(name);
        if (!m_environment.contains(key))
            return false;
        m_present.insert(key);
        return true;
    }
    // A missing variable gives a null string, which compares equal to an empty one; use optional()
    // where the difference matters.
    QString text(const char* name) const { return has(name) ? m_environment.value(QLatin1String(name)) : QString(); }
    // Tells a missing variable, which gives no value, from one set to empty text, which gives an
    // empty string.
    std::optional<QString> optional(const char* name) const
    {
        return has(name) ? std::optional<QString>(text(name)) : std::nullopt;
    }
    // Strict on purpose of the contract: "true", "yes" or "01" read as off, and so does a missing
    // variable.
    bool flag(const char* name) const { return text(name) == QLatin1String("1"); }
    // "8080" gives 8080, while "abc", an empty text or 3000000000, which does not fit an int, give
    // 0. A caller cannot tell those from a real 0.
    int integer(const char* name) const
    {
        bool ok = false;
        const int value = text(name).toInt(&ok, 10);
        return ok ? value : 0;
    }
    // The 64-bit counterpart of integer(): 3000000000 is kept here.
    qint64 number(const char* name) const
    {
        bool ok = false;
        const qint64 value = text(name).toLongLong(&ok, 10);
        return ok ? value : 0;
    }

private:
    const QProcessEnvironment& m_environment;
    QSet<QString>& m_present;
};

// Replaces a value already stored under the name.
void insertVariable(QProcessEnvironment& environment, const char* name, const QString& value)
{
    environment.insert(QLatin1String(name), value);
}

} // namespace

// Copies identity and capture details only. acquisitionStartedAt, captureMode and the option
// fields are left as they are, so they have to be set separately before writeTo().
void SessionEnvironment::takeIdentity(const SessionInfo& session)
{
    caseId = session.caseId();
    acquisitionId = session.acquisitionId();
    acquisitionName = session.acquisitionName();
    acquisitionType = session.acquisitionType();
    userName = session.userName();
    userSurname = session.userSurname();
    userEmail = session.userEmail();
    // Held here for secrets(); writeTo() does not put it into the environment.
    token = session.token();
    telemetrySessionId = session.telemetrySessionId();
    isReview = session.isAcquisitionReview();
    captureProcessName = session.screenCaptureProcessName();
    captureWindowTitle = session.screenCaptureWindowTitle();
    captureMonitorName = session.screenCaptureMonitorName();
    captureMonitorResolution = session.screenCaptureMonitorResolution();
    captureRegion = session.screenCaptureRegionText();
    // The one value that comes from the process-wide SystemVars and not from the session.
    domainName = SystemVars::GetInstance()->domain;
}

// The variable holds entries of the form name=value joined by colons. With a tunable "x=1", a
// present "a=2" becomes "a=2:x=1", an empty one becomes "x=1", and "x=0" stays as it is. Calling
// this twice therefore adds the entry once.
void SessionEnvironment::addEngineMemoryTunable(QProcessEnvironment& environment)
{
    const QString name = QLatin1String(EngineVariables::MemoryTunables);
    const QString tunable = QLatin1String(EngineVariables::HugePageTunable);
    // Only the part before the equals sign is compared, so an entry for the same setting with
    // another value is found too.
    const QString setting = tunable.section(QLatin1Char('='), 0, 0);
    const QString present = environment.value(name);
    const QStringList entries = present.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        if (entry.section(QLatin1Char('='), 0, 0) == setting)
            return; // a choice already made is kept
    }
    // Existing text is extended and not rebuilt, which keeps the other entries and their order.
    // With no entries there is no leading colon.
    environment.insert(name, entries.isEmpty() ? tunable : present + QLatin1Char(':') + tunable);
}

// Fills an environment that may already hold variables, for instance those of this process. Plain
// fields overwrite what is there; optional fields are written only when set. The token and the
// passwords are left out and go through secrets().
void SessionEnvironment::writeTo(QProcessEnvironment& environment) const
{
    // These names are written further down only when their field is set. Without the removal, a
    // value inherited from an earlier session would survive, and readFrom() would take an old
    // ScreenCaptureMode for a capture target of this one.
    for (const char* name :
         {SV::ScreenCaptureMode, SV::ScreenCaptureTarget, SV::ScreenCaptureProcess, SV::ScreenCaptureTitle,
          SV::ScreenCaptureRegion, SV::AcquisitionStartupServer, SV::ReviewCloseServer, SV::ReviewAlteredFiles})
        environment.remove(QLatin1String(name));

    insertVariable(environment, SV::CaseId, caseId);
    insertVariable(environment, SV::AcquisitionId, acquisitionId);
    insertVariable(environment, SV::AcquisitionName, acquisitionName);
    insertVariable(environment, SV::AcquisitionStartedAt, acquisitionStartedAt);
    insertVariable(environment, SV::AcquisitionType, acquisitionType);
    insertVariable(environment, SV::UserName, userName);
    insertVariable(environment, SV::UserSurname, userSurname);
    insertVariable(environment, SV::UserEmail, userEmail);
    insertVariable(environment, SV::TelemetrySessionId, telemetrySessionId);
    insertVariable(environment, SV::IsReview, flag(isReview));
    insertVariable(environment, SV::CaptureInfoMode, captureMode);
    insertVariable(environment, SV::CaptureInfoProcessName, captureProcessName);
    insertVariable(environment, SV::CaptureInfoWindowTitle, captureWindowTitle);
    insertVariable(environment, SV::CaptureInfoMonitorName, captureMonitorName);
    insertVariable(environment, SV::CaptureInfoMonitorResolution, captureMonitorResolution);
    insertVariable(environment, SV::CaptureInfoRegion, captureRegion);
    insertVariable(environment, SV::DomainName, domainName);

    insertVariable(environment, SV::Automate, automate);
    insertVariable(environment, SV::DoVideo, flag(doVideo));
    insertVariable(environment, SV::DoWhois, flag(doWhois));
    insertVariable(environment, SV::DoNetwork, flag(doNetwork));
    insertVariable(environment, SV::DoAutoTest, flag(doAutoTest));
    insertVariable(environment, SV::DoOnlineReport, flag(doOnlineReport));
    insertVariable(environment, SV::TorEnabled, flag(torEnabled));
    insertVariable(environment, SV::DoSysInfo, flag(doSysInfo));
    insertVariable(environment, SV::DoCertificates, flag(doCertificates));
    insertVariable(environment, SV::DoRequestResponse, flag(doRequestResponse));
    insertVariable(environment, SV::DoApplicationNetworkHar, flag(doApplicationNetworkHar));
    insertVariable(environment, SV::DoChromiumNetLog, flag(doChromiumNetLog));
    insertVariable(environment, SV::DoRealtimeEvidenceTimestamp, flag(doRealtimeEvidenceTimestamp));
    insertVariable(environment, SV::DoSendReportByMail, flag(doSendReportByMail));
    insertVariable(environment, SV::DoDeepCookiesCollection, flag(doDeepCookiesCollection));
    // Written as it stands; readFrom() accepts 0 to 2 and turns other numbers into 0.
    insertVariable(environment, SV::CookieConsentAction, QString::number(cookieConsentAction));
    insertVariable(environment, SV::ContentLanguage, contentLanguage);
    insertVariable(environment, SV::SecureDownload, flag(secureDownload));
    insertVariable(environment, SV::Screen, QString::number(screen));
    if (mobileDevice)
        insertVariable(environment, SV::Mobile, *mobileDevice);
    // The account's password is not written here; it travels in secrets().
    if (mail) {
        insertVariable(environment, SV::MailType, mail->type);
        insertVariable(environment, SV::MailServer, mail->server);
        insertVariable(environment, SV::MailPort, QString::number(mail->port));
        insertVariable(environment, SV::MailUser, mail->user);
    }
    if (dnsOverHttps) {
        insertVariable(environment, SV::DohServers, dnsOverHttps->servers);
        insertVariable(environment, SV::DohType, QString::number(dnsOverHttps->type));
    }
    // The URL marks the group for readFrom(), which looks at the two dump flags only when the URL
    // is present.
    if (batch) {
        insertVariable(environment, SV::BatchUrl, batch->url);
        insertVariable(environment, SV::DumpImages, flag(batch->dumpImages));
        insertVariable(environment, SV::DumpVideo, flag(batch->dumpVideo));
    }
    if (resolution)
        insertVariable(environment, SV::Resolution, *resolution);
    // The port is written only when one was chosen, so readFrom() can leave torPort unset and not
    // report port 0.
    if (torPort)
        insertVariable(environment, SV::TorPort, QString::number(*torPort));

    insertVariable(environment, SV::I2p, flag(i2p));
    insertVariable(environment, SV::I2pOutproxy, i2pOutproxy);
    if (acquisitionStartupServer)
        insertVariable(environment, SV::AcquisitionStartupServer, *acquisitionStartupServer);
    if (reviewCloseServer)
        insertVariable(environment, SV::ReviewCloseServer, *reviewCloseServer);
    // An empty list is still written, as an empty value, so readFrom() returns an empty list and
    // not a missing one.
    if (reviewAlteredFiles) {
        QStringList lines;
        // Taken by value because replace() edits the string in place. Line breaks inside a name
        // become the two characters \r or \n, since a real line feed separates the entries: "a"
        // and a name with one break in it stay two lines.
        for (QString file : *reviewAlteredFiles)
            lines.append(
                file.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        insertVariable(environment, SV::ReviewAlteredFiles, lines.join(QLatin1Char('\n')));
    }
    // Mode is the variable readFrom() checks, so it must be written whenever the group is.
    if (screenCaptureTarget) {
        insertVariable(environment, SV::ScreenCaptureMode, screenCaptureTarget->mode);
        insertVariable(environment, SV::ScreenCaptureTarget, QString::number(screenCaptureTarget->target));
        insertVariable(environment, SV::ScreenCaptureProcess, QString::number(screenCaptureTarget->processId));
        insertVariable(environment, SV::ScreenCaptureTitle, screenCaptureTarget->title);
        const QRect& region = screenCaptureTarget->region;
        // Order is x, y, width, height, as readFrom() expects: a region at 10,20 sized 300 by 200
        // becomes "10,20,300,200".
        insertVariable(
            environment, SV::ScreenCaptureRegion,
            QStringLiteral("%1,%2,%3,%4").arg(region.x()).arg(region.y()).arg(region.width()).arg(region.height()));
    }
    // Applies to the environment as a whole and depends on no field of the session.
    addEngineMemoryTunable(environment);
}

// The reverse of writeTo(). Missing or malformed values do not fail: texts become empty, flags off
// and numbers 0, while present tells which names were really there. The token and the secure
// download password are not read here.
SessionEnvironment SessionEnvironment::readFrom(const QProcessEnvironment& environment)
{
    SessionEnvironment session;
    // The reader writes into session.present, so the names are collected as a side effect of the
    // reads below.
    const Reader in(environment, session.present);
    session.caseId = in.text(SV::CaseId);
    session.acquisitionId = in.text(SV::AcquisitionId);
    session.acquisitionName = in.text(SV::AcquisitionName);
    session.acquisitionStartedAt = in.text(SV::AcquisitionStartedAt);
    session.acquisitionType = in.text(SV::AcquisitionType);
    session.userName = in.text(SV::UserName);
    session.userSurname = in.text(SV::UserSurname);
    session.userEmail = in.text(SV::UserEmail);
    session.telemetrySessionId = in.text(SV::TelemetrySessionId);
    session.isReview = in.flag(SV::IsReview);
    session.captureMode = in.text(SV::CaptureInfoMode);
    session.captureProcessName = in.text(SV::CaptureInfoProcessName);
    session.captureWindowTitle = in.text(SV::CaptureInfoWindowTitle);
    session.captureMonitorName = in.text(SV::CaptureInfoMonitorName);
    session.captureMonitorResolution = in.text(SV::CaptureInfoMonitorResolution);
    session.captureRegion = in.text(SV::CaptureInfoRegion);
    session.domainName = in.text(SV::DomainName);

    session.automate = in.text(SV::Automate);
    session.doVideo = in.flag(SV::DoVideo);
    session.doWhois = in.flag(SV::DoWhois);
    session.doNetwork = in.flag(SV::DoNetwork);
    session.doAutoTest = in.flag(SV::DoAutoTest);
    session.doOnlineReport = in.flag(SV::DoOnlineReport);
    session.torEnabled = in.flag(SV::TorEnabled);
    session.doSysInfo = in.flag(SV::DoSysInfo);
    session.doCertificates = in.flag(SV::DoCertificates);
    session.doRequestResponse = in.flag(SV::DoRequestResponse);
    session.doApplicationNetworkHar = in.flag(SV::DoApplicationNetworkHar);
    session.doChromiumNetLog = in.flag(SV::DoChromiumNetLog);
    session.doRealtimeEvidenceTimestamp = in.flag(SV::DoRealtimeEvidenceTimestamp);
    session.doSendReportByMail = in.flag(SV::DoSendReportByMail);
    session.doDeepCookiesCollection = in.flag(SV::DoDeepCookiesCollection);
    const int cookieConsent = in.integer(SV::CookieConsentAction);
    // Limits the action to 0, 1 or 2. A value of 3, -1 or "abc" becomes 0.
    session.cookieConsentAction = cookieConsent >= 0 && cookieConsent <= 2 ? cookieConsent : 0;
    session.contentLanguage = in.text(SV::ContentLanguage);
    session.secureDownload = in.flag(SV::SecureDownload);
    session.screen = in.integer(SV::Screen);
    session.mobileDevice = in.optional(SV::Mobile);
    // Any one of the mail variables makes a mail account (the others read empty).
    bool mailPresent = false;
    // has() stands on the left of the test, so each of the four names is looked up even after one
    // was found.
    for (const char* name : {SV::MailType, SV::MailServer, SV::MailPort, SV::MailUser})
        mailPresent = in.has(name) || mailPresent;
    if (mailPresent) {
        // The password starts empty and is filled in by takeSecrets(). A port that is missing or
        // not a number reads as 0.
        session.mail = MailAccount{in.text(SV::MailType), in.text(SV::MailServer), in.integer(SV::MailPort),
                                   in.text(SV::MailUser), QString()};
    }
    // Either variable alone is enough; a missing type then reads as 0 and missing servers as empty
    // text.
    if (in.has(SV::DohServers) || in.has(SV::DohType))
        session.dnsOverHttps = DnsOverHttps{in.text(SV::DohServers), in.integer(SV::DohType)};
    // Only the URL decides. Dump flags without a URL are neither read nor noted in present.
    if (in.has(SV::BatchUrl))
        session.batch = Batch{in.text(SV::BatchUrl), in.flag(SV::DumpImages), in.flag(SV::DumpVideo)};
    session.resolution = in.optional(SV::Resolution);
    if (in.has(SV::TorPort)) {
        const int port = in.integer(SV::TorPort);
        // The range check comes before the narrowing to 16 bits, where 65536 would wrap to 0. A
        // port outside 1 to 65535 leaves torPort unset, although its name is in present.
        if (port > 0 && port <= 65535)
            session.torPort = quint16(port);
    }
    // Kept apart from the mail account above, and each part is optional by itself, so a value
    // given as empty differs from one not given. writeTo() does not write these.
    session.mailOverrides =
        MailOverrides{in.optional(SV::CommandLineMailServer), in.optional(SV::CommandLineMailPort),
                      in.optional(SV::CommandLineMailUser), in.optional(SV::CommandLineMailPassword),
                      in.optional(SV::CommandLineMailType)};

    session.i2p = in.flag(SV::I2p);
    session.i2pOutproxy = in.text(SV::I2pOutproxy);
    session.acquisitionStartupServer = in.optional(SV::AcquisitionStartupServer);
    session.reviewCloseServer = in.optional(SV::ReviewCloseServer);
    // Gives back one entry per line; empty lines are dropped, so an empty value yields an empty
    // list.
    if (in.has(SV::ReviewAlteredFiles))
        session.reviewAlteredFiles = in.text(SV::ReviewAlteredFiles).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Without the mode the other capture variables are ignored and the target stays unset.
    if (in.has(SV::ScreenCaptureMode)) {
        ScreenCaptureTarget target;
        target.mode = in.text(SV::ScreenCaptureMode);
        // Read as 64 bits, unlike the process id, so large target values are not turned into 0.
        target.target = in.number(SV::ScreenCaptureTarget);
        target.processId = qint32(in.integer(SV::ScreenCaptureProcess));
        target.title = in.text(SV::ScreenCaptureTitle);
        const QStringList parts = in.text(SV::ScreenCaptureRegion).split(QLatin1Char(','));
        // Anything but four parts, a missing variable included, leaves the region at its initial
        // value. A part that is not a number counts as 0, so "10,x,300,200" gives a y of 0.
        if (parts.size() == 4)
            target.region = QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
        session.screenCaptureTarget = target;
    }
    return session;
}

// Collects what writeTo() leaves out, as UTF-8 under the variable names. The token and the
// download password are entered even when empty; the mail password only when there is an account.
SecretHandover::Secrets SessionEnvironment::secrets() const
{
    SecretHandover::Secrets handed;
    handed.insert(SV::Token, token.toUtf8());
    handed.insert(SV::SecureDownloadPassword, secureDownloadPassword.toUtf8());
    if (mail)
        handed.insert(SV::MailPassword, mail->password.toUtf8());
    return handed;
}

// Call it after readFrom(), on the same object. A name missing from the map leaves its field
// unchanged.
void SessionEnvironment::takeSecrets(const SecretHandover::Secrets& handed)
{
    const auto take = [&](const char* name, const auto& apply) {
        const auto found = handed.constFind(QByteArray(name));
        if (found == handed.cend())
            return;
        // Noted before the value is applied, so the name counts as present even when the step
        // below drops the value.
        present.insert(QLatin1String(name));
        apply(QString::fromUtf8(found.value()));
    };
    take(SV::Token, [this](const QString& value) { token = value; });
    // A password arriving without any mail variables creates an otherwise default account to hold
    // it.
    take(SV::MailPassword, [this](const QString& value) {
        if (!mail)
            mail = MailAccount();
        mail->password = value;
    });
    // The password is kept only when secure download is on. If this ran before readFrom() had set
    // that flag, the password would be dropped.
    take(SV::SecureDownloadPassword, [this](const QString& value) {
        if (secureDownload)
            secureDownloadPassword = value;
    });
}

// Picks the listed secrets out of an environment, in the form takeSecrets() accepts. Names that
// are not set are skipped, those set to empty are returned empty, and the environment itself is
// left unchanged.
SecretHandover::Secrets SessionEnvironment::secretsIn(const QProcessEnvironment& environment)
{
    SecretHandover::Secrets found;
    for (const char* name : SV::HandedSecrets) {
        const QString key = QLatin1String(name);
        if (environment.contains(key))
            found.insert(name, environment.value(key).toUtf8());
    }
    return found;
}
