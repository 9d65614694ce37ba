#pragma once

// The definitions of the full-text indexes, kept in FTS$INDICES (one row per
// index: relation, analyzer, description, state) and FTS$INDEX_SEGMENTS (one
// row per indexed field, the key among them), and the repository that is their
// only writer. Everything runs in the caller's attachment and transaction; the
// repository never commits or rolls back.

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"

#include <firebird/Interface.h>
#include <firebird/Message.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace FtsUDR {

// The name as it stands in SQL of the dialect: RDB$DB_KEY, and every name in
// dialect 1, as it is; otherwise between double quotes, inner ones doubled.
std::string escapeMetaName(unsigned sqlDialect, std::string_view name);

} // namespace FtsUDR

namespace FTSMetadata {

// The states of FTS$INDEX_STATUS.
inline constexpr const char* IndexStatusNew = "N";
inline constexpr const char* IndexStatusComplete = "C";
inline constexpr const char* IndexStatusToRebuild = "U";
inline constexpr const char* IndexStatusInactive = "I";

// The kind of an index key.
enum class FTSKeyType : int {
    NONE = 0,
    // The record's RDB$DB_KEY, 8 bytes.
    DB_KEY = 1,
    // A SMALLINT, INTEGER or BIGINT of scale 0.
    INT_ID = 2,
    // 16 bytes in character set OCTETS.
    UUID = 3,
};

// One row of FTS$INDICES as the repository reads it.
FB_MESSAGE(FTSIndexRecord, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                       relationName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                     analyzer)(FB_BLOB, description)(FB_INTL_VARCHAR(4, FtsUDR::CharSetUtf8), status));

struct FTSIndexSegment
{
    FTSIndexSegment(std::string indexName, std::string fieldName, bool key, double boost, bool boostNull,
                    bool fieldExists);

    std::string indexName;
    std::string fieldName;
    bool key;
    double boost;
    bool boostNull;
    // The relation still has the field (RDB$DB_KEY always).
    bool fieldExists;
};

using FTSIndexSegmentList = std::vector<FTSIndexSegment>;

class FTSIndex
{
public:
    explicit FTSIndex(const FTSIndexRecord::Type& record);

    // The first segment of that name; "DB_KEY", as the engine names the column
    // of RDB$DB_KEY, also finds "RDB$DB_KEY".
    FTSIndexSegmentList::const_iterator findSegment(std::string_view fieldName) const;
    // The first key segment.
    FTSIndexSegmentList::const_iterator findKey() const;
    bool checkAllFieldsExists() const;
    // The SELECT of the indexed fields: of the one record whose key is its
    // parameter (byKey), or of every keyed record with an indexed value.
    // "Key field not exists in index "%s"." without a key segment.
    std::string buildSqlSelectFieldValues(Firebird::ThrowStatusWrapper* status, unsigned sqlDialect, bool byKey) const;

    std::string indexName;
    std::string relationName;
    std::string analyzer;
    std::string status;
    FTSIndexSegmentList segments;
    FTSKeyType keyFieldType = FTSKeyType::NONE;
};

using FTSIndexList = std::vector<FTSIndex>;

// Names go to the engine as they are (no trimming, no change of case); one
// longer than 252 bytes is refused before any statement runs.
class FTSIndexRepository
{
public:
    explicit FTSIndexRepository(Firebird::IMaster* master);

    // A new definition in state N; checks nothing.
    void createIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                     Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                     std::string_view relationName, std::string_view analyzerName, const ISC_QUAD* description);
    // Deletes the FTS$INDICES row only; "Index "%s" not exists".
    void dropIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                   Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName);
    void setIndexStatus(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                        Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                        std::string_view indexStatus);
    bool hasIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                  Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName);
    // "Index "%s" not exists" when there is no such row.
    FTSIndex getIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                      Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                      bool withFields);
    // Every definition, ordered by name.
    FTSIndexList allIndexes(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                            Firebird::ITransaction* transaction, unsigned sqlDialect, bool withFields);
    // Appends the segments of the index to the list.
    void fillIndexFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                         Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                         FTSIndexSegmentList& segments);
    bool hasKeyIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                          Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName);
    bool hasIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                       Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                       std::string_view fieldName);
    // Adds a segment after the checks of its index, key and relation; an
    // index in another state than N becomes U.
    void addIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                       Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                       std::string_view fieldName, bool key, double boost, bool boostNull);
    // Both move the index to U, whatever its state.
    void dropIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                        Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                        std::string_view fieldName);
    void setIndexFieldBoost(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                            Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                            std::string_view fieldName, double boost, bool boostNull);
    bool hasIndexByAnalyzer(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                            Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view analyzerName);
    // The names of the indexes in state C that use the analyzer.
    std::unordered_set<std::string> getActiveIndexByAnalyzer(Firebird::ThrowStatusWrapper* status,
                                                             Firebird::IAttachment* attachment,
                                                             Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                             std::string_view analyzerName);

private:
    // Raises "Index "%s" not exists" and "Field "%s" not exists in index "%s"".
    void checkIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                         Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName,
                         std::string_view fieldName);

    Firebird::IMaster* master;
    FtsUDR::CachedStatement stmtHasIndex;
    FtsUDR::CachedStatement stmtGetIndex;
    FtsUDR::CachedStatement stmtIndexFields;
    FtsUDR::CachedStatement stmtActiveIndexByAnalyzer;
};

} // namespace FTSMetadata
