/*
 * Lays out and paints the framed rows of a video evidence with its preview picture below them.
 * Measuring, splitting and drawing all go through the same row height, cell font and text
 * breaking, so a row takes the space on paper that was reckoned for it. Splitting replaces the
 * stored rows, so it has to come before the heights used for placing the block are taken, and with
 * the same block width and device as the drawing.
 */
#include "core/reports/ReportVideoBlock.h"

#include "core/reports/ReportWrapping.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int VideoBlockCellInset = 100;
constexpr int VideoBlockCellInsetVertical = 25;
// Twice the vertical inset: drawing takes both insets off the row height again, which leaves the
// text exactly its measured height. Raising the inset alone would make the cell too low for its
// text.
constexpr int VideoBlockRowGap = 50;
constexpr int VideoBlockFrameInset = 50;

const int VideoBlockTextFlags = Qt::AlignTop | Qt::AlignLeft | Qt::TextWrapAnywhere;

} // namespace

void VideoReportBlock::addLine(const QString& text)
{
    rows.append({{text}, {1.0}});
}

// The width is the room inside the insets, not the cell's outer width. A row whose oneLine is -1
// matches no cell and keeps the block's font throughout. The smaller font stops at about half the
// size, so a very long text can still wrap, and the row height allows for that.
QFont VideoReportBlock::cellFont(const VideoReportRow& row, int cell, double width, QPaintDevice* device) const
{
    return cell == row.oneLine ? reportOneLineFont(font, device, width, row.cells.at(cell)) : font;
}

double VideoReportBlock::rowHeight(const VideoReportRow& row, double blockWidth, QPaintDevice* device) const
{
    // Starts from one line of the block's font, so a row of empty cells, or one whose only text is
    // shrunk, is not lower than an ordinary line.
    double height = QFontMetricsF(font, device).height();
    for (int i = 0; i < row.cells.size(); ++i) {
        const double width = std::max(blockWidth * row.widths.value(i, 1.0) - 2 * VideoBlockCellInset, 1.0);
        const QFontMetricsF metrics(cellFont(row, i, width, device), device);
        // The rectangle is practically endless in height, so the result depends on the width
        // alone. The tallest cell decides: a text 310.2 high gives a row of 311 + 50 = 361.
        height = std::max(height, metrics
                                      .boundingRect(QRectF(0, 0, width, 1e9), VideoBlockTextFlags,
                                                    reportBreakText(metrics, width, row.cells.at(i)))
                                      .height());
    }
    return std::ceil(height) + VideoBlockRowGap;
}

double VideoReportBlock::rowsHeight(double blockWidth, QPaintDevice* device) const
{
    double height = 0;
    for (const VideoReportRow& row : rows)
        height += rowHeight(row, blockWidth, device);
    return height;
}

// Works in two passes: a row of several cells that is too tall becomes one full-width line per
// cell, then each single-cell row that is still too tall is cut between its laid-out lines. Rows
// within the limit pass through unchanged.
void VideoReportBlock::splitOversizedLines(double blockWidth, double heightLimit, QPaintDevice* device)
{
    // Picked by cell index, so a row of several cells must keep its columns in this order; the
    // label replaces the column position that is lost when the cells are stacked.
    static const QStringList columnLabels{QStringLiteral("Evidence number:"), QStringLiteral("Evidence type:"),
                                          QStringLiteral("Evidence package filename:"),
                                          QStringLiteral("Evidence package hash (SHA2_256):")};
    QList<VideoReportRow> split;
    for (const VideoReportRow& row : std::as_const(rows)) {
        if (row.cells.size() < 2 || rowHeight(row, blockWidth, device) <= heightLimit) {
            split.append(row);
            continue;
        }
        // The new rows leave oneLine at -1, so a text formerly kept on one line now wraps in the
        // block's full-size font.
        for (int i = 0; i < row.cells.size(); ++i)
            split.append({{columnLabels.value(i) + QLatin1Char(' ') + row.cells.at(i)}, {1.0}});
    }

    QList<VideoReportRow> pieces;
    const auto pieceHeight = [&](const QString& text) { return rowHeight({{text}, {1.0}}, blockWidth, device); };
    for (const VideoReportRow& row : std::as_const(split)) {
        if (row.cells.size() != 1 || rowHeight(row, blockWidth, device) <= heightLimit) {
            pieces.append(row);
            continue;
        }
        const double lineWidth = std::max(blockWidth - 2 * VideoBlockCellInset, 1.0);
        QString text = row.cells.first();
        // Done before any position is taken, so that a line end is one character and the cut has
        // only a line feed to drop.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text = reportBreakText(QFontMetricsF(font, device), lineWidth, text);
        QString layoutText = text;
        // QTextLayout breaks a line at U+2028 but not at a line feed. The replacement is one
        // character for one, so line positions in layoutText are also valid in text.
        layoutText.replace(QLatin1Char('\n'), QChar(0x2028));
        QTextLayout layout(layoutText, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(lineWidth);
        layout.endLayout();

        // A piece ends where a line does: the line feed there belongs to the cut.
        const auto pieceText = [&text](qsizetype from, qsizetype to) {
            QString piece = text.mid(from, to - from);
            if (piece.endsWith(QLatin1Char('\n')))
                piece.chop(1);
            return piece;
        };
        qsizetype start = 0;
        qsizetype previousEnd = 0;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qsizetype end = line.textStart() + line.textLength();
            // The first condition keeps at least one line in each piece, so a single line taller
            // than the limit stays whole instead of yielding an empty piece. With lines ending at
            // 40, 80 and 120 and room for two, the third line closes the piece 0 to 80 and the
            // next starts at 80.
            if (start < previousEnd && pieceHeight(text.mid(start, end - start)) > heightLimit) {
                pieces.append({{pieceText(start, previousEnd)}, {1.0}});
                start = previousEnd;
            }
            previousEnd = end;
        }
        if (start < text.size())
            pieces.append({{pieceText(start, text.size())}, {1.0}});
    }
    rows = pieces;
}

void VideoReportBlock::draw(QPainter& painter, const QRectF& rectangle, double imageHeight) const
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
    // Right to left, the cells run from the rectangle's right edge.
    const bool mirrored = painter.layoutDirection() == Qt::RightToLeft;
    // Mirrors a rectangle within the block: with edges at 100 and 1100, a cell from 100 to 400
    // moves to 800 to 1100. Widths stay as they are, so the measured line breaks still hold.
    const auto placed = [&rectangle, mirrored](const QRectF& rect) {
        return mirrored
                   ? QRectF(rectangle.left() + rectangle.right() - rect.right(), rect.y(), rect.width(), rect.height())
                   : rect;
    };
    double y = rectangle.top();
    for (const VideoReportRow& row : rows) {
        const double height = rowHeight(row, rectangle.width(), painter.device());
        double x = rectangle.left();
        for (int i = 0; i < row.cells.size(); ++i) {
            const double width = row.widths.value(i, 1.0) * rectangle.width();
            painter.drawRect(placed(QRectF(x, y, width, height)));
            const QRectF cell =
                placed(QRectF(x + VideoBlockCellInset, y + VideoBlockCellInsetVertical, width - 2 * VideoBlockCellInset,
                              height - 2 * VideoBlockCellInsetVertical));
            // Set anew for each cell, since a one-line cell may have left a smaller font in the
            // painter.
            const QFont shown = cellFont(row, i, std::max(cell.width(), 1.0), painter.device());
            painter.setFont(shown);
            painter.drawText(
                cell, VideoBlockTextFlags,
                reportBreakText(QFontMetricsF(shown, painter.device()), std::max(cell.width(), 1.0), row.cells.at(i)));
            x += width;
        }
        y += height;
    }
    // At 50 or less the inset would leave the picture no height, so neither frame nor picture is
    // drawn. The caller provides imageHeight; it comes on top of the rows' height.
    if (!image.isNull() && imageHeight > VideoBlockFrameInset) {
        const QRectF frame(rectangle.left(), y, rectangle.width(), imageHeight);
        painter.drawRect(frame);
        // The picture keeps its proportions and is centred: 1920 by 1080 in a frame of 1000 by 650
        // has 950 by 600 to fill and is drawn about 950 by 534.
        const QSizeF size =
            QSizeF(image.size())
                .scaled(frame.width() - VideoBlockFrameInset, imageHeight - VideoBlockFrameInset, Qt::KeepAspectRatio);
        painter.drawImage(QRectF(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2,
                                 size.width(), size.height()),
                          image);
    }
    painter.restore();
}
