#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class Proxy;

// The case manager's settings, read from "config.json" of the configuration
// folder ({application data}/config), which the browser program shares. This
// form reads the settings that start-up and the controller use.
class Configuration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool logEnabled READ logEnabled CONSTANT)
    Q_PROPERTY(bool ask4Comment READ ask4Comment NOTIFY ask4CommentChanged)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    Q_PROPERTY(QString displayTimeZone READ displayTimeZone NOTIFY displayTimeZoneChanged)
    Q_PROPERTY(QString defaultAgent READ defaultAgent CONSTANT)
    Q_PROPERTY(QString dohServers READ dohServers CONSTANT)
    Q_PROPERTY(int dohType READ dohType CONSTANT)
    Q_PROPERTY(bool customReportLogoEnabled READ customReportLogoEnabled CONSTANT)
    Q_PROPERTY(QString customReportLogo READ customReportLogo CONSTANT)
    Q_PROPERTY(QString customReportTitle READ customReportTitle CONSTANT)
    Q_PROPERTY(QString customReportSubtitle READ customReportSubtitle CONSTANT)

public:
    // The marker file that keeps the Wireshark prompt away.
    static constexpr const char* WiresharkPromptMarker = "wireshark_dontshow";

    explicit Configuration(QObject* parent = nullptr);
    ~Configuration() override;

    // {application data}/config.
    static QString getConfigDir();
    // "configuration" of the configuration file, read afresh; empty when the file
    // is missing or no JSON object.
    static QJsonObject getConfigRootObject();
    // Hands "language" under "general" (default "en") to SystemVars.
    static void initLanguage();

    void Load();
    // Creates the configured proxy from "configuration" > "proxy".
    void CreateObjects();
    // True when the configured tshark program exists; otherwise offers, once per
    // marker, to download Wireshark, and answers false.
    bool showWiresharkPrompt();
    // Re-reads "ask4comment"; emits its change.
    void ReloadAsk4Comment();

    QString configFile() const;
    bool logEnabled() const { return m_logEnabled; }
    bool ask4Comment() const { return m_ask4Comment; }
    QString dataFolder() const { return m_dataFolder; }
    QString displayTimeZone() const { return m_displayTimeZone; }
    QString defaultAgent() const { return m_defaultAgent; }
    QString dohServers() const { return m_dohServers; }
    int dohType() const { return m_dohType; }
    QString ytdlpPath() const { return m_ytdlpPath; }
    bool customReportLogoEnabled() const { return m_customReportLogoEnabled; }
    QString customReportLogo() const { return m_customReportLogo; }
    QString customReportTitle() const { return m_customReportTitle; }
    QString customReportSubtitle() const { return m_customReportSubtitle; }
    QString copyAcquisition() const { return m_copyAcquisition; }
    bool networkCaptureEnabled() const { return m_networkCaptureEnabled; }
    QString tsharkProgram() const { return m_tsharkProgram; }
    QJsonObject configuration() const { return m_configuration; }
    // The configured proxy; null before CreateObjects.
    Proxy* proxy() const { return m_proxy.data(); }

signals:
    void displayTimeZoneChanged();
    void ask4CommentChanged();

private:
    QString m_configFolder;
    QJsonObject m_configuration;
    bool m_networkCaptureEnabled = false;
    QString m_tsharkProgram;
    QString m_copyAcquisition;
    bool m_logEnabled = false;
    bool m_ask4Comment = true;
    QString m_dohServers;
    int m_dohType = 0;
    QString m_dataFolder;
    QString m_ytdlpPath;
    QString m_defaultAgent;
    bool m_customReportLogoEnabled = false;
    QString m_customReportLogo;
    QString m_customReportSubtitle;
    QString m_customReportTitle;
    QString m_displayTimeZone = QStringLiteral("UTC");
    QSharedPointer<Proxy> m_proxy;
};
