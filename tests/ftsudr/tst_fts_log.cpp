// Indexes kept in step with their tables through the change log, in the
// engine of the test's root: the generated triggers (the text, RDB$TRIGGERS,
// and the FTS$LOG rows that changes write, in dialects 1 and 3, for keys of
// INTEGER, CHAR(16) OCTETS and RDB$DB_KEY), the update that applies and
// deletes the log, a record logged twice found once, an index locked by
// another process marked for rebuild while the others are updated, and
// Lucene's CheckIndex on every index directory with its document count.

#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/ftsudr/FtsTestRoot.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QTest>

using FtsTestSupport::IsqlResult;

namespace {

// The SQL texts that differ between the kinds of key, so that one test body can serve them all.
// keyKind() fills the struct by position, hence a member added or moved here must be added or
// moved in its three return statements as well.
struct KeyKind
{
    // The key field as SQL names it, and the column of FTS$LOG and of FTS$SEARCH that carries it.
    QString keyField;
    // Differs from the search column for two of the kinds: FTS$REC_ID against FTS$ID, and
    // FTS$REC_UUID against FTS$UUID. For RDB$DB_KEY both are FTS$DB_KEY.
    QString logColumn;
    QString searchColumn;
    QString table;
    QString insertColumns;
    // The expression for a key column in front of ID, with its trailing comma and space because
    // insertDoc() puts it directly before the ID. Empty where insertColumns starts with ID.
    QString insertKey;
};

// Knows "uuid" and "dbkey"; any other text gives the INTEGER key.
KeyKind keyKind(const QString& kind)
{
    // The table keeps a plain ID column beside the binary key, so the tests can name records by
    // small numbers while the log and the hits carry the UUID.
    if (kind == QLatin1String("uuid"))
        return {"UID",
                "FTS$REC_UUID",
                "FTS$UUID",
                "CREATE TABLE DOCS (UID CHAR(16) CHARACTER SET OCTETS NOT NULL PRIMARY KEY, ID INTEGER NOT NULL, "
                "TITLE VARCHAR(100), BODY BLOB SUB_TYPE TEXT);",
                "UID, ID, TITLE, BODY",
                "GEN_UUID(), "};
    // The table has no primary key. The index is created without naming a key, and the test
    // expects RDB$DB_KEY to be chosen for it.
    if (kind == QLatin1String("dbkey"))
        return {
            "RDB$DB_KEY",      "FTS$DB_KEY",
            "FTS$DB_KEY",      "CREATE TABLE DOCS (ID INTEGER NOT NULL, TITLE VARCHAR(100), BODY BLOB SUB_TYPE TEXT);",
            "ID, TITLE, BODY", ""};
    return {"ID",
            "FTS$REC_ID",
            "FTS$ID",
            "CREATE TABLE DOCS (ID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(100), BODY BLOB SUB_TYPE TEXT);",
            "ID, TITLE, BODY",
            ""};
}

// Builds one INSERT for the table of the kind. For "uuid", ID 2, the title "beta two" and a null
// body it gives INSERT INTO DOCS (UID, ID, TITLE, BODY) VALUES (GEN_UUID(), 2, 'beta two', NULL);
QString insertDoc(const KeyKind& kind, int id, const QString& title, const QString& body)
{
    // A null QString becomes the keyword NULL, while an empty one would become ''. The text goes
    // between the quotes unchanged, so titles and bodies must not contain a quote.
    const auto value = [](const QString& text) {
        return text.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + text + QLatin1Char('\'');
    };
    // The title and the body are filled in by one call with two arguments, so a percent sign in
    // the title is not taken for the place of the body.
    return QStringLiteral("INSERT INTO DOCS (%1) VALUES (%2%3, %4, %5);")
        .arg(kind.insertColumns, kind.insertKey)
        .arg(id)
        .arg(value(title), value(body));
}

// The trigger script of the example, for a key of the dialect, with the two
// fields in the given order.
QString expectedScript(int dialect, const KeyKind& kind, const QStringList& fields)
{
    // Dialect 1 has no quoted identifiers, since double quotes enclose strings there. RDB$DB_KEY
    // is a pseudo-column and stays bare in dialect 3 too.
    const auto q = [dialect](const QString& name) {
        return dialect == 1 || name == QLatin1String("RDB$DB_KEY") ? name : QLatin1Char('"') + name + QLatin1Char('"');
    };
    // The places are the key column of the log, NEW or OLD, the key field and the letter of the
    // change. FTS$RELATION_NAME is fixed to DOCS, so the helper fits that table alone.
    const QString insert =
        QStringLiteral("    INSERT INTO FTS$LOG(FTS$RELATION_NAME, %1, FTS$CHANGE_TYPE) VALUES('DOCS', "
                       "%2.%3, '%4');\n");
    // Joins the test of the two fields with OR and therefore needs exactly two names. arg()
    // replaces each occurrence of %1, so the format for updates gives NEW."TITLE" IS DISTINCT FROM
    // OLD."TITLE" from a single argument.
    const auto condition = [&](const QString& format) {
        return format.arg(q(fields[0])) + QStringLiteral("\n      OR ") + format.arg(q(fields[1]));
    };
    // An insert logs the key of NEW, while an update and a delete log that of OLD, the key under
    // which the index knows the record. IS DISTINCT FROM treats two NULLs as equal, so a field
    // that stays NULL logs nothing, but a change from or to NULL does.
    return QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR %2\nACTIVE AFTER INSERT OR UPDATE OR DELETE\nPOSITION 100\n"
                          "AS\nBEGIN\n  /* Block for key %3 */\n")
               .arg(q(QStringLiteral("FTS$DOCS_AIUD")), q(QStringLiteral("DOCS")), kind.keyField) +
           QStringLiteral("  IF (INSERTING AND (") + condition(QStringLiteral("NEW.%1 IS NOT NULL")) +
           QStringLiteral(")) THEN\n") + insert.arg(kind.logColumn, QStringLiteral("NEW"), q(kind.keyField), "I") +
           QStringLiteral("  IF (UPDATING AND (") + condition(QStringLiteral("NEW.%1 IS DISTINCT FROM OLD.%1")) +
           QStringLiteral(")) THEN\n") + insert.arg(kind.logColumn, QStringLiteral("OLD"), q(kind.keyField), "U") +
           QStringLiteral("  IF (DELETING AND (") + condition(QStringLiteral("OLD.%1 IS NOT NULL")) +
           QStringLiteral(")) THEN\n") + insert.arg(kind.logColumn, QStringLiteral("OLD"), q(kind.keyField), "D") +
           QStringLiteral("END");
}

// A whole number as the engine casts it in either dialect (1 or 1.000000000000000).
QString wholeNumber(const QString& text)
{
    // "1.000000000000000" and "1" both become "1". NULL stays null, so an unused key column
    // remains empty in the rows of logRows(). Going through double is exact for the small IDs used
    // here.
    return text.isNull() ? text : QString::number(qint64(text.toDouble()));
}

} // namespace

// Each test, and each row of the data-driven one, gets a database of its own, but they share one
// directory of Lucene indexes. A subdirectory is named after the index alone, so index names must
// differ across the databases or one test would work on the files of another.
class TestFtsLog : public QObject
{
    Q_OBJECT

private:
    FtsTestSupport::FtsTestRoot root;
    QString ftsDirectory;
    // Numbers the database files: log1.fdb, log2.fdb and so on.
    int databases = 0;

    QString newDatabase(const QString& script, int dialect)
    {
        const QString path = root.databasePath(QStringLiteral("log%1.fdb").arg(++databases));
        // The settings are written only if the database could be created. A failure of either
        // gives an empty path, which callers have to check before they use it.
        if (!root.createDatabase(path, script, dialect) || !root.writeFtsIni(path, ftsDirectory))
            return {};
        return path;
    }

    QString errorOf(const QString& database, const QString& statement)
    {
        return root.runOne(database, statement).errorText();
    }

    // The key texts of the records by ID: decimal, or hexadecimal for binary keys.
    QMap<QString, QString> keysById(const QString& database, const KeyKind& kind)
    {
        // The map runs from key text to ID: value(key) tells which record a hit belongs to, and
        // key(id) gives the key text of a record. found() uses the first direction and the
        // expected log rows the second.
        QMap<QString, QString> keys;
        const IsqlResult rows =
            root.runBound(database, QStringLiteral("SELECT ID, %1 AS K FROM DOCS").arg(kind.keyField));
        for (const FtsTestSupport::IsqlRow& row : rows.rows)
            keys.insert(row.value(QStringLiteral("K")), row.value(QStringLiteral("ID")));
        return keys;
    }

    // The IDs of the records that a query finds, through the key of the hits.
    QStringList found(const QString& database, const QString& index, const KeyKind& kind,
                      const QMap<QString, QString>& keys, const QString& query)
    {
        // Hits beyond 100 would be cut off, far more than the handful of records in these tests.
        const IsqlResult hits =
            root.runBound(database, QStringLiteral("SELECT %1 AS K FROM FTS$SEARCH(?, ?, 100)").arg(kind.searchColumn),
                          {index, query});
        if (hits.failed())
            return {QStringLiteral("error: ") + hits.errorText()};
        QStringList ids;
        // FTS$ID may be printed with decimals and is reduced to a whole number before the lookup;
        // the binary keys are compared as they are. A key that is not in the map stays in the list
        // as "unknown key", so a stale hit shows up in the comparison. A record indexed twice
        // would appear as its ID twice.
        for (const QString& key : hits.column(QStringLiteral("K")))
            ids << keys.value(kind.searchColumn == QLatin1String("FTS$ID") ? wholeNumber(key) : key,
                              QStringLiteral("unknown key ") + key);
        // Hits come by relevance; sorting makes the expected list independent of scores.
        ids.sort();
        return ids;
    }

    // The log as "change type, key" rows in FTS$LOG_ID order.
    QStringList logRows(const QString& database)
    {
        const IsqlResult rows = root.runBound(
            database, QStringLiteral("SELECT FTS$RELATION_NAME, FTS$DB_KEY, FTS$REC_UUID, FTS$REC_ID, FTS$CHANGE_TYPE "
                                     "FROM FTS$LOG ORDER BY FTS$LOG_ID"));
        QStringList log;
        for (const FtsTestSupport::IsqlRow& row : rows.rows) {
            // The three key columns are joined in a fixed order with bars, so a value in the wrong
            // column changes the text. An insert of INTEGER key 4 into DOCS reads "DOCS I ||4",
            // and one logged by RDB$DB_KEY has its key before the two bars.
            QStringList keys;
            for (const QString column : {"FTS$DB_KEY", "FTS$REC_UUID", "FTS$REC_ID"})
                keys << (column == QLatin1String("FTS$REC_ID") ? wholeNumber(row.value(column)) : row.value(column));
            log << QStringLiteral("%1 %2 %3")
                       .arg(row.value("FTS$RELATION_NAME"), row.value("FTS$CHANGE_TYPE"), keys.join(QLatin1Char('|')));
        }
        return log;
    }

    // CheckIndex finds the index clean, with one document per record that has an indexed value.
    void checkIndex(const QString& database, const QString& index, const QString& relation, const QString& condition)
    {
        // Checks the files of the index directly, without going through a search. A document left
        // behind for a deleted record, or one added twice, makes the count differ even when no
        // query in the test would find it.
        QString output;
        QCOMPARE(FtsTestSupport::FtsTestRoot::luceneTool(
                     {QStringLiteral("check"), ftsDirectory + QLatin1Char('/') + index}, &output),
                 0);
        // The condition must name the indexed fields, because a record whose indexed values are
        // all NULL has no document. If the query fails, the count is empty and the comparison
        // below reports it.
        const QString count =
            root.runOne(database, QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2;").arg(relation, condition))
                .column(QStringLiteral("N"))
                .value(0);
        QCOMPARE(output, QStringLiteral("clean ") + count);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        ftsDirectory = root.path() + QStringLiteral("/data/fts");
        QVERIFY(QDir().mkpath(ftsDirectory));
    }

    void changesReachTheIndexThroughTheLog_data()
    {
        QTest::addColumn<int>("dialect");
        QTest::addColumn<QString>("kind");
        // Two dialects by three kinds of key make six rows, named like "dialect 1, uuid key".
        for (const int dialect : {1, 3}) {
            for (const char* kind : {"integer", "uuid", "dbkey"})
                QTest::newRow(qPrintable(QStringLiteral("dialect %1, %2 key").arg(dialect).arg(QLatin1String(kind))))
                    << dialect << QString::fromLatin1(kind);
        }
    }

    // The generated trigger is the example's, runs under isql-fb, and logs
    // exactly the changes of indexed values; the update applies them, and the
    // next search reflects them. A record logged twice, or before a rebuild
    // that the log outlives, is found once.
    void changesReachTheIndexThroughTheLog()
    {
        QFETCH(int, dialect);
        QFETCH(QString, kind);
        const KeyKind key = keyKind(kind);
        // Record 1 has both values, record 2 no body and record 3 no title. They are inserted
        // before the trigger exists, so they reach the index through the rebuild and leave no rows
        // in the log.
        QStringList fixture = {key.table, insertDoc(key, 1, "alpha one", "first body"),
                               insertDoc(key, 2, "beta two", QString()),
                               insertDoc(key, 3, QString(), "gamma third body")};
        const QString database = newDatabase(fixture.join(QLatin1Char('\n')), dialect);
        QVERIFY(!database.isEmpty());
        // Dialect and kind are part of the name, as in IDX_LOG_3_UUID, because the six rows of
        // data share the directory of indexes.
        const QString index = QStringLiteral("IDX_LOG_%1_%2").arg(dialect).arg(kind.toUpper());
        const QString management = QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.%1;");
        // The index name is put into the step first and the step then into the call. The order of
        // the steps is binding: definition, fields, and the rebuild last, so that it indexes both
        // fields.
        for (const QString& step :
             {QStringLiteral("FTS$CREATE_INDEX('%1', 'DOCS')"), QStringLiteral("FTS$ADD_INDEX_FIELD('%1', 'TITLE')"),
              QStringLiteral("FTS$ADD_INDEX_FIELD('%1', 'BODY')"), QStringLiteral("FTS$REBUILD_INDEX('%1')")})
            QCOMPARE(errorOf(database, management.arg(step.arg(index))), QString());
        // FTS$CREATE_INDEX was called without a key field, so this shows what it chose from the
        // table: the primary key, or RDB$DB_KEY where there is none.
        QCOMPARE(root.runOne(database, "SELECT FTS$FIELD_NAME FROM FTS$INDEX_SEGMENTS WHERE FTS$KEY;")
                     .column("FTS$FIELD_NAME"),
                 QStringList{key.keyField});

        const IsqlResult triggers =
            root.runBound(database, QStringLiteral("SELECT * FROM FTS$MAKE_TRIGGERS('DOCS', TRUE, 100)"));
        QCOMPARE(triggers.rows.size(), 1);
        const FtsTestSupport::IsqlRow& trigger = triggers.rows[0];
        const QString script = trigger.value(QStringLiteral("FTS$TRIGGER_SCRIPT"));
        // The order of the two fields within a condition is left open: TITLE before BODY or the
        // reverse, but the same order in the three conditions.
        QVERIFY2(script == expectedScript(dialect, key, {"TITLE", "BODY"}) ||
                     script == expectedScript(dialect, key, {"BODY", "TITLE"}),
                 qPrintable(script));
        QCOMPARE(trigger.value("FTS$TRIGGER_NAME"), QStringLiteral("FTS$DOCS_AIUD"));
        QCOMPARE(trigger.value("FTS$TRIGGER_EVENTS"), QStringLiteral("INSERT OR UPDATE OR DELETE"));
        // The source is the tail of the script, from AS to END, without the header that names the
        // trigger and its table.
        QVERIFY(script.endsWith(trigger.value(QStringLiteral("FTS$TRIGGER_SOURCE"))));
        // The body of the trigger contains semicolons, so isql needs another terminator around it.
        // Errors are looked for in its output by the text "Statement failed".
        const QString run = FirebirdTestSupport::runIsql(
            QStringLiteral("SET TERM ^ ;\n%1^\nSET TERM ; ^\nCOMMIT;\n").arg(script), database);
        QVERIFY2(!run.contains(QStringLiteral("Statement failed")), qPrintable(run));
        const IsqlResult defined = root.runOne(
            database, QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) AS NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                                     "RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'DOCS';"));
        QCOMPARE(defined.rows.size(), 1);
        // 114: after insert, update or delete.
        QCOMPARE(defined.rows[0].values, (QStringList{"FTS$DOCS_AIUD", "114", "100", "0"}));

        // The keys have to be read before the changes: record 3 is deleted below, and its key
        // could not be looked up afterwards, although the log and the index still refer to it.
        const QMap<QString, QString> before = keysById(database, key);
        const QString key3 = before.key(QStringLiteral("3"));
        // Seven statements, three log rows. Record 5 has neither title nor body, so its insert and
        // its delete are not logged, and setting TITLE to itself on record 2 changes no value.
        // What remains is the insert of 4, the update of 1 and the delete of 3, in that order.
        const QList<IsqlResult> changes =
            root.run(database, {insertDoc(key, 4, "delta four", "fourth body"), insertDoc(key, 5, QString(), QString()),
                                "UPDATE DOCS SET TITLE = 'alpha changed' WHERE ID = 1;",
                                "UPDATE DOCS SET TITLE = TITLE WHERE ID = 2;", "DELETE FROM DOCS WHERE ID = 3;",
                                "DELETE FROM DOCS WHERE ID = 5;", "COMMIT;"});
        for (const IsqlResult& change : changes)
            QVERIFY2(!change.failed(), qPrintable(change.statement + change.error.join('\n')));
        const QMap<QString, QString> keys = keysById(database, key);
        // Builds the text that logRows() gives for a change: the key goes into the column of its
        // kind, 0 for FTS$DB_KEY, 1 for FTS$REC_UUID, 2 for FTS$REC_ID, the order in which
        // logRows() joins them.
        const auto logged = [&](const QString& type, const QString& id) {
            const QString text = id == QLatin1String("3") ? key3 : keys.key(id);
            QStringList columns = {QString(), QString(), QString()};
            columns[key.logColumn == QLatin1String("FTS$DB_KEY")     ? 0
                    : key.logColumn == QLatin1String("FTS$REC_UUID") ? 1
                                                                     : 2] = text;
            return QStringLiteral("DOCS %1 %2").arg(type, columns.join(QLatin1Char('|')));
        };
        QCOMPARE(logRows(database), (QStringList{logged("I", "4"), logged("U", "1"), logged("D", "3")}));

        QCOMPARE(errorOf(database, QStringLiteral("EXECUTE PROCEDURE FTS$UPDATE_INDEXES;")), QString());
        QCOMPARE(logRows(database), QStringList());
        // The key of the deleted record is put back into the map, so that a hit on it would be
        // reported as 3 and not as an unknown key.
        QMap<QString, QString> all = keys;
        all.insert(key3, QStringLiteral("3"));
        // Each word stands for one outcome: "delta" came with the insert, "changed" replaced "one"
        // in record 1, "gamma" went with record 3, and "beta" was not touched. "body" still finds
        // record 1 although its update changed just the title, so applying a change must index the
        // whole record again.
        QCOMPARE(found(database, index, key, all, "delta"), QStringList{"4"});
        QCOMPARE(found(database, index, key, all, "changed"), QStringList{"1"});
        QCOMPARE(found(database, index, key, all, "one"), QStringList());
        QCOMPARE(found(database, index, key, all, "gamma"), QStringList());
        QCOMPARE(found(database, index, key, all, "beta"), QStringList{"2"});
        QCOMPARE(found(database, index, key, all, "body"), (QStringList{"1", "4"}));

        // Logged twice as inserted, and logged before a rebuild that the log outlives.
        const QString logInsert = QStringLiteral("INSERT INTO FTS$LOG (FTS$RELATION_NAME, %1, FTS$CHANGE_TYPE) SELECT "
                                                 "'DOCS', %2, 'I' FROM DOCS WHERE ID = %3;")
                                      .arg(key.logColumn, key.keyField);
        // The two places filled above are the log column and the key field, which leaves the ID
        // for this call. Record 2 is logged twice and record 4 once, each as an insert of
        // something the index already holds.
        QCOMPARE(errorOf(database, logInsert.arg(2)), QString());
        QCOMPARE(errorOf(database, logInsert.arg(2)), QString());
        QCOMPARE(errorOf(database, logInsert.arg(4)), QString());
        // The rebuild indexes the records but leaves the log rows in place. The update that
        // follows applies three inserts for documents that are already there, and must replace
        // them instead of adding more.
        QCOMPARE(errorOf(database, management.arg(QStringLiteral("FTS$REBUILD_INDEX('%1')").arg(index))), QString());
        QCOMPARE(errorOf(database, QStringLiteral("EXECUTE PROCEDURE FTS$UPDATE_INDEXES;")), QString());
        QCOMPARE(logRows(database), QStringList());
        QCOMPARE(found(database, index, key, all, "beta"), QStringList{"2"});
        QCOMPARE(found(database, index, key, all, "delta"), QStringList{"4"});
        // Records 1, 2 and 4 are left, each with at least one indexed value, so three documents
        // are expected.
        checkIndex(database, index, QStringLiteral("DOCS"), QStringLiteral("TITLE IS NOT NULL OR BODY IS NOT NULL"));
    }

    // An index whose directory another process holds locked cannot be opened:
    // the update marks it for rebuild in a transaction of its own, committed,
    // and applies the log to the other indexes; also when the caller's own
    // transaction holds the index's row, the call neither waits nor fails.
    void lockedIndexIsMarkedForRebuild()
    {
        // Two tables with one index each, so that the log has work for an index that can be opened
        // and for one that cannot. There are no triggers in this database; the changes are logged
        // by hand with FTS$LOG_BY_ID.
        const QString database = newDatabase(
            "CREATE TABLE DOCS (ID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(100));\n"
            "CREATE TABLE NOTES (ID INTEGER NOT NULL PRIMARY KEY, NOTE VARCHAR(100));\n"
            "INSERT INTO DOCS VALUES (1, 'old title');\nINSERT INTO NOTES VALUES (1, 'old note');\nCOMMIT;\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_A', 'DOCS');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_A', 'TITLE');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_B', 'NOTES');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_B', 'NOTE');\n",
            3);
        QVERIFY(!database.isEmpty());
        // The rebuilds come first, so the indexes hold the old texts and the new ones are known to
        // the log alone. Finding "new" later proves that the log was applied.
        const QList<IsqlResult> setUp =
            root.run(database, {"EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('IDX_A');",
                                "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('IDX_B');",
                                "UPDATE DOCS SET TITLE = 'new title';", "UPDATE NOTES SET NOTE = 'new note';",
                                "EXECUTE PROCEDURE FTS$LOG_BY_ID('DOCS', 1, 'U');",
                                "EXECUTE PROCEDURE FTS$LOG_BY_ID('NOTES', 1, 'U');", "COMMIT;"});
        for (const IsqlResult& step : setUp)
            QVERIFY2(!step.failed(), qPrintable(step.statement + step.error.join('\n')));
        const QString search = QStringLiteral("SELECT FTS$ID FROM FTS$SEARCH(?, ?, 10)");
        // Sorted by name, so the statuses are listed for IDX_A first and IDX_B second.
        const QString status = QStringLiteral("SELECT FTS$INDEX_NAME, FTS$INDEX_STATUS FROM FTS$INDICES ORDER BY 1;");

        QProcess holder;
        // The tool's errors go to the error output of the test, while its standard output stays
        // readable for the line awaited below.
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(TestSupport::binDir() + QStringLiteral("/fts-lucene-tool"),
                     {QStringLiteral("hold"), ftsDirectory + QStringLiteral("/IDX_B")});
        QVERIFY(holder.waitForStarted());
        // The update must not start before the tool has reported that it holds the lock, or IDX_B
        // might be opened normally. The loop waits for a full line, up to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || (holder.waitForReadyRead(100) && holder.canReadLine()), 30000);
        QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));

        // The caller's transaction is rolled back afterwards: what stays was committed apart from it.
        const IsqlResult update =
            root.runBound(database, QStringLiteral("EXECUTE PROCEDURE FTS$UPDATE_INDEXES"), {}, false);
        QVERIFY2(!update.failed(), qPrintable(update.error.join('\n')));
        // IDX_A stays complete and IDX_B is marked U. The mark survives the rollback of the
        // caller, which shows that it was committed separately.
        QCOMPARE(root.runOne(database, status).column("FTS$INDEX_STATUS"), (QStringList{"C", "U"}));
        QCOMPARE(root.runBound(database, search, {"IDX_A", "new"}).column("FTS$ID"), QStringList{"1"});
        // Both rows are back: the log is cleared within the caller's transaction, so the rollback
        // restores them. The change to the Lucene files of IDX_A is not undone by it, as the
        // search above shows. The same rows are therefore applied to IDX_A again later.
        QCOMPARE(root.runOne(database, "SELECT COUNT(*) AS N FROM FTS$LOG;").column("N"), QStringList{"2"});

        // Back to complete, so that the next update tries IDX_B again and a new mark would be
        // visible.
        QCOMPARE(errorOf(database, "UPDATE FTS$INDICES SET FTS$INDEX_STATUS = 'C' WHERE FTS$INDEX_NAME = 'IDX_B';"),
                 QString());
        // The block changes the row of IDX_B first and then calls the update in the same
        // transaction. The separate transaction that wants to write the mark meets that
        // uncommitted change and has to give up at once, because the caller cannot finish while it
        // waits.
        const IsqlResult held =
            root.runBound(database,
                          QStringLiteral("EXECUTE BLOCK AS BEGIN UPDATE FTS$INDICES SET FTS$DESCRIPTION = 'held' WHERE "
                                         "FTS$INDEX_NAME = 'IDX_B'; EXECUTE PROCEDURE FTS$UPDATE_INDEXES; END"),
                          {}, false);
        QVERIFY2(!held.failed(), qPrintable(held.error.join('\n')));
        // IDX_B is still C: the mark could not be written this time, and the caller's own change
        // was rolled back.
        QCOMPARE(root.runOne(database, status).column("FTS$INDEX_STATUS"), (QStringList{"C", "C"}));

        // The tool holds the lock until its standard input ends, so closing the channel lets it
        // finish and frees the directory.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 0);
        // This call is committed. With the lock gone and IDX_B at C, both log rows are applied and
        // deleted for good.
        QCOMPARE(errorOf(database, QStringLiteral("EXECUTE PROCEDURE FTS$UPDATE_INDEXES;")), QString());
        QCOMPARE(root.runOne(database, "SELECT COUNT(*) AS N FROM FTS$LOG;").column("N"), QStringList{"0"});
        QCOMPARE(root.runBound(database, search, {"IDX_B", "new"}).column("FTS$ID"), QStringList{"1"});
        // The document was replaced, not added beside the old one, so the old text finds nothing.
        QCOMPARE(root.runBound(database, search, {"IDX_B", "old"}).column("FTS$ID"), QStringList());
        checkIndex(database, QStringLiteral("IDX_A"), QStringLiteral("DOCS"), QStringLiteral("TITLE IS NOT NULL"));
        checkIndex(database, QStringLiteral("IDX_B"), QStringLiteral("NOTES"), QStringLiteral("NOTE IS NOT NULL"));
    }

    // The shapes of the generated triggers: blocks per key field in name
    // order, each field once; one trigger or three; positions as given; names
    // quoted in dialect 3 and quotes doubled in the literal; empty bodies
    // without a complete index; refusals that name the field.
    void triggerShapes()
    {
        // Each table serves one case. IDX_T1 and IDX_T2 both index TITLE of DOCS, IDX_T3 uses
        // another key on the same table, and IDX_T4 adds a field but is not rebuilt. PLAIN has no
        // index. The index on KEYLESS is written straight into the plug-in's tables, with status
        // C, to pair a complete index with a VARCHAR key.
        const QString database = newDatabase(
            "CREATE TABLE DOCS (ID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(100), BODY BLOB SUB_TYPE TEXT, "
            "NOTE VARCHAR(100));\n"
            "CREATE TABLE \"O'DOCS\" (\"Key\" INTEGER NOT NULL PRIMARY KEY, \"Text\" VARCHAR(100));\n"
            "CREATE TABLE EVIL (\"K*/EY\" INTEGER NOT NULL PRIMARY KEY, T VARCHAR(100));\n"
            "CREATE TABLE PLAIN (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(100));\n"
            "CREATE TABLE KEYLESS (K VARCHAR(10) NOT NULL PRIMARY KEY, T VARCHAR(100));\n"
            "INSERT INTO DOCS VALUES (1, 'title', 'body', 'note');\nCOMMIT;\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_T1', 'DOCS');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_T1', 'TITLE');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_T2', 'DOCS');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_T2', 'TITLE');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_T2', 'BODY');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_T3', 'DOCS', NULL, 'RDB$DB_KEY');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_T3', 'NOTE');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_T4', 'DOCS');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_T4', 'NOTE');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_Q', 'O''DOCS');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_Q', 'Text');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_E', 'EVIL');\n"
            "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_E', 'T');\n"
            "INSERT INTO FTS$INDICES (FTS$INDEX_NAME, FTS$RELATION_NAME, FTS$INDEX_STATUS) VALUES ('IDX_K', "
            "'KEYLESS', 'C');\n"
            "INSERT INTO FTS$INDEX_SEGMENTS (FTS$INDEX_NAME, FTS$FIELD_NAME, FTS$KEY) VALUES ('IDX_K', 'K', TRUE);\n"
            "INSERT INTO FTS$INDEX_SEGMENTS (FTS$INDEX_NAME, FTS$FIELD_NAME, FTS$KEY) VALUES ('IDX_K', 'T', FALSE);\n",
            3);
        QVERIFY(!database.isEmpty());
        // IDX_T4 is left out, so it does not count as complete and its field NOTE must not appear
        // in the block for ID.
        for (const char* index : {"IDX_T1", "IDX_T2", "IDX_T3", "IDX_Q", "IDX_E"})
            QCOMPARE(errorOf(database, QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('%1');")
                                           .arg(QLatin1String(index))),
                     QString());
        // Whether there is one trigger for the three events and at which position are written into
        // the text; the relation is bound, so names with quotes need no escaping.
        const QString make = QStringLiteral("SELECT * FROM FTS$MAKE_TRIGGERS(?, %1, %2)");

        const IsqlResult docs = root.runBound(database, make.arg("TRUE").arg(100), {"DOCS"});
        QCOMPARE(docs.rows.size(), 1);
        const QString body = docs.rows[0].value(QStringLiteral("FTS$TRIGGER_SOURCE"));
        const qsizetype idBlock = body.indexOf(QStringLiteral("/* Block for key ID */"));
        const qsizetype dbKeyBlock = body.indexOf(QStringLiteral("/* Block for key RDB$DB_KEY */"));
        // A block that is not there gives -1 and fails one of the two conditions. ID sorts before
        // RDB$DB_KEY, which is the order expected of the blocks.
        QVERIFY2(idBlock > 0 && dbKeyBlock > idBlock, qPrintable(body));
        const QString idPart = body.mid(idBlock, dbKeyBlock - idBlock);
        // Two indexes contribute TITLE to this block, yet it is tested once; repeated, it would do
        // no more than lengthen the condition.
        QCOMPARE(idPart.count(QStringLiteral("NEW.\"TITLE\" IS NOT NULL")), 1);
        QCOMPARE(idPart.count(QStringLiteral("NEW.\"BODY\" IS NOT NULL")), 1);
        QVERIFY(!idPart.contains(QStringLiteral("NOTE")));
        QVERIFY(body.mid(dbKeyBlock)
                    .contains(QStringLiteral(
                        "INSERT INTO FTS$LOG(FTS$RELATION_NAME, FTS$DB_KEY, FTS$CHANGE_TYPE) VALUES('DOCS', "
                        "NEW.RDB$DB_KEY, 'I');")));
        const QString run = FirebirdTestSupport::runIsql(
            QStringLiteral("SET TERM ^ ;\n%1^\nSET TERM ; ^\nCOMMIT;\n").arg(docs.rows[0].value("FTS$TRIGGER_SCRIPT")),
            database);
        QVERIFY2(!run.contains(QStringLiteral("Statement failed")), qPrintable(run));
        // One log row per block whose condition holds.
        const QList<IsqlResult> updates = root.run(
            database, {"DELETE FROM FTS$LOG;", "UPDATE DOCS SET NOTE = 'other';", "UPDATE DOCS SET TITLE = 'other';",
                       "UPDATE DOCS SET BODY = 'other', NOTE = 'more';", "UPDATE DOCS SET ID = 2;", "COMMIT;"});
        for (const IsqlResult& update : updates)
            QVERIFY2(!update.failed(), qPrintable(update.error.join('\n')));
        // The NOTE update fires the RDB$DB_KEY block and the TITLE update the ID block. The third
        // update changes BODY and NOTE and so gives two rows, ID block first. Changing ID itself
        // touches no field of a condition and logs nothing. That makes true, false, false, true.
        QCOMPARE(root.runOne(database, "SELECT FTS$CHANGE_TYPE, FTS$REC_ID, FTS$DB_KEY IS NOT NULL AS BY_DB_KEY FROM "
                                       "FTS$LOG ORDER BY FTS$LOG_ID;")
                     .column("BY_DB_KEY"),
                 (QStringList{"<true>", "<false>", "<false>", "<true>"}));

        // FALSE asks for a trigger per event. The negative position shows that the number is
        // passed through as given.
        const IsqlResult single = root.runBound(database, make.arg("FALSE").arg(-5), {"DOCS"});
        QCOMPARE(single.column("FTS$TRIGGER_NAME"), (QStringList{"FTS$DOCS_AI", "FTS$DOCS_AU", "FTS$DOCS_AD"}));
        QCOMPARE(single.column("FTS$TRIGGER_EVENTS"), (QStringList{"INSERT", "UPDATE", "DELETE"}));
        QCOMPARE(single.column("FTS$TRIGGER_POSITION"), (QStringList{"-5", "-5", "-5"}));
        for (const FtsTestSupport::IsqlRow& row : single.rows) {
            const QString header =
                QStringLiteral("CREATE OR ALTER TRIGGER \"%1\" FOR \"DOCS\"\nACTIVE AFTER %2\nPOSITION -5\n")
                    .arg(row.value("FTS$TRIGGER_NAME"), row.value("FTS$TRIGGER_EVENTS"));
            // The script is exactly the header followed by the source, so the source can be stored
            // or compared without it.
            QCOMPARE(row.value("FTS$TRIGGER_SCRIPT"), header + row.value("FTS$TRIGGER_SOURCE"));
            // One block for ID and one for RDB$DB_KEY in each of the three triggers.
            QCOMPARE(row.value("FTS$TRIGGER_SOURCE").count(QStringLiteral("/* Block for key ")), 2);
        }

        // Without a complete index, or for no relation at all, the body is empty.
        for (const char* relation : {"PLAIN", "NOPE", "docs"}) {
            // PLAIN is a table without an index, NOPE is no table, and docs differs from DOCS in
            // case. None is refused: the name is taken as it stands, into the trigger name as
            // well.
            const IsqlResult empty = root.runBound(database, make.arg("TRUE").arg(0), {QLatin1String(relation)});
            QCOMPARE(empty.column("FTS$TRIGGER_SOURCE"), QStringList{"AS\nBEGIN\nEND"});
            QCOMPARE(empty.column("FTS$TRIGGER_NAME"),
                     QStringList{QStringLiteral("FTS$%1_AIUD").arg(QLatin1String(relation))});
        }
        QCOMPARE(root.runBound(database, make.arg("TRUE").arg(0), {QString()}).errorText(),
                 QStringLiteral("FTS$RELATION_NAME can not be NULL"));

        // A quote in the relation's name: doubled in the literal, the script runs and logs the name.
        const IsqlResult quotedName = root.runBound(database, make.arg("TRUE").arg(0), {"O'DOCS"});
        const QString quotedScript = quotedName.rows.value(0).value("FTS$TRIGGER_SCRIPT");
        // In the literal the quote is doubled, and the key keeps its mixed case because it is
        // quoted as an identifier.
        QVERIFY2(quotedScript.contains(QStringLiteral("VALUES('O''DOCS', NEW.\"Key\", 'I')")),
                 qPrintable(quotedScript));
        // The log is emptied after the trigger is created and before the insert, so the single row
        // read below comes from this insert.
        const QString quotedRun = FirebirdTestSupport::runIsql(
            QStringLiteral("SET TERM ^ ;\n%1^\nSET TERM ; ^\nCOMMIT;\nDELETE FROM FTS$LOG;\nINSERT INTO \"O'DOCS\" "
                           "VALUES (7, 'seven');\nCOMMIT;\n")
                .arg(quotedScript),
            database);
        QVERIFY2(!quotedRun.contains(QStringLiteral("Statement failed")), qPrintable(quotedRun));
        // The log holds the name with one quote, as the table is really called. The two bars stand
        // for the empty FTS$DB_KEY and FTS$REC_UUID before the key 7.
        QCOMPARE(logRows(database), QStringList{"O'DOCS I ||7"});

        // Key names are written into the comment that heads each block. This one would end the
        // comment early and turn the rest of the name into code, so it is refused.
        QCOMPARE(
            root.runBound(database, make.arg("TRUE").arg(0), {"EVIL"}).errorText(),
            QStringLiteral("The key field name \"K*/EY\" holds \"*/\" and cannot be written into a trigger comment."));
        // K is a VARCHAR(10), and the log has columns for binary keys, UUIDs and whole numbers
        // only.
        QCOMPARE(root.runBound(database, make.arg("TRUE").arg(0), {"KEYLESS"}).errorText(),
                 QStringLiteral("The key field \"K\" of relation \"KEYLESS\" has a data type of no key kind: SMALLINT, "
                                "INTEGER, BIGINT, CHAR(16) CHARACTER SET OCTETS or RDB$DB_KEY."));
    }
};

// A console main is enough, since the work is done by the engine and by child processes. The
// include after it brings in the meta-object code of the class above.
QTEST_GUILESS_MAIN(TestFtsLog)
#include "tst_fts_log.moc"
