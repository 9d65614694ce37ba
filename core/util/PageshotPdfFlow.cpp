/*
 * Draws an image as slices that fill the rest of the current page and then further pages. offsetY
 * carries over between calls, so the next image starts right below the last one.
 */
#include "core/util/PageshotPdfFlow.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

bool PageshotPdfFlow::append(const QImage& image)
{
    if (image.isNull() || !painter || !painter->isActive() || !writer)
        return false;
    const double pageWidth = writer->width();
    const double pageHeight = writer->height();
    if (pageWidth <= 0 || pageHeight <= 0)
        return false;

    // Absorbs rounding, so that a sliver of an image that fits does not open another page.
    constexpr double Tolerance = 1e-7;
    const double scale = pageWidth / image.width();
    const double imageHeight = image.height();
    double sourceY = 0;
    while (sourceY < imageHeight) {
        double freeHeight;
        // A new page is opened when there is something to draw, so a page filled exactly leaves no
        // blank one behind.
        if (offsetY >= pageHeight) {
            if (!writer->newPage())
                return false;
            offsetY = 0;
            freeHeight = pageHeight;
        } else {
            freeHeight = pageHeight - offsetY;
        }

        const double remainingSource = imageHeight - sourceY;
        const double scaledRemaining = scale * remainingSource;
        const bool restFits = scaledRemaining <= freeHeight + Tolerance;
        double targetHeight;
        double sourceHeight;
        if (restFits) {
            targetHeight = qMin(scaledRemaining, freeHeight);
            sourceHeight = remainingSource;
        } else {
            targetHeight = freeHeight;
            // Back in image pixels: at 1000 by 3000 on a 500 by 700 page the scale is 0.5, the
            // slices take 1400, 1400 and 200 rows, and offsetY ends at 100.
            sourceHeight = freeHeight / scale;
        }

        painter->drawImage(QRectF(0, offsetY, pageWidth, targetHeight), image,
                           QRectF(0, sourceY, image.width(), sourceHeight));

        if (restFits) {
            sourceY = imageHeight;
            offsetY += targetHeight;
        } else {
            sourceY += sourceHeight;
            offsetY = pageHeight;
        }
    }
    return true;
}
