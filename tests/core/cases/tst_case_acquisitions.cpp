// Finding and loading the acquisitions of a case: the folders that count, rows
// turned into records, unreadable databases listed as corrupted, and the shared
// session left as it was.

#include "CaseTestSupport.h"

#include "core/records/Acquisition.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace CaseTest;

namespace {

const QString FirstId = QStringLiteral("A-20240105-101500000UTC");
const QString SecondId = QStringLiteral("A-20240106-111500000UTC");
// For the unreadable database this id is the only source of a start time: 2024-01-07 12:15 UTC.
const QString BrokenId = QStringLiteral("A-20240107-121500000UTC");

// Looks a record up by its id, so the tests do not depend on the order of the list. Returns null
// when there is none; the pointer is valid until cleanupAcquisitions deletes the records.
Acquisition* findAcquisition(const Case& record, const QString& uid)
{
    for (QObject* entry : record.acquisitions()) {
        auto* acquisition = qobject_cast<Acquisition*>(entry);
        if (acquisition && acquisition->uid() == uid)
            return acquisition;
    }
    return nullptr;
}

} // namespace

// Each test puts acquisition folders into a new case, changes their rows from outside with the
// sqlite3 program, lets Case load them, and examines the records. The records are plain pointers
// in the list of the Case, so a test that loads ends with cleanupAcquisitions.
class TestCaseAcquisitions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    void cleanupAcquisitions(Case& record)
    {
        // The list is cleared right after its records are deleted, so that no pointer to a deleted
        // record is left in it.
        qDeleteAll(record.acquisitions());
        record.acquisitions().clear();
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void onlyAcquisitionFoldersCount()
    {
        CaseFolder folder(m_folder.path());
        // Four candidates, of which only A-x may count: B-y has the wrong prefix, A-z is a file
        // and A-w is a link.
        const QString caseDir = folder.storage->CaseDirecotry();
        QVERIFY(QDir().mkpath(caseDir + QStringLiteral("/A-x")));
        QVERIFY(QDir().mkpath(caseDir + QStringLiteral("/B-y")));
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("elsewhere"))));
        QVERIFY(writeFile(caseDir + QStringLiteral("/A-z"), "file"));
        // The target is a real directory, so it is the link alone that rules this entry out.
        QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("elsewhere")), caseDir + QStringLiteral("/A-w")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Skipping linked acquisition directory .*/A-w$")));
        QCOMPARE(folder.record.acquisitionDirectories(), QStringList{caseDir + QStringLiteral("/A-x")});

        // A record without a case database yet has no folder to search and gives an empty list,
        // not an error.
        Case withoutDatabase;
        QVERIFY(withoutDatabase.acquisitionDirectories().isEmpty());
    }

    // Two good acquisitions and one whose database cannot be read: three records,
    // the third marked corrupted; the shared session keeps its ids and details.
    void unreadableAcquisitionIsListedAsCorrupted()
    {
        CaseFolder folder(m_folder.path());
        {
            // The inner block releases both databases before sqlite3 changes the files and the
            // loader opens them.
            auto first = folder.makeAcquisition(FirstId, true, 12);
            auto second = folder.makeAcquisition(SecondId, true);
        }
        // Leaves secureDownload unset, while the second row sets it to 1: the two records must
        // differ in whether the setting was recorded, not only in its value.
        SqliteProgram::run(folder.acquisitionDbFile(FirstId),
                           QStringLiteral("UPDATE AcquisitionMeta SET Name = 'Shop page', Type = 0, PublicIP = "
                                          "'203.0.113.7', Country = 'IT', CreationTime = 1704449700000, doRR = 1, "
                                          "Corrupted = 0;"));
        SqliteProgram::run(folder.acquisitionDbFile(SecondId),
                           QStringLiteral("UPDATE AcquisitionMeta SET Name = 'Profile', PublicIP = '203.0.113.8', "
                                          "Country = 'DE', ProxyRoute = 'tor', secureDownload = 1;"));
        // The file is there and has a size, but its content has no SQLite header, so it fails on
        // reading rather than on lookup.
        QVERIFY(writeFile(folder.acquisitionDbFile(BrokenId), QByteArray(4096, 'x')));

        // An id that belongs to none of the three acquisitions, so any id left behind by the
        // loading would be noticed.
        folder.session->setAcquisitionId(QStringLiteral("A-20240101-000000000UTC"));
        folder.session->setScreenCaptureDetails(QStringLiteral("window"), QStringLiteral("firefox"),
                                                QStringLiteral("Inbox"));
        const QString caseIdBefore = folder.session->caseId();

        folder.record.getAcquisitions(folder.session, folder.storage, true, false);

        QCOMPARE(folder.record.acquisitions().size(), 3);
        Acquisition* first = findAcquisition(folder.record, FirstId);
        Acquisition* second = findAcquisition(folder.record, SecondId);
        Acquisition* broken = findAcquisition(folder.record, BrokenId);
        // Checked before the pointers are used below.
        QVERIFY(first && second && broken);
        QCOMPARE(first->name(), QStringLiteral("Shop page"));
        // The country before the address, with or without a route.
        QCOMPARE(first->ip(), QStringLiteral("IT : 203.0.113.7"));
        // The start time comes from the row's CreationTime in milliseconds: 1704449700000 is
        // 2024-01-05 10:15 UTC.
        QCOMPARE(first->startedAt(), QDateTime::fromMSecsSinceEpoch(1704449700000, QTimeZone::utc()));
        QVERIFY(first->doRR() && !first->corrupted());
        QVERIFY(!first->secureDownloadRecorded());
        // A loaded record comes with its database attached.
        QVERIFY(first->Database);
        QCOMPARE(second->ip(), QStringLiteral("DE : 203.0.113.8"));
        QCOMPARE(second->Meta.value(QStringLiteral("ProxyRoute")), QStringLiteral("tor"));
        QVERIFY(second->secureDownload() && second->secureDownloadRecorded());
        // One bad database must not stop the loading: it gets a record of its own, with a fixed
        // name and no evidences.
        QVERIFY(broken->corrupted());
        QCOMPARE(broken->name(), QStringLiteral("Corrupted"));
        // With no row to read, the start is taken from the id: 20240107 gives the day and
        // 121500000 the time, 12:15:00.000.
        QCOMPARE(broken->startedAt(), QDateTime(QDate(2024, 1, 7), QTime(12, 15), QTimeZone::utc()));
        QVERIFY(!broken->secureDownloadRecorded());
        QVERIFY(broken->evidences().isEmpty());

        // Loading works with the shared session, so its ids and the window details must be back in
        // place afterwards.
        QCOMPARE(folder.session->caseId(), caseIdBefore);
        QCOMPARE(folder.session->acquisitionId(), QStringLiteral("A-20240101-000000000UTC"));
        QCOMPARE(folder.session->screenCaptureProcessName(), QStringLiteral("firefox"));
        QCOMPARE(folder.session->screenCaptureWindowTitle(), QStringLiteral("Inbox"));
        cleanupAcquisitions(folder.record);
    }

    void missingOrEmptyDatabaseGivesOneCorruptedRecord_data()
    {
        QTest::addColumn<bool>("fileExists");
        // Here the acquisition folder exists without a database; in the second case the database
        // has its tables but no row.
        QTest::newRow("missing file") << false;
        QTest::newRow("no row") << true;
    }

    void missingOrEmptyDatabaseGivesOneCorruptedRecord()
    {
        QFETCH(bool, fileExists);
        CaseFolder folder(m_folder.path());
        // The returned database is not kept, so it is released before the loading starts.
        if (fileExists)
            folder.makeAcquisition(FirstId, false);
        else
            QVERIFY(QDir().mkpath(folder.acquisitionFolder(FirstId)));
        folder.record.getAcquisitions(folder.session, folder.storage, true, false);
        QCOMPARE(folder.record.acquisitions().size(), 1);
        auto* record = qobject_cast<Acquisition*>(folder.record.acquisitions().first());
        // The id is known even without a row, and the user still sees the acquisition instead of
        // losing it from the list.
        QCOMPARE(record->uid(), FirstId);
        QVERIFY(record->corrupted());
        QCOMPARE(record->name(), QStringLiteral("Corrupted"));
        cleanupAcquisitions(folder.record);
    }

    // A database of an older version lacks the later columns: their defaults.
    void olderDatabaseGivesDefaults()
    {
        CaseFolder folder(m_folder.path());
        const QString path = folder.acquisitionDbFile(FirstId);
        QVERIFY(QDir().mkpath(folder.acquisitionFolder(FirstId)));
        bool ok = false;
        // The VALUES list goes by position, ten values for ten columns, so a column added to the
        // table needs a value at the same place. There is no Corrupted column and none for the
        // later settings.
        SqliteProgram::run(
            path,
            QStringLiteral(
                "CREATE TABLE ChainOfCustody (ID INTEGER PRIMARY KEY, TimeStamp_UTC INTEGER);"
                "CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Event_ID INTEGER, Type text);"
                "CREATE TABLE AcquisitionMeta (ID INTEGER PRIMARY KEY, AcquisitionID text, Operator text, Name text, "
                "Type INTEGER, PublicIP text, Country text, MailPassword text, doRR INTEGER, doWhois INTEGER);"
                "INSERT INTO AcquisitionMeta VALUES (1, '%1', 'Anna Rossi', 'Old', 3, '2001:db8::7', 'IT', NULL, 1, "
                "5);")
                .arg(FirstId),
            &ok);
        // Stops here if the SQL failed; otherwise a mistake in the table would look like a loading
        // error.
        QVERIFY(ok);
        folder.record.getAcquisitions(folder.session, folder.storage, true, false);
        QCOMPARE(folder.record.acquisitions().size(), 1);
        auto* record = qobject_cast<Acquisition*>(folder.record.acquisitions().first());
        QCOMPARE(record->uid(), FirstId);
        QCOMPARE(record->investigator(), QStringLiteral("Anna Rossi"));
        QVERIFY(record->contentLanguage().isEmpty());
        // A missing Corrupted column must not be read as damage.
        QVERIFY(!record->corrupted());
        QCOMPARE(record->cookieConsentAction(), 0);
        // Off and also not recorded: a missing column is not the same as a stored 0.
        QVERIFY(!record->secureDownload() && !record->secureDownloadRecorded());
        // The exception among the defaults: this setting counts as on when its column is missing,
        // while the ones below count as off.
        QVERIFY(record->doRealtimeEvidenceTimestamp());
        QVERIFY(!record->doDeepCookiesCollection() && !record->doApplicationNetworkHar() &&
                !record->doChromiumNetLog());
        QVERIFY(record->doRR());
        QVERIFY(record->doWhois()); // any non-zero value is on
        // The country is put in front with a spaced colon; the colons of the IPv6 address are
        // kept.
        QCOMPARE(record->ip(), QStringLiteral("IT : 2001:db8::7"));
        // The text belongs to the stored Type 3.
        QCOMPARE(record->typeAsString(), QStringLiteral("Screen Acquisition"));
        // A missing column leaves no key in the map, not a key with an empty value.
        QVERIFY(!record->Meta.contains(QStringLiteral("ProxyRoute")));
        cleanupAcquisitions(folder.record);
    }
};

QTEST_GUILESS_MAIN(TestCaseAcquisitions)
#include "tst_case_acquisitions.moc"
