#pragma once

#include "core/reports/ReportCustomization.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Proxy;

// The case manager's settings, published to its views as "configuration". They
// live in the shared "config.json" of the configuration folder: the constructor
// puts the default files in place, brings the domain settings document up to
// date, merges the content service's sections into the file and reads every
// setting; each saving setter writes the file again, keeping every member that
// the case manager does not own. Used on the interface thread only.
class Configuration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFullScreen MEMBER isFullScreen WRITE setIsFullScreen NOTIFY isFullScreenChanged)
    Q_PROPERTY(int Width MEMBER Width CONSTANT)
    Q_PROPERTY(int Height MEMBER Height CONSTANT)
    Q_PROPERTY(QString ytdlpPath READ ytdlpPath WRITE setYTDLPPath NOTIFY ytdlpPathChanged)
    Q_PROPERTY(QString dataFolder READ dataFolder WRITE setDataFolder NOTIFY dataFolderChanged)
    Q_PROPERTY(QString defaultAgent READ defaultAgent WRITE setDefaultAgent NOTIFY defaultAgentChanged)
    Q_PROPERTY(QString dohServers READ dohServers WRITE setDohServers NOTIFY dohServersChanged)
    Q_PROPERTY(int dohType READ dohType WRITE setDohType NOTIFY dohTypeChanged)
    Q_PROPERTY(QVariantList agents READ agents WRITE setAgents NOTIFY agentsChanged)
    Q_PROPERTY(bool ask4Comment READ ask4Comment WRITE setAsk4Comment NOTIFY ask4CommentChanged)
    Q_PROPERTY(bool logEnabled READ logEnabled WRITE setLogEnabled NOTIFY logEnabledChanged)
    Q_PROPERTY(bool customReportLogoEnabled READ customReportLogoEnabled WRITE setCustomReportLogoEnabled NOTIFY
                   customReportLogoEnabledChanged)
    Q_PROPERTY(QString customReportLogo READ customReportLogo WRITE setCustomReportLogo NOTIFY customReportLogoChanged)
    Q_PROPERTY(
        QString customReportTitle READ customReportTitle WRITE setCustomReportTitle NOTIFY customReportTitleChanged)
    Q_PROPERTY(QString customReportSubtitle READ customReportSubtitle WRITE setCustomReportSubtitle NOTIFY
                   customReportSubtitleChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    // The language of the running interface: a stored change applies at the next start.
    Q_PROPERTY(QString startupLanguage READ startupLanguage CONSTANT)
    Q_PROPERTY(QVariantList contentLanguages READ contentLanguages CONSTANT)
    Q_PROPERTY(QString displayTimeZone READ displayTimeZone WRITE setDisplayTimeZone NOTIFY displayTimeZoneChanged)

public:
    explicit Configuration(QObject* parent = nullptr);
    ~Configuration() override;

    // The load sequence: default files, domain settings, remote sections,
    // settings. Never fails: whatever cannot be read takes its default.
    void Load();

    // FileSystemUtil::AppDataDir + "/config".
    static QString getConfigDir();
    // "configuration" of "config.json", read afresh (empty when missing or not JSON).
    static QJsonObject getConfigRootObject();
    // Hands "configuration" > "general" > "language" (default "en") to SystemVars.
    static void initLanguage();

    QString ytdlpPath() const { return m_ytdlpPath; }
    QString dataFolder() const { return m_dataFolder; }
    QString defaultAgent() const { return m_defaultAgent; }
    QString dohServers() const { return m_dohServers; }
    int dohType() const { return m_dohType; }
    QVariantList agents() const { return m_agents; }
    bool ask4Comment() const { return m_ask4Comment; }
    bool logEnabled() const { return m_logEnabled; }
    bool customReportLogoEnabled() const { return m_customReportLogoEnabled; }
    QString customReportLogo() const { return m_customReportLogo; }
    QString customReportTitle() const { return m_customReportTitle; }
    QString customReportSubtitle() const { return m_customReportSubtitle; }
    QString language() const;
    QString startupLanguage() const { return m_startupLanguage; }
    QVariantList contentLanguages() const;
    QString displayTimeZone() const { return m_displayTimeZone; }
    ReportCustomization evidenceReportCustomization() const { return m_evidenceReportCustomization; }
    QJsonObject configurationObject() const { return m_configuration; }

    void setIsFullScreen(bool value);
    void setYTDLPPath(const QString& value);
    void setDataFolder(const QString& value);
    void setDefaultAgent(const QString& value);
    void setDohServers(const QString& value);
    void setDohType(int value);
    void setAgents(const QVariantList& value);
    void setAsk4Comment(bool value);
    void setLogEnabled(bool value);
    void setCustomReportLogoEnabled(bool value);
    // A file path or "file:///" URL of an image, stored as Base64 PNG text.
    void setCustomReportLogo(QString path);
    void setCustomReportTitle(const QString& value);
    void setCustomReportSubtitle(const QString& value);
    void setLanguage(const QString& value);
    void setDisplayTimeZone(const QString& value);

    Q_INVOKABLE QVariantList displayTimeZones() const;
    // The moment as a clock shows it, to the second in the display time zone
    // with the zone's name.
    Q_INVOKABLE QString formatDisplayTime(const QDateTime& dateTime) const;
    // Category 0 (acquisition report) or 1 (evidence report): "enabled", "logo",
    // "title", "subtitle"; an empty map for any other category.
    Q_INVOKABLE QVariantMap reportCustomization(int category) const;
    Q_INVOKABLE void setReportCustomization(int category, const QVariantMap& values);

    // Writes the case manager's settings into "config.json".
    void save();
    // Re-reads "ask4comment", which the browser program may have changed.
    void ReloadAsk4Comment();
    // The proxy of "configuration" > "proxy".
    void CreateObjects();
    // True when the tshark program exists; otherwise may offer Wireshark's
    // download page once (modal box).
    bool showWiresharkPrompt();

    // Read by the controller, the network dump and the case closing.
    bool isFullScreen = false;
    int Width = 1280;
    int Height = 600;
    bool networkCaptureEnabled = false; // "network.tshark" > "enabled"
    QString tsharkPath;                 // "network.tshark" > "unix"
    QString configFolder;
    QString caseCopyFolder;        // "copy.case"
    QString acquisitionCopyFolder; // "copy.acquisition"
    QSharedPointer<Proxy> proxy;

signals:
    void logEnabledChanged();
    void ask4CommentChanged();
    void ytdlpPathChanged();
    void dataFolderChanged();
    void agentsChanged();
    void defaultAgentChanged();
    void isFullScreenChanged();
    void dohServersChanged();
    void dohTypeChanged();
    void languageChanged();
    void displayTimeZoneChanged();
    void customReportLogoChanged();
    void customReportSubtitleChanged();
    void customReportTitleChanged();
    void customReportLogoEnabledChanged();
    void reportCustomizationChanged();

private:
    QString configFilePath() const;
    void mergeRemoteSections(const QString& path, QJsonDocument* document);
    void readSettings(const QJsonDocument& document);
    void readScreenSize();
    ReportCustomization acquisitionReportCustomization() const;

    bool m_logEnabled = false;
    bool m_ask4Comment = true;
    QVariantList m_agents;
    QString m_dohServers;
    int m_dohType = 0;
    QString m_dataFolder;
    QString m_ytdlpPath;
    QString m_defaultAgent;
    bool m_customReportLogoEnabled = false;
    QString m_customReportLogo;
    QString m_customReportSubtitle;
    QString m_customReportTitle;
    ReportCustomization m_evidenceReportCustomization;
    QString m_displayTimeZone = QStringLiteral("UTC");
    QString m_startupLanguage;
    QJsonObject m_configuration;
};
