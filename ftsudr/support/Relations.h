#pragma once

// What the plug-in reads of the relations of the user's database from the
// engine's system tables: existence and type of a relation, its fields, their
// type descriptions and the fields of its primary key. It only reads.

#include "ftsudr/support/FBUtils.h"

#include <firebird/Interface.h>

#include <list>
#include <string>
#include <string_view>

namespace FTSMetadata {

// The pseudo-field that every relation has without a row in RDB$RELATION_FIELDS.
inline constexpr std::string_view DbKeyFieldName = "RDB$DB_KEY";

struct RelationInfo
{
    std::string relationName;
    // RDB$RELATION_TYPE: 0 table, 1 view, 2 external, 3 virtual, 4 and 5 temporary tables.
    int relationType = 0;
    bool systemFlag = false;
};

class RelationFieldInfo
{
public:
    RelationFieldInfo(std::string relationName, std::string fieldName, short fieldType, short fieldLength,
                      short characterLength, short characterSetId, short fieldSubType, short fieldPrecision,
                      short fieldScale);

    std::string relationName;
    std::string fieldName;
    short fieldType;
    short fieldLength;
    short characterLength;
    short characterSetId;
    short fieldSubType;
    short fieldPrecision;
    short fieldScale;
    // The field is RDB$DB_KEY.
    bool dbKey;
};

using RelationFieldList = std::list<RelationFieldInfo>;

// Names are at most 252 bytes (a longer one is refused before any statement
// runs); the engine compares them with the stored names, trailing blanks
// ignored, letter case kept. Each query is prepared on its first use and kept
// for the reader's life, in the attachment that prepared it.
class RelationHelper
{
public:
    explicit RelationHelper(Firebird::IMaster* master);

    RelationInfo getRelationInfo(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                 Firebird::ITransaction* transaction, unsigned sqlDialect,
                                 std::string_view relationName);
    bool relationExists(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                        Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view relationName);
    RelationFieldInfo getField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                               Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view relationName,
                               std::string_view fieldName);
    bool fieldExists(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                     Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view relationName,
                     std::string_view fieldName);
    void fillRelationFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                            Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view relationName,
                            RelationFieldList& fields);
    void fillPrimaryKeyFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                              Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view relationName,
                              RelationFieldList& fields);

private:
    void fillFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                    Firebird::ITransaction* transaction, unsigned sqlDialect, FtsUDR::CachedStatement& statement,
                    const char* sql, std::string_view relationName, RelationFieldList& fields);

    Firebird::IMaster* master;
    FtsUDR::CachedStatement stmtRelationInfo;
    FtsUDR::CachedStatement stmtRelationExists;
    FtsUDR::CachedStatement stmtRelationField;
    FtsUDR::CachedStatement stmtFieldExists;
    FtsUDR::CachedStatement stmtRelationFields;
    FtsUDR::CachedStatement stmtKeyFields;
};

} // namespace FTSMetadata
