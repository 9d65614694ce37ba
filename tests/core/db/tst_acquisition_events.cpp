// Recording in an acquisition database: an event and its evidence row in one
// transaction (nothing half-recorded on failure), stored bytes and digests that
// match the file, failed-transfer clean-up, comments, visits, event times and
// the traffic operations without a store.

#include "AcquisitionDbTestSupport.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/RequestResponse.h"
#include "core/records/SessionInfo.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace AcquisitionDbTest;

// Records events, evidence, visits and traffic through an AcquisitionDatabase and then, for most
// checks, reads the resulting rows straight from the database file with the sqlite() helper. Qt
// Test calls init() before each test function and before each data row, so every run starts with
// an empty database in its own folder, and cleanup() drops the object before it checks the file.
// The session is built once and carries the same acquisition ID as each database. An event gets
// its row number only when it is recorded, and evidence can be added only after that. Host look-up
// is a static setting of Event, so the tests that turn it on turn it off again through a scope
// guard.
class TestAcquisitionEvents : public QObject
{
    Q_OBJECT

private:
    // Holds the folders of all runs; QTemporaryDir deletes its contents when the test object is
    // destroyed, so paths stay valid across test functions.
    QTemporaryDir m_folder;
    // Grows by one in each init(), which gives acquisition1, acquisition2 and so on. comments()
    // also uses it to name its older file.
    int m_counter = 0;
    QString m_acquisitionFolder;
    QString m_path;
    QSharedPointer<SessionInfo> m_session;
    // Replaced in each init(). A test may replace it again on the same path, as
    // failedEvidenceInsertLeavesNothing() does.
    QSharedPointer<AcquisitionDatabase> m_database;

    // The subfolder is fixed, whatever evidence ID makeFile() receives, and init() has to create
    // it before a file can be written there.
    QString evidencePath(const QString& name) const { return m_acquisitionFolder + "/Evidences/E-1/" + name; }

    // Writes the file first and describes it second, because the digests and the size are those of
    // a file on disk. The caller owns the result, while events receive only the raw pointer from
    // file.get(), so the returned pointer has to outlive every call that records the event.
    std::unique_ptr<EvidenceFile> makeFile(const QString& name, Enums::EvidenceType type,
                                           const QString& evidenceId = "E-20240101-100000000UTC")
    {
        const QString path = evidencePath(name);
        // Compared without regard to case, so "page-1.PNG" also becomes a real picture.
        if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            writePng(path, Qt::darkCyan);
        } else {
            // The QFile is local to this branch: leaving it closes the file and flushes the bytes
            // before EvidenceFile is built. The name is part of the content, so two names give two
            // digests.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("not a picture: " + name.toUtf8());
        }
        return std::make_unique<EvidenceFile>(path, m_acquisitionFolder, type, evidenceId);
    }

    // The count comes back as text, hence the comparisons with "0". The table name is pasted into
    // the statement, so pass only a literal name.
    QString count(const QString& table)
    {
        return sqlite(m_path, QStringLiteral("SELECT count(*) FROM %1;").arg(table));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The IDs are fixed so that the expected rows can be written out in full. The acquisition
        // ID has to equal the one in the file name that init() builds.
        m_session.reset(new SessionInfo("6.4", "2026-01-01"));
        m_session->setCaseId("C-20240101-090000000UTC");
        m_session->setAcquisitionId("A-20240101-093000000UTC");
    }

    void init()
    {
        m_acquisitionFolder = m_folder.filePath(QStringLiteral("acquisition%1").arg(++m_counter));
        // Creates the acquisition folder along with the evidence folder, so both the database and
        // makeFile() find their directories.
        QVERIFY(QDir().mkpath(m_acquisitionFolder + "/Evidences/E-1"));
        m_path = m_acquisitionFolder + "/A-20240101-093000000UTC-DB.sqlite";
        // Mode 0 gives a traffic table without a body store, which trafficWithoutStore() relies
        // on.
        m_database = AcquisitionDatabase::create(m_path, m_session->acquisitionId(), 0, false);
        QVERIFY2(m_database->isReady(), qPrintable(m_database->lastError()));
    }

    void cleanup()
    {
        // The test lets go of its database object first, so that checksPass() looks at the file
        // after the object's work on it has ended.
        m_database.reset();
        if (QFileInfo::exists(m_path))
            QVERIFY(checksPass(m_path));
    }

    void eventWithPngEvidence()
    {
        // The capital suffix serves two checks: the file must still be treated as a picture, and
        // further down a name that differs only in case must not match.
        auto file = makeFile("page-1.PNG", Enums::EvidenceType::Pageshot);
        // URL, user agent and title are each given twice, for the first and the second view. The
        // custody row joins both URLs, while the evidence query below reads the second user agent
        // and title.
        Event event(Enums::EventType::Browser, "Page shot", "https://example.org/a", "https://example.org/b", "UA 1",
                    "UA 2", "Title 1", "Title 2", file.get(), Enums::EvidenceType::Pageshot);
        QVERIFY(event.remoteIP.isEmpty()); // host look-ups are off unless the route is direct
        QVERIFY(m_database->AddEvent(&event, m_session, "203.0.113.7"));
        // AddEvent() writes the new row number back into the event; the first row of a fresh table
        // is 1.
        QCOMPARE(event.id, 1);
        QVERIFY(m_database->lastError().isEmpty());

        // The digest is computed apart from the record under test and then compared with the
        // EvidenceFile and with both tables, so one wrong source cannot confirm itself.
        const QString digest = sha256sum(file->Path);
        QCOMPARE(file->fileInfo()->hashInfo()->sha2_256(), digest);
        // An event of both views names both pages, the first one's first.
        QCOMPARE(
            sqlite(m_path, "SELECT ID || '|' || TimeStamp_UTC || '|' || Event_Type || '|' || Source_IP || '|' || "
                           "URL || '|' || Evidence_Filename || '|' || Evidence_Hash_SHA2_256 FROM ChainOfCustody;"),
            QStringLiteral(
                "1|%1|Browser|203.0.113.7|https://example.org/a, https://example.org/b|/Evidences/E-1/page-1.PNG|%2")
                .arg(event.timeStamp.toMSecsSinceEpoch())
                .arg(digest));
        // In SQLite, joining a NULL with || makes the whole result NULL, so this one comparison
        // also proves that none of the listed columns is NULL. The 1 in the fourth place is the
        // Event_ID that ties the evidence to its custody row.
        QCOMPARE(sqlite(m_path,
                        "SELECT Evidence_ID || '|' || Case_ID || '|' || Acquisition_ID || '|' || Event_ID || '|' "
                        "|| Type || '|' || Parent_Type || '|' || FileName || '|' || FilePath || '|' || UA2 || "
                        "'|' || Page_Title2 || '|' || SHA2_256 || '|' || MD5 || '|' || SHA3_256 FROM Evidence;"),
                 QStringLiteral("E-20240101-100000000UTC|C-20240101-090000000UTC|A-20240101-093000000UTC|1|Pageshot|"
                                "Pageshot|page-1.PNG|/Evidences/E-1/page-1.PNG|UA 2|Title 2|%1|%2|%3")
                     .arg(digest, file->fileInfo()->hashInfo()->md5(), file->fileInfo()->hashInfo()->sha3_256()));
        // The stored picture is the file, byte for byte.
        QFile stored(file->Path);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // SQLite's hex() gives capital letters and QByteArray::toHex() small ones, hence
        // toUpper().
        QCOMPARE(sqlite(m_path, "SELECT hex(Image) FROM Evidence;"),
                 QString::fromLatin1(stored.readAll().toHex().toUpper()));

        // The stored file is found again by its relative path, exactly.
        const EvidenceFile probe(file->Path, m_acquisitionFolder, Enums::EvidenceType::Unknown, "E-x");
        // The probe has another evidence ID and type than the recorded file, so only the path can
        // produce the match. The cast is needed because EvidenceExist() takes a pointer to a
        // non-const object.
        QVERIFY(m_database->EvidenceExist(const_cast<EvidenceFile*>(&probe)));
        // Differs from the stored path only in ".png" against ".PNG"; a comparison that ignored
        // case would report this file as recorded.
        const EvidenceFile otherCase(evidencePath("page-1.png"), m_acquisitionFolder, Enums::EvidenceType::Unknown,
                                     "E-x");
        QVERIFY(!m_database->EvidenceExist(const_cast<EvidenceFile*>(&otherCase)));
    }

    // A file whose evidence row cannot be written leaves no half-recorded event.
    void failedEvidenceInsertLeavesNothing_data()
    {
        // The expected text is only the start of the message: in the second row the database's own
        // error text follows it.
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no session") << false << "evidence session information is null";
        QTest::newRow("constraint") << true << "unable to insert evidence: ";
    }

    void failedEvidenceInsertLeavesNothing()
    {
        QFETCH(bool, withSession);
        QFETCH(QString, expected);
        if (withSession) {
            // A trigger stands for any failure of the evidence insert.
            bool ok = false;
            // The trigger touches only the Evidence table, so the custody insert by itself could
            // succeed. That is what makes the later count of zero custody rows proof of a
            // rollback. The flag is checked because without the trigger the case would test
            // nothing.
            sqlite(m_path,
                   "CREATE TRIGGER refuse BEFORE INSERT ON Evidence BEGIN SELECT RAISE(ABORT, 'disk full'); END;", &ok);
            QVERIFY(ok);
            // Opens the existing file again with the trigger in its schema. The new object is
            // created before the assignment lets go of the old one, so both are open on the file
            // for a moment.
            m_database = AcquisitionDatabase::create(m_path, m_session->acquisitionId(), 0, false);
        }
        auto file = makeFile("shot.png", Enums::EvidenceType::Screenshot);
        Event event(Enums::EventType::User, "Screenshot", file.get(), Enums::EvidenceType::Screenshot);
        // A marker: a recorded event would come out with row number 1. Finding 41 afterwards shows
        // that a rolled-back insert does not leave its number in the event, where a later
        // AddEvidence() could take it for a real row.
        event.id = 41;
        QVERIFY(!m_database->AddEvent(&event, withSession ? m_session : QSharedPointer<SessionInfo>(), "x"));
        QCOMPARE(event.id, 41);
        QVERIFY2(m_database->lastError().startsWith(expected), qPrintable(m_database->lastError()));
        // Both tables have to be empty; a custody row without its evidence would be the
        // half-recorded state this test excludes.
        QCOMPARE(count("ChainOfCustody"), QStringLiteral("0"));
        QCOMPARE(count("Evidence"), QStringLiteral("0"));
        // Only the second data row created the trigger. It is removed before cleanup() runs
        // checksPass() on the file.
        if (withSession)
            sqlite(m_path, "DROP TRIGGER refuse;");
    }

    void eventWithoutFile()
    {
        Event first(Enums::EventType::Enviromental, "Session started", Enums::EvidenceType::Unknown);
        QVERIFY(m_database->AddEvent(&first, m_session, QString()));
        QCOMPARE(first.id, 1);
        // Recording the same object again adds a second row instead of updating the first, and the
        // number in the event moves from 1 to 2.
        QVERIFY(m_database->AddEvent(&first, m_session, QString()));
        QCOMPARE(first.id, 2);
        // DISTINCT folds the two equal rows into one. The result also shows that the unused
        // columns hold empty text, since a NULL would have made the joined value NULL. The event
        // type is stored under the enum key's own spelling, so renaming the key would change what
        // is written.
        QCOMPARE(sqlite(m_path, "SELECT DISTINCT Event_Type || '|' || URL || '|' || Remote_IP || '|' || "
                                "Evidence_Filename || '|' || Evidence_Hash_SHA2_256 FROM ChainOfCustody;"),
                 QStringLiteral("Enviromental||||"));
        QCOMPARE(count("Evidence"), QStringLiteral("0"));

        // An event that was never recorded cannot carry evidence.
        auto file = makeFile("source.mhtml", Enums::EvidenceType::PageSource);
        // A new event has id 0, which AddEvidence() must refuse, as there is no custody row to
        // point to.
        Event unrecorded(Enums::EventType::Browser, "Source", file.get(), Enums::EvidenceType::Pageshot);
        QVERIFY(!m_database->AddEvidence(&unrecorded, m_session));
        QCOMPARE(count("Evidence"), QStringLiteral("0"));
        // After recording, a non-PNG file stores an empty text as its picture.
        QVERIFY(m_database->AddChainOfCustody(&unrecorded, "x"));
        // Numbers 1 and 2 went to the event above. Called one by one, the two steps need this
        // order: the custody row first, which sets the id, then the evidence.
        QCOMPARE(unrecorded.id, 3);
        QVERIFY(m_database->AddEvidence(&unrecorded, m_session));
        QCOMPARE(sqlite(m_path, "SELECT typeof(Image) || ':' || length(Image) FROM Evidence;"),
                 QStringLiteral("text:0"));
    }

    // On a direct route an event names the address its host resolves to: a
    // host written as an address at once (the event is recorded without
    // waiting for a look-up); a name once the look-up started ahead answers.
    void remoteAddressOnADirectRoute()
    {
        // The setting applies to all events in the process, not to one database, so init() does
        // not reset it.
        Event::setHostLookup(Event::HostLookup::DirectRoute);
        // A failed QCOMPARE returns from the function at once; the guard still runs then, so later
        // tests do not start with look-ups on.
        const auto off = qScopeGuard([] { Event::setHostLookup(Event::HostLookup::Off); });
        Event v4(Enums::EventType::System, "Page source saved", "http://127.0.0.1:8080/bands", "", "", "", "", "",
                 Enums::EvidenceType::Pageshot);
        QVERIFY(m_database->AddEvent(&v4, m_session, QString()));
        // The brackets belong to the URL syntax only: "[::1]" in the address is stored as "::1".
        Event v6(Enums::EventType::System, "Page source saved", "http://[::1]:8080/seven", "", "", "", "", "",
                 Enums::EvidenceType::Pageshot);
        QVERIFY(m_database->AddEvent(&v6, m_session, QString()));
        QCOMPARE(sqlite(m_path, "SELECT group_concat(Remote_IP, ',') FROM ChainOfCustody;"),
                 QStringLiteral("127.0.0.1,::1"));
        const QString named = QStringLiteral("http://localhost:8080/bands");
        // Only starts the look-up. The answer comes later, which is why the check below has to
        // poll.
        Event::lookUpAhead(named);
        // Builds a new event on each call, because what is tested is whether an event created
        // after the answer has the address from the start.
        const auto address = [&named] {
            return Event(Enums::EventType::System, "Page source saved", named, "", "", "", "", "",
                         Enums::EvidenceType::Pageshot)
                .remoteIP;
        };
        // QTRY_VERIFY keeps the event loop running between attempts, so a pending answer can be
        // delivered. Either loopback address is accepted, since the system decides which one
        // "localhost" gives.
        QTRY_VERIFY(QStringList({QStringLiteral("127.0.0.1"), QStringLiteral("::1")}).contains(address()));
    }

    // A host that the web engine reached is named by its address in the first
    // row of that host, with no look-up (a download from "localhost" whose
    // host no row named before had none), as the engine's traffic record
    // gives it: with or without its port, IPv6 in brackets or not.
    void reachedAddressNamesTheFirstRowOfItsHost_data()
    {
        // Every row has a host of its own: noteReachedAddress() is static and outlives the
        // database of one run, so a shared host could pass thanks to an earlier row's address.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("named");
        QTest::newRow("name and port") << "http://download.reached.test:8080/file"
                                       << "127.0.0.1:8080"
                                       << "127.0.0.1";
        QTest::newRow("address alone") << "https://page.reached.test/"
                                       << "127.0.0.2"
                                       << "127.0.0.2";
        QTest::newRow("IPv6 with port") << "https://six.reached.test/"
                                        << "[::1]:443"
                                        << "::1";
        // Without brackets there is no port to cut off. Cutting "::1" at its last colon would
        // leave only ":", so an address with several colons and no brackets has to be kept whole.
        QTest::newRow("IPv6 alone") << "https://bare-six.reached.test/"
                                    << "::1"
                                    << "::1";
    }

    void reachedAddressNamesTheFirstRowOfItsHost()
    {
        QFETCH(QString, url);
        QFETCH(QString, reached);
        QFETCH(QString, named);
        Event::setHostLookup(Event::HostLookup::DirectRoute);
        const auto off = qScopeGuard([] { Event::setHostLookup(Event::HostLookup::Off); });
        // Has to come before the event is built: remoteIP is compared right after construction,
        // with no turn of the event loop in between.
        Event::noteReachedAddress(QUrl(url), reached);
        Event event(Enums::EventType::User, "File Download", url, "", "", "", "", "",
                    Enums::EvidenceType::FileDownload);
        QCOMPARE(event.remoteIP, named);
        QVERIFY(m_database->AddEvent(&event, m_session, QString()));
        QCOMPARE(sqlite(m_path, QStringLiteral("SELECT Remote_IP FROM ChainOfCustody WHERE id = %1;").arg(event.id)),
                 named);
    }

    void vanishedPngStillRecorded()
    {
        auto file = makeFile("gone.png", Enums::EvidenceType::Screenshot);
        // The EvidenceFile was built while the file existed; only the picture's bytes are gone
        // when the event is recorded. The event must not be lost because of that.
        QVERIFY(QFile::remove(file->Path));
        Event event(Enums::EventType::User, "Screenshot", file.get(), Enums::EvidenceType::Screenshot);
        QVERIFY(m_database->AddEvent(&event, m_session, "x"));
        // length() of a NULL would be NULL, so "0" means that an empty value was stored.
        QCOMPARE(sqlite(m_path, "SELECT length(Image) FROM Evidence;"), QStringLiteral("0"));
    }

    void notReady()
    {
        // The folder "missing" does not exist. create() still returns an object, so callers have
        // to ask isReady() or read lastError() instead of testing the pointer.
        auto closed = AcquisitionDatabase::create(m_folder.filePath("missing/x.sqlite"), "A-1", 0, true);
        Event event(Enums::EventType::System, "x", Enums::EvidenceType::Unknown);
        QVERIFY(!closed->AddEvent(&event, m_session, "x"));
        QCOMPARE(closed->lastError(), QStringLiteral("acquisition database is not ready"));
        // Asked on the ready database, so that the null event is the only possible reason for the
        // refusal.
        QVERIFY(!m_database->AddEvent(nullptr, m_session, "x"));
        QCOMPARE(m_database->lastError(), QStringLiteral("event is null"));
    }

    void pathWithQuotesFoundAgain()
    {
        // A single quote ends an SQL text and a double quote an SQL name, so the path is found
        // again only if it reaches the statement as a value both on writing and on searching.
        auto file = makeFile("it's \"quoted\".png", Enums::EvidenceType::Screenshot);
        Event event(Enums::EventType::User, "Screenshot", file.get(), Enums::EvidenceType::Screenshot);
        QVERIFY(m_database->AddEvent(&event, m_session, "x"));
        const EvidenceFile probe(file->Path, m_acquisitionFolder, Enums::EvidenceType::Unknown, "E-x");
        QVERIFY(m_database->EvidenceExist(const_cast<EvidenceFile*>(&probe)));
    }

    void eventTimes()
    {
        // With no events the answer is a null time, not the start of 1970.
        QVERIFY(m_database->GetLastEventTimeStamp().isNull());
        Event later(Enums::EventType::System, "later", Enums::EvidenceType::Unknown);
        later.timeStamp = QDateTime::fromMSecsSinceEpoch(1700000000123, QTimeZone::utc());
        Event earlier(Enums::EventType::System, "earlier", Enums::EvidenceType::Unknown);
        // One minute older but inserted second, so row order and time order disagree: row 1 holds
        // the later time.
        earlier.timeStamp = later.timeStamp.addSecs(-60);
        QVERIFY(m_database->AddEvent(&later, m_session, "x"));
        QVERIFY(m_database->AddEvent(&earlier, m_session, "x"));
        const QDateTime first = m_database->GetEventTimeStamp("1");
        QCOMPARE(first, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20, 123), QTimeZone::utc()));
        // QDateTime's == compares moments, so a local time for the same moment would pass the line
        // above; the time zone needs this check of its own.
        QCOMPARE(first.timeSpec(), Qt::UTC);
        // The last event is the last inserted one, not the latest time.
        QCOMPARE(m_database->GetLastEventTimeStamp(), earlier.timeStamp);
        // An unknown number and a text that is no number both give a null time.
        QVERIFY(m_database->GetEventTimeStamp("99").isNull());
        QVERIFY(m_database->GetEventTimeStamp("abc").isNull());
    }

    void discardFailedTransfer_data()
    {
        QTest::addColumn<QString>("rows"); // Type:Parent_Type:Acquisition_ID, separated by spaces
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("error");
        const QString own = "A-20240101-093000000UTC";
        // Summary and log rows alone are what an unfinished recording leaves, so they may go. A
        // row of type Video marks a completed one and blocks the removal, as does a row of another
        // acquisition.
        QTest::newRow("video baseline") << "Summary:Video:" + own + " Log:Video:" + own << true << true << "";
        QTest::newRow("completed video") << "Summary:Video:" + own + " Video:Video:" + own << true << false
                                         << "refusing to discard completed or non-video evidence";
        QTest::newRow("other acquisition")
            << "Summary:Video:A-other" << true << false << "refusing to discard completed or non-video evidence";
        // Nothing to remove counts as success, so clean-up can be called without looking first.
        QTest::newRow("no rows") << "" << true << true << "";
        QTest::newRow("download baseline") << "Summary:FileDownload:" + own << false << true << "";
        // The file's own row does not block the removal as long as no Archive row stands beside
        // it; the next case adds one and is refused.
        QTest::newRow("download file not sealed")
            << "FileDownload:FileDownload:" + own + " Summary:FileDownload:" + own << false << true << "";
        QTest::newRow("sealed download") << "FileDownload:FileDownload:" + own + " Archive:FileDownload:" + own << false
                                         << false << "refusing to discard persisted or unrelated download evidence";
        QTest::newRow("persisted download") << "FileDownloadAsPartOfEvidence:FileDownload:" + own << false << false
                                            << "refusing to discard persisted or unrelated download evidence";
    }

    void discardFailedTransfer()
    {
        QFETCH(QString, rows);
        QFETCH(bool, video);
        QFETCH(bool, expected);
        QFETCH(QString, error);
        // Creates custody row 1, to which the evidence rows inserted below refer.
        Event event(Enums::EventType::Browser, "transfer", Enums::EvidenceType::Video);
        QVERIFY(m_database->AddEvent(&event, m_session, "x"));
        QString sql;
        // "Summary:Video:A-x Log:Video:A-x" gives two rows of three parts each. This works because
        // the IDs contain neither spaces nor colons, and skipping empty parts turns "" into no
        // rows.
        for (const QString& row : rows.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = row.split(':');
            sql += QStringLiteral("INSERT INTO Evidence (Evidence_ID, Event_ID, Type, Parent_Type, Acquisition_ID) "
                                  "VALUES ('E-t', 1, '%1', '%2', '%3');")
                       .arg(parts.at(0), parts.at(1), parts.at(2));
        }
        // This row would qualify for removal by type and acquisition, but it belongs to another
        // evidence ID. It has to survive every case, which shows that the deletion is limited to
        // the ID asked for.
        sql += "INSERT INTO Evidence (Evidence_ID, Event_ID, Type, Parent_Type, Acquisition_ID) VALUES ('E-keep', 1, "
               "'Summary', 'Video', 'A-20240101-093000000UTC');";
        sqlite(m_path, sql);
        const int before = count("Evidence").toInt();

        const bool result =
            video ? m_database->DiscardFailedVideoEvidence("E-t") : m_database->DiscardFailedDownloadEvidence("E-t");
        QCOMPARE(result, expected);
        QCOMPARE(m_database->lastError(), error);
        // In "video baseline" three rows shrink to one, the E-keep row; in "completed video" all
        // three stay. A refusal must not remove a part of the rows.
        QCOMPARE(count("Evidence").toInt(), expected ? 1 : before);
        // The custody row stays in both outcomes: the attempt remains on record even when its
        // evidence is discarded.
        QCOMPARE(count("ChainOfCustody"), QStringLiteral("1"));

        // An empty ID is an error with its own message, unlike an ID that merely has no rows.
        QVERIFY(!m_database->DiscardFailedVideoEvidence(QString()));
        QCOMPARE(m_database->lastError(),
                 QStringLiteral("failed transfer evidence has no valid database context or ID"));
    }

    void comments()
    {
        // Both start with a leftover text, so the check below proves that the call clears them and
        // does not just leave them alone.
        QString comment = "stale";
        QString error = "stale";
        // No comment is a successful, empty answer; the returned flag is what tells it from a
        // failed read.
        QVERIFY(m_database->TryGetEvidenceComment("E-1", &comment, &error));
        QVERIFY(comment.isEmpty() && error.isEmpty());
        // The doubled quote is SQL's way to write one quote inside a text, so one quote has to
        // come back.
        sqlite(m_path, "INSERT INTO EvidenceMeta VALUES ('E-1', 'Seen on the seller''s page');");
        QVERIFY(m_database->TryGetEvidenceComment("E-1", &comment, &error));
        QCOMPARE(comment, QStringLiteral("Seen on the seller's page"));
        QCOMPARE(m_database->GetEvidenceComment("E-1"), comment);

        // Any thread, also on a closed object.
        QString fromWorker;
        // The lambda writes fromWorker by reference. The test reads it only after wait() has
        // returned, so the two threads never use it at the same time. QThread::create() hands over
        // an unstarted thread that the caller has to delete.
        QThread* worker = QThread::create([&]() { fromWorker = m_database->GetEvidenceComment("E-1"); });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        QCOMPARE(fromWorker, comment);

        // An older file without the comment table answers an empty comment.
        const QString older = m_folder.filePath(QStringLiteral("older%1.sqlite").arg(m_counter));
        QVERIFY(makeFromFixture("older-layout.sql", older));
        auto readOnly = AcquisitionDatabase::create(older, "A-1", 0, true);
        QVERIFY(readOnly->isReady());
        QVERIFY(readOnly->TryGetEvidenceComment("E-1", &comment, &error));
        QVERIFY(comment.isEmpty());
        readOnly->Close();
        // Reading a comment has to succeed after Close(), in contrast to the traffic calls, which
        // answer a closed database with an error code.
        QVERIFY(readOnly->TryGetEvidenceComment("E-1", &comment, &error));
    }

    void domainsAndHistory()
    {
        Event first(Enums::EventType::Browser, "visit", "https://example.org/a", "", "", "", "", "",
                    Enums::EvidenceType::Unknown);
        Event second(Enums::EventType::Browser, "visit", "https://example.org/b", "", "", "", "", "",
                     Enums::EvidenceType::Unknown);
        Event capitals(Enums::EventType::Browser, "visit", "https://EXAMPLE.org/c", "", "", "", "", "",
                       Enums::EvidenceType::Unknown);
        capitals.domain = "EXAMPLE.org"; // as the engine may report it
        m_database->AddHistory(&first);
        m_database->AddHistory(&second);
        // A repeated visit adds another history row but no domain row: three visits end up under
        // domain 1.
        m_database->AddHistory(&first);
        m_database->AddHistory(&capitals);
        // Domain names are told apart by case, so "EXAMPLE.org" gets row 2 instead of joining row
        // 1.
        QCOMPARE(sqlite(m_path, "SELECT group_concat(ID || '=' || URL) FROM Domain;"),
                 QStringLiteral("1=example.org,2=EXAMPLE.org"));
        QCOMPARE(sqlite(m_path, "SELECT group_concat(Domain_ID || '>' || User_Request_Url) FROM History;"),
                 QStringLiteral("1>https://example.org/a,1>https://example.org/b,1>https://example.org/a,"
                                "2>https://EXAMPLE.org/c"));
        // Visits without an error leave both error columns NULL, not 0 or empty text.
        QCOMPARE(sqlite(m_path, "SELECT count(*) FROM History WHERE URL_ErrorCode IS NOT NULL OR "
                                "URL_ErrorCode_Descrption IS NOT NULL;"),
                 QStringLiteral("0"));
    }

    // Goes through the traffic calls on an open database and then on a closed one. Body calls
    // answer with a result code, and AddRequestResponse() disposes of the record in either state.
    // Codes are cast to int so that a failed comparison prints numbers.
    void trafficWithoutStore()
    {
        // Mode 0: the traffic table has no store.
        QCOMPARE(int(m_database->beginRequestResponseBody({}, 10, "stream").code),
                 int(RequestResponseBodyStore::Result::Code::Unavailable));
        const auto preview =
            m_database->previewLinkedRequestResponseBody(1, RequestResponseBodyStore::Direction::Response, 10);
        QCOMPARE(int(preview.result.code), 2);
        QVERIFY(preview.data.isEmpty());

        // A record that is not free to hand over is rejected and deleted later.
        QObject owner;
        // The parent is what makes this record not free. QPointer turns null when its object is
        // deleted, so it can be tested without touching the deleted record.
        QPointer<RequestResponse> owned =
            new RequestResponse(1, "", 0, 0, "GET", QUrl("https://example.org"), QUrl(), QUrl(), 0, 0, "", "", &owner);
        m_database->AddRequestResponse(owned);
        // Deletion is deferred, so the event loop has to run before the pointer turns null. The
        // owner is still alive here and therefore cannot be what deleted the record.
        QTRY_VERIFY(owned.isNull());

        m_database->Close();
        const auto chunk = m_database->readRequestResponseBodyChunk({}, 0, 10);
        QCOMPARE(int(chunk.result.code), 2);
        QCOMPARE(chunk.result.errorText, AcquisitionDatabase::UnavailableStoreMessage);
        QPointer<RequestResponse> free =
            new RequestResponse(2, "", 0, 0, "GET", QUrl("https://example.org"), QUrl(), QUrl(), 0, 0, "", "");
        // Even a closed database takes over the record: the caller must neither delete it nor use
        // it after this call.
        m_database->AddRequestResponse(free);
        QTRY_VERIFY(free.isNull());
    }
};

// Runs the tests under QCoreApplication, which supplies the event loop that look-up answers and
// deferred deletions need, without a window system.
QTEST_GUILESS_MAIN(TestAcquisitionEvents)
#include "tst_acquisition_events.moc"
