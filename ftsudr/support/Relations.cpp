#include "ftsudr/support/Relations.h"

#include "ftsudr/support/FtsUdr.h"

#include <firebird/Message.h>

#include <cstring>

namespace FTSMetadata {

namespace {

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

constexpr const char* SQL_RELATION_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM RDB$RELATIONS
WHERE RDB$RELATION_NAME = ?
)";

constexpr const char* SQL_RELATION_FIELD = R"(
SELECT
    TRIM(RF.RDB$RELATION_NAME) AS RDB$RELATION_NAME
  , TRIM(RF.RDB$FIELD_NAME) AS RDB$FIELD_NAME
  , F.RDB$FIELD_TYPE
  , F.RDB$FIELD_LENGTH
  , F.RDB$CHARACTER_LENGTH
  , F.RDB$CHARACTER_SET_ID
  , F.RDB$FIELD_SUB_TYPE
  , F.RDB$FIELD_PRECISION
  , F.RDB$FIELD_SCALE
FROM RDB$RELATION_FIELDS RF
JOIN RDB$FIELDS F
  ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME = ?
)";

constexpr const char* SQL_RELATION_FIELD_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM RDB$RELATION_FIELDS
WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?
)";

constexpr const char* SQL_RELATION_FIELDS = R"(
SELECT
    TRIM(RF.RDB$RELATION_NAME) AS RDB$RELATION_NAME
  , TRIM(RF.RDB$FIELD_NAME) AS RDB$FIELD_NAME
  , F.RDB$FIELD_TYPE
  , F.RDB$FIELD_LENGTH
  , F.RDB$CHARACTER_LENGTH
  , F.RDB$CHARACTER_SET_ID
  , F.RDB$FIELD_SUB_TYPE
  , F.RDB$FIELD_PRECISION
  , F.RDB$FIELD_SCALE
FROM RDB$RELATION_FIELDS RF
JOIN RDB$FIELDS F
  ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
WHERE RF.RDB$RELATION_NAME = ?
)";

constexpr const char* SQL_RELATION_KEY_FIELDS = R"(
SELECT
    TRIM(RF.RDB$RELATION_NAME) AS RDB$RELATION_NAME
  , TRIM(RF.RDB$FIELD_NAME) AS RDB$FIELD_NAME
  , F.RDB$FIELD_TYPE
  , F.RDB$FIELD_LENGTH
  , F.RDB$CHARACTER_LENGTH
  , F.RDB$CHARACTER_SET_ID
  , F.RDB$FIELD_SUB_TYPE
  , F.RDB$FIELD_PRECISION
  , F.RDB$FIELD_SCALE
FROM RDB$RELATION_CONSTRAINTS RC
JOIN RDB$INDEX_SEGMENTS INDS
  ON INDS.RDB$INDEX_NAME = RC.RDB$INDEX_NAME
JOIN RDB$RELATION_FIELDS RF
  ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME
 AND RF.RDB$FIELD_NAME = INDS.RDB$FIELD_NAME
JOIN RDB$FIELDS F
  ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
WHERE RC.RDB$RELATION_NAME = ?
  AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'
)";

constexpr unsigned prefetchMetadata = Firebird::IStatement::PREPARE_PREFETCH_METADATA;

FB_MESSAGE(RelationNameInput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), relationName));

FB_MESSAGE(RelationFieldNameInput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            relationName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), fieldName));

FB_MESSAGE(RelationInfoOutput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            relationName)(FB_INTEGER, relationType)(FB_SMALLINT, systemFlag));

FB_MESSAGE(CountOutput, Firebird::ThrowStatusWrapper, (FB_INTEGER, cnt));

FB_MESSAGE(RelationFieldOutput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            relationName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                          fieldName)(FB_SMALLINT, fieldType)(FB_SMALLINT, fieldLength)(FB_SMALLINT, characterLength)(
               FB_SMALLINT, characterSetId)(FB_SMALLINT, fieldSubType)(FB_SMALLINT, fieldPrecision)(FB_SMALLINT,
                                                                                                    fieldScale));

template <class Field> void setName(Field& field, ISC_SHORT& null, std::string_view name)
{
    field.length = ISC_USHORT(name.size());
    std::memcpy(field.str, name.data(), name.size());
    null = 0;
}

template <class Field> std::string textOf(const Field& field, ISC_SHORT null)
{
    return null ? std::string() : std::string(field.str, field.length);
}

short numberOf(ISC_SHORT value, ISC_SHORT null)
{
    return null ? 0 : value;
}

RelationFieldInfo fieldFromRow(const RelationFieldOutput& row)
{
    return RelationFieldInfo(
        textOf(row->relationName, row->relationNameNull), textOf(row->fieldName, row->fieldNameNull),
        numberOf(row->fieldType, row->fieldTypeNull), numberOf(row->fieldLength, row->fieldLengthNull),
        numberOf(row->characterLength, row->characterLengthNull),
        numberOf(row->characterSetId, row->characterSetIdNull), numberOf(row->fieldSubType, row->fieldSubTypeNull),
        numberOf(row->fieldPrecision, row->fieldPrecisionNull), numberOf(row->fieldScale, row->fieldScaleNull));
}

} // namespace

RelationFieldInfo::RelationFieldInfo(std::string relationName, std::string fieldName, short fieldType,
                                     short fieldLength, short characterLength, short characterSetId, short fieldSubType,
                                     short fieldPrecision, short fieldScale)
    : relationName(std::move(relationName)), fieldName(std::move(fieldName)), fieldType(fieldType),
      fieldLength(fieldLength), characterLength(characterLength), characterSetId(characterSetId),
      fieldSubType(fieldSubType), fieldPrecision(fieldPrecision), fieldScale(fieldScale),
      dbKey(this->fieldName == DbKeyFieldName)
{}

RelationHelper::RelationHelper(Firebird::IMaster* master) : master(master) {}

RelationInfo RelationHelper::getRelationInfo(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                             Firebird::ITransaction* transaction, unsigned sqlDialect,
                                             std::string_view relationName)
{
    FtsUDR::checkMetaName(status, relationName, "Relation");
    RelationNameInput input(status, master);
    RelationInfoOutput output(status, master);
    input.clear();
    setName(input->relationName, input->relationNameNull, relationName);
    Firebird::IStatement* statement =
        stmtRelationInfo.prepare(status, attachment, transaction, sqlDialect, SQL_RELATION_INFO, prefetchMetadata);
    bool found = false;
    RelationInfo info;
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           found = true;
                           info.relationName = textOf(output->relationName, output->relationNameNull);
                           info.relationType = output->relationTypeNull ? 0 : output->relationType;
                           info.systemFlag = !output->systemFlagNull && output->systemFlag != 0;
                           return false;
                       });
    if (!found)
        FtsUDR::throwException(status, "Relation \"%.*s\" not exists", int(relationName.size()), relationName.data());
    return info;
}

bool RelationHelper::relationExists(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                    Firebird::ITransaction* transaction, unsigned sqlDialect,
                                    std::string_view relationName)
{
    FtsUDR::checkMetaName(status, relationName, "Relation");
    RelationNameInput input(status, master);
    CountOutput output(status, master);
    input.clear();
    setName(input->relationName, input->relationNameNull, relationName);
    Firebird::IStatement* statement =
        stmtRelationExists.prepare(status, attachment, transaction, sqlDialect, SQL_RELATION_EXISTS, prefetchMetadata);
    bool exists = false;
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           exists = !output->cntNull && output->cnt > 0;
                           return false;
                       });
    return exists;
}

RelationFieldInfo RelationHelper::getField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                           Firebird::ITransaction* transaction, unsigned sqlDialect,
                                           std::string_view relationName, std::string_view fieldName)
{
    FtsUDR::checkMetaName(status, relationName, "Relation");
    FtsUDR::checkMetaName(status, fieldName, "Field");
    if (fieldName == DbKeyFieldName)
        return RelationFieldInfo(std::string(relationName), std::string(fieldName), 14, 8, 8, 1, 0, 0, 0);
    RelationFieldNameInput input(status, master);
    RelationFieldOutput output(status, master);
    input.clear();
    setName(input->relationName, input->relationNameNull, relationName);
    setName(input->fieldName, input->fieldNameNull, fieldName);
    Firebird::IStatement* statement =
        stmtRelationField.prepare(status, attachment, transaction, sqlDialect, SQL_RELATION_FIELD, prefetchMetadata);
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
    if (fieldName == DbKeyFieldName)
        return true;
    FtsUDR::checkMetaName(status, relationName, "Relation");
    FtsUDR::checkMetaName(status, fieldName, "Field");
    RelationFieldNameInput input(status, master);
    CountOutput output(status, master);
    input.clear();
    setName(input->relationName, input->relationNameNull, relationName);
    setName(input->fieldName, input->fieldNameNull, fieldName);
    Firebird::IStatement* statement = stmtFieldExists.prepare(status, attachment, transaction, sqlDialect,
                                                              SQL_RELATION_FIELD_EXISTS, prefetchMetadata);
    bool exists = false;
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           exists = !output->cntNull && output->cnt > 0;
                           return false;
                       });
    return exists;
}

void RelationHelper::fillRelationFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                        Firebird::ITransaction* transaction, unsigned sqlDialect,
                                        std::string_view relationName, RelationFieldList& fields)
{
    fillFields(status, attachment, transaction, sqlDialect, stmtRelationFields, SQL_RELATION_FIELDS, relationName,
               fields);
}

void RelationHelper::fillPrimaryKeyFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                          Firebird::ITransaction* transaction, unsigned sqlDialect,
                                          std::string_view relationName, RelationFieldList& fields)
{
    fillFields(status, attachment, transaction, sqlDialect, stmtKeyFields, SQL_RELATION_KEY_FIELDS, relationName,
               fields);
}

void RelationHelper::fillFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                Firebird::ITransaction* transaction, unsigned sqlDialect,
                                FtsUDR::CachedStatement& statement, const char* sql, std::string_view relationName,
                                RelationFieldList& fields)
{
    FtsUDR::checkMetaName(status, relationName, "Relation");
    RelationNameInput input(status, master);
    RelationFieldOutput output(status, master);
    input.clear();
    setName(input->relationName, input->relationNameNull, relationName);
    Firebird::IStatement* prepared =
        statement.prepare(status, attachment, transaction, sqlDialect, sql, prefetchMetadata);
    FtsUDR::forEachRow(status, prepared, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           fields.push_back(fieldFromRow(output));
                           return true;
                       });
}

} // namespace FTSMetadata
