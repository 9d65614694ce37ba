// Application folders, whole-file helpers, temporary and cache folders.

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestFileSystemUtil : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        SystemVars::GetInstance()->domain = "D";
        FileSystemUtil::UserDataDir = path("home");
        FileSystemUtil::AppDataDir = path("app");
    }

    void userFileName()
    {
        FileSystemUtil::UserDataDir = "/home/inv";
        QCOMPARE(FileSystemUtil::getUserFileName("db.sqlite"), "/home/inv/D/db.sqlite");
        FileSystemUtil::UserDataDir = path("home");
        QCOMPARE(FileSystemUtil::getInstallDirJsonPath("config.json"), QDir::currentPath() + "/jsons/config.json");
    }

    void readAndWrite()
    {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Couldn't find file .*missing$"));
        const QByteArray missing = FileSystemUtil::readFile(path("missing"));
        QVERIFY(missing.isEmpty() && !missing.isNull());

        FileSystemUtil::writeToFile(path("text"), "a much longer first text", false);
        FileSystemUtil::writeToFile(path("text"), "ünï", false);
        QCOMPARE(FileSystemUtil::readFile(path("text")), QString("ünï").toUtf8());
        FileSystemUtil::writeToFile(path("text"), "+", true);
        QCOMPARE(FileSystemUtil::readFile(path("text")), QString("ünï+").toUtf8());

        FileSystemUtil::writeToBinFile(path("bin"), QByteArray("\0\1\2", 3), false);
        FileSystemUtil::writeToBinFile(path("bin"), "x", true);
        QCOMPARE(FileSystemUtil::readFile(path("bin")), QByteArray("\0\1\2x", 4));
    }

    void defaultUserFiles()
    {
        QTemporaryDir program;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(program.path());
        QVERIFY(QDir().mkpath("jsons"));
        FileSystemUtil::writeToFile("jsons/config.json", "{\"default\": true}", false);
        FileSystemUtil::writeToFile("jsons/db.sqlite", "db", false);
        // An existing target stays, even when empty.
        QVERIFY(QDir().mkpath(path("home/D")));
        FileSystemUtil::writeToFile(path("home/D/db.sqlite"), "", false);
        FileSystemUtil::copyDefaultUserFiles();
        QDir::setCurrent(previous);
        QCOMPARE(FileSystemUtil::readFile(path("home/D/config.json")), "{\"default\": true}");
        QCOMPARE(FileSystemUtil::readFile(path("home/D/db.sqlite")), "");
    }

    void folders()
    {
        const QString root = path("tree");
        QVERIFY(QDir().mkpath(root + "/sub/deeper"));
        FileSystemUtil::writeToBinFile(root + "/a", QByteArray(100, 'a'), false);
        FileSystemUtil::writeToBinFile(root + "/.hidden", QByteArray(50, 'h'), false);
        FileSystemUtil::writeToBinFile(root + "/sub/b", QByteArray(1000, 'b'), false);
        QCOMPARE(FileSystemUtil::getDirSize(path("none")), qint64(0));
        QVERIFY(FileSystemUtil::getDirSize(root) >= 1100);

        const QString copy = path("copy");
        QVERIFY(QDir().mkpath(copy));
        FileSystemUtil::writeToBinFile(copy + "/a", "old", false);
        FileSystemUtil::writeToBinFile(copy + "/only-here", "stays", false);
        FileSystemUtil::copyAndReplaceFolderContents(root, copy, false);
        QCOMPARE(FileSystemUtil::readFile(copy + "/a"), QByteArray(100, 'a'));
        QCOMPARE(FileSystemUtil::readFile(copy + "/sub/b"), QByteArray(1000, 'b'));
        QVERIFY(QFileInfo(copy + "/sub/deeper").isDir());
        QVERIFY(!QFile::exists(copy + "/.hidden"));
        QVERIFY(QFile::exists(copy + "/only-here"));

        FileSystemUtil::deleteDirFiles(root);
        QVERIFY(!QFile::exists(root + "/a"));
        QVERIFY(QFile::exists(root + "/.hidden"));
        QVERIFY(QFile::exists(root + "/sub/b"));
        FileSystemUtil::copyAndReplaceFolderContents(root, copy, true);
        QVERIFY(!QFile::exists(root));
    }

    void temporaryAndCacheFolders()
    {
        const QString base = path("app/D");
        QCOMPARE(FileSystemUtil::CreateTempRootDirectory(), base + "/temp");
        const QString temp = FileSystemUtil::CreateTempDirectory();
        QVERIFY(
            QRegularExpression("^" + QRegularExpression::escape(base) + "/temp/\\d{8}-\\d{9}$").match(temp).hasMatch());
        QVERIFY(QFileInfo(temp).isDir());
        QCOMPARE(FileSystemUtil::CreateCacheDirectory(), base + "/cache");
        QCOMPARE(FileSystemUtil::GetCacheDirectory("n", true), base + "/w/n");
        QCOMPARE(FileSystemUtil::GetCacheDirectory("n", false), base + "/s/n");
        // The workspace flag ignores the sub-name.
        QCOMPARE(FileSystemUtil::CreateCacheDirectory("n", "x", true), base + "/w/n");
        QCOMPARE(FileSystemUtil::CreateCacheDirectory("n", "y", true), base + "/w/n");
        QCOMPARE(FileSystemUtil::CreateCacheDirectory("n", "x", false), base + "/s/n/x");
        QVERIFY(QFileInfo(base + "/s/n/x").isDir());
        FileSystemUtil::EraseCacheDirs();
        QVERIFY(!QFile::exists(base + "/w"));
        QVERIFY(!QFile::exists(base + "/s"));
        QVERIFY(QFileInfo(base + "/cache").isDir());
    }

    // The backup names the archive after the cleaned application title and stores
    // both settings files uncompressed under their own names.
    void backup_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("nameInArchive");
        QTest::newRow("blank title") << "   "
                                     << "-Application-Backup.zip";
        QTest::newRow("reserved characters") << " Quorvex/Pro:1 "
                                             << "-Quorvex_Pro_1-Backup.zip";
    }

    void backup()
    {
        QFETCH(QString, title);
        QFETCH(QString, nameInArchive);
        const QString base = path("home/D");
        QDir(base + "/Backup").removeRecursively();
        QDir().mkpath(base);
        FileSystemUtil::writeToFile(base + "/config.json", "{}", false);
        FileSystemUtil::writeToBinFile(base + "/db.sqlite", QByteArray(4096, 's'), false);
        SystemVars::GetInstance()->appTitle = title;

        QVERIFY(FileSystemUtil::backup());
        const QStringList archives = QDir(base + "/Backup").entryList({"*.zip"});
        QCOMPARE(archives.size(), 1);
        QVERIFY2(QRegularExpression("^\\d{8}-\\d{6}" + QRegularExpression::escape(nameInArchive) + "$")
                     .match(archives.first())
                     .hasMatch(),
                 qPrintable(archives.first()));

        QProcess zipinfo;
        zipinfo.start("zipinfo", {base + "/Backup/" + archives.first()});
        QVERIFY(zipinfo.waitForFinished());
        const QString listing = QString::fromUtf8(zipinfo.readAllStandardOutput());
        QVERIFY2(QRegularExpression(" stor .* config\\.json\\n").match(listing).hasMatch(), qPrintable(listing));
        QVERIFY2(QRegularExpression(" stor .* db\\.sqlite\\n").match(listing).hasMatch(), qPrintable(listing));
    }

    // A missing settings file is reported, and no partial archive is left.
    void backupOfMissingFileFails()
    {
        const QString base = path("home/D");
        QDir(base + "/Backup").removeRecursively();
        QFile::remove(base + "/db.sqlite");
        QVERIFY(!FileSystemUtil::backup());
        QVERIFY(QDir(base + "/Backup").entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFileSystemUtil)
#include "tst_filesystemutil.moc"
