// The queue's pictures packed with LZ4, plane by plane: a plane whose rows
// carry no padding is packed from and unpacked into the picture itself, any
// other through a buffer of its rows side by side. The packed bytes are the
// planes' compressed sizes followed by the compressed planes, in a buffer of
// exactly that size.

#include "recorder/composition/CanvasPacker.h"

#include <lz4.h>

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

namespace {

struct Plane
{
    int rowBytes = 0;
    int rows = 0;
};

// The planes of a picture; empty for a format with more than four.
QList<Plane> planesOf(int format, int width, int height)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(AVPixelFormat(format));
    const int count = av_pix_fmt_count_planes(AVPixelFormat(format));
    QList<Plane> planes;
    if (!descriptor || count <= 0 || count > 4)
        return planes;
    for (int plane = 0; plane < count; ++plane) {
        const bool chroma = plane == 1 || plane == 2;
        const int rows = chroma ? -((-height) >> descriptor->log2_chroma_h) : height;
        const int rowBytes = av_image_get_linesize(AVPixelFormat(format), width, plane);
        if (rowBytes <= 0 || rows <= 0)
            return {};
        planes.append({rowBytes, rows});
    }
    return planes;
}

} // namespace

PackedCanvas CanvasPacker::pack(const CanvasPicture& picture)
{
    const AVFrame* frame = picture.frame();
    if (!frame)
        return {};
    const QList<Plane> planes = planesOf(frame->format, frame->width, frame->height);
    if (planes.isEmpty())
        return {};
    const qsizetype header = qsizetype(sizeof(qint32)) * planes.size();
    qsizetype bound = header;
    for (const Plane& plane : planes) {
        const qint64 size = qint64(plane.rowBytes) * plane.rows;
        if (size > LZ4_MAX_INPUT_SIZE)
            return {};
        bound += LZ4_compressBound(int(size));
    }
    m_compressed.resize(bound);
    qsizetype at = header;

    for (qsizetype index = 0; index < planes.size(); ++index) {
        const Plane& plane = planes.at(index);
        const int size = plane.rowBytes * plane.rows;
        const char* source = reinterpret_cast<const char*>(frame->data[index]);
        if (frame->linesize[index] != plane.rowBytes) {
            m_plain.resize(size);
            for (int row = 0; row < plane.rows; ++row)
                std::memcpy(m_plain.data() + qsizetype(row) * plane.rowBytes,
                            frame->data[index] + qsizetype(row) * frame->linesize[index], size_t(plane.rowBytes));
            source = m_plain.constData();
        }
        const qint32 packed =
            LZ4_compress_default(source, m_compressed.data() + at, size, int(m_compressed.size() - at));
        if (packed <= 0)
            return {};
        std::memcpy(m_compressed.data() + sizeof(qint32) * index, &packed, sizeof(packed));
        at += packed;
    }
    PackedCanvas result;
    result.m_bytes = QByteArray(m_compressed.constData(), at);
    result.m_width = frame->width;
    result.m_height = frame->height;
    result.m_format = frame->format;
    return result;
}

CanvasPicture CanvasPacker::unpack(const PackedCanvas& packed, CanvasPicture::Pool* pool)
{
    if (packed.isNull())
        return {};
    const QList<Plane> planes = planesOf(packed.m_format, packed.m_width, packed.m_height);
    const qsizetype header = qsizetype(sizeof(qint32)) * planes.size();
    if (planes.isEmpty() || packed.m_bytes.size() < header)
        return {};
    CanvasPicture picture = CanvasPicture::allocate(packed.m_width, packed.m_height, packed.m_format, pool);
    if (picture.isNull())
        return {};
    AVFrame* frame = picture.m_frame;
    qsizetype at = header;
    for (qsizetype index = 0; index < planes.size(); ++index) {
        const Plane& plane = planes.at(index);
        const int size = plane.rowBytes * plane.rows;
        qint32 length = 0;
        std::memcpy(&length, packed.m_bytes.constData() + sizeof(qint32) * index, sizeof(length));
        if (length <= 0 || length > packed.m_bytes.size() - at)
            return {};
        const bool direct = frame->linesize[index] == plane.rowBytes;
        if (!direct)
            m_plain.resize(size);
        char* target = direct ? reinterpret_cast<char*>(frame->data[index]) : m_plain.data();
        if (LZ4_decompress_safe(packed.m_bytes.constData() + at, target, length, size) != size)
            return {};
        if (!direct) {
            for (int row = 0; row < plane.rows; ++row)
                std::memcpy(frame->data[index] + qsizetype(row) * frame->linesize[index],
                            m_plain.constData() + qsizetype(row) * plane.rowBytes, size_t(plane.rowBytes));
        }
        at += length;
    }
    return picture;
}
