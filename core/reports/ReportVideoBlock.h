#pragma once

#include "velmo_lib_export.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>

class QPaintDevice;
class QPainter;

// One row of a video block: cells left to right, each with its width as a
// fraction of the block's width; the text of the cell oneLine stays on one
// line, in a smaller type where the block's is too wide for it.
struct VideoReportRow
{
    QStringList cells;
    QList<double> widths;
    int oneLine = -1;
};

// The framed block of a video evidence in the acquisition report: rows of cells
// and a preview picture below them. Measured with the same rule it is drawn with.
class VELMO_LIB_EXPORT VideoReportBlock
{
public:
    QList<VideoReportRow> rows;
    QImage image;
    QFont font;

    void addLine(const QString& text);
    // The font of a cell of the row, whose text is at most the width wide when it stays on one line.
    QFont cellFont(const VideoReportRow& row, int cell, double width, QPaintDevice* device) const;
    double rowHeight(const VideoReportRow& row, double blockWidth, QPaintDevice* device) const;
    double rowsHeight(double blockWidth, QPaintDevice* device) const;
    // Rewrites the rows so that none is taller than the limit, where that is possible.
    void splitOversizedLines(double blockWidth, double heightLimit, QPaintDevice* device);
    void draw(QPainter& painter, const QRectF& rectangle, double imageHeight) const;
};
