#pragma once

#include "core/reports/ReportCustomization.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

struct SessionEnvironment;

// The browser program's settings: built-in defaults, then the shared "config.json"
// of the configuration folder, then the session environment as start-up read it
// (or, in automation and cloud-workspace launches, a JSON options document). One
// per process.
class Configuration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString InitialPage READ InitialPage CONSTANT)
    Q_PROPERTY(bool isBatch READ isBatch CONSTANT)
    Q_PROPERTY(QVariantList autoTestUrls READ autoTestUrls CONSTANT)
    Q_PROPERTY(bool isAutoTestEnabled READ isAutoTestEnabled CONSTANT)
    Q_PROPERTY(bool isFullScreen READ isFullScreen CONSTANT)
    Q_PROPERTY(int Width READ Width CONSTANT)
    Q_PROPERTY(int Height READ Height CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(bool isWeb READ isWeb CONSTANT)
    Q_PROPERTY(bool i2pEnabled READ i2pEnabled CONSTANT)
    Q_PROPERTY(bool isMail READ isMail CONSTANT)
    Q_PROPERTY(bool isScreenCapture READ isScreenCapture CONSTANT)
    Q_PROPERTY(bool logEnabled READ logEnabled CONSTANT)
    Q_PROPERTY(bool isVideoEnabled READ isVideoEnabled CONSTANT)
    Q_PROPERTY(bool deepCookiesCollectionEnabled READ deepCookiesCollectionEnabled CONSTANT)
    Q_PROPERTY(int cookieConsentAction READ cookieConsentAction CONSTANT)
    Q_PROPERTY(bool certificatesCollectionEnabled READ certificatesCollectionEnabled CONSTANT)
    Q_PROPERTY(bool ask4Comment READ ask4Comment WRITE setAsk4Comment NOTIFY ask4CommentChanged)
    Q_PROPERTY(QString defaultAgent READ defaultAgent WRITE setDefaultAgent NOTIFY defaultAgentChanged)
    Q_PROPERTY(QString splitAgent READ splitAgent WRITE setSplitAgent NOTIFY splitAgentChanged)
    Q_PROPERTY(QString lastDefaultAgent READ lastDefaultAgent WRITE setLastDefaultAgent NOTIFY lastDefaultAgentChanged)
    Q_PROPERTY(QString lastSplitAgent READ lastSplitAgent WRITE setLastSplitAgent NOTIFY lastSplitAgentChanged)

public:
    explicit Configuration(const SessionEnvironment& session, QObject* parent = nullptr);

    // Applies the session overrides (session environment or options document).
    void ReadEnvironment(const SessionEnvironment& session);
    // Writes ask4Comment back to the configuration file.
    void save();

    // The moment as a clock shows it, to the second in the display time zone
    // with the zone's name.
    Q_INVOKABLE QString formatDisplayTime(const QDateTime& dateTime) const;

    // Whether the configuration file was read (false: start-up must end).
    bool fileRead() const { return m_fileRead; }

    int cookieConsentAction() const { return m_cookieConsentAction; }
    // "max_acquisition_time_minutes" of the general settings; 0 or less: no limit.
    int maxAcquisitionTimeMinutes() const { return m_maxAcquisitionTimeMinutes; }
    // That limit in milliseconds, each minute as long as the service setting
    // "acquisitionTimeMinuteMs" says; 0: no limit.
    qint64 acquisitionTimeLimitMs() const;
    // The limit of `minutes` with minutes of `minuteMs` (a whole number from
    // 1,000 to 60,000); any other text gives real minutes and clears `valid`.
    static qint64 acquisitionTimeLimitMs(int minutes, const QString& minuteMs, bool* valid = nullptr);
    bool secureDownload() const { return m_secureDownload; }
    QString secureDownloadPassword() const { return m_secureDownloadPassword; }
    QString configFolder() const { return m_configFolder; }
    QString dataFolder() const { return m_dataFolder; }
    QString captureCommand() const { return m_captureCommand; }
    int screenIndex() const { return m_screenIndex; }
    QString mailType() const { return m_mailType; }
    QString mailServer() const { return m_mailServer; }
    int mailPort() const { return m_mailPort; }
    QString mailUser() const { return m_mailUser; }
    QString mailPassword() const { return m_mailPassword; }
    // The mail account as the records name it, its user at the server
    // (MailClient::accountAddress): "imaps://ada@127.0.0.1:993".
    QString mailAccountAddress() const;
    QString mobileDevice() const { return m_mobileDevice; }
    bool saveEachEvidenceReportOnline() const { return m_saveEachEvidenceReportOnline; }
    bool torEnabled() const { return m_torEnabled; }
    bool i2pEnabled() const { return m_i2pEnabled; }
    bool automated() const { return m_automated; }
    QString automationFile() const { return m_automationFile; }
    bool networkTrafficEnabled() const { return m_networkTrafficEnabled; }
    QString contentLanguage() const { return m_contentLanguage; }
    bool saveSystemInfo() const { return m_saveSystemInfo; }
    bool certificatesCollectionEnabled() const { return m_certificatesCollectionEnabled; }
    bool advancedResourcesCollection() const { return m_advancedResourcesCollection; }
    bool applicationNetworkHar() const { return m_applicationNetworkHar; }
    bool chromiumNetLog() const { return m_chromiumNetLog; }
    bool realtimeEvidenceTimestamp() const { return m_realtimeEvidenceTimestamp; }
    bool logEnabled() const { return m_logEnabled; }
    ReportCustomization reportCustomization() const { return m_reportCustomization; }
    // The review of an acquisition that its last integrity check found
    // altered: the files that the check named (none known: empty); no value
    // for any other session.
    std::optional<QStringList> reviewAlteredFiles() const { return m_reviewAlteredFiles; }
    bool isMail() const { return m_isMail; }
    bool isScreenCapture() const { return m_isScreenCapture; }
    bool isMobile() const { return m_isMobile; }
    bool isWeb() const { return !m_isMobile && !m_isMail && !m_isScreenCapture; }
    bool isBatch() const { return m_isBatch; }
    bool dumpImages() const { return m_dumpImages; }
    bool dumpVideo() const { return m_dumpVideo; }
    bool isVideoEnabled() const { return m_isVideoEnabled; }
    bool isFullScreen() const { return m_isFullScreen; }
    bool fetchWhois() const { return m_fetchWhois; }
    // Whether the address list is run as an automatic test run; a batch run
    // drives its one address through it too.
    bool isAutoTestEnabled() const { return m_isAutoTestEnabled; }
    // Whether the acquisition's option "Automatic Tests" is on: never in a
    // batch run, whose form offers no such option.
    bool automaticTestsOption() const { return m_isAutoTestEnabled && !m_isBatch; }
    bool deepCookiesCollectionEnabled() const { return m_deepCookiesCollectionEnabled; }
    bool ask4Comment() const { return m_ask4Comment; }
    QVariantList autoTestUrls() const { return m_autoTestUrls; }
    QString configFile() const { return m_configFile; }
    QString InitialPage() const { return m_initialPage; }
    QString defaultAgent() const { return m_defaultAgent; }
    QString lastDefaultAgent() const { return m_lastDefaultAgent; }
    QString splitAgent() const { return m_splitAgent; }
    QString lastSplitAgent() const { return m_lastSplitAgent; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void setAsk4Comment(bool value);
    void setDefaultAgent(const QString& value);
    void setSplitAgent(const QString& value);
    void setLastDefaultAgent(const QString& value);
    void setLastSplitAgent(const QString& value);

    // Start-up adjusts these after construction (route and command-line words).
    void setI2pEnabled(bool value) { m_i2pEnabled = value; }
    void setMail(const QString& type, const QString& server, int port, const QString& user, const QString& password);
    void setMobile(const QString& device);

signals:
    void ask4CommentChanged();
    void defaultAgentChanged();
    void splitAgentChanged();
    void lastSplitAgentChanged();
    void lastDefaultAgentChanged();

private:
    void readFile();
    void readEnvironmentVariables(const SessionEnvironment& session);
    void applyOptionsDocument(const QJsonObject& options, const SessionEnvironment& session);

    int m_cookieConsentAction = 0;
    int m_maxAcquisitionTimeMinutes = 0;
    bool m_secureDownload = false;
    QString m_secureDownloadPassword;
    QString m_configFolder;
    QString m_dataFolder;
    QString m_captureCommand = QStringLiteral("qt-window-capture");
    int m_screenIndex = 0;
    QString m_mailType;
    QString m_mailServer;
    int m_mailPort = 0;
    QString m_mailUser;
    QString m_mailPassword;
    QString m_mobileDevice;
    bool m_saveEachEvidenceReportOnline = false;
    bool m_torEnabled = false;
    bool m_i2pEnabled = false;
    bool m_automated = false;
    QString m_automationFile;
    bool m_networkTrafficEnabled = false;
    QString m_contentLanguage;
    bool m_saveSystemInfo = false;
    bool m_certificatesCollectionEnabled = false;
    bool m_advancedResourcesCollection = true;
    bool m_applicationNetworkHar = false;
    bool m_chromiumNetLog = false;
    bool m_realtimeEvidenceTimestamp = true;
    bool m_logEnabled = false;
    ReportCustomization m_reportCustomization;
    std::optional<QStringList> m_reviewAlteredFiles;
    bool m_isMail = false;
    bool m_isScreenCapture = false;
    bool m_isMobile = false;
    bool m_isBatch = false;
    bool m_dumpImages = false;
    bool m_dumpVideo = false;
    bool m_isVideoEnabled = false;
    bool m_isFullScreen = false;
    bool m_fetchWhois = false;
    bool m_isAutoTestEnabled = false;
    bool m_deepCookiesCollectionEnabled = false;
    bool m_ask4Comment = true;
    QVariantList m_autoTestUrls;
    QString m_configFile;
    QString m_initialPage;
    QString m_defaultAgent;
    QString m_lastDefaultAgent;
    QString m_splitAgent;
    QString m_lastSplitAgent;
    int m_width = 1000;
    int m_height = 800;
    bool m_fileRead = false;
};
