// The queue's pictures packed with LZ4: the planes side by side without row
// padding, compressed into a buffer of exactly the compressed size.

#include "recorder/composition/CanvasPacker.h"

#include <lz4.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

namespace {

constexpr int TightAlignment = 1;

} // namespace

PackedCanvas CanvasPacker::pack(const CanvasPicture& picture)
{
    const AVFrame* frame = picture.frame();
    if (!frame)
        return {};
    const AVPixelFormat format = AVPixelFormat(frame->format);
    const int plainSize = av_image_get_buffer_size(format, frame->width, frame->height, TightAlignment);
    if (plainSize <= 0 || plainSize > LZ4_MAX_INPUT_SIZE)
        return {};
    m_plain.resize(plainSize);
    if (av_image_copy_to_buffer(reinterpret_cast<uint8_t*>(m_plain.data()), plainSize, frame->data, frame->linesize,
                                format, frame->width, frame->height, TightAlignment) < 0)
        return {};
    m_compressed.resize(LZ4_compressBound(plainSize));
    const int packedSize =
        LZ4_compress_default(m_plain.constData(), m_compressed.data(), plainSize, int(m_compressed.size()));
    if (packedSize <= 0)
        return {};
    PackedCanvas packed;
    packed.m_bytes = QByteArray(m_compressed.constData(), packedSize);
    packed.m_plainSize = plainSize;
    packed.m_width = frame->width;
    packed.m_height = frame->height;
    packed.m_format = frame->format;
    return packed;
}

CanvasPicture CanvasPacker::unpack(const PackedCanvas& packed, CanvasPicture::Pool* pool)
{
    if (packed.isNull())
        return {};
    m_plain.resize(packed.m_plainSize);
    const int plainSize = LZ4_decompress_safe(packed.m_bytes.constData(), m_plain.data(), int(packed.m_bytes.size()),
                                              packed.m_plainSize);
    if (plainSize != packed.m_plainSize)
        return {};
    CanvasPicture picture = CanvasPicture::allocate(packed.m_width, packed.m_height, packed.m_format, pool);
    if (picture.isNull())
        return {};
    const AVPixelFormat format = AVPixelFormat(packed.m_format);
    uint8_t* planes[4] = {};
    int strides[4] = {};
    if (av_image_fill_arrays(planes, strides, reinterpret_cast<const uint8_t*>(m_plain.constData()), format,
                             packed.m_width, packed.m_height, TightAlignment) < 0)
        return {};
    AVFrame* frame = picture.m_frame;
    av_image_copy(frame->data, frame->linesize, const_cast<const uint8_t**>(planes), strides, format, packed.m_width,
                  packed.m_height);
    return picture;
}
