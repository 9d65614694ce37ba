/*
 * Writes files and response bodies into TableDownloads stores and then reads the "Downloads" table
 * back over a connection of its own. Every store has its own name inside one shared temporary
 * folder, and its database file is that name with ".FDB" added. Where rows are read back, the
 * store object lives in an inner block, so that it is gone before the same file is opened again.
 * The hashes are compared with what md5sum, sha256sum and openssl print, so these programs and cmp
 * must be installed.
 */
#include "core/workspace/TableDownloads.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace WorkspaceTestSupport;

namespace {

// A message handler is a plain function without captures, so its count has to live at file scope.
int auditLines = 0;
QtMessageHandler previousHandler = nullptr;

// Passes every message on to the handler it replaced. QTest's own handler must still see them, or
// a message announced with ignoreMessage would count as never received and fail the test.
void countAuditLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("ActionAudit ")))
        ++auditLines;
    previousHandler(type, context, message);
}

// The rows are built by position, so the members must keep the order of the columns in the SELECT
// of storedRows.
struct StoredRow
{
    QString url;
    QString fileName;
    QString md5;
    QString sha3;
    QString sha2;
    QString saveMethod;
    qint64 size = -1;
    QByteArray data;
};

QList<StoredRow> storedRows(const QString& file)
{
    QSqlDatabase db = FirebirdTestSupport::openConnection(file);
    QList<StoredRow> rows;
    {
        // The query must be destroyed before its connection is closed, hence the inner block.
        QSqlQuery query(db);
        // The order by "ID" lets the tests address rows by the order of insertion. A failed query
        // gives an empty list, which the callers notice by the row count.
        query.exec(QStringLiteral("SELECT \"Url\", \"FileName\", \"MD5\", \"SHA3_256\", \"SHA2_256\", \"SaveMethod\", "
                                  "\"Size\", \"Data\" FROM \"Downloads\" ORDER BY \"ID\""));
        // A NULL column arrives as an empty string or as 0, so a StoredRow cannot tell NULL from
        // an empty value.
        while (query.next())
            rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                         query.value(6).toLongLong(), query.value(7).toByteArray()});
    }
    FirebirdTestSupport::closeConnection(db);
    return rows;
}

// The first word that the program prints for the file.
QString digestOf(const QString& program, const QStringList& arguments, const QString& file)
{
    QProcess process;
    process.start(program, arguments + QStringList{file});
    process.waitForFinished(120000);
    // Trimming drops the final newline, so that the digest is the last field for openssl.
    // "SHA3-256(/t/f)= ab12" gives "ab12" from the end, and "ab12  /t/f" of md5sum gives "ab12"
    // from the front.
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // openssl dgst prints "SHA3-256(<file>)= <digest>".
    return program == QLatin1String("openssl") ? output.section(QLatin1Char(' '), -1)
                                               : output.section(QLatin1Char(' '), 0, 0);
}

// The stored row's hashes equal those the standard tools give for its "Data",
// read back into a file.
void verifyHashesOfStoredBytes(const StoredRow& row, const QString& readBack)
{
    QFile out(readBack);
    // A failed check leaves only this helper; the calling test goes on with its next line, though
    // it is already marked as failed.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(row.data), qint64(row.data.size()));
    // Closing flushes the buffer, without which the tools below could read a shorter file.
    out.close();
    QCOMPARE(row.size, qint64(row.data.size()));
    QCOMPARE(row.md5, digestOf(QStringLiteral("md5sum"), {}, readBack));
    QCOMPARE(row.sha3,
             digestOf(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha3-256")}, readBack));
    QCOMPARE(row.sha2, digestOf(QStringLiteral("sha256sum"), {}, readBack));
}

} // namespace

class TestWorkspaceDownloads : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // When initTestCase fails, QTest runs none of the test functions.
        QVERIFY(dir.isValid());
        QVERIFY(useBuiltSeed());
    }

    void storesExactlyTheBytesItHashes()
    {
        const QString source = dir.filePath(QStringLiteral("large.bin"));
        {
            // The file object ends with this block, so all bytes are on disk before addFile reads
            // them.
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The fixed seed gives the same bytes on every run.
            QRandomGenerator random(77);
            QByteArray block(1 << 20, Qt::Uninitialized);
            for (int i = 0; i < 100; ++i) {
                // fillRange counts 32-bit words, not bytes: a block of 1048576 bytes takes 262144
                // of them.
                random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
                QCOMPARE(file.write(block), qint64(block.size()));
            }
        }
        const QString store = dir.filePath(QStringLiteral("ws_downloads"));
        {
            TableDownloads downloads(store, nullptr, nullptr);
            QVERIFY(downloads.addFile(QStringLiteral("https://files.example/large.bin"), source));
            QVERIFY(downloads.addTraffic(QStringLiteral("https://example.org/dir/page.html?q=1&r=/x"),
                                         QByteArray("<html>body</html>")));
            QVERIFY(downloads.addTraffic(QStringLiteral("https://example.org/dir/"), QByteArray()));
            QCOMPARE(downloads.dir(), dir.path());
            QVERIFY(downloads.size() > 0);
            QVERIFY(downloads.getTraffic(QStringLiteral("https://example.org/dir/")).isEmpty());
        }
        const QList<StoredRow> rows = storedRows(store + QStringLiteral(".FDB"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).fileName, QStringLiteral("large.bin"));
        QCOMPARE(rows.at(0).saveMethod, QStringLiteral("simple"));
        QCOMPARE(rows.at(0).size, qint64(100 << 20));
        verifyHashesOfStoredBytes(rows.at(0), dir.filePath(QStringLiteral("large.back")));
        // The hashes above only show that the row agrees with itself. This compares the bytes read
        // back with the source file.
        QProcess cmp;
        cmp.start(QStringLiteral("cmp"), {source, dir.filePath(QStringLiteral("large.back"))});
        QVERIFY(cmp.waitForFinished(60000));
        QCOMPARE(cmp.exitCode(), 0);

        // The name is what follows the last slash of the whole address, query included:
        // "page.html?q=1&r=/x" gives "x". An address that ends in a slash gives an empty name, as
        // the third row shows.
        QCOMPARE(rows.at(1).fileName, QStringLiteral("x"));
        QCOMPARE(rows.at(1).saveMethod, QStringLiteral("advanced"));
        QCOMPARE(rows.at(1).data, QByteArray("<html>body</html>"));
        verifyHashesOfStoredBytes(rows.at(1), dir.filePath(QStringLiteral("page.back")));
        QCOMPARE(rows.at(2).fileName, QString());
        QCOMPARE(rows.at(2).size, 0);
        // An empty body still gets a hash, unlike a file that could not be read.
        QCOMPARE(rows.at(2).md5, QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    }

    // A file that cannot be read is recorded without hashes or bytes.
    void unreadableFileIsRecordedWithoutHashes()
    {
        const QString store = dir.filePath(QStringLiteral("missing_downloads"));
        {
            TableDownloads downloads(store, nullptr, nullptr);
            // The message must be announced before the call that logs it, and the test fails if it
            // does not come.
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Couldn't find file ")));
            QVERIFY(downloads.addFile(QStringLiteral("https://x/y"), dir.filePath(QStringLiteral("absent.bin"))));
        }
        const QList<StoredRow> rows = storedRows(store + QStringLiteral(".FDB"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).fileName, QStringLiteral("absent.bin"));
        QCOMPARE(rows.at(0).md5, QString());
        QCOMPARE(rows.at(0).size, 0);
        QCOMPARE(rows.at(0).saveMethod, QStringLiteral("simple"));
    }

    // A refused insert answers false and commits nothing; so does a store
    // whose file did not open.
    void failedInsertIsNotReportedStored()
    {
        const QString store = dir.filePath(QStringLiteral("narrow_downloads"));
        // The table is made beforehand with a "Url" of at most 8 characters. The long address is
        // refused by the database itself, while "short" with its 5 characters fits.
        QVERIFY(FirebirdTestSupport::createDatabase(
            store + QStringLiteral(".FDB"),
            QStringLiteral(
                "CREATE SEQUENCE Downloads_seq;\n"
                "CREATE TABLE \"Downloads\" (\"ID\" INTEGER PRIMARY KEY, \"Url\" VARCHAR(8), \"FileName\" "
                "BLOB SUB_TYPE 1, \"MD5\" BLOB SUB_TYPE 1, \"SHA3_256\" BLOB SUB_TYPE 1, \"SHA2_256\" BLOB "
                "SUB_TYPE 1, \"TimeStamp\" bigint, \"SaveMethod\" BLOB SUB_TYPE 1, \"Size\" bigint, \"Data\" "
                "BLOB SUB_TYPE 0);")));
        {
            TableDownloads downloads(store, nullptr, nullptr);
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^TableDownloads::getTraffic .*")));
            QVERIFY(!downloads.addTraffic(QStringLiteral("https://a-long-address.example/"), QByteArray("x")));
            // An insert after the refused one shows that the store can still be used. The single
            // row counted below is this one.
            QVERIFY(downloads.addTraffic(QStringLiteral("short"), QByteArray("y")));
        }
        QCOMPARE(storedRows(store + QStringLiteral(".FDB")).size(), 1);

        // The parent folders do not exist, so no database file can be opened or created there.
        TableDownloads unopened(dir.filePath(QStringLiteral("no/such/folder/x_downloads")), nullptr, nullptr);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^TableDownloads::addFile transaction")));
        QVERIFY(!unopened.addFile(QStringLiteral("u"), dir.filePath(QStringLiteral("large.bin"))));
    }

    void wipeLeavesAnEmptyTableAndAnAuditRecord()
    {
        const QString store = dir.filePath(QStringLiteral("wiped_downloads"));
        {
            TableDownloads downloads(store, nullptr, nullptr);
            QVERIFY(downloads.addTraffic(QStringLiteral("https://a/b"), QByteArray("body")));
            QTest::ignoreMessage(QtInfoMsg,
                                 QRegularExpression(QStringLiteral("^ActionAudit .*\"event\":\"workspace_downloads_"
                                                                   "wiped\".*\"recreated\":true")));
            auditLines = 0;
            // Installed only around the wipe, so that the count covers no other call. The pattern
            // announced above is still matched, through the forwarding in countAuditLines.
            previousHandler = qInstallMessageHandler(countAuditLines);
            downloads.wipe();
            qInstallMessageHandler(previousHandler);
            QCOMPARE(auditLines, 1);
            // The store takes new rows through the same object after a wipe, and the old row must
            // not come back.
            QVERIFY(downloads.addTraffic(QStringLiteral("https://a/c"), QByteArray("after")));
        }
        const QList<StoredRow> rows = storedRows(store + QStringLiteral(".FDB"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).url, QStringLiteral("https://a/c"));
        {
            // The second wipe is followed by no insert, so the table can be seen empty.
            TableDownloads downloads(store, nullptr, nullptr);
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^ActionAudit ")));
            downloads.wipe();
        }
        QCOMPARE(isqlRows(store + QStringLiteral(".FDB"), QStringLiteral("SELECT COUNT(*) FROM \"Downloads\"")),
                 QStringList({"0"}));
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestWorkspaceDownloads)

#include "tst_workspace_downloads.moc"
