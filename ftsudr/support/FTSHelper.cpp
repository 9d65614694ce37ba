/*
 * Checks the definition of a full-text index, prepares its SELECT and opens a Lucene writer, then
 * turns fetched rows into documents. The constructor does this preparation in a fixed order:
 * checks first, then the statement, the buffer and the column pairing, and last the directory and
 * the writer. Rebuilding and updating share one statement and one row buffer: a fetch fills
 * outBuffer and makeDocument reads it before the next fetch. The three update methods by key
 * differ in how they bind the key, and they meet in updateIndex. Work ends with commit and close,
 * or with rollback; the writerOpen flag tells the destructor whether a writer is left to undo.
 */
#include "ftsudr/support/FTSHelper.h"

#include "ftsudr/support/Analyzers.h"
#include "ftsudr/support/IndexLock.h"
#include "ftsudr/support/LuceneText.h"

#include <lucene++/Field.h>
#include <lucene++/LuceneException.h>
#include <lucene++/Term.h>

#include <firebird/Message.h>

#include <cstring>
#include <system_error>

namespace FtsUDR {

namespace {

// The three key messages share the field name key, so the template updateIndex can take whichever
// one fits the key column and pass its metadata and data on without knowing the type.
FB_MESSAGE(IdKeyMessage, Firebird::ThrowStatusWrapper, (FB_BIGINT, key));
// The octets character set keeps the engine from transliterating the key bytes; they are compared
// as they are.
FB_MESSAGE(UuidKeyMessage, Firebird::ThrowStatusWrapper, (FB_INTL_VARCHAR(16, CharSetOctets), key));
FB_MESSAGE(DbKeyMessage, Firebird::ThrowStatusWrapper, (FB_INTL_VARCHAR(8, CharSetOctets), key));

// These lengths serve twice: keyTypeOf recognises a binary key by them, and checkKeyLength uses
// them as the upper bound before bytes are copied into a key message.
constexpr unsigned uuidKeyBytes = 16;
constexpr unsigned dbKeyBytes = 8;

// The key kind of the statement's one parameter.
FTSMetadata::FTSKeyType keyTypeOf(const FTSMetadata::FbFieldInfo& key)
{
    // A binary key is told apart by its length alone: CHAR(16) in octets gives UUID, a length of 8
    // gives DB_KEY, and a length of 20 gives NONE. Text in another character set fails this test
    // and ends as NONE too.
    const bool binaryText = (key.type == SQL_TEXT || key.type == SQL_VARYING) && key.charSet == CharSetOctets;
    if (binaryText || (key.type == SQL_BLOB && key.subType == 0)) {
        if (key.length == dbKeyBytes)
            return FTSMetadata::FTSKeyType::DB_KEY;
        if (key.length == uuidKeyBytes)
            return FTSMetadata::FTSKeyType::UUID;
        return FTSMetadata::FTSKeyType::NONE;
    }
    // The scale matters because NUMERIC columns travel in the same integer types: a NUMERIC(9,2)
    // arrives as SQL_LONG with scale -2 and is refused. updateIndexById writes the key as a plain
    // whole number, which would not fit a scaled value.
    if ((key.type == SQL_SHORT || key.type == SQL_LONG || key.type == SQL_INT64) && key.scale == 0)
        return FTSMetadata::FTSKeyType::INT_ID;
    return FTSMetadata::FTSKeyType::NONE;
}

// Copies without a bound check, so the caller must have made sure that length is at most N; both
// callers run checkKeyLength first.
template <unsigned N>
void setBytes(Firebird::FbVarChar<N>& field, ISC_SHORT& null, const unsigned char* bytes, unsigned short length)
{
    field.length = length;
    std::memcpy(field.str, bytes, length);
    null = FB_FALSE;
}

} // namespace

bool namesIndexDirectory(std::string_view indexName)
{
    // The NUL test matters because system calls take the path as a C string: a name of "a", NUL,
    // "b" would reach the file system as "a", the directory of another index. Dots inside a name
    // are fine, so "a.b" passes while ".." does not.
    return !indexName.empty() && indexName != "." && indexName != ".." &&
           indexName.find('/') == std::string_view::npos && indexName.find('\0') == std::string_view::npos;
}

std::filesystem::path indexDirectoryPath(const std::filesystem::path& ftsDirectory, std::string_view indexName)
{
    // Joined as text: a name such as "/x" must not replace the directory.
    std::string path = ftsDirectory.native();
    // Adds the separator when it is missing, so "/fts" and "/fts/" both give "/fts/books" for the
    // index "books".
    if (path.empty() || path.back() != '/')
        path += '/';
    path.append(indexName.data(), indexName.size());
    return std::filesystem::path(path);
}

bool isExistingDirectory(const std::filesystem::path& path)
{
    // The overload with an error_code reports a failure there instead of throwing. The code itself
    // is dropped, since the false result already answers the question.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool indexDirectoryExists(const std::filesystem::path& ftsDirectory, std::string_view indexName)
{
    // The name has to be tested first: an empty name joins to the full-text directory itself,
    // which exists, and would otherwise be reported as an index.
    return namesIndexDirectory(indexName) && isExistingDirectory(indexDirectoryPath(ftsDirectory, indexName));
}

// The member index is declared before indexDirectoryPath and so is initialised first; the path can
// therefore be built from index.indexName after the move. Swapping the two declarations would read
// a name not yet constructed. The FtsUDR:: prefix is needed because the member hides the function
// of the same name.
FTSPreparedIndex::FTSPreparedIndex(Firebird::ThrowStatusWrapper* status, Firebird::IMaster* master,
                                   Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                                   unsigned sqlDialect, FTSMetadata::FTSIndex&& preparedIndex,
                                   const std::filesystem::path& ftsDirectory, bool forUpdates)
    : master(master), index(std::move(preparedIndex)),
      indexDirectoryPath(FtsUDR::indexDirectoryPath(ftsDirectory, index.indexName))
{
    // Stops before the disk is touched; up to here the joined path has served no purpose but the
    // message.
    if (!namesIndexDirectory(index.indexName))
        throwException(status, "Cannot create index directory \"%s\".", indexDirectoryPath.c_str());
    if (index.segments.empty())
        throwException(status, "Invalid FTS index \"%s\". The index does not contain fields.", index.indexName.c_str());
    // fieldExists was set when the segments were loaded. Testing it here names the missing field,
    // where the prepare below would fail with a general SQL error.
    for (const FTSMetadata::FTSIndexSegment& segment : index.segments) {
        if (!segment.fieldExists)
            throwException(status, "Invalid FTS index \"%s\". Field \"%s\" not exists in relation \"%s\".",
                           index.indexName.c_str(), segment.fieldName.c_str(), index.relationName.c_str());
    }
    // Throws when the definition has no key segment, so the code below can count on a key column
    // in the select list.
    const std::string sql = index.buildSqlSelectFieldValues(status, sqlDialect, forUpdates);
    // The prefetch flag brings the input and output metadata along with the prepare; both are read
    // right after it.
    stmt.reset(attachment->prepare(status, transaction, 0, sql.c_str(), sqlDialect,
                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    {
        // The statement's own metadata is needed just to derive the text form, and the block
        // releases it at once. Later fetches use outMetadata, so the buffer must be sized from
        // that and not from the original.
        AutoRelease<Firebird::IMessageMetadata> original(stmt->getOutputMetadata(status));
        outMetadata.reset(prepareTextMetaData(status, original.get()));
    }
    inMetadata.reset(stmt->getInputMetadata(status));
    outBuffer.assign(outMetadata->getMessageLength(status), 0);

    // The SELECT built for updates ends in "= ?", so it has one parameter, and its described type
    // is that of the key column. The resulting keyFieldType is visible through getIndex(), where a
    // caller can learn which update method suits the index. Without forUpdates, inFields stays
    // empty.
    if (forUpdates) {
        if (inMetadata->getCount(status) != 1)
            throwException(status, "Invalid FTS index \"%s\". Updates are only supported for single-key indexes.",
                           index.indexName.c_str());
        inFields.emplace_back(status, inMetadata.get(), 0);
        index.keyFieldType = keyTypeOf(inFields.front());
        if (index.keyFieldType == FTSMetadata::FTSKeyType::NONE)
            throwException(status,
                           "Invalid FTS index \"%s\". The full-text index key has an unsupported data type to update.",
                           index.indexName.c_str());
    }

    // Pairs each output column with its segment by name and not by position, then copies onto the
    // column what makeDocument needs for a row, so that no segment lookup is left for the fetch
    // loop.
    outFields = FTSMetadata::makeFbFieldsInfo(status, outMetadata.get());
    for (FTSMetadata::FbFieldInfo& field : outFields) {
        const auto segment = index.findSegment(field.fieldName);
        if (segment == index.segments.cend())
            throwException(status, "Invalid FTS index \"%s\". Field \"%s\" not found.", index.indexName.c_str(),
                           field.fieldName.c_str());
        // The name comes from the segment and not from the column: the engine reports RDB$DB_KEY
        // as DB_KEY, and the document must carry the name held in the definition.
        field.luceneFieldName = toLuceneString(status, segment->fieldName);
        field.boost = segment->boost;
        field.boostNull = segment->boostNull;
        field.isKey = segment->key;
        // updateIndex builds its search term on this name, so it has to equal the name under which
        // makeDocument adds the key.
        if (field.isKey)
            unicodeKeyFieldName = field.luceneFieldName;
    }

    // The directory is made after the definition has passed its checks, so a refused index leaves
    // no empty directory behind. create_directory adds just the last component; a missing
    // full-text directory ends in the exception.
    if (!isExistingDirectory(indexDirectoryPath)) {
        std::error_code error;
        std::filesystem::create_directory(indexDirectoryPath, error);
        if (error || !isExistingDirectory(indexDirectoryPath))
            throwException(status, "Cannot create index directory \"%s\".", indexDirectoryPath.c_str());
    }

    try {
        const Lucene::FSDirectoryPtr directory = openIndexDirectory(indexDirectoryPath);
        // An empty directory holds no index to open, so the writer must be told to create one.
        // With files present the flag is false, and the existing documents are kept.
        const bool create = directory->listAll().empty();
        FTSMetadata::AnalyzerRepository analyzers(master);
        const Lucene::AnalyzerPtr analyzer =
            analyzers.createAnalyzer(status, attachment, transaction, sqlDialect, index.analyzer);
        // Opening the writer takes Lucene's write lock on the directory, which shuts out a second
        // writer until close or rollback. The unlimited field length keeps long texts from being
        // cut after a fixed number of terms.
        indexWriter = Lucene::newLucene<Lucene::IndexWriter>(directory, analyzer, create,
                                                             Lucene::IndexWriter::MaxFieldLengthUNLIMITED);
        writerOpen = true;
    } catch (const Lucene::LuceneException& error) {
        // Translates Lucene's errors; an engine error raised while the analyzer is created is of
        // another type and passes through unchanged.
        throwLuceneException(status, error);
    }
}

FTSPreparedIndex::~FTSPreparedIndex()
{
    if (!writerOpen)
        return;
    try {
        // Drops what was written since the last commit and releases the lock; committed work
        // stays. Lucene's exceptions must not leave a destructor, hence the empty handler.
        indexWriter->rollback();
    } catch (const Lucene::LuceneException&) {
        // The writer goes with the object; nothing else is left to undo.
    }
}

Lucene::DocumentPtr FTSPreparedIndex::makeDocument(Firebird::ThrowStatusWrapper* status,
                                                   Firebird::IAttachment* attachment,
                                                   Firebird::ITransaction* transaction)
{
    // Reads outBuffer, so it must run inside a fetch callback, before the next row overwrites the
    // buffer.
    const Lucene::DocumentPtr document = Lucene::newLucene<Lucene::Document>();
    bool empty = true;
    for (const FTSMetadata::FbFieldInfo& field : outFields) {
        const Lucene::String value =
            toLuceneString(status, field.getStringValue(status, attachment, transaction, outBuffer.data()));
        // The key is left unanalysed because updateIndex finds documents by an exact term, and
        // stored so that a search hit can lead back to its record. It skips the emptiness test: a
        // key alone does not make a document.
        if (field.isKey) {
            document->add(Lucene::newLucene<Lucene::Field>(field.luceneFieldName, value, Lucene::Field::STORE_YES,
                                                           Lucene::Field::INDEX_NOT_ANALYZED));
            continue;
        }
        const Lucene::FieldPtr indexed = Lucene::newLucene<Lucene::Field>(
            field.luceneFieldName, value, Lucene::Field::STORE_NO, Lucene::Field::INDEX_ANALYZED);
        // A NULL boost leaves Lucene's default of 1.0 in place.
        if (!field.boostNull)
            indexed->setBoost(field.boost);
        document->add(indexed);
        if (!value.empty())
            empty = false;
    }
    // One non-empty field is enough: with TITLE "abc" and an empty BODY the document is kept and
    // holds both fields; with both empty the result is null, whatever the key.
    return empty ? Lucene::DocumentPtr() : document;
}

void FTSPreparedIndex::rebuild(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                               Firebird::ITransaction* transaction)
{
    // Passes no input message, so the object must have been prepared with forUpdates false.
    // Documents are added without a look for older ones of the same key; call deleteAll first when
    // the directory already holds an index.
    forEachRow(status, stmt.get(), transaction, nullptr, nullptr, outMetadata.get(), outBuffer.data(), [&] {
        // The SELECT filters out rows whose fields are all NULL, but empty strings still arrive
        // and give a null document here.
        const Lucene::DocumentPtr document = makeDocument(status, attachment, transaction);
        if (document)
            indexWriter->addDocument(document);
        return true;
    });
}

// keyText and key carry the same key in two forms: the text finds the Lucene documents, the
// message finds the record. The text must be spelled as makeDocument stored it, since a term
// matches exactly: id 42 must be "42", not "042".
template <class Message>
void FTSPreparedIndex::updateIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                   Firebird::ITransaction* transaction, const std::string& keyText, Message& key,
                                   std::string_view changeType)
{
    const Lucene::TermPtr term = Lucene::newLucene<Lucene::Term>(unicodeKeyFieldName, toLuceneString(status, keyText));
    // A deletion needs no SELECT, as the record is already gone and the term alone finds its
    // documents.
    if (changeType == "D") {
        indexWriter->deleteDocuments(term);
        return;
    }
    // An insert logged twice, or before a rebuild that the log outlives, must
    // not leave two documents of one record: "I" replaces as "U" does.
    if (changeType != "I" && changeType != "U")
        return;
    forEachRow(status, stmt.get(), transaction, key.getMetadata(), key.getData(), outMetadata.get(), outBuffer.data(),
               [&] {
                   // updateDocument deletes the documents with this term and adds the new one in a
                   // single step. The else branch covers a record whose indexed fields have become
                   // empty, whose old document would otherwise still be found.
                   const Lucene::DocumentPtr document = makeDocument(status, attachment, transaction);
                   if (document)
                       indexWriter->updateDocument(term, document);
                   else
                       indexWriter->deleteDocuments(term);
                   return true;
               });
}

void FTSPreparedIndex::checkKeyLength(Firebird::ThrowStatusWrapper* status, unsigned short length,
                                      unsigned maxLength) const
{
    // Tests the upper bound alone: a 17-byte UUID key is refused, while a shorter one passes and
    // is bound with its own length.
    if (length > maxLength)
        throwException(status, "Key of %u bytes is longer than the %u bytes of the keys of index \"%s\".",
                       unsigned(length), maxLength, index.indexName.c_str());
}

void FTSPreparedIndex::updateIndexById(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                       Firebird::ITransaction* transaction, int64_t id, std::string_view changeType)
{
    // The id goes into the message as a number and to updateIndex as decimal text, for example 42
    // and "42".
    IdKeyMessage key(status, master);
    key.clear();
    key->key = id;
    key->keyNull = FB_FALSE;
    updateIndex(status, attachment, transaction, std::to_string(id), key, changeType);
}

void FTSPreparedIndex::updateIndexByUuui(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                         Firebird::ITransaction* transaction, const unsigned char* bytes,
                                         unsigned short length, std::string_view changeType)
{
    // Must come before setBytes, which copies length bytes into a field of 16.
    checkKeyLength(status, length, uuidKeyBytes);
    UuidKeyMessage key(status, master);
    key.clear();
    setBytes(key->key, key->keyNull, bytes, length);
    // The Lucene term for a binary key is its hexadecimal text, while the SELECT gets the raw
    // bytes.
    updateIndex(status, attachment, transaction, binary_to_hex(bytes, length), key, changeType);
}

void FTSPreparedIndex::updateIndexByDbkey(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                          Firebird::ITransaction* transaction, const unsigned char* bytes,
                                          unsigned short length, std::string_view changeType)
{
    // Same path as for UUID keys with a bound of 8 bytes; this check too has to precede the copy.
    checkKeyLength(status, length, dbKeyBytes);
    DbKeyMessage key(status, master);
    key.clear();
    setBytes(key->key, key->keyNull, bytes, length);
    updateIndex(status, attachment, transaction, binary_to_hex(bytes, length), key, changeType);
}

void FTSPreparedIndex::deleteAll(Firebird::ThrowStatusWrapper* status)
{
    // The deletion becomes lasting with a commit or close; until then a rollback brings the
    // documents back.
    try {
        indexWriter->deleteAll();
    } catch (const Lucene::LuceneException& error) {
        throwLuceneException(status, error);
    }
}

void FTSPreparedIndex::optimize(Firebird::ThrowStatusWrapper* status)
{
    // Merges the index's segments, which can rewrite much of it; like other changes of the writer,
    // the result needs a commit or close to last.
    try {
        indexWriter->optimize();
    } catch (const Lucene::LuceneException& error) {
        throwLuceneException(status, error);
    }
}

void FTSPreparedIndex::rollback(Firebird::ThrowStatusWrapper* status)
{
    try {
        // The flag is cleared before the call, so that a rollback that throws is not tried again
        // by the destructor.
        writerOpen = false;
        indexWriter->rollback();
    } catch (const Lucene::LuceneException& error) {
        throwLuceneException(status, error);
    }
}

void FTSPreparedIndex::commit(Firebird::ThrowStatusWrapper* status)
{
    try {
        // Makes the changes lasting but leaves the writer open with its lock, so more changes, or
        // a close, can follow.
        indexWriter->commit();
    } catch (const Lucene::LuceneException& error) {
        throwLuceneException(status, error);
    }
}

void FTSPreparedIndex::close(Firebird::ThrowStatusWrapper* status)
{
    try {
        // Closing commits pending changes and frees the lock. Here the flag is cleared after the
        // call: if close throws, the destructor still rolls the writer back.
        indexWriter->close();
        writerOpen = false;
    } catch (const Lucene::LuceneException& error) {
        throwLuceneException(status, error);
    }
}

// The definition is moved into the new object, so the caller must not go on using its own index.
// The result is a pointer because the class can be neither copied nor moved.
std::unique_ptr<FTSPreparedIndex> prepareFtsIndex(Firebird::ThrowStatusWrapper* status, Firebird::IMaster* master,
                                                  Firebird::IAttachment* attachment,
                                                  Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                  FTSMetadata::FTSIndex&& index,
                                                  const std::filesystem::path& ftsDirectory, bool forUpdates)
{
    return std::make_unique<FTSPreparedIndex>(status, master, attachment, transaction, sqlDialect, std::move(index),
                                              ftsDirectory, forUpdates);
}

} // namespace FtsUDR
