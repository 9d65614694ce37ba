#include "manager/settings/Configuration.h"

#include "core/objects/Proxy.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/services/ServiceSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

QJsonObject configurationRootOf(const QString& file)
{
    return QJsonDocument::fromJson(FileSystemUtil::readFile(file)).object();
}

} // namespace

Configuration::Configuration(QObject* parent) : QObject(parent), m_configFolder(getConfigDir())
{
    QDir().mkpath(m_configFolder);
    Load();
}

Configuration::~Configuration() = default;

QString Configuration::getConfigDir()
{
    return FileSystemUtil::AppDataDir + QLatin1Char('/') + FileSystemUtil::ConfigDirName;
}

QString Configuration::configFile() const
{
    return m_configFolder + QLatin1Char('/') + FileSystemUtil::ConfigFileName;
}

QJsonObject Configuration::getConfigRootObject()
{
    const QJsonObject root = configurationRootOf(getConfigDir() + QLatin1Char('/') + FileSystemUtil::ConfigFileName);
    return root.value(QStringLiteral("configuration")).toObject();
}

void Configuration::initLanguage()
{
    const QJsonObject general = getConfigRootObject().value(QStringLiteral("general")).toObject();
    SystemVars::GetInstance()->setLocale(general.value(QStringLiteral("language")).toString(QStringLiteral("en")));
}

void Configuration::Load()
{
    qDebug() << "Configuration Init";
    m_configuration = configurationRootOf(configFile()).value(QStringLiteral("configuration")).toObject();
    const QJsonObject general = m_configuration.value(QStringLiteral("general")).toObject();
    const QJsonObject browserGeneral = m_configuration.value(QStringLiteral("browser.general")).toObject();

    m_dataFolder = general.value(QStringLiteral("datafolder")).toString();
    if (m_dataFolder.isEmpty())
        m_dataFolder = FileSystemUtil::AppDataDir;
    m_dohServers = general.value(QStringLiteral("doh")).toString();
    m_customReportLogo = general.value(QStringLiteral("customReportLogo")).toString();
    if (m_customReportLogo.isEmpty())
        m_customReportLogo = SystemVars::GetInstance()->appLogo.data;
    m_customReportLogoEnabled = general.value(QStringLiteral("customReportLogoEnabled")).toBool(false);
    m_customReportSubtitle = general.value(QStringLiteral("customReportSubtitle")).toString();
    m_customReportTitle = general.value(QStringLiteral("customReportTitle")).toString();
    m_logEnabled = general.value(QStringLiteral("logEnabled")).toBool(false);
    m_ask4Comment = general.value(QStringLiteral("ask4comment")).toBool(true);
    TimeStamp::SetDisplayTimeZone(general.value(QStringLiteral("displayTimeZone")).toString(QStringLiteral("UTC")));
    m_displayTimeZone = TimeStamp::DisplayTimeZoneId();
    m_ytdlpPath = QDir::currentPath() + QStringLiteral("/YT-DLP/yt-dlp");
    m_copyAcquisition = general.value(QStringLiteral("copy.acquisition")).toString();
    m_defaultAgent = browserGeneral.value(QStringLiteral("defaultagent")).toString();
    const QJsonObject tshark = m_configuration.value(QStringLiteral("network.tshark")).toObject();
    m_networkCaptureEnabled = tshark.value(QStringLiteral("enabled")).toBool(false);
    m_tsharkProgram = tshark.value(QStringLiteral("unix")).toString();
    qDebug() << "Configuration end";
}

void Configuration::CreateObjects()
{
    m_proxy.reset(new Proxy(m_configuration.value(QStringLiteral("proxy")).toObject()));
}

bool Configuration::showWiresharkPrompt()
{
    if (!m_tsharkProgram.isEmpty() && QFileInfo::exists(m_tsharkProgram))
        return true;
    const QString marker = m_configFolder + QLatin1Char('/') + QLatin1String(WiresharkPromptMarker);
    if (QFileInfo::exists(marker))
        return false;

    QMessageBox box(QMessageBox::Critical, QString(),
                    tr("Wireshark is not found on your system. Network traffic will not be dumped. Do you want to "
                       "download Wireshark?"),
                    QMessageBox::NoButton);
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    QPushButton* dontShow = box.addButton(tr("Dont Show this again"), QMessageBox::ApplyRole);
    box.exec();
    if (box.clickedButton() == yes) {
        QDesktopServices::openUrl(
            QUrl(ServiceSettings::value(ServiceSettings::WiresharkSite) + QStringLiteral("/download.html")));
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    } else if (box.clickedButton() == dontShow) {
        FileSystemUtil::writeToFile(marker, QString(), false);
    }
    return false;
}

void Configuration::ReloadAsk4Comment()
{
    const QJsonObject general = getConfigRootObject().value(QStringLiteral("general")).toObject();
    const bool value = general.value(QStringLiteral("ask4comment")).toBool(true);
    if (value == m_ask4Comment)
        return;
    m_ask4Comment = value;
    emit ask4CommentChanged();
}
