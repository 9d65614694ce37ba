// Collecting the meta of an ended acquisition into its row, and the writers of
// the meta and evidence meta tables.

#include "CaseTestSupport.h"

#include "core/db/AcquisitionMetaTable.h"
#include "core/db/VelmoQSqlDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/SystemVars.h"
#include "core/security/Password.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUuid>

using namespace CaseTest;

namespace {

// The id carries a UTC time, here 2024-01-05 10:15:00.000, which is the same moment as the start
// time 1704449700000 used below.
const QString AcquisitionId = QStringLiteral("A-20240105-101500000UTC");
// Kept in plain form so that the finished database file can be searched for it.
const QString MailPassword = QStringLiteral("S3cret-Mail!pw");

// Gives 64 lower-case hex digits, compared as text with the stored hashes.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A plain connection with its own transaction wrapper, for the table writers.
class Connection
{
public:
    // A random name for each connection: Qt replaces an existing connection when the same name is
    // added again.
    explicit Connection(const QString& path) : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        database.open();
        // The local handle ends with the constructor; the wrapper keeps the one used from here on.
        m_handle.setConnection(database);
    }
    ~Connection()
    {
        // Closed before the name is removed, because Qt expects a connection to be out of use when
        // it is taken from its list.
        m_handle.close(nullptr, nullptr);
        QSqlDatabase::removeDatabase(m_name);
    }
    // The pointer is valid only as long as this Connection lives.
    VelmoQSqlDatabase* handle() { return &m_handle; }

private:
    QString m_name;
    VelmoQSqlDatabase m_handle;
};

} // namespace

// Each test builds its own CaseFolder below one temporary folder, lets AcquisitionMetaOperations
// or a table class write, and then reads the result back with the sqlite3 program, so the check
// does not depend on the code that wrote. Reusing one AcquisitionId relies on each new Case
// bringing its own id and so its own folder.
class TestAcquisitionMeta : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    // The acquisition's own session and storage, with its folders.
    struct Acquired
    {
        // The storage is built on a bare pointer to this session. Returning the struct by value is
        // fine, since the shared pointers move but the session stays at its address.
        QSharedPointer<SessionInfo> session;
        QSharedPointer<Storage> storage;
    };

    // Uses the case id and data folder of the given CaseFolder, so both storages point into the
    // same case. The acquisition id is set before the storage is created from the session.
    Acquired acquiredFor(const CaseFolder& folder)
    {
        Acquired acquired;
        acquired.session = QSharedPointer<SessionInfo>::create(QStringLiteral("6.4.1"), QStringLiteral("2026"));
        acquired.session->setUserEmail(folder.session->userEmail());
        acquired.session->setUserName(QStringLiteral("Anna"));
        acquired.session->setUserSurname(QStringLiteral("Rossi"));
        acquired.session->setCaseId(folder.session->caseId());
        acquired.session->setAcquisitionId(AcquisitionId);
        acquired.storage = QSharedPointer<Storage>::create(acquired.session.data(), m_folder.path(), true);
        return acquired;
    }

    QString row(const QString& path, const QString& columns)
    {
        // There is no WHERE clause, so a surplus row would show up as a second line and fail the
        // comparison. Columns are separated by a bar; NULL and empty text both print as nothing,
        // which is why the tests use quote() where the two must be told apart.
        return SqliteProgram::run(path, QStringLiteral("SELECT %1 FROM AcquisitionMeta;").arg(columns));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Has to be set before a collection, which copies it into AppName.
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
    }

    // A mail acquisition with network capture, video, HAR and an empty NetLog.
    void collectWritesTheRowAndUpdatesItAgain()
    {
        CaseFolder folder(m_folder.path());
        const Acquired acquired = acquiredFor(folder);
        // The row starts with a duration of 42, which the collection must keep.
        auto database = folder.makeAcquisition(AcquisitionId, true, 42);
        const QString path = folder.acquisitionDbFile(AcquisitionId);

        const QByteArray capture("pcapng bytes");
        const QString captureFile = acquired.storage->ArtifactsNetworkTSharkPCAPNGFile();
        QVERIFY(writeFile(captureFile, capture));
        const QString tool = m_folder.filePath(QStringLiteral("fake-tshark"));
        // Stands in for the capture program. It prints two lines, a blank line and a notice; only
        // the part before the blank line is expected as the version.
        const QByteArray script(
            "#!/bin/sh\nprintf 'TShark (Wireshark) 4.0.11\\nBuilt on Debian\\n\\nCopyright notice\\n'\n");
        QVERIFY(writeFile(tool, script));
        // Without the execute permission the script could not be started to ask for its version.
        QFile(tool).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray keys("CLIENT_RANDOM aa bb\n");
        QVERIFY(writeFile(acquired.storage->ArtifactsBrowserSSLLog(), keys));
        const QByteArray har("{\"log\":{}}");
        QVERIFY(writeFile(acquired.storage->ArtifactsNetworkApplicationHarFile(), har));
        // The file exists but has no bytes, which must be treated like a missing artifact.
        QVERIFY(writeFile(acquired.storage->ArtifactsBrowserNetLog(), QByteArray()));

        Acquisition acquisition;
        acquisition.setUid(AcquisitionId);
        acquisition.setName(QStringLiteral("Mailbox"));
        acquisition.setType(2);
        acquisition.setMailType(QStringLiteral("IMAP"));
        acquisition.setMailServer(QStringLiteral("imap.example.org"));
        acquisition.setMailPort(993);
        acquisition.setMailUser(QStringLiteral("anna@example.org"));
        acquisition.mailPassword()->setPlainPassword(MailPassword);
        // Country and address in one text; they are expected in separate columns.
        acquisition.setIP(QStringLiteral("IT : 203.0.113.7"));
        acquisition.setStartedAt(QDateTime::fromMSecsSinceEpoch(1704449700000, QTimeZone::utc()));
        acquisition.setEndedAt(QDateTime::fromMSecsSinceEpoch(1704450000000, QTimeZone::utc()));
        acquisition.setDoVideoRecording(true);
        acquisition.setDoNetworkTraffic(true);
        acquisition.setDoApplicationNetworkHar(true);
        acquisition.setDoChromiumNetLog(true);
        acquisition.setSecureDownloadRecorded(false);
        // A leftover value that contradicts the flag just set. The collection must drop it, or the
        // row would claim a setting that was not recorded.
        acquisition.Meta[QStringLiteral("secureDownload")] = QStringLiteral("1");
        acquisition.Meta[QStringLiteral("ChromiumNetLogIncomplete")] = QStringLiteral("1");
        const QString scrambled = acquisition.mailPassword()->encryptedPassword();
        // Must not be empty: an empty text is found in any byte array, so the search at the end
        // would say nothing.
        QVERIFY(!scrambled.isEmpty());

        // Announced before the call that logs it; the test also fails if the warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^Chromium NetLog was requested but its artifact is missing, empty or unreadable")));
        // The result is the number of rows updated, so 1 is success and 0 means there was no row
        // to fill.
        QCOMPARE(AcquisitionMetaOperations::CollectMeta(database.data(), acquired.session, acquired.storage,
                                                        &acquisition, captureFile, tool,
                                                        QStringLiteral("127.0.0.1:9050")),
                 1);

        QCOMPARE(row(path, QStringLiteral("count(*)")), QStringLiteral("1"));
        // The empty field between the two bars after 42 is VideoLog. The address text has been
        // split: IT went to Country, and the rest without its spaces to PublicIP.
        QCOMPARE(row(path, QStringLiteral("AcquisitionID, AppVersion, AppName, Operator, CreationTime, ClosureTime, "
                                          "VideoDuration, VideoLog, PublicIP, Country, ProxyIP")),
                 // No video log was written: none is named.
                 QStringLiteral("%1|6.4.1|Quorvex|Anna Rossi|1704449700000|1704450000000|42||"
                                "203.0.113.7|IT|127.0.0.1:9050")
                     .arg(AcquisitionId));
        // The second hash is that of the script itself, so the row tells which program file was
        // used.
        QCOMPARE(row(path, QStringLiteral("PCAPFilename, PCAPFilesize, PCAPSha2_256, TsharkExeSha2_256")),
                 QStringLiteral("%1|%2|%3|%4")
                     .arg(QFileInfo(captureFile).fileName())
                     .arg(capture.size())
                     .arg(sha256(capture), sha256(script)));
        // The line break between the two lines is stored too; the notice after the blank line is
        // not.
        QCOMPARE(row(path, QStringLiteral("TsharkVersion")),
                 QStringLiteral("TShark (Wireshark) 4.0.11\nBuilt on Debian"));
        // The folder is stored relative to the data folder, starting with a slash and the case id,
        // so the row does not depend on where the data folder lies.
        QCOMPARE(row(path, QStringLiteral("SSLKeysFile, SSLKeysFileFolder, SSLKeysFileSha2_256")),
                 QStringLiteral("%1.PCAPNG-TLSKeys.log|/%2/%1/Artifacts-Network|%3")
                     .arg(AcquisitionId, folder.session->caseId(), sha256(keys)));
        QCOMPARE(row(path, QStringLiteral("ApplicationNetworkHarFilename, ApplicationNetworkHarFilesize, "
                                          "ApplicationNetworkHarSha2_256")),
                 QStringLiteral("%1.har|%2|%3").arg(AcquisitionId).arg(har.size()).arg(sha256(har)));
        // The request stays recorded as 1 although there is no artifact. The incomplete mark was
        // put into Meta by the caller and must survive the collection.
        QCOMPARE(row(path, QStringLiteral("quote(ChromiumNetLogFilename), quote(ChromiumNetLogSha2_256), "
                                          "ChromiumNetLogIncomplete, doChromiumNetLog")),
                 QStringLiteral("NULL|NULL|1|1"));
        // The password column holds empty text, not NULL, while secureDownload is NULL because its
        // state is unknown; 0 would mean it was known to be off.
        QCOMPARE(row(path, QStringLiteral("Name, Type, MailType, MailServer, MailPort, MailUser, quote(MailPassword), "
                                          "Corrupted, quote(secureDownload), doRealtimeEvidenceTimestamp")),
                 QStringLiteral("Mailbox|2|IMAP|imap.example.org|993|anna@example.org|''|0|NULL|1"));
        // The stale key is removed from the record's map as well, not just left out of the row.
        QVERIFY(!acquisition.Meta.contains(QStringLiteral("secureDownload")));
        QCOMPARE(acquisition.Meta.value(QStringLiteral("VideoFolder")),
                 QStringLiteral("/%1/%2").arg(folder.session->caseId(), AcquisitionId));

        // A second collection updates the same row.
        acquisition.setName(QStringLiteral("Mailbox, second look"));
        // One announcement covers one message, so the second collection needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Chromium NetLog was requested")));
        QCOMPARE(AcquisitionMetaOperations::CollectMeta(database.data(), acquired.session, acquired.storage,
                                                        &acquisition, captureFile, tool, QStringLiteral("Disabled")),
                 1);
        // The proxy text replaces the address stored before; a word such as Disabled is kept as it
        // is.
        QCOMPARE(row(path, QStringLiteral("count(*), Name, ProxyIP")),
                 QStringLiteral("1|Mailbox, second look|Disabled"));

        // The database is handed to other parties: no trace of the mail password.
        QCOMPARE(acquisition.Meta.value(QStringLiteral("MailPassword")), QString());
        // Lets go of the database before the file is read as raw bytes.
        database.reset();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains(MailPassword.toUtf8()));
        // The same password as UTF-16, the form a QString has in memory: 14 characters make 28
        // bytes. The UTF-8 search above would not find it.
        QVERIFY(
            !bytes.contains(QByteArray(reinterpret_cast<const char*>(MailPassword.utf16()), MailPassword.size() * 2)));
        // The scrambled form must not be stored either.
        QVERIFY(!bytes.contains(scrambled.toUtf8()));
        QVERIFY(SqliteProgram::integrityOk(path));
    }

    // The browser never reached its end: no row, nothing inserted, 0.
    void missingRowIsNeverSuccess()
    {
        CaseFolder folder(m_folder.path());
        const Acquired acquired = acquiredFor(folder);
        // The database has its tables but no row, so an update has nothing to match.
        auto database = folder.makeAcquisition(AcquisitionId, false);
        Acquisition acquisition;
        acquisition.setUid(AcquisitionId);
        acquisition.setDoVideoRecording(false);
        acquisition.setDoNetworkTraffic(false);
        QCOMPARE(AcquisitionMetaOperations::CollectMeta(database.data(), acquired.session, acquired.storage,
                                                        &acquisition, QString(), QString(), QString()),
                 0);
        // The record's map is filled even when no row takes it. Where a file name would stand, it
        // holds the reason why there is none.
        QCOMPARE(acquisition.Meta.value(QStringLiteral("PCAPFilename")),
                 QStringLiteral("Network traffic was disabled"));
        QCOMPARE(acquisition.Meta.value(QStringLiteral("VideoFolder")), QStringLiteral("Video Recording was disabled"));
        // Proves that the collection did not insert a row of its own to make up for the missing
        // one.
        QCOMPARE(row(folder.acquisitionDbFile(AcquisitionId), QStringLiteral("count(*)")), QStringLiteral("0"));

        // The case manager then marks it corrupted, which inserts the row.
        QVERIFY(AcquisitionMetaOperations::AddCorrupted(database.data(), AcquisitionId,
                                                        QStringLiteral("[Corrupted] Shop")));
        // Only the id and the name were passed; the timestamp setting still reads 1 in the new
        // row.
        QCOMPARE(row(folder.acquisitionDbFile(AcquisitionId),
                     QStringLiteral("count(*), Name, Corrupted, doRealtimeEvidenceTimestamp")),
                 QStringLiteral("1|[Corrupted] Shop|1|1"));
    }

    // The address text is split at its first colon; only an address and a country
    // code are stored.
    void addressAndHarTexts_data()
    {
        QTest::addColumn<QString>("ip");
        // Written the way sqlite3 prints quote() for the two columns, so NULL and empty text give
        // different expectations.
        QTest::addColumn<QString>("stored");
        QTest::newRow("route form") << "IT : 203.0.113.7"
                                    << "'IT'|'203.0.113.7'";
        // Without a colon the whole text is the country, trimmed; the address becomes empty text
        // rather than NULL.
        QTest::newRow("no colon") << " IT "
                                  << "'IT'|''";
        // Only the first colon separates: DE goes to the country, and 2001:db8::1 keeps its own
        // colons.
        QTest::newRow("IPv6") << "DE:2001:db8::1"
                              << "'DE'|'2001:db8::1'";
        // Nothing given is stored as empty text in both columns, unlike a value that was refused.
        QTest::newRow("empty") << ""
                               << "''|''";
        // The first colon follows the X, so the country part is a word with a line break and the
        // address part is a port-like text. Neither has the right form, and both columns become
        // NULL.
        QTest::newRow("not a code or address") << "Italy\r\nX: 1:evil.example"
                                               << "NULL|NULL";
    }

    void addressAndHarTexts()
    {
        QFETCH(QString, ip);
        QFETCH(QString, stored);
        CaseFolder folder(m_folder.path());
        const Acquired acquired = acquiredFor(folder);
        auto database = folder.makeAcquisition(AcquisitionId, true);
        Acquisition acquisition;
        acquisition.setUid(AcquisitionId);
        acquisition.setDoVideoRecording(false);
        acquisition.setDoNetworkTraffic(false);
        // With the HAR requested but absent, the file name column holds a sentence saying so and
        // the hash stays NULL, so readers must not take that column for a path unchecked.
        acquisition.setDoApplicationNetworkHar(true); // no HAR file was written
        acquisition.setIP(ip);
        QCOMPARE(AcquisitionMetaOperations::CollectMeta(database.data(), acquired.session, acquired.storage,
                                                        &acquisition, QString(), QString(), QString()),
                 1);
        const QString path = folder.acquisitionDbFile(AcquisitionId);
        QCOMPARE(row(path, QStringLiteral("quote(Country), quote(PublicIP)")), stored);
        QCOMPARE(row(path, QStringLiteral("ApplicationNetworkHarFilename, quote(ApplicationNetworkHarSha2_256)")),
                 QStringLiteral("Application network HAR acquisition was enabled, but the artifact was not created "
                                "or could not be read|NULL"));
    }

    void videoDurationKeepsOneRow()
    {
        CaseFolder folder(m_folder.path());
        auto database = folder.makeAcquisition(AcquisitionId, true, 5);
        // A session with little more than the acquisition id is enough to find the row.
        auto session = QSharedPointer<SessionInfo>::create(QStringLiteral("6.4.1"), QStringLiteral("2026"));
        session->setAcquisitionId(AcquisitionId);
        QVERIFY(AcquisitionMetaOperations::AddVideoDuration(database.data(), session, 17));
        // The second duration replaces the 5; a second row would have raised the count.
        QCOMPARE(row(folder.acquisitionDbFile(AcquisitionId), QStringLiteral("count(*), VideoDuration")),
                 QStringLiteral("1|17"));
    }

    void corruptedMark()
    {
        CaseFolder folder(m_folder.path());
        auto database = folder.makeAcquisition(AcquisitionId, true, 9);
        const QString path = folder.acquisitionDbFile(AcquisitionId);
        // Written from outside, so it can be seen whether the mark touches other columns.
        SqliteProgram::run(path, QStringLiteral("UPDATE AcquisitionMeta SET Comment = 'kept';"));
        QVERIFY(AcquisitionMetaOperations::AddCorrupted(database.data(), AcquisitionId, QStringLiteral("Renamed")));
        // Only Name and Corrupted have changed; the comment and the duration of 9 are as before.
        QCOMPARE(row(path, QStringLiteral("count(*), Name, Corrupted, Comment, VideoDuration")),
                 QStringLiteral("1|Renamed|1|kept|9"));

        // An id of blanks alone counts as missing. The refusal is logged twice, and both messages
        // have to be announced before the call.
        QTest::ignoreMessage(QtCriticalMsg,
                             "TableAcquisitionMeta::AddCorrupted requires a database and acquisition ID");
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Acquisition corrupted state could not be persisted")));
        QVERIFY(!AcquisitionMetaOperations::AddCorrupted(database.data(), QStringLiteral("   "), QStringLiteral("x")));
        // The refused call has not added a row.
        QCOMPARE(row(path, QStringLiteral("count(*)")), QStringLiteral("1"));
    }

    // The meta update on its own: bound types, missing keys and a table of a
    // version without the later columns.
    void metaUpdateBindsAndSkips()
    {
        const QString path = m_folder.filePath(QStringLiteral("older-meta.sqlite"));
        const AcquisitionMetaTable table;
        // Building the table from the required columns alone gives the smallest table the writer
        // has to cope with.
        QStringList required = table.requiredColumns();
        QStringList definitions;
        // Only ID gets a type: as an INTEGER PRIMARY KEY it numbers itself, so the INSERT can
        // leave it out. The other columns have no type and keep values as they were bound.
        for (const QString& column : required)
            definitions << (column == QLatin1String("ID") ? QStringLiteral("ID INTEGER PRIMARY KEY") : column);
        bool ok = false;
        SqliteProgram::run(
            path,
            QStringLiteral("CREATE TABLE AcquisitionMeta (%1);"
                           "INSERT INTO AcquisitionMeta (AcquisitionID, Name, doSysInfo) VALUES ('%2', 'old', 1);")
                .arg(definitions.join(QStringLiteral(", ")), AcquisitionId),
            &ok);
        // Confirms the table and its row before the writer is judged by them.
        QVERIFY(ok);
        Connection connection(path);
        // The row starts with Name 'old' and doSysInfo 1, both of which the update changes. The
        // map leaves out Name and Type on purpose and names doDeepCookiesCollection, a later
        // column.
        QMap<QString, QString> meta{{QStringLiteral("AcquisitionID"), AcquisitionId},
                                    {QStringLiteral("doSysInfo"), QStringLiteral("true")},
                                    {QStringLiteral("doRR"), QStringLiteral("1")},
                                    {QStringLiteral("doDeepCookiesCollection"), QStringLiteral("1")},
                                    {QStringLiteral("MailPassword"), QStringLiteral("plain-text")}};
        QCOMPARE(table.AddMetaToDb(meta, connection.handle()), 1);
        // The update writes the whole row, not just the given keys: Name becomes NULL and Type 0.
        // The text "true" is stored as 0 while "1" gives 1, and the password given in the map ends
        // up as empty text.
        QCOMPARE(SqliteProgram::run(
                     path, QStringLiteral(
                               "SELECT quote(Name), doSysInfo, doRR, quote(MailPassword), Type FROM AcquisitionMeta;")),
                 QStringLiteral("NULL|0|1|''|0"));

        // An id that matches no row updates nothing, and this is reported as 0 rather than as an
        // error.
        meta[QStringLiteral("AcquisitionID")] = QStringLiteral("A-other");
        QCOMPARE(table.AddMetaToDb(meta, connection.handle()), 0);
        // With no id at all the update must not fall back to touching every row.
        meta.remove(QStringLiteral("AcquisitionID"));
        QCOMPARE(table.AddMetaToDb(meta, connection.handle()), 0);
        QTest::ignoreMessage(QtCriticalMsg, "TableAcquisitionMeta::AddMetaToDb database is null");
        QCOMPARE(table.AddMetaToDb(meta, nullptr), 0);
    }

    void evidenceComments()
    {
        CaseFolder folder(m_folder.path());
        auto database = folder.makeAcquisition(AcquisitionId, true);
        const QString evidenceId = QStringLiteral("E-20240105-101600000UTC");
        QVERIFY(AcquisitionMetaOperations::AddEvidenceMeta(database.data(), evidenceId, QStringLiteral("first")));
        // The same evidence id again: the comment is replaced and no second row appears.
        QVERIFY(AcquisitionMetaOperations::AddEvidenceMeta(database.data(), evidenceId, QStringLiteral("second")));
        const QString path = folder.acquisitionDbFile(AcquisitionId);
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT count(*), Comment FROM EvidenceMeta;")),
                 QStringLiteral("1|second"));
        // Borrows the open connection by its name; false tells Qt not to open it. Declared after
        // the database, this handle is released first.
        const QSqlDatabase connection = QSqlDatabase::database(database->connectionName(), false);
        QCOMPARE(EvidenceMetaTable().GetComment(evidenceId, connection), QStringLiteral("second"));
        // An unknown evidence gives an empty text.
        QCOMPARE(EvidenceMetaTable().GetComment(QStringLiteral("E-none"), connection), QString());
    }
};

QTEST_GUILESS_MAIN(TestAcquisitionMeta)
#include "tst_acquisition_meta.moc"
