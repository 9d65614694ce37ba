// Where the save and open dialogs start: a folder the user can write, never the
// working folder that Qt's dialogs fall back to when the proposed one is
// missing (the program's folder, often not the user's to write).

#include "core/process/PrivateFiles.h"
#include "core/process/SaveFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSaveFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

private slots:
    // As the programs run: started under Debian's default umask, narrowed, so
    // that what they make is their user's alone.
    void initTestCase()
    {
        ::umask(022);
        PrivateFiles::restrictProcess();
        QCOMPARE(PrivateFiles::startedUmask(), mode_t(022));
    }

    // Relative paths below the test folder; "made" says whether the download
    // folder exists afterwards.
    void choose_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("downloads");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("made");
        QTest::addColumn<bool>("unprivileged");
        QTest::newRow("remembered folder") << "kept"
                                           << "home/Downloads"
                                           << "kept" << false << false;
        QTest::newRow("remembered folder went away") << "gone"
                                                     << "home/Downloads"
                                                     << "home/Downloads" << true << false;
        QTest::newRow("remembered file, not a folder") << "plain-file"
                                                       << "home/Downloads"
                                                       << "home/Downloads" << true << false;
        QTest::newRow("missing download folder is made") << QString() << "home/Downloads"
                                                         << "home/Downloads" << true << false;
        QTest::newRow("download path taken by a file") << QString() << "plain-file"
                                                       << "home" << false << false;
        QTest::newRow("download folder's parent missing") << QString() << "home/none/Downloads"
                                                          << "home" << false << false;
        QTest::newRow("no download folder") << QString() << QString() << "home" << false << false;
        QTest::newRow("download folder not writable") << QString() << "locked"
                                                      << "home" << true << true;
        QTest::newRow("remembered folder not writable") << "locked"
                                                        << "home/Downloads"
                                                        << "home/Downloads" << true << true;
    }

    void choose()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, downloads);
        QFETCH(QString, expected);
        QFETCH(bool, made);
        QFETCH(bool, unprivileged);
        if (unprivileged && ::geteuid() == 0)
            QSKIP("root writes every folder");
        QTemporaryDir dir;
        const auto at = [&dir](const QString& relative) {
            return relative.isEmpty() ? QString() : dir.filePath(relative);
        };
        QVERIFY(QDir().mkpath(at("home")));
        QVERIFY(QDir().mkpath(at("kept")));
        QVERIFY(QDir().mkpath(at("locked")));
        QVERIFY(QFile::setPermissions(at("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile file(at("plain-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QCOMPARE(SaveFolder::choose(at(remembered), at(downloads), at("home")), at(expected));
        if (!downloads.isEmpty())
            QCOMPARE(QFileInfo(at(downloads)).isDir(), made);
        QVERIFY(!QFileInfo::exists(at("home/none")));
        QVERIFY(QFile::setPermissions(at("locked"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    // The session's own folders: the home's download folder, made with the
    // modes of the umask the user started the program with, not the program's
    // owner-only one; the folder of the last chosen file or folder;
    // the download folder again once that went away.
    void session()
    {
        const QString home = path(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        const QString downloads = home + QStringLiteral("/Downloads");

        QCOMPARE(SaveFolder::start(), downloads);
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(downloads).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0777 & ~PrivateFiles::startedUmask());
        QCOMPARE(SaveFolder::proposal(QStringLiteral("a.csv")), downloads + QStringLiteral("/a.csv"));

        const QString chosen = path(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(chosen));
        SaveFolder::rememberFile(chosen + QStringLiteral("/evidence.zip"));
        QCOMPARE(SaveFolder::start(), chosen);
        SaveFolder::rememberFile(QString());
        QCOMPARE(SaveFolder::start(), chosen);
        SaveFolder::rememberFolder(chosen + QStringLiteral("/deeper/.."));
        QCOMPARE(SaveFolder::start(), chosen);
        QVERIFY(QDir(chosen).removeRecursively());
        QCOMPARE(SaveFolder::start(), downloads);

        // A program with a web engine makes it first, as the dialogs do (the
        // engine would make it its owner's alone); one that is there keeps its modes.
        QVERIFY(QDir(downloads).removeRecursively());
        SaveFolder::makeDownloadFolder();
        QCOMPARE(::stat(QFile::encodeName(downloads).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0755u);
        QCOMPARE(::chmod(QFile::encodeName(downloads).constData(), 0750), 0);
        SaveFolder::makeDownloadFolder();
        QCOMPARE(::stat(QFile::encodeName(downloads).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0750u);
    }

    // A folder made where the user chose (an export's) has the modes the
    // files in it get, each folder made with it too; the folders that were
    // there keep theirs; a file in the way is an error, not a folder.
    void userFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QStringList>("modes"); // of "chosen" and each folder below it, in octal
        QTest::newRow("one folder") << "chosen/A-1" << true << QStringList{"700", "755"};
        QTest::newRow("with its parents") << "chosen/x/y/A-1" << true << QStringList{"700", "755", "755", "755"};
        QTest::newRow("there already") << "chosen" << true << QStringList{"700"};
        QTest::newRow("a file in its place") << "chosen/file" << false << QStringList{"700", "600"};
        QTest::newRow("a file on its way") << "chosen/file/A-1" << false << QStringList{"700", "600"};
    }

    void userFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, made);
        QFETCH(QStringList, modes);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("chosen")));
        QCOMPARE(::chmod(QFile::encodeName(dir.filePath("chosen")).constData(), 0700), 0);
        QFile file(dir.filePath("chosen/file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString error;
        QCOMPARE(PrivateFiles::makeUserFolder(dir.filePath(folder), &error), made);
        QCOMPARE(error.isEmpty(), made);
        QStringList found;
        QString path = dir.path();
        for (const QString& part : folder.split('/')) {
            path += '/' + part;
            struct stat info
            {
            };
            if (::stat(QFile::encodeName(path).constData(), &info) != 0)
                break;
            found.append(QString::number(info.st_mode & 0777, 8));
        }
        QCOMPARE(found, modes);
    }
};

QTEST_GUILESS_MAIN(TestSaveFolder)

#include "tst_save_folder.moc"
