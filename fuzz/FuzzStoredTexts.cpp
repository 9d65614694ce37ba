// The windows' reading of a stored text (a chain-of-custody description, a
// capture failure's reason, a timeline record's word) from a record that may
// come from another machine. Whatever the text, it is shown as stored where no
// translation is loaded but for the moments it holds, which the windows show in
// their own form; every row that matches it gives back the text when its
// values are set into the row's pattern; with its values set apart in their
// isolates it reads the same; long texts of repeated pieces end within the
// fuzzer's time bound. An outside line with its paths and addresses set apart,
// and an acquisition's name as the windows show it, read as they came.

#include "fuzz/FuzzTarget.h"

#include "core/records/RecordTextTable.h"
#include "core/util/DisplayText.h"

namespace {

QString composed(const StoredTextTable::Pattern& pattern, const QList<QString>& values)
{
    QString text = pattern.pieces.first();
    for (qsizetype i = 0; i < pattern.numbers.size(); ++i)
        text += values.value(pattern.numbers.at(i) - 1) + pattern.pieces.at(i + 1);
    return text;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzStoredTexts)
{
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // The table without the form of a moment shows the text as stored.
    static const StoredTextTable::Table withoutMoments(RecordTexts::table().rows());
    FUZZ_CHECK(withoutMoments.shown(stored) == stored, "a stored text shown otherwise without a translation");
    // Its values set apart for a view that keeps them whole, it reads the same.
    FUZZ_CHECK(DisplayText::withoutIsolates(withoutMoments.shownWithValues(stored)) ==
                   DisplayText::withoutIsolates(stored),
               "a stored text with its values set apart reads otherwise");
    FUZZ_CHECK(RecordTexts::shown(stored) == stored || RecordTexts::table().rowOf(stored) >= 0,
               "a text that no row matches shown otherwise");
    FUZZ_CHECK(RecordTexts::eventType(stored) == stored, "an event type shown otherwise without a translation");
    FUZZ_CHECK(RecordTexts::acquisitionName(stored) == stored, "a name shown otherwise without a translation");
    FUZZ_CHECK(DisplayText::withoutIsolates(DisplayText::pathsIsolated(stored)) == DisplayText::withoutIsolates(stored),
               "an outside line with its paths set apart reads otherwise");
    const StoredTextTable::Table& table = RecordTexts::table();
    const int row = table.rowOf(stored);
    FUZZ_CHECK(row >= -1 && row < int(table.rows().size()), "a row outside the table");
    if (row >= 0) {
        const StoredTextTable::Pattern pattern = StoredTextTable::pattern(table.rows()[std::size_t(row)].source);
        QList<QString> values;
        FUZZ_CHECK(StoredTextTable::match(pattern, stored, &values), "the row found does not match");
        FUZZ_CHECK(composed(pattern, values) == stored, "the values set into the row are not the stored text");
    }
    return 0;
}
