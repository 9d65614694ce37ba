/*
 * Keeps the state of one acquisition and tells its observers when that state changes. Most setters
 * pass through setChanged(), which ignores an equal value and otherwise stores first and signals
 * second. A few options live in dynamic properties of the QObject instead of members, so an option
 * that was not set reads as false, 0 or empty. Texts about the traffic capture and the type name
 * are worked out from the Meta map on each call, without any cache.
 */
#include "core/records/Acquisition.h"

#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/TimeStamp.h"
#include "core/security/Password.h"

#include <QTimeZone>
#include <QVariant>

#include <algorithm>

const QString Acquisition::Prefix = QStringLiteral("A-");

namespace {

// Options held as dynamic properties of the record.
const char* const SecureDownloadProperty = "_secureDownload";
// Kept in the negative, so that a record without the property counts as recorded: an unset
// property reads as false, and secureDownloadRecorded() inverts it.
const char* const SecureDownloadNotRecordedProperty = "_secureDownloadNotRecorded";
const char* const SecureDownloadPasswordProperty = "_secureDownloadPassword";
const char* const CookieConsentActionProperty = "_cookieConsentAction";
const char* const I2pEnabledProperty = "_i2pEnabled";
const char* const I2pOutproxyProperty = "_i2pOutproxy";

// Shared body of the plain setters. Value is deduced from both the member and the argument, so the
// two must have the same type; the signal is passed as a pointer to member.
template <typename Value, typename Signal>
void setChanged(Acquisition* record, Value& stored, const Value& value, Signal signal)
{
    if (stored == value)
        return;
    // Stored before the signal goes out, because the signals carry no value and a directly
    // connected slot reads the getter.
    stored = value;
    emit(record->*signal)();
}

// Compares pointers, not contents, and the order counts: {a, b} and {b, a} differ. The size test
// also keeps std::equal from reading past the end of a shorter second list.
bool sameObjects(const QList<QObject*>& stored, const QList<QObject*>& list)
{
    return stored.size() == list.size() && std::equal(stored.cbegin(), stored.cend(), list.cbegin());
}

} // namespace

// The uid is built from the prefix and the present time, and the start is set to now in UTC; the
// end stays invalid until it is set. The password object is a child of the record and goes with
// it.
Acquisition::Acquisition(QObject* parent)
    : QObject(parent), m_uid(TimeStamp::ForFileName(Prefix)), m_investigator(QStringLiteral("<<Unknown>>")),
      m_startedAt(QDateTime::currentDateTimeUtc()), m_contentLanguage(QStringLiteral("en-US")),
      m_mailPassword(new Password(QString(), this))
{}

// Runs the default constructor first, so the new record has its own uid, start time and password
// object. Type, device, DNS and mail settings, content language, Meta, results and lists are not
// taken over and keep their defaults. An option added to the class is carried over only if it gets
// a line here.
Acquisition::Acquisition(const Acquisition* templateAcquisition, QObject* parent) : Acquisition(parent)
{
    // Without a template the result is a plain default record.
    if (!templateAcquisition)
        return;
    const Acquisition& source = *templateAcquisition;
    setInvestigator(source.investigator());
    setIP(source.ip());
    setComment(source.comment());
    setUserAgent(source.userAgent());
    setName(source.name());
    setVersion(source.version());
    setDoVideoRecording(source.doVideoRecording());
    setDoWhois(source.doWhois());
    setDoAutomaticScreenshots(source.doAutomaticScreenshots());
    setDoNetworkTraffic(source.doNetworkTraffic());
    setDoApplicationNetworkHar(source.doApplicationNetworkHar());
    setDoChromiumNetLog(source.doChromiumNetLog());
    setDoRealtimeEvidenceTimestamp(source.doRealtimeEvidenceTimestamp());
    setDoOnlineReports(source.doOnlineReports());
    setDoAutomaticTests(source.doAutomaticTests());
    setDoExtractObjects(source.doExtractObjects());
    setIsTorEnabled(source.isTorEnabled());
    setI2pEnabled(source.i2pEnabled());
    setI2pOutproxy(source.i2pOutproxy());
    setDoSysInfo(source.doSysInfo());
    setDoRR(source.doRR());
    setDoDeepCookiesCollection(source.doDeepCookiesCollection());
    setCookieConsentAction(source.cookieConsentAction());
    setSecureDownload(source.secureDownload());
    // Must follow setSecureDownload(), which marks the option as recorded when it changes it. For
    // a source with the option on but not recorded, the line above sets true and recorded, and
    // this one puts "not recorded" back.
    setSecureDownloadRecorded(source.secureDownloadRecorded());
    setSecureDownloadPassword(source.secureDownloadPassword());
    setDoCertificates(source.doCertificates());
    setSendReportViaMail(source.sendReportViaMail());
}

// The password object goes as a child; the archive, the summary and the objects in the lists are
// plain pointers that the record does not delete through its members.
Acquisition::~Acquisition() = default;

QString Acquisition::typeName() const
{
    // Type 0, the value of a new record, and numbers not listed here fall to the default and read
    // as a web acquisition.
    switch (m_type) {
    case 1:
        return QLatin1String(AcquisitionTypeText::Mobile);
    case 2:
        return QLatin1String(AcquisitionTypeText::Mail);
    case 3: {
        // Type 3 alone is refined by Meta, so the mode has to be in the map before the name is
        // asked for.
        const QString mode = Meta.value(AcquisitionMetaKeys::ScreenCaptureMode);
        if (mode == QLatin1String("screen"))
            return QLatin1String(AcquisitionTypeText::FullScreen);
        if (mode == QLatin1String("region"))
            return QLatin1String(AcquisitionTypeText::RegionScreen);
        if (mode == QLatin1String("window"))
            return QLatin1String(AcquisitionTypeText::AppWindow);
        // A missing or different mode still gives a name, the general one for screens.
        return QLatin1String(AcquisitionTypeText::Screen);
    }
    default:
        return QLatin1String(AcquisitionTypeText::Web);
    }
}

QString Acquisition::typeAsString() const
{
    // The English name serves as the translation key and is what tr() returns when no translation
    // is installed. The temporary byte array lives until the call has returned, so the pointer
    // into it stays valid.
    return tr(typeName().toUtf8().constData());
}

namespace {

// A time of Meta (milliseconds since the epoch) for display; empty without one.
QString acquisitionMetaTime(const QMap<QString, QString>& meta, QLatin1StringView key)
{
    // The flag, not the number, tells whether there is a time: a missing key gives an empty text
    // that does not parse, while "0" parses and is shown as the start of 1970.
    bool ok = false;
    const qint64 milliseconds = meta.value(key).toLongLong(&ok);
    return ok ? TimeStamp::ForWindow(QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc()),
                                     TimeStamp::MomentForm::Whole)
              : QString();
}

} // namespace

QString Acquisition::captureFailureTime() const
{
    return acquisitionMetaTime(Meta, AcquisitionMetaKeys::PCAPFailureTime);
}

QString Acquisition::captureFailureReason() const
{
    return Meta.value(AcquisitionMetaKeys::PCAPFailureReason);
}

bool Acquisition::captureEndedEarly() const
{
    // A missing entry or one that is no number converts to 0 and so gives false; "0" does the
    // same, "1024" gives true.
    return Meta.value(QStringLiteral("PCAPFilesize")).toLongLong() > 0;
}

QString Acquisition::trafficStoreStopTime() const
{
    return acquisitionMetaTime(Meta, AcquisitionMetaKeys::TrafficStoreStopTime);
}

QString Acquisition::trafficStoreStopReason() const
{
    return Meta.value(AcquisitionMetaKeys::TrafficStoreStopReason);
}

int Acquisition::harResponsesCutAtClose() const
{
    // A missing entry gives 0. Negative numbers are folded into the one value -1: "7" stays 7 and
    // "-5" becomes -1.
    return qMax(-1, Meta.value(AcquisitionMetaKeys::HarResponsesCutAtClose).toInt());
}

QStringList Acquisition::harTabsNotCaptured() const
{
    // Splitting an empty text would otherwise give a list with one empty entry; skipping empty
    // parts makes a missing entry an empty list.
    return Meta.value(AcquisitionMetaKeys::HarTabsNotCaptured).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString Acquisition::duration() const
{
    // The times of a corrupted record are not used; it shows a duration of zero.
    if (m_corrupted)
        return TimeStamp::formatMilliseconds(0);
    // msecsTo() gives 0 when either time is invalid, so an acquisition without an end also shows
    // zero.
    return TimeStamp::formatMilliseconds(m_startedAt.msecsTo(m_endedAt));
}

void Acquisition::setUid(const QString& value)
{
    setChanged(this, m_uid, value, &Acquisition::uidChanged);
}

void Acquisition::setName(const QString& value)
{
    setChanged(this, m_name, value, &Acquisition::nameChanged);
}

void Acquisition::setComment(const QString& value)
{
    setChanged(this, m_comment, value, &Acquisition::commentChanged);
}

void Acquisition::setInvestigator(const QString& value)
{
    setChanged(this, m_investigator, value, &Acquisition::investigatorChanged);
}

void Acquisition::setVersion(const QString& value)
{
    setChanged(this, m_version, value, &Acquisition::versionChanged);
}

void Acquisition::setIP(const QString& value)
{
    setChanged(this, m_ip, value, &Acquisition::ipChanged);
}

void Acquisition::setUserAgent(const QString& value)
{
    setChanged(this, m_userAgent, value, &Acquisition::userAgentChanged);
}

void Acquisition::setDevice(const QString& value)
{
    setChanged(this, m_device, value, &Acquisition::deviceChanged);
}

void Acquisition::setDnsOverHttpsServers(const QString& value)
{
    setChanged(this, m_dnsOverHttpsServers, value, &Acquisition::dnsOverHttpsServersChanged);
}

void Acquisition::setContentLanguage(const QString& value)
{
    setChanged(this, m_contentLanguage, value, &Acquisition::contentLanguageChanged);
}

void Acquisition::setMailType(const QString& value)
{
    setChanged(this, m_mailType, value, &Acquisition::mailTypeChanged);
}

void Acquisition::setMailServer(const QString& value)
{
    setChanged(this, m_mailServer, value, &Acquisition::mailServerChanged);
}

void Acquisition::setMailUser(const QString& value)
{
    setChanged(this, m_mailUser, value, &Acquisition::mailUserChanged);
}

void Acquisition::setType(qint32 value)
{
    // typeChanged also announces typeName, which is derived from this number.
    setChanged(this, m_type, value, &Acquisition::typeChanged);
}

void Acquisition::setDnsOverHttps(qint32 value)
{
    setChanged(this, m_dnsOverHttps, value, &Acquisition::dnsOverHttpsChanged);
}

void Acquisition::setMailPort(qint32 value)
{
    setChanged(this, m_mailPort, value, &Acquisition::mailPortChanged);
}

void Acquisition::setDoVideoRecording(bool value)
{
    setChanged(this, m_doVideoRecording, value, &Acquisition::doVideoRecordingChanged);
}

void Acquisition::setDoAutomaticScreenshots(bool value)
{
    setChanged(this, m_doAutomaticScreenshots, value, &Acquisition::doAutomaticScreenshotsChanged);
}

void Acquisition::setDoNetworkTraffic(bool value)
{
    setChanged(this, m_doNetworkTraffic, value, &Acquisition::doNetworkTrafficChanged);
}

void Acquisition::setDoApplicationNetworkHar(bool value)
{
    setChanged(this, m_doApplicationNetworkHar, value, &Acquisition::doApplicationNetworkHarChanged);
}

void Acquisition::setDoChromiumNetLog(bool value)
{
    setChanged(this, m_doChromiumNetLog, value, &Acquisition::doChromiumNetLogChanged);
}

void Acquisition::setDoRealtimeEvidenceTimestamp(bool value)
{
    setChanged(this, m_doRealtimeEvidenceTimestamp, value, &Acquisition::doRealtimeEvidenceTimestampChanged);
}

void Acquisition::setDoOnlineReports(bool value)
{
    setChanged(this, m_doOnlineReports, value, &Acquisition::doOnlineReportsChanged);
}

void Acquisition::setDoAutomaticTests(bool value)
{
    setChanged(this, m_doAutomaticTests, value, &Acquisition::doAutomaticTestsChanged);
}

void Acquisition::setDoExtractObjects(bool value)
{
    setChanged(this, m_doExtractObjects, value, &Acquisition::doExtractObjectsChanged);
}

void Acquisition::setDoWhois(bool value)
{
    setChanged(this, m_doWhois, value, &Acquisition::doWhoisChanged);
}

void Acquisition::setDoSysInfo(bool value)
{
    setChanged(this, m_doSysInfo, value, &Acquisition::doSysInfoChanged);
}

void Acquisition::setDoCertificates(bool value)
{
    setChanged(this, m_doCertificates, value, &Acquisition::doCertificatesChanged);
}

void Acquisition::setDoRR(bool value)
{
    setChanged(this, m_doRR, value, &Acquisition::doRRChanged);
}

void Acquisition::setDoDeepCookiesCollection(bool value)
{
    setChanged(this, m_doDeepCookiesCollection, value, &Acquisition::doDeepCookiesCollectionChanged);
}

void Acquisition::setSendReportViaMail(bool value)
{
    setChanged(this, m_sendReportViaMail, value, &Acquisition::sendReportViaMailChanged);
}

void Acquisition::setCorrupted(bool value)
{
    // duration() depends on this flag but has no signal of its own; a view that shows it has to
    // read it again.
    setChanged(this, m_corrupted, value, &Acquisition::corruptedChanged);
}

void Acquisition::setIsTorEnabled(bool value)
{
    setChanged(this, m_isTorEnabled, value, &Acquisition::isTorEnabledChanged);
}

bool Acquisition::i2pEnabled() const
{
    return property(I2pEnabledProperty).toBool();
}

void Acquisition::setI2pEnabled(bool value)
{
    // Compared through the getter, so setting false on a record that has no such property yet
    // neither creates it nor signals.
    if (i2pEnabled() == value)
        return;
    setProperty(I2pEnabledProperty, value);
    emit i2pEnabledChanged();
}

QString Acquisition::i2pOutproxy() const
{
    return property(I2pOutproxyProperty).toString();
}

void Acquisition::setI2pOutproxy(const QString& value)
{
    if (i2pOutproxy() == value)
        return;
    setProperty(I2pOutproxyProperty, value);
    emit i2pOutproxyChanged();
}

qint32 Acquisition::cookieConsentAction() const
{
    return property(CookieConsentActionProperty).toInt();
}

void Acquisition::setCookieConsentAction(qint32 value)
{
    // Brought into range before the comparison: 3 becomes 0, and if 0 is already in force nothing
    // is stored or signalled.
    if (value < 0 || value > 2)
        value = 0;
    if (cookieConsentAction() == value)
        return;
    setProperty(CookieConsentActionProperty, value);
    emit cookieConsentActionChanged();
}

bool Acquisition::secureDownload() const
{
    return property(SecureDownloadProperty).toBool();
}

void Acquisition::setSecureDownload(bool value)
{
    // An equal value is skipped only if it already counts as recorded. For a record marked as not
    // recorded, setting false over false still has to clear the mark, and it signals.
    if (secureDownload() == value && secureDownloadRecorded())
        return;
    setProperty(SecureDownloadProperty, value);
    // Both properties are written before the one signal that announces the two, so that a slot
    // does not see the new value with the old mark.
    setProperty(SecureDownloadNotRecordedProperty, false);
    emit secureDownloadChanged();
}

bool Acquisition::secureDownloadRecorded() const
{
    return !property(SecureDownloadNotRecordedProperty).toBool();
}

void Acquisition::setSecureDownloadRecorded(bool recorded)
{
    if (secureDownloadRecorded() == recorded)
        return;
    // Changes the mark alone; the option keeps its value.
    setProperty(SecureDownloadNotRecordedProperty, !recorded);
    emit secureDownloadChanged();
}

QString Acquisition::secureDownloadPassword() const
{
    return property(SecureDownloadPasswordProperty).toString();
}

void Acquisition::setSecureDownloadPassword(const QString& value)
{
    if (secureDownloadPassword() == value)
        return;
    setProperty(SecureDownloadPasswordProperty, value);
    emit secureDownloadPasswordChanged();
}

void Acquisition::setStartedAt(const QDateTime& value)
{
    // QDateTime compares moments, not their form: the same instant in another time zone counts as
    // equal, so the stored one stays and no signal is sent.
    setChanged(this, m_startedAt, value, &Acquisition::startedAtChanged);
}

void Acquisition::setEndedAt(const QDateTime& value)
{
    setChanged(this, m_endedAt, value, &Acquisition::endedAtChanged);
}

QString Acquisition::startedAtString() const
{
    return TimeStamp::ForWindow(m_startedAt, TimeStamp::MomentForm::Whole);
}

QString Acquisition::endedAtString() const
{
    // Empty until an end is set, so that no text is made from an invalid time.
    if (!m_endedAt.isValid())
        return {};
    return TimeStamp::ForWindow(m_endedAt, TimeStamp::MomentForm::Whole);
}

void Acquisition::setStartedAtString(const QString& milliseconds)
{
    // Written without the comparison the other setters make, so the signal is sent even for the
    // same time. "1000" gives one second past midnight on 1970-01-01, UTC.
    m_startedAt = QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::UTC);
    emit startedAtChanged();
}

void Acquisition::setEndedAtString(const QString& milliseconds)
{
    m_endedAt = QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::UTC);
    emit endedAtChanged();
}

QString Acquisition::startedAtMsec() const
{
    // The form that setStartedAtString() reads back, exact to the millisecond.
    return QString::number(m_startedAt.toMSecsSinceEpoch());
}

QString Acquisition::endedAtMsec() const
{
    return QString::number(m_endedAt.toMSecsSinceEpoch());
}

void Acquisition::setArchive(FileInfo* value)
{
    // Only the pointer changes hands: the file record held before is not deleted, and the signal
    // is sent even for the same pointer.
    m_archive = value;
    emit archiveChanged();
}

void Acquisition::setSummary(FileInfo* value)
{
    m_summary = value;
    emit summaryChanged();
}

void Acquisition::setEvidences(const QList<QObject*>& list)
{
    // Stops a refill with the same objects from making the views rebuild; a change inside one of
    // the objects is therefore not announced here.
    if (sameObjects(m_evidences, list))
        return;
    m_evidences = list;
    emit evidencesChanged();
}

void Acquisition::setDownloads(const QList<QObject*>& list)
{
    if (sameObjects(m_downloads, list))
        return;
    m_downloads = list;
    emit downloadsChanged();
}

void Acquisition::setScreenshots(const QList<QObject*>& list)
{
    if (sameObjects(m_screenshots, list))
        return;
    m_screenshots = list;
    emit screenshotsChanged();
}

void Acquisition::setMails(const QList<QObject*>& list)
{
    if (sameObjects(m_mails, list))
        return;
    m_mails = list;
    emit mailsChanged();
}

void Acquisition::addEvidence(QObject* evidence)
{
    // Appends without looking for duplicates and signals once per call; for many objects, one
    // setEvidences() with the finished list signals once.
    m_evidences.append(evidence);
    emit evidencesChanged();
}

void Acquisition::addDownload(QObject* evidence)
{
    m_downloads.append(evidence);
    emit downloadsChanged();
}

void Acquisition::addEvidenceArchive(QObject* evidence)
{
    // No signal, as this list is not exposed as a property.
    m_evidencesArchive.append(evidence);
}
