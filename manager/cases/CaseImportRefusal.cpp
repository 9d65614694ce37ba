/*
 * Turns a refusal reason written in English into the text for display, by way of a table of the
 * header's message templates; a template added there needs a row here too.
 */
#include "manager/cases/CaseImportRefusal.h"

#include "core/util/StoredTextTable.h"

#include <iterator>

namespace CaseImportRefusal {

namespace {

using StoredTextTable::Row;

// The texts with few constant pieces last: they would take the others.
constexpr Row RefusalRows[] = {
    {Context, UnsafeEntry},
    {Context, LetterCaseTwins},
    {Context, OwnNameAsFolder},
    {Context, OtherCaseEntry},
    {Context, Renamed},
    {Context, AcquisitionEntryMisplaced},
    {Context, CaseDatabaseUnreadable},
    {Context, OtherCases},
    {Context, AcquisitionRecordsUnreadable},
    {Context, OtherAcquisition},
    {Context, EvidenceRecordsUnreadable},
    {Context, EvidenceIdForm},
    {Context, NoCaseName},
    {Context, EmptyEntry},
    {Context, PackageUnreadable},
    {Context, AcquisitionPackageEmpty},
    {Context, EvidencePackageEmpty},
    {Context, Lacks},
    {Context, Unreadable},
    {Context, NotExtracted},
};

} // namespace

QString shown(const QString& reason)
{
    // Built once, on the first call, and shared by later ones. The span only points at
    // RefusalRows, which lives as long as the program.
    static const StoredTextTable::Table table{std::span<const Row>(RefusalRows, std::size(RefusalRows))};
    return table.shown(reason);
}

} // namespace CaseImportRefusal
