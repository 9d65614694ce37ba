#include "core/reports/ReportVideoBlock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int VideoBlockCellInset = 100;
constexpr int VideoBlockCellInsetVertical = 25;
constexpr int VideoBlockRowGap = 50;
constexpr int VideoBlockFrameInset = 50;

const int VideoBlockTextFlags = Qt::AlignTop | Qt::AlignLeft | Qt::TextWrapAnywhere;

} // namespace

void VideoReportBlock::addLine(const QString& text)
{
    rows.append({{text}, {1.0}});
}

double VideoReportBlock::rowHeight(const VideoReportRow& row, double blockWidth, QPaintDevice* device) const
{
    const QFontMetricsF metrics(font, device);
    double height = metrics.height();
    for (int i = 0; i < row.cells.size(); ++i) {
        const double width = std::max(blockWidth * row.widths.value(i, 1.0) - 2 * VideoBlockCellInset, 1.0);
        height = std::max(
            height, metrics.boundingRect(QRectF(0, 0, width, 1e9), VideoBlockTextFlags, row.cells.at(i)).height());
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

void VideoReportBlock::splitOversizedLines(double blockWidth, double heightLimit, QPaintDevice* device)
{
    static const QStringList columnLabels{QStringLiteral("Evidence number:"), QStringLiteral("Evidence type:"),
                                          QStringLiteral("Evidence package filename:"),
                                          QStringLiteral("Evidence package hash (SHA2_256):")};
    QList<VideoReportRow> split;
    for (const VideoReportRow& row : std::as_const(rows)) {
        if (row.cells.size() < 2 || rowHeight(row, blockWidth, device) <= heightLimit) {
            split.append(row);
            continue;
        }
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
        QString text = row.cells.first();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QString layoutText = text;
        layoutText.replace(QLatin1Char('\n'), QChar(0x2028));
        QTextLayout layout(layoutText, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(std::max(blockWidth - 2 * VideoBlockCellInset, 1.0));
        layout.endLayout();

        qsizetype start = 0;
        qsizetype previousEnd = 0;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qsizetype end = line.textStart() + line.textLength();
            if (start < previousEnd && pieceHeight(text.mid(start, end - start)) > heightLimit) {
                pieces.append({{text.mid(start, previousEnd - start)}, {1.0}});
                start = previousEnd;
            }
            previousEnd = end;
        }
        if (start < text.size())
            pieces.append({{text.mid(start)}, {1.0}});
    }
    rows = pieces;
}

void VideoReportBlock::draw(QPainter& painter, const QRectF& rectangle, double imageHeight) const
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
    double y = rectangle.top();
    for (const VideoReportRow& row : rows) {
        const double height = rowHeight(row, rectangle.width(), painter.device());
        double x = rectangle.left();
        for (int i = 0; i < row.cells.size(); ++i) {
            const double width = row.widths.value(i, 1.0) * rectangle.width();
            painter.drawRect(QRectF(x, y, width, height));
            painter.drawText(QRectF(x + VideoBlockCellInset, y + VideoBlockCellInsetVertical,
                                    width - 2 * VideoBlockCellInset, height - 2 * VideoBlockCellInsetVertical),
                             VideoBlockTextFlags, row.cells.at(i));
            x += width;
        }
        y += height;
    }
    if (!image.isNull() && imageHeight > VideoBlockFrameInset) {
        const QRectF frame(rectangle.left(), y, rectangle.width(), imageHeight);
        painter.drawRect(frame);
        const QSizeF size =
            QSizeF(image.size())
                .scaled(frame.width() - VideoBlockFrameInset, imageHeight - VideoBlockFrameInset, Qt::KeepAspectRatio);
        painter.drawImage(QRectF(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2,
                                 size.width(), size.height()),
                          image);
    }
    painter.restore();
}
