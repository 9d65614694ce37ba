// The three libraries load and export their C entries; the translations are in
// the resources of the libraries that carry them.

#include "tests/support/TestSupport.h"

#include <QLibrary>
#include <QProcess>
#include <QTest>

// Checks the built libraries from outside, as files in the binary folder. entries() first reads
// the symbol table with nm and then loads the library and resolves the same name;
// translationsInResources() loads a library and looks for its compiled translations in the
// resource system of this process.
class TestLibraryEntries : public QObject
{
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("entry");
        QTest::newRow("core") << "libvelmo-lib.so"
                              << "initializeLibrary";
        QTest::newRow("forensics") << "libvelmo-forensics-lib.so"
                                   << "initializeForensicsLibrary";
        QTest::newRow("full-text plug-in") << "libftsudr.so"
                                           << "firebird_udr_plugin";
    }

    void entries()
    {
        QFETCH(QString, library);
        QFETCH(QString, entry);
        const QString path = TestSupport::binDir() + '/' + library;

        // Exported in the dynamic symbol table, as the engine and the programs look for it.
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only", path});
        QVERIFY(nm.waitForFinished());
        // A line of nm reads address, type, name. " T " stands for an exported function, and the
        // newline after the name keeps a longer name with the same beginning from matching.
        QVERIFY2(
            QRegularExpression(" T " + entry + "\\n").match(QString::fromLatin1(nm.readAllStandardOutput())).hasMatch(),
            qPrintable(entry));

        QLibrary handle(path);
        QVERIFY2(handle.load(), qPrintable(handle.errorString()));
        QVERIFY(handle.resolve(entry.toLatin1()));
        // Only the two initialize entries are called, with 1 as their success value. The plug-in
        // entry does not have this signature, so it is resolved but not called through it.
        if (entry.startsWith("initialize")) {
            using Entry = int (*)();
            QCOMPARE(reinterpret_cast<Entry>(handle.resolve(entry.toLatin1()))(), 1);
        }
    }

    void translationsInResources_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("core") << "libvelmo-lib.so"
                              << ":/translations/lib_";
        QTest::newRow("forensics") << "libvelmo-forensics-lib.so"
                                   << ":/translations/forensics_lib_";
    }

    void translationsInResources()
    {
        QFETCH(QString, library);
        QFETCH(QString, prefix);
        // Loading runs the static initialisers that register the compiled-in resources; before
        // that the ":/" paths of the library do not exist. The prefixes differ, so one library's
        // files cannot stand in for the other's.
        QLibrary handle(TestSupport::binDir() + '/' + library);
        QVERIFY(handle.load());
        for (const char* language : {"ar", "de", "en", "es", "fr", "hi", "it", "lt", "pt", "ro", "zh"})
            QVERIFY2(QFile::exists(prefix + language + ".qm"), language);
    }
};

QTEST_GUILESS_MAIN(TestLibraryEntries)
#include "tst_library_entries.moc"
