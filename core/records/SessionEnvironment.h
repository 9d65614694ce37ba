#pragma once

#include "velmo_lib_export.h"

#include "core/process/SecretHandover.h"

#include <QProcessEnvironment>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class SessionInfo;

// The environment of a browser session: what the case manager writes into the
// browser program's environment and what the browser program reads back, once,
// at its start (the names: SessionVariables). Flags travel as "1" and "0"; only
// exactly "1" reads as on; a number that is no decimal int reads as 0. Optional
// groups are written only when present (mobile, mail and web acquisitions, batch
// runs, channels). The token and the two passwords never travel in the
// environment: the case manager hands them over (secrets(), SecretHandover) and
// the browser takes them from there (takeSecrets()).
struct VELMO_LIB_EXPORT SessionEnvironment
{
    // Session identity.
    QString caseId;
    QString acquisitionId;
    QString acquisitionName;
    QString acquisitionStartedAt;
    QString acquisitionType;
    QString userName;
    QString userSurname;
    QString userEmail;
    QString token;
    QString telemetrySessionId;
    bool isReview = false;
    QString captureMode;
    QString captureProcessName;
    QString captureWindowTitle;
    QString captureMonitorName;
    QString captureMonitorResolution;
    QString captureRegion;
    QString domainName;

    // Acquisition options.
    QString automate;
    bool doVideo = false;
    bool doWhois = false;
    bool doNetwork = false;
    bool doAutoTest = false;
    bool doOnlineReport = false;
    bool torEnabled = false;
    bool doSysInfo = false;
    bool doCertificates = false;
    bool doRequestResponse = false;
    bool doApplicationNetworkHar = false;
    bool doChromiumNetLog = false;
    bool doRealtimeEvidenceTimestamp = false;
    bool doSendReportByMail = false;
    bool doDeepCookiesCollection = false;
    int cookieConsentAction = 0; // 0, 1 or 2; a larger value reads as 0
    QString contentLanguage;
    bool secureDownload = false;
    QString secureDownloadPassword;
    int screen = 0;

    std::optional<QString> mobileDevice; // mobile acquisitions
    struct MailAccount
    {
        QString type; // "IMAP" or "POP3"
        QString server;
        int port = 0;
        QString user;
        QString password;
    };
    std::optional<MailAccount> mail; // mail acquisitions
    struct DnsOverHttps
    {
        QString servers;
        int type = 0;
    };
    std::optional<DnsOverHttps> dnsOverHttps; // web acquisitions
    struct Batch
    {
        QString url;
        bool dumpImages = false;
        bool dumpVideo = false;
    };
    std::optional<Batch> batch;        // web acquisitions with a batch list
    std::optional<QString> resolution; // never written by the case manager; read when present
    std::optional<quint16> torPort;    // the case manager's Tor client, when not 9050
    // The "MAIL=" word's overrides of a browser started by hand (MAIL_SERVER, ...);
    // never written.
    struct MailOverrides
    {
        std::optional<QString> server;
        std::optional<QString> port;
        std::optional<QString> user;
        std::optional<QString> password;
        std::optional<QString> type;
    };
    MailOverrides mailOverrides;

    // Routes and channels.
    bool i2p = false;
    QString i2pOutproxy;
    std::optional<QString> acquisitionStartupServer;
    std::optional<QString> reviewCloseServer;
    // A review of an acquisition that its last integrity check found altered:
    // the files it named (a line break in a name travels as "\n", as the
    // check's log shows it); empty when it named none.
    std::optional<QStringList> reviewAlteredFiles;
    struct ScreenCaptureTarget
    {
        QString mode;
        qint64 target = 0;
        qint32 processId = 0;
        QString title;
        QRect region;
    };
    std::optional<ScreenCaptureTarget> screenCaptureTarget; // screen acquisitions

    static const QString CookieConsentActionVariable;
    static const QString DeepCookiesCollectionVariable;
    static const QString SecureDownloadVariable;
    static const QString SecureDownloadPasswordVariable;
    static const QString I2pVariable;
    static const QString I2pOutproxyVariable;
    static const QString AcquisitionStartupServerVariable;
    static const QString ReviewCloseServerVariable;
    static const QString ScreenCaptureModeVariable;
    static const QString ScreenCaptureTargetVariable;
    static const QString ScreenCaptureProcessVariable;
    static const QString ScreenCaptureTitleVariable;
    static const QString ScreenCaptureRegionVariable;

    // Names of the contract that readFrom found in the environment, empty or not:
    // some readers apply a variable only when it is present.
    QSet<QString> present;
    bool has(const char* name) const { return present.contains(QLatin1String(name)); }

    // The identity fields of a session.
    void takeIdentity(const SessionInfo& session);
    // Removes the screen-capture target and channel variables, then writes the
    // contract but its secrets, and the memory tunable of the browser's engine.
    void writeTo(QProcessEnvironment& environment) const;
    // Everything of the contract but its secrets (MAIL_PASSWORD, which only a
    // person sets, aside).
    static SessionEnvironment readFrom(const QProcessEnvironment& environment);
    // The secrets to hand over with the environment: the token, the
    // secure-download password and, for a mail account, its password.
    SecretHandover::Secrets secrets() const;
    // Takes the secrets handed over (the names of SessionVariables::HandedSecrets)
    // and notes each as present: a mail password makes a mail account; the
    // secure-download password counts only with secure download on. Call after
    // readFrom.
    void takeSecrets(const SecretHandover::Secrets& handed);
    // The handed secrets that an environment holds (the case manager's own start).
    static SecretHandover::Secrets secretsIn(const QProcessEnvironment& environment);
    // Adds the huge-page tunable that the browser's process needs from whoever
    // starts it, keeping the tunables already set.
    static void addEngineMemoryTunable(QProcessEnvironment& environment);
};
