// Whether a folder the user chose takes a file, checked before an export or a
// save asks for anything: found, or made with the modes of the user's umask
// (and kept or removed again), probed with a file that does not stay, refused
// with the system's reason, which reads in the interface language.

#include "core/library/Catalogues.h"
#include "core/process/DestinationCheck.h"
#include "core/process/PrivateFiles.h"
#include "core/records/InterfaceTranslators.h"
#include "core/util/DisplayText.h"
#include "core/util/SystemReason.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

Q_DECLARE_METATYPE(DestinationCheck::MadeFolders)

class TestDestinationCheck : public QObject
{
    Q_OBJECT

private slots:
    // As the programs run: started under Debian's default umask, narrowed.
    void initTestCase()
    {
        ::umask(022);
        PrivateFiles::restrictProcess();
    }

    void folders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<DestinationCheck::MadeFolders>("made");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<bool>("madeKept");
        QTest::addColumn<QStringList>("left");
        const auto keep = DestinationCheck::MadeFolders::Keep;
        const auto remove = DestinationCheck::MadeFolders::Remove;
        QTest::newRow("there") << "out" << keep << 0 << false << QStringList{"file", "out"};
        QTest::newRow("made and kept") << "out/A-1/x" << keep << 0 << true
                                       << QStringList{"file", "out", "out/A-1", "out/A-1/x"};
        // A check before a question leaves nothing when the user then cancels.
        QTest::newRow("made and removed") << "out/A-1/x" << remove << 0 << false << QStringList{"file", "out"};
        QTest::newRow("a file in the way") << "file/A-1" << keep << int(ENOTDIR) << false << QStringList{"file", "out"};
    }

    void folders()
    {
        QFETCH(QString, folder);
        QFETCH(DestinationCheck::MadeFolders, made);
        QFETCH(int, errorNumber);
        QFETCH(bool, madeKept);
        QFETCH(QStringList, left);
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("out"))));
        QFile file(root.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const DestinationCheck::Result result = DestinationCheck::check(root.filePath(folder), made);
        QCOMPARE(result.errorNumber, errorNumber);
        QCOMPARE(result.takesFile(), errorNumber == 0);
        QCOMPARE(result.failure.isEmpty(), errorNumber == 0);
        QCOMPARE(result.made, madeKept);
        QCOMPARE(result.folderNotMade, errorNumber != 0);
        QCOMPARE(TestSupport::listing(root.path()), left);
        // What it made for the user has the modes of the user's umask.
        if (madeKept) {
            struct stat info
            {
            };
            QCOMPARE(::stat(QFile::encodeName(root.filePath(folder)).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0755u);
        }
    }

    // A folder that takes no file, or one to be made in it, is refused with
    // the system's reason; nothing stays in it.
    void closedFolders_data()
    {
        QTest::addColumn<QString>("below");
        QTest::addColumn<DestinationCheck::MadeFolders>("made");
        QTest::newRow("the folder itself") << "" << DestinationCheck::MadeFolders::Keep;
        QTest::newRow("a folder to make in it") << "/A-1" << DestinationCheck::MadeFolders::Keep;
        QTest::newRow("two to make, removed") << "/A-1/x" << DestinationCheck::MadeFolders::Remove;
    }

    void closedFolders()
    {
        QFETCH(QString, below);
        QFETCH(DestinationCheck::MadeFolders, made);
        QTemporaryDir root;
        const ClosedFolder closed(root.filePath(QStringLiteral("closed")));
        if (!closed.unavailable().isEmpty())
            QSKIP(qPrintable(closed.unavailable()));
        const DestinationCheck::Result result = DestinationCheck::check(closed.path() + below, made);
        QVERIFY(!result.takesFile());
        QCOMPARE(result.errorNumber, closed.errorNumber());
        QCOMPARE(result.made, false);
        // Which step failed: making a folder, or a file in the one that is there.
        QCOMPARE(result.folderNotMade, !below.isEmpty());
        QVERIFY2(result.failure.contains(closed.path()), qPrintable(result.failure));
        QCOMPARE(TestSupport::listing(closed.path()), QStringList());
    }

    void reasonsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("label");
        QTest::newRow("English, mode") << "en" << int(EACCES) << "Permission denied"
                                       << "Reason: ";
        QTest::newRow("German, mode") << "de" << int(EACCES) << "Keine Berechtigung"
                                      << "Grund: ";
        QTest::newRow("German, immutable") << "de" << int(EPERM) << "Vorgang nicht zulässig"
                                           << "Grund: ";
        QTest::newRow("German, read-only") << "de" << int(EROFS) << "Schreibgeschütztes Dateisystem"
                                           << "Grund: ";
        QTest::newRow("Arabic, mode") << "ar" << int(EACCES) << "تم رفض الإذن"
                                      << "السبب: ";
        QTest::newRow("Arabic, immutable") << "ar" << int(EPERM) << "العملية غير مسموح بها"
                                           << "السبب: ";
        QTest::newRow("Arabic, full") << "ar" << int(ENOSPC) << "لم تبقَ مساحة على الجهاز"
                                      << "السبب: ";
        // One that making a file does not give keeps the system's words, isolated.
        QTest::newRow("German, another reason")
            << "de" << int(EPROTO) << DisplayText::firstStrong(QStringLiteral("Protocol error")) << "Grund: ";
        QTest::newRow("Arabic, another reason")
            << "ar" << int(EPROTO) << DisplayText::firstStrong(QStringLiteral("Protocol error")) << "السبب: ";
    }

    void reasonsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, errorNumber);
        QFETCH(QString, reason);
        QFETCH(QString, label);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        QCOMPARE(SystemReason::text(errorNumber), reason);
        // On a line of its own, so that a place ending the sentence stands apart.
        const QString sentence = QStringLiteral("S ") + DisplayText::leftToRight(QStringLiteral("/a/b"));
        QCOMPARE(SystemReason::withReason(sentence, errorNumber), sentence + QLatin1Char('\n') + label + reason);
        QCOMPARE(SystemReason::withReason(sentence, QStringLiteral("cannot write /a/b")),
                 sentence + QLatin1Char('\n') + label + DisplayText::firstStrong(QStringLiteral("cannot write /a/b")));
        QCOMPARE(SystemReason::withReason(sentence, QString()), sentence);
    }
};

QTEST_GUILESS_MAIN(TestDestinationCheck)

#include "tst_destination_check.moc"
