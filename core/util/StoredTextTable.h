#pragma once

#include "velmo_lib_export.h"

#include <QHash>
#include <QList>
#include <QString>

#include <span>

// Texts that the system stores in English whatever the interface language (a
// chain-of-custody event, a failure's reason), as the windows show them: each
// stored text is a row of a table, the English source of its translation, with
// %1 ... %9 where its values stand. A stored text is shown through the row that
// it matches whole: translated, each value in a first-strong isolate, so that
// an address or a program's own words keep their order inside a sentence of
// any language. The stored texts themselves never change.
namespace StoredTextTable {

struct Row
{
    // The translation context and English source, also the stored text's own
    // spelling: constant text with %1 ... %9 for its values.
    const char* context;
    const char* source;
    // The values (bit n for %n) that are themselves stored texts of the table,
    // shown through their own rows; the others are shown as stored.
    unsigned storedValues = 0;
    // The values (bit n for %n) that are stored moments, shown in the table's
    // form of a moment in every language.
    unsigned timeValues = 0;
    // The values (bit n for %n) that are a switch's state in a word the table
    // reads as another stored text (Table's SwitchWord), shown through that
    // text's row; as stored where that row is not translated.
    unsigned switchValues = 0;
    // The values (bit n for %n) that are a name the user gave (an
    // acquisition's), shown through Table's ShownName: only what the program
    // put before the name is translated, never the name itself.
    unsigned nameValues = 0;
};

// The shown form of a stored moment, isolated in its direction; a value that
// is no moment it reads comes back empty and is shown as stored.
using ShownTime = QString (*)(const QString& stored);
// The stored text that a switch's stored state is shown as (an older word for
// it read as the current one); the state itself where it has no other.
using SwitchWord = QString (*)(const QString& stored);
// A stored name as shown; the name itself where the program added nothing to it.
using ShownName = QString (*)(const QString& stored);

// A row's source as constant pieces and value numbers in turn.
struct Pattern
{
    QList<QString> pieces; // one more than numbers; the first and last may be empty
    QList<int> numbers;
};

// The pattern of a source: one piece and no numbers for a text without values.
// A "%" that no digit 1-9 follows is constant text.
VELMO_LIB_EXPORT Pattern pattern(const char* source);

// Whether the pattern matches the stored text whole; then `values` holds the
// value of %n at n - 1. Where a value could end at several places it ends at
// the first one from which the rest still matches. A text that repeats the
// pieces so often that the places to try pass a bound is taken as no match.
VELMO_LIB_EXPORT bool match(const Pattern& pattern, const QString& stored, QList<QString>* values);

// The rows of a table: a stored text takes the row without values that is the
// text itself, else the first row in order whose pattern it matches (so a row
// of few constant pieces, such as "%1 saved", comes after the rows it would
// take). Unchanged once built; safe to use from any thread.
class VELMO_LIB_EXPORT Table
{
public:
    explicit Table(std::span<const Row> rows, ShownTime shownTime = nullptr, SwitchWord switchWord = nullptr,
                   ShownName shownName = nullptr);

    // The stored text as shown in the interface language; as stored when no row
    // matches it or, holding no moment, its row's translation is the source
    // itself (English).
    QString shown(const QString& stored) const;
    // The same with its values in their isolates also where the language
    // writes the text as stored, for a view that lays each value out whole.
    QString shownWithValues(const QString& stored) const;
    // The index of the row that matches the stored text, or -1.
    int rowOf(const QString& stored) const;
    std::span<const Row> rows() const { return m_rows; }

private:
    QString shown(const QString& stored, int depth, bool isolateAlways) const;
    // rowOf, with the values of the row's pattern where `values` is given.
    int find(const QString& stored, QList<QString>* values) const;
    // Whether the stored text's full stop is its own: its row's form ends
    // with the stop, or with a stored value whose stop is its own.
    bool keepsItsStop(const QString& stored, int depth) const;

    std::span<const Row> m_rows;
    ShownTime m_shownTime = nullptr;
    SwitchWord m_switchWord = nullptr;
    ShownName m_shownName = nullptr;
    QList<Pattern> m_patterns;
    // The rows without values, by their text; the first of equal texts.
    QHash<QString, int> m_whole;
};

} // namespace StoredTextTable
