// The routines that show the Lucene side of the full-text indexes without
// changing anything: getLuceneVersion, getIndexStatistics, getIndexFields and
// getIndexFiles, and the listings getIndexSegments, getFieldInfos and
// indexTerms. Readers are opened read-only and take no index lock.

#include "ftsudr/plugin/FTS.h"

#include "ftsudr/support/FTSHelper.h"
#include "ftsudr/support/FTSIndex.h"
#include "ftsudr/support/FTSUtils.h"
#include "ftsudr/support/IndexLock.h"
#include "ftsudr/support/LuceneFiles.h"
#include "ftsudr/support/LuceneText.h"

#include <lucene++/CompoundFileReader.h>
#include <lucene++/Constants.h>
#include <lucene++/FSDirectory.h>
#include <lucene++/FieldInfo.h>
#include <lucene++/FieldInfos.h>
#include <lucene++/IndexFileNames.h>
#include <lucene++/IndexReader.h>
#include <lucene++/LuceneException.h>
#include <lucene++/SegmentInfo.h>
#include <lucene++/SegmentInfos.h>
#include <lucene++/Term.h>
#include <lucene++/TermEnum.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The sizes below are in bytes, and a UTF-8 character can take four. So 80 bytes hold 20
// characters of any kind, 4 hold one status character, 1020 hold 255 and 508 hold 127.
constexpr unsigned versionBytes = 80;
constexpr unsigned statusTextBytes = 4;
constexpr unsigned pathBytes = 1020;
constexpr unsigned fileNameBytes = 508;
// This must stay four times the character limit below, 8191 * 4 = 32764, so that a term which
// passes the limit fits its field even when each character needs four bytes. The next step, 8192 *
// 4 = 32768, would exceed the 32765 bytes that Firebird allows a VARCHAR.
constexpr unsigned termBytes = 32764;
constexpr std::size_t maxListedTermCharacters = 8191;

// Where an index of the metadata has its index directory.
struct IndexLocation
{
    std::string indexName;
    std::filesystem::path directory;
    // False reaches getIndexStatistics alone; the other routines have locateIndex raise an error
    // for a missing directory.
    bool directoryExists = false;
    // Read when the definition itself is needed.
    std::optional<FTSMetadata::FTSIndex> definition;
};

// The index name of the input, never NULL.
template <class Message> std::string inputIndexName(FB_UDR_STATUS_TYPE* status, const Message* in)
{
    // The flag has to be tested before the text is read, because the content of a NULL field
    // carries no meaning.
    if (in->indexNameNull)
        FtsUDR::throwException(status, "Index name can not be NULL");
    return std::string(FtsUDR::textOf(in->indexName));
}

// The opening steps that the inspection routines share: the name (never
// NULL), the full-text directory (which must exist), the index in the
// metadata (its definition read, or only its existence asked) and the path of
// its index directory, which must exist unless the routine says otherwise.
template <class Message>
IndexLocation locateIndex(FB_UDR_STATUS_TYPE* status, Firebird::IExternalContext* context,
                          FTSMetadata::FTSIndexRepository& repository, const FtsUDR::CallContext& call,
                          const Message* in, bool readDefinition, bool requireDirectory)
{
    // The checks run from cheap to costly: a NULL name fails before the settings are read, and a
    // missing full-text directory fails before the metadata is queried. Each failure therefore
    // names the first thing that is wrong.
    const std::string indexName = inputIndexName(status, in);
    const std::filesystem::path ftsDirectory = FtsUDR::getFtsDirectory(status, context);
    if (!FtsUDR::isExistingDirectory(ftsDirectory))
        FtsUDR::throwException(status, "Fts directory \"%s\" not exists", ftsDirectory.c_str());
    IndexLocation location;
    location.indexName = indexName;
    if (readDefinition) {
        // With readDefinition the location carries the whole definition, and callers may
        // dereference it. Without it the optional stays empty and only the existence of the index
        // is asked.
        location.definition.emplace(repository.getIndex(status, call.attachment.get(), call.transaction.get(),
                                                        call.sqlDialect, indexName, false));
    } else if (!repository.hasIndex(status, call.attachment.get(), call.transaction.get(), call.sqlDialect,
                                    indexName)) {
        FtsUDR::throwException(status, "Index \"%s\" not exists", indexName.c_str());
    }
    location.directory = FtsUDR::indexDirectoryPath(ftsDirectory, indexName);
    // The result is stored as well as tested, so that a caller which tolerates a missing directory
    // can branch on it without asking the file system again.
    location.directoryExists = FtsUDR::indexDirectoryExists(ftsDirectory, indexName);
    if (requireDirectory && !location.directoryExists)
        FtsUDR::throwException(status, "Index directory \"%s\" not exists.", location.directory.c_str());
    return location;
}

// Call this only after directoryExists has proved true, either through requireDirectory or through
// a test of the flag. It runs inside the callers' try blocks, which turn Lucene errors into
// Firebird ones.
Lucene::FSDirectoryPtr openDirectory(const IndexLocation& location)
{
    return FtsUDR::openIndexDirectory(location.directory);
}

// Value is deduced from the field and from the argument, and both must agree or the call does not
// compile. That is why callers cast, for example ISC_LONG(...) for an FB_INTEGER field and
// ISC_INT64(...) for an FB_BIGINT one. Value and flag are set together, since a field whose flag
// stays FB_TRUE reads as NULL whatever it holds.
template <class Value> void setNumber(Value& field, ISC_SHORT& null, Value value)
{
    field = value;
    null = FB_FALSE;
}

// Five of the procedures below take this message. getFieldInfos declares its own because it also
// takes a segment name, but it keeps the field name indexName, on which the locateIndex template
// depends.
FB_UDR_MESSAGE(IndexNameInput, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), indexName));

} // namespace

// getLuceneVersion: the version text of the Lucene library.
FB_UDR_BEGIN_FUNCTION(getLuceneVersion)

FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(versionBytes, FtsUDR::CharSetUtf8), version));

FB_UDR_EXECUTE_FUNCTION
{
    FtsUDR::setText(out->version, out->versionNull, FtsUDR::toUtf8(Lucene::Constants::LUCENE_VERSION));
}

FB_UDR_END_FUNCTION

// getIndexStatistics: one row of figures of one index; an index without a
// Lucene index reports state N and no figures.
FB_UDR_BEGIN_PROCEDURE(getIndexStatistics)

using InMessage = IndexNameInput;
// Firebird matches message fields to the declared output parameters by position, so the order here
// has to follow the SQL declaration of the procedure. The six figures, optimized to indexSize
// without indexExists, are NULL when there is no Lucene index.
FB_UDR_MESSAGE(OutMessage,
               (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                analyzer)(FB_INTL_VARCHAR(statusTextBytes, FtsUDR::CharSetUtf8),
                          indexStatus)(FB_INTL_VARCHAR(pathBytes, FtsUDR::CharSetUtf8),
                                       directory)(FB_BOOLEAN, indexExists)(FB_BOOLEAN, optimized)(FB_BOOLEAN,
                                                                                                  hasDeletions)(
                   FB_INTEGER, numDocs)(FB_INTEGER, numDeletedDocs)(FB_SMALLINT, numFields)(FB_BIGINT, indexSize));

// The execute step reaches indexRepository through the procedure object, so the repository
// outlives a single result set and serves later executions too.
FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    try {
        // The definition is needed for the analyzer and the status. The directory is not required,
        // because an index that is defined but was never built still has to give a row.
        const IndexLocation location = locateIndex(status, context, *procedure->indexRepository, call, in, true, false);
        // The six figures start as NULL and are overwritten only once a reader is open, so both
        // ways of having no Lucene index, no directory or a directory without a commit, leave them
        // NULL.
        out->optimizedNull = out->hasDeletionsNull = out->numDocsNull = FB_TRUE;
        out->numDeletedDocsNull = out->numFieldsNull = out->indexSizeNull = FB_TRUE;
        FtsUDR::setText(out->analyzer, out->analyzerNull, location.definition->analyzer);
        FtsUDR::setText(out->directory, out->directoryNull, location.directory.native());
        std::string indexStatus = location.definition->status;
        bool exists = false;
        if (location.directoryExists) {
            const Lucene::FSDirectoryPtr directory = openDirectory(location);
            // An existing directory proves nothing about its content: opening a reader on one
            // without a commit would raise an error instead of giving the row with no figures.
            exists = Lucene::IndexReader::indexExists(directory);
            if (exists) {
                // The second argument asks for a read-only reader, which cannot delete documents
                // and needs no write lock, so a running writer is not disturbed.
                const Lucene::IndexReaderPtr reader = Lucene::IndexReader::open(directory, true);
                FtsUDR::setBoolean(out->optimized, out->optimizedNull, reader->isOptimized());
                FtsUDR::setBoolean(out->hasDeletions, out->hasDeletionsNull, reader->hasDeletions());
                setNumber(out->numDocs, out->numDocsNull, ISC_LONG(reader->numDocs()));
                setNumber(out->numDeletedDocs, out->numDeletedDocsNull, ISC_LONG(reader->numDeletedDocs()));
                // FIELD_OPTION_ALL counts each field name once over all segments, whether the
                // field is indexed or only stored.
                const Lucene::HashSet<Lucene::String> fields =
                    reader->getFieldNames(Lucene::IndexReader::FIELD_OPTION_ALL);
                setNumber(out->numFields, out->numFieldsNull, ISC_SHORT(fields.size()));
                // The size is the sum of the lengths of the files that the helper lists, so files
                // of 1000, 250 and 20 bytes give 1270. It is kept in 64 bits because an index can
                // pass 2 GB.
                int64_t size = 0;
                for (const Lucene::String& file : FtsUDR::LuceneFileHelper(directory).getIndexFileNames())
                    size += directory->fileLength(file);
                setNumber(out->indexSize, out->indexSizeNull, ISC_INT64(size));
                reader->close();
            }
            directory->close();
        }
        // The stored status is reported only when a Lucene index was found. Otherwise it is
        // replaced in the output row; the metadata itself is not updated.
        if (!exists)
            indexStatus = FTSMetadata::IndexStatusNew;
        FtsUDR::setText(out->indexStatus, out->indexStatusNull, indexStatus);
        FtsUDR::setBoolean(out->indexExists, out->indexExistsNull, exists);
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
    pending = true;
}

// This stands where the other procedures write their fetch step. The execute step has filled the
// whole row by then and sets pending last, so an error on the way leaves no row waiting.
FTS_UDR_ONE_ROW

FB_UDR_END_PROCEDURE

// getIndexFields: the names of the fields that the Lucene index holds.
FB_UDR_BEGIN_PROCEDURE(getIndexFields)

using InMessage = IndexNameInput;
// A field name may take 508 bytes here, 127 characters of four bytes, the same room as a file name
// in getIndexFiles.
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(fileNameBytes, FtsUDR::CharSetUtf8), fieldName));

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    try {
        // Only the existence of the index is asked, as nothing from its definition is shown, but
        // its directory must be there.
        const IndexLocation location = locateIndex(status, context, *procedure->indexRepository, call, in, false, true);
        const Lucene::FSDirectoryPtr directory = openDirectory(location);
        // Opening a reader on a directory without a commit would fail with a Lucene error about
        // missing files; this test gives a message that names the index instead.
        if (!Lucene::IndexReader::indexExists(directory))
            FtsUDR::throwException(status, "Index \"%s\" not build.", location.indexName.c_str());
        const Lucene::IndexReaderPtr reader = Lucene::IndexReader::open(directory, true);
        const Lucene::HashSet<Lucene::String> names = reader->getFieldNames(Lucene::IndexReader::FIELD_OPTION_ALL);
        // The names are copied out so that the reader and the directory can be closed before the
        // first row is fetched. They come from a hash set and are not sorted, so callers must not
        // rely on their order.
        fieldNames.assign(names.begin(), names.end());
        reader->close();
        directory->close();
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

// These members belong to the result set. The execute step is the body of its constructor, so
// position is already 0 when that body runs, and each execution starts its own listing.
std::vector<Lucene::String> fieldNames;
std::size_t position = 0;

FB_UDR_FETCH_PROCEDURE
{
    if (position >= fieldNames.size())
        return false;
    FtsUDR::setText(out->fieldName, out->fieldNameNull, FtsUDR::toUtf8(fieldNames[position++]));
    return true;
}

FB_UDR_END_PROCEDURE

// getIndexFiles: the files of the index directory that belong to a Lucene
// index, with their kinds and sizes, in the directory's order.
FB_UDR_BEGIN_PROCEDURE(getIndexFiles)

using InMessage = IndexNameInput;
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(fileNameBytes, FtsUDR::CharSetUtf8),
                            fileName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                      fileType)(FB_BIGINT, fileSize));

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    try {
        const IndexLocation location = locateIndex(status, context, *procedure->indexRepository, call, in, false, true);
        // The directory goes into a member and stays open, unlike in getIndexFields, because the
        // fetch step still asks it for the length of each file.
        directory = openDirectory(location);
        files = FtsUDR::LuceneFileHelper(directory).getIndexFileNames();
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

Lucene::FSDirectoryPtr directory;
std::vector<Lucene::String> files;
std::size_t position = 0;

// The list of names is fixed at execution, while each length is read when its row is fetched.
FB_UDR_FETCH_PROCEDURE
{
    if (position >= files.size())
        return false;
    const Lucene::String& file = files[position++];
    FtsUDR::setText(out->fileName, out->fileNameNull, FtsUDR::toUtf8(file));
    FtsUDR::setText(out->fileType, out->fileTypeNull, FtsUDR::LuceneFileHelper::getIndexFileType(file));
    setNumber(out->fileSize, out->fileSizeNull, ISC_INT64(directory->fileLength(file)));
    return true;
}

FB_UDR_END_PROCEDURE

// getIndexSegments: the segments of the index's current commit.
FB_UDR_BEGIN_PROCEDURE(getIndexSegments)

using InMessage = IndexNameInput;
FB_UDR_MESSAGE(OutMessage,
               (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                segmentName)(FB_INTEGER, docCount)(FB_BIGINT, segmentSize)(FB_BOOLEAN, compoundFile)(
                   FB_BOOLEAN, hasDeletions)(FB_INTEGER, delCount)(FB_INTL_VARCHAR(pathBytes, FtsUDR::CharSetUtf8),
                                                                   delFileName));

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    try {
        const IndexLocation location = locateIndex(status, context, *procedure->indexRepository, call, in, false, true);
        // read loads the newest commit, the segments_N file with the highest generation, and fails
        // with a Lucene error if there is none. No index reader is opened; the rows come from the
        // segment descriptions.
        segments = Lucene::newLucene<Lucene::SegmentInfos>();
        segments->read(openDirectory(location));
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

// Each segment description keeps its own pointer to the directory, so sizes and deletion files can
// still be looked up during the fetches although no member holds the directory.
Lucene::SegmentInfosPtr segments;
int32_t position = 0;

// docCount includes deleted documents: a segment with docCount 100 and delCount 7 has 93 live
// ones. A segment without deletions has an empty deletion file name, which is shown as NULL.
FB_UDR_FETCH_PROCEDURE
{
    if (!segments || position >= segments->size())
        return false;
    const Lucene::SegmentInfoPtr segment = segments->info(position++);
    FtsUDR::setText(out->segmentName, out->segmentNameNull, FtsUDR::toUtf8(segment->name));
    setNumber(out->docCount, out->docCountNull, ISC_LONG(segment->docCount));
    setNumber(out->segmentSize, out->segmentSizeNull, ISC_INT64(segment->sizeInBytes()));
    FtsUDR::setBoolean(out->compoundFile, out->compoundFileNull, segment->getUseCompoundFile());
    FtsUDR::setBoolean(out->hasDeletions, out->hasDeletionsNull, segment->hasDeletions());
    setNumber(out->delCount, out->delCountNull, ISC_LONG(segment->getDelCount()));
    const Lucene::String deletions = segment->getDelFileName();
    if (deletions.empty())
        out->delFileNameNull = FB_TRUE;
    else
        FtsUDR::setText(out->delFileName, out->delFileNameNull, FtsUDR::toUtf8(deletions));
    return true;
}

FB_UDR_END_PROCEDURE

// getFieldInfos: the fields of one segment (the commit's last by default),
// with the flags with which Lucene stored them.
FB_UDR_BEGIN_PROCEDURE(getFieldInfos)

FB_UDR_MESSAGE(InMessage, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                           indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), segmentName));
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(fileNameBytes, FtsUDR::CharSetUtf8),
                            fieldName)(FB_SMALLINT, fieldNumber)(FB_BOOLEAN, indexed)(FB_BOOLEAN, storeTermVector)(
                               FB_BOOLEAN, storeOffsetWithTermVector)(FB_BOOLEAN, storePositionWithTermVector)(
                               FB_BOOLEAN, omitNorms)(FB_BOOLEAN, omitTermFreqAndPositions)(FB_BOOLEAN, storePayloads));

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const std::string segmentText = FtsUDR::textOf(in->segmentName, in->segmentNameNull);
    const Lucene::String segmentName = FtsUDR::toLuceneString(status, segmentText);
    const FtsUDR::CallContext call(status, context);
    try {
        const IndexLocation location = locateIndex(status, context, *procedure->indexRepository, call, in, false, true);
        const Lucene::FSDirectoryPtr directory = openDirectory(location);
        const Lucene::SegmentInfosPtr segments = Lucene::newLucene<Lucene::SegmentInfos>();
        segments->read(directory);
        // The pointer starts null and stays null when nothing matches, which is what the test
        // after the search relies on.
        Lucene::SegmentInfoPtr segment;
        // A NULL or empty segment name selects the last segment of the commit: with three segments
        // that is info(2). A commit without segments leaves the pointer null and ends in the
        // not-found error.
        if (segmentName.empty()) {
            if (segments->size() > 0)
                segment = segments->info(segments->size() - 1);
        } else {
            // The loop stops at the first match, and the names are compared exactly, case
            // included.
            for (int32_t i = 0; i < segments->size() && !segment; ++i) {
                if (segments->info(i)->name == segmentName)
                    segment = segments->info(i);
            }
        }
        if (!segment)
            FtsUDR::throwException(status, "Segment \"%s\" not found", segmentText.c_str());
        // A compound segment packs its files into one. For a segment _3 the field list is then
        // _3.fnm inside _3.cfs, so the source has to be a reader over that file; otherwise _3.fnm
        // lies in the directory itself.
        Lucene::DirectoryPtr source = directory;
        if (segment->getUseCompoundFile())
            source = Lucene::newLucene<Lucene::CompoundFileReader>(
                directory, segment->name + L"." + Lucene::IndexFileNames::COMPOUND_FILE_EXTENSION());
        // The constructor reads the whole list at once, so the fetch step needs neither the
        // directory nor the compound reader, and both may go out of scope here.
        fieldInfos = Lucene::newLucene<Lucene::FieldInfos>(source, segment->name + L"." +
                                                                       Lucene::IndexFileNames::FIELD_INFOS_EXTENSION());
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

Lucene::FieldInfosPtr fieldInfos;
int32_t position = 0;

// Rows follow the field numbers, which count from 0 within this segment; another segment may
// number the same field differently. The number is narrowed to a SMALLINT, which shows values up
// to 32767 unchanged.
FB_UDR_FETCH_PROCEDURE
{
    if (!fieldInfos || position >= fieldInfos->size())
        return false;
    const Lucene::FieldInfoPtr field = fieldInfos->fieldInfo(position++);
    FtsUDR::setText(out->fieldName, out->fieldNameNull, FtsUDR::toUtf8(field->name));
    setNumber(out->fieldNumber, out->fieldNumberNull, ISC_SHORT(field->number & 0xFFFF));
    FtsUDR::setBoolean(out->indexed, out->indexedNull, field->isIndexed);
    FtsUDR::setBoolean(out->storeTermVector, out->storeTermVectorNull, field->storeTermVector);
    FtsUDR::setBoolean(out->storeOffsetWithTermVector, out->storeOffsetWithTermVectorNull,
                       field->storeOffsetWithTermVector);
    FtsUDR::setBoolean(out->storePositionWithTermVector, out->storePositionWithTermVectorNull,
                       field->storePositionWithTermVector);
    FtsUDR::setBoolean(out->omitNorms, out->omitNormsNull, field->omitNorms);
    FtsUDR::setBoolean(out->omitTermFreqAndPositions, out->omitTermFreqAndPositionsNull,
                       field->omitTermFreqAndPositions);
    FtsUDR::setBoolean(out->storePayloads, out->storePayloadsNull, field->storePayloads);
    return true;
}

FB_UDR_END_PROCEDURE

// indexTerms: every term of the index with the number of documents that hold
// it, by field and then by text.
FB_UDR_BEGIN_PROCEDURE(indexTerms)

using InMessage = IndexNameInput;
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                            fieldName)(FB_INTL_VARCHAR(termBytes, FtsUDR::CharSetUtf8), term)(FB_INTEGER, docFreq));

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    try {
        const IndexLocation location = locateIndex(status, context, *procedure->indexRepository, call, in, true, true);
        // The reader has to be a member, as the term enumeration draws on it for every row.
        // terms() stands before the first term, so next() must come before term() or docFreq().
        reader = Lucene::IndexReader::open(openDirectory(location), true);
        terms = reader->terms();
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
    out->fieldNameNull = out->termNull = out->docFreqNull = FB_TRUE;
}

// The reader stays open (never closed) for as long as its terms are read.
Lucene::IndexReaderPtr reader;
// Null means that the listing has ended.
Lucene::TermEnumPtr terms;

// Each call advances first and then reads. A term of more than 8191 characters ends the listing
// with an error rather than being cut. docFreq still counts deleted documents until a merge drops
// them.
FB_UDR_FETCH_PROCEDURE
{
    if (!terms)
        return false;
    if (!terms->next()) {
        terms->close();
        // Dropping the pointer makes any further fetch return false at the first test instead of
        // advancing a closed enumeration.
        terms.reset();
        return false;
    }
    const Lucene::TermPtr term = terms->term();
    const Lucene::String text = term->text();
    if (text.size() > maxListedTermCharacters)
        FtsUDR::throwException(status, "Term size exceeds %zu characters", maxListedTermCharacters);
    FtsUDR::setText(out->fieldName, out->fieldNameNull, FtsUDR::toUtf8(term->field()));
    FtsUDR::setText(out->term, out->termNull, FtsUDR::toUtf8(text));
    setNumber(out->docFreq, out->docFreqNull, ISC_LONG(terms->docFreq()));
    return true;
}

FB_UDR_END_PROCEDURE
