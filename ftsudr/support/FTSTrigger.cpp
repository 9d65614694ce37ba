/*
 * Builds the PSQL text of triggers that log changes of a relation's indexed fields, without
 * executing that text. One query over the index definitions is folded into a map with one block
 * per key field, the block gathering the fields of the indexes that share this key. Each block's
 * field set is then turned into three OR conditions, for insert, update and delete, and the body
 * builders wrap these in IF statements around an INSERT into FTS$LOG. The order matters: the
 * builders only read the conditions, so the blocks must be filled and their conditions composed
 * first. The header is added last, when a script is requested.
 */
#include "ftsudr/support/FTSTrigger.h"

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/Messages.h"

namespace FTSMetadata {

namespace {

// Every segment of the relation's complete indexes whose field still exists,
// with its index's key field and the key's kind; the key itself left out.
constexpr const char* SQL_RELATION_KEY_FIELDS = R"(
WITH T AS (
SELECT
    I.FTS$INDEX_NAME,
    MAX(IIF(SEG.FTS$KEY IS TRUE, SEG.FTS$FIELD_NAME, NULL)) OVER(PARTITION BY SEG.FTS$INDEX_NAME) AS FTS$KEY_FIELD_NAME,
    MAX(
    CASE
      WHEN SEG.FTS$KEY IS TRUE AND F.RDB$FIELD_TYPE = 14 AND F.RDB$CHARACTER_SET_ID = 1 AND F.RDB$FIELD_LENGTH = 16 THEN 'UUID'
      WHEN SEG.FTS$KEY IS TRUE AND SEG.FTS$FIELD_NAME = 'RDB$DB_KEY' THEN 'DBKEY'
      WHEN SEG.FTS$KEY IS TRUE AND F.RDB$FIELD_TYPE IN (7, 8, 16) AND F.RDB$FIELD_SCALE = 0 THEN 'INT_ID'
    END) OVER(PARTITION BY SEG.FTS$INDEX_NAME) AS FTS$KEY_FIELD_TYPE,
    SEG.FTS$FIELD_NAME
FROM FTS$INDICES I
    JOIN FTS$INDEX_SEGMENTS SEG ON
          SEG.FTS$INDEX_NAME = I.FTS$INDEX_NAME
    LEFT JOIN RDB$RELATION_FIELDS RF ON
          RF.RDB$RELATION_NAME = I.FTS$RELATION_NAME AND
          RF.RDB$FIELD_NAME = SEG.FTS$FIELD_NAME
    LEFT JOIN RDB$FIELDS F ON
          F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
WHERE I.FTS$RELATION_NAME = ? AND
      I.FTS$INDEX_STATUS = 'C' AND
      (RF.RDB$FIELD_NAME IS NOT NULL OR SEG.FTS$FIELD_NAME = 'RDB$DB_KEY')
)
SELECT DISTINCT
    FTS$KEY_FIELD_NAME,
    TRIM(FTS$KEY_FIELD_TYPE) AS FTS$KEY_FIELD_TYPE,
    FTS$FIELD_NAME
FROM T
WHERE FTS$KEY_FIELD_NAME <> FTS$FIELD_NAME
ORDER BY FTS$KEY_FIELD_NAME
)";

// Receives one row of the query above, so the members must stay in the order of its select list.
// The kind column fits the longest tag, INT_ID; the TRIM in the query removes the padding that
// shorter tags such as UUID get from the CASE, which the exact comparisons on reading rely on.
FB_MESSAGE(KeyFieldRow, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            keyFieldName)(FB_INTL_VARCHAR(24, FtsUDR::CharSetUtf8),
                          keyFieldType)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), fieldName));

const char* const conditionSeparator = "\n      OR ";

// Puts the separator only between terms: two calls with A and B give "A OR B", and a single one
// gives just A, with no leading OR.
void appendTerm(std::string& condition, const std::string& term)
{
    if (!condition.empty())
        condition += conditionSeparator;
    condition += term;
}

// Doubles apostrophes for use inside an SQL string, so O'NEIL becomes O''NEIL. The enclosing
// quotes are not added here; the caller's text supplies them.
std::string quotedLiteral(std::string_view text)
{
    std::string literal;
    for (const char c : text) {
        literal += c;
        if (c == '\'')
            literal += '\'';
    }
    return literal;
}

std::string blockComment(const FTSKeyFieldBlock& block)
{
    return "  /* Block for key " + block.keyFieldName + " */\n";
}

// The body of a single-event trigger: one IF per block.
template <class Condition>
std::string singleEventSource(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect, std::string_view relationName,
                              char changeType, Condition condition)
{
    // With no blocks the result is just AS, BEGIN and END, an empty body that still compiles.
    std::string source = "AS\nBEGIN\n";
    for (const auto& [name, block] : blocks) {
        source += blockComment(block);
        // The condition needs no inner parentheses here because it stands alone in the IF. It must
        // not be empty, or the trigger would hold "IF ()".
        source += "  IF (" + condition(block) + ") THEN\n    " +
                  block.makeInsertSQL(relationName, changeType, sqlDialect) + ";\n";
    }
    return source + "END";
}

} // namespace

// The parameter hides the member of the same name, so the move takes from the parameter. The field
// set and the three conditions start empty and are filled later by the helper.
FTSKeyFieldBlock::FTSKeyFieldBlock(std::string keyFieldName, FTSKeyType keyType)
    : keyFieldName(std::move(keyFieldName)), keyType(keyType)
{}

std::string FTSKeyFieldBlock::makeInsertSQL(std::string_view relationName, char changeType, unsigned sqlDialect) const
{
    // An inserted record has no OLD values and a deleted one no NEW values. An update has both and
    // takes the OLD key here.
    const char* prefix = changeType == 'I' ? "NEW." : "OLD.";
    std::string sql;
    switch (keyType) {
    case FTSKeyType::INT_ID:
        sql = "INSERT INTO FTS$LOG(FTS$RELATION_NAME, FTS$REC_ID, FTS$CHANGE_TYPE) VALUES('";
        break;
    case FTSKeyType::UUID:
        sql = "INSERT INTO FTS$LOG(FTS$RELATION_NAME, FTS$REC_UUID, FTS$CHANGE_TYPE) VALUES('";
        break;
    // Takes DB_KEY, and would take NONE as well, so a block has to get its real kind before this
    // point.
    default:
        sql = "INSERT INTO FTS$LOG(FTS$RELATION_NAME, FTS$DB_KEY, FTS$CHANGE_TYPE) VALUES('";
        break;
    }
    // The relation name is stored as data and so is escaped as a string literal, while the key
    // field below is an identifier and is quoted by the rules of the dialect.
    sql += quotedLiteral(relationName);
    sql += "', ";
    sql += prefix;
    sql += FtsUDR::escapeMetaName(sqlDialect, keyFieldName);
    sql += ", '";
    sql += changeType;
    sql += "')";
    return sql;
}

// CREATE OR ALTER lets the same script be run again, replacing the earlier trigger of that name.
// The text ends with a line break so that the body can follow directly.
std::string FTSTrigger::getHeader(unsigned sqlDialect) const
{
    return "CREATE OR ALTER TRIGGER " + FtsUDR::escapeMetaName(sqlDialect, triggerName) + " FOR " +
           FtsUDR::escapeMetaName(sqlDialect, relationName) + "\nACTIVE AFTER " + triggerEvents + "\nPOSITION " +
           std::to_string(position) + "\n";
}

std::string FTSTrigger::getScript(unsigned sqlDialect) const
{
    return getHeader(sqlDialect) + triggerSource;
}

FTSTriggerHelper::FTSTriggerHelper(Firebird::IMaster* master) : master(master) {}

// Folds the rows into blocks that hold names and kind only; the conditions are still empty on
// return, so these blocks are not yet fit for the body builders. A relation without matching rows
// gives an empty map.
FTSKeyFieldBlockMap FTSTriggerHelper::fillKeyFieldBlocks(Firebird::ThrowStatusWrapper* status,
                                                         Firebird::IAttachment* attachment,
                                                         Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                         std::string_view relationName)
{
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, relationName, "Relation");
    KeyFieldRow output(status, master);
    FTSKeyFieldBlockMap blocks;
    // An index whose key field has left the relation yields no rows: the WHERE removes its key
    // segment before the window functions run, the key name becomes NULL, and the comparison with
    // the field name is then not true. Such an index is skipped silently and does not reach the
    // errors below.
    FtsUDR::forEachRowOf(
        status, attachment, transaction, sqlDialect, SQL_RELATION_KEY_FIELDS, input.getMetadata(), input.getData(),
        output.getMetadata(), output.getData(), [&] {
            std::string keyFieldName = FtsUDR::textOf(output->keyFieldName, output->keyFieldNameNull);
            // The name stands unquoted in the block's comment, which it must not end.
            if (keyFieldName.find("*/") != std::string::npos)
                FtsUDR::throwException(status,
                                       "The key field name \"%s\" holds \"*/\" and cannot be written into a "
                                       "trigger comment.",
                                       keyFieldName.c_str());
            // This test has to come before the mapping of the kind, whose last branch would
            // otherwise treat a NULL as DB_KEY and log to the wrong column.
            if (output->keyFieldTypeNull)
                FtsUDR::throwException(status,
                                       "The key field \"%s\" of relation \"%.*s\" has a data type of no key "
                                       "kind: SMALLINT, INTEGER, BIGINT, CHAR(16) CHARACTER SET OCTETS or "
                                       "RDB$DB_KEY.",
                                       keyFieldName.c_str(), int(relationName.size()), relationName.data());
            const std::string_view type = FtsUDR::textOf(output->keyFieldType);
            const FTSKeyType kind = type == "UUID"     ? FTSKeyType::UUID
                                    : type == "INT_ID" ? FTSKeyType::INT_ID
                                                       : FTSKeyType::DB_KEY;
            // Rows come one per key and field, so a key with three indexed fields arrives three
            // times; the first row creates the block and the others only add to it. Indexes with
            // the same key field share the block, and its kind is the same for them because it
            // comes from the same column.
            auto block = blocks.find(keyFieldName);
            if (block == blocks.end())
                block = blocks.emplace(keyFieldName, FTSKeyFieldBlock(keyFieldName, kind)).first;
            block->second.fieldNames.insert(FtsUDR::textOf(output->fieldName, output->fieldNameNull));
            return true;
        });
    return blocks;
}

// Works on its own copy of the blocks, completing their conditions before one of the builders
// reads them.
FTSTriggerList FTSTriggerHelper::makeTriggerSourceByRelation(Firebird::ThrowStatusWrapper* status,
                                                             Firebird::IAttachment* attachment,
                                                             Firebird::ITransaction* transaction, unsigned sqlDialect,
                                                             std::string_view relationName, bool multiAction,
                                                             short position)
{
    FTSKeyFieldBlockMap blocks = fillKeyFieldBlocks(status, attachment, transaction, sqlDialect, relationName);
    for (auto& [name, block] : blocks) {
        // A block is created together with its first field, so each condition gets at least one
        // term. The set is unordered, so the order of the terms may vary; joined by OR, they mean
        // the same in any order.
        for (const std::string& field : block.fieldNames) {
            const std::string quoted = FtsUDR::escapeMetaName(sqlDialect, field);
            // A new record whose indexed fields are all NULL is not logged, and neither is the
            // deletion of such a record.
            appendTerm(block.insertingCondition, "NEW." + quoted + " IS NOT NULL");
            // IS DISTINCT FROM treats NULL as a comparable value: a change from NULL to 'a' is
            // logged, where <> would give unknown and miss it. NULL to NULL counts as no change.
            appendTerm(block.updatingCondition, "NEW." + quoted + " IS DISTINCT FROM OLD." + quoted);
            appendTerm(block.deletingCondition, "OLD." + quoted + " IS NOT NULL");
        }
    }
    const std::string relation(relationName);
    const std::string prefix = "FTS$" + relation;
    // The values in the braces follow the member order of FTSTrigger, so reordering its members
    // would break these lists.
    if (multiAction)
        return {{prefix + "_AIUD", relation, "INSERT OR UPDATE OR DELETE", position,
                 makeTriggerSourceByRelationMulti(blocks, sqlDialect, relationName)}};
    return {{prefix + "_AI", relation, "INSERT", position,
             makeTriggerSourceByRelationInsert(blocks, sqlDialect, relationName)},
            {prefix + "_AU", relation, "UPDATE", position,
             makeTriggerSourceByRelationUpdate(blocks, sqlDialect, relationName)},
            {prefix + "_AD", relation, "DELETE", position,
             makeTriggerSourceByRelationDelete(blocks, sqlDialect, relationName)}};
}

// Writes three IFs per block, of which at most one can apply, since a firing has a single event.
// Blocks are independent: a relation whose indexes use two different key fields can get two log
// rows for one change.
std::string FTSTriggerHelper::makeTriggerSourceByRelationMulti(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                               std::string_view relationName)
{
    std::string source = "AS\nBEGIN\n";
    for (const auto& [name, block] : blocks) {
        source += blockComment(block);
        // The inner parentheses are needed because AND binds tighter than OR. Without them,
        // INSERTING AND a OR b would also test b on updates and deletes.
        source += "  IF (INSERTING AND (" + block.insertingCondition + ")) THEN\n    " +
                  block.makeInsertSQL(relationName, 'I', sqlDialect) + ";\n";
        source += "  IF (UPDATING AND (" + block.updatingCondition + ")) THEN\n    " +
                  block.makeInsertSQL(relationName, 'U', sqlDialect) + ";\n";
        source += "  IF (DELETING AND (" + block.deletingCondition + ")) THEN\n    " +
                  block.makeInsertSQL(relationName, 'D', sqlDialect) + ";\n";
    }
    return source + "END";
}

// The change type and the chosen condition must belong to the same event in this and the next two
// builders: the type selects NEW or OLD for the key, and the condition refers to record versions
// that exist only for its event.
std::string FTSTriggerHelper::makeTriggerSourceByRelationInsert(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                                std::string_view relationName)
{
    return singleEventSource(blocks, sqlDialect, relationName, 'I',
                             [](const FTSKeyFieldBlock& block) { return block.insertingCondition; });
}

std::string FTSTriggerHelper::makeTriggerSourceByRelationUpdate(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                                std::string_view relationName)
{
    return singleEventSource(blocks, sqlDialect, relationName, 'U',
                             [](const FTSKeyFieldBlock& block) { return block.updatingCondition; });
}

std::string FTSTriggerHelper::makeTriggerSourceByRelationDelete(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                                std::string_view relationName)
{
    return singleEventSource(blocks, sqlDialect, relationName, 'D',
                             [](const FTSKeyFieldBlock& block) { return block.deletingCondition; });
}

} // namespace FTSMetadata
