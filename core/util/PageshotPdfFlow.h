#pragma once

#include "velmo_lib_export.h"

class QImage;
class QPagedPaintDevice;
class QPainter;

// Lays images one below the other across the pages of a paged device, each scaled
// to the page width; an image that does not fit is cut at the page bottom and
// continues at the top of the next page.
struct VELMO_LIB_EXPORT PageshotPdfFlow
{
    QPagedPaintDevice* writer = nullptr; // not owned
    QPainter* painter = nullptr;         // active on writer; not owned
    double offsetY = 0;                  // where the next slice starts on the current page

    // True when the whole image was drawn. False for a null image, an inactive
    // painter, a device without size, or when the device refuses a new page (the
    // slices drawn so far stay).
    bool append(const QImage& image);
};
