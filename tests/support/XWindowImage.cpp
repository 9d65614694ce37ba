#include "tests/support/XWindowImage.h"

#include <QScopeGuard>
#include <QSysInfo>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

QImage TestSupport::xWindowImage(const QString& display, quint32 window, const QRect& part)
{
    const QByteArray name = display.toLatin1();
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : name.constData(), nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection))
        return QImage();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (window == 0)
        window = xcb_setup_roots_iterator(setup).data->root;
    // Depth 24 in 32 bits a pixel, least significant byte first: each pixel is
    // one QImage::Format_RGB32 word on this little-endian machine (a depth-32
    // window's pixels too, their alpha dropped).
    bool wordPixels = false;
    for (xcb_format_iterator_t format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == 24)
            wordPixels = format.data->bits_per_pixel == 32;
    if (!wordPixels || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return QImage();
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return QImage();
    const QRect whole(0, 0, geometry->width, geometry->height);
    const int depth = geometry->depth;
    free(geometry);
    const QRect area = part.isNull() ? whole : part & whole;
    if ((depth != 24 && depth != 32) || area.isEmpty())
        return QImage();
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, qint16(area.x()),
                                          qint16(area.y()), quint16(area.width()), quint16(area.height()), ~0u),
                            nullptr);
    if (!reply)
        return QImage();
    const auto release = qScopeGuard([reply] { free(reply); });
    const qsizetype rowBytes = qsizetype(area.width()) * 4;
    if (xcb_get_image_data_length(reply) < rowBytes * area.height())
        return QImage();
    QImage image(area.size(), QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(reply);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        std::memcpy(line, data + rowBytes * y, size_t(rowBytes));
        // The unused byte of each pixel is opaque, as the format has it.
        for (int x = 0; x < area.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    return image;
}
