// Removal of archived acquisition source files and the safe traversal helpers.

#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using ArchiveTest::writeFile;

// Runs the cleanup on real folders and looks at what is left. Each test builds its own
// Acquisition, so the files of one cannot influence another.
class TestCleanup : public QObject
{
    Q_OBJECT

    struct Acquisition
    {
        // The first member, so it is destroyed last and the folder outlives the session and the
        // storage that use it.
        QTemporaryDir dir;
        SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2024-05-01")};
        Storage* storage = nullptr;
        QString folder;
        Acquisition()
        {
            session.setCaseId(QStringLiteral("C-20240501-093000125UTC"));
            session.setAcquisitionId(QStringLiteral("A-20240501-093100125UTC"));
            storage = new Storage(&session, dir.path(), false, &session);
            // Taken once, after both ids are set; path() builds on this copy and would not follow
            // a later change of the ids.
            folder = storage->AcquisitionDirecotry();
        }
        QString path(const QString& relative) const { return folder + QLatin1Char('/') + relative; }
    };

private slots:
    void keepRulesAndRemoval()
    {
        Acquisition acquisition;
        const QString id = acquisition.session.acquisitionId();
        // Most names here test an edge of the keep rules: the summary suffix matches in any case
        // and at any depth, and a database matches without the acquisition id. The removed list
        // holds the near misses, such as the -wal file of -DB.sqlite, or a Cookies database that
        // lies in a subfolder.
        const QStringList kept{"Evidences/E-1/Report-SUMMARY.JSON",
                               "x-db.sqlite",
                               id + "-DB.sqlite",
                               id + "-summary-json-timestamp.json",
                               id + "-Cookies.sqlite-wal",
                               id + "-Certificates.sqlite",
                               "temp/domain/cache.bin"};
        const QStringList removed{"Evidences/E-1/page.png", id + "-DB.sqlite-wal", "sub/" + id + "-Cookies.sqlite",
                                  id + "-hashlist.txt", "temp/other/x.txt"};
        for (const QString& file : kept + removed)
            QVERIFY(writeFile(acquisition.path(file), "content"));
        // Its name would keep it elsewhere, but Artifacts-Network is removed as a whole, whatever
        // it contains.
        QVERIFY(writeFile(acquisition.path("Artifacts-Network/Application-HAR/a-summary.json"), "har"));
        QVERIFY(writeFile(acquisition.dir.filePath("outside.txt"), "outside"));
        QVERIFY(QFile::link(acquisition.dir.filePath("outside.txt"), acquisition.path("link.txt")));

        AcquisitionCleanup::eraseAcquisitionDir(acquisition.storage);
        for (const QString& file : kept)
            QVERIFY2(QFileInfo::exists(acquisition.path(file)), qPrintable(file));
        for (const QString& file : removed)
            QVERIFY2(!QFileInfo::exists(acquisition.path(file)), qPrintable(file));
        // isSymLink() looks at the link itself, so this shows that the link was left in place; the
        // next check shows that its target was not touched.
        QVERIFY(QFileInfo(acquisition.path("link.txt")).isSymLink());
        QVERIFY(QFileInfo::exists(acquisition.dir.filePath("outside.txt")));
        QVERIFY(!QFileInfo::exists(acquisition.path("Artifacts-Network")));
        // A folder that has become empty goes too, whereas temp stays because temp/domain still
        // holds the cache file.
        QVERIFY(!QFileInfo::exists(acquisition.path("sub")));
        QVERIFY(QFileInfo(acquisition.path("temp")).isDir());
    }

    // The packaging error file alone switches the removal off, even for files that would otherwise
    // go, since the archive may lack some of them.
    void packagingReportKeepsEverything()
    {
        Acquisition acquisition;
        QVERIFY(writeFile(acquisition.path("acquisition-packaging-errors.json"), "{}"));
        QVERIFY(writeFile(acquisition.path("Evidences/E-1/page.png"), "png"));
        QVERIFY(writeFile(acquisition.path("Artifacts-Network/x.pcapng"), "pcap"));
        AcquisitionCleanup::eraseAcquisitionDir(acquisition.storage);
        QVERIFY(QFileInfo::exists(acquisition.path("Evidences/E-1/page.png")));
        QVERIFY(QFileInfo::exists(acquisition.path("Artifacts-Network/x.pcapng")));
    }

    void linkedNetworkFolderIsKept()
    {
        Acquisition acquisition;
        QVERIFY(writeFile(acquisition.dir.filePath("elsewhere/x.pcapng"), "pcap"));
        // Creating a link does not create its parent folder, and no file has been written there
        // yet.
        QVERIFY(QDir().mkpath(acquisition.folder));
        QVERIFY(QFile::link(acquisition.dir.filePath("elsewhere"), acquisition.path("Artifacts-Network")));
        AcquisitionCleanup::eraseAcquisitionDir(acquisition.storage);
        QVERIFY(QFileInfo(acquisition.path("Artifacts-Network")).isSymLink());
        QVERIFY(QFileInfo::exists(acquisition.dir.filePath("elsewhere/x.pcapng")));
        QVERIFY(QFileInfo(acquisition.folder).isDir());
    }

    void temporaryDomainCachePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        // The path is cleaned first and then has to be temp/domain or lie below it:
        // temp//domain/./x becomes temp/domain/x, and temp/other/../domain/y becomes
        // temp/domain/y. The match ends at a whole name, so temp/domainx fails.
        QTest::newRow("exact") << "temp/domain" << true;
        QTest::newRow("below, uncleaned") << "temp//domain/./x" << true;
        // A backslash belongs to a name, as Linux reads it.
        QTest::newRow("backslash name") << "temp\\domain" << false;
        QTest::newRow("backslashes below") << "temp\\domain\\x" << false;
        QTest::newRow("folder .\\temp") << ".\\temp/domain" << false;
        // If backslashes were separators, this would clean to temp/domain and be accepted. Here
        // the first folder is really called x\..\temp.
        QTest::newRow("folder with a backslash step") << "x\\..\\temp/domain" << false;
        QTest::newRow("other case") << "Temp/domain" << false;
        QTest::newRow("longer name") << "temp/domainx" << false;
        QTest::newRow("parent step") << "temp/other/../domain/y" << true;
    }

    void temporaryDomainCachePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(isTemporaryDomainCachePath(path), accepted);
    }
};

QTEST_GUILESS_MAIN(TestCleanup)
#include "tst_cleanup.moc"
