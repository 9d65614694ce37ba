/*
 * Answers questions about relations and their fields by querying Firebird's system tables. A
 * lookup puts the checked names into an input message, prepares its statement through a cached
 * member of the helper and lets forEachRow deliver rows into an output message, from which a
 * callback copies the values. Lookups of a single relation or field throw when nothing is found,
 * existence checks return false, and list lookups add nothing. RDB$DB_KEY has no row in the system
 * tables, so the field lookups answer it from the code without a query.
 */
#include "ftsudr/support/Relations.h"

#include "ftsudr/support/FtsUdr.h"
#include "ftsudr/support/Messages.h"

#include <cstring>

namespace FTSMetadata {

namespace {

// The CASE supplies a type where RDB$RELATION_TYPE is NULL: 1 if the relation has a view
// definition in RDB$VIEW_BLR, 0 if not. A stored type passes through, so 4 stays 4. TRIM drops the
// blanks that pad the name column, and COALESCE turns a missing system flag into 0.
constexpr const char* SQL_RELATION_INFO = R"(
SELECT
  TRIM(R.RDB$RELATION_NAME) AS RDB$RELATION_NAME,
  CASE
    WHEN R.RDB$RELATION_TYPE IS NOT NULL THEN R.RDB$RELATION_TYPE
    ELSE IIF(R.RDB$VIEW_BLR IS NULL, 0, 1)
  END AS RDB$RELATION_TYPE,
  COALESCE(R.RDB$SYSTEM_FLAG, 0) AS RDB$SYSTEM_FLAG
FROM RDB$RELATIONS R
WHERE R.RDB$RELATION_NAME = ?
)";

// A count yields one row even when nothing matches, so an unknown relation gives 0 and
// countAboveZero can decide from that row alone.
constexpr const char* SQL_RELATION_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM RDB$RELATIONS
WHERE RDB$RELATION_NAME = ?
)";

// The columns of the relation field message, shared by three statements.
#define FTS_RELATION_FIELD_COLUMNS                                                                                     \
    "\nSELECT\n"                                                                                                       \
    "    TRIM(RF.RDB$RELATION_NAME) AS RDB$RELATION_NAME\n"                                                            \
    "  , TRIM(RF.RDB$FIELD_NAME) AS RDB$FIELD_NAME\n"                                                                  \
    "  , F.RDB$FIELD_TYPE\n"                                                                                           \
    "  , F.RDB$FIELD_LENGTH\n"                                                                                         \
    "  , F.RDB$CHARACTER_LENGTH\n"                                                                                     \
    "  , F.RDB$CHARACTER_SET_ID\n"                                                                                     \
    "  , F.RDB$FIELD_SUB_TYPE\n"                                                                                       \
    "  , F.RDB$FIELD_PRECISION\n"                                                                                      \
    "  , F.RDB$FIELD_SCALE\n"

// A row of RDB$RELATION_FIELDS names its domain in RDB$FIELD_SOURCE; type, length, scale and
// character set are read from that domain's row in RDB$FIELDS, hence the join. The column list
// relies on the aliases RF and F, so a statement with a FROM clause of its own has to define both.
#define FTS_RELATION_FIELDS_FROM                                                                                       \
    "FROM RDB$RELATION_FIELDS RF\n"                                                                                    \
    "JOIN RDB$FIELDS F\n"                                                                                              \
    "  ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"

// The parameters are bound by position: the relation name first, then the field name, as
// TwoNamesMessage holds them.
constexpr const char* SQL_RELATION_FIELD =
    FTS_RELATION_FIELD_COLUMNS FTS_RELATION_FIELDS_FROM "WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME = ?\n";

constexpr const char* SQL_RELATION_FIELD_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM RDB$RELATION_FIELDS
WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?
)";

// No order is set here, so a field's place in the result says nothing about its position in the
// relation.
constexpr const char* SQL_RELATION_FIELDS =
    FTS_RELATION_FIELD_COLUMNS FTS_RELATION_FIELDS_FROM "WHERE RF.RDB$RELATION_NAME = ?\n";

// Goes from the primary key constraint through its index to one segment row per key column, then
// to the column and its domain. A key over two columns gives two rows, a relation without a
// primary key none. RF is joined on the relation name as well, because other relations may have a
// field of the same name.
constexpr const char* SQL_RELATION_KEY_FIELDS =
    FTS_RELATION_FIELD_COLUMNS "FROM RDB$RELATION_CONSTRAINTS RC\n"
                               "JOIN RDB$INDEX_SEGMENTS INDS\n"
                               "  ON INDS.RDB$INDEX_NAME = RC.RDB$INDEX_NAME\n"
                               "JOIN RDB$RELATION_FIELDS RF\n"
                               "  ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME\n"
                               " AND RF.RDB$FIELD_NAME = INDS.RDB$FIELD_NAME\n"
                               "JOIN RDB$FIELDS F\n"
                               "  ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"
                               "WHERE RC.RDB$RELATION_NAME = ?\n"
                               "  AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'\n";

#undef FTS_RELATION_FIELDS_FROM
#undef FTS_RELATION_FIELD_COLUMNS

// Has prepare fetch the statement's metadata along with it, which saves separate requests for it
// later.
constexpr unsigned prefetchMetadata = Firebird::IStatement::PREPARE_PREFETCH_METADATA;

// Fields receive the columns of SQL_RELATION_INFO by position, not by name, and the engine
// converts each value to the type declared here.
FB_MESSAGE(RelationInfoOutput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            relationName)(FB_INTEGER, relationType)(FB_SMALLINT, systemFlag));

// Matches FTS_RELATION_FIELD_COLUMNS one for one, nine fields for nine columns. A column added,
// removed or moved there needs the same change here, or values land in the wrong fields.
FB_MESSAGE(RelationFieldOutput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            relationName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                          fieldName)(FB_SMALLINT, fieldType)(FB_SMALLINT, fieldLength)(FB_SMALLINT, characterLength)(
               FB_SMALLINT, characterSetId)(FB_SMALLINT, fieldSubType)(FB_SMALLINT, fieldPrecision)(FB_SMALLINT,
                                                                                                    fieldScale));

// Turns NULL into 0, as for the character length of a numeric column. Callers cannot tell such a 0
// from a stored one.
short numberOf(ISC_SHORT value, ISC_SHORT null)
{
    return null ? 0 : value;
}

// Builds an object with its own copies of the texts, because the message is a single buffer that
// the next row overwrites.
RelationFieldInfo fieldFromRow(const RelationFieldOutput& row)
{
    return RelationFieldInfo(
        FtsUDR::textOf(row->relationName, row->relationNameNull), FtsUDR::textOf(row->fieldName, row->fieldNameNull),
        numberOf(row->fieldType, row->fieldTypeNull), numberOf(row->fieldLength, row->fieldLengthNull),
        numberOf(row->characterLength, row->characterLengthNull),
        numberOf(row->characterSetId, row->characterSetIdNull), numberOf(row->fieldSubType, row->fieldSubTypeNull),
        numberOf(row->fieldPrecision, row->fieldPrecisionNull), numberOf(row->fieldScale, row->fieldScaleNull));
}

} // namespace

// dbKey is computed from this->fieldName because the parameter of that name has already been moved
// from. Members are initialised in declaration order, so dbKey must stay declared after fieldName.
RelationFieldInfo::RelationFieldInfo(std::string relationName, std::string fieldName, short fieldType,
                                     short fieldLength, short characterLength, short characterSetId, short fieldSubType,
                                     short fieldPrecision, short fieldScale)
    : relationName(std::move(relationName)), fieldName(std::move(fieldName)), fieldType(fieldType),
      fieldLength(fieldLength), characterLength(characterLength), characterSetId(characterSetId),
      fieldSubType(fieldSubType), fieldPrecision(fieldPrecision), fieldScale(fieldScale),
      dbKey(this->fieldName == DbKeyFieldName)
{}

// The pointer is kept and used for the messages of later lookups, so it must stay valid as long as
// the helper is in use.
RelationHelper::RelationHelper(Firebird::IMaster* master) : master(master) {}

RelationInfo RelationHelper::getRelationInfo(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                             Firebird::ITransaction* transaction, unsigned sqlDialect,
                                             std::string_view relationName)
{
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, relationName, "Relation");
    RelationInfoOutput output(status, master);
    Firebird::IStatement* statement =
        stmtRelationInfo.prepare(status, attachment, transaction, sqlDialect, SQL_RELATION_INFO, prefetchMetadata);
    // A separate flag is needed because an untouched RelationInfo looks like an ordinary table:
    // type 0 and no system flag.
    bool found = false;
    RelationInfo info;
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           found = true;
                           info.relationName = FtsUDR::textOf(output->relationName, output->relationNameNull);
                           info.relationType = output->relationTypeNull ? 0 : output->relationType;
                           // Any value other than 0 counts as a system relation; NULL counts as a
                           // user relation.
                           info.systemFlag = !output->systemFlagNull && output->systemFlag != 0;
                           return false;
                       });
    // The name is a view without a guaranteed terminating zero, so its length is passed with it.
    // The length fits an int, since fillName has already refused names above 252 bytes.
    if (!found)
        FtsUDR::throwException(status, "Relation \"%.*s\" not exists", int(relationName.size()), relationName.data());
    return info;
}

// An unknown relation gives false here, where getRelationInfo throws; a name that is too long
// still raises an error.
bool RelationHelper::relationExists(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                    Firebird::ITransaction* transaction, unsigned sqlDialect,
                                    std::string_view relationName)
{
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, relationName, "Relation");
    return FtsUDR::countAboveZero(status, master, stmtRelationExists, attachment, transaction, sqlDialect,
                                  SQL_RELATION_EXISTS, prefetchMetadata, input);
}

RelationFieldInfo RelationHelper::getField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                           Firebird::ITransaction* transaction, unsigned sqlDialect,
                                           std::string_view relationName, std::string_view fieldName)
{
    // Both names are checked before the RDB$DB_KEY branch, which returns without reaching the
    // checks in fillNames.
    FtsUDR::checkMetaName(status, relationName, "Relation");
    FtsUDR::checkMetaName(status, fieldName, "Field");
    // The description is fixed: type 14, length 8 in bytes and in characters, character set 1, and
    // 0 for sub-type, precision and scale. The relation is not looked up, so this succeeds for an
    // unknown one too.
    if (fieldName == DbKeyFieldName)
        return RelationFieldInfo(std::string(relationName), std::string(fieldName), 14, 8, 8, 1, 0, 0, 0);
    FtsUDR::TwoNamesMessage input(status, master);
    FtsUDR::fillNames(status, input, relationName, "Relation", fieldName, "Field");
    RelationFieldOutput output(status, master);
    Firebird::IStatement* statement =
        stmtRelationField.prepare(status, attachment, transaction, sqlDialect, SQL_RELATION_FIELD, prefetchMetadata);
    // RelationFieldInfo has no default constructor, so a list carries the result out of the
    // callback: empty if the field is unknown, otherwise one entry, as the callback stops after
    // the first row.
    RelationFieldList found;
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           found.push_back(fieldFromRow(output));
                           return false;
                       });
    if (found.empty())
        FtsUDR::throwException(status, "Field \"%.*s\" not found in relation \"%.*s\".", int(fieldName.size()),
                               fieldName.data(), int(relationName.size()), relationName.data());
    return found.front();
}

bool RelationHelper::fieldExists(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                 Firebird::ITransaction* transaction, unsigned sqlDialect,
                                 std::string_view relationName, std::string_view fieldName)
{
    // True for any relation name, whether or not such a relation exists, and before either name is
    // checked.
    if (fieldName == DbKeyFieldName)
        return true;
    FtsUDR::TwoNamesMessage input(status, master);
    FtsUDR::fillNames(status, input, relationName, "Relation", fieldName, "Field");
    return FtsUDR::countAboveZero(status, master, stmtFieldExists, attachment, transaction, sqlDialect,
                                  SQL_RELATION_FIELD_EXISTS, prefetchMetadata, input);
}

void RelationHelper::fillRelationFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                        Firebird::ITransaction* transaction, unsigned sqlDialect,
                                        std::string_view relationName, RelationFieldList& fields)
{
    fillFields(status, attachment, transaction, sqlDialect, stmtRelationFields, SQL_RELATION_FIELDS, relationName,
               fields);
}

// An empty result can mean that the relation has no primary key or that it does not exist;
// relationExists tells the two apart.
void RelationHelper::fillPrimaryKeyFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                          Firebird::ITransaction* transaction, unsigned sqlDialect,
                                          std::string_view relationName, RelationFieldList& fields)
{
    fillFields(status, attachment, transaction, sqlDialect, stmtKeyFields, SQL_RELATION_KEY_FIELDS, relationName,
               fields);
}

// Shared by both list lookups. The statement and the SQL text must stay paired: the statement is
// prepared on first use and kept, so each text needs a CachedStatement of its own.
void RelationHelper::fillFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                Firebird::ITransaction* transaction, unsigned sqlDialect,
                                FtsUDR::CachedStatement& statement, const char* sql, std::string_view relationName,
                                RelationFieldList& fields)
{
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, relationName, "Relation");
    RelationFieldOutput output(status, master);
    Firebird::IStatement* prepared =
        statement.prepare(status, attachment, transaction, sqlDialect, sql, prefetchMetadata);
    FtsUDR::forEachRow(status, prepared, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           // Rows are appended and earlier entries of the list stay, so a caller
                           // that reuses a list has to clear it first. Returning true asks for the
                           // next row.
                           fields.push_back(fieldFromRow(output));
                           return true;
                       });
}

} // namespace FTSMetadata
