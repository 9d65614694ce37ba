// The routines of full-text search itself: ftsAnalyze (the terms of a text),
// ftsEscapeQuery and ftsSearch (queries over one index), and updateFtsIndexes
// (the change log applied to the indexes).

#include "ftsudr/plugin/FTS.h"

#include "ftsudr/support/Analyzers.h"
#include "ftsudr/support/FTSHelper.h"
#include "ftsudr/support/FTSIndex.h"
#include "ftsudr/support/FTSUtils.h"
#include "ftsudr/support/IndexLock.h"
#include "ftsudr/support/LuceneText.h"
#include "ftsudr/support/Relations.h"

#include <lucene++/Analyzer.h>
#include <lucene++/Document.h>
#include <lucene++/Explanation.h>
#include <lucene++/FSDirectory.h>
#include <lucene++/IndexReader.h>
#include <lucene++/IndexSearcher.h>
#include <lucene++/LuceneException.h>
#include <lucene++/MultiFieldQueryParser.h>
#include <lucene++/Query.h>
#include <lucene++/QueryParser.h>
#include <lucene++/ScoreDoc.h>
#include <lucene++/StringReader.h>
#include <lucene++/StringUtils.h>
#include <lucene++/TermAttribute.h>
#include <lucene++/TokenStream.h>
#include <lucene++/TopDocs.h>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The analyzer that a NULL name stands for.
constexpr const char* defaultAnalyzer = "STANDARD";
// Longest term the output field holds: 8,191 characters take at most 32,764 bytes.
constexpr std::size_t maxTermCharacters = 8191;
constexpr unsigned freeTextBytes = 32765;
// The binary key fields of a hit.
constexpr unsigned dbKeyBytes = 8;
constexpr unsigned uuidBytes = 16;

// The characters that the query syntax reads as operators.
constexpr std::string_view querySyntaxCharacters = "+-!^\"~*?:\\&|()[]{}";

std::string escapeQueryText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (querySyntaxCharacters.find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

// ftsAnalyze: one row per term of the text, in the analyzer's order.
FB_UDR_BEGIN_PROCEDURE(ftsAnalyze)

FB_UDR_MESSAGE(InMessage,
               (FB_BLOB, text)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), analyzerName));
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(freeTextBytes, FtsUDR::CharSetUtf8), term));

FB_UDR_CONSTRUCTOR, analyzers(std::make_unique<FTSMetadata::AnalyzerRepository>(master)) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::AnalyzerRepository> analyzers;

FB_UDR_EXECUTE_PROCEDURE
{
    if (in->textNull)
        return;
    const std::string analyzerName =
        in->analyzerNameNull ? std::string(defaultAnalyzer) : std::string(FtsUDR::textOf(in->analyzerName));
    FtsUDR::AutoRelease<Firebird::IAttachment> attachment(context->getAttachment(status));
    FtsUDR::AutoRelease<Firebird::ITransaction> transaction(context->getTransaction(status));
    const unsigned sqlDialect = FtsUDR::getSqlDialect(status, attachment.get());
    const std::string text = FtsUDR::readStringFromBlob(status, attachment.get(), transaction.get(), &in->text);
    // Lucene++ takes the length of a text as a 32-bit number.
    if (text.size() > std::size_t(std::numeric_limits<int32_t>::max()))
        FtsUDR::throwException(status, "Text of %zu bytes is too long to analyse", text.size());
    try {
        analyzer =
            procedure->analyzers->createAnalyzer(status, attachment.get(), transaction.get(), sqlDialect, analyzerName);
        const Lucene::ReaderPtr reader = Lucene::newLucene<Lucene::StringReader>(
            Lucene::StringUtils::toUnicode(reinterpret_cast<const uint8_t*>(text.data()), int32_t(text.size())));
        tokenStream = analyzer->tokenStream(L"", reader);
        termAttribute = tokenStream->addAttribute<Lucene::TermAttribute>();
        tokenStream->reset();
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

Lucene::AnalyzerPtr analyzer;
Lucene::TokenStreamPtr tokenStream;
Lucene::TermAttributePtr termAttribute;

FB_UDR_FETCH_PROCEDURE
{
    if (!tokenStream || !tokenStream->incrementToken())
        return false;
    const Lucene::String term = termAttribute->term();
    if (term.size() > maxTermCharacters)
        FtsUDR::throwException(status, "Term size exceeds %zu characters", maxTermCharacters);
    FtsUDR::setText(out->term, out->termNull, Lucene::StringUtils::toUTF8(term));
    return true;
}

FB_UDR_END_PROCEDURE

// ftsEscapeQuery: the text with a backslash before each character that the
// query syntax reads as an operator; NULL for NULL.
FB_UDR_BEGIN_FUNCTION(ftsEscapeQuery)

FB_UDR_MESSAGE(InMessage, (FB_INTL_VARCHAR(freeTextBytes, FtsUDR::CharSetUtf8), text));
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(freeTextBytes, FtsUDR::CharSetUtf8), escaped));

FB_UDR_EXECUTE_FUNCTION
{
    if (in->textNull) {
        out->escapedNull = FB_TRUE;
        return;
    }
    const std::string escaped = escapeQueryText(FtsUDR::textOf(in->text));
    // A text can double in length; it is refused, never cut.
    if (escaped.size() > freeTextBytes)
        FtsUDR::throwException(status, "The escaped text of %zu bytes does not fit the %u bytes of the result",
                               escaped.size(), freeTextBytes);
    out->escaped.length = ISC_USHORT(escaped.size());
    std::memcpy(out->escaped.str, escaped.data(), escaped.size());
    out->escapedNull = FB_FALSE;
}

FB_UDR_END_FUNCTION

// ftsSearch: the keys and scores of the records that the query finds in one
// index, best score first, at most the limit.
FB_UDR_BEGIN_PROCEDURE(ftsSearch)

FB_UDR_MESSAGE(InMessage, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                           indexName)(FB_INTL_VARCHAR(freeTextBytes, FtsUDR::CharSetUtf8),
                                      query)(FB_INTEGER, limit)(FB_BOOLEAN, explain));
FB_UDR_MESSAGE(OutMessage,
               (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                relationName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                              keyFieldName)(FB_INTL_VARCHAR(dbKeyBytes, FtsUDR::CharSetOctets),
                                            dbKey)(FB_BIGINT, id)(FB_INTL_VARCHAR(uuidBytes, FtsUDR::CharSetOctets),
                                                                  uuid)(FB_DOUBLE, score)(FB_BLOB, explanation));

FTS_UDR_INDEX_REPOSITORIES

FB_UDR_EXECUTE_PROCEDURE
{
    if (in->indexNameNull)
        FtsUDR::throwException(status, "Index name can not be NULL");
    const std::string indexName(FtsUDR::textOf(in->indexName));
    const std::string queryText = FtsUDR::textOf(in->query, in->queryNull);
    explain = !in->explainNull && in->explain != FB_FALSE;
    const int32_t limit = in->limit;

    const std::filesystem::path ftsDirectory = FtsUDR::getFtsDirectory(status, context);
    attachment.reset(context->getAttachment(status));
    transaction.reset(context->getTransaction(status));
    const unsigned sqlDialect = FtsUDR::getSqlDialect(status, attachment.get());

    const FTSMetadata::FTSIndex index =
        procedure->indexRepository->getIndex(status, attachment.get(), transaction.get(), sqlDialect, indexName, true);
    if (index.status == FTSMetadata::IndexStatusNew || !FtsUDR::indexDirectoryExists(ftsDirectory, indexName))
        throwNotBuilt(status, indexName);
    try {
        const Lucene::FSDirectoryPtr directory =
            FtsUDR::openIndexDirectory(FtsUDR::indexDirectoryPath(ftsDirectory, indexName));
        if (!Lucene::IndexReader::indexExists(directory))
            throwNotBuilt(status, indexName);
        const Lucene::AnalyzerPtr analyzer = procedure->analyzers->createAnalyzer(
            status, attachment.get(), transaction.get(), sqlDialect, index.analyzer);
        searcher = Lucene::newLucene<Lucene::IndexSearcher>(directory, true);

        std::string keyFieldName;
        Lucene::Collection<Lucene::String> fields = Lucene::Collection<Lucene::String>::newInstance();
        for (const FTSMetadata::FTSIndexSegment& segment : index.segments) {
            if (segment.key)
                keyFieldName = segment.fieldName;
            else
                fields.add(FtsUDR::toLuceneString(status, segment.fieldName));
        }
        if (keyFieldName.empty())
            FtsUDR::throwException(status, "Not found key field in FTS index \"%s\".", indexName.c_str());
        unicodeKeyFieldName = FtsUDR::toLuceneString(status, keyFieldName);
        keyField.emplace(procedure->relations->getField(status, attachment.get(), transaction.get(), sqlDialect,
                                                        index.relationName, keyFieldName));

        Lucene::QueryParserPtr parser;
        if (fields.size() == 1) {
            parser = Lucene::newLucene<Lucene::QueryParser>(Lucene::LuceneVersion::LUCENE_CURRENT, fields[0], analyzer);
        } else {
            parser = Lucene::newLucene<Lucene::MultiFieldQueryParser>(Lucene::LuceneVersion::LUCENE_CURRENT, fields,
                                                                      analyzer);
            parser->setDefaultOperator(Lucene::QueryParser::OR_OPERATOR);
        }
        query = parser->parse(FtsUDR::toLuceneString(status, queryText));
        hits = searcher->search(query, limit);
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }

    FtsUDR::setText(out->relationName, out->relationNameNull, index.relationName);
    FtsUDR::setText(out->keyFieldName, out->keyFieldNameNull, keyField->fieldName);
    out->dbKeyNull = FB_TRUE;
    out->idNull = FB_TRUE;
    out->uuidNull = FB_TRUE;
    out->scoreNull = FB_TRUE;
    out->explanationNull = FB_TRUE;
}

FtsUDR::AutoRelease<Firebird::IAttachment> attachment;
FtsUDR::AutoRelease<Firebird::ITransaction> transaction;
bool explain = false;
std::optional<FTSMetadata::RelationFieldInfo> keyField;
Lucene::String unicodeKeyFieldName;
Lucene::IndexSearcherPtr searcher;
Lucene::QueryPtr query;
Lucene::TopDocsPtr hits;
int32_t position = 0;

[[noreturn]] static void throwNotBuilt(FB_UDR_STATUS_TYPE* status, const std::string& indexName)
{
    FtsUDR::throwException(status, "Index \"%s\" exists, but is not build. Please rebuild index.", indexName.c_str());
}

FB_UDR_FETCH_PROCEDURE
{
    if (!hits || position >= hits->scoreDocs.size())
        return false;
    const Lucene::ScoreDocPtr hit = hits->scoreDocs[position];
    try {
        const std::string key = FtsUDR::toUtf8(searcher->doc(hit->doc)->get(unicodeKeyFieldName));
        writeKey(status, key);
        out->score = hit->score;
        out->scoreNull = FB_FALSE;
        if (explain) {
            const std::string text = FtsUDR::toUtf8(searcher->explain(query, hit->doc)->toString());
            FtsUDR::writeStringToBlob(status, attachment.get(), transaction.get(), &out->explanation, text);
            out->explanationNull = FB_FALSE;
        }
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    } catch (const std::invalid_argument& error) {
        FtsUDR::throwStdException(status, error);
    }
    ++position;
    return true;
}

// The stored key into the output field of the key's kind.
void writeKey(FB_UDR_STATUS_TYPE* status, const std::string& key)
{
    const FTSMetadata::RelationFieldInfo& field = *keyField;
    const bool integer = field.fieldType == 7 || field.fieldType == 8 || field.fieldType == 16 || field.fieldType == 26;
    const bool text = field.fieldType == 14 || field.fieldType == 37;
    if (field.dbKey) {
        writeBytes(status, out->dbKey, out->dbKeyNull, key);
    } else if (field.fieldType == 261 && field.fieldSubType == 0) {
        writeBytes(status, out->uuid, out->uuidNull, key);
    } else if (text && field.characterSetId == FtsUDR::CharSetOctets) {
        writeBytes(status, out->uuid, out->uuidNull, key);
    } else if (integer && field.fieldScale == 0) {
        out->id = std::stoll(key);
        out->idNull = FB_FALSE;
    } else {
        FtsUDR::throwException(status, "FTS index does not know the key type.");
    }
}

// The bytes of a hexadecimal key; a key longer than its field is refused, never cut.
template <unsigned N>
static void writeBytes(FB_UDR_STATUS_TYPE* status, Firebird::FbVarChar<N>& field, ISC_SHORT& null,
                       const std::string& hex)
{
    const std::vector<unsigned char> bytes = FtsUDR::hex_to_binary(hex);
    if (bytes.size() > N)
        FtsUDR::throwException(status, "The stored key of %zu bytes does not fit the %u bytes of its output field",
                               bytes.size(), N);
    field.length = ISC_USHORT(bytes.size());
    std::memcpy(field.str, bytes.data(), bytes.size());
    null = FB_FALSE;
}

FB_UDR_END_PROCEDURE

namespace {

constexpr const char* SQL_SELECT_FTS_LOG = R"(
SELECT
    FTS$LOG_ID
  , TRIM(FTS$RELATION_NAME) AS FTS$RELATION_NAME
  , FTS$DB_KEY
  , FTS$REC_UUID
  , FTS$REC_ID
  , FTS$CHANGE_TYPE
FROM FTS$LOG
ORDER BY FTS$LOG_ID
)";

constexpr const char* SQL_DELETE_FTS_LOG = R"(
DELETE FROM FTS$LOG
WHERE FTS$LOG_ID = ?
)";

FB_MESSAGE(LogRow, Firebird::ThrowStatusWrapper,
           (FB_BIGINT, logId)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                              relationName)(FB_VARCHAR(dbKeyBytes), dbKey)(FB_VARCHAR(uuidBytes), uuid)(
               FB_BIGINT, recordId)(FB_INTL_VARCHAR(4, FtsUDR::CharSetUtf8), changeType));

FB_MESSAGE(LogIdMessage, Firebird::ThrowStatusWrapper, (FB_BIGINT, logId));

using PreparedIndexes = std::vector<std::unique_ptr<FtsUDR::FTSPreparedIndex>>;

// A writer transaction that waits for no lock: the caller's own transaction
// may hold the row, and waiting for it would never end.
const unsigned char noWaitTransaction[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_nowait};

} // namespace

// updateFtsIndexes: applies the change log to every index in state C or U and
// deletes the applied rows in the caller's transaction; an index that cannot
// be opened is marked for rebuild and skipped.
FB_UDR_BEGIN_PROCEDURE(updateFtsIndexes)

FTS_UDR_INDEX_REPOSITORY
FtsUDR::CachedStatement stmtDeleteLog;
FtsUDR::CachedStatement stmtSelectLog;

FB_UDR_EXECUTE_PROCEDURE
{
    FtsUDR::AutoRelease<Firebird::IAttachment> attachment(context->getAttachment(status));
    FtsUDR::AutoRelease<Firebird::ITransaction> transaction(context->getTransaction(status));
    const unsigned sqlDialect = FtsUDR::getSqlDialect(status, attachment.get());
    const std::filesystem::path ftsDirectory = FtsUDR::getFtsDirectory(status, context);

    std::unordered_map<std::string, PreparedIndexes> relations;
    FTSMetadata::FTSIndexList indexes =
        procedure->indexRepository->allIndexes(status, attachment.get(), transaction.get(), sqlDialect, true);
    for (FTSMetadata::FTSIndex& index : indexes) {
        if (index.status != FTSMetadata::IndexStatusComplete && index.status != FTSMetadata::IndexStatusToRebuild)
            continue;
        PreparedIndexes& prepared = relations[index.relationName];
        const std::string indexName = index.indexName;
        try {
            prepared.push_back(FtsUDR::prepareFtsIndex(status, procedure->master, attachment.get(), transaction.get(),
                                                       sqlDialect, std::move(index), ftsDirectory, true));
        } catch (const Firebird::FbException&) {
            status->init();
            setIndexToRebuild(status, attachment.get(), sqlDialect, indexName);
        }
    }

    LogIdMessage logId(status, procedure->master);
    Firebird::IStatement* deleteLog =
        procedure->stmtDeleteLog.prepare(status, attachment.get(), transaction.get(), sqlDialect, SQL_DELETE_FTS_LOG,
                                         Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    LogRow row(status, procedure->master);
    Firebird::IStatement* selectLog =
        procedure->stmtSelectLog.prepare(status, attachment.get(), transaction.get(), sqlDialect, SQL_SELECT_FTS_LOG,
                                         Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    try {
        FtsUDR::forEachRow(
            status, selectLog, transaction.get(), nullptr, nullptr, row.getMetadata(), row.getData(), [&] {
                const auto relation = relations.find(FtsUDR::textOf(row->relationName, row->relationNameNull));
                if (relation == relations.end())
                    return true;
                const std::string_view changeType = FtsUDR::textOf(row->changeType);
                for (const auto& index : relation->second)
                    applyChange(status, attachment.get(), transaction.get(), *index, row, changeType);
                logId.clear();
                logId->logId = row->logId;
                deleteLog->execute(status, transaction.get(), logId.getMetadata(), logId.getData(), nullptr, nullptr);
                return true;
            });
        for (auto& [relation, prepared] : relations) {
            for (const auto& index : prepared) {
                index->optimize(status);
                index->commit(status);
                index->close(status);
            }
        }
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

// The change of one log row, through the key column of the index's key kind.
static void applyChange(FB_UDR_STATUS_TYPE* status, Firebird::IAttachment* attachment,
                        Firebird::ITransaction* transaction, FtsUDR::FTSPreparedIndex& index, const LogRow& row,
                        std::string_view changeType)
{
    switch (index.getIndex().keyFieldType) {
    case FTSMetadata::FTSKeyType::INT_ID:
        if (!row->recordIdNull)
            index.updateIndexById(status, attachment, transaction, row->recordId, changeType);
        break;
    case FTSMetadata::FTSKeyType::UUID:
        if (!row->uuidNull)
            index.updateIndexByUuui(status, attachment, transaction,
                                    reinterpret_cast<const unsigned char*>(row->uuid.str), row->uuid.length,
                                    changeType);
        break;
    case FTSMetadata::FTSKeyType::DB_KEY:
        if (!row->dbKeyNull)
            index.updateIndexByDbkey(status, attachment, transaction,
                                     reinterpret_cast<const unsigned char*>(row->dbKey.str), row->dbKey.length,
                                     changeType);
        break;
    case FTSMetadata::FTSKeyType::NONE:
        break;
    }
}

// Marks the index U in a transaction of its own, committed at once; a failure
// is dropped, the update goes on either way.
void setIndexToRebuild(FB_UDR_STATUS_TYPE* status, Firebird::IAttachment* attachment, unsigned sqlDialect,
                       const std::string& indexName)
{
    Firebird::ITransaction* own = nullptr;
    try {
        own = attachment->startTransaction(status, sizeof noWaitTransaction, noWaitTransaction);
        procedure->indexRepository->setIndexStatus(status, attachment, own, sqlDialect, indexName,
                                                   FTSMetadata::IndexStatusToRebuild);
        own->commit(status);
    } catch (const Firebird::FbException&) {
        status->init();
        if (own) {
            try {
                own->rollback(status);
            } catch (const Firebird::FbException&) {
                status->init();
                own->release();
            }
        }
    }
}

FTS_UDR_NO_ROWS

FB_UDR_END_PROCEDURE
