// The tests' own Lucene++ side, independent of the plug-in:
//   fts-lucene-tool check DIR          CheckIndex over the index; "clean DOCS" (the live
//                                      documents) and exit 0, or the problems and exit 1
//   fts-lucene-tool hold DIR           holds a writer on the index, with the plug-in's
//                                      write lock, says "holding" and lets go when its
//                                      input ends
//   fts-lucene-tool segments DIR MODE  writes a new index of three segments, compound
//                                      files or plain ones (MODE "compound" or "plain")
//   fts-lucene-tool delete DIR ID      deletes the documents of key ID, no merge
//
// The three segments, each written by a writer of its own: documents 1 to 3
// with the fields ID and BODY, 4 to 6 with ID, BODY and TITLE, 7 to 9 with ID
// and TITLE; ID is stored and not analysed, BODY "common seg<s> word<n>",
// TITLE "title<n>" (s the segment, n the document).

#include <lucene++/LuceneHeaders.h>

#include <lucene++/CheckIndex.h>
#include <lucene++/InfoStream.h>
#include <lucene++/LogMergePolicy.h>

#include "ftsudr/support/IndexLock.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace Lucene;

int check(const String& path)
{
    const DirectoryPtr directory = FSDirectory::open(path);
    const CheckIndexPtr checker = newLucene<CheckIndex>(directory);
    const IndexStatusPtr status = checker->checkIndex();
    if (!status->clean) {
        std::printf("problems: missing segments %d, bad segments %d, documents lost %d\n", int(status->missingSegments),
                    status->numBadSegments, status->totLoseDocCount);
        return 1;
    }
    const IndexReaderPtr reader = IndexReader::open(directory, true);
    std::printf("clean %d\n", reader->numDocs());
    reader->close();
    return 0;
}

int hold(const String& path)
{
    const DirectoryPtr directory = FtsUDR::openIndexDirectory(std::filesystem::path(path));
    const IndexWriterPtr writer =
        newLucene<IndexWriter>(directory, newLucene<StandardAnalyzer>(LuceneVersion::LUCENE_CURRENT),
                               directory->listAll().empty(), IndexWriter::MaxFieldLengthUNLIMITED);
    std::printf("holding\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    writer->rollback();
    return 0;
}

DocumentPtr document(int n, bool body, bool title)
{
    const DocumentPtr doc = newLucene<Document>();
    doc->add(newLucene<Field>(L"ID", StringUtils::toString(n), Field::STORE_YES, Field::INDEX_NOT_ANALYZED));
    const int segment = (n - 1) / 3;
    if (body)
        doc->add(newLucene<Field>(L"BODY",
                                  L"common seg" + StringUtils::toString(segment) + L" word" + StringUtils::toString(n),
                                  Field::STORE_NO, Field::INDEX_ANALYZED));
    if (title)
        doc->add(
            newLucene<Field>(L"TITLE", L"title" + StringUtils::toString(n), Field::STORE_NO, Field::INDEX_ANALYZED));
    return doc;
}

int segments(const String& path, bool compound)
{
    const DirectoryPtr directory = FSDirectory::open(path);
    for (int segment = 0; segment < 3; ++segment) {
        // A writer of its own for each segment: its field infos hold only the fields of its documents.
        const IndexWriterPtr writer =
            newLucene<IndexWriter>(directory, newLucene<StandardAnalyzer>(LuceneVersion::LUCENE_CURRENT), segment == 0,
                                   IndexWriter::MaxFieldLengthUNLIMITED);
        writer->setUseCompoundFile(compound);
        for (int n = 3 * segment + 1; n <= 3 * segment + 3; ++n)
            writer->addDocument(document(n, segment<2, segment> 0));
        writer->close(false);
    }
    return 0;
}

int remove(const String& path, const String& id)
{
    const DirectoryPtr directory = FSDirectory::open(path);
    const IndexWriterPtr writer =
        newLucene<IndexWriter>(directory, newLucene<StandardAnalyzer>(LuceneVersion::LUCENE_CURRENT), false,
                               IndexWriter::MaxFieldLengthUNLIMITED);
    writer->deleteDocuments(newLucene<Term>(L"ID", id));
    writer->close(false);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: fts-lucene-tool check|hold|segments|delete DIR [ARG]\n");
        return 2;
    }
    const std::string mode = argv[1];
    const String path = StringUtils::toUnicode(argv[2]);
    try {
        if (mode == "check")
            return check(path);
        if (mode == "hold")
            return hold(path);
        if (mode == "segments" && argc == 4)
            return segments(path, std::string(argv[3]) == "compound");
        if (mode == "delete" && argc == 4)
            return remove(path, StringUtils::toUnicode(argv[3]));
    } catch (const LuceneException& error) {
        std::fprintf(stderr, "%s\n", StringUtils::toUTF8(error.getError()).c_str());
        return 1;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
