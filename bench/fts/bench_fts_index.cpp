// Rebuilds the full-text index over 100,000 rows of DOCS (about 100 MB of
// text) with FTS$REBUILD_INDEX, and indexes the same rows, exported once with
// isql-fb, with a plain Lucene++ harness doing the same steps (the standard
// analyzer, one document per row, delete all, add, optimize, commit); Debian
// ships no Lucene++ demo indexer. Prints the plug-in's time over the
// harness's time last.

#include "bench/fts/FtsCorpus.h"

#include <lucene++/LuceneHeaders.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The harness: the steps of the plug-in's rebuild over the exported rows; the
// seconds it took, or -1.
double harnessSeconds(const QString& exported, const QString& directoryPath, int* documents)
{
    using namespace Lucene;
    QElapsedTimer timer;
    timer.start();
    try {
        const DirectoryPtr directory = FSDirectory::open(directoryPath.toStdWString());
        const IndexWriterPtr writer =
            newLucene<IndexWriter>(directory, newLucene<StandardAnalyzer>(LuceneVersion::LUCENE_CURRENT), true,
                                   IndexWriter::MaxFieldLengthUNLIMITED);
        writer->deleteAll();
        writer->commit();
        const bool read =
            FtsBench::readExport(exported, [&](const QString& id, const QString& title, const QString& body) {
                const DocumentPtr document = newLucene<Document>();
                document->add(newLucene<Field>(L"ID", id.toStdWString(), Field::STORE_YES, Field::INDEX_NOT_ANALYZED));
                document->add(newLucene<Field>(L"TITLE", title.toStdWString(), Field::STORE_NO, Field::INDEX_ANALYZED));
                document->add(newLucene<Field>(L"BODY", body.toStdWString(), Field::STORE_NO, Field::INDEX_ANALYZED));
                writer->addDocument(document);
            });
        if (!read)
            return -1;
        writer->optimize();
        writer->commit();
        *documents = writer->numDocs();
        writer->close();
    } catch (const LuceneException& error) {
        std::fprintf(stderr, "harness: %s\n", StringUtils::toUTF8(error.getError()).c_str());
        return -1;
    }
    return timer.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FtsBench::FtsCorpus corpus;
    if (!corpus.create())
        return 1;

    const double plugin = corpus.rebuildSeconds();
    const FtsTestSupport::IsqlResult statistics = corpus.root().runBound(
        corpus.database(),
        QStringLiteral("SELECT FTS$NUM_DOCS FROM FTS$INDEX_STATISTICS('%1')").arg(FtsBench::IndexName));
    if (plugin < 0 || !corpus.exportDocs())
        return 1;
    int documents = 0;
    const double harness =
        harnessSeconds(corpus.exportedFile(), corpus.root().path() + QStringLiteral("/harness-index"), &documents);
    if (harness <= 0)
        return 1;
    std::printf("rows: %d\n", FtsBench::CorpusRows);
    std::printf("plug-in documents: %s, harness documents: %d\n",
                qPrintable(statistics.column(QStringLiteral("FTS$NUM_DOCS")).value(0)), documents);
    std::printf("FTS$REBUILD_INDEX: %.2f s\n", plugin);
    std::printf("Lucene++ harness: %.2f s\n", harness);
    std::printf("ratio: %.2f\n", plugin / harness);
    return 0;
}
