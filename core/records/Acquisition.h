/*
 * Declares the record of one acquisition as a QObject whose properties can be bound by views and
 * whose getters and setters serve the C++ code. A property is tied together from a getter, a
 * setter, a change signal and a stored value, and these have to be kept in step when one is added
 * or renamed. Simple values sit in members with their defaults at the end of the class; some
 * options are held as dynamic properties in the .cpp, and further facts sit in the public Meta
 * map. Changes to Meta or to a list in place are silent, so the caller has to announce them. The
 * record refers to files and evidence objects by plain pointers and shares the database by a
 * counted one.
 */
#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

// Forward declarations are enough for the pointers used here. The code moc generates needs the
// full types of FileInfo and Password for the properties, which the Q_MOC_INCLUDE lines supply.
class AcquisitionDatabase;
class FileInfo;
class Password;
class SessionInfo;
class Storage;
class Telemetry;
// Declared outside the class, so that code can name the token without this header; the class takes
// it over through an alias.
struct ArchiveValidationToken;

// One acquisition: a session in which evidence was captured from one source (web,
// mobile device, mailbox or screen), with its options, times, results and the
// shared reference to its opened database.
class VELMO_LIB_EXPORT Acquisition : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/records/FileInfo.h")
    Q_MOC_INCLUDE("core/security/Password.h")
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(QString investigator READ investigator WRITE setInvestigator NOTIFY investigatorChanged)
    Q_PROPERTY(qint32 type READ type WRITE setType NOTIFY typeChanged)
    // The kind of acquisition in English (AcquisitionTypeText), which views translate.
    Q_PROPERTY(QString typeName READ typeName NOTIFY typeChanged)
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(QString startedAtString READ startedAtString WRITE setStartedAtString NOTIFY startedAtChanged)
    Q_PROPERTY(QString endedAtString READ endedAtString WRITE setEndedAtString NOTIFY endedAtChanged)
    Q_PROPERTY(QString startedAtMsec READ startedAtMsec CONSTANT)
    Q_PROPERTY(QString endedAtMsec READ endedAtMsec CONSTANT)
    Q_PROPERTY(bool corrupted READ corrupted WRITE setCorrupted NOTIFY corruptedChanged)
    Q_PROPERTY(QString ip READ ip WRITE setIP NOTIFY ipChanged)
    Q_PROPERTY(QString userAgent READ userAgent WRITE setUserAgent NOTIFY userAgentChanged)
    Q_PROPERTY(QString device READ device WRITE setDevice NOTIFY deviceChanged)
    Q_PROPERTY(bool doVideoRecording READ doVideoRecording WRITE setDoVideoRecording NOTIFY doVideoRecordingChanged)
    Q_PROPERTY(bool doAutomaticScreenshots READ doAutomaticScreenshots WRITE setDoAutomaticScreenshots NOTIFY
                   doAutomaticScreenshotsChanged)
    Q_PROPERTY(bool doNetworkTraffic READ doNetworkTraffic WRITE setDoNetworkTraffic NOTIFY doNetworkTrafficChanged)
    Q_PROPERTY(bool doApplicationNetworkHar READ doApplicationNetworkHar WRITE setDoApplicationNetworkHar NOTIFY
                   doApplicationNetworkHarChanged)
    Q_PROPERTY(bool doChromiumNetLog READ doChromiumNetLog WRITE setDoChromiumNetLog NOTIFY doChromiumNetLogChanged)
    Q_PROPERTY(bool doRealtimeEvidenceTimestamp READ doRealtimeEvidenceTimestamp WRITE setDoRealtimeEvidenceTimestamp
                   NOTIFY doRealtimeEvidenceTimestampChanged)
    Q_PROPERTY(bool doOnlineReports READ doOnlineReports WRITE setDoOnlineReports NOTIFY doOnlineReportsChanged)
    Q_PROPERTY(bool doAutomaticTests READ doAutomaticTests WRITE setDoAutomaticTests NOTIFY doAutomaticTestsChanged)
    Q_PROPERTY(bool doExtractObjects READ doExtractObjects WRITE setDoExtractObjects NOTIFY doExtractObjectsChanged)
    Q_PROPERTY(bool doWhois READ doWhois WRITE setDoWhois NOTIFY doWhoisChanged)
    Q_PROPERTY(bool doSysInfo READ doSysInfo WRITE setDoSysInfo NOTIFY doSysInfoChanged)
    Q_PROPERTY(bool doCertificates READ doCertificates WRITE setDoCertificates NOTIFY doCertificatesChanged)
    Q_PROPERTY(bool doRR READ doRR WRITE setDoRR NOTIFY doRRChanged)
    Q_PROPERTY(bool doDeepCookiesCollection READ doDeepCookiesCollection WRITE setDoDeepCookiesCollection NOTIFY
                   doDeepCookiesCollectionChanged)
    Q_PROPERTY(bool sendReportViaMail READ sendReportViaMail WRITE setSendReportViaMail NOTIFY sendReportViaMailChanged)
    Q_PROPERTY(bool isTorEnabled READ isTorEnabled WRITE setIsTorEnabled NOTIFY isTorEnabledChanged)
    Q_PROPERTY(bool i2pEnabled READ i2pEnabled WRITE setI2pEnabled NOTIFY i2pEnabledChanged)
    Q_PROPERTY(QString i2pOutproxy READ i2pOutproxy WRITE setI2pOutproxy NOTIFY i2pOutproxyChanged)
    Q_PROPERTY(qint32 dnsOverHttps READ dnsOverHttps WRITE setDnsOverHttps NOTIFY dnsOverHttpsChanged)
    Q_PROPERTY(QString dnsOverHttpsServers READ dnsOverHttpsServers WRITE setDnsOverHttpsServers NOTIFY
                   dnsOverHttpsServersChanged)
    Q_PROPERTY(QString contentLanguage READ contentLanguage WRITE setContentLanguage NOTIFY contentLanguageChanged)
    Q_PROPERTY(qint32 cookieConsentAction READ cookieConsentAction WRITE setCookieConsentAction NOTIFY
                   cookieConsentActionChanged)
    Q_PROPERTY(bool secureDownload READ secureDownload WRITE setSecureDownload NOTIFY secureDownloadChanged)
    Q_PROPERTY(bool secureDownloadRecorded READ secureDownloadRecorded NOTIFY secureDownloadChanged)
    Q_PROPERTY(QString secureDownloadPassword READ secureDownloadPassword WRITE setSecureDownloadPassword NOTIFY
                   secureDownloadPasswordChanged)
    Q_PROPERTY(QString mailType READ mailType WRITE setMailType NOTIFY mailTypeChanged)
    Q_PROPERTY(QString mailServer READ mailServer WRITE setMailServer NOTIFY mailServerChanged)
    Q_PROPERTY(QString mailUser READ mailUser WRITE setMailUser NOTIFY mailUserChanged)
    Q_PROPERTY(qint32 mailPort READ mailPort WRITE setMailPort NOTIFY mailPortChanged)
    Q_PROPERTY(Password* mailPassword READ mailPassword CONSTANT)
    Q_PROPERTY(FileInfo* archive READ archive WRITE setArchive NOTIFY archiveChanged)
    Q_PROPERTY(FileInfo* summary READ summary WRITE setSummary NOTIFY summaryChanged)
    Q_PROPERTY(QList<QObject*> evidences READ evidences WRITE setEvidences NOTIFY evidencesChanged)
    Q_PROPERTY(QList<QObject*> downloads READ downloads WRITE setDownloads NOTIFY downloadsChanged)
    Q_PROPERTY(QList<QObject*> screenshots READ screenshots WRITE setScreenshots NOTIFY screenshotsChanged)
    Q_PROPERTY(QList<QObject*> mails READ mails WRITE setMails NOTIFY mailsChanged)
    // The failure of the system traffic capture and the stop of the traffic
    // store, from Meta: the time for display (empty: none) and the reason.
    Q_PROPERTY(QString captureFailureTime READ captureFailureTime NOTIFY metaChanged)
    Q_PROPERTY(QString captureFailureReason READ captureFailureReason NOTIFY metaChanged)
    Q_PROPERTY(bool captureEndedEarly READ captureEndedEarly NOTIFY metaChanged)
    Q_PROPERTY(QString trafficStoreStopTime READ trafficStoreStopTime NOTIFY metaChanged)
    Q_PROPERTY(QString trafficStoreStopReason READ trafficStoreStopReason NOTIFY metaChanged)

public:
    static const QString Prefix; // "A-"

    // Passing a lone Acquisition pointer does not choose this constructor: the one below fits
    // better and makes a copy of the options. To make one record the child of another, cast the
    // pointer to QObject* or use the two-argument form.
    explicit Acquisition(QObject* parent = nullptr);
    // A new record that takes over the options of the template (see the .cpp).
    explicit Acquisition(const Acquisition* templateAcquisition, QObject* parent = nullptr);
    ~Acquisition() override;

    // Further facts keyed by column names of the acquisition meta table.
    QMap<QString, QString> Meta;
    // Tells the views that Meta changed.
    void announceMetaChanged() { emit metaChanged(); }
    // Empty both when Meta has no such entry and when the entry is not a whole number.
    QString captureFailureTime() const;
    // The stored text as it is, empty without an entry; it is read independently of the time, so
    // one can be present without the other.
    QString captureFailureReason() const;
    // Derived from a positive "PCAPFilesize" in Meta, not from the failure time or reason.
    bool captureEndedEarly() const;
    // Worked out like captureFailureTime(), from its own Meta entry.
    QString trafficStoreStopTime() const;
    QString trafficStoreStopReason() const;
    // How many responses the close of the browser cut (0: none; -1: some, of a
    // number the page did not tell in time).
    int harResponsesCutAtClose() const;
    // The tabs whose traffic the application HAR lacks, one line each (when,
    // the tab's address and why).
    QStringList harTabsNotCaptured() const;
    // The opened acquisition database; the record holds one strong reference.
    QSharedPointer<AcquisitionDatabase> Database;

    // Sealing (implemented with the finalisation in core/sealing).
    using ArchiveValidationToken = ::ArchiveValidationToken;
    // The token may be left out and is only read through this pointer, whereas CreateArchive()
    // takes one it can write to.
    bool Finalize(SessionInfo* session, Storage* storage, Telemetry* telemetry, const QString& copyFolder,
                  const bool& timeStamps, const QString& disabledText, const QString& reportLogo,
                  const QString& reportTitle, const QString& reportSubtitle,
                  const ArchiveValidationToken* token = nullptr);
    // Static, like the two below: these work from the storage or path passed in and need no
    // record.
    static bool CreateArchive(const Storage* storage, const std::function<bool(quint64)>& progress,
                              ArchiveValidationToken* token, const QString& copyFolder);
    static bool TryCreateHashList(const QString& path, const bool& recursive, const std::function<void(int)>& progress);
    static void eraseAcquisitionDir(const Storage* storage);

    // The name of the acquisition's type as sessions, summaries and the chain of
    // custody record it ("Web Acquisition", ...), the same in every interface
    // language; typeAsString is its translation, for the views and the reports.
    QString typeName() const;
    // Follows the language installed at the time of the call, so it must not be stored or
    // compared; use typeName() for that.
    QString typeAsString() const;
    // Zero for a corrupted record and for one without an end time; otherwise the span from start
    // to end.
    QString duration() const;
    // Opens the database file writable as Database: traffic-store mode 1 (connect
    // to the existing store) when withTrafficStore is set, else 0 (no store).
    void openDb(const QString& path, bool withTrafficStore);

    // The getters from here on return values, not references, so a caller's copy does not follow
    // later changes. The matching setters do nothing for an equal value and otherwise store, then
    // signal.
    QString uid() const { return m_uid; }
    void setUid(const QString& value);
    QString name() const { return m_name; }
    void setName(const QString& value);
    QString comment() const { return m_comment; }
    void setComment(const QString& value);
    QString investigator() const { return m_investigator; }
    void setInvestigator(const QString& value);
    QString version() const { return m_version; }
    void setVersion(const QString& value);
    QString ip() const { return m_ip; }
    void setIP(const QString& value);
    QString userAgent() const { return m_userAgent; }
    void setUserAgent(const QString& value);
    QString device() const { return m_device; }
    void setDevice(const QString& value);
    // Not taken over from a template, and neither are the content language, the device and the
    // mail settings below; a copied record needs them set separately.
    QString dnsOverHttpsServers() const { return m_dnsOverHttpsServers; }
    void setDnsOverHttpsServers(const QString& value);
    QString contentLanguage() const { return m_contentLanguage; }
    void setContentLanguage(const QString& value);
    QString mailType() const { return m_mailType; }
    void setMailType(const QString& value);
    QString mailServer() const { return m_mailServer; }
    void setMailServer(const QString& value);
    QString mailUser() const { return m_mailUser; }
    void setMailUser(const QString& value);
    // typeName() reads 1 as mobile, 2 as mail and 3 as screen, and anything else as web; the
    // setter stores the number unchecked.
    qint32 type() const { return m_type; }
    void setType(qint32 value);
    // Stored as given, without a range check, unlike cookieConsentAction below.
    qint32 dnsOverHttps() const { return m_dnsOverHttps; }
    void setDnsOverHttps(qint32 value);
    qint32 mailPort() const { return m_mailPort; }
    void setMailPort(qint32 value);
    // The switches from here to sendReportViaMail are copied by the template constructor. A new
    // one needs a member with its default, a property, a signal and a line in that constructor.
    bool doVideoRecording() const { return m_doVideoRecording; }
    void setDoVideoRecording(bool value);
    bool doAutomaticScreenshots() const { return m_doAutomaticScreenshots; }
    void setDoAutomaticScreenshots(bool value);
    bool doNetworkTraffic() const { return m_doNetworkTraffic; }
    void setDoNetworkTraffic(bool value);
    bool doApplicationNetworkHar() const { return m_doApplicationNetworkHar; }
    void setDoApplicationNetworkHar(bool value);
    bool doChromiumNetLog() const { return m_doChromiumNetLog; }
    void setDoChromiumNetLog(bool value);
    bool doRealtimeEvidenceTimestamp() const { return m_doRealtimeEvidenceTimestamp; }
    void setDoRealtimeEvidenceTimestamp(bool value);
    bool doOnlineReports() const { return m_doOnlineReports; }
    void setDoOnlineReports(bool value);
    bool doAutomaticTests() const { return m_doAutomaticTests; }
    void setDoAutomaticTests(bool value);
    bool doExtractObjects() const { return m_doExtractObjects; }
    void setDoExtractObjects(bool value);
    bool doWhois() const { return m_doWhois; }
    void setDoWhois(bool value);
    bool doSysInfo() const { return m_doSysInfo; }
    void setDoSysInfo(bool value);
    bool doCertificates() const { return m_doCertificates; }
    void setDoCertificates(bool value);
    bool doRR() const { return m_doRR; }
    void setDoRR(bool value);
    bool doDeepCookiesCollection() const { return m_doDeepCookiesCollection; }
    void setDoDeepCookiesCollection(bool value);
    bool sendReportViaMail() const { return m_sendReportViaMail; }
    void setSendReportViaMail(bool value);
    // Makes duration() return zero; it describes this record alone and is not copied from a
    // template.
    bool corrupted() const { return m_corrupted; }
    void setCorrupted(bool value);
    // Held in a member, whereas the I2P options below are dynamic properties and so have no member
    // to look for.
    bool isTorEnabled() const { return m_isTorEnabled; }
    void setIsTorEnabled(bool value);
    // False until set.
    bool i2pEnabled() const;
    void setI2pEnabled(bool value);
    // Empty until set; it is kept independently of i2pEnabled, so turning that off does not clear
    // it.
    QString i2pOutproxy() const;
    void setI2pOutproxy(const QString& value);
    // 0 until set, the same value that stands in for numbers out of range.
    qint32 cookieConsentAction() const;
    // Values outside 0 to 2 are stored as 0.
    void setCookieConsentAction(qint32 value);
    // Read it together with secureDownloadRecorded(): false can mean "off" or, with the mark
    // removed, "not known".
    bool secureDownload() const;
    // Also marks the option as recorded, even when the value itself stays the same.
    void setSecureDownload(bool value);
    // True for a new record; it turns false only through setSecureDownloadRecorded(false).
    bool secureDownloadRecorded() const;
    // Call it after setSecureDownload(), which would undo a "not recorded" set before. It sends
    // secureDownloadChanged, since the meaning of the option changes with it.
    void setSecureDownloadRecorded(bool recorded);
    // Independent of the switch: turning secure download off leaves the password in place.
    QString secureDownloadPassword() const;
    void setSecureDownloadPassword(const QString& value);
    // Made by the constructor and owned by the record as its child, so callers must not delete it.
    // The property is CONSTANT because the pointer stays the same while the password behind it may
    // change.
    Password* mailPassword() const { return m_mailPassword; }

    // Set to the moment of construction in UTC until a setter replaces it, so a record that is
    // loaded needs its own start time set.
    QDateTime startedAt() const { return m_startedAt; }
    // Invalid until set; check isValid() before using it.
    QDateTime endedAt() const { return m_endedAt; }
    void setStartedAt(const QDateTime& value);
    // The order of the two times is not checked: an end before the start is stored and makes the
    // span in duration() negative.
    void setEndedAt(const QDateTime& value);
    // A text for display, not what setStartedAtString() accepts. Although both serve one property,
    // writing back what was read does not restore the time; startedAtMsec() gives the text for
    // that.
    QString startedAtString() const;
    // Empty while there is no valid end time.
    QString endedAtString() const;
    // Decimal milliseconds since 1970-01-01 UTC; a text that is no number gives 0.
    void setStartedAtString(const QString& milliseconds);
    // Same form as for the start. A text such as "0" gives a valid time in 1970, not "no end"; to
    // clear the end, pass an invalid QDateTime to setEndedAt().
    void setEndedAtString(const QString& milliseconds);
    QString startedAtMsec() const;
    QString endedAtMsec() const;

    // Null until set, so test it before use; the same holds for the summary.
    FileInfo* archive() const { return m_archive; }
    FileInfo* summary() const { return m_summary; }
    // The record does not take ownership: the object has to outlive its use here or be replaced by
    // null first. The signal is sent on each call, even for the same pointer.
    void setArchive(FileInfo* value);
    void setSummary(FileInfo* value);

    // The live lists; changing them in place emits nothing.
    QList<QObject*>& evidences() { return m_evidences; }
    QList<QObject*>& downloads() { return m_downloads; }
    QList<QObject*>& screenshots() { return m_screenshots; }
    QList<QObject*>& mails() { return m_mails; }
    // This list and evidencesArchive have no property and no signal; a view learns of a change in
    // them only by other means.
    QList<QObject*>& allEvidences() { return m_allEvidences; }
    QList<QObject*>& evidencesArchive() { return m_evidencesArchive; }
    // Chosen for a const record. The list is a copy, so adding to it leaves the record unchanged,
    // but the pointers in it lead to the same objects.
    QList<QObject*> evidences() const { return m_evidences; }
    QList<QObject*> downloads() const { return m_downloads; }
    QList<QObject*> screenshots() const { return m_screenshots; }
    QList<QObject*> mails() const { return m_mails; }
    QList<QObject*> allEvidences() const { return m_allEvidences; }
    QList<QObject*> evidencesArchive() const { return m_evidencesArchive; }
    // Replace the list and signal, unless it holds the same objects in the same order.
    void setEvidences(const QList<QObject*>& list);
    void setDownloads(const QList<QObject*>& list);
    void setScreenshots(const QList<QObject*>& list);
    void setMails(const QList<QObject*>& list);
    // Plain assignment, without the comparison and the signal of the setters above.
    void setAllEvidences(const QList<QObject*>& list) { m_allEvidences = list; }
    void setEvidencesArchives(const QList<QObject*>& list) { m_evidencesArchive = list; }

    // Adds to this list only; allEvidences is kept separately and does not follow.
    void addEvidence(QObject* evidence);
    void addDownload(QObject* evidence);
    // Silent, unlike the two above.
    void addEvidenceArchive(QObject* evidence);

signals:
    // Sent by announceMetaChanged(). Meta is a public map that cannot notice its own changes, so
    // whoever fills it calls that once at the end; until then the properties that depend on it
    // show their old values.
    void metaChanged();
    // The signals carry no value; a receiver reads the getter, which already returns the new one.
    void uidChanged();
    void nameChanged();
    void commentChanged();
    void investigatorChanged();
    // Serves type and typeName alike.
    void typeChanged();
    void versionChanged();
    // Sent by both setters of the start time: the one taking a QDateTime only on a change, the one
    // taking text on each call. The end time works the same way.
    void startedAtChanged();
    void endedAtChanged();
    void corruptedChanged();
    void ipChanged();
    void userAgentChanged();
    void deviceChanged();
    void doVideoRecordingChanged();
    void doAutomaticScreenshotsChanged();
    void doNetworkTrafficChanged();
    void doApplicationNetworkHarChanged();
    void doChromiumNetLogChanged();
    void doRealtimeEvidenceTimestampChanged();
    void doOnlineReportsChanged();
    void doAutomaticTestsChanged();
    void doExtractObjectsChanged();
    void doWhoisChanged();
    void doSysInfoChanged();
    void doCertificatesChanged();
    void doRRChanged();
    void doDeepCookiesCollectionChanged();
    void sendReportViaMailChanged();
    void isTorEnabledChanged();
    void i2pEnabledChanged();
    void i2pOutproxyChanged();
    void dnsOverHttpsChanged();
    void dnsOverHttpsServersChanged();
    void contentLanguageChanged();
    void cookieConsentActionChanged();
    // Covers the option and its recorded mark, so a receiver should read both again.
    void secureDownloadChanged();
    void secureDownloadPasswordChanged();
    void mailTypeChanged();
    void mailServerChanged();
    void mailUserChanged();
    void mailPortChanged();
    void archiveChanged();
    void summaryChanged();
    // Sent by setEvidences() and addEvidence(), not when the list is changed through the reference
    // that evidences() returns.
    void evidencesChanged();
    void downloadsChanged();
    void screenshotsChanged();
    void mailsChanged();

private:
    // Filled by the constructor from the prefix and the time, so a record has a uid before one is
    // loaded or set.
    QString m_uid;
    QString m_name;
    QString m_comment;
    // The constructor puts "<<Unknown>>" here, so an unset investigator is not an empty text.
    QString m_investigator;
    // 0 is none of the listed types and reads as a web acquisition.
    qint32 m_type = 0;
    QString m_version;
    QDateTime m_startedAt;
    // Default-constructed and therefore invalid, which is how the record expresses "not ended".
    QDateTime m_endedAt;
    bool m_corrupted = false;
    QString m_ip;
    QString m_userAgent;
    QString m_device;
    // Video recording, network traffic, realtime timestamps and RR start switched on, the other
    // switches off. The defaults apply to new records and are overwritten when a template is
    // given.
    bool m_doVideoRecording = true;
    bool m_doAutomaticScreenshots = false;
    bool m_doNetworkTraffic = true;
    bool m_doApplicationNetworkHar = false;
    bool m_doChromiumNetLog = false;
    bool m_doRealtimeEvidenceTimestamp = true;
    bool m_doOnlineReports = false;
    bool m_doAutomaticTests = false;
    bool m_doExtractObjects = false;
    bool m_doWhois = false;
    bool m_doSysInfo = false;
    bool m_doCertificates = false;
    bool m_doRR = true;
    bool m_doDeepCookiesCollection = false;
    bool m_sendReportViaMail = false;
    bool m_isTorEnabled = false;
    qint32 m_dnsOverHttps = 0;
    QString m_dnsOverHttpsServers;
    // Starts as "en-US", set in the constructor and not here.
    QString m_contentLanguage;
    QString m_mailType;
    QString m_mailServer;
    QString m_mailUser;
    qint32 m_mailPort = 0;
    // Null only until the constructor's initialiser list has run; the object's parent is the
    // record.
    Password* m_mailPassword = nullptr;
    // Not owned, like the summary below; the destructor leaves both objects alone.
    FileInfo* m_archive = nullptr;
    FileInfo* m_summary = nullptr;
    // The lists hold plain pointers and do not notice when an object is deleted. Take an object
    // out of every list that holds it before deleting it, or a later reader follows a dangling
    // pointer.
    QList<QObject*> m_evidences;
    QList<QObject*> m_downloads;
    QList<QObject*> m_screenshots;
    QList<QObject*> m_mails;
    // Filled only from outside through setAllEvidences() or the reference; it is not computed from
    // the lists above.
    QList<QObject*> m_allEvidences;
    QList<QObject*> m_evidencesArchive;
};
