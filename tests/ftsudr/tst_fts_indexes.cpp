// Full-text index definitions and their Lucene indexes, through the engine of
// the test's root: every declared routine prepares, the calls of the core
// library build a searchable index, the states move as the definitions change,
// the key is chosen and checked, field changes are refused with the Parts'
// texts, and names that name no index directory touch nothing on disk.
// isql-fb is the oracle of rows; queries are bound as parameters.

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/ftsudr/FtsEngineSession.h"
#include "tests/ftsudr/FtsTestRoot.h"
#include "tests/ftsudr/UdrRegistration.h"
#include "tests/support/TestSupport.h"

#include <QLibrary>
#include <QProcess>
#include <QTest>

using FtsTestSupport::IsqlResult;

namespace {

// The relations stand for the cases of the key: one key column, two, none, a temporary table, a
// view, and one column for each data type. BAD holds a computed column whose cast fails when its
// row is read. Of the 150 documents 50 hold "fizz", 30 "buzz" and 10 both, and the searches below
// count on these numbers. SET TERM changes the terminator because the block itself contains
// semicolons.
const char* const fixtureScript = R"(
CREATE TABLE DOCS (ID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(200), BODY BLOB SUB_TYPE TEXT);
CREATE TABLE PAIRS (A INTEGER NOT NULL, B INTEGER NOT NULL, T VARCHAR(20), PRIMARY KEY (A, B));
CREATE TABLE LOOSE (T VARCHAR(20));
CREATE GLOBAL TEMPORARY TABLE TEMPS (T VARCHAR(20)) ON COMMIT DELETE ROWS;
CREATE VIEW DOC_TITLES AS SELECT ID, TITLE FROM DOCS;
CREATE TABLE KEYS (N NUMERIC(9, 2), I16 SMALLINT, I32 INTEGER, I64 BIGINT, U CHAR(16) CHARACTER SET OCTETS,
  UT CHAR(16) CHARACTER SET UTF8, VU VARCHAR(16) CHARACTER SET OCTETS, T VARCHAR(20));
CREATE TABLE BAD (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(10), C COMPUTED BY (CAST(T AS INTEGER)));
INSERT INTO BAD (ID, T) VALUES (1, 'x');
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
BEGIN
  WHILE (I <= 150) DO
  BEGIN
    INSERT INTO DOCS (ID, TITLE, BODY) VALUES (:I, 'doc ' || :I,
      'common ' || IIF(MOD(:I, 3) = 0, 'fizz ', '') || IIF(MOD(:I, 5) = 0, 'buzz ', '') || 'word' || :I);
    I = I + 1;
  END
END^
SET TERM ; ^
)";

// Takes the index name and the query as its two parameters. The limit of 100 is fixed, so a query
// that matches more of the 150 documents is cut. The join turns the found keys back into records.
const QString searchStatement =
    QStringLiteral("SELECT FTS.FTS$SCORE, MT.* FROM FTS$SEARCH(?, ?, 100) FTS JOIN DOCS MT ON MT.ID = FTS.FTS$ID "
                   "ORDER BY FTS.FTS$SCORE DESC");

// Doubles each single quote, so O'Neil becomes 'O''Neil'. A null string gives the empty literal
// and not NULL; where NULL is meant, the caller has to write it.
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Compares by value, since as texts "10" would come before "9". The argument is a copy, so a list
// in order of score keeps that order at the caller.
QStringList sortedNumbers(QStringList values)
{
    std::sort(values.begin(), values.end(),
              [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    return values;
}

// The ids 1 to 150 that the predicate keeps, as texts.
template <class Keep> QStringList ids(Keep keep)
{
    // Built in ascending order, so results of a search have to go through sortedNumbers before
    // they are compared with it.
    QStringList result;
    for (int i = 1; i <= 150; ++i) {
        if (keep(i))
            result << QString::number(i);
    }
    return result;
}

// Every name below the folder, as ls -R shows them.
QStringList listing(const QString& folder)
{
    QProcess ls;
    ls.start(QStringLiteral("ls"), {QStringLiteral("-R"), folder});
    // Gives the command up to a minute; the output is read once it has ended.
    ls.waitForFinished(60000);
    return QString::fromUtf8(ls.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// The kind of a message field or of a declared parameter, as far as the
// engine converts between them without loss of kind.
QString familyOfMessageType(unsigned type)
{
    // Expects the type without the bit for nullable fields, which the caller clears. The three
    // integer widths share one kind, as do fixed and varying text, because a difference in width
    // is not a mismatch here.
    switch (type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return QStringLiteral("integer");
    case SQL_DOUBLE:
        return QStringLiteral("double");
    case SQL_TEXT:
    case SQL_VARYING:
        return QStringLiteral("text");
    case SQL_BLOB:
        return QStringLiteral("blob");
    case SQL_BOOLEAN:
        return QStringLiteral("boolean");
    default:
        // The number stays in the text so that a failed comparison shows it. The wording differs
        // from that of the other function's default, so two unknown types are never taken as
        // equal.
        return QStringLiteral("type %1").arg(type);
    }
}

QString familyOfFieldType(int type)
{
    // These are the numbers of RDB$FIELD_TYPE in the system tables, a different numbering from the
    // SQL_ constants above. Both functions have to answer with the same words, since their lists
    // are compared as texts.
    switch (type) {
    case 7:
    case 8:
    case 16:
        return QStringLiteral("integer");
    case 27:
        return QStringLiteral("double");
    case 14:
    case 37:
        return QStringLiteral("text");
    case 261:
        return QStringLiteral("blob");
    case 23:
        return QStringLiteral("boolean");
    default:
        return QStringLiteral("field type %1").arg(type);
    }
}

// The kinds of the fields of the two messages that a factory's setup
// declares: the least builder that it fills without error has exactly its fields.
template <class Factory>
QPair<QStringList, QStringList> messageFamilies(FtsTestSupport::FtsEngineSession& session, Factory* factory)
{
    // The largest number of fields tried on either side. The searches below stop there, so a
    // message with more fields than this would need a higher value.
    constexpr unsigned most = 40;
    // Tries one pair of builder sizes and tells whether the setup went through without error. The
    // two lists are null while sizes are being searched, and given once the sizes are known and
    // the kinds are to be read.
    const auto fits = [&](unsigned inCount, unsigned outCount, QStringList* in, QStringList* out) {
        Firebird::CheckStatusWrapper status(session.master->getStatus());
        // New builders are made for each try, because a setup that failed half way has already
        // filled part of the old ones.
        Firebird::IMetadataBuilder* inBuilder = session.master->getMetadataBuilder(&status, inCount);
        Firebird::IMetadataBuilder* outBuilder = session.master->getMetadataBuilder(&status, outCount);
        // The context and the routine's metadata are passed as null, so this works for factories
        // whose setup uses neither.
        factory->setup(&status, nullptr, nullptr, inBuilder, outBuilder);
        // Setting a field beyond the builder's count is an error, while unused fields are not.
        // That is why the least count that passes is the exact one: with two inputs, 0 and 1 fail
        // and 2 passes.
        const bool ok = !(status.getState() & Firebird::IStatus::STATE_ERRORS);
        if (ok && in && out) {
            // Input and output are read by the same steps, each pair naming a builder and the list
            // it goes to.
            for (const auto& [builder, families] : {std::pair{inBuilder, in}, std::pair{outBuilder, out}}) {
                Firebird::IMessageMetadata* metadata = builder->getMetadata(&status);
                // The lowest bit of a type marks a field that may be NULL. It is cleared before
                // the lookup, so that a nullable field has the same kind as one that is not.
                for (unsigned i = 0; i < metadata->getCount(&status); ++i)
                    *families << familyOfMessageType(metadata->getType(&status, i) & ~1u);
                // The metadata object is counted by reference, and the reference from getMetadata
                // belongs to this code.
                metadata->release();
            }
        }
        inBuilder->release();
        outBuilder->release();
        // The outcome was stored in ok beforehand, because the status can no longer be asked after
        // this.
        status.dispose();
        return ok;
    };
    unsigned inCount = 0;
    // The output side gets the full 40 fields here, so that a failure can only come from too few
    // inputs.
    while (inCount < most && !fits(inCount, most, nullptr, nullptr))
        ++inCount;
    unsigned outCount = 0;
    // With the right number of inputs fixed, what still fails is the output side, and the loop
    // ends at its least count.
    while (outCount < most && !fits(inCount, outCount, nullptr, nullptr))
        ++outCount;
    QPair<QStringList, QStringList> families;
    // Repeats the setup with the sizes just found, this time to collect the kinds. Larger builders
    // would add fields that the routine does not have.
    fits(inCount, outCount, &families.first, &families.second);
    return families;
}

} // namespace

// The slots share one database and run in the order of their declaration. IDX_DOCS is built in
// coreLibraryCallsBuildASearchableIndex and stays: hostileQueries searches it, and
// missingDirectories names it. The other slots use names of their own, most of which they drop
// again, so a slot that changes IDX_DOCS or the rows of DOCS affects the later ones.
class TestFtsIndexes : public QObject
{
    Q_OBJECT

private:
    // Runs the statements: run and runOne take SQL text, while runBound passes values as
    // parameters.
    FtsTestSupport::FtsTestRoot root;
    QString database;
    // The folder that holds the indexes, each in a subfolder with the name of the index.
    QString ftsDirectory;

    // Answers with the state letter, with "none" if no such index is defined, or with the error's
    // text behind "error: ". A failed query can therefore not be mistaken for a state.
    QString indexStatus(const QString& indexName)
    {
        const IsqlResult result =
            root.runOne(database, QStringLiteral("SELECT FTS$INDEX_STATUS FROM FTS$INDICES WHERE FTS$INDEX_NAME = %1;")
                                      .arg(quoted(indexName)));
        return result.failed() ? QStringLiteral("error: ") + result.errorText()
                               : result.column(QStringLiteral("FTS$INDEX_STATUS")).value(0, QStringLiteral("none"));
    }

    // The error text of the statement, empty when it passed.
    QString errorOf(const QString& statement) { return root.runOne(database, statement).errorText(); }

    // The arguments are pieces of SQL, so text needs its quotes: {"'A'"} gives ('A'). Both places
    // are filled in a single arg call, so a %1 or %2 inside an argument is not replaced in its
    // turn.
    QString call(const QString& procedure, const QStringList& arguments)
    {
        return QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.%1(%2);").arg(procedure, arguments.join(", "));
    }

private slots:
    // Qt Test calls this once before the other slots, and skips them all if it fails.
    void initTestCase()
    {
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        database = root.databasePath(QStringLiteral("indexes.fdb"));
        // Outside ASCII, as an index folder below a home such as /home/josé is.
        ftsDirectory = root.path() + QStringLiteral("/data/fts M\u00fcller \u65e5");
        // Created in advance, because a rebuild refuses to work when the full-text directory
        // itself is missing.
        QVERIFY(QDir().mkpath(ftsDirectory));
        QVERIFY(root.createDatabase(database, QString::fromUtf8(fixtureScript)));
        // Ties the database to the folder. missingDirectories points it elsewhere for a while and
        // then calls this again.
        QVERIFY(root.writeFtsIni(database, ftsDirectory));
    }

    // The 27 entries are declared, and every declared routine prepares: the
    // engine loads each from the module and matches its messages.
    void everyDeclaredRoutinePrepares()
    {
        // Procedures and functions are united into one list of name, kind, entry and number of
        // inputs. A procedure outside a package has a NULL package name, hence COALESCE for the
        // prefix and IS NOT DISTINCT FROM for the join, where = would match nothing. A function's
        // argument at position 0 is its result and is not counted as an input.
        const IsqlResult routines = root.runOne(
            database,
            QStringLiteral(
                "SELECT TRIM(COALESCE(P.RDB$PACKAGE_NAME || '.', '') || P.RDB$PROCEDURE_NAME) AS NAME, 'P' AS "
                "KIND, TRIM(P.RDB$ENTRYPOINT) AS ENTRY, (SELECT COUNT(*) FROM RDB$PROCEDURE_PARAMETERS A WHERE "
                "A.RDB$PROCEDURE_NAME = P.RDB$PROCEDURE_NAME AND A.RDB$PARAMETER_TYPE = 0 AND "
                "A.RDB$PACKAGE_NAME IS NOT DISTINCT FROM P.RDB$PACKAGE_NAME) AS INPUTS FROM RDB$PROCEDURES P "
                "WHERE P.RDB$ENGINE_NAME = 'UDR' UNION ALL SELECT TRIM(F.RDB$FUNCTION_NAME), 'F', "
                "TRIM(F.RDB$ENTRYPOINT), (SELECT COUNT(*) FROM RDB$FUNCTION_ARGUMENTS A WHERE "
                "A.RDB$FUNCTION_NAME = F.RDB$FUNCTION_NAME AND A.RDB$ARGUMENT_POSITION > 0) FROM "
                "RDB$FUNCTIONS F WHERE F.RDB$ENGINE_NAME = 'UDR';"));
        QVERIFY2(!routines.failed(), qPrintable(routines.error.join('\n')));
        // Sorted on both sides before the comparison, as the query promises no order.
        QStringList entries = routines.column(QStringLiteral("ENTRY"));
        entries.sort();
        QStringList expected = {"ftsEscapeQuery",
                                "ftsSearch",
                                "ftsAnalyze",
                                "updateFtsIndexes",
                                "bestFragementHighligh",
                                "bestFragementsHighligh",
                                "getFTSDirectory",
                                "systemAnalyzers",
                                "getSystemAnalyzer",
                                "hasSystemAnalyzer",
                                "getAnalyzerStopWords",
                                "createIndex",
                                "dropIndex",
                                "setIndexActive",
                                "addIndexField",
                                "dropIndexField",
                                "setIndexFieldBoost",
                                "rebuildIndex",
                                "optimizeIndex",
                                "getLuceneVersion",
                                "getIndexStatistics",
                                "getIndexFields",
                                "getIndexFiles",
                                "getIndexSegments",
                                "getFieldInfos",
                                "indexTerms",
                                "ftsMakeTrigger"};
        // In the declarations the entry stands behind the name of the module, as in
        // ftsudr!ftsSearch.
        for (QString& entry : expected)
            entry.prepend(QStringLiteral("ftsudr!"));
        expected.sort();
        // Compares the whole lists, so an entry that is missing, added or declared twice shows up.
        QCOMPARE(entries, expected);

        // With this setting isql prepares the statements that follow and does not run them.
        // Routines that create, rebuild or drop indexes can thus be named here without changing
        // anything.
        QStringList statements = {QStringLiteral("SET PLANONLY ON;")};
        for (const FtsTestSupport::IsqlRow& row : routines.rows) {
            QStringList nulls;
            // One NULL for each declared input: three inputs give (NULL, NULL, NULL). NULL fits a
            // parameter of any type, so the types need not be known.
            for (int i = 0; i < row.value(QStringLiteral("INPUTS")).toInt(); ++i)
                nulls << QStringLiteral("NULL");
            // A procedure without inputs is called without parentheses, whereas a function below
            // keeps them even when they are empty.
            const QString arguments = nulls.isEmpty() ? QString() : QStringLiteral("(%1)").arg(nulls.join(", "));
            statements
                << (row.value(QStringLiteral("KIND")) == QLatin1String("F")
                        ? QStringLiteral("SELECT %1(%2) FROM RDB$DATABASE;")
                              .arg(row.value(QStringLiteral("NAME")), nulls.join(", "))
                        : QStringLiteral("EXECUTE PROCEDURE %1%2;").arg(row.value(QStringLiteral("NAME")), arguments));
        }
        const QList<IsqlResult> prepared = root.run(database, statements);
        // The SET statement and one statement for each of the 27 routines.
        QCOMPARE(prepared.size(), 28);
        for (const IsqlResult& result : prepared)
            QVERIFY2(!result.failed(), qPrintable(result.statement + ": " + result.error.join('\n')));
    }

    // The declarations of the script take and give what the routines' messages
    // hold, field for field: a parameter too many or in the wrong place shows.
    void declarationsMatchTheMessages()
    {
        // Sorted by entry, direction and position, so that the loop below can simply append and
        // still gets the fields in the order of the message. Direction 0 is input and 1 is output;
        // a function's argument at position 0 is its result and is therefore given direction 1.
        const IsqlResult declared = root.runOne(
            database,
            QStringLiteral(
                "SELECT TRIM(P.RDB$ENTRYPOINT) AS ENTRY, PP.RDB$PARAMETER_TYPE AS DIR, PP.RDB$PARAMETER_NUMBER AS POS, "
                "F.RDB$FIELD_TYPE AS FTYPE FROM RDB$PROCEDURES P JOIN RDB$PROCEDURE_PARAMETERS PP ON "
                "PP.RDB$PROCEDURE_NAME = P.RDB$PROCEDURE_NAME AND PP.RDB$PACKAGE_NAME IS NOT DISTINCT FROM "
                "P.RDB$PACKAGE_NAME JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = PP.RDB$FIELD_SOURCE WHERE "
                "P.RDB$ENGINE_NAME = 'UDR' UNION ALL SELECT TRIM(FN.RDB$ENTRYPOINT), IIF(A.RDB$ARGUMENT_POSITION = 0, "
                "1, 0), A.RDB$ARGUMENT_POSITION, F.RDB$FIELD_TYPE FROM RDB$FUNCTIONS FN JOIN RDB$FUNCTION_ARGUMENTS A "
                "ON A.RDB$FUNCTION_NAME = FN.RDB$FUNCTION_NAME JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                "A.RDB$FIELD_SOURCE WHERE FN.RDB$ENGINE_NAME = 'UDR' ORDER BY 1, 2, 3;"));
        QVERIFY2(!declared.failed(), qPrintable(declared.error.join('\n')));
        QMap<QString, QPair<QStringList, QStringList>> declarations;
        for (const FtsTestSupport::IsqlRow& row : declared.rows) {
            // Cuts off the module's name and the exclamation mark, since the module registers its
            // factories under the bare entry name.
            const QString entry = row.value(QStringLiteral("ENTRY")).section(QLatin1Char('!'), 1);
            // Indexing the map creates an empty pair at an entry's first row. The reference then
            // selects the input or the output list for the append.
            QStringList& side = row.value(QStringLiteral("DIR")) == QLatin1String("0") ? declarations[entry].first
                                                                                       : declarations[entry].second;
            side << familyOfFieldType(row.value(QStringLiteral("FTYPE")).toInt());
        }

        // Here the module is loaded into the test's own process, so that its factories can be
        // called without a database or a declared routine.
        QLibrary module(TestSupport::binDir() + QLatin1Char('/') + QLatin1String(FirebirdEmbedded::FullTextModule));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        using Entry = FB_BOOLEAN* (*)(Firebird::IStatus*, FB_BOOLEAN*, Firebird::IUdrPlugin*);
        const auto entry = reinterpret_cast<Entry>(module.resolve("firebird_udr_plugin"));
        QVERIFY(entry);
        // Declared before the recorder, which borrows its master, so it is destroyed after it.
        FtsTestSupport::FtsEngineSession session;
        // This recorder keeps the factories by name, and not just the names, because their setup
        // has to be called.
        FtsTestSupport::RecordingUdrPlugin plugin(session.master);
        FB_BOOLEAN unloaded = FB_FALSE;
        Firebird::IStatus* status = session.master->getStatus();
        entry(status, &unloaded, &plugin);
        status->dispose();
        // The same shape as the declarations: entry name to the kinds of the inputs and of the
        // outputs.
        QMap<QString, QPair<QStringList, QStringList>> messages;
        for (auto factory = plugin.functionFactories.cbegin(); factory != plugin.functionFactories.cend(); ++factory)
            messages.insert(factory.key(), messageFamilies(session, factory.value()));
        for (auto factory = plugin.procedureFactories.cbegin(); factory != plugin.procedureFactories.cend(); ++factory)
            messages.insert(factory.key(), messageFamilies(session, factory.value()));
        // Functions and procedures go into one map. If both kinds used the same name, one would
        // replace the other and the count would be smaller.
        QCOMPARE(messages.size(), 27);
        for (auto message = messages.cbegin(); message != messages.cend(); ++message) {
            // A routine without parameters has no row in the query above and so no entry in the
            // map. The value read here is then a pair of empty lists, which matches messages
            // without fields.
            const QPair<QStringList, QStringList> declaration = declarations.value(message.key());
            // The lists are compared in order, so two swapped parameters of different kinds are
            // noticed, while two of the same kind are not told apart.
            QVERIFY2(declaration.first == message.value().first && declaration.second == message.value().second,
                     qPrintable(QStringLiteral("%1: declared (%2) returns (%3), messages (%4) and (%5)")
                                    .arg(message.key(), declaration.first.join(", "), declaration.second.join(", "),
                                         message.value().first.join(", "), message.value().second.join(", "))));
        }
    }

    // The core library's three calls build an index that FTS$SEARCH finds
    // records in, best score first and at most 100; the state walks N, N, C,
    // I, U, C as the index is defined, built, deactivated and activated.
    void coreLibraryCallsBuildASearchableIndex()
    {
        // The analyzer, key and description are left to the defaults of the declaration.
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {"'IDX_DOCS'", "'DOCS'"})), QString());
        QCOMPARE(indexStatus("IDX_DOCS"), QStringLiteral("N"));
        // A defined index that was never built has to answer with this error and not with an empty
        // result, which would look like a search without hits.
        const IsqlResult notBuilt = root.runBound(database, searchStatement, {"IDX_DOCS", "fizz"});
        QCOMPARE(notBuilt.errorText(),
                 QStringLiteral("Index \"IDX_DOCS\" exists, but is not build. Please rebuild index."));
        QCOMPARE(errorOf(call("FTS$ADD_INDEX_FIELD", {"'IDX_DOCS'", "'TITLE'"})), QString());
        QCOMPARE(errorOf(call("FTS$ADD_INDEX_FIELD", {"'IDX_DOCS'", "'BODY'"})), QString());
        // Adding fields to an index that was never built leaves it at N; it does not turn into U.
        QCOMPARE(indexStatus("IDX_DOCS"), QStringLiteral("N"));
        const IsqlResult segments = root.runOne(
            database, QStringLiteral("SELECT FTS$FIELD_NAME, FTS$KEY, FTS$BOOST FROM FTS$INDEX_SEGMENTS WHERE "
                                     "FTS$INDEX_NAME = 'IDX_DOCS' ORDER BY FTS$FIELD_NAME;"));
        // Three rows after two added fields: ID was stored by the creation of the index as its
        // key, chosen from the primary key.
        QCOMPARE(segments.column(QStringLiteral("FTS$FIELD_NAME")), (QStringList{"BODY", "ID", "TITLE"}));
        QCOMPARE(segments.column(QStringLiteral("FTS$KEY")), (QStringList{"<false>", "<true>", "<false>"}));
        // No boost was given, so the column stays NULL, which reads as a null string here.
        QCOMPARE(segments.column(QStringLiteral("FTS$BOOST")), (QStringList{QString(), QString(), QString()}));
        // Reads the records of the relation and writes the index's files; with this the state
        // becomes C and the searches below can work.
        QCOMPARE(errorOf(call("FTS$REBUILD_INDEX", {"'IDX_DOCS'"})), QString());
        QCOMPARE(indexStatus("IDX_DOCS"), QStringLiteral("C"));

        const IsqlResult fizz = root.runBound(database, searchStatement, {"IDX_DOCS", "fizz"});
        QVERIFY2(!fizz.failed(), qPrintable(fizz.error.join('\n')));
        // 50 records, fewer than the limit of 100, so the full set can be compared.
        QCOMPARE(sortedNumbers(fizz.column(QStringLiteral("ID"))), ids([](int i) { return i % 3 == 0; }));
        // Both words score above either alone.
        const IsqlResult both = root.runBound(database, searchStatement, {"IDX_DOCS", "fizz buzz"});
        const QStringList bothIds = both.column(QStringLiteral("ID"));
        // The words are joined by OR: 50 + 30 - 10 = 70 records hold at least one of them.
        QCOMPARE(sortedNumbers(bothIds), ids([](int i) { return i % 3 == 0 || i % 5 == 0; }));
        // Ten records, 15 to 150 in steps of 15, hold both words and have to fill the first ten
        // places. Their order among themselves is not fixed, hence the sorting.
        QCOMPARE(sortedNumbers(bothIds.mid(0, 10)), ids([](int i) { return i % 15 == 0; }));
        // A term of the title field, and a term that no record holds.
        QCOMPARE(root.runBound(database, searchStatement, {"IDX_DOCS", "TITLE:doc AND word77"}).column("ID"),
                 QStringList{"77"});
        const IsqlResult none = root.runBound(database, searchStatement, {"IDX_DOCS", "nowhere"});
        // An empty result must come without an error, so both are checked.
        QVERIFY(!none.failed() && none.rows.isEmpty());
        // Every record holds "common": the limit keeps 100, best first.
        const IsqlResult common = root.runBound(database, searchStatement, {"IDX_DOCS", "common"});
        // All 150 records match and 100 come back.
        QCOMPARE(common.rows.size(), 100);
        // Infinity lets the first score pass. Equal neighbours are allowed, since many of these
        // records score alike.
        double previous = std::numeric_limits<double>::infinity();
        for (const QString& score : common.column(QStringLiteral("FTS$SCORE"))) {
            QVERIFY(score.toDouble() <= previous);
            previous = score.toDouble();
        }
        // The other key columns of an integer key stay NULL.
        const IsqlResult keys =
            root.runBound(database,
                          QStringLiteral("SELECT FTS$DB_KEY, FTS$UUID, FTS$RELATION_NAME, FTS$KEY_FIELD_NAME "
                                         "FROM FTS$SEARCH(?, ?, 100)"),
                          {"IDX_DOCS", "word5"});
        // The word is one whole term, so word50 or word51 do not match it and a single row
        // remains.
        QCOMPARE(keys.rows.size(), 1);
        // In the order of the query: the two key columns that an integer key does not use are
        // NULL, followed by the relation and the key field.
        QCOMPARE(keys.rows[0].values, (QStringList{QString(), QString(), "DOCS", "ID"}));

        // Deactivating changes the state and leaves the files alone, as the search below shows.
        QCOMPARE(errorOf(call("FTS$SET_INDEX_ACTIVE", {"'IDX_DOCS'", "FALSE"})), QString());
        QCOMPARE(indexStatus("IDX_DOCS"), QStringLiteral("I"));
        // An inactive index is still searched.
        QCOMPARE(root.runBound(database, searchStatement, {"IDX_DOCS", "word5"}).column("ID"), QStringList{"5"});
        QCOMPARE(errorOf(call("FTS$SET_INDEX_ACTIVE", {"'IDX_DOCS'", "TRUE"})), QString());
        // Activation leads to U and not back to C, although the index was complete before; another
        // rebuild is needed to reach C.
        QCOMPARE(indexStatus("IDX_DOCS"), QStringLiteral("U"));
        QCOMPARE(errorOf(call("FTS$REBUILD_INDEX", {"'IDX_DOCS'"})), QString());
        // Leaves IDX_DOCS complete for the later slots that search it.
        QCOMPARE(indexStatus("IDX_DOCS"), QStringLiteral("C"));
    }

    // The key: given and checked, or chosen from the relation; the analyzer in
    // capitals, STANDARD for NULL or empty; each refusal with its text, and
    // then nothing stored.
    void createIndexChoosesAndChecksTheKey_data()
    {
        // The last column holds either the stored key field and analyzer, separated by a blank, or
        // the full text of the refusal.
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("analyzer");
        QTest::addColumn<QString>("expected");
        // A null string stands for SQL NULL, which is not the same as the empty text used in one
        // of the rows below.
        const QString none;
        const QString unsupported =
            QStringLiteral("Unsupported data type for the key field. Supported data types: "
                           "SMALLINT, INTEGER, BIGINT, CHAR(16) CHARACTER SET OCTETS, BINARY(16).");
        QTest::newRow("primary key") << "DOCS" << none << none << "ID STANDARD";
        // A table without a primary key falls back to the record's own address, RDB$DB_KEY.
        QTest::newRow("no primary key") << "LOOSE" << none << none << "RDB$DB_KEY STANDARD";
        QTest::newRow("composite primary key")
            << "PAIRS" << none << none
            << "The primary key of the relation is composite. The FTS index does not support composite keys. Please "
               "specify the key field explicitly.";
        // A temporary table does not get that fallback: without a primary key the field has to be
        // named.
        QTest::newRow("temporary table without key") << "TEMPS" << none << none << "The key field is not specified.";
        QTest::newRow("view without key field")
            << "DOC_TITLES" << none << none
            << "It is not possible to automatically determine the key field for this type of relation. Please specify "
               "this explicitly.";
        // A view works once its field is named, because the key's type can be checked on the
        // view's column just as on a table's.
        QTest::newRow("view with its field") << "DOC_TITLES"
                                             << "ID" << none << "ID STANDARD";
        QTest::newRow("view with RDB$DB_KEY")
            << "DOC_TITLES"
            << "RDB$DB_KEY" << none << "Using \"RDB$DB_KEY\" as a key is supported only for regular tables.";
        // Names are compared letter by letter. In small letters this is an ordinary field name
        // that the view does not have, not the special key of the row above.
        QTest::newRow("rdb$db_key in lower case")
            << "DOC_TITLES"
            << "rdb$db_key" << none << "Field \"rdb$db_key\" not found in relation \"DOC_TITLES\".";
        QTest::newRow("table with RDB$DB_KEY") << "DOCS"
                                               << "RDB$DB_KEY" << none << "RDB$DB_KEY STANDARD";
        QTest::newRow("smallint") << "KEYS"
                                  << "I16" << none << "I16 STANDARD";
        QTest::newRow("integer") << "KEYS"
                                 << "I32" << none << "I32 STANDARD";
        QTest::newRow("bigint") << "KEYS"
                                << "I64" << none << "I64 STANDARD";
        QTest::newRow("char(16) octets") << "KEYS"
                                         << "U" << none << "U STANDARD";
        // Firebird stores this type as an integer with a scale, so looking at the storage type
        // alone would accept it. The scale has to be checked as well.
        QTest::newRow("numeric(9,2)") << "KEYS"
                                      << "N" << none << unsupported;
        // The length is 16 characters as for the accepted column U, and just the character set
        // differs.
        QTest::newRow("char(16) utf8") << "KEYS"
                                       << "UT" << none << unsupported;
        // Has the right length and character set, but varying text is not accepted in place of
        // fixed text.
        QTest::newRow("varchar(16) octets") << "KEYS"
                                            << "VU" << none << unsupported;
        QTest::newRow("text key") << "KEYS"
                                  << "T" << none << unsupported;
        QTest::newRow("missing key field") << "KEYS"
                                           << "NOPE" << none << "Field \"NOPE\" not found in relation \"KEYS\".";
        // The analyzer is put into capitals before it is looked up and stored, so the unknown one
        // below is also reported in capitals.
        QTest::newRow("analyzer in lower case") << "DOCS" << none << "english"
                                                << "ID ENGLISH";
        QTest::newRow("empty analyzer") << "DOCS" << none << ""
                                        << "ID STANDARD";
        QTest::newRow("unknown analyzer in capitals") << "DOCS" << none << "NoSuch"
                                                      << "Analyzer \"NOSUCH\" not exists";
        QTest::newRow("unknown relation") << "NOPE" << none << none << "Relation \"NOPE\" not exists";
        // Unlike the analyzer, the relation's name is taken as it is written.
        QTest::newRow("relation in another case") << "docs" << none << none << "Relation \"docs\" not exists";
    }

    void createIndexChoosesAndChecksTheKey()
    {
        QFETCH(QString, relation);
        QFETCH(QString, keyField);
        QFETCH(QString, analyzer);
        QFETCH(QString, expected);
        const QString name = QStringLiteral("IDX_KEY");
        // Keeps null and empty apart: null becomes the keyword NULL and an empty string the
        // literal ''. The function quoted alone would turn both into ''.
        const auto sqlValue = [](const QString& value) {
            return value.isNull() ? QStringLiteral("NULL") : quoted(value);
        };
        // One session: the call, what it stored, and the definition dropped again.
        const QList<IsqlResult> results = root.run(
            database,
            {call("FTS$CREATE_INDEX", {quoted(name), quoted(relation), sqlValue(analyzer), sqlValue(keyField)}),
             QStringLiteral("SELECT S.FTS$FIELD_NAME, S.FTS$KEY, S.FTS$BOOST, I.FTS$ANALYZER, I.FTS$INDEX_STATUS, "
                            "I.FTS$DESCRIPTION FROM FTS$INDICES I LEFT JOIN FTS$INDEX_SEGMENTS S ON "
                            "S.FTS$INDEX_NAME = I.FTS$INDEX_NAME WHERE I.FTS$INDEX_NAME = %1;")
                 .arg(quoted(name)),
             call("FTS$DROP_INDEX", {quoted(name)}), QStringLiteral("COMMIT;")});
        // Results come in the order of the statements: 0 is the creation, 1 the stored rows, 2 the
        // drop and 3 the commit.
        QCOMPARE(results.size(), 4);
        const QString error = results[0].errorText();
        const IsqlResult& stored = results[1];
        // After a refusal nothing may be stored. The drop then has nothing to remove, so its
        // result is not looked at.
        if (!error.isEmpty()) {
            QCOMPARE(error, expected);
            QCOMPARE(stored.rows.size(), 0);
            return;
        }
        // The left join would give a row even for an index without fields. A single row with the
        // key mark below means that exactly the key field was stored.
        QCOMPARE(stored.rows.size(), 1);
        const FtsTestSupport::IsqlRow& row = stored.rows[0];
        QCOMPARE(row.value("FTS$FIELD_NAME") + QLatin1Char(' ') + row.value("FTS$ANALYZER"), expected);
        QCOMPARE(row.value("FTS$KEY"), QStringLiteral("<true>"));
        QVERIFY(row.value("FTS$BOOST").isNull());
        QVERIFY(row.value("FTS$DESCRIPTION").isNull());
        QCOMPARE(row.value("FTS$INDEX_STATUS"), QStringLiteral("N"));
        // The definition must be gone again, since the next row of the table uses the same name.
        QCOMPARE(results[2].errorText(), QString());
    }

    // Queries and limits that the search refuses come back as errors with
    // Lucene's text; the escaped form of a query is read literally.
    void hostileQueries_data()
    {
        // The rows need IDX_DOCS as coreLibraryCallsBuildASearchableIndex left it: 50 records with
        // "fizz", 10 of them with "buzz" too.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("limit 0") << "fizz"
                                 << "0"
                                 << "error: n must be > 0";
        // The smallest 32-bit number gets the same answer as 0, without an overflow on the way.
        QTest::newRow("negative limit") << "fizz"
                                        << "-2147483648"
                                        << "error: n must be > 0";
        // The largest 32-bit number is a valid limit and brings back just the 50 matches.
        QTest::newRow("largest limit") << "fizz"
                                       << "2147483647"
                                       << "50 rows";
        QTest::newRow("leading wildcard") << "*"
                                          << "10"
                                          << "error: Cannot parse '*': '*' or '?' not allowed as first character in "
                                             "WildcardQuery";
        QTest::newRow("open quote")
            << "\""
            << "10"
            << "error: Cannot parse '\"': Lexical error at line 1, column 2.  Encountered:<EOF> "
               "(34), after : \"\"";
        QTest::newRow("empty query") << ""
                                     << "10"
                                     << "error: Cannot parse '': Encountered \"<EOF>\" at line 1, column 0.";
        // Query text must not be used as a format anywhere on its way; as a query it is valid and
        // finds nothing.
        QTest::newRow("per cent signs") << "%s%n%d"
                                        << "10"
                                        << "0 rows";
        // The wildcard is accepted at the end of a word: fi* finds the 50 records with "fizz".
        QTest::newRow("prefix") << "fi*"
                                << "100"
                                << "50 rows";
        // Literal parentheses, which the analyzer drops: no grouping is left.
        QTest::newRow("escaped operators") << "ESCAPE:(fizz) AND buzz"
                                           << "100"
                                           << "10 rows";
    }

    void hostileQueries()
    {
        QFETCH(QString, query);
        QFETCH(QString, limit);
        QFETCH(QString, expected);
        // The marker is 7 characters long and is cut off by mid(7). What follows goes through
        // FTS$ESCAPE_QUERY first, and the escaped text replaces the query.
        if (query.startsWith(QLatin1String("ESCAPE:"))) {
            query = root.runBound(database, "SELECT FTS$ESCAPE_QUERY(?) AS E FROM RDB$DATABASE", {query.mid(7)})
                        .column(QStringLiteral("E"))
                        .value(0);
            // The parentheses get a backslash, but the word AND is left as it is and still joins
            // the two terms, which gives the 10 rows expected.
            QCOMPARE(query, QStringLiteral("\\(fizz\\) AND buzz"));
        }
        // The limit is written into the statement as a number, while the name and the query are
        // bound, so quotes and backslashes in the query need no SQL quoting.
        const IsqlResult result = root.runBound(
            database, QStringLiteral("SELECT FTS$ID FROM FTS$SEARCH(?, ?, %1)").arg(limit), {"IDX_DOCS", query});
        // An error and a count are brought into one text, so a row of the table can expect either.
        QCOMPARE(result.failed() ? QStringLiteral("error: ") + result.errorText()
                                 : QStringLiteral("%1 rows").arg(result.rows.size()),
                 expected);
    }

    void escapedQueries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("operators") << "a+b (x) c:d \\ e"
                                   << "a\\+b \\(x\\) c\\:d \\\\ e";
        // All 18 characters get a backslash, the backslash itself included, so the result is 36
        // characters long.
        QTest::newRow("all eighteen") << "+-!^\"~*?:\\&|()[]{}"
                                      << "\\+\\-\\!\\^\\\"\\~\\*\\?\\:\\\\\\&\\|\\(\\)\\[\\]\\{\\}";
        // The slash is not among the escaped characters, and text outside ASCII has to come back
        // unchanged.
        QTest::newRow("nothing to escape") << "plain / slashed text, Ünïcödé и кириллица 日本"
                                           << "plain / slashed text, Ünïcödé и кириллица 日本";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("NULL") << QString() << QString();
        // Twice as long as the declared result: refused, never cut.
        QTest::newRow("too long") << QString(8191, QLatin1Char('('))
                                  << "error: arithmetic exception, numeric overflow, or string truncation";
    }

    void escapedQueries()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The text is bound as a parameter, so the backslashes and quotes reach the function
        // without passing through an SQL literal.
        const IsqlResult result = root.runBound(database, "SELECT FTS$ESCAPE_QUERY(?) AS E FROM RDB$DATABASE", {text});
        QCOMPARE(result.failed() ? QStringLiteral("error: ") + result.errorText()
                                 : result.column(QStringLiteral("E")).value(0),
                 expected);
    }

    // A taken name is refused after the relation is checked and before the analyzer.
    void takenIndexNames()
    {
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {"'IDX_TAKEN'", "'DOCS'"})), QString());
        // Two things are wrong in this call, the name and the analyzer. The message tells which
        // one is checked first.
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {"'IDX_TAKEN'", "'DOCS'", "'NOSUCH'"})),
                 QStringLiteral("Index \"IDX_TAKEN\" already exists"));
        // Again two reasons for a refusal, the taken name and the unknown relation, and the
        // relation is reported.
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {"'IDX_TAKEN'", "'NOPE'"})),
                 QStringLiteral("Relation \"NOPE\" not exists"));
        // The name in another case is another index.
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {"'idx_taken'", "'DOCS'"})), QString());
        QCOMPARE(errorOf(call("FTS$DROP_INDEX", {"'idx_taken'"})), QString());
        // Still succeeds after the index in small letters was dropped, so that drop did not touch
        // this one.
        QCOMPARE(errorOf(call("FTS$DROP_INDEX", {"'IDX_TAKEN'"})), QString());
        // A second drop is an error, not a silent success.
        QCOMPARE(errorOf(call("FTS$DROP_INDEX", {"'IDX_TAKEN'"})), QStringLiteral("Index \"IDX_TAKEN\" not exists"));
        // Dropping the definition takes its fields: a new index of the name starts without them.
        QCOMPARE(
            root.runOne(database, "SELECT COUNT(*) AS N FROM FTS$INDEX_SEGMENTS WHERE FTS$INDEX_NAME = 'IDX_TAKEN';")
                .column("N"),
            QStringList{"0"});
    }

    // Adding, dropping and boosting fields, with the state after each step and
    // the refusals that change nothing.
    void fieldChangesMoveTheState()
    {
        // Already a quoted SQL literal, ready to be placed in the argument lists below.
        const QString index = QStringLiteral("'IDX_FIELDS'");
        // NULL for the analyzer and the key leaves both to the defaults, so that the description
        // can be given as the fifth argument.
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {index, "'DOCS'", "NULL", "NULL", "'a description'"})), QString());
        QCOMPARE(root.runOne(database, "SELECT FTS$DESCRIPTION FROM FTS$INDICES WHERE FTS$INDEX_NAME = 'IDX_FIELDS';")
                     .rows.size(),
                 1);
        struct Step
        {
            // The complete SQL statement, built by call.
            QString statement;
            // The expected error text; empty means that the statement has to succeed.
            QString error;
            // The state of IDX_FIELDS after the step, also for steps that are refused or name
            // another index.
            QString status;
        };
        const QList<Step> steps = {
            {call("FTS$ADD_INDEX_FIELD", {index, "'TITLE'", "2.5"}), {}, "N"},
            {call("FTS$ADD_INDEX_FIELD", {index, "'TITLE'"}), "Field \"TITLE\" already exists in index \"IDX_FIELDS\"",
             "N"},
            {call("FTS$ADD_INDEX_FIELD", {index, "'NOPE'"}), "Field \"NOPE\" not exists in relation \"DOCS\".", "N"},
            {call("FTS$ADD_INDEX_FIELD", {"'NO_INDEX'", "'TITLE'"}), "Index \"NO_INDEX\" not exists", "N"},
            {call("FTS$ADD_INDEX_FIELD", {index, "'RDB$DB_KEY'"}), {}, "N"},
            {call("FTS$DROP_INDEX_FIELD", {index, "'RDB$DB_KEY'"}), {}, "U"},
            {call("FTS$ADD_INDEX_FIELD", {index, "'BODY'"}), {}, "U"},
            {call("FTS$REBUILD_INDEX", {index}), {}, "C"},
            {call("FTS$DROP_INDEX_FIELD", {index, "'NOPE'"}), "Field \"NOPE\" not exists in index \"IDX_FIELDS\"", "C"},
            {call("FTS$SET_INDEX_FIELD_BOOST", {index, "'NOPE'", "1"}),
             "Field \"NOPE\" not exists in index \"IDX_FIELDS\"", "C"},
            {call("FTS$SET_INDEX_FIELD_BOOST", {"'NO_INDEX'", "'NOPE'", "1"}), "Index \"NO_INDEX\" not exists", "C"},
            {call("FTS$SET_INDEX_FIELD_BOOST", {index, "'TITLE'", "NULL"}), {}, "U"},
            {call("FTS$REBUILD_INDEX", {index}), {}, "C"},
            {call("FTS$SET_INDEX_ACTIVE", {index, "FALSE"}), {}, "I"},
            {call("FTS$SET_INDEX_ACTIVE", {index, "FALSE"}), {}, "I"},
            {call("FTS$ADD_INDEX_FIELD", {index, "'RDB$DB_KEY'"}), {}, "U"},
            {call("FTS$SET_INDEX_ACTIVE", {index, "TRUE"}), {}, "U"},
            {call("FTS$REBUILD_INDEX", {index}), {}, "C"},
            {call("FTS$SET_INDEX_ACTIVE", {index, "TRUE"}), {}, "C"},
            {call("FTS$SET_INDEX_ACTIVE", {"NULL", "TRUE"}), "Index name can not be NULL", "C"},
            {call("FTS$SET_INDEX_ACTIVE", {"'NO_INDEX'", "TRUE"}), "Index \"NO_INDEX\" not exists", "C"},
            // The key can be dropped like any field.
            {call("FTS$DROP_INDEX_FIELD", {index, "'ID'"}), {}, "U"},
        };
        // One session, each step followed by the state it leaves.
        const QString status =
            QStringLiteral("SELECT FTS$INDEX_STATUS FROM FTS$INDICES WHERE FTS$INDEX_NAME = 'IDX_FIELDS';");
        QStringList statements;
        // Puts the query for the state behind each step, so step i has its own result at 2 * i and
        // the state at 2 * i + 1.
        for (const Step& step : steps)
            statements << step.statement << status;
        const QList<IsqlResult> results = root.run(database, statements);
        // Checked before the loop, which relies on two results for each step.
        QCOMPARE(results.size(), statements.size());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QCOMPARE(results[2 * i].errorText(), steps[i].error);
            QVERIFY2(results[2 * i + 1].column("FTS$INDEX_STATUS") == QStringList{steps[i].status},
                     qPrintable(steps[i].statement));
        }
        const IsqlResult segments = root.runOne(
            database, QStringLiteral("SELECT FTS$FIELD_NAME, FTS$BOOST FROM FTS$INDEX_SEGMENTS WHERE FTS$INDEX_NAME = "
                                     "'IDX_FIELDS' ORDER BY FTS$FIELD_NAME;"));
        // ID is missing because the last step dropped it; RDB$DB_KEY was added again after its
        // first removal.
        QCOMPARE(segments.column("FTS$FIELD_NAME"), (QStringList{"BODY", "RDB$DB_KEY", "TITLE"}));
        // TITLE began with a boost of 2.5 and lost it when it was set to NULL. The other fields
        // never had one.
        QCOMPARE(segments.column("FTS$BOOST"), (QStringList{QString(), QString(), QString()}));
        // Without its key the index cannot be built.
        QCOMPARE(errorOf(call("FTS$REBUILD_INDEX", {index})),
                 QStringLiteral("Key field not exists in index \"IDX_FIELDS\"."));
        // The refused rebuild leaves the state as it was.
        QCOMPARE(indexStatus("IDX_FIELDS"), QStringLiteral("U"));
        QCOMPARE(errorOf(call("FTS$DROP_INDEX", {index})), QString());
        // The earlier rebuilds had created this folder, so the drop has to remove it together with
        // the definition.
        QVERIFY(!QFileInfo::exists(ftsDirectory + QStringLiteral("/IDX_FIELDS")));
    }

    // A name that names no index directory is refused where the index is
    // built, counts as a missing directory everywhere else, and dropping the
    // index deletes its definition and nothing on disk.
    void namesThatNameNoIndexDirectory_data()
    {
        // The first column is an SQL expression, quotes included, so that a row can also build a
        // name that a literal cannot hold. The second is the form in which the name appears in
        // messages.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("parent") << "'..'"
                                << "..";
        QTest::newRow("itself") << "'.'"
                                << ".";
        QTest::newRow("empty") << "''"
                               << "";
        QTest::newRow("below") << "'sub/dir'"
                               << "sub/dir";
        QTest::newRow("absolute") << "'/tmp'"
                                  << "/tmp";
        // The zero character follows the two dots and does not appear in messages. The name must
        // not pass as a different one because of it.
        QTest::newRow("parent and NUL") << "'..' || ASCII_CHAR(0)"
                                        << "..";
    }

    void namesThatNameNoIndexDirectory()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // The folder really exists, so the name 'sub/dir' leads to something on disk and the
        // refusal cannot come from a missing folder.
        QVERIFY(QDir().mkpath(ftsDirectory + QStringLiteral("/sub/dir")));
        QVERIFY(
            root.writeSettings(QDir(root.path()).relativeFilePath(ftsDirectory) + QStringLiteral("/sentinel"), "kept"));
        // The listing starts one level above the full-text directory, because that is where the
        // name '..' leads.
        const QString parent = QFileInfo(ftsDirectory).path();
        // Taken after the folder and the sentinel were made and before the first statement, so it
        // can be compared directly at the end.
        const QStringList before = listing(parent);
        const QString path = ftsDirectory + QLatin1Char('/') + shown;

        // Uses the expression itself, not the shown form, so the row with the zero character is
        // found as well.
        const QString where = QStringLiteral(" WHERE FTS$INDEX_NAME = %1;").arg(name);
        const QList<IsqlResult> defined =
            root.run(database, {call("FTS$CREATE_INDEX", {name, "'DOCS'"}),
                                call("FTS$ADD_INDEX_FIELD", {name, "'TITLE'"}), call("FTS$REBUILD_INDEX", {name}),
                                // As if built: the state does not make the directory exist.
                                "UPDATE FTS$INDICES SET FTS$INDEX_STATUS = 'C'" + where, "COMMIT;"});
        QCOMPARE(defined.size(), 5);
        // The definition and its field are accepted under such a name. The refusal comes with the
        // rebuild, the first step that needs a directory.
        QCOMPARE(defined[0].errorText(), QString());
        QCOMPARE(defined[1].errorText(), QString());
        QCOMPARE(defined[2].errorText(), QStringLiteral("Cannot create index directory \"%1\".").arg(path));
        QCOMPARE(defined[3].errorText(), QString());
        // The definition says C, but the search looks for the directory as well and gives the
        // answer of an index that was never built.
        QCOMPARE(root.runBound(database, QStringLiteral("SELECT FTS$ID FROM FTS$SEARCH(%1, ?, 100)").arg(name), {"doc"})
                     .errorText(),
                 QStringLiteral("Index \"%1\" exists, but is not build. Please rebuild index.").arg(shown));

        // The positions matter below: 0 is the statistics, 1 the optimization, 2 to 6 the five
        // listing procedures, 7 the update, 9 the state, 10 the drop and 11 the count of what is
        // left. Places 8 and 12 are commits.
        QStringList statements = {
            QStringLiteral("SELECT FTS$INDEX_STATUS, FTS$INDEX_EXISTS, FTS$NUM_DOCS FROM FTS$INDEX_STATISTICS(%1);")
                .arg(name),
            call("FTS$OPTIMIZE_INDEX", {name})};
        for (const char* procedure : {"FTS$INDEX_FIELDS", "FTS$INDEX_FILES", "FTS$INDEX_SEGMENT_INFOS",
                                      "FTS$INDEX_FIELD_INFOS", "FTS$INDEX_TERMS"})
            statements << QStringLiteral("SELECT * FROM %1(%2);").arg(QLatin1String(procedure), name);
        // The update cannot open it: marked for rebuild, and the call succeeds.
        statements << QStringLiteral("EXECUTE PROCEDURE FTS$UPDATE_INDEXES;") << QStringLiteral("COMMIT;")
                   << "SELECT FTS$INDEX_STATUS FROM FTS$INDICES" + where << call("FTS$DROP_INDEX", {name})
                   << "SELECT COUNT(*) AS N FROM FTS$INDICES" + where << QStringLiteral("COMMIT;");
        const QList<IsqlResult> results = root.run(database, statements);
        QCOMPARE(results.size(), statements.size());
        QCOMPARE(results[0].rows.size(), 1);
        // Statistics report the missing directory instead of raising an error: state N although
        // the table says C, no index, and no number of documents.
        QCOMPARE(results[0].rows[0].values, (QStringList{"N", "<false>", QString()}));
        const QString missing = QStringLiteral("Index directory \"%1\" not exists.").arg(path);
        // The optimization and the five listings all give the same error.
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(results[i].errorText(), missing);
        QCOMPARE(results[7].errorText(), QString());
        // The update replaced the C that was set by hand.
        QCOMPARE(results[9].column("FTS$INDEX_STATUS"), QStringList{"U"});
        QCOMPARE(results[10].errorText(), QString());
        QCOMPARE(results[11].column("N"), QStringList{"0"});
        // Neither the refused rebuild nor the drop may have added or removed a name, including the
        // sentinel and everything beside the full-text directory.
        QCOMPARE(listing(parent), before);
    }

    // A rebuild that fails while it reads the records leaves the index free:
    // the next rebuild in the same engine gets the directory's lock.
    void failedRebuildLeavesTheIndexFree()
    {
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {"'IDX_BAD'", "'BAD'"})), QString());
        // The column is computed by a cast of T to an integer, and the only row holds 'x'. Adding
        // the field works, since the cast is not evaluated until the rebuild reads the row.
        QCOMPARE(errorOf(call("FTS$ADD_INDEX_FIELD", {"'IDX_BAD'", "'C'"})), QString());
        const QString rebuild = QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX(?)");
        const IsqlResult failed = root.runBound(database, rebuild, {"IDX_BAD"});
        QVERIFY2(failed.errorText().contains(QStringLiteral("conversion error")), qPrintable(failed.error.join('\n')));
        // The state is still that of an index never built, so the failure did not leave it marked
        // as complete.
        QCOMPARE(indexStatus("IDX_BAD"), QStringLiteral("N"));
        // With this value the cast succeeds, and the same rebuild can go through.
        QCOMPARE(root.runBound(database, QStringLiteral("UPDATE BAD SET T = '12'")).errorText(), QString());
        const IsqlResult rebuilt = root.runBound(database, rebuild, {"IDX_BAD"});
        QVERIFY2(!rebuilt.failed(), qPrintable(rebuilt.error.join('\n')));
        QCOMPARE(indexStatus("IDX_BAD"), QStringLiteral("C"));
        // The number from the computed column was indexed as the text 12, and the row's ID comes
        // back as the key.
        QCOMPARE(root.runBound(database, "SELECT FTS$ID FROM FTS$SEARCH(?, ?, 10)", {"IDX_BAD", "12"}).column("FTS$ID"),
                 QStringList{"1"});
    }

    // A database that this process holds cannot be opened by isql-fb: every
    // statement of the script fails with the engine's reason, none passes.
    void heldDatabaseFailsEveryStatement()
    {
        // This session opens the database inside the test's own process and still holds it while
        // the statements below run.
        FtsTestSupport::FtsEngineSession session;
        QString error;
        QVERIFY2(session.open(database, &error), qPrintable(error));
        const QList<IsqlResult> results = root.run(database, {"SELECT 1 AS X FROM RDB$DATABASE;", "COMMIT;"});
        // The COMMIT gets a result too, and it has to carry the error like the query before it.
        QCOMPARE(results.size(), 2);
        for (const IsqlResult& result : results)
            QVERIFY2(result.errorText().startsWith(QStringLiteral("I/O error during \"lock\" operation")),
                     qPrintable(result.error.join('\n')));
    }

    // The full-text directory must exist for a rebuild and an optimization,
    // checked before the index; an index never built has no directory.
    void missingDirectories()
    {
        // Defined and never built, so it has a row in the table and no folder.
        QCOMPARE(errorOf(call("FTS$CREATE_INDEX", {"'IDX_NEVER'", "'DOCS'"})), QString());
        QCOMPARE(errorOf(call("FTS$OPTIMIZE_INDEX", {"'IDX_NEVER'"})),
                 QStringLiteral("Index directory \"%1/IDX_NEVER\" not exists.").arg(ftsDirectory));
        // The refused optimization does not change the state.
        QCOMPARE(indexStatus("IDX_NEVER"), QStringLiteral("N"));
        // Here the full-text directory exists, so the check gets as far as the index and reports
        // its name.
        QCOMPARE(errorOf(call("FTS$OPTIMIZE_INDEX", {"'NO_INDEX'"})), QStringLiteral("Index \"NO_INDEX\" not exists"));
        QCOMPARE(errorOf(call("FTS$DROP_INDEX", {"'IDX_NEVER'"})), QString());
        // This folder is never created. Rewriting the ini file is enough to move the database to
        // it.
        const QString missing = root.path() + QStringLiteral("/data/no-such-folder");
        QVERIFY(root.writeFtsIni(database, missing));
        const QString expected = QStringLiteral("Fts directory \"%1\" not exists").arg(missing);
        // Both the folder and the index are missing, and the message names the folder: that is the
        // order of the checks.
        QCOMPARE(errorOf(call("FTS$REBUILD_INDEX", {"'NO_INDEX'"})), expected);
        // The definition of IDX_DOCS is still there from the earlier slot, but the folder is
        // checked first here too.
        QCOMPARE(errorOf(call("FTS$OPTIMIZE_INDEX", {"'IDX_DOCS'"})), expected);
        QCOMPARE(errorOf("SELECT * FROM FTS$INDEX_FILES('IDX_DOCS');"), expected);
        // The name is looked at first.
        QCOMPARE(errorOf("SELECT * FROM FTS$INDEX_FILES(NULL);"), QStringLiteral("Index name can not be NULL"));
        // Points the database back at the real folder, so that a slot added after this one finds
        // its indexes again.
        QVERIFY(root.writeFtsIni(database, ftsDirectory));
    }
};

// Needs no display, as it runs under a QCoreApplication. The generated include below belongs to
// the class with Q_OBJECT defined in this source file.
QTEST_GUILESS_MAIN(TestFtsIndexes)
#include "tst_fts_indexes.moc"
