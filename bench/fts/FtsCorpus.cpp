/*
 * Builds a reproducible full-text corpus in an embedded Firebird database, then times the index
 * rebuild and exports the rows. create() must succeed first: it sets the paths and the vocabulary
 * that everything else relies on, fills the table and defines the index, leaving it unbuilt. Rows
 * and sample words share one skewed draw, so sampled words follow the frequencies of the text.
 * Failures are printed to standard error and come back as false or -1.
 */
#include "bench/fts/FtsCorpus.h"

#include "ftsudr/support/FBUtils.h"

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/ftsudr/FtsEngineSession.h"

#include <firebird/Message.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace FtsBench {

namespace {

constexpr int VocabularySize = 30000;
constexpr int TitleWords = 6;
constexpr qsizetype BodyBytes = 1000;
// Splits the 100,000 rows into 20 commits.
constexpr int RowsPerTransaction = 5000;

// The title's 800 counts bytes: 200 characters of up to four UTF-8 bytes each.
FB_MESSAGE(DocRow, Firebird::ThrowStatusWrapper,
           (FB_INTEGER, id)(FB_INTL_VARCHAR(800, FtsUDR::CharSetUtf8), title)(FB_BLOB, body));

} // namespace

bool FtsCorpus::create()
{
    // Set before the root is laid out; values already in the environment win.
    if (qEnvironmentVariableIsEmpty("QUORVEX_BIN_DIR"))
        qputenv("QUORVEX_BIN_DIR", QUORVEX_BENCH_BIN_DIR);
    if (qEnvironmentVariableIsEmpty("QUORVEX_SOURCE_DIR"))
        qputenv("QUORVEX_SOURCE_DIR", QUORVEX_BENCH_SOURCE_DIR);
    QString error;
    if (!testRoot.setUp(&error)) {
        std::fprintf(stderr, "no engine root: %s\n", qPrintable(error));
        return false;
    }
    databasePath = testRoot.databasePath(QStringLiteral("bench.fdb"));
    ftsPath = testRoot.path() + QStringLiteral("/data/fts");
    // The order matters: the index folder and the database exist before the settings that name
    // them are written.
    if (!QDir().mkpath(ftsPath) ||
        !testRoot.createDatabase(databasePath, QStringLiteral("CREATE TABLE DOCS (ID INTEGER NOT NULL PRIMARY KEY, "
                                                              "TITLE VARCHAR(200), BODY BLOB SUB_TYPE TEXT);")) ||
        !testRoot.writeFtsIni(databasePath, ftsPath)) {
        std::fprintf(stderr, "no database in %s\n", qPrintable(testRoot.path()));
        return false;
    }

    // A fixed seed gives the same vocabulary in each run. Repeated words are kept and simply come
    // up more often.
    QRandomGenerator words(7);
    for (int i = 0; i < VocabularySize; ++i) {
        QString word;
        // Gives 3 to 10 letters.
        const int length = 3 + int(words.bounded(8));
        for (int c = 0; c < length; ++c)
            word += QLatin1Char(char('a' + words.bounded(26)));
        vocabulary << word;
    }
    // The connection of the filling ends before isql-fb opens the database.
    return fill() && defineIndex();
}

// Reuses one prepared insert and one message buffer for all rows. The session is local, so its
// connection ends on return.
bool FtsCorpus::fill()
{
    FtsTestSupport::FtsEngineSession session;
    QString error;
    if (!session.open(databasePath, &error)) {
        std::fprintf(stderr, "no connection: %s\n", qPrintable(error));
        return false;
    }
    try {
        DocRow row(&session.status, session.master);
        Firebird::IStatement* insert = session.attachment->prepare(
            &session.status, session.transaction, 0, "INSERT INTO DOCS (ID, TITLE, BODY) VALUES (?, ?, ?)", 3, 0);
        QRandomGenerator draws(11);
        for (int id = 1; id <= CorpusRows; ++id) {
            QStringList title;
            for (int w = 0; w < TitleWords; ++w)
                title << drawWord(draws.generate());
            QByteArray body;
            // Stops at the first word that reaches the limit. A word and its space take at most 11
            // bytes, so a body has 1,000 to 1,010 bytes.
            while (body.size() < BodyBytes)
                body += drawWord(draws.generate()).toLatin1() + ' ';
            const QByteArray titleText = title.join(QLatin1Char(' ')).toUtf8();
            // Zeroes the null flags too, so all three columns count as given.
            row.clear();
            row->id = id;
            row->title.length = ISC_USHORT(titleText.size());
            // Needs no length check: six words of 10 letters and five spaces make 65 bytes at
            // most.
            std::memcpy(row->title.str, titleText.constData(), std::size_t(titleText.size()));
            // Runs before the insert, which stores the blob id this puts into the row.
            FtsUDR::writeStringToBlob(&session.status, session.attachment, session.transaction, &row->body,
                                      std::string_view(body.constData(), std::size_t(body.size())));
            insert->execute(&session.status, session.transaction, row.getMetadata(), row.getData(), nullptr, nullptr);
            // A retaining commit keeps the same transaction usable for the following rows.
            if (id % RowsPerTransaction == 0)
                session.transaction->commitRetaining(&session.status);
        }
        insert->free(&session.status);
        session.transaction->commit(&session.status);
        // A successful commit releases the transaction, so the session must not keep the old
        // pointer.
        session.transaction = nullptr;
    } catch (const Firebird::FbException& failure) {
        std::fprintf(stderr, "filling DOCS failed: %s\n", qPrintable(session.text(failure)));
        return false;
    }
    return true;
}

// Scales the draw to a fraction below 1 and cubes it, so the index stays inside the vocabulary,
// which must not be empty. A draw of 2147483648 gives 0.5, cubed 0.125, hence position 3750: half
// of the draws fall on the first eighth of the words.
QString FtsCorpus::drawWord(quint32 draw) const
{
    // A long tail: low positions of the vocabulary come far more often.
    const double u = draw / 4294967296.0;
    return vocabulary.at(int(std::floor(std::pow(u, 3.0) * vocabulary.size())));
}

// The same seed returns the same words, and a word may occur more than once.
QStringList FtsCorpus::sampleWords(int count, quint32 seed) const
{
    QRandomGenerator draws(seed);
    QStringList sample;
    for (int i = 0; i < count; ++i)
        sample << drawWord(draws.generate());
    return sample;
}

bool FtsCorpus::defineIndex()
{
    const QList<FtsTestSupport::IsqlResult> results = testRoot.run(
        databasePath,
        {QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$CREATE_INDEX('%1', 'DOCS');").arg(IndexName),
         QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('%1', 'TITLE');").arg(IndexName),
         QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$ADD_INDEX_FIELD('%1', 'BODY');").arg(IndexName),
         QStringLiteral("COMMIT;")});
    for (const FtsTestSupport::IsqlResult& result : results) {
        if (result.failed()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(result.statement), qPrintable(result.errorText()));
            return false;
        }
    }
    // Fewer results than statements also counts as failure, even if none reports an error.
    return results.size() == 4;
}

// The time covers the whole runBound call, not just the statement inside the engine.
double FtsCorpus::rebuildSeconds()
{
    const QString statement = QStringLiteral("EXECUTE PROCEDURE FTS$MANAGEMENT.FTS$REBUILD_INDEX('%1')").arg(IndexName);
    QElapsedTimer timer;
    timer.start();
    const FtsTestSupport::IsqlResult result = testRoot.runBound(databasePath, statement);
    if (result.failed()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(statement), qPrintable(result.error.join(QLatin1Char('\n'))));
        return -1;
    }
    return timer.elapsed() / 1000.0;
}

QString FtsCorpus::exportedFile() const
{
    return testRoot.path() + QStringLiteral("/docs.txt");
}

bool FtsCorpus::exportDocs()
{
    const QString file = exportedFile();
    // A VARCHAR of the whole body keeps each record on three lines. As long as it takes.
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(FirebirdTestSupport::isqlProgram(),
               {QStringLiteral("-q"), QStringLiteral("-user"), FirebirdEmbedded::user(), databasePath});
    // The bare OUTPUT at the end closes the file and returns output to the console. 8,000
    // characters leave ample room for a body of about 1,000.
    isql.write(QStringLiteral("SET LIST ON;\nOUTPUT %1;\nSELECT ID, TITLE, CAST(BODY AS VARCHAR(8000)) AS BODY FROM "
                              "DOCS;\nOUTPUT;\n")
                   .arg(file)
                   .toUtf8());
    // The end of input is what makes isql-fb quit; without it the unlimited wait below would not
    // return.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(-1) || isql.exitCode() != 0 || !QFile::exists(file)) {
        std::fprintf(stderr, "export failed: %s\n", isql.readAll().constData());
        return false;
    }
    return true;
}

} // namespace FtsBench
