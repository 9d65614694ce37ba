#pragma once

// How Qt draws a line of text: its characters in the order they stand on the
// screen, and where a wrapped layout starts its lines.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>

namespace DrawnText {

// The text laid out on one line as wide as it needs; the line lives as long as
// the layout.
inline QTextLine singleLine(QTextLayout& layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line;
}

// The characters of one line from left to right as Qt lays it out in the
// direction of its first letter, without the marks that draw nothing
// (isolates, joiners): "منفذ: \u2066-1\u2069" gives "-1 :ذفنم".
inline QString leftToRight(const QString& line, const QFont& font = QFont())
{
    QTextLayout layout(line, font);
    const QTextLine shaped = singleLine(layout);
    QList<std::pair<qreal, QChar>> placed;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i).category() == QChar::Other_Format)
            continue;
        const QList<QGlyphRun> runs = shaped.glyphRuns(i, 1);
        if (!runs.isEmpty())
            placed.append({runs.first().boundingRect().center().x(), line.at(i)});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    QString drawn;
    for (const auto& [x, character] : placed)
        drawn += character;
    return drawn;
}

// Where each line of the text starts when it is wrapped at the width.
inline QList<int> lineStarts(const QString& text, qreal width, QTextOption::WrapMode wrap, const QFont& font = QFont())
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}

// The width the text takes on one line.
inline qreal naturalWidth(const QString& text, const QFont& font = QFont())
{
    QTextLayout layout(text, font);
    return singleLine(layout).naturalTextWidth();
}

} // namespace DrawnText
