#pragma once

// The files of one Lucene index directory that belong to the index, and the
// kind of each by the names and extensions of Lucene++'s index format.

// Lucene.h first: the other headers of Lucene++ rely on it.
#include <lucene++/Lucene.h>

#include <lucene++/FSDirectory.h>

#include <string>
#include <vector>

namespace FtsUDR {

class LuceneFileHelper
{
public:
    explicit LuceneFileHelper(Lucene::FSDirectoryPtr directory);

    // The entries of the directory that Lucene's index file filter accepts, in
    // the directory's order. Lucene errors pass to the caller.
    std::vector<Lucene::String> getIndexFileNames() const;

    // "SEGMENTS", "FREQ", ... or empty for a name of no known kind.
    static std::string getIndexFileType(const Lucene::String& fileName);
    static bool endsWith(const Lucene::String& text, const Lucene::String& suffix);

private:
    Lucene::FSDirectoryPtr directory;
};

} // namespace FtsUDR
