// The column widths of a tab-separated text preview (a hash list of the
// reviewed acquisition): at most MaximumTabColumns, none negative, none wider
// than the text, and none at all for text without a tab.

#include "fuzz/FuzzTarget.h"

#include "browser/review/SummaryTextPreviewModel.h"

QUORVEX_FUZZ_TARGET(fuzzSummaryTabColumns)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<int> columns = SummaryTextPreviewModel::tabColumnWidths(text);
    FUZZ_CHECK(columns.size() <= SummaryTextPreviewModel::MaximumTabColumns, "more columns than the bound");
    FUZZ_CHECK(!columns.isEmpty() || !text.contains(QLatin1Char('\t')), "a tab without a column");
    FUZZ_CHECK(columns.isEmpty() || text.contains(QLatin1Char('\t')), "a column without a tab");
    for (int width : columns)
        FUZZ_CHECK(width >= 0 && width <= text.size(), "a column wider than the text");
    return 0;
}
