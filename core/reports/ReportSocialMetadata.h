#pragma once

#include "core/reports/Report.h"
#include "velmo_lib_export.h"

#include <QJsonArray>
#include <QJsonObject>

// Bounded copies of social metadata records (at most two, one per browser side),
// keeping only what a report needs; texts and lists are cut to fixed sizes with
// counters of what was left out. Pure functions of their input.
VELMO_LIB_EXPORT QJsonArray compactSocialRecords(const QJsonArray& records);
// The display rows of one compact record; blank values are never listed.
VELMO_LIB_EXPORT Report::Rows compactSocialRows(const QJsonObject& compact);
