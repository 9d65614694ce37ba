#pragma once

// The source of the triggers that log the changes of an indexed relation into
// FTS$LOG, one block per key field of the relation's complete indexes. The
// plug-in never runs them; the administrator does.
//
// FTS$LOG as the triggers write it: FTS$RELATION_NAME, the one key column of
// the key's kind (FTS$DB_KEY, FTS$REC_UUID or FTS$REC_ID) and FTS$CHANGE_TYPE
// "I" (the new key), "U" or "D" (the old key); FTS$LOG_ID comes from the table.

#include "ftsudr/support/FTSIndex.h"

#include <firebird/Interface.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace FTSMetadata {

class FTSKeyFieldBlock
{
public:
    FTSKeyFieldBlock(std::string keyFieldName, FTSKeyType keyType);

    // The INSERT of one log row for the change type "I", "U" or "D".
    std::string makeInsertSQL(std::string_view relationName, char changeType, unsigned sqlDialect) const;

    std::string keyFieldName;
    FTSKeyType keyType;
    std::unordered_set<std::string> fieldNames;
    std::string insertingCondition;
    std::string updatingCondition;
    std::string deletingCondition;
};

using FTSKeyFieldBlockMap = std::map<std::string, FTSKeyFieldBlock>;

struct FTSTrigger
{
    std::string getHeader(unsigned sqlDialect) const;
    // The header and the body.
    std::string getScript(unsigned sqlDialect) const;

    std::string triggerName;
    std::string relationName;
    std::string triggerEvents;
    short position = 0;
    std::string triggerSource;
};

using FTSTriggerList = std::vector<FTSTrigger>;

class FTSTriggerHelper
{
public:
    explicit FTSTriggerHelper(Firebird::IMaster* master);

    // One trigger for the three events, or three triggers (insert, update,
    // delete), whose bodies are empty when the relation has no complete index.
    // A key field whose type is of no key kind, or whose name holds "*/"
    // (which would end the block's comment), is refused with an error naming it.
    FTSTriggerList makeTriggerSourceByRelation(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                               Firebird::ITransaction* transaction, unsigned sqlDialect,
                                               std::string_view relationName, bool multiAction, short position);

    FTSKeyFieldBlockMap fillKeyFieldBlocks(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                           Firebird::ITransaction* transaction, unsigned sqlDialect,
                                           std::string_view relationName);

    static std::string makeTriggerSourceByRelationMulti(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                        std::string_view relationName);
    static std::string makeTriggerSourceByRelationInsert(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                         std::string_view relationName);
    static std::string makeTriggerSourceByRelationUpdate(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                         std::string_view relationName);
    static std::string makeTriggerSourceByRelationDelete(const FTSKeyFieldBlockMap& blocks, unsigned sqlDialect,
                                                         std::string_view relationName);

private:
    Firebird::IMaster* master;
};

} // namespace FTSMetadata
