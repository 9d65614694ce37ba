/*
 * Checks how tables, their sequences and added columns are created in real embedded Firebird
 * databases. Each schema test makes its own file with createDatabase, opens a connection, calls
 * DBUtil and then counts rows in the RDB$ system tables to see what really exists. The file must
 * be created before the connection is opened, because the tool that creates it runs as a process
 * of its own. The engine is prepared once, before the first test.
 */
#include "core/firebird/DBUtil.h"
#include "tests/core/firebird/FirebirdTestSupport.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace FirebirdTestSupport;

class TestDBUtil : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Answers the first column of the first row, or -1 when the query fails or gives no row, so an
    // SQL error is never mistaken for a count of 0.
    static int count(QSqlDatabase& db, const QString& sql)
    {
        QSqlQuery query(db);
        if (!query.exec(sql) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(FirebirdEmbedded::prepare());
    }

    void createTableMakesSequenceAndTableOnce()
    {
        const QString path = dir.filePath(QStringLiteral("create.fdb"));
        QVERIFY(createDatabase(path));
        QSqlDatabase db = openConnection(path);
        // openConnection returns the connection whether or not it opened, so the caller has to
        // check.
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        const QString create = QStringLiteral(R"(CREATE TABLE "Sample" ("ID" INTEGER PRIMARY KEY, "Text" BLOB SUB_TYPE 1))");
        QVERIFY(DBUtil::createTable(db, QStringLiteral("Sample"), create));
        // Unquoted names are stored in capitals, hence SAMPLE_SEQ, while the quoted table name
        // keeps its case as Sample.
        QCOMPARE(count(db, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'SAMPLE_SEQ'"), 1);
        QCOMPARE(count(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'Sample'"), 1);
        // A second call issues no DDL and answers false.
        QVERIFY(!DBUtil::createTable(db, QStringLiteral("Sample"), QStringLiteral("THIS IS NOT SQL")));
        // A name differing only in case is another table.
        QVERIFY(DBUtil::createTable(db, QStringLiteral("sample"),
                                    QStringLiteral(R"(CREATE TABLE "sample" ("ID" INTEGER PRIMARY KEY))")));
        closeConnection(db);
    }

    void failedCreationIsRetriedAndReported()
    {
        const QString path = dir.filePath(QStringLiteral("retry.fdb"));
        QVERIFY(createDatabase(path));
        QSqlDatabase db = openConnection(path);
        QVERIFY(db.isOpen());
        // The statement fails: false, and the sequence stays behind.
        QVERIFY(!DBUtil::createTable(db, QStringLiteral("Later"), QStringLiteral("CREATE TABLE broken")));
        // The sequence outlives the failed table statement, so a retry has to accept one that is
        // already there.
        QCOMPARE(count(db, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'LATER_SEQ'"), 1);
        QCOMPARE(count(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'Later'"), 0);
        // The next start creates the table although its sequence exists.
        QVERIFY(DBUtil::createTable(db, QStringLiteral("Later"),
                                    QStringLiteral(R"(CREATE TABLE "Later" ("ID" INTEGER PRIMARY KEY))")));
        QCOMPARE(count(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'Later'"), 1);
        closeConnection(db);
    }

    void alterTableAddsMissingColumnOnly()
    {
        const QString path = dir.filePath(QStringLiteral("alter.fdb"));
        QVERIFY(createDatabase(path, QStringLiteral(R"(CREATE TABLE "T" ("ID" INTEGER);)")));
        QSqlDatabase db = openConnection(path);
        QVERIFY(db.isOpen());
        const QString add = QStringLiteral(R"(ALTER TABLE "T" ADD "Extra" bigint)");
        // alterTable's effect is read from the catalogue: the table starts with "ID" alone, so one
        // added column makes the count 2.
        DBUtil::alterTable(db, QStringLiteral("T"), QStringLiteral("Extra"), add);
        QCOMPARE(count(db, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'T'"), 2);
        // Exists now: the statement is not run again (it would fail).
        DBUtil::alterTable(db, QStringLiteral("T"), QStringLiteral("Extra"), QStringLiteral("NOT SQL"));
        // "ID" came with the table's own CREATE statement, so a column counts as present however
        // it was made.
        DBUtil::alterTable(db, QStringLiteral("T"), QStringLiteral("ID"), QStringLiteral("NOT SQL"));
        QCOMPARE(count(db, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'T'"), 2);
        closeConnection(db);
    }

    // Reads the variables from this process's own environment, so it depends on the prepare call
    // in initTestCase.
    void embeddedEnvironmentIsPrivate()
    {
        QVERIFY(!qEnvironmentVariable("FIREBIRD_LOCK").isEmpty());
        QVERIFY(QDir(qEnvironmentVariable("FIREBIRD_LOCK")).exists());
        QCOMPARE(FirebirdEmbedded::user(), QStringLiteral("SYSDBA"));
    }
};

QTEST_GUILESS_MAIN(TestDBUtil)
#include "tst_dbutil.moc"
