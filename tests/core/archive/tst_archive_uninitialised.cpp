// Without the 7zz program at its configured path the layer is not initialised:
// every operation fails without touching the disk.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ArchiveTest;

namespace {

// Builds one wrapper while a message handler counts its initialisation warning, then calls its
// operations in turn and looks in the folder for traces of them. The counter is global because a
// Qt message handler is a plain function and cannot carry state of its own.
int initWarnings = 0;

void capture(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Other messages sent during construction are ignored, so they cannot disturb the expected
    // total of 1.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Bit7zWrapper initialization failed: ")))
        ++initWarnings;
}

} // namespace

class TestArchiveUninitialised : public QObject
{
    Q_OBJECT

private slots:
    void everyOperationFails()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/a.txt"), "a"));
        const QString archive = dir.filePath("out.zip");

        // Installed only around the constructor, so the count covers what construction reports and
        // nothing from the calls below.
        qInstallMessageHandler(capture);
        // The label names a folder that holds a usable program: it has no effect.
        Bit7zWrapper wrapper(QStringLiteral("/usr/bin"));
        qInstallMessageHandler(nullptr);
        QCOMPARE(initWarnings, 1);
        QVERIFY(!wrapper.isInitialized());

        QVERIFY(!wrapper.compressDirectory(dir.filePath("src"), archive, QString(), {}));
        QVERIFY(!wrapper.compressFiles(archive, {dir.filePath("src/a.txt")}, QString(), {}));
        QVERIFY(!wrapper.zipByteArray("x", QString(), dir.filePath("r.pdf")));
        ArchiveRecoveryReport report;
        QVERIFY(!wrapper.compressDirectoryRecoverable(dir.filePath("src"), archive, &report, QString(), {}, {}));
        // The report stays as it was constructed, with no root and no issues.
        QVERIFY(report.root.isEmpty() && report.issues.isEmpty());
        QVERIFY(!wrapper.compressSecureData(dir.filePath("s.7z"), "x", "x.txt", "pw", {}));
        // The source file lies in src, so a file found directly in the folder could only have been
        // written by one of the calls above.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

        // Created after the listing above, which has to be empty. It gives the reading calls a
        // path that exists, so they do not fail merely because the file is missing.
        QVERIFY(writeFile(dir.filePath("some.zip"), "PK"));
        QVERIFY(!wrapper.testArchive(dir.filePath("some.zip"), QString()));
        QVERIFY(wrapper.getFileList(dir.filePath("some.zip")).isEmpty());
        QVERIFY(!wrapper.extractDirectory(dir.filePath("some.zip"), dir.filePath("out"), QString(), {}));
        QVERIFY(!wrapper.extractFile(dir.filePath("some.zip"), "a", dir.filePath("out"), QString(), {}));
        QVERIFY(!wrapper.extractFiles(dir.filePath("some.zip"), {0}, dir.filePath("out"), QString(), {}));
        QVERIFY(!wrapper.checkSecureFilePassword(dir.filePath("some.zip"), "pw"));
        QVERIFY(!wrapper.exportSecureFile(dir.filePath("some.zip"), dir.filePath("e"), "pw", {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("out")) && !QFileInfo::exists(dir.filePath("e")));
    }
};

QTEST_GUILESS_MAIN(TestArchiveUninitialised)
#include "tst_archive_uninitialised.moc"
