// Reading an acquisition's evidence back: the full lists and the case manager's
// short form from a fixture acquisition, records that load their stored picture
// or mail only when asked, and failures that leave the acquisition unchanged.

#include "AcquisitionDbTestSupport.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace AcquisitionDbTest;

namespace {

// The elements must be Evidence objects, because the cast result is used without a check. Lists
// that hold a plain QObject as a placeholder are therefore compared as pointer lists and not
// passed here. The order of the list is kept, so a comparison also checks the order of the
// records.
QStringList fileNames(const QList<QObject*>& list)
{
    QStringList names;
    for (const QObject* object : list)
        names << qobject_cast<const Evidence*>(object)->fileName();
    return names;
}

// Finds a record by its row ID in the Evidence table, not by its place in the list. Gives null
// when no record has that row; as in fileNames, each element looked at must be an Evidence.
Evidence* byRow(const QList<QObject*>& list, int rowId)
{
    for (QObject* object : list) {
        auto* evidence = qobject_cast<Evidence*>(object);
        if (evidence->rowId == rowId)
            return evidence;
    }
    return nullptr;
}

} // namespace

// QtTest runs the slots in the order they are declared, after initTestCase has built the fixture
// once; if that fails, the rest are skipped. The tests share the folder, the storage and the
// database at m_path. After the setup only lazyContent rewrites that database, and it comes after
// the tests that compare its content, so a new test that needs the picture of row 3 must run
// before it or use a copy.
class TestEvidenceReading : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last: the storage that works in this folder is released
    // before the folder is deleted.
    QTemporaryDir m_folder;
    QString m_path;
    SessionInfo* m_session = nullptr;
    QSharedPointer<Storage> m_storage;
    // SHA-256 of the PNG file as written, before it went into the database; lazyContent compares
    // the bytes it gets back with it.
    QString m_pictureSha;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Owned by the test object through its QObject parent, so it is deleted only after the
        // members, among them m_storage, which was given this pointer.
        m_session = new SessionInfo("6.4", "2026-01-01", this);
        m_session->setCaseId("C-1");
        m_session->setAcquisitionId("A-1");
        m_storage.reset(new Storage(m_session, m_folder.path(), true));
        QVERIFY(QDir().mkpath(m_storage->EvidenceRootDirectory()));
        m_path = m_storage->AcquisitionDbFile();
        // Creates the database file and drops the returned handle at once, so this handle is not
        // held open while the fixture is put in the same place. The tests pass true as the last
        // argument when they open a database that already exists.
        AcquisitionDatabase::create(m_path, "A-1", 0, false).reset();
        QVERIFY(makeFromFixture("evidence-rows.sql", m_path));

        // A real picture in the second page-shot row, and the summary document of
        // the page-shot evidence.
        const QString picture = m_folder.filePath("page.png");
        QVERIFY(writePng(picture, Qt::red, 5, 4));
        m_pictureSha = sha256sum(picture);
        bool ok = false;
        // readfile() belongs to the sqlite3 command-line shell, not to the SQLite library, so this
        // statement would fail in a QSqlQuery. Row 3 is the record that lazyContent loads.
        sqlite(m_path, QStringLiteral("UPDATE Evidence SET Image = readfile('%1') WHERE ID = 3;").arg(picture), &ok);
        QVERIFY(ok);
        // The name is the evidence id followed by "-summary.json". Only this one evidence gets
        // such a document, which leaves the download in fullLists without one.
        QFile summary(m_storage->EvidenceRootDirectory() + "/E-20240101-100000000UTC-summary.json");
        QVERIFY(summary.open(QIODevice::WriteOnly));
        summary.write("{\n}\n");
        summary.close();
        QVERIFY(checksPass(m_path));
    }

    void fullLists()
    {
        auto database = AcquisitionDatabase::create(m_path, "A-1", 0, true);
        QVERIFY2(database->isReady(), qPrintable(database->lastError()));
        Acquisition acquisition;
        // Set before the reading, since the records are expected to carry the investigator's name
        // of the acquisition they are read into.
        acquisition.setInvestigator("Ada Lovelace");
        QSignalSpy evidencesChanged(&acquisition, &Acquisition::evidencesChanged);
        // Fills the lists by kind: the six rows give six entries in the list of all evidences,
        // five without the archive, and then three screenshots, one download, one mail and one
        // archive.
        database->GetEvidences(&acquisition, m_storage);

        QCOMPARE(fileNames(acquisition.allEvidences()),
                 QStringList({"page-1.png", "page-2.png", "page-3.png", "file.zip", "mail.eml",
                              "E-20240101-100000000UTC.zip"}));
        QCOMPARE(fileNames(acquisition.evidences()),
                 QStringList({"page-1.png", "page-2.png", "page-3.png", "file.zip", "mail.eml"}));
        QCOMPARE(fileNames(acquisition.screenshots()), QStringList({"page-1.png", "page-2.png", "page-3.png"}));
        QCOMPARE(fileNames(acquisition.downloads()), QStringList({"file.zip"}));
        QCOMPARE(fileNames(acquisition.mails()), QStringList({"mail.eml"}));
        QCOMPARE(fileNames(acquisition.evidencesArchive()), QStringList({"E-20240101-100000000UTC.zip"}));
        // One signal for the whole reading, not one per record or per list, so whatever listens to
        // it updates once.
        QCOMPARE(evidencesChanged.count(), 1);

        const Evidence* first = byRow(acquisition.allEvidences(), 2);
        QVERIFY(first);
        // The records are children of the acquisition and are deleted with it; pointers taken from
        // its lists must not outlive it.
        QCOMPARE(first->parent(), &acquisition);
        QCOMPARE(first->investigator, QStringLiteral("Ada Lovelace"));
        QCOMPARE(first->uid(), QStringLiteral("E-20240101-100000000UTC"));
        QCOMPARE(first->url2(), QStringLiteral("https://example.org/second"));
        QCOMPARE(first->ua2(), QStringLiteral("UA two"));
        QCOMPARE(first->pageTitle2(), QStringLiteral("Second page"));
        QCOMPARE(first->domain(), QStringLiteral("example.org"));
        QCOMPARE(first->sha2_256(), QStringLiteral("sha-page-1"));
        QCOMPARE(first->type(), QStringLiteral("Pageshot"));
        // 1704103200000 ms is 2024-01-01 10:00:00 UTC, the same moment that the evidence id spells
        // as 20240101-100000000UTC.
        QCOMPARE(first->timeStamp(), QDateTime::fromMSecsSinceEpoch(1704103200000, Qt::UTC));
        // The record keeps the absolute path of its database file, so the path does not depend on
        // the working directory at the time of a later load.
        QCOMPARE(first->databasePath(), QFileInfo(m_path).absoluteFilePath());
        // The expected digest is computed from the file itself, so the text written in
        // initTestCase may change without touching this check.
        QCOMPARE(first->summary()->hashInfo()->sha2_256(),
                 sha256sum(m_storage->EvidenceRootDirectory() + "/E-20240101-100000000UTC-summary.json"));
        // No summary document: the record is still listed, with an empty summary.
        const Evidence* download = byRow(acquisition.allEvidences(), 5);
        QCOMPARE(download->summary()->size(), 0);
        QVERIFY(download->summary()->hashInfo()->sha2_256().isEmpty());
    }

    void managerShortForm()
    {
        auto database = AcquisitionDatabase::create(m_path, "A-1", 0, true);
        Acquisition acquisition;
        // A placeholder that stands for an earlier result. If it is still in a list after the
        // reading, that list was left alone; it is compared by address and is no Evidence.
        QObject previous;
        acquisition.setAllEvidences({&previous});
        acquisition.setDownloads({&previous});
        // The short form replaces the evidences, the mails and the archives. The list of all
        // evidences and the downloads keep what they held, which the two placeholder checks at the
        // end of this block prove.
        QVERIFY(database->TryGetEvidences4Manager(&acquisition, m_storage));
        // One record per capture evidence, from its first capture row.
        QCOMPARE(fileNames(acquisition.evidences()), QStringList({"page-1.png"}));
        QCOMPARE(byRow(acquisition.evidences(), 2)->uid(), QStringLiteral("E-20240101-100000000UTC"));
        QCOMPARE(fileNames(acquisition.mails()), QStringList({"mail.eml"}));
        QCOMPARE(fileNames(acquisition.evidencesArchive()), QStringList({"E-20240101-100000000UTC.zip"}));
        QCOMPARE(acquisition.allEvidences(), QList<QObject*>({&previous}));
        QCOMPARE(acquisition.downloads(), QList<QObject*>({&previous}));

        // A closed database answers false and changes nothing.
        database->Close();
        // Lists of pointers are equal only if they hold the same objects, so this also catches
        // records that were deleted and built anew with equal values.
        const QList<QObject*> before = acquisition.evidences();
        QVERIFY(!database->TryGetEvidences4Manager(&acquisition, m_storage));
        QCOMPARE(acquisition.evidences(), before);
    }

    // A sealed evidence has two archive rows, its evidence archive and its
    // package; the package list names each evidence once, by the package that was
    // sealed and the digests recorded for it. An evidence whose package was never
    // built keeps its evidence archive.
    void packageListNamesEachEvidenceOnce()
    {
        const QString path = m_folder.filePath("sealed.sqlite");
        AcquisitionDatabase::create(path, "A-1", 0, false).reset();
        const QStringList ids{"E-20240102-100000000UTC", "E-20240102-110000000UTC", "E-20240102-120000000UTC"};
        QString rows;
        // All rows get the same time, so time cannot decide which archive row wins or how the list
        // is ordered. The digest label goes into all three digest columns, for example
        // "sha2-package-0", and so shows from which row a digest was taken.
        const auto row = [&rows](const QString& id, const QString& name, const QString& digest) {
            rows += QStringLiteral("INSERT INTO Evidence (Evidence_ID, Case_ID, Acquisition_ID, TimeStamp_UTC, Type, "
                                   "Parent_Type, FileName, FilePath, MD5, SHA2_256, SHA3_256, URL) VALUES ('%1', "
                                   "'C-1', 'A-1', 1704189600000, 'Archive', 'Screenshot', '%2', 'Evidences/%2', "
                                   "'md5-%3', 'sha2-%3', 'sha3-%3', 'https://example.org/%1');\n")
                        .arg(id, name, digest);
        };
        // The rows of the three evidences are interleaved on purpose. Ordered by the chosen row
        // the list would be 0, 2, 1, because the package of the second evidence is inserted last;
        // the expected order is 0, 1, 2.
        row(ids[0], ids[0] + "-archive.zip", "archive-0");
        row(ids[1], ids[1] + "-archive.zip", "archive-1");
        row(ids[0], ids[0] + ".zip", "package-0");
        row(ids[2], ids[2] + "-archive.zip", "archive-2");
        row(ids[1], ids[1] + ".zip", "package-1");
        bool ok = false;
        sqlite(path, rows, &ok);
        QVERIFY(ok);
        // The first package lies in the evidence folder; the second is gone.
        const QString package = m_storage->EvidenceRootDirectory() + '/' + ids[0] + ".zip";
        {
            // The inner block closes the file, so that its bytes are on disk before the size is
            // read.
            QFile file(package);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("package bytes");
        }
        // The evidence folder is shared with the other tests, and a failed QVERIFY or QCOMPARE
        // returns from the function early; the guard removes the package in that case too.
        const auto cleanup = qScopeGuard([&] { QFile::remove(package); });

        // Both readings must give the same package list, so the same checks run on each, with a
        // new acquisition and a newly opened database.
        for (const bool managerForm : {false, true}) {
            auto database = AcquisitionDatabase::create(path, "A-1", 0, true);
            QVERIFY(database->isReady());
            Acquisition acquisition;
            if (managerForm)
                QVERIFY(database->TryGetEvidences4Manager(&acquisition, m_storage));
            else
                database->GetEvidences(&acquisition, m_storage);
            QCOMPARE(fileNames(acquisition.evidencesArchive()),
                     QStringList({ids[0] + ".zip", ids[1] + ".zip", ids[2] + "-archive.zip"}));
            const auto* first = qobject_cast<const Evidence*>(acquisition.evidencesArchive().at(0));
            QCOMPARE(first->uid(), ids[0]);
            QCOMPARE(first->parentType(), QStringLiteral("Screenshot"));
            QCOMPARE(first->archive()->fileName(), ids[0] + ".zip");
            // The row stores the relative path 'Evidences/<name>', while the archive's file info
            // names the full path in the storage's evidence folder.
            QCOMPARE(first->archive()->filePath(), package);
            // "package bytes" is 13 bytes long. The inserted rows give no size, so this one comes
            // from the file on disk.
            QCOMPARE(first->archive()->size(), qint64(13));
            QCOMPARE(first->archive()->hashInfo()->sha2_256(), QStringLiteral("sha2-package-0"));
            QCOMPARE(first->archive()->hashInfo()->md5(), QStringLiteral("md5-package-0"));
            QCOMPARE(first->archive()->hashInfo()->sha3_256(), QStringLiteral("sha3-package-0"));
            // The file of this package does not exist, yet its name and digests are still given,
            // since they come from the row.
            const auto* second = qobject_cast<const Evidence*>(acquisition.evidencesArchive().at(1));
            QCOMPARE(second->archive()->fileName(), ids[1] + ".zip");
            QCOMPARE(second->archive()->hashInfo()->sha2_256(), QStringLiteral("sha2-package-1"));
            // The full reading still lists every archive row.
            if (!managerForm)
                QCOMPARE(acquisition.allEvidences().size(), 5);
            else
                QCOMPARE(acquisition.findChildren<Evidence*>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
            database->Close();
        }
    }

    // A downloaded file's evidence is listed by the snapshot of the page that
    // offered it, and names the file's address and its domain; a file that the
    // page made itself names no site, and the page's address stands. Each
    // evidence has its own start (its id) and end (its package recorded); one
    // never sealed has no end.
    void downloadEvidenceNamesItsFile_data()
    {
        QTest::addColumn<QString>("fileUrl");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("domain");
        // The address keeps its port and query, while the domain is the host alone:
        // "files.example.net", without ":8443".
        QTest::newRow("another site and port") << "https://files.example.net:8443/get?name=report.pdf"
                                               << "https://files.example.net:8443/get?name=report.pdf"
                                               << "files.example.net";
        QTest::newRow("made by the page as data") << "data:text/csv;base64,YSxiCg=="
                                                  << "https://example.org/downloads"
                                                  << "example.org";
        QTest::newRow("made by the page as blob") << "blob:https://example.org/0b5e7c2a"
                                                  << "https://example.org/downloads"
                                                  << "example.org";
    }

    void downloadEvidenceNamesItsFile()
    {
        QFETCH(QString, fileUrl);
        QFETCH(QString, url);
        QFETCH(QString, domain);
        // Each data row gets a file of its own, for example
        // "download-another-site-and-port.sqlite", so the rows inserted for one case do not add to
        // those of the next.
        const QString path = m_folder.filePath(
            QStringLiteral("download-%1.sqlite").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
        AcquisitionDatabase::create(path, "A-1", 0, false).reset();
        const QString download = QStringLiteral("E-20240103-090000000UTC");
        const QString page = QStringLiteral("E-20240103-091000000UTC");
        QString rows;
        // The last four values are filled in by a single arg() call, so a percent sign followed by
        // a digit in a file address would not be taken for a placeholder.
        const auto row = [&rows](const QString& id, qint64 time, const QString& type, const QString& parent,
                                 const QString& name, const QString& address) {
            rows += QStringLiteral("INSERT INTO Evidence (Evidence_ID, Case_ID, Acquisition_ID, TimeStamp_UTC, Type, "
                                   "Parent_Type, FileName, FilePath, URL, Page_Title) VALUES ('%1', 'C-1', 'A-1', %2, "
                                   "'%3', '%4', '%5', 'Evidences/%1/%5', '%6', 'Downloads');\n")
                        .arg(id)
                        .arg(time)
                        .arg(type, parent, name, address);
        };
        const QString pageUrl = QStringLiteral("https://example.org/downloads");
        // The times are 09:00:01 for the snapshot, 09:00:05 for the file, 09:00:10 for the
        // evidence archive and 09:00:12 for the package, all different so that the checks can tell
        // which row a time came from.
        row(download, 1704272401000, "Screenshot", "FileDownload", "shot.png", pageUrl);
        row(download, 1704272405000, "FileDownload", "FileDownload", "20240103-090004000UTC.pdf", fileUrl);
        row(download, 1704272410000, "Archive", "FileDownload", download + "-archive.zip", fileUrl);
        row(download, 1704272412000, "Archive", "FileDownload", download + ".zip", fileUrl);
        row(page, 1704273001000, "Pageshot", "Pageshot", "page.png", pageUrl);
        // This evidence has only its "-archive.zip" row and no package, so it counts as not sealed
        // although an archive was recorded at 09:10:09.
        row(page, 1704273009000, "Archive", "Pageshot", page + "-archive.zip", pageUrl);
        bool ok = false;
        sqlite(path, rows, &ok);
        QVERIFY(ok);

        auto database = AcquisitionDatabase::create(path, "A-1", 0, true);
        QVERIFY(database->isReady());
        Acquisition acquisition;
        QVERIFY(database->TryGetEvidences4Manager(&acquisition, m_storage));
        QCOMPARE(fileNames(acquisition.evidences()), QStringList({"shot.png", "page.png"}));
        const auto* file = qobject_cast<const Evidence*>(acquisition.evidences().at(0));
        QCOMPARE(file->url(), url);
        QCOMPARE(file->domain(), domain);
        // The picture stays the snapshot's.
        QCOMPARE(file->type(), QStringLiteral("Screenshot"));
        // The start is 09:00:00, read from the id, and not 09:00:01, the time of the first row.
        QCOMPARE(file->startedAt(), QDateTime(QDate(2024, 1, 3), QTime(9, 0), Qt::UTC));
        // The end is the time of the package row, 09:00:12, and not that of the evidence archive
        // two seconds earlier.
        QCOMPARE(file->endedAt(), QDateTime::fromMSecsSinceEpoch(1704272412000, Qt::UTC));
        QVERIFY(!file->endedAtString().isEmpty());
        const auto* unsealed = qobject_cast<const Evidence*>(acquisition.evidences().at(1));
        QCOMPARE(unsealed->url(), pageUrl);
        QCOMPARE(unsealed->startedAt(), QDateTime(QDate(2024, 1, 3), QTime(9, 10), Qt::UTC));
        QVERIFY(!unsealed->endedAt().isValid());
        QVERIFY(unsealed->endedAtString().isEmpty());
        database->Close();
    }

    // A received database may hold any text as an evidence id: one not in the
    // evidence id form never becomes a path (it would leave the evidence folder).
    void evidenceIdNotInFormNamesNoPath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("parent folders") << "../../../outside";
        // Starts with a well-formed id, so a check of the beginning alone would accept it; the
        // whole text has to match.
        QTest::newRow("id then parent folders") << "E-20240101-100200000UTC/../../x";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("empty") << "";
        // Right in all but the first letter: the date, the time and the suffix have the form of an
        // evidence id, but the prefix must be "E-".
        QTest::newRow("case prefix") << "C-20240101-100200000UTC";
    }

    void evidenceIdNotInFormNamesNoPath()
    {
        QFETCH(QString, id);
        const QString copy = m_folder.filePath("hostile.sqlite");
        // QFile::copy does not overwrite, and each data row uses the same file name. On the first
        // run there is nothing to remove, so the result is ignored.
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_path, copy));
        bool ok = false;
        // Row 6 is the mail, which is why "mail.eml" is the one name missing from the full list
        // below and the list of mails is empty.
        sqlite(copy, QStringLiteral("UPDATE Evidence SET Evidence_ID = '%1' WHERE ID = 6;").arg(id), &ok);
        QVERIFY(ok);
        auto database = AcquisitionDatabase::create(copy, "A-1", 0, true);
        QVERIFY(database->isReady());

        // The full reading leaves the row out and keeps the others.
        Acquisition acquisition;
        database->GetEvidences(&acquisition, m_storage);
        QCOMPARE(fileNames(acquisition.allEvidences()),
                 QStringList({"page-1.png", "page-2.png", "page-3.png", "file.zip", "E-20240101-100000000UTC.zip"}));
        QVERIFY(acquisition.mails().isEmpty());

        // The case manager's overview fails as a whole and changes nothing.
        Acquisition overview;
        QObject previous;
        overview.setEvidences({&previous});
        // Unlike the full reading, the short form does not skip the row: it answers false, and the
        // earlier list stays.
        QVERIFY(!database->TryGetEvidences4Manager(&overview, m_storage));
        QCOMPARE(overview.evidences(), QList<QObject*>({&previous}));
        database->Close();
    }

    void failedReadingChangesNothing()
    {
        const QString broken = m_folder.filePath("broken.sqlite");
        // A valid SQLite file without an Evidence table, so the connection opens and it is the
        // reading itself that fails.
        sqlite(broken, "CREATE TABLE Other (x);");
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "broken");
        connection.setDatabaseName(broken);
        QVERIFY(connection.open());
        {
            Acquisition acquisition;
            QObject previous;
            acquisition.setEvidences({&previous});
            acquisition.setMails({&previous});
            // Counted before the call to show that a failed reading leaves no half-built record
            // behind as a child of the acquisition.
            const int children = acquisition.children().size();
            TableEvidence table;
            QVERIFY(!table.TryGetEvidences4Manager(connection, &acquisition, m_storage));
            QCOMPARE(acquisition.evidences(), QList<QObject*>({&previous}));
            QCOMPARE(acquisition.children().size(), children);

            // The full reading replaces earlier lists by empty ones.
            table.GetEvidences(connection, &acquisition, m_storage);
            QVERIFY(acquisition.evidences().isEmpty());
            QVERIFY(acquisition.mails().isEmpty());
        }
        connection.close();
        // QSqlDatabase objects are handles to a shared connection. This one has to let go first,
        // or removeDatabase warns that the connection is still in use.
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase("broken");
    }

    void olderLayoutListsEmptyLaterFields()
    {
        const QString older = m_folder.filePath("older.sqlite");
        QVERIFY(makeFromFixture("older-layout.sql", older));
        auto database = AcquisitionDatabase::create(older, "A-1", 0, true);
        QVERIFY(database->isReady());
        Acquisition acquisition;
        database->GetEvidences(&acquisition, m_storage);
        QCOMPARE(acquisition.screenshots().size(), 1);
        const auto* evidence = qobject_cast<Evidence*>(acquisition.screenshots().first());
        QCOMPARE(evidence->url(), QStringLiteral("https://example.org/a"));
        // Fields that the older layout lacks come back empty and do not make the reading fail; the
        // address, which it has, is still read.
        QVERIFY(evidence->url2().isEmpty() && evidence->ua().isEmpty() && evidence->ua2().isEmpty());
        QVERIFY(evidence->pageTitle().isEmpty() && evidence->pageTitle2().isEmpty());
    }

    void lazyContent()
    {
        auto database = AcquisitionDatabase::create(m_path, "A-1", 0, true);
        Acquisition acquisition;
        database->GetEvidences(&acquisition, m_storage);
        Evidence* page = byRow(acquisition.allEvidences(), 3);
        Evidence* mail = byRow(acquisition.allEvidences(), 6);
        QVERIFY(page && mail);

        // The signal is counted right after loadImage returns, without running an event loop, so
        // it has to be emitted during the call.
        QSignalSpy imageChanged(page, &Evidence::imageChanged);
        page->loadImage();
        QCOMPARE(imageChanged.count(), 1);
        QCOMPARE(page->image().size(), QSize(5, 4));
        // Decoding the Base64 text must give the very bytes of the PNG file. A picture that was
        // decoded and encoded again could look the same and still fail here.
        QCOMPARE(
            QCryptographicHash::hash(QByteArray::fromBase64(page->imageBase64().toLatin1()), QCryptographicHash::Sha256)
                .toHex(),
            m_pictureSha.toLatin1());
        // No load call comes before this: asking for the mail is what fetches it, whereas the
        // picture above was loaded explicitly.
        QCOMPARE(mail->mail(), QStringLiteral("Subject: Hello"));

        // Loaded once per row id: a changed stored value is not read again...
        sqlite(m_path, "UPDATE Evidence SET Image = CAST('garbage' AS BLOB) WHERE ID = 3;");
        QVERIFY(!page->image().isNull());
        // ...until the row id changes, and a value that is no picture gives nothing.
        page->rowId = 2;
        QVERIFY(page->image().isNull());
        page->rowId = 3;
        QVERIFY(page->image().isNull());
        QVERIFY(page->imageBase64().isEmpty());

        // Records without a source.
        Evidence unbound;
        QVERIFY(unbound.mail().isEmpty());
        unbound.setImage(QImage());
        QVERIFY(unbound.imageBase64().isEmpty());

        // A mail's row holds no picture: it shows none, and says nothing of it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Evidence::loadImage")));
        QSignalSpy mailImage(mail, &Evidence::imageChanged);
        mail->loadImage();
        QVERIFY(mail->imageBase64().isEmpty() && mail->image().isNull());
        QCOMPARE(mailImage.count(), 0);
    }

    void bindingNeedsPersistentFile_data()
    {
        QTest::addColumn<QString>("name");
        // An in-memory database belongs to the connection that made it; opening the same name
        // again would give another, empty one, so the name is of no use for a later load.
        QTest::newRow("memory") << ":memory:";
        // The upper-case scheme checks that a URI is recognised whatever its case.
        QTest::newRow("uri") << "FILE:acquisition.sqlite";
        QTest::newRow("blank") << " ";
    }

    void bindingNeedsPersistentFile()
    {
        QFETCH(QString, name);
        {
            // The inner block ends the life of the connection handle and the record before the
            // connection is removed by name below.
            QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "binding");
            // The test sets only the name and does not open the connection; the name alone must be
            // enough to leave the record without a path.
            connection.setDatabaseName(name);
            Evidence evidence;
            evidence.rowId = 1;
            evidence.setDatabase(connection);
            QVERIFY(evidence.databasePath().isEmpty());
            // A default-constructed handle refers to no connection at all; binding to it must also
            // leave the path empty.
            QSqlDatabase invalid;
            evidence.setDatabase(invalid);
            QVERIFY(evidence.databasePath().isEmpty());
        }
        QSqlDatabase::removeDatabase("binding");
    }
};

// Runs with a QCoreApplication, so no display is needed; QImage works without one. The .moc file
// has to be included after the class, because Q_OBJECT is used in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestEvidenceReading)
#include "tst_evidence_reading.moc"
