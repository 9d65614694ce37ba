// The routines of the plug-in in the engine of the test's root, from isql-fb:
// the module and its loading, text analysis (Python's str.split and
// python3-snowballstemmer as the oracles), the analyzer routines, user
// analyzers, and hostile calls after each of which the same connection answers.

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/ftsudr/FtsTestRoot.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using FtsTestSupport::IsqlResult;

namespace {

// STD_AT holds the stop word 'the' twice on purpose, so that the stop-word routine can be seen to
// answer it once. KW_WORDS can be stored although KEYWORD takes no stop words; the error comes
// only when the analyzer is used. ONLY_USER has no stop words at all. BYTES keeps the same bytes
// in a binary and in a NONE column, so both ways into FTS$ANALYZE meet them.
const char* const userAnalyzersScript = R"(
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('STD_AT', 'STANDARD');
INSERT INTO FTS$STOP_WORDS VALUES ('STD_AT', 'a');
INSERT INTO FTS$STOP_WORDS VALUES ('STD_AT', 'the');
INSERT INTO FTS$STOP_WORDS VALUES ('STD_AT', 'the');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('KW_WORDS', 'KEYWORD');
INSERT INTO FTS$STOP_WORDS VALUES ('KW_WORDS', 'x');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('ONLY_USER', 'STANDARD');
CREATE TABLE CHUNKS (SET_ID INTEGER NOT NULL, N INTEGER NOT NULL, S VARCHAR(8191) CHARACTER SET UTF8);
CREATE TABLE TEXTS (ID INTEGER NOT NULL PRIMARY KEY, T BLOB SUB_TYPE TEXT CHARACTER SET UTF8);
CREATE TABLE BYTES (B BLOB SUB_TYPE BINARY, N BLOB SUB_TYPE TEXT CHARACTER SET NONE);
INSERT INTO BYTES VALUES (x'FFFEC080EDA080F490808061626300', x'FFFEC080EDA080F490808061626300');
)";

// Run right after another statement in the same isql run: a row 'alive' proves that the connection
// still answers.
const QString alive = QStringLiteral("SELECT 'alive' AS STATE FROM RDB$DATABASE;");

// Makes an SQL string literal by doubling the apostrophes inside: it's becomes 'it''s'. The text
// is copied first because replace() changes its own string.
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Runs Python 3 of the system on a script with input; answers its output lines.
QStringList python(const QString& script, const QByteArray& input)
{
    // A failure shows up in the answer itself: the message as a single line if the interpreter
    // does not start, an empty list if the script prints nothing. Callers compare the size of the
    // list with what they expect before they use it.
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!process.waitForStarted())
        return {QStringLiteral("python3 did not start")};
    process.write(input);
    // The scripts read standard input to its end, so without closing the channel they would wait
    // until the time limit below, two minutes.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    QString output = QString::fromUtf8(process.readAllStandardOutput());
    // print() ends its output with a line feed; left in place, it would give an empty last entry
    // after the split.
    if (output.endsWith(QLatin1Char('\n')))
        output.chop(1);
    // Splitting an empty string gives a list with one empty string, so no output is answered as an
    // empty list instead.
    return output.isEmpty() ? QStringList() : output.split(QLatin1Char('\n'));
}

// A text of exactly the byte count: words of letters (some outside ASCII) and
// digits between runs of blanks, tabs, line feeds and carriage returns.
QByteArray whitespaceText(int bytes, quint32 seed)
{
    // The same seed gives the same text, so a failing run can be repeated.
    QRandomGenerator random(seed);
    // The characters take one to four bytes in UTF-8, so byte, character and UTF-16 counts all
    // differ. Neither "~" nor "`" may be added here: storeTextStatements uses both for line ends
    // and would change them.
    const QStringList alphabet = {"a",      "b",      "Z",      "0",          "7", ".", "-", "'",
                                  "\u00e9", "\u00df", "\u65e5", "\U0001F600", "q", "x", "m", "K"};
    const QStringList blanks = {" ", " ", " ", "\t", "\n", "\r", "  ", "\n\n"};
    QByteArray text;
    while (text.size() < bytes) {
        // About one word in twenty gets an extra blank in front, which makes longer and mixed runs
        // that must not give empty words.
        if (random.bounded(20) == 0)
            text += blanks.at(random.bounded(blanks.size())).toUtf8();
        QString word;
        // bounded(12) gives 0 to 11, so a word has 1 to 12 characters and is never empty.
        const int length = 1 + random.bounded(12);
        for (int i = 0; i < length; ++i)
            word += alphabet.at(random.bounded(alphabet.size()));
        text += word.toUtf8();
        text += blanks.at(random.bounded(blanks.size())).toUtf8();
    }
    // Cut to a character boundary and pad with ASCII to the exact size.
    qsizetype end = bytes;
    while (end > 0 && (uchar(text.at(end)) & 0xC0) == 0x80)
        --end;
    text.truncate(end);
    // At most three letters are added, as a UTF-8 character has at most four bytes. With a size of
    // 65535 and a four-byte character starting at byte 65533, the cut moves back to 65533 and two
    // 'z' fill the rest.
    text += QByteArray(bytes - end, 'z');
    return text;
}

// The statements that store a text as the BLOB of TEXTS row id, in pieces that
// isql can take; line feeds and carriage returns travel as "~" and "`".
QStringList storeTextStatements(int id, const QByteArray& text)
{
    // An id can be used once per database, since it is the primary key of TEXTS and its rows in
    // CHUNKS stay. An empty text gives no chunks, and the block then stores an empty BLOB.
    QStringList statements;
    const QString whole = QString::fromUtf8(text);
    int n = 0;
    for (qsizetype start = 0; start < whole.size(); ++n) {
        // Lengths here are UTF-16 units, not bytes or characters. 4000 units are at most 4000
        // characters, well inside the 8191 of column S.
        qsizetype length = qMin<qsizetype>(4000, whole.size() - start);
        // Never between the halves of a surrogate pair.
        if (start + length < whole.size() && whole.at(start + length).isLowSurrogate())
            --length;
        QString piece = whole.mid(start, length);
        // Done after cutting and one character for one, so the positions in the whole text stay
        // right. The block below turns both marks back into ASCII 10 and 13.
        piece.replace(QLatin1Char('\n'), QLatin1Char('~')).replace(QLatin1Char('\r'), QLatin1Char('`'));
        // The piece is filled in last, so that a percent sign with a digit inside it could not be
        // taken for a place marker. N records the order in which the block joins the pieces again.
        statements << QStringLiteral("INSERT INTO CHUNKS VALUES (%1, %2, %3);").arg(id).arg(n).arg(quoted(piece));
        // Advances by the length really taken. If unit 4000 is the second half of a pair, this
        // piece has 3999 units and the next one begins with the whole pair.
        start += length;
    }
    // The block contains semicolons, which would end it early in isql, so the terminator is "^"
    // around it and is set back afterwards. The one arg(id) fills both places marked %1.
    statements << QStringLiteral("SET TERM ^ ;")
               << QStringLiteral("EXECUTE BLOCK AS DECLARE B BLOB SUB_TYPE TEXT CHARACTER SET UTF8; "
                                 "DECLARE S VARCHAR(8191) CHARACTER SET UTF8; BEGIN B = ''; "
                                 "FOR SELECT S FROM CHUNKS WHERE SET_ID = %1 ORDER BY N INTO :S DO "
                                 "B = B || REPLACE(REPLACE(S, '~', ASCII_CHAR(10)), '`', ASCII_CHAR(13)); "
                                 "INSERT INTO TEXTS VALUES (%1, :B); END^")
                      .arg(id)
               << QStringLiteral("SET TERM ; ^") << QStringLiteral("COMMIT;");
    return statements;
}

} // namespace

// The test functions share one root and one database, created once in initTestCase. Whatever a
// test changes there, such as stored rows or the settings, is still there for the tests after it,
// so row ids must not collide and settings must be put back.
class TestFtsRoutines : public QObject
{
    Q_OBJECT

private:
    FtsTestSupport::FtsTestRoot root;
    // Empty until initTestCase sets it.
    QString database;

    // Both parameters are SQL expressions, not plain values: the caller brings the apostrophes, so
    // NULL can be passed too. An error comes back as a single entry starting with "error: ", which
    // lets a data table expect terms or an error in the same column.
    QStringList terms(const QString& text, const QString& analyzer)
    {
        // arg() with two values fills both places in one pass, so a "%2" inside the text would not
        // be replaced.
        const IsqlResult result =
            root.runOne(database, QStringLiteral("SELECT FTS$TERM FROM FTS$ANALYZE(%1, %2);").arg(text, analyzer));
        if (result.failed())
            return {QStringLiteral("error: ") + result.errorText()};
        return result.column(QStringLiteral("FTS$TERM"));
    }

private slots:
    void initTestCase()
    {
        // The order matters: the root must be set up before it is used for the database and the
        // settings. If a check fails here, Qt Test does not run the test functions at all.
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        database = root.databasePath(QStringLiteral("routines.fdb"));
        QVERIFY(root.createDatabase(database, QString::fromUtf8(userAnalyzersScript)));
        // everyRoutineAnswers expects exactly this directory from FTS$GET_DIRECTORY.
        QVERIFY(root.writeFtsIni(database, root.path() + QStringLiteral("/fts")));
    }

    // The engine finds the module through the root; the module brings no client library.
    void moduleExportsItsEntryAndLinksNoClient()
    {
        // The symbols and libraries are read from the module in the build's own directory; only
        // the last check looks at the copy in the root.
        const QString module =
            TestSupport::binDir() + QLatin1Char('/') + QLatin1String(FirebirdEmbedded::FullTextModule);
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), module});
        QVERIFY(nm.waitForFinished());
        // "T" marks a global symbol in the code section. The line feed is part of the search so
        // that a longer name with the same beginning does not match.
        QVERIFY(QString::fromLatin1(nm.readAllStandardOutput()).contains(QStringLiteral(" T firebird_udr_plugin\n")));
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {module});
        QVERIFY(ldd.waitForFinished());
        const QString libraries = QString::fromLatin1(ldd.readAllStandardOutput());
        QVERIFY2(libraries.contains(QStringLiteral("liblucene++")), qPrintable(libraries));
        // ldd also lists the libraries that other libraries bring in, so an indirect link to the
        // client is found as well.
        QVERIFY2(!libraries.contains(QStringLiteral("fbclient")) && !libraries.contains(QStringLiteral("libgds")),
                 qPrintable(libraries));
        // isFile() is also true for a link to a file, hence the second condition: the root must
        // hold a real copy.
        const QFileInfo installed(root.path() + QStringLiteral("/plugins/udr/libftsudr.so"));
        QVERIFY(installed.isFile() && !installed.isSymLink());
    }

    void everyRoutineAnswers()
    {
        // The results stand in the order of the statements and are read by index below, so a new
        // statement belongs at the end.
        const QList<IsqlResult> results =
            root.run(database, {QStringLiteral("SELECT FTS$GET_DIRECTORY() AS DIR FROM RDB$DATABASE;"),
                                QStringLiteral("SELECT COUNT(*) AS N FROM FTS$SYSTEM_ANALYZERS;"),
                                QStringLiteral("SELECT FTS$ANALYZER_NAME FROM FTS$GET_SYSTEM_ANALYZER('KEYWORD');"),
                                QStringLiteral("SELECT FTS$HAS_SYSTEM_ANALYZER('KEYWORD') AS HAS FROM RDB$DATABASE;"),
                                QStringLiteral("SELECT COUNT(*) AS N FROM FTS$ANALYZER_STOP_WORDS('STANDARD');"),
                                QStringLiteral("SELECT FTS$TERM FROM FTS$ANALYZE('Hello World');")});
        for (const IsqlResult& result : results)
            QVERIFY2(!result.failed(), qPrintable(result.statement + ": " + result.error.join('\n')));
        QCOMPARE(results[0].column(QStringLiteral("DIR")), QStringList{root.path() + QStringLiteral("/fts")});
        // This 33 counts analyzers and the one for results[4] counts stop words of STANDARD; the
        // two numbers can change independently.
        QCOMPARE(results[1].column(QStringLiteral("N")), QStringList{"33"});
        QCOMPARE(results[2].column(QStringLiteral("FTS$ANALYZER_NAME")), QStringList{"KEYWORD"});
        // isql prints a BOOLEAN as <true> or <false>.
        QCOMPARE(results[3].column(QStringLiteral("HAS")), QStringList{"<true>"});
        QCOMPARE(results[4].column(QStringLiteral("N")), QStringList{"33"});
        // The extra parentheses keep the macro from taking the comma inside the braces as the
        // start of another argument.
        QCOMPARE(results[5].column(QStringLiteral("FTS$TERM")), (QStringList{"hello", "world"}));
    }

    void analysis_data()
    {
        // Text and analyzer go into the statement as they are, so the values carry their own
        // apostrophes, except NULL.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("analyzer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("standard drops English stop words")
            << "'The quick brown fox is in the box and it was not there'"
            << "'STANDARD'" << QStringList{"quick", "brown", "fox", "box"};
        QTest::newRow("NULL analyzer is STANDARD") << "'An Apple a Day'"
                                                   << "NULL" << QStringList{"apple", "day"};
        QTest::newRow("english stems") << "'running runs'"
                                       << "'ENGLISH'" << QStringList{"run", "run"};
        QTest::newRow("english in lower case") << "'Running'"
                                               << "'english'" << QStringList{"run"};
        // A repeated word gives a row for each occurrence; the terms are not made distinct.
        QTest::newRow("same word twice") << "'echo echo'"
                                         << "'SIMPLE'" << QStringList{"echo", "echo"};
        QTest::newRow("only stop words") << "'the a of and'"
                                         << "'STOP'" << QStringList();
        QTest::newRow("empty text") << "''"
                                    << "'STANDARD'" << QStringList();
        // A NULL text gives no rows even with a name that does not exist, whereas the text 'x'
        // with an unknown name is an error.
        QTest::newRow("NULL text, no analyzer") << "NULL"
                                                << "'NO SUCH ANALYZER'" << QStringList();
        QTest::newRow("keyword keeps the text") << "'Two  Words'"
                                                << "'KEYWORD'" << QStringList{"Two  Words"};
        // The analyzer's own words take the place of the STANDARD list: "an", "of" and "is" stay,
        // while "a" and "the" go. "The" goes too, because it is in lower case by the time it is
        // compared.
        QTest::newRow("user analyzer drops its own words") << "'a the an of is quick The'"
                                                           << "'STD_AT'" << QStringList{"an", "of", "is", "quick"};
        // Without stored words nothing is dropped; there is no falling back to the words of the
        // base analyzer.
        QTest::newRow("user analyzer without stop words") << "'a the an'"
                                                          << "'ONLY_USER'" << QStringList{"a", "the", "an"};
        QTest::newRow("user analyzer on keyword with stop words")
            << "'x y'"
            << "'KW_WORDS'"
            << QStringList{"error: Analyzer \"KW_WORDS\" has stop words, but its base analyzer \"KEYWORD\" does not "
                           "support stop words"};
        QTest::newRow("unknown analyzer") << "'x'"
                                          << "'NO SUCH'" << QStringList{"error: Analyzer \"NO SUCH\" not exists"};
        QTest::newRow("multi-byte text") << "'\u65e5\u672c\u8a9e \u00c9t\u00c9'"
                                         << "'WHITESPACE'" << QStringList{"\u65e5\u672c\u8a9e", "\u00c9t\u00c9"};
    }

    void analysis()
    {
        QFETCH(QString, text);
        QFETCH(QString, analyzer);
        QFETCH(QStringList, expected);
        QCOMPARE(terms(text, analyzer), expected);
    }

    // Porter's stems as python3-snowballstemmer's "porter" computes them.
    void englishStemsArePorters()
    {
        // The words are paired with their stems by position, so each must be a single token and
        // none may be an English stop word; otherwise all later pairs would shift.
        const QStringList words = {
            "caresses",    "ponies",      "ties",        "caress",      "cats",        "feed",
            "agreed",      "disabled",    "matting",     "mating",      "meeting",     "milling",
            "messing",     "meetings",    "happy",       "sky",         "relational",  "conditional",
            "rational",    "valency",     "hesitancy",   "digitizer",   "conformably", "radically",
            "differently", "analogously", "predication", "operator",    "feudalism",   "decisiveness",
            "hopefulness", "callousness", "formality",   "sensitivity", "sensibility", "triplicate",
            "formative",   "formalize",   "electricity", "electrical",  "hopeful",     "goodness",
            "revival",     "allowance",   "inference",   "airliner",    "gyroscopic",  "adjustable",
            "defensible",  "irritant",    "replacement", "adjustment",  "dependent",   "adoption",
            "communism",   "activate",    "angularity",  "homologous",  "effective",   "bowdlerize",
            "probate",     "rate",        "cease",       "controlling", "rolling",     "generalizations",
            "oscillators", "running",     "runs",        "connection",  "connected",   "knightly",
            "abruptness",  "skies",       "dying",       "lying",       "tying",       "news",
            "innings",     "proceed",     "exceed",      "succeed",     "generously",  "agreement"};
        const QStringList stems = python(QStringLiteral("import sys, snowballstemmer\n"
                                                        "s = snowballstemmer.stemmer('porter')\n"
                                                        "print('\\n'.join(s.stemWords(sys.stdin.read().split())))\n"),
                                         words.join(QLatin1Char(' ')).toUtf8());
        // Also catches a Python or a snowballstemmer that is not installed, before the list is
        // indexed.
        QCOMPARE(stems.size(), words.size());
        const QStringList analyzed = terms(quoted(words.join(QLatin1Char(' '))), QStringLiteral("'ENGLISH'"));
        QCOMPARE(analyzed.size(), words.size());
        // Lucene++'s Porter stemmer (3.0.8), which the English analyzer uses,
        // cuts these otherwise; the index and its queries use the same stems.
        const QMap<QString, QString> differences = {
            {"mating", "mati"},           {"relational", "relati"},       {"valency", "valenci"},
            {"hesitancy", "hesitanci"},   {"conformably", "conformabli"}, {"operator", "operato"},
            {"sensitivity", "sensitivi"}, {"sensibility", "sensib"},      {"generalizations", "generaliza"},
            {"oscillators", "oscillato"}};
        for (int i = 0; i < words.size(); ++i) {
            // A word missing from the map must have Porter's stem. For "mating" the map gives
            // "mati"; "meeting" is not in it, so the stem from Python counts.
            const QString expected = differences.value(words[i], stems[i]);
            QVERIFY2(analyzed[i] == expected,
                     qPrintable(QStringLiteral("%1: %2, Porter %3").arg(words[i], analyzed[i], stems[i])));
        }
        // The Snowball analyzer of the same name is Porter's own, without exceptions.
        QCOMPARE(terms(quoted(words.join(QLatin1Char(' '))), QStringLiteral("'SNOWBALL(PORTER)'")), stems);
    }

    // Around the BLOB segment size and well past it: exactly the words of str.split.
    void whitespaceSplitsLikePython_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("65,535 bytes") << 65535;
        QTest::newRow("65,536 bytes") << 65536;
        QTest::newRow("1,000,000 bytes") << 1000000;
    }

    void whitespaceSplitsLikePython()
    {
        QFETCH(int, bytes);
        // The byte count serves as seed and, below, as row id, so the data rows get different
        // texts and do not collide in TEXTS.
        const QByteArray text = whitespaceText(bytes, quint32(bytes));
        QCOMPARE(text.size(), bytes);
        // Reading the raw buffer and decoding it in the script keeps the locale and Python's
        // line-end translation out of the result.
        const QStringList words = python(
            QStringLiteral("import sys\nprint('\\n'.join(sys.stdin.buffer.read().decode('utf-8').split()))\n"), text);
        // Guards against an oracle that failed. A word with its blanks takes at most 12 * 4 + 2 +
        // 2 = 52 bytes, so even the smallest text has about 1260 words.
        QVERIFY(words.size() > 1000);
        QStringList statements = storeTextStatements(bytes, text);
        // The stored size is checked before the terms, so that a fault in storing the text is not
        // mistaken for one in the analysis.
        statements << QStringLiteral("SELECT OCTET_LENGTH(T) AS BYTES FROM TEXTS WHERE ID = %1;").arg(bytes)
                   << QStringLiteral("SELECT A.FTS$TERM FROM TEXTS T CROSS JOIN FTS$ANALYZE(T.T, 'WHITESPACE') A "
                                     "WHERE T.ID = %1;")
                          .arg(bytes);
        const QList<IsqlResult> results = root.run(database, statements);
        for (const IsqlResult& result : results)
            QVERIFY2(!result.failed(), qPrintable(result.statement.left(200) + ": " + result.error.join('\n')));
        // Counted from the end, because the number of INSERT statements depends on the text.
        QCOMPARE(results[results.size() - 2].column(QStringLiteral("BYTES")), QStringList{QString::number(bytes)});
        const QStringList analyzed = results.last().column(QStringLiteral("FTS$TERM"));
        // Compared first because a difference in size is easier to read than one somewhere in a
        // long list.
        QCOMPARE(analyzed.size(), words.size());
        QCOMPARE(analyzed, words);
    }

    // Limits count characters: 8,191 four-byte characters fit the output field.
    void keywordTermLimit_data()
    {
        // An empty error means that the term must come back whole.
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("error");
        QTest::newRow("8,191 characters") << QString(8191, QLatin1Char('k')) << QString();
        // Each character takes four bytes and two UTF-16 units: 8191 of them are 32,764 bytes and
        // a QString of 16,382 units, and must still pass.
        QTest::newRow("8,191 four-byte characters")
            << QString(QStringLiteral("\U0001D11E")).repeated(8191) << QString();
        QTest::newRow("8,192 characters") << QString(8192, QLatin1Char('k')) << "Term size exceeds 8191 characters";
    }

    void keywordTermLimit()
    {
        QFETCH(QString, term);
        QFETCH(QString, error);
        const QList<IsqlResult> results = root.run(
            database, {QStringLiteral("SELECT FTS$TERM FROM FTS$ANALYZE(%1, 'KEYWORD');").arg(quoted(term)), alive});
        if (error.isEmpty()) {
            QVERIFY2(!results[0].failed(), qPrintable(results[0].error.join('\n')));
            QCOMPARE(results[0].column(QStringLiteral("FTS$TERM")), QStringList{term});
        } else {
            QCOMPARE(results[0].errorText(), error);
        }
        // Checked in both cases, after a refused term as well as after an accepted one.
        QCOMPARE(results[1].column(QStringLiteral("STATE")), QStringList{"alive"});
    }

    void systemAnalyzersMatchTheirDescriptions()
    {
        const IsqlResult all = root.runOne(
            database, QStringLiteral("SELECT FTS$ANALYZER_NAME, FTS$STOP_WORDS_SUPPORTED FROM FTS$SYSTEM_ANALYZERS;"));
        QVERIFY2(!all.failed(), qPrintable(all.error.join('\n')));
        const QStringList names = all.column(QStringLiteral("FTS$ANALYZER_NAME"));
        QCOMPARE(names.size(), 33);
        QCOMPARE(names.first(), QStringLiteral("ARABIC"));
        QCOMPARE(names.last(), QStringLiteral("WHITESPACE"));
        // The query has no ORDER BY, so this compares the order in which the routine itself gives
        // its rows.
        QStringList ordered = names;
        std::sort(ordered.begin(), ordered.end());
        QCOMPARE(names, ordered);
        QStringList statements;
        for (const QString& name : names)
            statements << QStringLiteral("SELECT FTS$ANALYZER_NAME, FTS$STOP_WORDS_SUPPORTED FROM "
                                         "FTS$GET_SYSTEM_ANALYZER(%1);")
                              .arg(quoted(name));
        const QList<IsqlResult> each = root.run(database, statements);
        // Makes sure that each[i] belongs to names[i] before the loop relies on it.
        QCOMPARE(each.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(each[i].rows.size(), 1);
            QCOMPARE(each[i].rows[0].value(QStringLiteral("FTS$ANALYZER_NAME")), names[i]);
            // The list and the single lookup must agree on the flag; the last loop then checks the
            // flag itself.
            QCOMPARE(each[i].rows[0].value(QStringLiteral("FTS$STOP_WORDS_SUPPORTED")),
                     all.rows[i].value(QStringLiteral("FTS$STOP_WORDS_SUPPORTED")));
        }
        // Every other name in the list must report that it supports stop words.
        const QStringList without = {"CHINESE", "KEYWORD", "SIMPLE", "WHITESPACE"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(all.rows[i].value(QStringLiteral("FTS$STOP_WORDS_SUPPORTED")),
                     without.contains(names[i]) ? QStringLiteral("<false>") : QStringLiteral("<true>"));
    }

    void analyzerRoutines_data()
    {
        // If error is set, only the error text is compared, and column and values are not read.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("error");
        const QString has = QStringLiteral("SELECT FTS$HAS_SYSTEM_ANALYZER(%1) AS HAS FROM RDB$DATABASE;");
        QTest::newRow("has standard") << has.arg("'standard'") << "HAS" << QStringList{"<true>"} << QString();
        QTest::newRow("has STANDARD") << has.arg("'STANDARD'") << "HAS" << QStringList{"<true>"} << QString();
        // NULL is answered with false, not with NULL.
        QTest::newRow("has NULL") << has.arg("NULL") << "HAS" << QStringList{"<false>"} << QString();
        QTest::newRow("has a user analyzer") << has.arg("'STD_AT'") << "HAS" << QStringList{"<false>"} << QString();
        const QString get = QStringLiteral("SELECT FTS$ANALYZER_NAME FROM FTS$GET_SYSTEM_ANALYZER(%1);");
        // The name comes back as it was asked for, in lower case, not as the list of system
        // analyzers spells it.
        QTest::newRow("get in lower case")
            << get.arg("'standard'") << "FTS$ANALYZER_NAME" << QStringList{"standard"} << QString();
        QTest::newRow("get NULL") << get.arg("NULL") << "FTS$ANALYZER_NAME" << QStringList() << QString();
        // A user analyzer is unknown to this routine, and an unknown name is an error here, while
        // FTS$ANALYZER_STOP_WORDS gives no rows for one.
        QTest::newRow("get unknown") << get.arg("'STD_AT'") << QString() << QStringList()
                                     << "Analyzer \"STD_AT\" not found.";
        // Sorted in SQL, so the expected lists are alphabetical and do not depend on the order of
        // the routine's rows.
        const QString words = QStringLiteral("SELECT FTS$WORD FROM FTS$ANALYZER_STOP_WORDS(%1) ORDER BY 1;");
        QTest::newRow("words of SIMPLE") << words.arg("'SIMPLE'") << "FTS$WORD" << QStringList() << QString();
        QTest::newRow("words of STOP") << words.arg("'stop'") << "FTS$WORD"
                                       << QStringList{"a",    "an",  "and",   "are",  "as",    "at",    "be",
                                                      "but",  "by",  "for",   "if",   "in",    "into",  "is",
                                                      "it",   "no",  "not",   "of",   "on",    "or",    "such",
                                                      "that", "the", "their", "then", "there", "these", "they",
                                                      "this", "to",  "was",   "will", "with"}
                                       << QString();
        QTest::newRow("words stored twice")
            << words.arg("'STD_AT'") << "FTS$WORD" << QStringList{"a", "the"} << QString();
        QTest::newRow("words of an unknown name") << words.arg("'NO SUCH'") << "FTS$WORD" << QStringList() << QString();
        QTest::newRow("words of NULL") << words.arg("NULL") << "FTS$WORD" << QStringList() << QString();
    }

    void analyzerRoutines()
    {
        QFETCH(QString, statement);
        QFETCH(QString, column);
        QFETCH(QStringList, values);
        QFETCH(QString, error);
        const IsqlResult result = root.runOne(database, statement);
        if (error.isEmpty()) {
            QVERIFY2(!result.failed(), qPrintable(result.error.join('\n')));
            QCOMPARE(result.column(column), values);
        } else {
            QCOMPARE(result.errorText(), error);
        }
    }

    // Each hostile call gives rows or an error text, and the connection answers after it.
    void hostileCallsLeaveTheEngineAlive()
    {
        // The size is given because the data starts with a zero byte, at which a plain C string
        // would end. The line "key" stands in no section, which is what the last call of the list
        // reports.
        QVERIFY(root.writeSettings(QStringLiteral("fts.ini"), QByteArray("\x00\xff[\nkey\n", 8)));
        // 63 characters of four bytes make 252 bytes. A name of that length still reaches the
        // lookup and comes back in its message; with one more character the engine reports
        // truncation instead.
        const QString name252 = QString(QStringLiteral("\U0001D11E")).repeated(63);
        const QString name253 = name252 + QLatin1Char('x');
        const QString truncation = QStringLiteral("arithmetic exception, numeric overflow, or string truncation");
        struct Call
        {
            QString statement;
            // Compared only when no error is expected; calls that must fail carry -1.
            int rows;
            QString error;
        };
        const QList<Call> calls = {
            {"SELECT FTS$TERM FROM FTS$ANALYZE(NULL, NULL);", 0, {}},
            {"SELECT FTS$TERM FROM FTS$ANALYZE('', 'STANDARD');", 0, {}},
            // Lucene's keyword tokenizer makes one empty term of an empty text.
            {"SELECT FTS$TERM FROM FTS$ANALYZE('', 'KEYWORD');", 1, {}},
            {"SELECT FTS$TERM FROM FTS$ANALYZE('', '');", -1, "Analyzer \"\" not exists"},
            {"SELECT FTS$TERM FROM FTS$ANALYZE('x', '');", -1, "Analyzer \"\" not exists"},
            {"SELECT FTS$TERM FROM FTS$ANALYZE('x', " + quoted(name252) + ");", -1,
             "Analyzer \"" + name252 + "\" not exists"},
            {"SELECT FTS$TERM FROM FTS$ANALYZE('x', " + quoted(name253) + ");", -1, truncation},
            {"SELECT FTS$TERM FROM FTS$ANALYZE('x', 'SNOWBALL(KLINGON)');", -1,
             "Analyzer \"SNOWBALL(KLINGON)\" not exists"},
            {"SELECT FTS$TERM FROM FTS$ANALYZE(x'FFFE', 'KEYWORD');", -1, "Malformed string"},
            // Bytes that are no UTF-8, from a binary BLOB and from one of character set NONE.
            {"SELECT A.FTS$TERM FROM BYTES T CROSS JOIN FTS$ANALYZE(T.B, 'WHITESPACE') A;", -1, "Malformed string"},
            {"SELECT A.FTS$TERM FROM BYTES T CROSS JOIN FTS$ANALYZE(T.N, 'WHITESPACE') A;", -1, "Malformed string"},
            {"SELECT COUNT(*) AS N FROM FTS$SYSTEM_ANALYZERS;", 1, {}},
            {"SELECT FTS$ANALYZER_NAME FROM FTS$GET_SYSTEM_ANALYZER(NULL);", 0, {}},
            {"SELECT FTS$ANALYZER_NAME FROM FTS$GET_SYSTEM_ANALYZER('');", -1, "Analyzer \"\" not found."},
            {"SELECT FTS$ANALYZER_NAME FROM FTS$GET_SYSTEM_ANALYZER(" + quoted(name252) + ");", -1,
             "Analyzer \"" + name252 + "\" not found."},
            {"SELECT FTS$ANALYZER_NAME FROM FTS$GET_SYSTEM_ANALYZER(" + quoted(name253) + ");", -1, truncation},
            {"SELECT FTS$HAS_SYSTEM_ANALYZER('') AS HAS FROM RDB$DATABASE;", 1, {}},
            {"SELECT FTS$HAS_SYSTEM_ANALYZER(" + quoted(name252) + ") AS HAS FROM RDB$DATABASE;", 1, {}},
            {"SELECT FTS$HAS_SYSTEM_ANALYZER(" + quoted(name253) + ") AS HAS FROM RDB$DATABASE;", -1, truncation},
            {"SELECT FTS$WORD FROM FTS$ANALYZER_STOP_WORDS('');", 0, {}},
            {"SELECT FTS$WORD FROM FTS$ANALYZER_STOP_WORDS(" + quoted(name252) + ");", 0, {}},
            {"SELECT FTS$WORD FROM FTS$ANALYZER_STOP_WORDS(" + quoted(name253) + ");", -1, truncation},
            {"SELECT FTS$WORD FROM FTS$ANALYZER_STOP_WORDS('NO SUCH');", 0, {}},
            {"SELECT FTS$GET_DIRECTORY() AS DIR FROM RDB$DATABASE;", -1,
             "l.1: ini parsing failed, field has no section"},
        };
        // Every call is followed by the probe, so call i has its result at 2 * i and its probe at
        // 2 * i + 1.
        QStringList statements;
        for (const Call& call : calls)
            statements << call.statement << alive;
        const QList<IsqlResult> results = root.run(database, statements);
        // Put back before the first check of the results: a failed check leaves the function at
        // once, and later tests would then find the broken settings.
        QVERIFY(root.writeFtsIni(database, root.path() + QStringLiteral("/fts")));
        QCOMPARE(results.size(), statements.size());
        for (int i = 0; i < calls.size(); ++i) {
            const IsqlResult& result = results[2 * i];
            // Shortened because some statements contain the long names.
            const QString what = calls[i].statement.left(120);
            if (calls[i].error.isEmpty()) {
                QVERIFY2(!result.failed(), qPrintable(what + ": " + result.error.join('\n')));
                QVERIFY2(result.rows.size() == calls[i].rows, qPrintable(what));
            } else {
                QVERIFY2(result.errorText() == calls[i].error, qPrintable(what + ": " + result.error.join('\n')));
            }
            QVERIFY2(results[2 * i + 1].column(QStringLiteral("STATE")) == QStringList{"alive"}, qPrintable(what));
        }
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestFtsRoutines)
#include "tst_fts_routines.moc"
