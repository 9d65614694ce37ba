// The case manager's configuration: construction and the load sequence.

#include "core/library/SessionVariables.h"
#include "core/network/NetworkUtil.h"
#include "core/objects/Proxy.h"
#include "core/process/PrivateFiles.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/services/ServiceSettings.h"
#include "manager/settings/Configuration.h"
#include "manager/settings/ConfigurationFile.h"
#include "manager/settings/ConfigurationKeys.h"
#include "manager/settings/DomainSettingsUpdate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMetaEnum>

namespace Keys = ConfigurationKeys;

namespace {

constexpr int ConfigurationDefaultDownloadTimeoutMs = 30000;

int configurationDownloadTimeoutMs()
{
    bool ok = false;
    // Text that is no number leaves ok false, so it falls back to 30000 just as zero and negative
    // values do; "5000" gives 5000.
    const int value = ServiceSettings::value(ServiceSettings::ContentDownloadTimeoutMs).toInt(&ok);
    return ok && value > 0 ? value : ConfigurationDefaultDownloadTimeoutMs;
}

// One file of the content service, bounded in time. A download that fails (the
// bound reached included) gives no body: an error page or a body cut off at the
// bound is not the service's document.
QByteArray configurationDownload(const QString& name, bool* downloaded)
{
    // The name is appended without a separator, so contentServer has to bring its own trailing
    // slash.
    const QString url = SystemVars::GetInstance()->contentServer + name;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    const QByteArray body = NetworkUtil::GetResponse(url, error, configurationDownloadTimeoutMs());
    *downloaded = error == QNetworkReply::NoError;
    if (*downloaded)
        return body;
    qWarning().noquote() << "Configuration download failed:" << name
                         << "networkError=" + QString::fromLatin1(
                                                  QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
    return {};
}

// Replaces target's member with the remote document's member of the same name;
// a remote document that is not an object holding it leaves the local member.
bool configurationTakeSection(const QString& remote, const QString& member, QJsonObject* target)
{
    const QJsonDocument document = QJsonDocument::fromJson(remote.toUtf8());
    if (!document.isObject() || !document.object().contains(member)) {
        qWarning().noquote() << "Remote configuration section not taken, local one kept:" << member;
        return false;
    }
    // The member is replaced whole, not merged key by key: a local {"a":1,"b":2} and a remote
    // {"a":3} leave {"a":3}, so local additions inside a remote section do not survive.
    target->insert(member, document.object().value(member));
    return true;
}

bool configurationListHolds(const QVariantList& list, const QString& text)
{
    // The type test keeps other JSON values from matching through conversion: a number 5 in the
    // list does not count as the text "5".
    for (const QVariant& element : list) {
        if (element.typeId() == QMetaType::QString && element.toString() == text)
            return true;
    }
    return false;
}

} // namespace

Configuration::Configuration(QObject* parent) : QObject(parent)
{
    // The folder path has to be set, and the folder has to exist, before Load(), which builds its
    // file paths from it and copies the default files there.
    configFolder = getConfigDir();
    QDir().mkpath(configFolder);
    Load();
    m_startupLanguage = language();
}

Configuration::~Configuration() = default;

QString Configuration::getConfigDir()
{
    return FileSystemUtil::AppDataDir + QLatin1Char('/') + FileSystemUtil::ConfigDirName;
}

QJsonObject Configuration::getConfigRootObject()
{
    const QString path = getConfigDir() + QLatin1Char('/') + FileSystemUtil::ConfigFileName;
    // A missing member or one of the wrong type turns into an empty object at each step, so a
    // damaged file needs no separate check here.
    return QJsonDocument::fromJson(FileSystemUtil::readFile(path)).object().value(Keys::Configuration).toObject();
}

// Reads the file itself and needs no instance, so it can run before a Configuration has been
// constructed; a file that is not there yet gives "en".
void Configuration::initLanguage()
{
    const QJsonObject general = getConfigRootObject().value(Keys::General).toObject();
    SystemVars::GetInstance()->setLocale(general.value(Keys::Language).toString(QStringLiteral("en")));
}

void Configuration::Load()
{
    qDebug() << "Configuration Init";
    isFullScreen = false;
    Width = 1280;
    Height = 600;

    const QDir folder(configFolder);
    const QString configPath = folder.filePath(FileSystemUtil::ConfigFileName);
    const QString domainsPath = folder.filePath(FileSystemUtil::QXVDomainFileName);
    const QString osintPath = folder.filePath(FileSystemUtil::QXVOsintUserFileName);
    // Files are copied only where none exists, so a later start does not overwrite the user's own
    // settings.
    if (!QFileInfo::exists(osintPath))
        PrivateFiles::copy(FileSystemUtil::QXVOsintUserFileName, osintPath);
    if (!QFileInfo::exists(configPath))
        PrivateFiles::copy(FileSystemUtil::ConfigFileName, configPath);

    DomainSettingsUpdate::promoteSeed(domainsPath);

    // Read only after the copy above, so that a first start already sees the default settings.
    // Text that is not JSON gives a null document, from which the later steps read defaults.
    QJsonDocument document = QJsonDocument::fromJson(FileSystemUtil::readFile(configPath));

    // This download depends on the domain settings file alone, not on "update.from.cloud" in
    // "config.json", so switching one off leaves the other running. apply() is also called after a
    // failed download, with an empty body and downloaded false, and so learns of the failure.
    if (DomainSettingsUpdate::cloudAllowed(domainsPath)) {
        bool downloaded = false;
        const QByteArray body = configurationDownload(Keys::RemoteDomainSettings, &downloaded);
        DomainSettingsUpdate::apply(domainsPath, body, DomainSettingsUpdate::Source::Cloud, downloaded);
    }

    // An absent or non-boolean member counts as true, so only an explicit false stops the merge.
    // The document is passed by pointer because readSettings() below must see the merged sections.
    if (document.object().value(Keys::UpdateFromCloud).toBool(true))
        mergeRemoteSections(configPath, &document);

    readSettings(document);
    readScreenSize();
    // A last resort: readSettings() has already put AppDataDir in place of an empty folder, so
    // this runs only when AppDataDir is empty too.
    if (m_dataFolder.isEmpty())
        setDataFolder(QDir::currentPath());
    qDebug() << "Configuration end";
}

// Works in two stages: all three downloads must arrive, then each section is taken or left on its
// own. The file is written only if at least one member was taken.
void Configuration::mergeRemoteSections(const QString& path, QJsonDocument* document)
{
    bool downloaded = false;
    const QString browser = QString::fromUtf8(configurationDownload(Keys::RemoteBrowser, &downloaded));
    const QString video = QString::fromUtf8(configurationDownload(Keys::RemoteVideo, &downloaded));
    const QString autoTest = QString::fromUtf8(configurationDownload(Keys::RemoteAutoTest, &downloaded));
    // A failed download gives an empty body, so this test covers failures and empty answers alike,
    // and the downloaded flag need not be looked at. One missing body leaves file and document
    // untouched even if the other two arrived.
    if (browser.isEmpty() || video.isEmpty() || autoTest.isEmpty())
        return;

    // A file that is there but holds no JSON object is left for the user: the
    // merge would replace it with the remote sections alone.
    if (!document->isObject() && QFileInfo::exists(path)) {
        qWarning().noquote() << "Configuration file is not a JSON object; remote sections not merged:" << path;
        return;
    }
    QJsonObject root = document->object();
    bool changed = false;
    const QJsonValue configurationValue = root.value(Keys::Configuration);
    // An absent member is accepted and becomes a new object. Anything else that is no object, JSON
    // null included, is left as it stands.
    if (configurationValue.isObject() || configurationValue.isUndefined()) {
        QJsonObject configuration = configurationValue.toObject();
        bool sections = configurationTakeSection(video, Keys::Video, &configuration);
        // The call stands left of || on purpose: with the operands swapped, a video section
        // already taken would short-circuit the test and the browser section would never be
        // copied.
        sections = configurationTakeSection(browser, Keys::BrowserGeneral, &configuration) || sections;
        sections = configurationTakeSection(autoTest, Keys::AutoTest, &configuration) || sections;
        if (sections) {
            root.insert(Keys::Configuration, configuration);
            changed = true;
        }
    } else {
        qWarning().noquote() << "Configuration member is not an object; remote sections not merged";
    }
    // The user agent comes from the browser document but belongs at the root, so it is taken even
    // when the "configuration" member could not be used.
    changed = configurationTakeSection(browser, Keys::FullUserAgent, &root) || changed;
    if (!changed)
        return;

    // The document is read back from disk instead of being set from root, so the settings used in
    // this run match the file: if the write fails, the old content stays in force.
    ConfigurationFile::write(path, QJsonDocument(root));
    *document = QJsonDocument::fromJson(FileSystemUtil::readFile(path));
}

// Assigns the members directly and emits no change signals, so views already bound to them are not
// told if the settings are loaded again.
void Configuration::readSettings(const QJsonDocument& document)
{
    m_configuration = document.object().value(Keys::Configuration).toObject();
    const QJsonObject general = m_configuration.value(Keys::General).toObject();
    const QJsonObject browserGeneral = m_configuration.value(Keys::BrowserGeneral).toObject();

    m_dataFolder = general.value(Keys::DataFolder).toString();
    m_dohServers = general.value(Keys::Doh).toString();
    m_customReportLogo = general.value(Keys::CustomReportLogo).toString();
    // Tested after reading rather than passed as the default of toString(), because a stored empty
    // string must fall back to the application logo as well.
    if (m_customReportLogo.isEmpty())
        m_customReportLogo = SystemVars::GetInstance()->appLogo.data;
    m_customReportLogoEnabled = general.value(Keys::CustomReportLogoEnabled).toBool(false);
    m_customReportSubtitle = general.value(Keys::CustomReportSubtitle).toString();
    m_customReportTitle = general.value(Keys::CustomReportTitle).toString();
    m_evidenceReportCustomization =
        ReportCustomization::fromJson(general.value(Keys::EvidenceReportCustomization).toObject());
    m_logEnabled = general.value(Keys::LogEnabled).toBool(false);
    m_ask4Comment = general.value(Keys::Ask4Comment).toBool(true);

    // The zone is handed over and then read back, so the member holds the identifier TimeStamp
    // reports, which need not be the stored text.
    TimeStamp::SetDisplayTimeZone(general.value(Keys::DisplayTimeZone).toString(QStringLiteral("UTC")));
    m_displayTimeZone = TimeStamp::DisplayTimeZoneId();

    // Derived from the working directory at load time, not from the document.
    m_ytdlpPath = QDir::currentPath() + QLatin1String("/YT-DLP/yt-dlp");
    caseCopyFolder = general.value(Keys::CopyCase).toString();
    acquisitionCopyFolder = general.value(Keys::CopyAcquisition).toString();
    if (m_dataFolder.isEmpty())
        m_dataFolder = FileSystemUtil::AppDataDir;
    m_defaultAgent = browserGeneral.value(Keys::DefaultAgent).toString();

    const QJsonObject tshark = m_configuration.value(Keys::NetworkTshark).toObject();
    networkCaptureEnabled = tshark.value(Keys::TsharkEnabled).toBool(false);
    tsharkPath = tshark.value(Keys::TsharkProgram).toString();

    m_agents = browserGeneral.value(Keys::Agents).toArray().toVariantList();
    qDebug() << "AGENTs" << m_agents;
    // Both agents must be selectable, so each is put in front if the list lacks it. The second
    // test sees the result of the first: agents A, B with default C and agent D give D, C, A, B,
    // while agent C gives C, A, B.
    if (!configurationListHolds(m_agents, m_defaultAgent))
        m_agents.prepend(m_defaultAgent);
    const QString agent = browserGeneral.value(Keys::Agent).toString();
    if (!configurationListHolds(m_agents, agent))
        m_agents.prepend(agent);
}

// "RESOLUTION" as <width>x<height>[x<depth>]: a part that is no 32-bit number
// gives 0; without a second part the height stays 600.
void Configuration::readScreenSize()
{
    if (!qEnvironmentVariableIsSet(SessionVariables::ManagerResolution))
        return;
    const QString value = qEnvironmentVariable(SessionVariables::ManagerResolution);
    qDebug().noquote() << "RESOLUTION: " + value;
    isFullScreen = false;
    // Keeping empty parts guarantees a first element for at(0), even for an empty value.
    // "1920x1080x24" gives 1920 by 1080 and ignores the depth, "1920" changes only the width, and
    // "x768" gives width 0 and height 768.
    const QStringList parts = value.split(QLatin1Char('x'), Qt::KeepEmptyParts);
    const auto number = [](const QString& text) {
        bool ok = false;
        const int result = text.toInt(&ok, 10);
        return ok ? result : 0;
    };
    Width = number(parts.at(0));
    if (parts.size() > 1)
        Height = number(parts.at(1));
}

void Configuration::CreateObjects()
{
    // Built from the settings held in memory, not from the file, so they must be loaded first. A
    // second call replaces the proxy here, while other holders of the shared pointer keep the old
    // one.
    proxy.reset(new Proxy(m_configuration.value(Keys::Proxy).toObject(), nullptr));
}
