// The case manager's configuration: properties, saving and report headers.

#include "manager/settings/Configuration.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/util/PropertyUpdate.h"
#include "manager/settings/ConfigurationFile.h"
#include "manager/settings/ConfigurationKeys.h"
#include "manager/settings/DisplayTimeZoneOptions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QLoggingCategory>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace Keys = ConfigurationKeys;

namespace {

// An image file as Base64 PNG text; empty when it cannot be read or decoded.
QString configurationLogoText(const QString& path)
{
    // Decoding the picture and saving it again turns every format Qt can read into PNG, so the
    // stored text has one format whatever file was chosen.
    const QImage image = QImage::fromData(FileSystemUtil::readFile(path));
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return QString::fromLatin1(png.toBase64());
}

// Builds the language choices from Qt's own locales, one entry per language code, sorted by the
// name shown.
QVariantList configurationContentLanguages()
{
    QList<std::pair<QString, QString>> pairs;
    QSet<QString> taken;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        // The C locale stands for no human language.
        if (locale.language() == QLocale::C)
            continue;
        const QString code = locale.bcp47Name();
        // Several locales can share one code, and the first one found wins.
        if (code.isEmpty() || taken.contains(code))
            continue;
        taken.insert(code);
        // The code is part of the name because variants share a language name: "German (de)" and
        // "German (de-AT)" remain distinguishable.
        pairs.append({QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()), code), code});
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    QVariantList list;
    for (const auto& [name, code] : std::as_const(pairs))
        list.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("code"), code}});
    return list;
}

} // namespace

QString Configuration::configFilePath() const
{
    return FileSystemUtil::AppDataDir + QLatin1Char('/') + FileSystemUtil::ConfigDirName + QLatin1Char('/') +
           FileSystemUtil::ConfigFileName;
}

QString Configuration::language() const
{
    return SystemVars::GetInstance()->language;
}

QVariantList Configuration::contentLanguages() const
{
    // Built on the first call and kept for the life of the process, so walking through all locales
    // is paid for once.
    static const QVariantList languages = configurationContentLanguages();
    return languages;
}

// Emits even when the value has not changed. The state is not among the settings that save()
// writes, so it lasts only for the session.
void Configuration::setIsFullScreen(bool value)
{
    isFullScreen = value;
    emit isFullScreenChanged();
}

void Configuration::setYTDLPPath(const QString& value)
{
    // save goes along with the signal because this path is among the values written to the file.
    // The setters below that leave it out change values which save() does not write.
    updateProperty(this, m_ytdlpPath, value, &Configuration::ytdlpPathChanged, &Configuration::save);
}

void Configuration::setDataFolder(const QString& value)
{
    updateProperty(this, m_dataFolder, value, &Configuration::dataFolderChanged, &Configuration::save);
}

void Configuration::setDefaultAgent(const QString& value)
{
    updateProperty(this, m_defaultAgent, value, &Configuration::defaultAgentChanged, &Configuration::save);
}

void Configuration::setDohServers(const QString& value)
{
    // An unchanged value causes neither a signal nor a file write. Otherwise the signal goes out
    // before the file is written, so a slot that reads the file still finds the old servers.
    if (m_dohServers == value)
        return;
    m_dohServers = value;
    emit dohServersChanged();
    save();
}

void Configuration::setDohType(int value)
{
    // No save here: the file receives the server text but not this type.
    updateProperty(this, m_dohType, value, &Configuration::dohTypeChanged);
}

void Configuration::setAgents(const QVariantList& value)
{
    // The agent list is not written by save() either; only the default agent is.
    updateProperty(this, m_agents, value, &Configuration::agentsChanged);
}

void Configuration::setAsk4Comment(bool value)
{
    updateProperty(this, m_ask4Comment, value, &Configuration::ask4CommentChanged, &Configuration::save);
}

void Configuration::setLogEnabled(bool value)
{
    updateProperty(this, m_logEnabled, value, &Configuration::logEnabledChanged, &Configuration::save);
}

void Configuration::setCustomReportLogoEnabled(bool value)
{
    updateProperty(this, m_customReportLogoEnabled, value, &Configuration::customReportLogoEnabledChanged,
                   &Configuration::save);
}

// Stores the picture itself, not its path, so the file may later move or vanish. A path that
// cannot be read or decoded gives an empty text and so clears the current logo.
void Configuration::setCustomReportLogo(QString path)
{
    // A "file:" URL names a local file (an absolute path on this platform).
    if (path.startsWith(QLatin1String("file:")))
        path = QUrl(path).toLocalFile();
    const QString logo = configurationLogoText(path);
    // The comparison is on the encoded picture: choosing the same image under another path changes
    // nothing.
    if (m_customReportLogo == logo)
        return;
    m_customReportLogo = logo;
    save();
    emit customReportLogoChanged();
}

void Configuration::setCustomReportTitle(const QString& value)
{
    updateProperty(this, m_customReportTitle, value, &Configuration::customReportTitleChanged, &Configuration::save);
}

void Configuration::setCustomReportSubtitle(const QString& value)
{
    updateProperty(this, m_customReportSubtitle, value, &Configuration::customReportSubtitleChanged,
                   &Configuration::save);
}

// The language lives in the shared SystemVars object rather than in a member here, and save()
// takes it from there. There is no test for an equal value, so each call emits and saves.
void Configuration::setLanguage(const QString& value)
{
    SystemVars::GetInstance()->language = value;
    emit languageChanged();
    save();
}

void Configuration::setDisplayTimeZone(const QString& value)
{
    TimeStamp::SetDisplayTimeZone(value);
    // The id is read back after it is set, because TimeStamp may hold it in another form than the
    // one given. Only that form is compared and stored, so a different spelling of the current
    // zone neither emits nor saves.
    const QString normalised = TimeStamp::DisplayTimeZoneId();
    if (normalised == m_displayTimeZone)
        return;
    m_displayTimeZone = normalised;
    emit displayTimeZoneChanged();
    save();
}

QVariantList Configuration::displayTimeZones() const
{
    // The list is made anew on each call, from the present moment and the currently stored zone.
    return DisplayTimeZoneOptions::available(
        QDateTime::currentDateTimeUtc(), QCoreApplication::translate("AppSettings", "System time"), m_displayTimeZone,
        QCoreApplication::translate("AppSettings", "Coordinated Universal Time"));
}

QString Configuration::formatDisplayTime(const QDateTime& dateTime) const
{
    return TimeStamp::ForWindow(dateTime, TimeStamp::MomentForm::Seconds);
}

// Gathers the acquisition settings, which are kept as four separate members, into the same record
// type that the evidence settings use directly.
ReportCustomization Configuration::acquisitionReportCustomization() const
{
    return ReportCustomization{m_customReportLogoEnabled, m_customReportLogo, m_customReportTitle,
                               m_customReportSubtitle};
}

QVariantMap Configuration::reportCustomization(int category) const
{
    switch (ReportCategory(category)) {
    case ReportCategory::Acquisition:
        return acquisitionReportCustomization().toJson().toVariantMap();
    case ReportCategory::Evidence:
        return m_evidenceReportCustomization.toJson().toVariantMap();
    }
    // Reached for a number that is neither category; the caller gets an empty map.
    return {};
}

// Replaces all settings of one report category at once. An unknown category is ignored.
void Configuration::setReportCustomization(int category, const QVariantMap& values)
{
    if (category != int(ReportCategory::Acquisition) && category != int(ReportCategory::Evidence))
        return;
    const ReportCustomization record = ReportCustomization::fromJson(QJsonObject::fromVariantMap(values));
    // Both sides have passed through ReportCustomization, so they are compared in the same form
    // and not by how the caller happened to fill the map.
    if (record.toJson().toVariantMap() == reportCustomization(category))
        return;
    if (ReportCategory(category) == ReportCategory::Evidence) {
        m_evidenceReportCustomization = record;
        save();
    } else {
        // The members are set directly instead of through their setters, so the file is written
        // once with all four new values and never with a mix of old and new.
        m_customReportLogoEnabled = record.enabled;
        m_customReportLogo = record.logo;
        m_customReportTitle = record.title;
        m_customReportSubtitle = record.subtitle;
        save();
        // Each of the four values has its own signal, and all are emitted even if only one
        // changed. They follow the save, so a slot that reads the file finds the new values.
        emit customReportLogoEnabledChanged();
        emit customReportLogoChanged();
        emit customReportTitleChanged();
        emit customReportSubtitleChanged();
    }
    emit reportCustomizationChanged();
}

// Missing objects are created; every member that the case manager does not own
// is written back as it was read. A file that is there but cannot be read is
// left alone: replacing it would drop what it holds.
void Configuration::save()
{
    // The file is read again on each save, so members changed there since the last read are kept
    // unless they are among those set below.
    const QString path = configFilePath();
    ConfigurationFile::ReadStatus status = ConfigurationFile::ReadStatus::Read;
    QJsonObject root = ConfigurationFile::read(path, &status).object();
    if (status == ConfigurationFile::ReadStatus::Unreadable) {
        qWarning().noquote() << "Configuration file not readable; settings not saved:" << path;
        return;
    }
    // toObject() gives an empty object when the member is missing, which is how a new file gets
    // its structure.
    QJsonObject configuration = root.value(Keys::Configuration).toObject();
    QJsonObject general = configuration.value(Keys::General).toObject();
    general.insert(Keys::DataFolder, m_dataFolder);
    general.insert(Keys::Doh, m_dohServers);
    general.insert(Keys::CustomReportLogo, m_customReportLogo);
    general.insert(Keys::CustomReportLogoEnabled, m_customReportLogoEnabled);
    general.insert(Keys::CustomReportSubtitle, m_customReportSubtitle);
    general.insert(Keys::CustomReportTitle, m_customReportTitle);
    general.insert(Keys::EvidenceReportCustomization, m_evidenceReportCustomization.toJson());
    general.insert(Keys::LogEnabled, m_logEnabled);
    general.insert(Keys::Ask4Comment, m_ask4Comment);
    general.insert(Keys::Language, SystemVars::GetInstance()->language);
    general.insert(Keys::DisplayTimeZone, m_displayTimeZone);
    general.insert(Keys::Ytdlp, m_ytdlpPath);
    QJsonObject browserGeneral = configuration.value(Keys::BrowserGeneral).toObject();
    browserGeneral.insert(Keys::DefaultAgent, m_defaultAgent);
    // The objects taken out above are copies, so changes to them reach the root only by being put
    // back, the inner ones before the one that holds them.
    configuration.insert(Keys::General, general);
    configuration.insert(Keys::BrowserGeneral, browserGeneral);
    root.insert(Keys::Configuration, configuration);
    ConfigurationFile::write(path, QJsonDocument(root));
}

// Takes this one setting from the configuration again and leaves the other members alone.
void Configuration::ReloadAsk4Comment()
{
    const QJsonObject general = getConfigRootObject().value(Keys::General).toObject();
    // A missing member, or one that is not a boolean, counts as true, so comments are asked for
    // unless the configuration says otherwise.
    const bool value = general.value(Keys::Ask4Comment).toBool(true);
    if (value == m_ask4Comment)
        return;
    m_ask4Comment = value;
    // Only the signal follows; there is no save, since the value has just come from the
    // configuration.
    emit ask4CommentChanged();
}
