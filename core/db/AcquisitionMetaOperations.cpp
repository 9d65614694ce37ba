// Loading acquisitions from their meta rows and collecting the meta of an ended
// acquisition.

#include "core/db/AcquisitionMetaOperations.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaTable.h"
#include "core/db/DbLog.h"
#include "core/db/VelmoQSqlDatabase.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/records/Acquisition.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/Case.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/KnownDigests.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/security/Password.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimeZone>

namespace {

// Bounds two separate waits in captureToolVersion, one for the start and one for the end of the
// program, each up to 30 seconds. With the extra second after a kill, one call can block its
// thread for about 61 seconds.
constexpr int VersionTimeoutMs = 30000;

// The written form of a yes/no fact in the meta map. columnFlag reads it back by number, so "1"
// gives true and "0" gives false; change the two together.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The database's own connection, borrowed on its owner thread for one operation.
class BorrowedConnection
{
public:
    // Leaves the handle invalid when there is no database, when it is not ready or when another
    // thread calls. Qt allows a connection to be used only on the thread that created it, so the
    // thread check comes before the connection is looked up.
    explicit BorrowedConnection(const AcquisitionDatabase* database)
    {
        if (!database || !database->isReady())
            return;
        if (database->ownerThread() != QThread::currentThread()) {
            qCCritical(acquisitionDbLog).noquote()
                << "database connection used from a non-owner thread" << database->filePath();
            return;
        }
        // The second argument false keeps Qt from opening a closed connection as a side effect of
        // the lookup; handle() then reports such a connection as absent.
        m_handle.setConnection(QSqlDatabase::database(database->connectionName(), false));
    }
    // Null stands for every failed case: not ready, wrong thread or closed. The pointer leads into
    // this object, so it must not be kept beyond the life of the BorrowedConnection that gave it.
    VelmoQSqlDatabase* handle() { return m_handle.isValid() && m_handle.isOpen() ? &m_handle : nullptr; }

private:
    VelmoQSqlDatabase m_handle;
};

// Only a literal address and a country code of 2 or 3 letters are kept.
QString checkedAddress(const QString& text)
{
    if (text.isEmpty())
        return QString(QLatin1String(""));
    // setAddress only parses and does no name lookup, so a host name is refused here just like any
    // other text.
    if (QHostAddress().setAddress(text))
        return text;
    // The refused text itself stays out of the log. The caller gets a null string and stores the
    // rest of the meta as usual.
    qCWarning(acquisitionDbLog).noquote() << "Public address of the acquisition is not an address; not stored";
    return QString();
}

QString checkedCountry(const QString& text)
{
    // Built once and shared by later calls. The anchors make the whole text count: "IT" and "ITA"
    // pass, while "I", "ITAL" and "I1" do not. Callers trim the text first, since a blank at
    // either end would make it fail.
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2,3}$"));
    if (text.isEmpty())
        return QString(QLatin1String(""));
    if (code.match(text).hasMatch())
        return text;
    qCWarning(acquisitionDbLog).noquote() << "Country of the acquisition is not a country code; not stored";
    return QString();
}

// The first block of the program's version output, or "Unknown". The acquisition meta
// holds the same texts whatever the interface language.
QString captureToolVersion(const QString& program)
{
    // The fallback for every early return below: no program given, a failed start, a run beyond
    // the time limit or empty output. It is the stored English text, which shownText recognises
    // and translates.
    QString version = QLatin1String(AcquisitionMetaOperations::UnknownVersionText);
    if (program.isEmpty())
        return version;
    QProcess process;
    // Has to come before start(), because a process takes its settings when it is launched and
    // later changes do not reach it.
    ChildProcessEnvironment::apply(process);
    process.start(program, {QStringLiteral("-v")});
    if (!process.waitForStarted(VersionTimeoutMs))
        return version;
    if (!process.waitForFinished(VersionTimeoutMs)) {
        // A killed process still has to be reaped. The short wait lets it end before the QProcess
        // is destroyed, since destroying one that still runs makes Qt warn and block.
        process.kill();
        process.waitForFinished(1000);
        return version;
    }
    // A blank line ends a block, so the output "Tool 1\nbuild 2\n\nCopyright" gives "Tool 1\nbuild
    // 2". Empty parts are skipped, so a leading blank line does not yield an empty version.
    const QStringList parts =
        QString::fromUtf8(process.readAllStandardOutput()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    return parts.isEmpty() ? version : parts.first();
}

// A file the acquisition archive holds: a regular file, not a link (links are
// never packed).
bool isPackedFile(const QFileInfo& file)
{
    // isFile() follows links and is true for a link that points to a file, hence the second test.
    // A path that does not exist fails the first one.
    return file.isFile() && !file.isSymLink();
}

// The name of a file the archive holds, or an empty text: the meta never names a
// file that the evidence lacks.
QString packedFileName(const QFileInfo& file)
{
    return isPackedFile(file) ? file.fileName() : QString();
}

// Callers may pass null for the known digests, as the CollectMeta overload that takes a capture
// file does. FileMeta treats an empty result as "no digest" for the HAR and the net log and then
// does not name the file.
QString sha256Of(KnownDigests* known, const QString& path)
{
    HashInfo hash;
    hash.load(QFileInfo(path), known);
    return hash.sha2_256();
}

void addCorruptedFallback(AcquisitionDatabase* database, Case* target)
{
    if (!target) {
        qCWarning(acquisitionDbLog).noquote()
            << "AcquisitionDatabase::GetAcquisitions cannot add a corrupted acquisition without a case"
            << database->filePath();
        return;
    }
    auto* record = new Acquisition();
    record->setSecureDownloadRecorded(false);
    // sharedFromThis() gives a usable pointer only while a QSharedPointer already owns the
    // database, so callers must not pass one that lives on the stack or is held by a raw pointer.
    record->Database = database->sharedFromThis();
    const QString fileName = QFileInfo(database->filePath()).fileName();
    // The name is copied before remove(), which edits its string in place, because the start time
    // below needs the full name again. From "A-XUTC-DB.sqlite" come the uid "A-XUTC" and the raw
    // start time "X".
    record->setUid(QString(fileName).remove(QStringLiteral("-DB.sqlite")));
    record->setCorrupted(true);
    record->setName(QCoreApplication::translate("AcquisitionDatabase", "Corrupted"));
    record->setStartedAt(
        TimeStamp::FromRawUTC(QString(fileName).remove(QStringLiteral("UTC-DB.sqlite")).remove(QStringLiteral("A-"))));
    target->AddAcquisition(record);
}

// NULL, text that is no number and a column the table lacks all convert to 0 and so read as false.
// A flag whose absence must mean something else needs its own test at the call.
bool columnFlag(const QSqlQuery& query, const QString& name)
{
    return query.value(name).toLongLong() != 0;
}

// Reads the decimal milliseconds that CollectMeta writes: "1500" becomes one and a half seconds
// after the epoch, in UTC. An empty or unreadable value becomes 0 and thus the epoch itself, which
// is a valid QDateTime, so isValid() does not reveal it.
QDateTime columnTime(const QSqlQuery& query, const QString& name)
{
    return QDateTime::fromMSecsSinceEpoch(query.value(name).toString().toLongLong(), QTimeZone::utc());
}

} // namespace

namespace AcquisitionMetaOperations {

// Only a stored text equal as a whole to one of the three is translated. The context
// "AcquisitionMeta" must stay the one under which the texts are marked for translation, or the
// lookup finds nothing and the English text is returned.
QString shownText(const QString& stored)
{
    for (const char* text : {VideoDisabledText, TrafficDisabledText, UnknownVersionText}) {
        if (stored == QLatin1String(text))
            return QCoreApplication::translate("AcquisitionMeta", text);
    }
    return stored;
}

void GetAcquisitions(AcquisitionDatabase* database, Case* target, const QSharedPointer<Storage>& storage,
                     bool forManager, bool loadEvidence)
{
    if (!database)
        return;
    // A default connection is invalid, so a database that is not ready and a call from another
    // thread both fall through to the test below and end in the corrupted record.
    QSqlDatabase connection;
    if (database->isReady() && database->ownerThread() == QThread::currentThread())
        connection = QSqlDatabase::database(database->connectionName(), false);
    if (!connection.isValid() || !connection.isOpen()) {
        qCWarning(acquisitionDbLog).noquote() << "AcquisitionDatabase::GetAcquisitions using the corrupted-acquisition "
                                                 "fallback because the database is not ready"
                                              << database->filePath() << database->lastError();
        addCorruptedFallback(database, target);
        return;
    }
    const AcquisitionMetaTable table;
    QSqlQuery query(connection);
    int rows = 0;
    // Selecting all columns lets a table with fewer columns still be read. Naming a column that
    // the table lacks would fail the whole query and turn a readable acquisition into a corrupted
    // one.
    if (query.exec(QStringLiteral("SELECT * FROM `%1`").arg(table.TableName))) {
        const QSqlRecord columns = query.record();
        // indexOf gives -1 for an unknown name. Columns asked for through this test may be absent
        // from a table and get a stated default; the others are read directly.
        auto has = [&columns](const QString& name) { return columns.indexOf(name) >= 0; };
        while (query.next()) {
            ++rows;
            auto* record = new Acquisition();
            record->Database = database->sharedFromThis();
            record->setUid(query.value(table.AcquisitionID).toString());
            record->setStartedAt(columnTime(query, table.CreationTime));
            record->setEndedAt(columnTime(query, table.ClosureTime));
            record->setInvestigator(query.value(table.Operator).toString());
            // One form whatever the route, as the session's start recorded it:
            // the country first, so that the address (an IPv6 one too) reads
            // back whole after the first colon.
            const QString publicIp = query.value(table.PublicIP).toString();
            const QString country = query.value(table.Country).toString();
            // CollectMeta splits this text again at its first colon, so the separator stays even
            // when one part is empty: a country alone gives "IT : ", an address alone starts with
            // " : ". Only when both are empty is there no text at all.
            record->setIP(publicIp.isEmpty() && country.isEmpty() ? QString()
                                                                  : country + QStringLiteral(" : ") + publicIp);
            record->setUserAgent(query.value(table.UserAgent).toString());
            record->setName(query.value(table.Name).toString());
            record->setComment(query.value(table.Comment).toString());
            record->setVersion(query.value(table.AppVersion).toString());
            record->setType(query.value(table.Type).toInt());
            record->setMailType(query.value(table.MailType).toString());
            record->setMailServer(query.value(table.MailServer).toString());
            record->setMailPort(query.value(table.MailPort).toInt());
            record->setMailUser(query.value(table.MailUser).toString());
            record->mailPassword()->setEncryptedPassword(query.value(table.MailPassword).toString());
            record->setDnsOverHttps(query.value(table.DnsOverHttps).toInt());
            record->setDnsOverHttpsServers(query.value(table.DnsOverHttpsServers).toString());
            record->setContentLanguage(has(table.ContentLanguage) ? query.value(table.ContentLanguage).toString()
                                                                  : QString());
            record->setCorrupted(has(table.Corrupted) && columnFlag(query, table.Corrupted));
            record->setDevice(query.value(table.Device).toString());
            record->setDoSysInfo(columnFlag(query, table.doSysInfo));
            record->setDoCertificates(columnFlag(query, table.doCertificates));
            record->setDoRR(columnFlag(query, table.doRR));
            record->setCookieConsentAction(has(TableAcquisitionMeta::cookieConsentAction)
                                               ? query.value(TableAcquisitionMeta::cookieConsentAction).toInt()
                                               : 0);
            // Three states are kept apart: yes, no and not recorded. An absent column or a NULL is
            // "not recorded", which the plain value false could not express; CollectMeta relies on
            // the recorded mark when it writes the row again.
            const QString secureDownload = TableAcquisitionMeta::secureDownload;
            if (has(secureDownload) && !query.value(secureDownload).isNull()) {
                record->setSecureDownload(columnFlag(query, secureDownload));
                record->setSecureDownloadRecorded(true);
            } else {
                record->setSecureDownload(false);
                record->setSecureDownloadRecorded(false);
            }
            record->setDoDeepCookiesCollection(has(table.doDeepCookiesCollection) &&
                                               columnFlag(query, table.doDeepCookiesCollection));
            record->setDoApplicationNetworkHar(has(table.doApplicationNetworkHar) &&
                                               columnFlag(query, table.doApplicationNetworkHar));
            // The one flag here that is true when its column is absent, so the test is reversed.
            // Written like its neighbours, it would report the timestamping as switched off for a
            // table that never held the fact.
            record->setDoRealtimeEvidenceTimestamp(!has(table.doRealtimeEvidenceTimestamp) ||
                                                   columnFlag(query, table.doRealtimeEvidenceTimestamp));
            record->setDoChromiumNetLog(has(table.doChromiumNetLog) && columnFlag(query, table.doChromiumNetLog));

            // Facts kept as raw text in the Meta map; several of them have no setter call above. A
            // column that the table lacks adds no key, whereas a NULL adds a key with an empty
            // text.
            const QStringList copied = {TableAcquisitionMeta::ProxyRoute,
                                        table.PublicIP,
                                        table.Country,
                                        table.ProxyIP,
                                        TableAcquisitionMeta::ScreenCaptureMode,
                                        TableAcquisitionMeta::ScreenCaptureProcessName,
                                        TableAcquisitionMeta::ScreenCaptureWindowTitle,
                                        TableAcquisitionMeta::ScreenCaptureMonitorName,
                                        TableAcquisitionMeta::ScreenCaptureMonitorResolution,
                                        AcquisitionMetaKeys::ScreenCaptureRegion,
                                        table.ChromiumNetLogFilename,
                                        table.ChromiumNetLogFilesize,
                                        table.ChromiumNetLogSha2_256,
                                        table.ChromiumNetLogIncomplete,
                                        table.ApplicationNetworkHarFilename,
                                        table.ApplicationNetworkHarFilesize,
                                        table.ApplicationNetworkHarSha2_256,
                                        table.PCAPFilesize,
                                        AcquisitionMetaKeys::PCAPFailureTime,
                                        AcquisitionMetaKeys::PCAPFailureReason,
                                        AcquisitionMetaKeys::TrafficStoreStopTime,
                                        AcquisitionMetaKeys::TrafficStoreStopReason,
                                        AcquisitionMetaKeys::HarResponsesCutAtClose,
                                        AcquisitionMetaKeys::HarTabsNotCaptured};
            for (const QString& name : copied) {
                if (has(name))
                    record->Meta[name] = query.value(name).toString();
            }
            record->setSendReportViaMail(columnFlag(query, table.sendReportViaMail));
            record->setDoVideoRecording(columnFlag(query, table.doVideoRecording));
            record->setDoNetworkTraffic(columnFlag(query, table.doNetworkTraffic));
            record->setDoWhois(columnFlag(query, table.doWhois));
            record->setDoOnlineReports(columnFlag(query, table.doOnlineReports));
            record->setDoAutomaticTests(columnFlag(query, table.doAutomaticTests));
            record->setDoExtractObjects(columnFlag(query, table.doExtractObjects));
            record->setDoAutomaticScreenshots(columnFlag(query, table.doAutomaticScreenshots));

            if (storage) {
                const QString basePath = storage->CaseDirecotry() + QLatin1Char('/') + record->uid();
                // An acquisition not sealed (yet) has no archive to describe.
                record->setArchive(QFileInfo::exists(basePath + FileInfo::SummarySuffix)
                                       ? new FileInfo(basePath, record)
                                       : new FileInfo(record));
                record->setSummary(new FileInfo(QFileInfo(basePath + FileInfo::SummarySuffix), record, false));
            }
            if (loadEvidence) {
                if (forManager)
                    database->GetEvidences4Manager(record, storage);
                else
                    database->GetEvidences(record, storage);
            }
            // The case receives the record only after it is completely filled. Without a case the
            // record is deleted here, so such a call leaves no acquisition behind.
            if (target)
                target->AddAcquisition(record);
            else
                delete record;
        }
    }
    // A failed query and an empty table both leave the count at 0, so the case still shows one
    // entry for this database.
    if (rows == 0)
        addCorruptedFallback(database, target);
}

// Gathers the entries without touching the acquisition or the database, which is what lets it run
// away from the database's thread. Each artifact is described by name, size and digest together,
// or by a text or empty entries in their place. The thread is held while files are hashed and the
// capture program runs.
QMap<QString, QString> FileMeta(const Acquisition& acquisition, const Storage& storage, const QString& captureFile,
                                const QString& captureTool, KnownDigests* known)
{
    const AcquisitionMetaTable table;
    QMap<QString, QString> meta;
    const QString userFolder = storage.UserDirecotry();
    if (acquisition.doNetworkTraffic()) {
        // A capture or key log that the archive does not hold is named nowhere.
        const QFileInfo capture(captureFile);
        const bool captured = isPackedFile(capture);
        meta[table.PCAPFilename] = packedFileName(capture);
        // With no packed capture the size is "0", while name and digest stay empty.
        meta[table.PCAPFilesize] = QString::number(captured ? capture.size() : 0);
        meta[table.PCAPSha2_256] = captured ? sha256Of(known, captureFile) : QString();
        // The capture program is described even if it left no capture, so version and digest do
        // not depend on the test above.
        meta[table.TsharkVersion] = captureToolVersion(captureTool);
        meta[table.TsharkExeSha2_256] = sha256Of(known, captureTool);
        const QFileInfo keyLog(storage.ArtifactsBrowserSSLLog());
        const bool keyLogged = isPackedFile(keyLog);
        meta[table.SSLKeysFile] = packedFileName(keyLog);
        // Cuts the user folder out of the path, so the meta holds no location of this machine
        // above it: with the user folder "/u", "/u/case/keys" becomes "/case/keys".
        meta[table.SSLKeysFileFolder] = keyLogged ? keyLog.absolutePath().remove(userFolder) : QString();
        meta[table.SSLKeysFileSha2_256] = keyLogged ? sha256Of(known, keyLog.absoluteFilePath()) : QString();
    } else {
        meta[table.PCAPFilename] = QLatin1String(AcquisitionMetaOperations::TrafficDisabledText);
    }

    // Cleared entries are written as NULL.
    meta[table.ApplicationNetworkHarFilename] = QString();
    meta[table.ApplicationNetworkHarFilesize] = QString();
    meta[table.ApplicationNetworkHarSha2_256] = QString();
    if (acquisition.doApplicationNetworkHar()) {
        const QFileInfo har(storage.ArtifactsNetworkApplicationHarFile());
        if (isPackedFile(har) && har.isReadable()) {
            const QString digest = sha256Of(known, har.absoluteFilePath());
            // The three entries are set together and only once the digest is there. The digest
            // thereby serves as the success mark tested below, and a file is not named without
            // one.
            if (!digest.isEmpty()) {
                meta[table.ApplicationNetworkHarFilename] = har.fileName();
                meta[table.ApplicationNetworkHarFilesize] = QString::number(har.size());
                meta[table.ApplicationNetworkHarSha2_256] = digest;
            }
        }
        // Reached alike for an absent file, a link, an unreadable file and a failed digest. The
        // reason goes into the file name entry; shownText does not know this text, so it is shown
        // in English.
        if (meta.value(table.ApplicationNetworkHarSha2_256).isEmpty()) {
            meta[table.ApplicationNetworkHarFilename] = QStringLiteral(
                "Application network HAR acquisition was enabled, but the artifact was not created or could not be "
                "read");
            meta[table.ApplicationNetworkHarFilesize] = QString();
            meta[table.ApplicationNetworkHarSha2_256] = QString();
        }
    } else {
        meta[table.ApplicationNetworkHarFilename] = QStringLiteral("Application network HAR acquisition was disabled");
    }

    meta[table.ChromiumNetLogFilename] = QString();
    meta[table.ChromiumNetLogFilesize] = QString();
    meta[table.ChromiumNetLogSha2_256] = QString();
    if (acquisition.doChromiumNetLog()) {
        const QFileInfo netLog(storage.ArtifactsBrowserNetLog());
        // Stricter than the HAR above: an empty net log counts as not collected. In that case the
        // entries stay empty and only the log tells why, whereas the HAR puts a text in its name
        // entry.
        if (isPackedFile(netLog) && netLog.isReadable() && netLog.size() > 0) {
            const QString digest = sha256Of(known, netLog.absoluteFilePath());
            if (!digest.isEmpty()) {
                meta[table.ChromiumNetLogFilename] = netLog.fileName();
                meta[table.ChromiumNetLogFilesize] = QString::number(netLog.size());
                meta[table.ChromiumNetLogSha2_256] = digest;
            }
        }
        if (meta.value(table.ChromiumNetLogSha2_256).isEmpty()) {
            qCWarning(acquisitionDbLog).noquote()
                << "Chromium NetLog was requested but its artifact is missing, empty or unreadable"
                << netLog.absoluteFilePath();
        }
    }

    return meta;
}

int CollectMeta(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                const QSharedPointer<Storage>& storage, Acquisition* acquisition, const QString& captureFile,
                const QString& captureTool, const QString& proxyText)
{
    // Tested here as well as in the overload, because FileMeta is called with both objects
    // dereferenced before the overload runs.
    if (!acquisition || !session || !storage)
        return 0;
    // Hashes the files and runs the capture program on the calling thread, without known digests.
    // Where that wait matters, call FileMeta on a worker first and pass its result to the other
    // overload.
    return CollectMeta(database, session, storage, acquisition,
                       FileMeta(*acquisition, *storage, captureFile, captureTool, nullptr), proxyText);
}

int CollectMeta(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                const QSharedPointer<Storage>& storage, Acquisition* acquisition,
                const QMap<QString, QString>& fileMeta, const QString& proxyText)
{
    if (!acquisition || !session || !storage)
        return 0;
    const AcquisitionMetaTable table;
    // A reference, so the record itself is changed, and it stays changed when storing fails. Keys
    // not set below, such as the screen capture ones, keep what the map already held and go to the
    // table with the rest.
    QMap<QString, QString>& meta = acquisition->Meta;
    const QString userFolder = storage->UserDirecotry();
    BorrowedConnection borrowed(database);

    meta[table.AppVersion] = session->version();
    meta[table.AppName] = SystemVars::GetInstance()->appTitle;
    meta[table.Operator] = session->userName() + QLatin1Char(' ') + session->userSurname();
    meta[table.CreationTime] = QString::number(acquisition->startedAt().toMSecsSinceEpoch());
    meta[table.ClosureTime] = QString::number(acquisition->endedAt().toMSecsSinceEpoch());

    if (acquisition->doVideoRecording()) {
        meta[table.VideoFolder] = QFileInfo(storage->MultiVideoPath()).absolutePath().remove(userFolder);
        meta[table.VideoLog] = packedFileName(QFileInfo(storage->VideoLogPath()));
        // The duration comes from the row, where AddVideoDuration put it, so that call has to come
        // before this one. Without a usable connection it is recorded as 0.
        const quint32 duration = borrowed.handle() ? table.GetVideoDuration(acquisition->uid(), *borrowed.handle()) : 0;
        meta[table.VideoDuration] = QString::number(duration);
    } else {
        meta[table.VideoFolder] = QLatin1String(AcquisitionMetaOperations::VideoDisabledText);
    }

    const QString ip = acquisition->ip();
    // The first colon is the separator, since an IPv6 address has colons of its own. "IT : x:y"
    // splits at index 3 into "IT" and "x:y". Text without a colon is taken as a country alone, so
    // an address without a country must keep its leading colon.
    const qsizetype colon = ip.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        meta[table.PublicIP] = checkedAddress(ip.mid(colon + 1).trimmed());
        meta[table.Country] = checkedCountry(ip.left(colon).trimmed());
    } else {
        meta[table.PublicIP] = QString(QLatin1String(""));
        meta[table.Country] = checkedCountry(ip.trimmed());
    }
    meta[table.ProxyIP] = proxyText;

    // Inserting a map overwrites equal keys, so fresh file facts replace older ones in the record.
    // Keys set after this point win over the passed entries.
    meta.insert(fileMeta);

    // The browser records the traffic store's stop in the database as it
    // happens, the tabs it could not capture, and the responses cut by its
    // close.
    for (const QLatin1StringView key :
         {AcquisitionMetaKeys::TrafficStoreStopTime, AcquisitionMetaKeys::TrafficStoreStopReason,
          AcquisitionMetaKeys::HarResponsesCutAtClose, AcquisitionMetaKeys::HarTabsNotCaptured}) {
        // The row is the source here, not the map, which may hold values from an earlier load.
        // Dropping a key that has no stored text keeps an outdated value from being handed back to
        // the table. Without a connection all four keys are dropped.
        const QString stored =
            borrowed.handle() ? table.getText(acquisition->uid(), key, *borrowed.handle()) : QString();
        if (stored.isEmpty())
            meta.remove(key);
        else
            meta[key] = stored;
    }

    // The id travels inside the map, because AddMetaToDb receives nothing else that names the row.
    meta[table.AcquisitionID] = acquisition->uid();

    meta[table.UserAgent] = acquisition->userAgent();
    meta[table.Name] = acquisition->name();
    meta[table.Comment] = acquisition->comment();
    meta[table.Type] = QString::number(acquisition->type());
    meta[table.MailType] = acquisition->mailType();
    meta[table.MailServer] = acquisition->mailServer();
    meta[table.MailPort] = QString::number(acquisition->mailPort());
    meta[table.MailUser] = acquisition->mailUser();
    // The database is sealed and handed to other parties: no mail password.
    meta[table.MailPassword] = QString(QLatin1String(""));
    meta[table.Corrupted] = flag(acquisition->corrupted());
    meta[table.DnsOverHttps] = QString::number(acquisition->dnsOverHttps());
    meta[table.ContentLanguage] = acquisition->contentLanguage();
    meta[table.DnsOverHttpsServers] = acquisition->dnsOverHttpsServers();
    meta[table.Device] = acquisition->device();

    meta[table.doSysInfo] = flag(acquisition->doSysInfo());
    meta[table.doCertificates] = flag(acquisition->doCertificates());
    meta[table.doRR] = flag(acquisition->doRR());
    meta[table.doDeepCookiesCollection] = flag(acquisition->doDeepCookiesCollection());
    meta[TableAcquisitionMeta::cookieConsentAction] = QString::number(acquisition->cookieConsentAction());
    // An unrecorded choice must not turn into a "no". Removing the key also clears a value that
    // the map held from before.
    if (acquisition->secureDownloadRecorded())
        meta[TableAcquisitionMeta::secureDownload] = flag(acquisition->secureDownload());
    else
        meta.remove(TableAcquisitionMeta::secureDownload);

    meta[table.sendReportViaMail] = flag(acquisition->sendReportViaMail());
    meta[table.doVideoRecording] = flag(acquisition->doVideoRecording());
    meta[table.doNetworkTraffic] = flag(acquisition->doNetworkTraffic());
    meta[table.doApplicationNetworkHar] = flag(acquisition->doApplicationNetworkHar());
    meta[table.doChromiumNetLog] = flag(acquisition->doChromiumNetLog());
    meta[table.doRealtimeEvidenceTimestamp] = flag(acquisition->doRealtimeEvidenceTimestamp());
    meta[table.doWhois] = flag(acquisition->doWhois());
    meta[table.doOnlineReports] = flag(acquisition->doOnlineReports());
    meta[table.doAutomaticTests] = flag(acquisition->doAutomaticTests());
    meta[table.doExtractObjects] = flag(acquisition->doExtractObjects());
    meta[table.doAutomaticScreenshots] = flag(acquisition->doAutomaticScreenshots());

    return table.AddMetaToDb(meta, borrowed.handle());
}

// The caller learns of a failure from the result, and it is logged here too; the other small
// operations below only return it.
bool AddCorrupted(AcquisitionDatabase* database, const QString& acquisitionId, const QString& name)
{
    BorrowedConnection borrowed(database);
    const bool stored = AcquisitionMetaTable().AddCorrupted(acquisitionId, name, borrowed.handle());
    if (!stored)
        qCCritical(acquisitionDbLog).noquote() << "Acquisition corrupted state could not be persisted" << acquisitionId;
    return stored;
}

// The session supplies the acquisition id, so without one no row can be named and the result is
// false before the database is touched. The other operations that take a session follow the same
// rule.
bool AddVideoDuration(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session, quint32 duration)
{
    if (!session)
        return false;
    BorrowedConnection borrowed(database);
    return AcquisitionMetaTable().AddVideoDuration(session->acquisitionId(), duration, borrowed.handle());
}

bool AddTrafficStoreStop(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session,
                         const QDateTime& time, const QString& reason)
{
    if (!session)
        return false;
    BorrowedConnection borrowed(database);
    return AcquisitionMetaTable().AddTrafficStoreStop(session->acquisitionId(), time, reason, borrowed.handle());
}

bool AddTabNotCaptured(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session, const QDateTime& time,
                       const QString& address, const QString& reason)
{
    if (!session)
        return false;
    // One line per tab: the parts hold no line break of their own.
    const QString line = time.toUTC().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + address.simplified() +
                         QStringLiteral(": ") + reason.simplified();
    BorrowedConnection borrowed(database);
    return AcquisitionMetaTable().AddTabNotCaptured(session->acquisitionId(), line, borrowed.handle());
}

bool AddHarResponsesCutAtClose(AcquisitionDatabase* database, const QSharedPointer<SessionInfo>& session, int count)
{
    if (!session)
        return false;
    BorrowedConnection borrowed(database);
    return AcquisitionMetaTable().AddHarResponsesCutAtClose(session->acquisitionId(), count, borrowed.handle());
}

// Goes to the evidence table rather than the acquisition's row, and the evidence id alone names
// the entry, so no session is needed.
bool AddEvidenceMeta(AcquisitionDatabase* database, const QString& evidenceId, const QString& comment)
{
    BorrowedConnection borrowed(database);
    return EvidenceMetaTable().Add(evidenceId, comment, borrowed.handle());
}

} // namespace AcquisitionMetaOperations
