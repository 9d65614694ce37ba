#pragma once

#include "manager/casefiles/CaseFileRemovals.h"

#include <QJsonArray>
#include <QList>
#include <QVariantList>

// The case files of a closed case and the removals of case files, as the case
// report lists them ("caseFiles", "removedCaseFiles" of its report data): times
// in UTC and in the display time zone, sizes as decimal text, digests as stored.
namespace CaseFileReport {

// From the records of the case file listing (CaseFileStore::listFiles).
QJsonArray attached(const QVariantList& records);
QJsonArray removed(const QList<CaseFileRemovals::Removal>& removals);

} // namespace CaseFileReport
