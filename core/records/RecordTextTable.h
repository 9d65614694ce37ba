#pragma once

#include "velmo_lib_export.h"

#include "core/util/StoredTextTable.h"

#include <QDateTime>
#include <QString>

// The stored texts of RecordTexts.h as the windows and the reports show them.
namespace RecordTexts {

// A stored text (a chain-of-custody description, a capture failure's reason,
// a record's stored word or explanation) as the interface language shows it:
// translated, its values in first-strong isolates, its stored moments in the
// form of shownMoment; as stored where no row matches it or the language
// writes it the same (English) with no moment in it.
VELMO_LIB_EXPORT QString shown(const QString& stored);
// The same with its values in their isolates also where the language writes
// the text as stored (English), for a view that keeps each value whole.
VELMO_LIB_EXPORT QString shownWithValues(const QString& stored);

// A moment in a shown sentence: in the display time zone with its name
// ("2026-12-30 22:30:15.980 UTC"), on one line and in its own direction.
VELMO_LIB_EXPORT QString shownMoment(const QDateTime& time);

// A stored event type ("System", "Browser", ...) in the interface language.
VELMO_LIB_EXPORT QString eventType(const QString& stored);

// An acquisition's stored name as the windows and the reports show it: a
// batch's prefix in the interface language, the name it was given in its own
// direction; any other name as stored.
VELMO_LIB_EXPORT QString acquisitionName(const QString& stored);

// The rows behind shown() and eventType().
VELMO_LIB_EXPORT const StoredTextTable::Table& table();
VELMO_LIB_EXPORT const StoredTextTable::Table& eventTypeTable();

} // namespace RecordTexts
