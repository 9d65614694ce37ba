// Runs 1,000 one-word queries through FTS$SEARCH on one connection (the core
// library's statement, the query bound as a parameter, every row fetched),
// and "grep -c -F" of each word over the exported text of the same rows.
// Prints the search time over the grep time last.

#include "bench/fts/FtsCorpus.h"
#include "bench/support/TimedProcess.h"

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"
#include "tests/ftsudr/FtsEngineSession.h"

#include <firebird/Message.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

constexpr int QueryCount = 1000;

FB_MESSAGE(QueryInput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            indexName)(FB_INTL_VARCHAR(400, FtsUDR::CharSetUtf8), query));

// The queries through one prepared statement on one connection; the seconds
// they took, or -1; the rows fetched in rows.
double searchSeconds(const QString& database, const QStringList& words, qint64* rows)
{
    FtsTestSupport::FtsEngineSession session;
    QString error;
    if (!session.open(database, &error)) {
        std::fprintf(stderr, "no connection: %s\n", qPrintable(error));
        return -1;
    }
    QElapsedTimer timer;
    try {
        Firebird::IStatement* statement = session.attachment->prepare(
            &session.status, session.transaction, 0,
            "SELECT FTS.FTS$SCORE, MT.* FROM FTS$SEARCH(?, ?, 100) FTS JOIN DOCS MT ON MT.ID = FTS.FTS$ID ORDER BY "
            "FTS.FTS$SCORE DESC",
            3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        FtsUDR::AutoRelease<Firebird::IMessageMetadata> output(statement->getOutputMetadata(&session.status));
        std::vector<unsigned char> buffer(output->getMessageLength(&session.status));
        QueryInput input(&session.status, session.master);
        timer.start();
        for (const QString& word : words) {
            const QByteArray name = QByteArray(FtsBench::IndexName);
            const QByteArray query = word.toUtf8();
            input.clear();
            input->indexName.length = ISC_USHORT(name.size());
            std::memcpy(input->indexName.str, name.constData(), std::size_t(name.size()));
            input->query.length = ISC_USHORT(query.size());
            std::memcpy(input->query.str, query.constData(), std::size_t(query.size()));
            FtsUDR::forEachRow(&session.status, statement, session.transaction, input.getMetadata(), input.getData(),
                               output.get(), buffer.data(), [&] {
                                   ++*rows;
                                   return true;
                               });
        }
        const double seconds = timer.elapsed() / 1000.0;
        statement->free(&session.status);
        return seconds;
    } catch (const Firebird::FbException& failure) {
        std::fprintf(stderr, "search failed: %s\n", qPrintable(session.text(failure)));
        return -1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FtsBench::FtsCorpus corpus;
    if (!corpus.create() || corpus.rebuildSeconds() < 0 || !corpus.exportDocs())
        return 1;
    const QString exported = corpus.exportedFile();
    const QStringList words = corpus.sampleWords(QueryCount, 23);

    qint64 rows = 0;
    const double search = searchSeconds(corpus.database(), words, &rows);
    if (search < 0)
        return 1;
    // grep stops at the first match when its output is /dev/null: the counts
    // go to a file, and are summed to show that every line was read.
    const QString counts = corpus.root().path() + QStringLiteral("/grep-count.txt");
    double grep = 0;
    qint64 matchingLines = 0;
    for (const QString& word : words) {
        // grep -c exits with 1 when no line matches; every word occurs.
        const double seconds = timedProcessSeconds(
            QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-F"), word, exported}, counts);
        QFile count(counts);
        if (seconds < 0 || !count.open(QIODevice::ReadOnly))
            return 1;
        grep += seconds;
        matchingLines += count.readAll().trimmed().toLongLong();
    }
    std::printf("exported text: %lld bytes\n", static_cast<long long>(QFileInfo(exported).size()));
    std::printf("queries: %d, rows fetched: %lld, lines grep counted: %lld\n", QueryCount, static_cast<long long>(rows),
                static_cast<long long>(matchingLines));
    std::printf("FTS$SEARCH: %.2f s\n", search);
    std::printf("grep -c -F: %.2f s\n", grep);
    std::printf("ratio: %.2f\n", search / grep);
    return 0;
}
