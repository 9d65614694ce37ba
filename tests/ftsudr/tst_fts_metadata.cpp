// The plug-in's logic against a real database, through a connection of the
// test's own embedded engine: the SQL dialect (fbstat -h as the oracle), BLOBs
// read and written in segments, the text of message fields, the text-typed
// metadata, the relation reader and the user analyzers with their stop words.

#include "ftsudr/support/Analyzers.h"
#include "ftsudr/support/FBFieldInfo.h"
#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/Relations.h"

#include <lucene++/LuceneHeaders.h>
#include <lucene++/TermAttribute.h>

#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/ftsudr/FtsEngineSession.h"
#include "tests/ftsudr/FtsTestRoot.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using FtsTestSupport::FtsEngineSession;

namespace {

// The rows are picked so that each one serves a case below. DOCS row 1 fills all ten columns, with
// the smallest 64-bit number in BIG, and row 2 leaves everything but ID null. The english row
// bears the name of a system analyzer, the word 'the' is stored twice for TWO_WORDS, ON_USER is
// based on another user analyzer, and CAPS has a stop word on a base that takes none. PAIRS has a
// key of two columns and LOOSE has no key. A change here shifts the counts and texts that the
// tests expect.
const char* const tablesScript = R"(
CREATE TABLE DOCS (ID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(100), BODY BLOB SUB_TYPE TEXT,
  DATA BLOB SUB_TYPE BINARY, KEYBYTES VARCHAR(16) CHARACTER SET OCTETS, CODE CHAR(10) CHARACTER SET ASCII,
  CREATED DATE, FLAG BOOLEAN, PRICE DOUBLE PRECISION, BIG BIGINT);
CREATE TABLE PAIRS (A INTEGER NOT NULL, B VARCHAR(10) NOT NULL, C INTEGER, PRIMARY KEY (A, B));
CREATE TABLE LOOSE (X INTEGER);
CREATE VIEW DOC_TITLES AS SELECT ID, TITLE FROM DOCS;
INSERT INTO DOCS VALUES (1, 'first', 'text body', x'0102FF', x'00AB', 'abc', DATE '2024-02-29', TRUE, 1.5,
  -9223372036854775808);
INSERT INTO DOCS (ID) VALUES (2);
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('english', 'STANDARD');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('MY_EN', 'english');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('TWO_WORDS', 'STANDARD');
INSERT INTO FTS$STOP_WORDS VALUES ('TWO_WORDS', 'a');
INSERT INTO FTS$STOP_WORDS VALUES ('TWO_WORDS', 'the');
INSERT INTO FTS$STOP_WORDS VALUES ('TWO_WORDS', 'the');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('NO_WORDS', 'STANDARD');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('ON_USER', 'TWO_WORDS');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('CAPS', 'WHITESPACE');
INSERT INTO FTS$STOP_WORDS VALUES ('CAPS', 'The');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('PLAIN_KEYWORD', 'KEYWORD');
INSERT INTO FTS$ANALYZERS (FTS$ANALYZER_NAME, FTS$BASE_ANALYZER) VALUES ('STD_CAPS', 'standard');
INSERT INTO FTS$STOP_WORDS VALUES ('STD_CAPS', 'Quick');
)";

// Returns the terms in stream order with repeats kept, so a test sees both what was dropped and
// what was left in place.
QStringList termsOf(const Lucene::AnalyzerPtr& analyzer, const QString& text)
{
    const Lucene::TokenStreamPtr stream =
        analyzer->tokenStream(L"", Lucene::newLucene<Lucene::StringReader>(text.toStdWString()));
    // The stream has one term attribute and overwrites it at each incrementToken, so the loop
    // copies the text out before it moves on.
    const Lucene::TermAttributePtr term = stream->addAttribute<Lucene::TermAttribute>();
    // Lucene's token streams expect a reset before the first incrementToken.
    stream->reset();
    QStringList terms;
    while (stream->incrementToken())
        terms << QString::fromStdWString(term->term());
    return terms;
}

// Sorting makes the result comparable with a fixed list, whatever order the set iterates in. The
// sort is case-sensitive.
QStringList sortedWords(const FtsUDR::StopWordSet& set)
{
    QStringList words;
    for (const Lucene::String& word : set)
        words << QString::fromStdWString(word);
    words.sort();
    return words;
}

// The dialect that fbstat -h reads from the header page.
int headerDialect(const QString& database)
{
    // Both failure paths give -1, which equals neither dialect under test, so a missing tool or
    // unreadable output shows up as a failed comparison. The tool is started by its bare name and
    // has to be on the search path.
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.start(QStringLiteral("fbstat"), {QStringLiteral("-h"), database});
    // This is false both when the tool could not be started and when it runs for more than 60
    // seconds.
    if (!process.waitForFinished(60000))
        return -1;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Database dialect\\s+(\\d+)"))
                                              .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// One database, built once in initTestCase, serves most tests; the dialect test and the
// missing-tables test create their own. A test passes its steps to inSession, which opens a fresh
// connection for them, so no session state passes from one test to the next. Slots ending in _data
// supply the rows for the slot of the same name, which then runs once per row.
class TestFtsMetadata : public QObject
{
    Q_OBJECT

private:
    // Has to be set up before it is asked for a database path; initTestCase does so.
    FtsTestSupport::FtsTestRoot root;
    // Path of the shared database, empty until initTestCase has run.
    QString database;

    // Runs the steps in a connection of the test's own; an engine error fails the test.
    template <class Steps> void inSession(const QString& path, Steps steps)
    {
        FtsEngineSession session;
        QString error;
        // The QVERIFY and QCOMPARE macros leave only the function they stand in. A failure here or
        // inside the steps marks the test as failed, but the calling slot goes on after inSession
        // returns.
        QVERIFY2(session.open(path, &error), qPrintable(error));
        session.runSteps([&] { steps(session); }, __FILE__, __LINE__);
    }

    // Follows a query from preparation to text: the output metadata is rewritten to text types,
    // the cursor is opened with the rewritten metadata so that the engine converts values while
    // fetching, and each field then picks its value out of the message buffer. The field indexes
    // below follow the SELECT list.
    void readFieldValues(FtsEngineSession& session)
    {
        // Length 0 tells the engine that the SQL text ends at its null character, and 3 is the
        // dialect. PRICE is not selected, so there are nine fields, with CODE at index 5 and BIG
        // at index 8.
        Firebird::IStatement* statement = session.attachment->prepare(
            &session.status, session.transaction, 0,
            "SELECT ID, TITLE, BODY, DATA, KEYBYTES, CODE, CREATED, FLAG, BIG FROM DOCS ORDER BY ID", 3,
            Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        FtsUDR::AutoRelease<Firebird::IMessageMetadata> original(statement->getOutputMetadata(&session.status));
        // The original metadata is kept beside the rewritten one because the CODE checks compare
        // the two.
        FtsUDR::AutoRelease<Firebird::IMessageMetadata> text(
            FtsUDR::prepareTextMetaData(&session.status, original.get()));
        const std::vector<FTSMetadata::FbFieldInfo> fields = FTSMetadata::makeFbFieldsInfo(&session.status, text.get());
        QCOMPARE(fields.size(), size_t(9));
        // Retyped: an INTEGER is VARCHAR(12) in NONE; CHAR keeps length and character set.
        QCOMPARE(fields[0].type, unsigned(SQL_VARYING));
        // The longest INTEGER text, -2147483648, has 11 characters and fits.
        QCOMPARE(fields[0].length, 12u);
        QCOMPARE(fields[0].charSet, 0u);
        QCOMPARE(fields[0].fieldName, std::string("ID"));
        QCOMPARE(fields[0].relation, std::string("DOCS"));
        QCOMPARE(fields[5].type, unsigned(SQL_VARYING));
        // For CODE only the type changes, from CHAR to VARCHAR; that is why its value still
        // arrives padded to 10 characters.
        QCOMPARE(fields[5].length, original->getLength(&session.status, 5));
        QCOMPARE(fields[5].charSet, original->getCharSet(&session.status, 5));
        // A BLOB column stays a BLOB: the message holds only its id, and getStringValue needs the
        // attachment and transaction to fetch the contents.
        QCOMPARE(fields[2].type, unsigned(SQL_BLOB));
        // Exactly the length of -9223372036854775808, sign included, which is the value stored in
        // row 1.
        QCOMPARE(fields[8].length, 20u);
        QVERIFY(fields[1].nullable);
        QVERIFY(!fields[0].nullable);
        // These members do not come from the query's metadata and keep their defaults. ID is the
        // primary key of DOCS, yet isKey is false here.
        QVERIFY(fields[0].boostNull && fields[0].boost == 1.0 && !fields[0].isKey && fields[0].luceneFieldName.empty());

        // The size comes from the rewritten metadata, since the rows are laid out by that and not
        // by the original types.
        std::vector<unsigned char> buffer(text->getMessageLength(&session.status));
        FtsUDR::AutoRelease<Firebird::IResultSet> cursor(
            statement->openCursor(&session.status, session.transaction, nullptr, nullptr, text.get(), 0));
        QList<QStringList> rows;
        // Each fetch overwrites the same buffer, so the values are turned into strings before the
        // next one. Any result other than RESULT_OK, such as the end of the data, stops the loop.
        while (cursor->fetchNext(&session.status, buffer.data()) == Firebird::IStatus::RESULT_OK) {
            QStringList values;
            for (const FTSMetadata::FbFieldInfo& field : fields)
                values << QString::fromStdString(
                    field.getStringValue(&session.status, session.attachment, session.transaction, buffer.data()));
            rows << values;
        }
        cursor->close(&session.status);
        // A successful close has already released the cursor, so the guard must give up its
        // pointer or it would release it a second time. If a fetch raises an error before this
        // point, the guard still does the release.
        cursor.take();
        statement->release();
        QCOMPARE(rows.size(), 2);
        // Binary data comes out as upper-case hexadecimal, two digits a byte, for the binary BLOB
        // and the OCTETS column alike: x'00AB' becomes 00AB with its leading zero byte kept.
        QCOMPARE(rows[0], (QStringList{"1", "first", "text body", "0102FF", "00AB", "abc       ", "2024-02-29", "TRUE",
                                       "-9223372036854775808"}));
        // NULL values, BLOBs included, are empty texts.
        QCOMPARE(rows[1], (QStringList{"2", "", "", "", "", "", "", "", ""}));
    }

private slots:
    // Runs before all the tests; if it fails, Qt Test does not run them.
    void initTestCase()
    {
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        database = root.databasePath(QStringLiteral("metadata.fdb"));
        QVERIFY(root.createDatabase(database, QString::fromUtf8(tablesScript)));
    }

    void dialectIsTheHeaderPagesOne_data()
    {
        QTest::addColumn<int>("dialect");
        QTest::newRow("dialect 1") << 1;
        QTest::newRow("dialect 3") << 3;
    }

    void dialectIsTheHeaderPagesOne()
    {
        QFETCH(int, dialect);
        const QString path = root.databasePath(QStringLiteral("dialect%1.fdb").arg(dialect));
        // CREATE DATABASE refuses to overwrite a file, so one left from an earlier run has to go
        // first.
        QFile::remove(path);
        // The dialect is set before CREATE DATABASE because the new database takes it from the
        // isql session. The path is substituted last, so a percent sign in it is not taken for a
        // placeholder.
        FirebirdTestSupport::runIsql(
            QStringLiteral("SET SQL DIALECT %1;\nCREATE DATABASE '%2' USER 'SYSDBA';\nCOMMIT;\n")
                .arg(dialect)
                .arg(path));
        // Checked before the plug-in is asked: if isql failed to create the database in this
        // dialect, the test stops here with a clear cause.
        QCOMPARE(headerDialect(path), dialect);
        inSession(path, [&](FtsEngineSession& session) {
            QCOMPARE(int(FtsUDR::getSqlDialect(&session.status, session.attachment)), dialect);
        });
    }

    // Written in segments of 65,535 bytes and read back whole, around the segment size.
    void blobsRoundTrip_data()
    {
        QTest::addColumn<int>("size");
        // Size 65535 fills one segment, 65536 needs a second one for a single byte, and 131071 is
        // two full segments plus one byte. Size 0 covers a BLOB with no data at all.
        for (const int size : {0, 1, 65534, 65535, 65536, 131071, 1000000})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void blobsRoundTrip()
    {
        QFETCH(int, size);
        std::string text(size_t(size), '\0');
        // Every seventh byte is i % 26 itself, since 256 is lost in the conversion to char; the
        // others are letters. So byte 0 is 0, byte 1 is 'b' and byte 7 is 7. The zero bytes would
        // expose any code that treats the contents as a null-terminated string.
        for (int i = 0; i < size; ++i)
            text[size_t(i)] = char('a' + i % 26 + (i % 7 == 0 ? 256 - 'a' : 0));
        inSession(database, [&](FtsEngineSession& session) {
            ISC_QUAD id;
            // Fills in the id that both reads use. The BLOB is not stored in any table, so it can
            // be read only within this transaction.
            FtsUDR::writeStringToBlob(&session.status, session.attachment, session.transaction, &id, text);
            QCOMPARE(FtsUDR::readStringFromBlob(&session.status, session.attachment, session.transaction, &id), text);
            const std::vector<unsigned char> bytes =
                FtsUDR::readBinaryFromBlob(&session.status, session.attachment, session.transaction, &id);
            QCOMPARE(std::string(bytes.begin(), bytes.end()), text);
        });
    }

    void nullBlobIdReadsNothing()
    {
        // No engine is asked: a null session would fail if it were.
        QVERIFY(FtsUDR::readStringFromBlob(nullptr, nullptr, nullptr, nullptr).empty());
        QVERIFY(FtsUDR::readBinaryFromBlob(nullptr, nullptr, nullptr, nullptr).empty());
    }

    void damagedBlobIdIsAnEngineError()
    {
        inSession(database, [&](FtsEngineSession& session) {
            ISC_QUAD id{0x7fffffff, 0x7fffffff};
            // Only the presence of an error is checked, as its wording belongs to the engine.
            QVERIFY(!session
                         .raisedText([&] {
                             FtsUDR::readStringFromBlob(&session.status, session.attachment, session.transaction, &id);
                         })
                         .isEmpty());
        });
    }

    // Field values as the prepared index reads them: every column as text.
    void fieldValuesAsText()
    {
        inSession(database, [&](FtsEngineSession& session) { readFieldValues(session); });
    }

    void relationInfo()
    {
        inSession(database, [&](FtsEngineSession& session) {
            FTSMetadata::RelationHelper relations(session.master);
            auto* status = &session.status;
            const FTSMetadata::RelationInfo docs =
                relations.getRelationInfo(status, session.attachment, session.transaction, 3, "DOCS");
            QCOMPARE(docs.relationName, std::string("DOCS"));
            // Type 0 is a table; the view below has type 1.
            QCOMPARE(docs.relationType, 0);
            QVERIFY(!docs.systemFlag);
            QCOMPARE(relations.getRelationInfo(status, session.attachment, session.transaction, 3, "DOC_TITLES")
                         .relationType,
                     1);
            QVERIFY(relations.getRelationInfo(status, session.attachment, session.transaction, 3, "RDB$RELATIONS")
                        .systemFlag);
            // A missing relation is an error for getRelationInfo, while relationExists answers
            // false.
            QCOMPARE(session.raisedText([&] {
                relations.getRelationInfo(status, session.attachment, session.transaction, 3, "NOPE");
            }),
                     QStringLiteral("Relation \"NOPE\" not exists"));
            // Trailing blanks do not count, letter case does.
            QVERIFY(relations.relationExists(status, session.attachment, session.transaction, 3, "DOCS   "));
            QVERIFY(!relations.relationExists(status, session.attachment, session.transaction, 3, "docs"));
            QVERIFY(
                !relations.relationExists(status, session.attachment, session.transaction, 3, std::string(31, 'D')));
            // Firebird 3 holds 31 characters in its system tables: a longer name is the engine's error.
            QVERIFY(session
                        .raisedText([&] {
                            // 252 bytes pass the helper's own length check, so the name reaches
                            // the engine, and 253 bytes, tested next, are stopped by that check
                            // with its own message.
                            relations.relationExists(status, session.attachment, session.transaction, 3,
                                                     std::string(252, 'D'));
                        })
                        .contains(QStringLiteral("string right truncation")));
            QCOMPARE(session.raisedText([&] {
                relations.relationExists(status, session.attachment, session.transaction, 3, std::string(253, 'D'));
            }),
                     QStringLiteral("Relation name is longer than 252 bytes"));
        });
    }

    void relationFields()
    {
        inSession(database, [&](FtsEngineSession& session) {
            FTSMetadata::RelationHelper relations(session.master);
            auto* status = &session.status;
            // RDB$DB_KEY needs no query, so not even an existing relation.
            const FTSMetadata::RelationFieldInfo dbKey =
                relations.getField(status, session.attachment, session.transaction, 3, "NOPE", "RDB$DB_KEY");
            QVERIFY(dbKey.dbKey);
            // The key is described as a fixed column: type 14 is CHAR, 8 bytes long, in character
            // set 1, which is OCTETS.
            QCOMPARE(dbKey.fieldType, short(14));
            QCOMPARE(dbKey.fieldLength, short(8));
            QCOMPARE(dbKey.characterLength, short(8));
            QCOMPARE(dbKey.characterSetId, short(1));
            QCOMPARE(dbKey.relationName, std::string("NOPE"));
            QVERIFY(relations.fieldExists(status, session.attachment, session.transaction, 3, "NOPE", "RDB$DB_KEY"));
            // Only the exact upper-case spelling is special. In lower case the name is looked up
            // as an ordinary column, and DOCS has none like it.
            QVERIFY(!relations.fieldExists(status, session.attachment, session.transaction, 3, "DOCS", "rdb$db_key"));
            QVERIFY(relations.fieldExists(status, session.attachment, session.transaction, 3, "DOCS", "TITLE"));

            const FTSMetadata::RelationFieldInfo id =
                relations.getField(status, session.attachment, session.transaction, 3, "DOCS", "ID");
            // Type 8 is INTEGER. It has no character length or character set, and both are
            // reported as 0.
            QCOMPARE(id.fieldType, short(8));
            QCOMPARE(id.characterLength, short(0));
            QCOMPARE(id.characterSetId, short(0));
            QVERIFY(!id.dbKey);
            const FTSMetadata::RelationFieldInfo title =
                relations.getField(status, session.attachment, session.transaction, 3, "DOCS", "TITLE");
            // Type 37 is VARCHAR.
            QCOMPARE(title.fieldType, short(37));
            QCOMPARE(title.characterLength, short(100));
            QCOMPARE(title.fieldName, std::string("TITLE"));
            QCOMPARE(session.raisedText([&] {
                relations.getField(status, session.attachment, session.transaction, 3, "DOCS", "MISSING");
            }),
                     QStringLiteral("Field \"MISSING\" not found in relation \"DOCS\"."));
            QCOMPARE(session.raisedText([&] {
                relations.getField(status, session.attachment, session.transaction, 3, "DOCS", std::string(253, 'F'));
            }),
                     QStringLiteral("Field name is longer than 252 bytes"));

            FTSMetadata::RelationFieldList fields;
            relations.fillRelationFields(status, session.attachment, session.transaction, 3, "DOCS", fields);
            // All ten columns of DOCS, views and other tables not counted in.
            QCOMPARE(fields.size(), size_t(10));
            FTSMetadata::RelationFieldList keys;
            relations.fillPrimaryKeyFields(status, session.attachment, session.transaction, 3, "DOCS", keys);
            QCOMPARE(keys.size(), size_t(1));
            QCOMPARE(keys.front().fieldName, std::string("ID"));
            // Emptied between calls so that the next count covers one relation only.
            keys.clear();
            relations.fillPrimaryKeyFields(status, session.attachment, session.transaction, 3, "PAIRS", keys);
            QCOMPARE(keys.size(), size_t(2));
            keys.clear();
            // A table without a primary key and a relation that does not exist both give no fields
            // and no error, so an empty list does not prove that the relation exists.
            relations.fillPrimaryKeyFields(status, session.attachment, session.transaction, 3, "LOOSE", keys);
            relations.fillPrimaryKeyFields(status, session.attachment, session.transaction, 3, "NOPE", keys);
            QVERIFY(keys.empty());
        });
    }

    // The error column picks the check: empty means that the analyzer must be created and yield
    // the terms, "*" accepts any error, and other text must match exactly. In the first row "the"
    // is dropped and "running" is stemmed, which shows the system analyzer at work; the table's
    // row of that name has STANDARD as its base.
    void userAnalyzers_data()
    {
        // Held as bytes and not as QString, because one row needs a name that is not valid UTF-8.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("error");
        // A system name never reaches the table, whatever rows it holds.
        QTest::newRow("system name in the table")
            << QByteArray("english") << "the running dogs" << QStringList{"run", "dog"} << QString();
        // The base gives the stemming but not its stop words: with none stored for MY_EN, "the"
        // stays.
        QTest::newRow("base in lower case, no stop words")
            << QByteArray("MY_EN") << "the running dogs" << QStringList{"the", "run", "dog"} << QString();
        // The stored words replace the default list and do not add to it, so "an", "of" and "it"
        // come through.
        QTest::newRow("own stop words only")
            << QByteArray("TWO_WORDS") << "a the an of it quick" << QStringList{"an", "of", "it", "quick"} << QString();
        QTest::newRow("no stop words") << QByteArray("NO_WORDS") << "a the an" << QStringList{"a", "the", "an"}
                                       << QString();
        // The text is lower-cased before stop words are compared, so the stored 'Quick' matches
        // nothing and both words stay.
        QTest::newRow("capital stop word, lower-case chain")
            << QByteArray("STD_CAPS") << "Quick quick the" << QStringList{"quick", "quick", "the"} << QString();
        // The whole text is a single term, with its blank and capitals kept.
        QTest::newRow("plain keyword base")
            << QByteArray("PLAIN_KEYWORD") << "Two Words" << QStringList{"Two Words"} << QString();
        // A base has to be a system analyzer. TWO_WORDS does exist in the table, but the lookup of
        // bases does not go there.
        QTest::newRow("base is a user analyzer")
            << QByteArray("ON_USER") << "x" << QStringList() << "Base analyzer \"TWO_WORDS\" not exists";
        // The stored words are not silently ignored: creating the analyzer fails.
        QTest::newRow("stop words on a base without them")
            << QByteArray("CAPS") << "The x" << QStringList()
            << "Analyzer \"CAPS\" has stop words, but its base analyzer \"WHITESPACE\" does not support stop words";
        QTest::newRow("unknown") << QByteArray("NOPE") << "x" << QStringList() << "Analyzer \"NOPE\" not exists";
        // User names are matched by exact case, unlike base names: STD_CAPS is stored with
        // 'standard' and works.
        QTest::newRow("other letter case")
            << QByteArray("two_words") << "x" << QStringList() << "Analyzer \"two_words\" not exists";
        // The character takes four bytes in UTF-8, so 63 of them make exactly 252 bytes. The name
        // passes the length check, is looked up and is simply not found.
        QTest::newRow("252 bytes") << QString(QStringLiteral("\U0001D11E")).repeated(63).toUtf8() << "x"
                                   << QStringList()
                                   << "Analyzer \"" + QString(QStringLiteral("\U0001D11E")).repeated(63) +
                                          "\" not exists";
        // Longer than the column: the engine's own error.
        QTest::newRow("252 characters") << QByteArray(252, 'n') << "x" << QStringList() << "*";
        QTest::newRow("253 bytes") << QByteArray(253, 'n') << "x" << QStringList()
                                   << "Analyzer name is longer than 252 bytes";
        // The bytes FF and FE never occur in UTF-8.
        QTest::newRow("malformed name") << QByteArray("\xff\xfe") << "x" << QStringList() << "*";
    }

    void userAnalyzers()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QFETCH(QString, error);
        inSession(database, [&](FtsEngineSession& session) {
            FTSMetadata::AnalyzerRepository analyzers(session.master);
            // The view points into the fetched name, which outlives the session's steps. Its
            // length is passed explicitly, so nothing depends on a terminating null.
            const std::string_view view(name.constData(), size_t(name.size()));
            Lucene::AnalyzerPtr analyzer;
            const QString raised = session.raisedText([&] {
                analyzer = analyzers.createAnalyzer(&session.status, session.attachment, session.transaction, 3, view);
            });
            if (error == QLatin1String("*")) {
                QVERIFY(!raised.isEmpty());
            } else {
                QCOMPARE(raised, error);
            }
            // The analyzer is set here: had an error been raised, the comparison above would
            // already have left the steps.
            if (error.isEmpty())
                QCOMPARE(termsOf(analyzer, text), terms);
            // The statements stay usable after an error.
            QVERIFY(analyzers.hasAnalyzer(&session.status, session.attachment, session.transaction, 3, "TWO_WORDS"));
        });
    }

    void analyzerInfoAndStopWords()
    {
        inSession(database, [&](FtsEngineSession& session) {
            FTSMetadata::AnalyzerRepository analyzers(session.master);
            auto* status = &session.status;
            const FtsUDR::AnalyzerInfo system =
                analyzers.getAnalyzerInfo(status, session.attachment, session.transaction, 3, "english");
            // The system entry wins over the table's row of the same name here too.
            QVERIFY(system.systemFlag);
            QCOMPARE(system.analyzerName, std::string("english"));
            const FtsUDR::AnalyzerInfo user =
                analyzers.getAnalyzerInfo(status, session.attachment, session.transaction, 3, "MY_EN");
            QVERIFY(!user.systemFlag);
            QCOMPARE(user.baseAnalyzer, std::string("english"));
            QVERIFY(user.stopWordsSupported);
            // For a base that is not a system analyzer this call reports no support for stop words
            // and raises nothing; the error comes only when the analyzer is created.
            QVERIFY(!analyzers.getAnalyzerInfo(status, session.attachment, session.transaction, 3, "ON_USER")
                         .stopWordsSupported);
            // System names are found in any letter case, while the lower-case form of a user name,
            // checked below, is not.
            QVERIFY(analyzers.hasAnalyzer(status, session.attachment, session.transaction, 3, "standard"));
            QVERIFY(analyzers.hasAnalyzer(status, session.attachment, session.transaction, 3, "NO_WORDS"));
            QVERIFY(!analyzers.hasAnalyzer(status, session.attachment, session.transaction, 3, "no_words"));
            QVERIFY(!analyzers.hasAnalyzer(status, session.attachment, session.transaction, 3, "NOPE"));

            // Stored twice, held once; capitals kept; unknown names have none.
            QCOMPARE(
                sortedWords(analyzers.getStopWords(status, session.attachment, session.transaction, 3, "TWO_WORDS")),
                (QStringList{"a", "the"}));
            QCOMPARE(sortedWords(analyzers.getStopWords(status, session.attachment, session.transaction, 3, "CAPS")),
                     QStringList{"The"});
            QVERIFY(analyzers.getStopWords(status, session.attachment, session.transaction, 3, "NOPE").empty());
            // STOP is a system analyzer, so its words are Lucene's built-in English list of 33 and
            // not rows of the table.
            QCOMPARE(analyzers.getStopWords(status, session.attachment, session.transaction, 3, "STOP").size(), 33);
        });
    }

    // Without the plug-in's tables the engine's own error comes through.
    void missingTablesAreEngineErrors()
    {
        const QString path = root.databasePath(QStringLiteral("bare.fdb"));
        // Made without the plug-in's tables, unlike the shared database, whose script can insert
        // into them straight away.
        QVERIFY(FirebirdTestSupport::createDatabase(path));
        inSession(path, [&](FtsEngineSession& session) {
            FTSMetadata::AnalyzerRepository analyzers(session.master);
            const QString raised = session.raisedText(
                [&] { analyzers.createAnalyzer(&session.status, session.attachment, session.transaction, 3, "MINE"); });
            QVERIFY2(raised.contains(QStringLiteral("FTS$ANALYZERS")), qPrintable(raised));
            // A system name needs no table, so it works even here, and through the same repository
            // that has just failed.
            QVERIFY(analyzers.createAnalyzer(&session.status, session.attachment, session.transaction, 3, "KEYWORD"));
        });
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestFtsMetadata)
#include "tst_fts_metadata.moc"
