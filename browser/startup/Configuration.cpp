/*
 * Builds the browser's settings in layers: a few session values first, then config.json, then
 * either environment variables or a JSON options document. The order matters, because reading the
 * file depends on whether a batch page was already set, and the last layer keeps some of the
 * file's values where it has none of its own. Locale and display time zone are handed to
 * SystemVars and TimeStamp instead of being kept here. Later changes through the setters stay in
 * memory, except the ask4comment choice, which is written back to the file.
 */
#include "browser/startup/Configuration.h"

#include "core/library/SessionVariables.h"
#include "core/process/PrivateFiles.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/services/ServiceSettings.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/PropertyUpdate.h"
#include "shared/mailaccount/MailClient.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

namespace SV = SessionVariables;

// Keeps 0, 1 and 2; any other number, such as 3 or -1, becomes 0. Values from the environment and
// from the options document both pass through here.
int validCookieConsentAction(int action)
{
    return action >= 0 && action <= 2 ? action : 0;
}

// Empty, non-decimal or overflowing text gives 0 instead of an error.
int number(const QString& text)
{
    bool ok = false;
    const int result = text.toInt(&ok, 10);
    return ok ? result : 0;
}

// Malformed JSON, or a document whose top level is not an object, gives an empty object, so
// callers see missing keys and use their defaults.
QJsonObject readJsonObject(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

Configuration::Configuration(const SessionEnvironment& session, QObject* parent) : QObject(parent)
{
    m_secureDownload = session.secureDownload;
    if (m_secureDownload)
        m_secureDownloadPassword = session.secureDownloadPassword;

    // The dump flags apply even without a URL, but only a URL makes this a batch run. This must
    // come before readFile, which would otherwise take the initial page and the test URLs from
    // config.json.
    if (session.batch) {
        m_dumpImages = session.batch->dumpImages;
        m_dumpVideo = session.batch->dumpVideo;
        if (!session.batch->url.isEmpty()) {
            m_isBatch = true;
            m_initialPage = session.batch->url;
        }
    }
    m_reviewAlteredFiles = session.reviewAlteredFiles;
    m_screenIndex = 0;
    m_width = 1000;
    m_height = 800;

    m_configFolder = FileSystemUtil::AppDataDir + QLatin1Char('/') + FileSystemUtil::ConfigDirName;
    QDir().mkpath(m_configFolder);
    m_configFile = m_configFolder + QLatin1Char('/') + FileSystemUtil::ConfigFileName;
    // Only a first start, with no config file in the user's folder, takes the copy from the
    // working directory; an existing file is left as it is. The folder is created beforehand so
    // that the copy has a place to go.
    if (!QFile::exists(m_configFile))
        PrivateFiles::copy(QDir::currentPath() + QLatin1Char('/') + FileSystemUtil::ConfigFileName, m_configFile);

    readFile();
    // If config.json could not be opened, the environment and the options document are not applied
    // either, and the members keep what they had before readFile.
    if (!m_fileRead)
        return;
    ReadEnvironment(session);
}

// Turns minutes into milliseconds with an adjustable minute length of 1000 to 60000 ms; any other
// length counts as a real minute. For 5 minutes, "1000" gives 5000, while "500" gives 300000 and
// sets *valid to false. The valid pointer may be null.
qint64 Configuration::acquisitionTimeLimitMs(int minutes, const QString& minuteMs, bool* valid)
{
    // Five digits are enough for 60000 and keep the conversion far from overflow; signs and
    // decimal points do not match.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,5}$"));
    constexpr qint64 RealMinuteMs = 60000;
    const qint64 given = wholeNumber.match(minuteMs).hasMatch() ? minuteMs.toLongLong() : 0;
    const bool accepted = given >= 1000 && given <= RealMinuteMs;
    if (valid)
        *valid = accepted;
    // Zero or negative minutes give 0 whatever the minute length is.
    return minutes <= 0 ? 0 : qint64(minutes) * (accepted ? given : RealMinuteMs);
}

qint64 Configuration::acquisitionTimeLimitMs() const
{
    const QString minuteMs = ServiceSettings::value(ServiceSettings::AcquisitionTimeMinuteMs);
    bool valid = false;
    const qint64 limit = acquisitionTimeLimitMs(m_maxAcquisitionTimeMinutes, minuteMs, &valid);
    // The minute length is judged apart from the number of minutes, so the warning appears even
    // when the limit itself is 0.
    if (!valid)
        qWarning() << "Ignoring the acquisition time minute" << minuteMs << "(not a whole number from 1000 to 60000)";
    return limit;
}

void Configuration::readFile()
{
    QFile file(m_configFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Error config.json not found.";
        return;
    }
    // Set as soon as the file opens, before parsing, so a file with malformed JSON still counts as
    // read and yields the defaults below.
    m_fileRead = true;
    const QJsonObject root = readJsonObject(file.readAll());
    file.close();

    const QJsonObject configuration = root.value(QStringLiteral("configuration")).toObject();
    const QJsonObject general = configuration.value(QStringLiteral("general")).toObject();
    const QJsonObject browserGeneral = configuration.value(QStringLiteral("browser.general")).toObject();

    m_reportCustomization =
        ReportCustomization::fromJson(general.value(QStringLiteral("evidenceReportCustomization")).toObject());
    // Not taken from the file; readEnvironmentVariables may turn it on afterwards.
    m_torEnabled = false;
    m_logEnabled = general.value(QStringLiteral("logEnabled")).toBool(false);
    m_ask4Comment = general.value(QStringLiteral("ask4comment")).toBool(true);
    m_maxAcquisitionTimeMinutes = general.value(QStringLiteral("max_acquisition_time_minutes")).toInt(0);
    // Set here first, so that an options document without a language leaves this locale in force.
    SystemVars::GetInstance()->setLocale(general.value(QStringLiteral("language")).toString(QStringLiteral("en")));
    TimeStamp::SetDisplayTimeZone(general.value(QStringLiteral("displayTimeZone")).toString(QStringLiteral("UTC")));
    m_isFullScreen = false;
    m_dataFolder = general.value(QStringLiteral("datafolder")).toString();
    if (m_dataFolder.isEmpty())
        m_dataFolder = FileSystemUtil::AppDataDir;
    // A batch page set by the constructor outranks the initial page of the file.
    if (!m_isBatch)
        m_initialPage = browserGeneral.value(QStringLiteral("initialpage")).toString();
    m_defaultAgent = browserGeneral.value(QStringLiteral("defaultagent")).toString();
    // Both agents start equal; their setters then change them independently.
    m_splitAgent = m_defaultAgent;
    qDebug() << "default user agent:" << m_defaultAgent;
    m_isVideoEnabled =
        configuration.value(QStringLiteral("video")).toObject().value(QStringLiteral("enabled")).toBool(false);
    m_captureCommand = QStringLiteral("qt-window-capture");
    // A batch run tests exactly its one page, and the "auto.test" section of the file is ignored.
    if (m_isBatch) {
        m_isAutoTestEnabled = true;
        m_autoTestUrls = {m_initialPage};
    } else {
        const QJsonObject autoTest = configuration.value(QStringLiteral("auto.test")).toObject();
        m_isAutoTestEnabled = autoTest.value(QStringLiteral("enabled")).toBool(false);
        m_autoTestUrls = autoTest.value(QStringLiteral("urls")).toArray().toVariantList();
    }
    m_networkTrafficEnabled =
        configuration.value(QStringLiteral("network.tshark")).toObject().value(QStringLiteral("enabled")).toBool(false);
}

// Picks one source for the last layer. A normal run uses the environment variables; an automated
// or cloud run uses an options document, and the automation file wins when both apply. On the
// document path just the three flags passed through flagOr still look at the environment.
void Configuration::ReadEnvironment(const SessionEnvironment& session)
{
    if (session.has(SV::Automate)) {
        m_automationFile = session.automate;
        qDebug() << SV::Automate << m_automationFile;
    }
    // The content of the variable decides, so one that is present but empty leaves the run
    // unautomated.
    m_automated = !m_automationFile.isEmpty();

    const bool cloud = SystemVars::GetInstance()->isCloudSession;
    if (!cloud && !m_automated) {
        readEnvironmentVariables(session);
        return;
    }
    const QJsonObject options =
        m_automated ? readJsonObject(FileSystemUtil::readFile(m_automationFile)) : SessionInfo::getKasmConfig();
    applyOptionsDocument(options, session);
}

// Each variable changes its setting only when present, so an absent one leaves the value from
// config.json or the earlier default standing.
void Configuration::readEnvironmentVariables(const SessionEnvironment& session)
{
    // Logs the name and value of a present variable as a side effect. The mail password therefore
    // goes through session.has instead and logs only its name.
    const auto found = [&session](const char* name, const QVariant& value) {
        if (!session.has(name))
            return false;
        qDebug() << name << value;
        return true;
    };
    if (session.resolution) {
        const QString resolution = *session.resolution;
        // "1280x720" gives 1280 and 720. With "1280" the second part is missing, value(1) returns
        // empty text and the height becomes 0. The separator is a lower-case x, so "1280X720"
        // stays one part and gives 0 for both.
        const QStringList parts = resolution.split(QLatin1Char('x'));
        m_width = number(parts.value(0));
        m_height = number(parts.value(1));
        m_isFullScreen = false;
        qDebug().noquote() << "Environament" << SV::Resolution << "variable found" << resolution;
    }
    if (found(SV::ContentLanguage, session.contentLanguage))
        m_contentLanguage = session.contentLanguage;
    // In a batch run the variable is still logged but cannot switch the test of the batch page
    // off.
    if (found(SV::DoAutoTest, session.doAutoTest) && !m_isBatch)
        m_isAutoTestEnabled = session.doAutoTest;
    if (found(SV::DoOnlineReport, session.doOnlineReport))
        m_saveEachEvidenceReportOnline = session.doOnlineReport;
    if (found(SV::TorEnabled, session.torEnabled))
        m_torEnabled = session.torEnabled;
    if (found(SV::DoWhois, session.doWhois))
        m_fetchWhois = session.doWhois;
    if (found(SV::DoVideo, session.doVideo))
        m_isVideoEnabled = session.doVideo;
    if (found(SV::DoNetwork, session.doNetwork))
        m_networkTrafficEnabled = session.doNetwork;
    if (found(SV::Screen, session.screen))
        m_screenIndex = session.screen;
    // Being present is enough; the value of the variable is not looked at.
    if (session.has(SV::ScreenCaptureMode))
        m_isScreenCapture = true;
    // The optional is tested first because the call to found already dereferences it.
    if (session.mobileDevice && found(SV::Mobile, *session.mobileDevice)) {
        m_isMobile = true;
        m_mobileDevice = *session.mobileDevice;
    }
    if (session.mail) {
        const SessionEnvironment::MailAccount& mail = *session.mail;
        // The server variable is what turns mail mode on here; port, type, user or password alone
        // fill their fields without setting m_isMail.
        if (found(SV::MailServer, mail.server)) {
            m_isMail = true;
            m_mailServer = mail.server;
        }
        if (found(SV::MailPort, mail.port))
            m_mailPort = mail.port;
        if (found(SV::MailType, mail.type))
            m_mailType = mail.type;
        if (session.has(SV::MailPassword)) {
            m_mailPassword = mail.password;
            qDebug() << SV::MailPassword;
        }
        if (found(SV::MailUser, mail.user))
            m_mailUser = mail.user;
    }
    if (found(SV::DoSysInfo, session.doSysInfo))
        m_saveSystemInfo = session.doSysInfo;
    if (found(SV::DoCertificates, session.doCertificates))
        m_certificatesCollectionEnabled = session.doCertificates;
    if (found(SV::DoRequestResponse, session.doRequestResponse))
        m_advancedResourcesCollection = session.doRequestResponse;
    if (found(SV::DoApplicationNetworkHar, session.doApplicationNetworkHar))
        m_applicationNetworkHar = session.doApplicationNetworkHar;
    if (found(SV::DoRealtimeEvidenceTimestamp, session.doRealtimeEvidenceTimestamp))
        m_realtimeEvidenceTimestamp = session.doRealtimeEvidenceTimestamp;
    if (found(SV::DoChromiumNetLog, session.doChromiumNetLog))
        m_chromiumNetLog = session.doChromiumNetLog;
    if (session.has(SV::CookieConsentAction))
        m_cookieConsentAction = validCookieConsentAction(session.cookieConsentAction);
    if (found(SV::DoDeepCookiesCollection, session.doDeepCookiesCollection))
        m_deepCookiesCollectionEnabled = session.doDeepCookiesCollection;
}

// Unlike the environment path, a missing key usually resets its setting to the fallback instead of
// keeping the value from config.json: an empty document turns video recording off and empties the
// user agent even if the file had set them. The comment choice and the language are exceptions and
// keep the file's value.
void Configuration::applyOptionsDocument(const QJsonObject& options, const SessionEnvironment& session)
{
    const auto boolean = [&](const char* key, bool fallback) {
        return options.value(QLatin1String(key)).toBool(fallback);
    };
    const auto text = [&](const char* key) { return options.value(QLatin1String(key)).toString(); };
    // An environment flag, when present, wins over the document.
    const auto flagOr = [&](const char* variable, bool flag, const char* key, bool fallback) {
        return session.has(variable) ? flag : boolean(key, fallback);
    };

    // In a review session the document has no say here, and the value from config.json stays.
    if (!session.isReview)
        m_ask4Comment = boolean("ask4comment", m_ask4Comment);
    m_saveEachEvidenceReportOnline = boolean("saveEachEvidenceReportOnline", false);
    m_isVideoEnabled = boolean("videoRecording", false);
    m_networkTrafficEnabled = boolean("networkTraffic", false);
    m_defaultAgent = text("browserUserAgent");
    m_splitAgent = m_defaultAgent;
    // A document without a language keeps the one of "config.json", the case
    // manager's.
    if (const QString language = text("language"); !language.isEmpty())
        SystemVars::GetInstance()->setLocale(language);
    m_dumpImages = boolean("dumpImages", false);
    // The document decides afresh whether this is a batch run, replacing the constructor's answer.
    // When it says no, the initial page and the list of test URLs left by readFile stay in use.
    m_isBatch = boolean("autoAcquisition", false);
    if (m_isBatch) {
        m_initialPage = text("autoAcquisitionURL");
        m_isAutoTestEnabled = true;
        m_autoTestUrls = {m_initialPage};
    } else {
        m_isAutoTestEnabled = boolean("automaticTests", false);
    }
    m_fetchWhois = boolean("fetch_whois", false);
    m_advancedResourcesCollection = boolean("deep_collection", false);
    m_applicationNetworkHar =
        flagOr(SV::DoApplicationNetworkHar, session.doApplicationNetworkHar, "applicationNetworkHar", false);
    m_chromiumNetLog = flagOr(SV::DoChromiumNetLog, session.doChromiumNetLog, "chromiumNetLog", false);
    // The fallback is true here, so these timestamps are on unless the environment or the document
    // turns them off.
    m_realtimeEvidenceTimestamp =
        flagOr(SV::DoRealtimeEvidenceTimestamp, session.doRealtimeEvidenceTimestamp, "realtimeEvidenceTimestamp", true);
    m_deepCookiesCollectionEnabled = boolean("deep_cookies_collection", false);
    m_cookieConsentAction = validCookieConsentAction(options.value(QStringLiteral("cookie_consent_action")).toInt(0));
    m_saveSystemInfo = boolean("save_sysinfo", false);
    m_certificatesCollectionEnabled = boolean("save_certificates", false);
    m_contentLanguage = text("content_language");
}

// Reads the file again and changes one key, so that settings written by others since the start are
// carried over and not replaced by values held in memory. If the file cannot be opened, nothing is
// written.
void Configuration::save()
{
    QFile file(m_configFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Error config.json not found.";
        return;
    }
    QJsonObject root = readJsonObject(file.readAll());
    file.close();
    QJsonObject configuration = root.value(QStringLiteral("configuration")).toObject();
    QJsonObject general = configuration.value(QStringLiteral("general")).toObject();
    // The nested objects are copies, so each changed level must be inserted back into its parent,
    // innermost first, or the change would not reach root.
    general.insert(QStringLiteral("ask4comment"), m_ask4Comment);
    configuration.insert(QStringLiteral("general"), general);
    root.insert(QStringLiteral("configuration"), configuration);

    // The case manager reads the same file: replace it only when complete.
    CheckedSaveFile output(m_configFile);
    // The steps stop at the first failure, so commit is reached only after a complete write.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text) ||
        !output.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) || !output.commit())
        qCritical() << "Error config.json not writable." << output.errorString();
}

QString Configuration::formatDisplayTime(const QDateTime& dateTime) const
{
    return TimeStamp::ForWindow(dateTime, TimeStamp::MomentForm::Seconds);
}

// Hands save to updateProperty along with the signal. The agent setters below pass only a signal,
// so their values are not written to config.json.
void Configuration::setAsk4Comment(bool value)
{
    updateProperty(this, m_ask4Comment, value, &Configuration::ask4CommentChanged, &Configuration::save);
}

void Configuration::setDefaultAgent(const QString& value)
{
    updateProperty(this, m_defaultAgent, value, &Configuration::defaultAgentChanged);
}

void Configuration::setSplitAgent(const QString& value)
{
    updateProperty(this, m_splitAgent, value, &Configuration::splitAgentChanged);
}

void Configuration::setLastDefaultAgent(const QString& value)
{
    updateProperty(this, m_lastDefaultAgent, value, &Configuration::lastDefaultAgentChanged);
}

void Configuration::setLastSplitAgent(const QString& value)
{
    updateProperty(this, m_lastSplitAgent, value, &Configuration::lastSplitAgentChanged);
}

// Replaces the whole account and leaves mobile mode, so that mail and mobile are never both on
// after this call. Values are stored as given, including a port of 0 from applyMail.
void Configuration::setMail(const QString& type, const QString& server, int port, const QString& user,
                            const QString& password)
{
    m_isMail = true;
    m_isMobile = false;
    m_mailType = type;
    m_mailServer = server;
    m_mailPort = port;
    m_mailUser = user;
    m_mailPassword = password;
}

// Built from the current fields at each call, so the result follows the latest setMail.
QString Configuration::mailAccountAddress() const
{
    return MailClient::accountAddress(m_mailType, m_mailServer, m_mailPort, m_mailUser);
}

// Switches mail mode off but leaves the account fields filled, so mailAccountAddress still works
// from the earlier account; check m_isMail to know which mode applies.
void Configuration::setMobile(const QString& device)
{
    m_isMobile = true;
    m_isMail = false;
    m_mobileDevice = device;
}
