#include "browser/app/PlainTextPieces.h"

#include "browser/review/TextFileSniff.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

QList<QTextOption::Tab> PlainTextPieces::tabStops(const QList<int>& columns, qreal characterWidth, qreal gap,
                                                  int startColumn, int startOffset)
{
    QList<QTextOption::Tab> stops;
    qreal position = 0;
    qreal shift = qMax(0, startOffset) * characterWidth;
    for (qsizetype column = 0; column < columns.size(); ++column) {
        if (column == startColumn)
            shift += position;
        position += qMax(0, columns.at(column)) * characterWidth + gap;
        if (column >= startColumn && position - shift > 0)
            stops.append(QTextOption::Tab(position - shift, QTextOption::LeftTab));
    }
    return stops;
}

void PlainTextPieces::alignTabColumns(QObject* document, const QVariantList& columns, qreal characterWidth, qreal gap,
                                      int startColumn, int startOffset)
{
    auto* quickDocument = qobject_cast<QQuickTextDocument*>(document);
    QTextDocument* text = quickDocument ? quickDocument->textDocument() : nullptr;
    if (!text)
        return;
    QList<int> widths;
    widths.reserve(columns.size());
    for (const QVariant& column : columns)
        widths.append(column.toInt());
    const QList<QTextOption::Tab> first = tabStops(widths, characterWidth, gap, startColumn, startOffset);
    const QList<QTextOption::Tab> rest = tabStops(widths, characterWidth, gap);
    // The stops of a right-to-left line count from its right edge, where the
    // layout starts a field at a right tab (and ends one at a left tab).
    const auto stopsOf = [&](const QTextBlock& block) {
        QList<QTextOption::Tab> stops = block == text->firstBlock() ? first : rest;
        if (block.textDirection() == Qt::RightToLeft) {
            for (QTextOption::Tab& stop : stops)
                stop.type = QTextOption::RightTab;
        }
        return stops;
    };
    // The layout takes a block's tab stops from its format.
    QTextCursor cursor(text);
    bool editing = false;
    for (QTextBlock block = text->firstBlock(); block.isValid(); block = block.next()) {
        const QList<QTextOption::Tab> stops = stopsOf(block);
        if (block.blockFormat().tabPositions() == stops)
            continue;
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        cursor.setPosition(block.position());
        QTextBlockFormat format;
        format.setTabPositions(stops);
        cursor.mergeBlockFormat(format);
    }
    if (editing)
        cursor.endEditBlock();
}

void PlainTextPieces::setLineDirections(QObject* document, bool own)
{
    auto* quickDocument = qobject_cast<QQuickTextDocument*>(document);
    QTextDocument* text = quickDocument ? quickDocument->textDocument() : nullptr;
    if (!text)
        return;
    QTextCursor cursor(text);
    bool editing = false;
    Qt::LayoutDirection previous = Qt::LeftToRight;
    for (QTextBlock block = text->firstBlock(); block.isValid(); block = block.next()) {
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        if (own) {
            const QString line = block.text();
            const bool strong = std::any_of(line.cbegin(), line.cend(), [](QChar c) {
                const QChar::Direction kind = c.direction();
                return kind == QChar::DirL || kind == QChar::DirR || kind == QChar::DirAL;
            });
            direction = !strong ? previous : line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            previous = direction;
        }
        if (block.blockFormat().layoutDirection() == direction)
            continue;
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        format.setLayoutDirection(direction);
        cursor.setBlockFormat(format);
    }
    if (editing)
        cursor.endEditBlock();
}

void PlainTextPieces::copyText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

bool PlainTextPieces::commaSeparated(const QString& fileName)
{
    return !fileName.isEmpty() && TextFileSniff::isCommaSeparated(fileName);
}

void PlainTextPieces::registerQmlType()
{
    qmlRegisterSingletonType<PlainTextPieces>("Quorvex.Browser.Text", 1, 0, "PlainTextPieces",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new PlainTextPieces; });
}
