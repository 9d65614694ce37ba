// What the case manager's start-up decides before any window: the start words,
// the service domain of the program folder's "config.json", the session version
// and the resource minimum.

#include "manager/startup/ManagerStartup.h"

#include "core/services/ServiceSettings.h"

#include <QTemporaryDir>
#include <QTest>

// Calls the start-up functions of ManagerStartup directly and compares their plain return values,
// so no window or started program is involved. Slots ending in "_data" fill a table; Qt Test then
// runs the slot of the same name once per row, and QFETCH reads the columns by name. The argument
// and resource cases are pure values. The service domain cases each write their own temporary
// program folder, so no row depends on another.
class TestManagerStartupChecks : public QObject
{
    Q_OBJECT

private slots:
    void startWords_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QString>("automation");
        QTest::newRow("none") << QStringList{"/opt/quorvex/quorvex"} << false << "";
        QTest::newRow("skip word") << QStringList{"quorvex", "SKIP_HDD_CHECK"} << true << "";
        // The argument is longer than the skip word and still counts, so a comparison of the whole
        // argument would fail this row.
        QTest::newRow("skip word with more after it") << QStringList{"quorvex", "SKIP_HDD_CHECKS=1"} << true << "";
        QTest::newRow("skip word in lower case") << QStringList{"quorvex", "skip_hdd_check"} << false << "";
        QTest::newRow("automation file") << QStringList{"quorvex", "AUTOMATE=/tmp/run.json"} << false
                                         << "/tmp/run.json";
        QTest::newRow("automation without a file") << QStringList{"quorvex", "AUTOMATE="} << false << "";
        // The skip word between the two automation files must not end the scan: both results are
        // expected from one list.
        QTest::newRow("the later automation wins")
            << QStringList{"quorvex", "AUTOMATE=/a.json", "SKIP_HDD_CHECK", "AUTOMATE=/b.json"} << true << "/b.json";
        QTest::newRow("automation word in lower case") << QStringList{"quorvex", "automate=/a.json"} << false << "";
        // The first element, normally the program's path, is examined like the others.
        QTest::newRow("program path that looks like a word") << QStringList{"SKIP_HDD_CHECK"} << true << "";
    }

    void startWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, skip);
        QFETCH(QString, automation);
        const ManagerStartup::Arguments parsed = ManagerStartup::parseArguments(arguments);
        QCOMPARE(parsed.skipResourceCheck, skip);
        QCOMPARE(parsed.automationFile, automation);
    }

    void serviceDomain_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("domain");
        // Taken from ServiceSettings instead of written out, so the rows below stay right when the
        // default domain changes.
        const QString fallback = ServiceSettings::value(ServiceSettings::DefaultDomain);
        QTest::newRow("domain given") << QByteArray(R"({"domain": "example.test"})") << "example.test";
        // A default-constructed QByteArray is null, which serviceDomain() takes as "write no
        // file".
        QTest::newRow("no file") << QByteArray() << fallback;
        QTest::newRow("no domain") << QByteArray(R"({"language": "de"})") << fallback;
        QTest::newRow("domain not a string") << QByteArray(R"({"domain": 7})") << fallback;
        QTest::newRow("not an object") << QByteArray(R"(["example.test"])") << fallback;
        QTest::newRow("not JSON") << QByteArray("domain=example.test") << fallback;
    }

    void serviceDomain()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, domain);
        QTemporaryDir programFolder;
        // Asks for null, not for empty: a row with QByteArray("") would write an empty file
        // instead of none.
        if (!content.isNull()) {
            // The file lives in this block only. Its destructor closes it and flushes the content
            // before serviceDomain() reads the folder.
            QFile file(programFolder.filePath("config.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(ManagerStartup::serviceDomain(programFolder.path()), domain);
    }

    void resources_data()
    {
        QTest::addColumn<int>("cores");
        QTest::addColumn<quint64>("memoryMb");
        QTest::addColumn<bool>("sufficient");
        // Both limits are inclusive. The quint64 casts are needed because Qt Test rejects a value
        // whose type differs from its column's.
        QTest::newRow("minimum") << 4 << quint64(7500) << true;
        QTest::newRow("three cores") << 3 << quint64(16000) << false;
        QTest::newRow("memory one below") << 8 << quint64(7499) << false;
        // Zero means the memory could not be told. It passes as 8000, above the 7500 limit, while
        // the core limit still applies, as the next row shows.
        QTest::newRow("unknown memory counts as 8000") << 4 << quint64(0) << true;
        QTest::newRow("unknown memory, too few cores") << 2 << quint64(0) << false;
    }

    void resources()
    {
        QFETCH(int, cores);
        QFETCH(quint64, memoryMb);
        QFETCH(bool, sufficient);
        QCOMPARE(ManagerStartup::resourcesSufficient(cores, memoryMb), sufficient);
    }

    void messagesAndVersion()
    {
        // Memory in whole gigabytes (integer division), cores as counted.
        QCOMPARE(ManagerStartup::resourcesMessage(2, 7499),
                 QStringLiteral("Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. "
                                "Your actual resources are: 7 GB ram and 2 cores."));
        // The flag changes only the leading letter; the number is the same for both.
        QCOMPARE(ManagerStartup::sessionVersion(false), QStringLiteral("D6.4.6110.4"));
        QCOMPARE(ManagerStartup::sessionVersion(true), QStringLiteral("C6.4.6110.4"));
    }
};

QTEST_GUILESS_MAIN(TestManagerStartupChecks)
#include "tst_manager_startup_checks.moc"
