#pragma once

// The opened Lucene index of one full-text index: the only writer of Lucene
// documents. It joins the index's definition, the SELECT of its indexed fields
// prepared once, and a Lucene writer on the index directory; it rebuilds the
// index from its relation and applies the logged change of one record by key.
//
// The index directory of an index is the full-text directory joined with the
// index name as one path component. A name that is not one plain component
// (empty, ".", "..", holding "/" or a NUL byte) names no index directory: no
// path outside the full-text directory is ever touched on its account.
//
// Lucene document of a record: one field per segment, named as the segment;
// the key stored and indexed as one token, the other fields analysed and not
// stored, with the segment's boost. A record whose other fields are all empty
// has no document.

// Lucene.h first: the other headers of Lucene++ rely on it.
#include <lucene++/Lucene.h>

#include <lucene++/Document.h>
#include <lucene++/FSDirectory.h>
#include <lucene++/IndexWriter.h>

#include "ftsudr/support/FBFieldInfo.h"
#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FTSIndex.h"

#include <firebird/Interface.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace FtsUDR {

// Whether the index name is one plain path component.
bool namesIndexDirectory(std::string_view indexName);
// The full-text directory joined with the index name, as a text also for a
// name that names no index directory (for messages).
std::filesystem::path indexDirectoryPath(const std::filesystem::path& ftsDirectory, std::string_view indexName);
// The index directory exists (a link to a directory counts); false for a name
// that names none and when the file system cannot tell.
bool indexDirectoryExists(const std::filesystem::path& ftsDirectory, std::string_view indexName);
// The path is an existing directory; false when the file system cannot tell.
bool isExistingDirectory(const std::filesystem::path& path);

class FTSPreparedIndex
{
public:
    FTSPreparedIndex(Firebird::ThrowStatusWrapper* status, Firebird::IMaster* master, Firebird::IAttachment* attachment,
                     Firebird::ITransaction* transaction, unsigned sqlDialect, FTSMetadata::FTSIndex&& index,
                     const std::filesystem::path& ftsDirectory, bool forUpdates);
    // A writer that was not closed is rolled back, so that its lock on the
    // index directory goes with it.
    ~FTSPreparedIndex();
    FTSPreparedIndex(const FTSPreparedIndex&) = delete;
    FTSPreparedIndex& operator=(const FTSPreparedIndex&) = delete;

    const FTSMetadata::FTSIndex& getIndex() const { return index; }
    const std::filesystem::path& getIndexDirectoryPath() const { return indexDirectoryPath; }

    // The document of the row that the last fetch left in the buffer; null for an empty record.
    Lucene::DocumentPtr makeDocument(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                     Firebird::ITransaction* transaction);
    // Adds the document of every record that the statement selects.
    void rebuild(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                 Firebird::ITransaction* transaction);

    // One logged change: "D" deletes the documents of the key; "I" and "U"
    // read the record and replace the documents of the key by its document
    // (or delete them when it has none); any other type changes nothing.
    void updateIndexById(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                         Firebird::ITransaction* transaction, int64_t id, std::string_view changeType);
    // Keys longer than 16 (UUID) or 8 bytes (RDB$DB_KEY) are refused.
    void updateIndexByUuui(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                           Firebird::ITransaction* transaction, const unsigned char* key, unsigned short length,
                           std::string_view changeType);
    void updateIndexByDbkey(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                            Firebird::ITransaction* transaction, const unsigned char* key, unsigned short length,
                            std::string_view changeType);

    // The writer's operations; a Lucene error becomes an engine error.
    void deleteAll(Firebird::ThrowStatusWrapper* status);
    void optimize(Firebird::ThrowStatusWrapper* status);
    void rollback(Firebird::ThrowStatusWrapper* status);
    void commit(Firebird::ThrowStatusWrapper* status);
    void close(Firebird::ThrowStatusWrapper* status);

private:
    template <class Message>
    void updateIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                     Firebird::ITransaction* transaction, const std::string& keyText, Message& key,
                     std::string_view changeType);
    void checkKeyLength(Firebird::ThrowStatusWrapper* status, unsigned short length, unsigned maxLength) const;

    Firebird::IMaster* master;
    FTSMetadata::FTSIndex index;
    std::vector<FTSMetadata::FbFieldInfo> outFields;
    std::vector<FTSMetadata::FbFieldInfo> inFields;
    std::filesystem::path indexDirectoryPath;
    AutoRelease<Firebird::IStatement> stmt;
    AutoRelease<Firebird::IMessageMetadata> inMetadata;
    AutoRelease<Firebird::IMessageMetadata> outMetadata;
    std::vector<unsigned char> outBuffer;
    Lucene::IndexWriterPtr indexWriter;
    Lucene::String unicodeKeyFieldName;
    bool writerOpen = false;
};

// Prepares the index for a rebuild of the whole relation, or for updates by key.
std::unique_ptr<FTSPreparedIndex> prepareFtsIndex(Firebird::ThrowStatusWrapper* status, Firebird::IMaster* master,
                                                  Firebird::IAttachment* attachment,
                                                  Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                  FTSMetadata::FTSIndex&& index,
                                                  const std::filesystem::path& ftsDirectory, bool forUpdates);

} // namespace FtsUDR
