// ftsMakeTrigger: the source of the triggers that log the changes of one
// relation into FTS$LOG, a row per trigger; it creates nothing itself.

#include "ftsudr/plugin/FTS.h"

#include "ftsudr/support/FTSTrigger.h"

#include <lucene++/Lucene.h>

#include <lucene++/LuceneException.h>

#include <memory>

namespace {

// 104 bytes leave room for 26 characters of four bytes each.
constexpr unsigned triggerEventsBytes = 104;

} // namespace

// The execute step computes the complete list of triggers, and each fetch then writes one of them,
// with its source and its script as blobs.
FB_UDR_BEGIN_PROCEDURE(ftsMakeTrigger)

FB_UDR_MESSAGE(InMessage, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                           relationName)(FB_BOOLEAN, multiAction)(FB_SMALLINT, position));
FB_UDR_MESSAGE(OutMessage, (FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8),
                            triggerName)(FB_INTL_VARCHAR(FtsUDR::MaxMetaNameBytes, FtsUDR::CharSetUtf8), relationName)(
                               FB_INTL_VARCHAR(triggerEventsBytes, FtsUDR::CharSetUtf8),
                               triggerEvents)(FB_SMALLINT, position)(FB_BLOB, triggerSource)(FB_BLOB, triggerScript));

// The helper is made once with the procedure object and serves each of its executions.
FB_UDR_CONSTRUCTOR, triggerHelper(std::make_unique<FTSMetadata::FTSTriggerHelper>(master)) {}

FTS_UDR_UTF8_CHARSET

std::unique_ptr<FTSMetadata::FTSTriggerHelper> triggerHelper;

// A missing relation name is refused before the attachment and the transaction are taken. The view
// over the name points into the input message, so it is used only within this step and is not
// stored.
FB_UDR_EXECUTE_PROCEDURE
{
    if (in->relationNameNull)
        FtsUDR::throwException(status, "FTS$RELATION_NAME can not be NULL");
    const std::string_view relationName = FtsUDR::textOf(in->relationName);
    attachment.reset(context->getAttachment(status));
    transaction.reset(context->getTransaction(status));
    sqlDialect = FtsUDR::getSqlDialect(status, attachment.get());
    try {
        triggers = procedure->triggerHelper->makeTriggerSourceByRelation(status, attachment.get(), transaction.get(),
                                                                         sqlDialect, relationName,
                                                                         in->multiAction != FB_FALSE, in->position);
    } catch (const Lucene::LuceneException& error) {
        FtsUDR::throwLuceneException(status, error);
    }
}

// The attachment and the transaction are held for the life of the result set, because the fetch
// step creates its blobs through them.
FtsUDR::AutoRelease<Firebird::IAttachment> attachment;
FtsUDR::AutoRelease<Firebird::ITransaction> transaction;
// This start value is replaced by the dialect of the attachment before the list is built; the
// fetch step needs it again for getScript.
unsigned sqlDialect = 1;
FTSMetadata::FTSTriggerList triggers;
// This is the index of the trigger for the next fetch. It moves on only after the whole row is
// written, so an error leaves it on the trigger that failed.
std::size_t next = 0;

// The name is measured by asking for its longest prefix within the byte and character limits: if
// the prefix is shorter than the name, the name does not fit. The blobs are written here and not
// at execution, so triggers that are not fetched create none.
FB_UDR_FETCH_PROCEDURE
{
    if (next >= triggers.size())
        return false;
    const FTSMetadata::FTSTrigger& trigger = triggers[next];
    // A name that does not fit its field is refused, never cut.
    const std::string_view fitting =
        FtsUDR::utf8Prefix(trigger.triggerName, FtsUDR::MaxMetaNameBytes, FtsUDR::MaxMetaNameBytes / 4);
    if (fitting.size() != trigger.triggerName.size())
        FtsUDR::throwException(status, "Trigger name \"%s\" is longer than %zu characters", trigger.triggerName.c_str(),
                               FtsUDR::MaxMetaNameBytes / 4);
    FtsUDR::setText(out->triggerName, out->triggerNameNull, trigger.triggerName);
    FtsUDR::setText(out->relationName, out->relationNameNull, trigger.relationName);
    FtsUDR::setText(out->triggerEvents, out->triggerEventsNull, trigger.triggerEvents);
    out->position = trigger.position;
    out->positionNull = FB_FALSE;
    FtsUDR::writeStringToBlob(status, attachment.get(), transaction.get(), &out->triggerSource, trigger.triggerSource);
    out->triggerSourceNull = FB_FALSE;
    FtsUDR::writeStringToBlob(status, attachment.get(), transaction.get(), &out->triggerScript,
                              trigger.getScript(sqlDialect));
    out->triggerScriptNull = FB_FALSE;
    ++next;
    return true;
}

FB_UDR_END_PROCEDURE
