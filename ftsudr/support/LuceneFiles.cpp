/*
 * Lists the files in a directory that belong to a Lucene index and names the kind of a file. The
 * listing relies on Lucene's own filter, while the kind is derived from the name alone, without
 * opening the file: whole names first, then endings.
 */
#include "ftsudr/support/LuceneFiles.h"

#include <lucene++/IndexFileNameFilter.h>
#include <lucene++/IndexFileNames.h>

namespace FtsUDR {

LuceneFileHelper::LuceneFileHelper(Lucene::FSDirectoryPtr directory) : directory(std::move(directory)) {}

std::vector<Lucene::String> LuceneFileHelper::getIndexFileNames() const
{
    const Lucene::HashSet<Lucene::String> entries = directory->listAll();
    const Lucene::String path = directory->getFile();
    std::vector<Lucene::String> names;
    names.reserve(entries.size());
    for (const Lucene::String& name : entries) {
        // The filter leaves out entries foreign to the index format, such as the "write.lock"
        // file.
        if (Lucene::IndexFileNameFilter::accept(path, name))
            names.push_back(name);
    }
    return names;
}

std::string LuceneFileHelper::getIndexFileType(const Lucene::String& fileName)
{
    using Names = Lucene::IndexFileNames;
    // Whole names must be tested before the endings: "segments" ends in "s", the separate-norms
    // extension, and would otherwise be reported as SEPARATE_NORMS.
    if (fileName == Names::SEGMENTS())
        return "SEGMENTS";
    if (fileName == Names::SEGMENTS_GEN())
        return "SEGMENTS_GEN";
    if (fileName == Names::DELETABLE())
        return "DELETABLE";
    struct Suffix
    {
        const Lucene::String& extension;
        const char* kind;
    };
    // The first matching ending wins, so the order is part of the result.
    const Suffix suffixes[] = {
        {Names::NORMS_EXTENSION(), "NORMS"},
        {Names::FREQ_EXTENSION(), "FREQ"},
        {Names::PROX_EXTENSION(), "PROX"},
        {Names::TERMS_EXTENSION(), "TERMS"},
        {Names::TERMS_INDEX_EXTENSION(), "TERMS_INDEX"},
        {Names::FIELDS_INDEX_EXTENSION(), "FIELDS_INDEX"},
        {Names::FIELDS_EXTENSION(), "FIELDS"},
        {Names::VECTORS_FIELDS_EXTENSION(), "VECTORS_FIELDS"},
        {Names::VECTORS_DOCUMENTS_EXTENSION(), "VECTORS_DOCUMENTS"},
        {Names::VECTORS_INDEX_EXTENSION(), "VECTORS_INDEX"},
        {Names::COMPOUND_FILE_EXTENSION(), "COMPOUND_FILE"},
        {Names::COMPOUND_FILE_STORE_EXTENSION(), "COMPOUND_FILE_STORE"},
        {Names::DELETES_EXTENSION(), "DELETES"},
        {Names::FIELD_INFOS_EXTENSION(), "FIELD_INFOS"},
        {Names::PLAIN_NORMS_EXTENSION(), "PLAIN_NORMS"},
        {Names::SEPARATE_NORMS_EXTENSION(), "SEPARATE_NORMS"},
        {Names::GEN_EXTENSION(), "SEGMENTS_GEN"},
    };
    // "_0.cfs" ends in both "cfs" and "s". COMPOUND_FILE stands before SEPARATE_NORMS, so it wins;
    // the one-letter extensions have to stay behind the longer ones.
    for (const Suffix& suffix : suffixes) {
        if (endsWith(fileName, suffix.extension))
            return suffix.kind;
    }
    return {};
}

bool LuceneFileHelper::endsWith(const Lucene::String& text, const Lucene::String& suffix)
{
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix, and compare would throw. For "_0.cfs" and "cfs" the comparison starts at 6
    // - 3 = 3. An empty suffix matches every text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace FtsUDR
