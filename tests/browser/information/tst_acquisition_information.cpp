// The information panel's model of a running acquisition: evidence labels from
// the database, bytes per evidence from the evidence folder, the folder's size,
// and the byte texts.

#include "browser/information/AcquisitionInformationModel.h"
#include "tests/support/SqliteProgram.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one small acquisition on disk, a SQLite table and files of known sizes, and checks what
// AcquisitionInformationModel reads out of it. initTestCase writes the folder once; the later
// slots reach it through the three path members and leave it unchanged. The sizes differ so much
// that a wrong sum points to the file counted in error. Most slots call the static functions
// directly, while refreshesCollapse runs a live model and waits for its signals. writeBytes makes
// the files and returns false when one could not be opened or fully written.
bool writeBytes(const QString& path, qsizetype size)
{
    // The result is not needed: without the parent folder the open below fails, and the caller
    // gets false.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QByteArray(size, 'x')) == size;
}

} // namespace

// Qt Test runs initTestCase before the other slots and skips them if it fails, so the paths are
// set wherever they are read. The temporary directory is removed with the test object.
class TestAcquisitionInformation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_evidences;
    QString m_database;

private slots:
    void initTestCase()
    {
        // Texts formatted through the default locale then have the same digits and decimal point
        // on every machine.
        QLocale::setDefault(QLocale::c());
        m_folder = m_dir.filePath(QStringLiteral("A-1"));
        m_evidences = m_folder + QStringLiteral("/Evidences");
        m_database = m_folder + QStringLiteral("/A-1-DB.sqlite");
        QVERIFY(QDir().mkpath(m_folder));
        bool ok = false;
        // Five rows belong to A-1 but give three ids: E-1 twice, once with spaces around it, E-12
        // and E-3. The id a..b must not be listed, nor the row of A-2.
        SqliteProgram::run(
            m_database,
            QStringLiteral("CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Acquisition_ID TEXT, Evidence_ID TEXT,"
                           " Parent_Type TEXT, Type TEXT, TimeStamp_UTC INTEGER);"
                           "INSERT INTO Evidence VALUES (1, 'A-1', 'E-1', '', 'Screenshot', 10);"
                           "INSERT INTO Evidence VALUES (2, 'A-1', ' E-1 ', NULL, 'Archive', 20);"
                           "INSERT INTO Evidence VALUES (3, 'A-1', 'E-12', 'Unknown', 'summary', 30);"
                           "INSERT INTO Evidence VALUES (4, 'A-1', 'E-3', NULL, 'unknown', 5);"
                           "INSERT INTO Evidence VALUES (5, 'A-1', 'a..b', '', 'Pageshot', 40);"
                           "INSERT INTO Evidence VALUES (6, 'A-2', 'E-9', '', 'Pageshot', 50);"),
            &ok);
        QVERIFY(ok);
        QVERIFY(writeBytes(m_evidences + QStringLiteral("/E-12.png"), 100));
        // An id owns a file whose name goes on with a dot or an underscore, a file named just like
        // it, and what lies in a folder of its name.
        QVERIFY(writeBytes(m_evidences + QStringLiteral("/E-1.png"), 1));
        QVERIFY(writeBytes(m_evidences + QStringLiteral("/E-1_a.json"), 2));
        QVERIFY(writeBytes(m_evidences + QStringLiteral("/E-3"), 4));
        QVERIFY(writeBytes(m_evidences + QStringLiteral("/E-1/page.html"), 8));
        // Near misses: E-1x merely begins with E-1, and the folder E-12-a with E-12. Both count in
        // the folder's total but in no row.
        QVERIFY(writeBytes(m_evidences + QStringLiteral("/E-1x.png"), 1000));
        QVERIFY(writeBytes(m_evidences + QStringLiteral("/E-12-a/page.html"), 2000));
        QVERIFY(writeBytes(m_folder + QStringLiteral("/report.pdf"), 10000));
        QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("outside.bin")), 50000));
        // Neither link may add bytes: this one would bring in 50000 from outside, and the next
        // would count the single byte of E-1.png again.
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("outside.bin")), m_evidences + QStringLiteral("/E-1-link")));
        QVERIFY(QFile::link(m_evidences + QStringLiteral("/E-1.png"), m_evidences + QStringLiteral("/E-1-inner")));
    }

    void formatBytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << qint64(-5) << "0 B";
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("one") << qint64(1) << "1 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.0 KiB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KiB";
        // One decimal is shown below ten units: 10188 / 1024 is 9.949 and gives 9.9, while 10239 /
        // 1024 is 9.999 and rounds to 10.0. From 10240 on the decimal is dropped.
        QTest::newRow("10188") << qint64(10188) << "9.9 KiB";
        QTest::newRow("10239") << qint64(10239) << "10.0 KiB";
        QTest::newRow("10240") << qint64(10240) << "10 KiB";
        // The unit is picked before rounding: 1048575 is still below 1 MiB, and its 1023.999 KiB
        // rounds up to 1024.
        QTest::newRow("1048575") << qint64(1048575) << "1024 KiB";
        QTest::newRow("1048576") << qint64(1048576) << "1.0 MiB";
        QTest::newRow("123456789") << qint64(123456789) << "118 MiB";
        QTest::newRow("2^40") << qint64(1099511627776) << "1.0 TiB";
        // PiB is the largest unit, so 2^60 stays at 1024 of them, and the largest qint64, one
        // below 2^63, rounds to 2^63 / 2^50 = 8192.
        QTest::newRow("2^60") << qint64(1152921504606846976) << "1024 PiB";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "8192 PiB";
    }

    void formatBytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(AcquisitionInformationModel::formatBytes(bytes), text);
    }

    // One row per safe id of the acquisition, newest first, labelled by its best
    // type; its files counted once, and only those really inside the folders.
    void scanAttributesFiles()
    {
        const AcquisitionInformationModel::ScanResult result =
            AcquisitionInformationModel::scan(QStringLiteral("A-1"), m_folder, m_evidences, m_database);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(result.rows.size(), 3);
        QCOMPARE(result.rows.at(0).evidenceId, QStringLiteral("E-12"));
        QCOMPARE(result.rows.at(0).evidenceType, QStringLiteral("summary"));
        QCOMPARE(result.rows.at(0).sizeBytes, 100);
        QCOMPARE(result.rows.at(1).evidenceId, QStringLiteral("E-1"));
        // The older row's Screenshot wins over the newer row's Archive, so the label does not
        // simply follow the time.
        QCOMPARE(result.rows.at(1).evidenceType, QStringLiteral("Screenshot"));
        QCOMPARE(result.rows.at(1).sizeBytes, 1 + 2 + 8);
        QCOMPARE(result.rows.at(2).evidenceId, QStringLiteral("E-3"));
        QCOMPARE(result.rows.at(2).evidenceType, QStringLiteral("Unknown"));
        QCOMPARE(result.rows.at(2).sizeBytes, 4);
        QVERIFY(result.metrics.valid);
        // The plain files make 13115 bytes. The database lies in the folder too, and its size is
        // read from disk because SQLite decides it.
        QCOMPARE(result.metrics.totalBytes, 100 + 1 + 2 + 4 + 8 + 1000 + 2000 + 10000 + QFileInfo(m_database).size());
        QCOMPARE(AcquisitionInformationModel::scanStorageMetrics(m_folder).totalBytes, result.metrics.totalBytes);

        // An evidence folder outside the acquisition folder attributes nothing.
        const AcquisitionInformationModel::ScanResult elsewhere =
            AcquisitionInformationModel::scan(QStringLiteral("A-1"), m_evidences, m_folder, m_database);
        for (const AcquisitionInformationModel::EvidenceRow& row : elsewhere.rows)
            QCOMPARE(row.sizeBytes, 0);
    }

    void scanFailures()
    {
        // No database yet: no rows, no error, the folder measured.
        const AcquisitionInformationModel::ScanResult early = AcquisitionInformationModel::scan(
            QStringLiteral("A-1"), m_folder, m_evidences, m_dir.filePath(QStringLiteral("missing.sqlite")));
        QVERIFY(early.error.isEmpty());
        QVERIFY(early.rows.isEmpty());
        QVERIFY(early.metrics.valid);

        // A file that is no database: the failure, and still the figures.
        const QString broken = m_dir.filePath(QStringLiteral("broken.sqlite"));
        // Lies beside the acquisition folder, not in it, so the folder's total stays as it was.
        QVERIFY(writeBytes(broken, 4096));
        const AcquisitionInformationModel::ScanResult unreadable =
            AcquisitionInformationModel::scan(QStringLiteral("A-1"), m_folder, m_evidences, broken);
        QCOMPARE(unreadable.error, QStringLiteral("Acquisition information could not be loaded."));
        QVERIFY(unreadable.rows.isEmpty());
        QVERIFY(unreadable.metrics.valid);

        const AcquisitionInformationModel::ScanResult noFolder = AcquisitionInformationModel::scan(
            QStringLiteral("A-1"), m_dir.filePath(QStringLiteral("gone")), m_evidences, m_database);
        QCOMPARE(noFolder.error, QStringLiteral("Acquisition information could not be loaded."));
        QVERIFY(!noFolder.metrics.valid);
        // The rows come from the database and survive the missing folder, but E-3, labelled
        // Unknown by the full scan, has an empty type here.
        QCOMPARE(noFolder.rows.size(), 3);
        QVERIFY(noFolder.rows.at(2).evidenceType.isEmpty());
    }

    // Refreshes asked for while a scan runs give exactly one more scan.
    void refreshesCollapse()
    {
        AcquisitionInformationModel model(QStringLiteral("A-1"), m_folder, m_evidences, m_database, nullptr);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy loading(&model, &AcquisitionInformationModel::loadingChanged);
        QSignalSpy count(&model, &AcquisitionInformationModel::evidenceCountChanged);
        model.refresh();
        model.refresh();
        model.refresh();
        // A scan changes loading twice, on and off, so four signals are two scans: one for the
        // first refresh and one for the other two together.
        QVERIFY(QTest::qWaitFor([&loading] { return loading.count() == 4; }, 20000));
        // Leaves time for a third scan to start, which the repeated count would show.
        QTest::qWait(200);
        QCOMPARE(loading.count(), 4);
        QVERIFY(!model.loading());
        // The first scan takes the count from 0 to 3; the second finds 3 again and sends no
        // signal.
        QCOMPARE(count.count(), 1);
        QCOMPARE(model.evidenceCount(), 3);
        QVERIFY(model.storageMetricsReady());
        QCOMPARE(model.data(model.index(0), AcquisitionInformationModel::SizeDisplayRole).toString(),
                 QStringLiteral("100 B"));
        QVERIFY(model.lastError().isEmpty());
    }
};

// The main made here has a QCoreApplication but no GUI; the waits above need its event loop.
QTEST_GUILESS_MAIN(TestAcquisitionInformation)
#include "tst_acquisition_information.moc"
