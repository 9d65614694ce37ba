/*
 * Keeps the definitions of full-text indexes in the tables FTS$INDICES and FTS$INDEX_SEGMENTS, and
 * builds the SELECT that reads an index's fields from its relation. The repository methods follow
 * one pattern: fill a typed input message, run a fixed SQL text, and collect rows through a
 * callback that returns whether to go on. Messages match the SQL by position, so a statement and
 * its message must change together. The work runs in the caller's transaction and is not committed
 * here. Changing the segments of an index also moves its status to IndexStatusToRebuild, except
 * when a field is added to an index that is still new.
 */
#include "ftsudr/support/FTSIndex.h"

#include "ftsudr/support/Messages.h"
#include "ftsudr/support/Relations.h"

#include <cstring>

namespace FtsUDR {

// Makes a name usable inside SQL text. The SELECT for an index is put together from stored names,
// which cannot be bound as parameters, so relation and field names go through here.
std::string escapeMetaName(unsigned sqlDialect, std::string_view name)
{
    // Dialect 1 reads double quotes as a string literal, so names stay bare there. RDB$DB_KEY is a
    // pseudo-column that the parser knows as a keyword; in quotes it would be looked up as an
    // ordinary column.
    if (sqlDialect == 1 || name == FTSMetadata::DbKeyFieldName)
        return std::string(name);
    std::string quoted = "\"";
    // A quote inside the name is doubled so that it does not end the identifier: A"B becomes
    // "A""B".
    for (const char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    quoted += '"';
    return quoted;
}

} // namespace FtsUDR

namespace FTSMetadata {

namespace {

// The five parameters are bound by position from CreateIndexInput; a column moved here must move
// there as well.
constexpr const char* SQL_CREATE_FTS_INDEX = R"(
INSERT INTO FTS$INDICES (
  FTS$INDEX_NAME, 
  FTS$RELATION_NAME, 
  FTS$ANALYZER, 
  FTS$DESCRIPTION, 
  FTS$INDEX_STATUS)
VALUES(?, ?, ?, ?, ?)
)";

// The status comes first and the name second, which is the field order of IndexStatusInput.
constexpr const char* SQL_SET_FTS_INDEX_STATUS = R"(
UPDATE FTS$INDICES SET FTS$INDEX_STATUS = ? WHERE FTS$INDEX_NAME = ?
)";

constexpr const char* SQL_FTS_INDEX_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM FTS$INDICES
WHERE FTS$INDEX_NAME = ?
)";

constexpr const char* SQL_DROP_FTS_INDEX = R"(
DELETE FROM FTS$INDICES WHERE FTS$INDEX_NAME = ?
)";

// IS TRUE leaves out segments whose FTS$KEY is NULL, in line with isTrue, which reads a NULL flag
// as false.
constexpr const char* SQL_FTS_KEY_INDEX_FIELD_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM FTS$INDEX_SEGMENTS
WHERE FTS$INDEX_NAME = ? AND FTS$KEY IS TRUE
)";

// Takes the index name first and the field name second, as fillNames is called for it and for the
// delete below.
constexpr const char* SQL_FTS_INDEX_FIELD_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM FTS$INDEX_SEGMENTS
WHERE FTS$INDEX_NAME = ? AND FTS$FIELD_NAME = ?
)";

constexpr const char* SQL_DROP_FTS_INDEX_FIELD = R"(
DELETE FROM FTS$INDEX_SEGMENTS
WHERE FTS$INDEX_NAME = ? AND FTS$FIELD_NAME = ?
)";

// The boost is the first parameter because SET precedes WHERE, so this needs FieldBoostInput and
// not the two-name message.
constexpr const char* SQL_SET_FTS_INDEX_FIELD_BOOST = R"(
UPDATE FTS$INDEX_SEGMENTS
SET FTS$BOOST = ?
WHERE FTS$INDEX_NAME = ? AND FTS$FIELD_NAME = ?
)";

// Counts indexes in whatever status; the statement for active indexes further down narrows the
// same search to status 'C'.
constexpr const char* SQL_FTS_INDEX_BY_ANALYZER_EXISTS = R"(
SELECT COUNT(*) AS CNT
FROM FTS$INDICES
WHERE FTS$ANALYZER = ?
)";

// The left join keeps a segment whose field is gone from the relation. For such a row the first
// test is FALSE and the comparison is NULL, so FIELD_EXISTS arrives as NULL and isTrue turns it
// into false. RDB$DB_KEY gives the same NULL and is put right in fillIndexFields. There is no
// ORDER BY, so the order of segments is not fixed; match them by name.
constexpr const char* SQL_FTS_INDEX_SEGMENTS = R"(
SELECT
  FTS$INDEX_SEGMENTS.FTS$INDEX_NAME,
  FTS$INDEX_SEGMENTS.FTS$FIELD_NAME,
  FTS$INDEX_SEGMENTS.FTS$KEY,
  FTS$INDEX_SEGMENTS.FTS$BOOST,
  (RF.RDB$FIELD_NAME IS NOT NULL OR RF.RDB$FIELD_NAME = 'RDB$DB_KEY') AS FIELD_EXISTS
FROM FTS$INDICES
JOIN FTS$INDEX_SEGMENTS
    ON FTS$INDEX_SEGMENTS.FTS$INDEX_NAME = FTS$INDICES.FTS$INDEX_NAME
LEFT JOIN RDB$RELATION_FIELDS RF
    ON RF.RDB$RELATION_NAME = FTS$INDICES.FTS$RELATION_NAME
   AND RF.RDB$FIELD_NAME = FTS$INDEX_SEGMENTS.FTS$FIELD_NAME
WHERE FTS$INDICES.FTS$INDEX_NAME = ?
)";

// The columns land in FTSIndexRecord by position. The list must stay equal to that of
// SQL_ALL_FTS_INDEX, which fills the same record.
constexpr const char* SQL_GET_FTS_INDEX = R"(
SELECT 
  FTS$INDEX_NAME, 
  FTS$RELATION_NAME, 
  FTS$ANALYZER, 
  FTS$DESCRIPTION, 
  FTS$INDEX_STATUS
FROM FTS$INDICES
WHERE FTS$INDEX_NAME = ?
)";

// Bound by position from AddFieldInput: index name, field name, key flag, boost.
constexpr const char* SQL_ADD_FTS_INDEX_FIELD = R"(
INSERT INTO FTS$INDEX_SEGMENTS (
  FTS$INDEX_NAME, 
  FTS$FIELD_NAME, 
  FTS$KEY, 
  FTS$BOOST
)
VALUES(?, ?, ?, ?)
)";

// The same columns as SQL_GET_FTS_INDEX, sorted by name so that allIndexes returns a stable order.
constexpr const char* SQL_ALL_FTS_INDEX = R"(
SELECT 
  FTS$INDEX_NAME, 
  FTS$RELATION_NAME, 
  FTS$ANALYZER, 
  FTS$DESCRIPTION, 
  FTS$INDEX_STATUS
FROM FTS$INDICES
ORDER BY FTS$INDEX_NAME
)";

// getActiveIndexByAnalyzer takes its meaning of active from this condition: the status has to be
// 'C'.
constexpr const char* SQL_ACTIVE_INDEXES_BY_ANALYZER = R"(
SELECT FTS$INDEX_NAME
FROM FTS$INDICES
WHERE FTS$ANALYZER = ? AND FTS$INDEX_STATUS = 'C'
)";

// The repository's cached statements are prepared without a prefetch of metadata.
constexpr unsigned repositoryPrepareFlags = 0;

// Bytes of the state field: one character of UTF8.
constexpr unsigned statusBytes = 4;

// Field order follows the column list of SQL_CREATE_FTS_INDEX. The description travels as a blob
// id, not as text.
FB_MESSAGE(CreateIndexInput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                       relationName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                                     analyzer)(FB_BLOB, description)(FB_INTL_VARCHAR(statusBytes, FtsUDR::CharSetUtf8),
                                                                     status));

// The status stands before the name, as the placeholders do in SQL_SET_FTS_INDEX_STATUS.
FB_MESSAGE(IndexStatusInput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(statusBytes, FtsUDR::CharSetUtf8),
            status)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), indexName));

// Boost, index name, field name: the order of the placeholders in SQL_SET_FTS_INDEX_FIELD_BOOST.
FB_MESSAGE(FieldBoostInput, Firebird::ThrowStatusWrapper,
           (FB_DOUBLE, boost)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                              indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), fieldName));

// Matches the VALUES list of SQL_ADD_FTS_INDEX_FIELD; the boost may be NULL, which differs from a
// boost of 0.
FB_MESSAGE(AddFieldInput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                       fieldName)(FB_BOOLEAN, key)(FB_DOUBLE, boost));

// Receives the five columns of SQL_FTS_INDEX_SEGMENTS in their select order. FIELD_EXISTS can be
// NULL, so read it together with its null flag.
FB_MESSAGE(SegmentOutput, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
            indexName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                       fieldName)(FB_BOOLEAN, key)(FB_DOUBLE, boost)(FB_BOOLEAN, fieldExists));

// Usable as the Output of countOnce, which asks for a field called cnt and its null flag.
FB_MESSAGE(BigCountMessage, Firebird::ThrowStatusWrapper, (FB_BIGINT, cnt));

// Puts a state letter into its field, not NULL.
void setStatusText(Firebird::FbVarChar<statusBytes>& field, ISC_SHORT& null, std::string_view text)
{
    // Cuts the text at 4 bytes so that the copy stays within the field; a one-letter status is
    // copied whole with length 1.
    const std::size_t length = text.size() < statusBytes ? text.size() : statusBytes;
    field.length = ISC_USHORT(length);
    std::memcpy(field.str, text.data(), length);
    null = FB_FALSE;
}

bool isTrue(FB_BOOLEAN value, ISC_SHORT null)
{
    // NULL counts as false, so a flag that was not set and one set to false are treated alike.
    return !null && value != FB_FALSE;
}

// Runs a statement that returns no rows, hence the two null arguments for output. The statement is
// not kept; it is prepared anew with each call.
void execute(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
             Firebird::ITransaction* transaction, unsigned sqlDialect, const char* sql,
             Firebird::IMessageMetadata* inMetadata, void* inBuffer)
{
    attachment->execute(status, transaction, 0, sql, sqlDialect, inMetadata, inBuffer, nullptr, nullptr);
}

// A one-shot count; true when it counted more than zero.
template <class Output, class Input>
bool countOnce(Firebird::ThrowStatusWrapper* status, Firebird::IMaster* master, Firebird::IAttachment* attachment,
               Firebird::ITransaction* transaction, unsigned sqlDialect, const char* sql, Input& input)
{
    // Output is a template parameter because the count messages differ in type. The callback
    // returns false to stop after the first row, as a COUNT without grouping yields a single one.
    // Without a row, or with a NULL count, the answer is false.
    Output output(status, master);
    bool above = false;
    FtsUDR::forEachRowOf(status, attachment, transaction, sqlDialect, sql, input.getMetadata(), input.getData(),
                         output.getMetadata(), output.getData(), [&] {
                             above = !output->cntNull && output->cnt > 0;
                             return false;
                         });
    return above;
}

} // namespace

FTSIndexSegment::FTSIndexSegment(std::string indexName, std::string fieldName, bool key, double boost, bool boostNull,
                                 bool fieldExists)
    : indexName(std::move(indexName)), fieldName(std::move(fieldName)), key(key), boost(boost), boostNull(boostNull),
      fieldExists(fieldExists)
{}

// Copies the texts out of the message, so the index outlives the fetch buffer. The segments are
// not part of the record; fillIndexFields adds them. The description is not taken over.
FTSIndex::FTSIndex(const FTSIndexRecord::Type& record)
    : indexName(FtsUDR::textOf(record.indexName, record.indexNameNull)),
      relationName(FtsUDR::textOf(record.relationName, record.relationNameNull)),
      analyzer(FtsUDR::textOf(record.analyzer, record.analyzerNull)),
      status(FtsUDR::textOf(record.status, record.statusNull))
{}

// Compares names exactly, case included, and returns cend() when there is no match; check for that
// before using the result. The iterator is good as long as segments is not changed.
FTSIndexSegmentList::const_iterator FTSIndex::findSegment(std::string_view fieldName) const
{
    for (auto segment = segments.cbegin(); segment != segments.cend(); ++segment) {
        // The engine names the output column of RDB$DB_KEY as DB_KEY, so a lookup with the
        // column's name has to find the segment stored under the full name.
        if (segment->fieldName == fieldName || (fieldName == "DB_KEY" && segment->fieldName == DbKeyFieldName))
            return segment;
    }
    return segments.cend();
}

FTSIndexSegmentList::const_iterator FTSIndex::findKey() const
{
    // Returns the first key segment. addIndexField refuses a second key, so the first is normally
    // the one key of the index.
    for (auto segment = segments.cbegin(); segment != segments.cend(); ++segment) {
        if (segment->key)
            return segment;
    }
    return segments.cend();
}

bool FTSIndex::checkAllFieldsExists() const
{
    // Gives true for an index without segments, so a caller that needs fields has to test for an
    // empty list as well.
    for (const FTSIndexSegment& segment : segments) {
        if (!segment.fieldExists)
            return false;
    }
    return true;
}

// For relation BOOKS with key ID and fields TITLE and BODY in dialect 3, a rebuild gets SELECT
// "ID", "TITLE", "BODY" FROM "BOOKS" WHERE "ID" IS NOT NULL AND ("TITLE" IS NOT NULL OR "BODY" IS
// NOT NULL). With byKey the condition is just "ID" = ?.
std::string FTSIndex::buildSqlSelectFieldValues(Firebird::ThrowStatusWrapper* status, unsigned sqlDialect,
                                                bool byKey) const
{
    // Both forms filter on the key, so an index without one cannot be read in either way.
    // findKey's result is dereferenced below, which makes this test necessary.
    const auto key = findKey();
    if (key == segments.cend())
        FtsUDR::throwException(status, "Key field not exists in index \"%s\".", indexName.c_str());
    std::string sql = "SELECT\n";
    bool first = true;
    // The key is selected along with the other fields, because the document of a row needs it too.
    for (const FTSIndexSegment& segment : segments) {
        sql += first ? "  " : ",\n  ";
        sql += FtsUDR::escapeMetaName(sqlDialect, segment.fieldName);
        first = false;
    }
    sql += "\nFROM " + FtsUDR::escapeMetaName(sqlDialect, relationName);
    sql += "\nWHERE " + FtsUDR::escapeMetaName(sqlDialect, key->fieldName);
    // The form by key does not filter out rows with empty fields. A record whose fields have all
    // become NULL must still come back, so that the update can see this and delete its old
    // document.
    if (byKey)
        return sql + " = ?";
    sql += " IS NOT NULL";
    // Collects the tests of the non-key fields. OR is right here: one filled field is enough for a
    // record to belong in the index.
    std::string conditions;
    for (const FTSIndexSegment& segment : segments) {
        if (segment.key)
            continue;
        if (!conditions.empty())
            conditions += " OR ";
        conditions += FtsUDR::escapeMetaName(sqlDialect, segment.fieldName) + " IS NOT NULL";
    }
    // With a key segment alone there is nothing to join, and an empty pair of parentheses would
    // not be valid SQL.
    if (!conditions.empty())
        sql += "\nAND (" + conditions + ")";
    return sql;
}

FTSIndexRepository::FTSIndexRepository(Firebird::IMaster* master) : master(master) {}

void FTSIndexRepository::createIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                     Firebird::ITransaction* transaction, unsigned sqlDialect,
                                     std::string_view indexName, std::string_view relationName,
                                     std::string_view analyzerName, const ISC_QUAD* description)
{
    // clear() resets the message before the fields are set one after the other.
    CreateIndexInput input(status, master);
    input.clear();
    FtsUDR::setName(status, input->indexName, input->indexNameNull, indexName, "Index");
    FtsUDR::setName(status, input->relationName, input->relationNameNull, relationName, "Relation");
    FtsUDR::setName(status, input->analyzer, input->analyzerNull, analyzerName, "Analyzer");
    // A null pointer means that there is no description and is stored as NULL. Otherwise the blob
    // id is copied into the message, not the blob's content.
    if (description) {
        input->description = *description;
        input->descriptionNull = FB_FALSE;
    } else {
        input->descriptionNull = FB_TRUE;
    }
    // A fresh index starts as IndexStatusNew, and addIndexField leaves that status alone while
    // fields are being added.
    setStatusText(input->status, input->statusNull, IndexStatusNew);
    execute(status, attachment, transaction, sqlDialect, SQL_CREATE_FTS_INDEX, input.getMetadata(), input.getData());
}

void FTSIndexRepository::dropIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                   Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName)
{
    // The check is needed because a DELETE that matches no row succeeds without an error. The
    // "%.*s" form passes the length along, since a string_view need not end in a NUL byte.
    if (!hasIndex(status, attachment, transaction, sqlDialect, indexName))
        FtsUDR::throwException(status, "Index \"%.*s\" not exists", int(indexName.size()), indexName.data());
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, indexName, "Index");
    execute(status, attachment, transaction, sqlDialect, SQL_DROP_FTS_INDEX, input.getMetadata(), input.getData());
}

void FTSIndexRepository::setIndexStatus(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                        Firebird::ITransaction* transaction, unsigned sqlDialect,
                                        std::string_view indexName, std::string_view indexStatus)
{
    // An unknown index name changes no row and raises no error. The callers in this class have
    // made sure before that the index exists.
    IndexStatusInput input(status, master);
    input.clear();
    setStatusText(input->status, input->statusNull, indexStatus);
    FtsUDR::setName(status, input->indexName, input->indexNameNull, indexName, "Index");
    execute(status, attachment, transaction, sqlDialect, SQL_SET_FTS_INDEX_STATUS, input.getMetadata(),
            input.getData());
}

bool FTSIndexRepository::hasIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                  Firebird::ITransaction* transaction, unsigned sqlDialect, std::string_view indexName)
{
    // Unlike the one-shot counts further down, this one hands over stmtHasIndex, a statement held
    // by the repository, for use across calls.
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, indexName, "Index");
    return FtsUDR::countAboveZero(status, master, stmtHasIndex, attachment, transaction, sqlDialect,
                                  SQL_FTS_INDEX_EXISTS, repositoryPrepareFlags, input);
}

// Throws when the index does not exist, so a returned index is a real one. With withFields false
// its segments stay empty, and methods such as findKey or checkAllFieldsExists tell nothing about
// the stored index.
FTSIndex FTSIndexRepository::getIndex(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                      Firebird::ITransaction* transaction, unsigned sqlDialect,
                                      std::string_view indexName, bool withFields)
{
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, indexName, "Index");
    FTSIndexRecord output(status, master);
    Firebird::IStatement* statement =
        stmtGetIndex.prepare(status, attachment, transaction, sqlDialect, SQL_GET_FTS_INDEX, repositoryPrepareFlags);
    // The buffer looks the same whether or not a row came, so the callback has to record that it
    // ran. It stops after one row, and the record is read from the buffer once the loop is over.
    bool found = false;
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           found = true;
                           return false;
                       });
    if (!found)
        FtsUDR::throwException(status, "Index \"%.*s\" not exists", int(indexName.size()), indexName.data());
    FTSIndex index(*output.getData());
    if (withFields)
        fillIndexFields(status, attachment, transaction, sqlDialect, indexName, index.segments);
    return index;
}

FTSIndexList FTSIndexRepository::allIndexes(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                            Firebird::ITransaction* transaction, unsigned sqlDialect, bool withFields)
{
    // One buffer serves the whole loop: each row is turned into an FTSIndex with its own strings
    // before the next fetch overwrites it.
    FTSIndexRecord output(status, master);
    FTSIndexList indexes;
    FtsUDR::forEachRowOf(status, attachment, transaction, sqlDialect, SQL_ALL_FTS_INDEX, nullptr, nullptr,
                         output.getMetadata(), output.getData(), [&] {
                             indexes.emplace_back(*output.getData());
                             return true;
                         });
    // The fields are loaded after the list is complete, with one more query per index. Pass
    // withFields false when names and statuses are enough.
    if (withFields) {
        for (FTSIndex& index : indexes)
            fillIndexFields(status, attachment, transaction, sqlDialect, index.indexName, index.segments);
    }
    return indexes;
}

// Appends to segments without clearing the list; called twice on the same list it would double the
// fields. The callers here pass the list of an index just read.
void FTSIndexRepository::fillIndexFields(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                         Firebird::ITransaction* transaction, unsigned sqlDialect,
                                         std::string_view indexName, FTSIndexSegmentList& segments)
{
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, indexName, "Index");
    SegmentOutput output(status, master);
    Firebird::IStatement* statement = stmtIndexFields.prepare(status, attachment, transaction, sqlDialect,
                                                              SQL_FTS_INDEX_SEGMENTS, repositoryPrepareFlags);
    FtsUDR::forEachRow(
        status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(), output.getData(),
        [&] {
            // The name is copied out first because it is needed twice: for the RDB$DB_KEY test,
            // and then moved into the segment. Building the segment before the test would compare
            // an emptied string.
            std::string fieldName = FtsUDR::textOf(output->fieldName, output->fieldNameNull);
            // RDB$DB_KEY has no row in RDB$RELATION_FIELDS.
            const bool exists = isTrue(output->fieldExists, output->fieldExistsNull) || fieldName == DbKeyFieldName;
            // The boost value has a meaning only when boostNull is false, so the two are passed on
            // together.
            segments.emplace_back(FtsUDR::textOf(output->indexName, output->indexNameNull), std::move(fieldName),
                                  isTrue(output->key, output->keyNull), output->boost, output->boostNull != 0, exists);
            return true;
        });
}

bool FTSIndexRepository::hasKeyIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                          Firebird::ITransaction* transaction, unsigned sqlDialect,
                                          std::string_view indexName)
{
    // Tells whether the index already has a key; addIndexField relies on it to keep an index to
    // one key.
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, indexName, "Index");
    return countOnce<FtsUDR::CountMessage>(status, master, attachment, transaction, sqlDialect,
                                           SQL_FTS_KEY_INDEX_FIELD_EXISTS, input);
}

bool FTSIndexRepository::hasIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                       Firebird::ITransaction* transaction, unsigned sqlDialect,
                                       std::string_view indexName, std::string_view fieldName)
{
    // The name pair is given as index, then field, like the placeholders of
    // SQL_FTS_INDEX_FIELD_EXISTS. An unknown index gives false just as an unknown field does;
    // checkIndexField tells the two cases apart.
    FtsUDR::TwoNamesMessage input(status, master);
    FtsUDR::fillNames(status, input, indexName, "Index", fieldName, "Field");
    return countOnce<FtsUDR::CountMessage>(status, master, attachment, transaction, sqlDialect,
                                           SQL_FTS_INDEX_FIELD_EXISTS, input);
}

// Runs its checks before it writes, so a refused field leaves the tables as they were: the name,
// the index, a second key, a duplicate, and last the field in the relation itself.
void FTSIndexRepository::addIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                       Firebird::ITransaction* transaction, unsigned sqlDialect,
                                       std::string_view indexName, std::string_view fieldName, bool key, double boost,
                                       bool boostNull)
{
    FtsUDR::checkMetaName(status, fieldName, "Field");
    // Also serves as the check that the index exists. The relation name and the status are all
    // that is used, so the segments are not loaded.
    const FTSIndex index = getIndex(status, attachment, transaction, sqlDialect, indexName, false);
    if (key && hasKeyIndexField(status, attachment, transaction, sqlDialect, indexName))
        FtsUDR::throwException(status, "The key field already exists in the \"%.*s\" index.", int(indexName.size()),
                               indexName.data());
    if (hasIndexField(status, attachment, transaction, sqlDialect, indexName, fieldName))
        FtsUDR::throwException(status, "Field \"%.*s\" already exists in index \"%.*s\"", int(fieldName.size()),
                               fieldName.data(), int(indexName.size()), indexName.data());
    {
        // The block ends the life of the helper, and of whatever it holds, before the insert.
        RelationHelper relations(master);
        if (!relations.fieldExists(status, attachment, transaction, sqlDialect, index.relationName, fieldName))
            FtsUDR::throwException(status, "Field \"%.*s\" not exists in relation \"%s\".", int(fieldName.size()),
                                   fieldName.data(), index.relationName.c_str());
    }
    AddFieldInput input(status, master);
    input.clear();
    FtsUDR::setName(status, input->indexName, input->indexNameNull, indexName, "Index");
    FtsUDR::setName(status, input->fieldName, input->fieldNameNull, fieldName, "Field");
    FtsUDR::setBoolean(input->key, input->keyNull, key);
    // With a NULL boost the 0.0 is a filler that the null flag hides; it does not store a boost of
    // zero.
    input->boost = boostNull ? 0.0 : boost;
    input->boostNull = boostNull ? FB_TRUE : FB_FALSE;
    execute(status, attachment, transaction, sqlDialect, SQL_ADD_FTS_INDEX_FIELD, input.getMetadata(), input.getData());
    // An index still in IndexStatusNew keeps that status. In another status its documents lack the
    // new field, so it is marked for a rebuild. The status was read before the insert, which does
    // not alter it.
    if (index.status != IndexStatusNew)
        setIndexStatus(status, attachment, transaction, sqlDialect, indexName, IndexStatusToRebuild);
}

// Shared guard of the two methods below, whose DELETE and UPDATE would otherwise pass silently
// over a missing row. The index is tested first so that the message names what is really absent.
void FTSIndexRepository::checkIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                         Firebird::ITransaction* transaction, unsigned sqlDialect,
                                         std::string_view indexName, std::string_view fieldName)
{
    if (!hasIndex(status, attachment, transaction, sqlDialect, indexName))
        FtsUDR::throwException(status, "Index \"%.*s\" not exists", int(indexName.size()), indexName.data());
    if (!hasIndexField(status, attachment, transaction, sqlDialect, indexName, fieldName))
        FtsUDR::throwException(status, "Field \"%.*s\" not exists in index \"%.*s\"", int(fieldName.size()),
                               fieldName.data(), int(indexName.size()), indexName.data());
}

void FTSIndexRepository::dropIndexField(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                        Firebird::ITransaction* transaction, unsigned sqlDialect,
                                        std::string_view indexName, std::string_view fieldName)
{
    // After this check the DELETE has a row to remove, and the status change has an index to apply
    // to.
    checkIndexField(status, attachment, transaction, sqlDialect, indexName, fieldName);
    FtsUDR::TwoNamesMessage input(status, master);
    FtsUDR::fillNames(status, input, indexName, "Index", fieldName, "Field");
    execute(status, attachment, transaction, sqlDialect, SQL_DROP_FTS_INDEX_FIELD, input.getMetadata(),
            input.getData());
    // Existing documents still contain the dropped field until a rebuild. If the dropped field was
    // the key, buildSqlSelectFieldValues throws until another key is added.
    setIndexStatus(status, attachment, transaction, sqlDialect, indexName, IndexStatusToRebuild);
}

// The boost is written into a document when the document is made, so a new value does not reach
// those already in the index. That is why a change of one number asks for a rebuild.
void FTSIndexRepository::setIndexFieldBoost(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                            Firebird::ITransaction* transaction, unsigned sqlDialect,
                                            std::string_view indexName, std::string_view fieldName, double boost,
                                            bool boostNull)
{
    checkIndexField(status, attachment, transaction, sqlDialect, indexName, fieldName);
    FieldBoostInput input(status, master);
    input.clear();
    // As in addIndexField, the null flag decides: a NULL boost goes back to Lucene's default,
    // while a given 0.0 is stored as zero.
    input->boost = boostNull ? 0.0 : boost;
    input->boostNull = boostNull ? FB_TRUE : FB_FALSE;
    FtsUDR::setName(status, input->indexName, input->indexNameNull, indexName, "Index");
    FtsUDR::setName(status, input->fieldName, input->fieldNameNull, fieldName, "Field");
    execute(status, attachment, transaction, sqlDialect, SQL_SET_FTS_INDEX_FIELD_BOOST, input.getMetadata(),
            input.getData());
    // Follows the UPDATE in the same transaction, so the new boost and the rebuild mark are
    // committed or rolled back together.
    setIndexStatus(status, attachment, transaction, sqlDialect, indexName, IndexStatusToRebuild);
}

bool FTSIndexRepository::hasIndexByAnalyzer(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                            Firebird::ITransaction* transaction, unsigned sqlDialect,
                                            std::string_view analyzerName)
{
    // Answers whether an analyzer is in use at all, including by indexes that are new or wait for
    // a rebuild; getActiveIndexByAnalyzer gives the narrower list.
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, analyzerName, "Analyzer");
    return countOnce<BigCountMessage>(status, master, attachment, transaction, sqlDialect,
                                      SQL_FTS_INDEX_BY_ANALYZER_EXISTS, input);
}

std::unordered_set<std::string> FTSIndexRepository::getActiveIndexByAnalyzer(Firebird::ThrowStatusWrapper* status,
                                                                             Firebird::IAttachment* attachment,
                                                                             Firebird::ITransaction* transaction,
                                                                             unsigned sqlDialect,
                                                                             std::string_view analyzerName)
{
    // Input and output have the same message type but are separate objects, so fetched names do
    // not overwrite the analyzer name that was bound.
    FtsUDR::NameMessage input(status, master);
    FtsUDR::fillName(status, input, analyzerName, "Analyzer");
    FtsUDR::NameMessage output(status, master);
    Firebird::IStatement* statement = stmtActiveIndexByAnalyzer.prepare(
        status, attachment, transaction, sqlDialect, SQL_ACTIVE_INDEXES_BY_ANALYZER, repositoryPrepareFlags);
    std::unordered_set<std::string> names;
    FtsUDR::forEachRow(status, statement, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
                       output.getData(), [&] {
                           // The name is copied into the set while the row is in the buffer. An
                           // analyzer without active indexes gives an empty set, not an error.
                           names.insert(FtsUDR::textOf(output->name, output->nameNull));
                           return true;
                       });
    return names;
}

} // namespace FTSMetadata
