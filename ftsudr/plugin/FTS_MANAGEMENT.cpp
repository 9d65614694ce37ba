// The routines that manage the full-text indexes: the settings and the
// analyzers (getFTSDirectory, systemAnalyzers, getSystemAnalyzer,
// hasSystemAnalyzer and getAnalyzerStopWords, which only read), and the
// definitions and Lucene indexes (createIndex, dropIndex, setIndexActive,
// addIndexField, dropIndexField, setIndexFieldBoost, rebuildIndex and
// optimizeIndex). Definitions change in the caller's transaction; index
// directories and Lucene files change at once, outside any transaction.

#include "ftsudr/plugin/FTS.h"

#include "ftsudr/support/Analyzers.h"
#include "ftsudr/support/FTSHelper.h"
#include "ftsudr/support/FTSIndex.h"
#include "ftsudr/support/FTSUtils.h"
#include "ftsudr/support/IndexLock.h"
#include "ftsudr/support/LuceneAnalyzerFactory.h"
#include "ftsudr/support/Relations.h"

#include <lucene++/FSDirectory.h>
#include <lucene++/IndexWriter.h>
#include <lucene++/LuceneException.h>
#include <lucene++/StringUtils.h>

#include <filesystem>
#include <list>
#include <memory>
#include <system_error>

namespace {

constexpr unsigned directoryBytes = 1020;

// The row of one system analyzer: its name and whether it takes stop words.
FB_UDR_MESSAGE(AnalyzerRow, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                             analyzerName)(FB_BOOLEAN, stopWordsSupported));

void writeAnalyzerRow(AnalyzerRow::Type* out, const FtsUDR::AnalyzerInfo& info)
{
    FtsUDR::setText(out->analyzerName, out->analyzerNameNull, info.analyzerName);
    FtsUDR::setBoolean(out->stopWordsSupported, out->stopWordsSupportedNull, info.stopWordsSupported);
}

} // namespace

// getFTSDirectory: the full-text directory of the database, as the settings name it.
FB_UDR_BEGIN_FUNCTION(getFTSDirectory)

FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(directoryBytes, FtsUDR::CharSetUtf8), directory));

FTS_UDR_UTF8_CHARSET

FB_UDR_EXECUTE_FUNCTION
{
    const std::filesystem::path directory = FtsUDR::getFtsDirectory(status, context);
    FtsUDR::setText(out->directory, out->directoryNull, directory.native());
}

FB_UDR_END_FUNCTION

// systemAnalyzers: every system analyzer with its stop-word flag, in the catalogue's order.
FB_UDR_BEGIN_PROCEDURE(systemAnalyzers)

using OutMessage = AnalyzerRow;

FB_UDR_CONSTRUCTOR, analyzerFactory(std::make_unique<FtsUDR::LuceneAnalyzerFactory>()) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FtsUDR::LuceneAnalyzerFactory> analyzerFactory;

FB_UDR_EXECUTE_PROCEDURE
{
    infos = procedure->analyzerFactory->getAnalyzerInfos();
    position = infos.cbegin();
}

std::list<FtsUDR::AnalyzerInfo> infos;
std::list<FtsUDR::AnalyzerInfo>::const_iterator position;

FB_UDR_FETCH_PROCEDURE
{
    if (position == infos.cend())
        return false;
    writeAnalyzerRow(out, *position);
    ++position;
    return true;
}

FB_UDR_END_PROCEDURE

// getSystemAnalyzer: the one system analyzer of that name, with the name as given.
FB_UDR_BEGIN_PROCEDURE(getSystemAnalyzer)

using InMessage = FtsUDR::NameMessage;
using OutMessage = AnalyzerRow;

FB_UDR_CONSTRUCTOR, analyzerFactory(std::make_unique<FtsUDR::LuceneAnalyzerFactory>()) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FtsUDR::LuceneAnalyzerFactory> analyzerFactory;

FB_UDR_EXECUTE_PROCEDURE
{
    if (in->nameNull) {
        out->analyzerNameNull = FB_TRUE;
        out->stopWordsSupportedNull = FB_TRUE;
        return;
    }
    writeAnalyzerRow(out, procedure->analyzerFactory->getAnalyzerInfo(status, FtsUDR::textOf(in->name)));
    pending = true;
}

FTS_UDR_ONE_ROW

FB_UDR_END_PROCEDURE

// hasSystemAnalyzer: whether the name is a system analyzer; false for NULL.
FB_UDR_BEGIN_FUNCTION(hasSystemAnalyzer)

using InMessage = FtsUDR::NameMessage;
FB_UDR_MESSAGE(OutMessage, (FB_BOOLEAN, exists));

FB_UDR_CONSTRUCTOR, analyzerFactory(std::make_unique<FtsUDR::LuceneAnalyzerFactory>()) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FtsUDR::LuceneAnalyzerFactory> analyzerFactory;

FB_UDR_EXECUTE_FUNCTION
{
    const bool exists = !in->nameNull && analyzerFactory->hasAnalyzer(FtsUDR::textOf(in->name));
    FtsUDR::setBoolean(out->exists, out->existsNull, exists);
}

FB_UDR_END_FUNCTION

// getAnalyzerStopWords: the stop words of a system or user analyzer, each once;
// no rows for a NULL or unknown name.
FB_UDR_BEGIN_PROCEDURE(getAnalyzerStopWords)

using InMessage = FtsUDR::NameMessage;
using OutMessage = FtsUDR::NameMessage;

FB_UDR_CONSTRUCTOR, analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master)) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;

FB_UDR_EXECUTE_PROCEDURE
{
    if (in->nameNull)
        return;
    FtsUDR::AutoRelease<Firebird::IAttachment> attachment(context->getAttachment(status));
    FtsUDR::AutoRelease<Firebird::ITransaction> transaction(context->getTransaction(status));
    const unsigned sqlDialect = FtsUDR::getSqlDialect(status, attachment.get());
    words = procedure->analyzers->getStopWords(status, attachment.get(), transaction.get(), sqlDialect,
                                               FtsUDR::textOf(in->name));
    position = words.begin();
}

FtsUDR::StopWordSet words;
FtsUDR::StopWordSet::iterator position;

FB_UDR_FETCH_PROCEDURE
{
    if (!words || position == words.end())
        return false;
    FtsUDR::setText(out->name, out->nameNull, Lucene::StringUtils::toUTF8(*position));
    ++position;
    return true;
}

FB_UDR_END_PROCEDURE

namespace {

constexpr const char* defaultIndexAnalyzer = "STANDARD";

// The analyzer name that createIndex stores: STANDARD for NULL or empty,
// otherwise the name with its ASCII letters in capitals.
std::string indexAnalyzerName(const Firebird::FbVarChar<FtsUDR::MaxMetaNameBytes>& name, ISC_SHORT null)
{
    std::string analyzer = FtsUDR::textOf(name, null);
    if (analyzer.empty())
        return defaultIndexAnalyzer;
    for (char& c : analyzer) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return analyzer;
}

// The key field kinds that an index accepts: SMALLINT, INTEGER, BIGINT and
// INT128 of scale 0, and 16 bytes of CHAR in character set OCTETS.
bool isSupportedKeyField(const FTSMetadata::RelationFieldInfo& field)
{
    const bool integer = field.fieldType == 7 || field.fieldType == 8 || field.fieldType == 16 || field.fieldType == 26;
    if (integer && field.fieldScale == 0)
        return true;
    return field.fieldType == 14 && field.characterSetId == FtsUDR::CharSetOctets && field.fieldLength == 16;
}

// Relation types whose key may be chosen automatically: tables and the two
// kinds of global temporary tables.
bool keyCanBeChosen(int relationType)
{
    return relationType == 0 || relationType == 4 || relationType == 5;
}

// The full-text directory, which must exist: "Fts directory "%s" not exists".
std::filesystem::path existingFtsDirectory(FB_UDR_STATUS_TYPE* status, Firebird::IExternalContext* context)
{
    const std::filesystem::path directory = FtsUDR::getFtsDirectory(status, context);
    if (!FtsUDR::isExistingDirectory(directory))
        FtsUDR::throwException(status, "Fts directory \"%s\" not exists", directory.c_str());
    return directory;
}

FB_UDR_MESSAGE(IndexNameMessage, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), indexName));

FB_UDR_MESSAGE(IndexFieldMessage,
               (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), fieldName));

FB_UDR_MESSAGE(IndexFieldBoostMessage, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                        indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                                   fieldName)(FB_DOUBLE, boost));

} // namespace

// createIndex: a new definition in state N with its key field, given or chosen.
FB_UDR_BEGIN_PROCEDURE(createIndex)

FB_UDR_MESSAGE(InMessage,
               (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                           relationName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                         analyzerName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                                       keyFieldName)(FB_BLOB, description));

FTS_UDR_INDEX_REPOSITORIES

FB_UDR_EXECUTE_PROCEDURE
{
    const std::string_view indexName = FtsUDR::textOf(in->indexName);
    const std::string_view relationName = FtsUDR::textOf(in->relationName);
    const std::string analyzerName = indexAnalyzerName(in->analyzerName, in->analyzerNameNull);
    const FtsUDR::CallContext call(status, context);
    Firebird::IAttachment* attachment = call.attachment.get();
    Firebird::ITransaction* transaction = call.transaction.get();
    const unsigned dialect = call.sqlDialect;

    const FTSMetadata::RelationInfo relation =
        procedure->relations->getRelationInfo(status, attachment, transaction, dialect, relationName);
    if (procedure->indexRepository->hasIndex(status, attachment, transaction, dialect, indexName))
        FtsUDR::throwException(status, "Index \"%.*s\" already exists", int(indexName.size()), indexName.data());
    if (!procedure->analyzers->hasAnalyzer(status, attachment, transaction, dialect, analyzerName))
        FtsUDR::throwException(status, "Analyzer \"%s\" not exists", analyzerName.c_str());
    procedure->indexRepository->createIndex(status, attachment, transaction, dialect, indexName, relationName,
                                            analyzerName, in->descriptionNull ? nullptr : &in->description);

    std::string keyFieldName;
    if (!in->keyFieldNameNull) {
        keyFieldName = FtsUDR::textOf(in->keyFieldName);
    } else {
        if (!keyCanBeChosen(relation.relationType))
            FtsUDR::throwException(status, "It is not possible to automatically determine the key field for this "
                                           "type of relation. Please specify this explicitly.");
        FTSMetadata::RelationFieldList keyFields;
        procedure->relations->fillPrimaryKeyFields(status, attachment, transaction, dialect, relationName, keyFields);
        if (keyFields.size() > 1)
            FtsUDR::throwException(status, "The primary key of the relation is composite. The FTS index does not "
                                           "support composite keys. Please specify the key field explicitly.");
        if (keyFields.size() == 1)
            keyFieldName = keyFields.front().fieldName;
        else if (relation.relationType == 0)
            keyFieldName = FTSMetadata::DbKeyFieldName;
        else
            FtsUDR::throwException(status, "The key field is not specified.");
    }

    if (keyFieldName == FTSMetadata::DbKeyFieldName) {
        if (relation.relationType != 0)
            FtsUDR::throwException(status, "Using \"RDB$DB_KEY\" as a key is supported only for regular tables.");
    } else if (!isSupportedKeyField(procedure->relations->getField(status, attachment, transaction, dialect,
                                                                   relationName, keyFieldName))) {
        FtsUDR::throwException(status, "Unsupported data type for the key field. Supported data types: SMALLINT, "
                                       "INTEGER, BIGINT, CHAR(16) CHARACTER SET OCTETS, BINARY(16).");
    }
    procedure->indexRepository->addIndexField(status, attachment, transaction, dialect, indexName, keyFieldName, true,
                                              1.0, true);
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE

// dropIndex: the definition, with its fields, and the index directory.
FB_UDR_BEGIN_PROCEDURE(dropIndex)

using InMessage = IndexNameMessage;

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const std::string_view indexName = FtsUDR::textOf(in->indexName);
    {
        const FtsUDR::CallContext call(status, context);
        procedure->indexRepository->dropIndex(status, call.attachment.get(), call.transaction.get(), call.sqlDialect,
                                              indexName);
    }
    const std::filesystem::path ftsDirectory = FtsUDR::getFtsDirectory(status, context);
    // A name that names no index directory deletes the definition only.
    if (!FtsUDR::indexDirectoryExists(ftsDirectory, indexName))
        return;
    const std::filesystem::path directory = FtsUDR::indexDirectoryPath(ftsDirectory, indexName);
    std::error_code error;
    const std::uintmax_t removed = std::filesystem::remove_all(directory, error);
    if (error || removed == 0 || removed == static_cast<std::uintmax_t>(-1))
        FtsUDR::throwException(status, "Cannot delete index directory \"%s\".", directory.c_str());
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE

// setIndexActive: C or U becomes I when deactivated, I becomes U when activated.
FB_UDR_BEGIN_PROCEDURE(setIndexActive)

FB_UDR_MESSAGE(InMessage,
               (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), indexName)(FB_BOOLEAN, active));

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    if (in->indexNameNull)
        FtsUDR::throwException(status, "Index name can not be NULL");
    const std::string_view indexName = FtsUDR::textOf(in->indexName);
    const FtsUDR::CallContext call(status, context);
    const FTSMetadata::FTSIndex index = procedure->indexRepository->getIndex(
        status, call.attachment.get(), call.transaction.get(), call.sqlDialect, indexName, false);
    const char* next = nullptr;
    if (in->active == FB_FALSE) {
        if (index.status == FTSMetadata::IndexStatusComplete || index.status == FTSMetadata::IndexStatusToRebuild)
            next = FTSMetadata::IndexStatusInactive;
    } else if (index.status == FTSMetadata::IndexStatusInactive) {
        next = FTSMetadata::IndexStatusToRebuild;
    }
    if (next)
        procedure->indexRepository->setIndexStatus(status, call.attachment.get(), call.transaction.get(),
                                                   call.sqlDialect, indexName, next);
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE

// addIndexField: one more field, any type, with its boost or none.
FB_UDR_BEGIN_PROCEDURE(addIndexField)

using InMessage = IndexFieldBoostMessage;

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    procedure->indexRepository->addIndexField(status, call.attachment.get(), call.transaction.get(), call.sqlDialect,
                                              FtsUDR::textOf(in->indexName), FtsUDR::textOf(in->fieldName), false,
                                              in->boost, in->boostNull != 0);
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE

// dropIndexField: the field goes, the key field as any other; the index becomes U.
FB_UDR_BEGIN_PROCEDURE(dropIndexField)

using InMessage = IndexFieldMessage;

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    procedure->indexRepository->dropIndexField(status, call.attachment.get(), call.transaction.get(), call.sqlDialect,
                                               FtsUDR::textOf(in->indexName), FtsUDR::textOf(in->fieldName));
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE

// setIndexFieldBoost: the field's boost, or none; the index becomes U.
FB_UDR_BEGIN_PROCEDURE(setIndexFieldBoost)

using InMessage = IndexFieldBoostMessage;

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const FtsUDR::CallContext call(status, context);
    procedure->indexRepository->setIndexFieldBoost(status, call.attachment.get(), call.transaction.get(),
                                                   call.sqlDialect, FtsUDR::textOf(in->indexName),
                                                   FtsUDR::textOf(in->fieldName), in->boost, in->boostNull != 0);
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE

// rebuildIndex: the Lucene index emptied and filled anew from the relation as
// the caller's transaction sees it; the index becomes C.
FB_UDR_BEGIN_PROCEDURE(rebuildIndex)

using InMessage = IndexNameMessage;

FTS_UDR_INDEX_REPOSITORY

FB_UDR_EXECUTE_PROCEDURE
{
    const std::string_view indexName = FtsUDR::textOf(in->indexName);
    const std::filesystem::path ftsDirectory = existingFtsDirectory(status, context);
    const FtsUDR::CallContext call(status, context);
    Firebird::IAttachment* attachment = call.attachment.get();
    Firebird::ITransaction* transaction = call.transaction.get();
    FTSMetadata::FTSIndex index =
        procedure->indexRepository->getIndex(status, attachment, transaction, call.sqlDialect, indexName, true);
    try {
        const std::unique_ptr<FtsUDR::FTSPreparedIndex> prepared =
            FtsUDR::prepareFtsIndex(status, context->getMaster(), attachment, transaction, call.sqlDialect,
                                    std::move(index), ftsDirectory, false);
        prepared->deleteAll(status);
        prepared->commit(status);
        prepared->rebuild(status, attachment, transaction);
        prepared->optimize(status);
        prepared->commit(status);
        prepared->close(status);
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
    procedure->indexRepository->setIndexStatus(status, attachment, transaction, call.sqlDialect, indexName,
                                               FTSMetadata::IndexStatusComplete);
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE

// optimizeIndex: the Lucene index merged into one segment; the state stays.
FB_UDR_BEGIN_PROCEDURE(optimizeIndex)

using InMessage = IndexNameMessage;

FB_UDR_CONSTRUCTOR, indexRepository(std::make_unique<FTSMetadata::FTSIndexRepository>(master)),
    analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master))
{}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::FTSIndexRepository> indexRepository;
std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;

FB_UDR_EXECUTE_PROCEDURE
{
    const std::string_view indexName = FtsUDR::textOf(in->indexName);
    const std::filesystem::path ftsDirectory = existingFtsDirectory(status, context);
    const FtsUDR::CallContext call(status, context);
    Firebird::IAttachment* attachment = call.attachment.get();
    Firebird::ITransaction* transaction = call.transaction.get();
    const FTSMetadata::FTSIndex index =
        procedure->indexRepository->getIndex(status, attachment, transaction, call.sqlDialect, indexName, false);
    const std::filesystem::path path = FtsUDR::indexDirectoryPath(ftsDirectory, indexName);
    if (!FtsUDR::indexDirectoryExists(ftsDirectory, indexName))
        FtsUDR::throwException(status, "Index directory \"%s\" not exists.", path.c_str());
    try {
        const Lucene::FSDirectoryPtr directory = FtsUDR::openIndexDirectory(path);
        const Lucene::AnalyzerPtr analyzer =
            procedure->analyzers->createAnalyzer(status, attachment, transaction, call.sqlDialect, index.analyzer);
        const Lucene::IndexWriterPtr writer = Lucene::newLucene<Lucene::IndexWriter>(
            directory, analyzer, false, Lucene::IndexWriter::MaxFieldLengthUNLIMITED);
        try {
            writer->optimize();
            writer->close();
        } catch (const Lucene::LuceneException&) {
            // The writer's lock on the directory must not outlive the call.
            try {
                writer->rollback();
            } catch (const Lucene::LuceneException&) {
            }
            throw;
        }
        directory->close();
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE
