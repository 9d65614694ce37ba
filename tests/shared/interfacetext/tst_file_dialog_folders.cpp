// A folder made in Qt's widget file dialog, by its button or by its list's
// menu, has the modes of the umask the program was started with, as the
// folders the program makes for the user's exports; the process's own umask
// stays owner-only, and the folders that were there keep their modes.

#include "core/process/PrivateFiles.h"
#include "shared/interfacetext/FileDialogFolders.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The user's umask: neither the narrowed one nor the common 022.
constexpr mode_t UserUmask = 027;

// A path's permission bits in octal ("750"), as stat shows them.
QString modeOf(const QString& path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("(missing)");
    return QString::number(info.st_mode & 07777, 8);
}

QString octal(mode_t mode)
{
    return QString::number(mode, 8);
}

} // namespace

class TestFileDialogFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        ::umask(UserUmask);
        PrivateFiles::restrictProcess();
        FileDialogFolders::watch();
        QVERIFY(m_folder.isValid());
    }

    void madeFolderHasTheUsersModes_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("mode");
        QTest::newRow("save dialog, button") << false << int(QFileDialog::AcceptSave);
        QTest::newRow("folder dialog, button") << false << int(QFileDialog::AcceptOpen);
        QTest::newRow("save dialog, list menu") << true << int(QFileDialog::AcceptSave);
    }

    void madeFolderHasTheUsersModes()
    {
        QFETCH(bool, byMenu);
        QFETCH(int, mode);
        QTemporaryDir place(m_folder.filePath(QStringLiteral("place-XXXXXX")));
        QVERIFY(place.isValid());
        // A folder of the user's own, private as the narrowed umask made it.
        const QString own = place.filePath(QStringLiteral("Private"));
        QVERIFY(QDir().mkdir(own));
        QFileDialog dialog(nullptr, QStringLiteral("Export"), place.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptMode(mode));
        if (mode == QFileDialog::AcceptOpen) {
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The dialog lists the folder that was there.
        auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files);
        QTRY_COMPARE(files->rowCount(files->index(place.path())), 1);
        if (byMenu) {
            auto* action = dialog.findChild<QAction*>(QStringLiteral("qt_new_folder_action"));
            QVERIFY(action);
            action->trigger();
        } else {
            auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QStringList made = QDir(place.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        made.removeOne(QStringLiteral("Private"));
        QCOMPARE(made.size(), 1);
        QCOMPARE(modeOf(place.filePath(made.first())), octal(0777 & ~UserUmask));
        // The folder beside it keeps its modes, and the process still writes
        // owner-only.
        QCOMPARE(modeOf(own), octal(0700));
        const QString after = place.filePath(QStringLiteral("after"));
        QVERIFY(QDir().mkdir(after));
        QCOMPARE(modeOf(after), octal(0700));
        dialog.close();
    }

    // Only a folder of this user's with the narrowed umask's modes is widened.
    void onlyAFolderMadeHereIsWidened()
    {
        const QString shared = m_folder.filePath(QStringLiteral("Shared"));
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0711) == 0);
        const QString file = m_folder.filePath(QStringLiteral("file"));
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        QString error;
        QVERIFY(!PrivateFiles::publishMadeFolder(shared, &error));
        QCOMPARE(error, shared + QStringLiteral(": not a folder made here"));
        QCOMPARE(modeOf(shared), octal(0711));
        QVERIFY(!PrivateFiles::publishMadeFolder(file, &error));
        QCOMPARE(modeOf(file), octal(0600));
        QVERIFY(!PrivateFiles::publishMadeFolder(m_folder.filePath(QStringLiteral("missing")), &error));
        QVERIFY2(error.endsWith(QStringLiteral(": No such file or directory")), qPrintable(error));
    }
};

QTEST_MAIN(TestFileDialogFolders)
#include "tst_file_dialog_folders.moc"
