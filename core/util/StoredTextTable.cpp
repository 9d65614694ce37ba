#include "core/util/StoredTextTable.h"

#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QHash>

namespace StoredTextTable {

namespace {

// A stored value is shown through its own row at most this deep.
constexpr int MaximumDepth = 4;
// The places a match tries for its values, at most: a stored text comes from
// a record that may have been written elsewhere, and one that repeats a row's
// pieces many times would otherwise take time exponential in its values. A text
// that needs more is shown as stored.
constexpr int MaximumTries = 20000;

// The value number at `index` of the text ("%1" ... "%9"), else 0.
int valueNumberAt(QStringView text, qsizetype index)
{
    if (text.at(index) != QLatin1Char('%') || index + 1 >= text.size())
        return 0;
    const QChar digit = text.at(index + 1);
    return digit >= QLatin1Char('1') && digit <= QLatin1Char('9') ? digit.digitValue() : 0;
}

// The number of the value that ends the form (its last piece empty), else 0.
int closingValue(const Pattern& form)
{
    return form.pieces.constLast().isEmpty() && !form.numbers.isEmpty() ? form.numbers.constLast() : 0;
}

bool matchFrom(const Pattern& pattern, const QString& stored, qsizetype value, qsizetype position,
               QList<QString>& found, int& tries)
{
    if (--tries < 0)
        return false;
    const QString& next = pattern.pieces.at(value + 1);
    if (value + 1 == pattern.numbers.size()) {
        const qsizetype end = stored.size() - next.size();
        if (end < position || !QStringView(stored).mid(end).startsWith(next))
            return false;
        found[value] = stored.mid(position, end - position);
        return true;
    }
    // Two values side by side have no piece between them: the first is empty.
    for (qsizetype at = next.isEmpty() ? position : stored.indexOf(next, position); at >= 0;
         at = next.isEmpty() ? -1 : stored.indexOf(next, at + 1)) {
        found[value] = stored.mid(position, at - position);
        if (matchFrom(pattern, stored, value + 1, at + next.size(), found, tries))
            return true;
        if (tries < 0)
            return false;
    }
    return false;
}

} // namespace

Pattern pattern(const char* source)
{
    Pattern result;
    const QString text = QString::fromUtf8(source);
    QString piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int number = valueNumberAt(text, i);
        if (number == 0) {
            piece += text.at(i);
            continue;
        }
        result.pieces.append(piece);
        result.numbers.append(number);
        piece.clear();
        ++i;
    }
    result.pieces.append(piece);
    return result;
}

bool match(const Pattern& pattern, const QString& stored, QList<QString>* values)
{
    if (!stored.startsWith(pattern.pieces.first()))
        return false;
    if (pattern.numbers.isEmpty()) {
        if (stored.size() != pattern.pieces.first().size())
            return false;
        if (values)
            values->clear();
        return true;
    }
    QList<QString> found(pattern.numbers.size());
    int tries = MaximumTries;
    if (!matchFrom(pattern, stored, 0, pattern.pieces.first().size(), found, tries))
        return false;
    if (values) {
        values->clear();
        for (qsizetype i = 0; i < found.size(); ++i) {
            const int number = pattern.numbers.at(i);
            if (values->size() < number)
                values->resize(number);
            (*values)[number - 1] = found.at(i);
        }
    }
    return true;
}

Table::Table(std::span<const Row> rows, ShownTime shownTime, SwitchWord switchWord, ShownName shownName)
    : m_rows(rows), m_shownTime(shownTime), m_switchWord(switchWord), m_shownName(shownName)
{
    m_patterns.reserve(qsizetype(rows.size()));
    for (const Row& row : rows) {
        m_patterns.append(pattern(row.source));
        const Pattern& added = m_patterns.constLast();
        if (added.numbers.isEmpty() && !m_whole.contains(added.pieces.first()))
            m_whole.insert(added.pieces.first(), int(m_patterns.size() - 1));
    }
}

int Table::rowOf(const QString& stored) const
{
    return find(stored, nullptr);
}

int Table::find(const QString& stored, QList<QString>* values) const
{
    // A whole text first: it is no instance of a row with values.
    const auto whole = m_whole.constFind(stored);
    if (whole != m_whole.cend()) {
        if (values)
            values->clear();
        return *whole;
    }
    for (qsizetype i = 0; i < m_patterns.size(); ++i) {
        if (!m_patterns.at(i).numbers.isEmpty() && match(m_patterns.at(i), stored, values))
            return int(i);
    }
    return -1;
}

QString Table::shown(const QString& stored) const
{
    return shown(stored, 0, false);
}

QString Table::shownWithValues(const QString& stored) const
{
    return shown(stored, 0, true);
}

bool Table::keepsItsStop(const QString& stored, int depth) const
{
    if (!stored.endsWith(QLatin1Char('.')) || depth >= MaximumDepth)
        return false;
    QList<QString> values;
    const int index = find(stored, &values);
    if (index < 0)
        return false;
    if (find(stored.chopped(1), nullptr) < 0)
        return true;
    const int closing = closingValue(m_patterns.at(index));
    return closing > 0 && closing <= values.size() &&
           (m_rows[std::size_t(index)].storedValues & (1u << closing)) != 0 &&
           keepsItsStop(values.at(closing - 1), depth + 1);
}

QString Table::shown(const QString& stored, int depth, bool isolateAlways) const
{
    QList<QString> values;
    const int index = find(stored, &values);
    if (index < 0)
        return stored;
    const Row& row = m_rows[std::size_t(index)];
    const QString translated = QCoreApplication::translate(row.context, row.source);
    // Sources are UTF-8, as their patterns read them.
    bool changed = isolateAlways || translated != QString::fromUtf8(row.source);
    // A value that ends the stored sentence with its full stop (a reason)
    // leaves that stop to the sentence, after its isolate: a right-to-left
    // sentence ends on it, never inside the value's own run, and a stored
    // text of the value's own is found without it.
    const int closing = closingValue(m_patterns.at(index));
    const unsigned closingBit = 1u << closing;
    bool stopAfter = closing > 0 && closing <= values.size() && values.at(closing - 1).endsWith(QLatin1Char('.')) &&
                     (row.timeValues & closingBit) == 0 && (row.switchValues & closingBit) == 0 &&
                     (row.nameValues & closingBit) == 0;
    // A stored text of the value's own whose form ends with the stop keeps
    // it, also where the stop ends a stored text inside it.
    if (stopAfter && (row.storedValues & closingBit) != 0 && keepsItsStop(values.at(closing - 1), depth + 1))
        stopAfter = false;
    if (stopAfter)
        values[closing - 1].chop(1);
    // The moments come isolated in their own form.
    QList<bool> isolated(values.size(), false);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const unsigned bit = 1u << (i + 1);
        if ((row.timeValues & bit) != 0 && m_shownTime) {
            const QString time = m_shownTime(values.at(i));
            if (!time.isEmpty()) {
                values[i] = time;
                isolated[i] = true;
                changed = true;
            }
            continue;
        }
        if ((row.switchValues & bit) != 0 && m_switchWord && depth < MaximumDepth) {
            // Read as the word it stands for where the language translates
            // that word: untranslated, it stays as stored.
            const QString word = m_switchWord(values.at(i));
            const QString value = shown(word, depth + 1, false);
            if (value != word) {
                values[i] = value;
                changed = true;
            }
            continue;
        }
        if ((row.nameValues & bit) != 0) {
            const QString name = m_shownName ? m_shownName(values.at(i)) : values.at(i);
            changed = changed || name != values.at(i);
            values[i] = name;
            continue;
        }
        if ((row.storedValues & bit) == 0 || depth >= MaximumDepth)
            continue;
        const QString value = shown(values.at(i), depth + 1, isolateAlways);
        changed = changed || value != values.at(i);
        values[i] = value;
    }
    if (!changed)
        return stored;
    QString result;
    result.reserve(translated.size() + stored.size());
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const int number = valueNumberAt(translated, i);
        if (number == 0 || number > values.size()) {
            result += translated.at(i);
            continue;
        }
        const QString& value = values.at(number - 1);
        result += isolated.at(number - 1) ? value : DisplayText::firstStrong(value);
        if (stopAfter && number == closing)
            result += QLatin1Char('.');
        ++i;
    }
    return result;
}

} // namespace StoredTextTable
