// The routines that read without changing anything, through the engine of the
// test's root: highlighting of a text for a query (the caller's tags, the
// bounds of the fragment size, the longest fragment), the statistics of an
// index against du -b of its files, its fields and files, and the segments,
// field infos and terms of an index of three segments written by the tests'
// own Lucene tool, compound and not.

#include "tests/ftsudr/FtsTestRoot.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QTest>

using FtsTestSupport::IsqlResult;

namespace {

// The indexes reach the tests in different states. initTestCase rebuilds IDX_STAT and
// longestListedTerm rebuilds IDX_LONG and IDX_LONGER, while the other four stay mere definitions,
// so their directories hold what a test puts there. LONGS and LONGER start empty, and the KEYWORD
// analyzer of their indexes keeps a whole text as a single term.
const char* const fixtureScript = R"(
CREATE TABLE DOCS (ID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(100), BODY BLOB SUB_TYPE TEXT);
INSERT INTO DOCS VALUES (1, 'first title', 'alpha beta');
INSERT INTO DOCS VALUES (2, 'second title', 'beta gamma');
INSERT INTO DOCS VALUES (3, NULL, 'gamma delta');
CREATE TABLE LONGS (ID INTEGER NOT NULL PRIMARY KEY, TXT BLOB SUB_TYPE TEXT);
CREATE TABLE LONGER (ID INTEGER NOT NULL PRIMARY KEY, TXT BLOB SUB_TYPE TEXT);
COMMIT;
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_STAT', 'DOCS', 'english');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_STAT', 'TITLE');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_STAT', 'BODY');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_NEVER', 'DOCS');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_EMPTY', 'DOCS');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_SEG_COMPOUND', 'DOCS');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_SEG_PLAIN', 'DOCS');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_LONG', 'LONGS', 'KEYWORD');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_LONG', 'TXT');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('IDX_LONGER', 'LONGER', 'KEYWORD');
EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('IDX_LONGER', 'TXT');
)";

// The parameters are positional: text, query and analyzer first, the fragment size fifth, the two
// tags last. The rows of highlighting_data() list their arguments in this order.
const QString bestFragment = QStringLiteral("SELECT FTS$BEST_FRAGMENT(?, ?, ?, ?, ?, ?, ?) AS F FROM RDB$DATABASE");
// Takes one parameter more than the function, the number of fragments, between the fragment size
// and the opening tag.
const QString bestFragments = QStringLiteral("SELECT FTS$FRAGMENT FROM FTS$BEST_FRAGMENTS(?, ?, ?, ?, ?, ?, ?, ?)");

// The values of a column of the rows, or the error.
QStringList valuesOrError(const IsqlResult& result, const QString& column)
{
    // Folding the error into the list lets a data row expect either values or a refusal through
    // the same comparison. The "error: " prefix keeps a message from passing as a fragment of the
    // same text.
    return result.failed() ? QStringList{QStringLiteral("error: ") + result.errorText()} : result.column(column);
}

} // namespace

// The tests share one root, one database and one directory of indexes, prepared by initTestCase,
// which Qt Test runs before the others. They stay independent because the ones that write files or
// rows do so for indexes that no other test reads, so a new test that changes something needs an
// index of its own.
class TestFtsInspection : public QObject
{
    Q_OBJECT

private:
    FtsTestSupport::FtsTestRoot root;
    QString database;
    QString ftsDirectory;

    // An empty result means that the statement succeeded, which is why callers compare with
    // QString() to demand success.
    QString errorOf(const QString& statement) { return root.runOne(database, statement).errorText(); }

private slots:
    void initTestCase()
    {
        // The order matters: the script creates the index definitions, the settings tie the
        // database to ftsDirectory, and the rebuild at the end needs both. It leaves the files
        // under IDX_STAT that statisticsOfABuiltIndex measures.
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        database = root.databasePath(QStringLiteral("inspection.fdb"));
        ftsDirectory = root.path() + QStringLiteral("/data/fts");
        QVERIFY(QDir().mkpath(ftsDirectory));
        QVERIFY(root.createDatabase(database, QString::fromUtf8(fixtureScript)));
        QVERIFY(root.writeFtsIni(database, ftsDirectory));
        QCOMPARE(errorOf("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('IDX_STAT');"), QString());
    }

    // The best fragment with the matches between the caller's tags, from the
    // function and as the procedure's rows; the bounds of the fragment size.
    void highlighting_data()
    {
        // The function and the procedure get separate expectations because they answer differently
        // when nothing is found: the function still gives one row, holding NULL, and the procedure
        // gives no row at all.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("function");
        QTest::addColumn<QStringList>("procedure");
        // A null QString is bound as SQL NULL, unlike an empty one: a NULL analyzer falls back to
        // STANDARD, whereas "" is looked up as a name and refused in the "empty analyzer name"
        // row.
        const QString none;
        const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog");
        const QString marked = QStringLiteral("The quick brown <b>fox</b> jumps over the lazy dog");
        const QString tooSmall = QStringLiteral("error: Fragment size must be greater than 0");
        QTest::newRow("tags") << QStringList{text, "fox", "STANDARD", none, "100", "<b>", "</b>"} << QStringList{marked}
                              << QStringList{marked};
        QTest::newRow("NULL analyzer is STANDARD")
            << QStringList{text, "FOX", none, none, "100", "<b>", "</b>"} << QStringList{marked} << QStringList{marked};
        // With both tags NULL the match is still found, but nothing is put around it, so the
        // fragment equals the text.
        QTest::newRow("no tags") << QStringList{text, "fox", none, none, "100", none, none} << QStringList{text}
                                 << QStringList{text};
        // One NULL value from the function, against an empty list of rows from the procedure.
        QTest::newRow("no match") << QStringList{text, "cat", none, none, "100", "[", "]"} << QStringList{none}
                                  << QStringList();
        QTest::newRow("non-ASCII") << QStringList{"Привет мир 日本", "мир", "WHITESPACE", none, "100", "«", "»"}
                                   << QStringList{"Привет «мир» 日本"} << QStringList{"Привет «мир» 日本"};
        // The two routines differ in what they look at first. The function returns NULL for a NULL
        // text before it judges the size, so 0 goes unreported; the procedure judges the size
        // first and refuses. The next row shows the same order at the upper bound with 9000.
        QTest::newRow("NULL text") << QStringList{none, "fox", none, none, "0", none, none} << QStringList{none}
                                   << QStringList{tooSmall};
        QTest::newRow("NULL text, large size")
            << QStringList{none, "fox", none, none, "9000", none, none} << QStringList{none}
            << QStringList{"error: Fragment size cannot exceed 8191 characters"};
        QTest::newRow("size 0") << QStringList{text, "fox", none, none, "0", none, none} << QStringList{tooSmall}
                                << QStringList{tooSmall};
        QTest::newRow("size -5") << QStringList{text, "fox", none, none, "-5", none, none} << QStringList{tooSmall}
                                 << QStringList{tooSmall};
        // The largest size that is accepted; the text is far shorter, so it comes back whole.
        QTest::newRow("size 8191") << QStringList{text, "fox", none, none, "8191", "<b>", "</b>"} << QStringList{marked}
                                   << QStringList{marked};
        // The first size above the bound. The two routines word the refusal differently, and both
        // texts are compared to the letter.
        QTest::newRow("size 8192") << QStringList{text, "fox", none, none, "8192", none, none}
                                   << QStringList{"error: Fragment size cannot exceeds 8191 characters"}
                                   << QStringList{"error: Fragment size cannot exceed 8191 characters"};
        QTest::newRow("size 32767") << QStringList{text, "fox", none, none, "32767", none, none}
                                    << QStringList{"error: Fragment size cannot exceeds 8191 characters"}
                                    << QStringList{"error: Fragment size cannot exceed 8191 characters"};
        // A fragment of exactly 8,191 characters with its tags is returned; one more is refused.
        const QString word8189 = QString(8189, QLatin1Char('w'));
        // The tags count towards the length: 8,189 letters with "[" and "]" make 8,191 characters,
        // and 8,190 letters make 8,192. KEYWORD takes the text as one term, so a query equal to
        // the text matches all of it and the fragment is the whole word between the tags.
        const QString word8190 = QString(8190, QLatin1Char('w'));
        QTest::newRow("fragment of 8191") << QStringList{word8189, word8189, "KEYWORD", none, "8191", "[", "]"}
                                          << QStringList{"[" + word8189 + "]"} << QStringList{"[" + word8189 + "]"};
        // The size argument itself is within its bound here, so the refusal concerns the finished
        // fragment and carries another message than the rows for 8192 and 32767.
        QTest::newRow("fragment of 8192") << QStringList{word8190, word8190, "KEYWORD", none, "8191", "[", "]"}
                                          << QStringList{"error: Fragment size exceeds 8191 characters"}
                                          << QStringList{"error: Fragment size exceeds 8191 characters"};
        QTest::newRow("empty analyzer name")
            << QStringList{text, "fox", "", none, "100", none, none} << QStringList{"error: Analyzer \"\" not exists"}
            << QStringList{"error: Analyzer \"\" not exists"};
        QTest::newRow("query the parser refuses") << QStringList{text, "fox AND (", none, none, "100", none, none}
                                                  << QStringList{"parse error"} << QStringList{"parse error"};
    }

    void highlighting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, function);
        QFETCH(QStringList, procedure);
        // QCOMPARE and QVERIFY2 return from the function they stand in, here the lambda. A
        // mismatch in the function's result therefore fails the row but still lets the procedure's
        // result be checked after it.
        const auto check = [](QStringList actual, const QStringList& expected) {
            // The parser's own message is the library's; only its kind is known.
            if (expected == QStringList{"parse error"}) {
                // Checked before actual[0] is read, since a procedure that gave no rows would
                // leave the list empty.
                QCOMPARE(actual.size(), 1);
                QVERIFY2(actual[0].startsWith(QStringLiteral("error: ")) && actual[0].contains(QStringLiteral("parse")),
                         qPrintable(actual[0]));
                return;
            }
            QCOMPARE(actual, expected);
        };
        check(valuesOrError(root.runBound(database, bestFragment, arguments), QStringLiteral("F")), function);
        QStringList withCount = arguments;
        // Position 5, counted from 0, lies behind text, query, analyzer, the fourth argument and
        // the size, and so before the two tags. Three fragments are asked for, yet the rows expect
        // at most one because their texts fit into a single fragment.
        withCount.insert(5, QStringLiteral("3"));
        check(valuesOrError(root.runBound(database, bestFragments, withCount), QStringLiteral("FTS$FRAGMENT")),
              procedure);
    }

    // The procedure gives at most the number of fragments asked for, best first.
    void fragmentsAreCounted()
    {
        // Four matches far apart from each other.
        QStringList sentences;
        // The needle stands in sentences 0, 10, 20 and 30. Nine sentences of more than 50
        // characters each lie between two of them, so a fragment size of 40 cannot bring two
        // matches into one fragment.
        for (int i = 0; i < 40; ++i)
            sentences << QStringLiteral("Sentence %1 holds %2 and some other words to fill it.")
                             .arg(i)
                             .arg(i % 10 == 0 ? QStringLiteral("the needle") : QStringLiteral("nothing"));
        const QString text = sentences.join(QLatin1Char(' '));
        // The count is a text because runBound takes its parameters as texts. The remaining
        // arguments stay fixed, so differences between the calls below come from the count alone.
        const auto fragments = [&](const QString& count) {
            return root.runBound(database, bestFragments, {text, "needle", "STANDARD", "", "40", count, "<", ">"})
                .column(QStringLiteral("FTS$FRAGMENT"));
        };
        const QStringList three = fragments(QStringLiteral("3"));
        QCOMPARE(three.size(), 3);
        for (const QString& fragment : three)
            QVERIFY2(fragment.contains(QStringLiteral("<needle>")), qPrintable(fragment));
        // The count is an upper limit: nine are asked for and the four matches give four rows.
        QCOMPARE(fragments(QStringLiteral("9")).size(), 4);
        // The highlighter takes at least one.
        QCOMPARE(fragments(QStringLiteral("0")).size(), 1);
    }

    // The figures of a built index: its files as du -b sums them, its fields,
    // its documents; a stray file is counted by neither.
    void statisticsOfABuiltIndex()
    {
        // The directory of an index carries the index's name, and the expected values and the
        // paths handed to du are built from it.
        const QString directory = ftsDirectory + QStringLiteral("/IDX_STAT");
        // Written before the figures are read. The path is relative to the test's root and lands
        // in the directory of the index, beside the Lucene files.
        QVERIFY(root.writeSettings(QStringLiteral("data/fts/IDX_STAT/notes.txt"), "not part of the index"));
        const IsqlResult statistics =
            root.runBound(database, QStringLiteral("SELECT * FROM FTS$INDEX_STATISTICS(?)"), {"IDX_STAT"});
        QCOMPARE(statistics.rows.size(), 1);
        const FtsTestSupport::IsqlRow& row = statistics.rows[0];
        // The analyzer was given as 'english' and comes back in upper case. C is the status after
        // a rebuild, in contrast to N in indexesWithoutALuceneIndex. The size is left out of this
        // comparison, as it depends on the files written, and is measured against du below.
        QCOMPARE(row.values.mid(0, 9),
                 (QStringList{"ENGLISH", "C", directory, "TRUE", "TRUE", "FALSE", "3", "0", "3"}));

        const IsqlResult files =
            root.runBound(database, QStringLiteral("SELECT * FROM FTS$INDEX_FILES(?)"), {"IDX_STAT"});
        // With -b du reports apparent sizes in bytes, not allocated blocks, and with -c it adds a
        // last line with the sum. Naming the files one by one keeps the directory's own size and
        // notes.txt out of that sum.
        QStringList paths = {QStringLiteral("-b"), QStringLiteral("-c")};
        qint64 listed = 0;
        QStringList kinds;
        for (const FtsTestSupport::IsqlRow& file : files.rows) {
            paths << directory + QLatin1Char('/') + file.value("FTS$FILE_NAME");
            listed += file.value("FTS$FILE_SIZE").toLongLong();
            // Name and type are joined so that one search can check both, as in
            // "segments.gen=SEGMENTS_GEN".
            kinds << file.value("FTS$FILE_NAME") + QLatin1Char('=') + file.value("FTS$FILE_TYPE");
        }
        QVERIFY2(kinds.contains(QStringLiteral("segments.gen=SEGMENTS_GEN")), qPrintable(kinds.join(' ')));
        // Lucene names the file of a commit segments_ and a generation in base 36, hence digits
        // and lower-case letters. Nothing follows the equals sign because this file is listed
        // without a type. Exactly one such file is expected after the rebuild.
        QVERIFY2(kinds.filter(QRegularExpression(QStringLiteral("^segments_[0-9a-z]+=$"))).size() == 1,
                 qPrintable(kinds.join(' ')));
        QVERIFY(!kinds.join(' ').contains(QStringLiteral("notes.txt")));
        QProcess du;
        du.start(QStringLiteral("du"), paths);
        QVERIFY(du.waitForFinished(60000));
        // The line of the sum reads like "1234", a tab and "total", and the part before the tab is
        // kept. If du printed nothing, value(0) gives an empty string and the comparison fails
        // instead of reading past the end.
        const QString total =
            QString::fromUtf8(du.readAllStandardOutput()).split(QLatin1Char('\n')).filter("total").value(0);
        QCOMPARE(row.value("FTS$INDEX_SIZE"), total.section(QLatin1Char('\t'), 0, 0));
        // Closes the triangle: the sizes listed file by file, the size in the statistics and the
        // sum from du have to be the same number.
        QCOMPARE(QString::number(listed), row.value("FTS$INDEX_SIZE"));

        QStringList fields = root.runBound(database, QStringLiteral("SELECT * FROM FTS$INDEX_FIELDS(?)"), {"IDX_STAT"})
                                 .column("FTS$FIELD_NAME");
        // Sorted so that the comparison does not depend on the order of the rows. ID is among them
        // although the script added just TITLE and BODY: the key of the record is a field of the
        // index too.
        fields.sort();
        QCOMPARE(fields, (QStringList{"BODY", "ID", "TITLE"}));
        QProcess pkgConfig;
        // The expected version is asked from the installed library at run time, so an upgrade of
        // Lucene++ needs no change here. The output ends with a line break, which trimmed()
        // removes.
        pkgConfig.start(QStringLiteral("pkg-config"), {QStringLiteral("--modversion"), QStringLiteral("liblucene++")});
        QVERIFY(pkgConfig.waitForFinished(60000));
        QCOMPARE(root.runOne(database, "SELECT FTS$LUCENE_VERSION() AS V FROM RDB$DATABASE;").column("V"),
                 QStringList{QString::fromUtf8(pkgConfig.readAllStandardOutput()).trimmed()});
    }

    // An index without a Lucene index: state N in the statistics, the Parts' errors elsewhere.
    void indexesWithoutALuceneIndex()
    {
        // The script defined this index, but it was not rebuilt and no test creates its directory.
        const QString never = ftsDirectory + QStringLiteral("/IDX_NEVER");
        const IsqlResult statistics = root.runOne(database, "SELECT * FROM FTS$INDEX_STATISTICS('IDX_NEVER');");
        QCOMPARE(statistics.rows.size(), 1);
        // The definition is still reported: the default analyzer STANDARD, the state and the
        // directory where the files would be. The figures that need a Lucene index are NULL.
        // runOne shows a boolean as <false>, whereas runBound shows it as FALSE.
        QCOMPARE(statistics.rows[0].values, (QStringList{"STANDARD", "N", never, "<false>", QString(), QString(),
                                                         QString(), QString(), QString(), QString()}));
        const QString missing = QStringLiteral("Index directory \"%1\" not exists.").arg(never);
        QCOMPARE(errorOf("SELECT * FROM FTS$INDEX_FIELDS('IDX_NEVER');"), missing);
        QCOMPARE(errorOf("SELECT * FROM FTS$INDEX_FILES('IDX_NEVER');"), missing);

        // An empty directory changes the answers only in part. The statistics still say that no
        // index exists, the listing of fields now complains that the index is not built instead of
        // a missing directory, and the listing of files succeeds with no rows.
        QVERIFY(QDir().mkpath(ftsDirectory + QStringLiteral("/IDX_EMPTY")));
        QCOMPARE(
            root.runOne(database, "SELECT FTS$INDEX_STATUS, FTS$INDEX_EXISTS FROM FTS$INDEX_STATISTICS('IDX_EMPTY');")
                .rows.value(0)
                .values,
            (QStringList{"N", "<false>"}));
        QCOMPARE(errorOf("SELECT * FROM FTS$INDEX_FIELDS('IDX_EMPTY');"),
                 QStringLiteral("Index \"IDX_EMPTY\" not build."));
        const IsqlResult noFiles = root.runOne(database, "SELECT * FROM FTS$INDEX_FILES('IDX_EMPTY');");
        QVERIFY(!noFiles.failed() && noFiles.rows.isEmpty());
        // Lucene's own error: a text, but none of the plug-in's.
        for (const char* statement :
             {"SELECT * FROM FTS$INDEX_SEGMENT_INFOS('IDX_EMPTY');",
              "SELECT * FROM FTS$INDEX_FIELD_INFOS('IDX_EMPTY');", "SELECT * FROM FTS$INDEX_TERMS('IDX_EMPTY');"}) {
            // The plug-in's messages about an index quote its name, so an error without IDX_EMPTY
            // in it is taken to come from Lucene.
            const QString error = errorOf(QLatin1String(statement));
            QVERIFY2(!error.isEmpty() && !error.contains(QStringLiteral("IDX_EMPTY")), qPrintable(error));
        }

        // The index is called IDX_STAT; the lower-case spelling is unknown because the name is
        // matched exactly as given.
        const QStringList unknown = {
            "SELECT * FROM FTS$INDEX_STATISTICS('idx_stat');",  "SELECT * FROM FTS$INDEX_FIELDS('idx_stat');",
            "SELECT * FROM FTS$INDEX_FILES('idx_stat');",       "SELECT * FROM FTS$INDEX_SEGMENT_INFOS('idx_stat');",
            "SELECT * FROM FTS$INDEX_FIELD_INFOS('idx_stat');", "SELECT * FROM FTS$INDEX_TERMS('idx_stat');"};
        for (const QString& statement : unknown) {
            QCOMPARE(errorOf(statement), QStringLiteral("Index \"idx_stat\" not exists"));
            // The same six statements serve for the NULL case: the quoted name is replaced, quotes
            // included, by the keyword.
            QString nullName = statement;
            nullName.replace(QStringLiteral("'idx_stat'"), QStringLiteral("NULL"));
            QCOMPARE(errorOf(nullName), QStringLiteral("Index name can not be NULL"));
        }
        QCOMPARE(root.runBound(database, "SELECT * FROM FTS$SEARCH(?, ?, 10)", {QString(), "x"}).errorText(),
                 QStringLiteral("Index name can not be NULL"));
        QCOMPARE(root.runBound(database, "SELECT * FROM FTS$SEARCH(?, ?, 10)", {"NO_INDEX", "x"}).errorText(),
                 QStringLiteral("Index \"NO_INDEX\" not exists"));
    }

    // Segments, the field infos of a segment and the terms of an index of
    // three segments, stored as compound files or as plain ones.
    void listingsOfThreeSegments_data()
    {
        // Both rows run the same checks on an index of their own; the flag decides the tool's
        // argument and the expected FTS$USE_COMPOUND_FILE.
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("compound");
        QTest::newRow("compound") << "IDX_SEG_COMPOUND" << true;
        QTest::newRow("plain") << "IDX_SEG_PLAIN" << false;
    }

    void listingsOfThreeSegments()
    {
        QFETCH(QString, index);
        QFETCH(bool, compound);
        const QString directory = ftsDirectory + QLatin1Char('/') + index;
        QVERIFY(QDir().mkpath(directory));
        QString output;
        // The tool writes the Lucene files straight into the directory, so the engine reads an
        // index that it did not build. The definition from the script is what makes the name known
        // to the routines.
        QCOMPARE(
            FtsTestSupport::FtsTestRoot::luceneTool({QStringLiteral("segments"), directory,
                                                     compound ? QStringLiteral("compound") : QStringLiteral("plain")},
                                                    &output),
            0);

        const QString segmentsOf = QStringLiteral("SELECT * FROM FTS$INDEX_SEGMENT_INFOS(?)");
        const IsqlResult segments = root.runBound(database, segmentsOf, {index});
        // Lucene numbers its segments from _0. Three of them with three documents each give the
        // nine documents whose terms are compared further down.
        QCOMPARE(segments.column("FTS$SEGMENT_NAME"), (QStringList{"_0", "_1", "_2"}));
        QCOMPARE(segments.column("FTS$DOC_COUNT"), (QStringList{"3", "3", "3"}));
        const QString flag = compound ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        QCOMPARE(segments.column("FTS$USE_COMPOUND_FILE"), (QStringList{flag, flag, flag}));
        QCOMPARE(segments.column("FTS$HAS_DELETIONS"), (QStringList{"FALSE", "FALSE", "FALSE"}));
        QCOMPARE(segments.column("FTS$DEL_COUNT"), (QStringList{"0", "0", "0"}));
        QCOMPARE(segments.column("FTS$DEL_FILENAME"), (QStringList{QString(), QString(), QString()}));
        for (const QString& size : segments.column("FTS$SEGMENT_SIZE"))
            QVERIFY(size.toLongLong() > 0);

        const QString fieldsOf = QStringLiteral("SELECT FTS$FIELD_NAME, FTS$FIELD_NUMBER, FTS$IS_INDEXED, "
                                                "FTS$STORE_TERM_VECTOR, FTS$OMIT_NORMS, FTS$STORE_PAYLOADS FROM "
                                                "FTS$INDEX_FIELD_INFOS(?, ?)");
        // Gives one text per field in the order of the SELECT. "ID 0 TRUE FALSE FALSE FALSE" is
        // field ID with number 0, indexed, without term vectors, with norms and without payloads.
        const auto fields = [&](const QString& segment) {
            const IsqlResult result = root.runBound(database, fieldsOf, {index, segment});
            if (result.failed())
                return QStringList{QStringLiteral("error: ") + result.errorText()};
            QStringList rows;
            for (const FtsTestSupport::IsqlRow& row : result.rows)
                rows << row.values.join(QLatin1Char(' '));
            return rows;
        };
        // Without a segment name the answer is that of the last segment. Its documents, 7 to 9,
        // have a title but no body, so the list matches neither _0 nor _1. Field numbers belong to
        // a segment: TITLE is 1 here and 2 in _1.
        QCOMPARE(fields(QString()), (QStringList{"ID 0 TRUE FALSE FALSE FALSE", "TITLE 1 TRUE FALSE FALSE FALSE"}));
        QCOMPARE(fields(QStringLiteral("")), fields(QString()));
        QCOMPARE(fields(QStringLiteral("_0")),
                 (QStringList{"ID 0 TRUE FALSE FALSE FALSE", "BODY 1 TRUE FALSE FALSE FALSE"}));
        QCOMPARE(fields(QStringLiteral("_1")),
                 (QStringList{"ID 0 TRUE FALSE FALSE FALSE", "BODY 1 TRUE FALSE FALSE FALSE",
                              "TITLE 2 TRUE FALSE FALSE FALSE"}));
        QCOMPARE(fields(QStringLiteral("_9")), QStringList{"error: Segment \"_9\" not found"});

        // Every term once, by field and then by text, with the documents that hold it.
        QStringList expected;
        // The counts are summed over the segments. "common" stands in the three bodies of _0 and
        // the three of _1, which makes one row with 6, while seg0 and seg1 each stay within one
        // segment and give 3.
        expected << "BODY common 6"
                 << "BODY seg0 3"
                 << "BODY seg1 3";
        for (int n = 1; n <= 6; ++n)
            expected << QStringLiteral("BODY word%1 1").arg(n);
        // The IDs have a single digit, so their order as text is the same as their order as
        // numbers; a tenth document would sort between 1 and 2.
        for (int n = 1; n <= 9; ++n)
            expected << QStringLiteral("ID %1 1").arg(n);
        for (int n = 4; n <= 9; ++n)
            expected << QStringLiteral("TITLE title%1 1").arg(n);
        const IsqlResult terms = root.runBound(database, QStringLiteral("SELECT * FROM FTS$INDEX_TERMS(?)"), {index});
        QStringList actual;
        for (const FtsTestSupport::IsqlRow& row : terms.rows)
            actual << row.values.join(QLatin1Char(' '));
        QCOMPARE(actual, expected);

        // A deletion in the second segment, committed without a merge.
        QCOMPARE(FtsTestSupport::FtsTestRoot::luceneTool({QStringLiteral("delete"), directory, QStringLiteral("4")}),
                 0);
        // Document 4 belongs to _1, which holds 4 to 6. Lucene leaves the segment's files as they
        // are and records the deletion in a separate file, named after the segment and the
        // generation of its deletions: _1_1.del.
        const IsqlResult deleted = root.runBound(database, segmentsOf, {index});
        QCOMPARE(deleted.column("FTS$HAS_DELETIONS"), (QStringList{"FALSE", "TRUE", "FALSE"}));
        QCOMPARE(deleted.column("FTS$DEL_COUNT"), (QStringList{"0", "1", "0"}));
        QCOMPARE(deleted.column("FTS$DEL_FILENAME"), (QStringList{QString(), "_1_1.del", QString()}));
        QCOMPARE(FtsTestSupport::FtsTestRoot::luceneTool({QStringLiteral("check"), directory}, &output), 0);
        // Nine documents less the deleted one.
        QCOMPARE(output, QStringLiteral("clean 8"));
    }

    // A term of 8,191 characters is listed whole; one of 8,192 stops the
    // listing after the rows before it.
    void longestListedTerm()
    {
        // LPAD fills an empty string up to the given length, so each table gets a single text of
        // x's. The rows are committed before the rebuilds, which read the tables.
        const QList<IsqlResult> filled =
            root.run(database, {"INSERT INTO LONGS VALUES (1, LPAD('', 8191, 'x'));",
                                "INSERT INTO LONGER VALUES (1, LPAD('', 8192, 'x'));", "COMMIT;",
                                "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('IDX_LONG');",
                                "EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('IDX_LONGER');"});
        for (const IsqlResult& step : filled)
            QVERIFY2(!step.failed(), qPrintable(step.statement + step.error.join('\n')));
        const IsqlResult whole =
            root.runBound(database, QStringLiteral("SELECT * FROM FTS$INDEX_TERMS(?)"), {"IDX_LONG"});
        // Terms come by field, and ID sorts before TXT, so the key "1" precedes the long term.
        QCOMPARE(whole.column("FTS$TERM"), (QStringList{"1", QString(8191, QLatin1Char('x'))}));
        const IsqlResult tooLong =
            root.runOne(database, QStringLiteral("SELECT FTS$FIELD_NAME FROM FTS$INDEX_TERMS('IDX_LONGER');"));
        // The result carries both an error and the rows fetched before it, so the two are checked
        // separately. The ID row arrives first; the term of TXT then ends the listing.
        QCOMPARE(tooLong.errorText(), QStringLiteral("Term size exceeds 8191 characters"));
        QCOMPARE(tooLong.column("FTS$FIELD_NAME"), QStringList{"ID"});
    }
};

// Runs the tests under a QCoreApplication, as nothing here needs a display. The .moc file has to
// be included after the class because a Q_OBJECT class defined in a .cpp file gets its meta-object
// code that way.
QTEST_GUILESS_MAIN(TestFtsInspection)
#include "tst_fts_inspection.moc"
