// The composed canvas in the frame queue's pixel format, and the click markers
// painted on it when it leaves the queue.

#include "recorder/composition/CanvasPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int FrameAlignment = 32;
// Margin around what is painted over a picture: antialiasing reaches a pixel
// beyond it.
constexpr double PaintMargin = 2.0;

// ITU-R BT.601 in limited range, as FFmpeg's converter turns bgra into
// yuv420p: the linear part of each component for R, G, B in 0..255.
constexpr double LumaR = 0.299 * 219.0 / 255.0;
constexpr double LumaG = 0.587 * 219.0 / 255.0;
constexpr double LumaB = 0.114 * 219.0 / 255.0;
constexpr double BlueR = -0.168736 * 224.0 / 255.0;
constexpr double BlueG = -0.331264 * 224.0 / 255.0;
constexpr double BlueB = 0.5 * 224.0 / 255.0;
constexpr double RedR = 0.5 * 224.0 / 255.0;
constexpr double RedG = -0.418688 * 224.0 / 255.0;
constexpr double RedB = -0.081312 * 224.0 / 255.0;
constexpr double LumaBlack = 16.0;
constexpr double ChromaZero = 128.0;

constexpr uint8_t LumaBlackByte = 16;
constexpr uint8_t ChromaZeroByte = 128;

// Black around the picture placed on a yuv420p canvas. After the scaling:
// the scaler writes a few bytes past the end of the rows it fills.
void fillAround(AVFrame* frame, const QRect& placed)
{
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const int planeWidth = -((-frame->width) >> shift);
        const int planeHeight = -((-frame->height) >> shift);
        const int left = placed.left() >> shift;
        const int right = left + (-((-placed.width()) >> shift));
        const int top = placed.top() >> shift;
        const int bottom = top + (-((-placed.height()) >> shift));
        const uint8_t black = plane == 0 ? LumaBlackByte : ChromaZeroByte;
        for (int y = 0; y < planeHeight; ++y) {
            uint8_t* row = frame->data[plane] + qsizetype(y) * frame->linesize[plane];
            if (y < top || y >= bottom) {
                std::memset(row, black, size_t(planeWidth));
                continue;
            }
            std::memset(row, black, size_t(left));
            if (right < planeWidth)
                std::memset(row + right, black, size_t(planeWidth - right));
        }
    }
}

// A borrowed frame's buffer frees nothing: the image owns the pixels.
void keepPixels(void*, uint8_t*) {}

// A 32-bit ARGB image's own pixels as a bgra frame, not a copy: the converter
// copies a frame without a buffer first.
AVFrame* borrowedFrame(const QImage& image)
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    frame->format = AV_PIX_FMT_BGRA;
    frame->width = image.width();
    frame->height = image.height();
    frame->data[0] = const_cast<uint8_t*>(image.constBits());
    frame->linesize[0] = int(image.bytesPerLine());
    frame->buf[0] =
        av_buffer_create(frame->data[0], size_t(image.sizeInBytes()), keepPixels, nullptr, AV_BUFFER_FLAG_READONLY);
    if (!frame->buf[0])
        av_frame_free(&frame);
    return frame;
}

uint8_t toByte(double value)
{
    return uint8_t(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

CanvasPicture::Pool::Pool(int width, int height, int format)
    : m_width(width), m_height(height), m_format(format),
      m_size(av_image_get_buffer_size(AVPixelFormat(format), width, height, FrameAlignment))
{
    if (m_size > 0)
        m_buffers = av_buffer_pool_init(size_t(m_size), nullptr);
}

// Buffers still out are freed when their last reference goes.
CanvasPicture::Pool::~Pool()
{
    av_buffer_pool_uninit(&m_buffers);
}

bool CanvasPicture::Pool::fits(int width, int height, int format) const
{
    return width == m_width && height == m_height && format == m_format;
}

AVFrame* CanvasPicture::Pool::take()
{
    if (!m_buffers)
        return nullptr;
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    frame->buf[0] = av_buffer_pool_get(m_buffers);
    if (!frame->buf[0] || av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data,
                                               AVPixelFormat(m_format), m_width, m_height, FrameAlignment) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    frame->format = m_format;
    frame->width = m_width;
    frame->height = m_height;
    return frame;
}

CanvasPicture::~CanvasPicture()
{
    av_frame_free(&m_frame);
}

CanvasPicture::CanvasPicture(CanvasPicture&& other) noexcept : m_frame(other.m_frame)
{
    other.m_frame = nullptr;
}

CanvasPicture& CanvasPicture::operator=(CanvasPicture&& other) noexcept
{
    if (this != &other) {
        av_frame_free(&m_frame);
        m_frame = other.m_frame;
        other.m_frame = nullptr;
    }
    return *this;
}

int CanvasPicture::queueFormat(int encoderFormat)
{
    return encoderFormat == AV_PIX_FMT_YUV420P ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_BGRA;
}

CanvasPicture CanvasPicture::fromImage(const QImage& canvas, int format, SwsContext* converter, Pool* pool)
{
    if (canvas.isNull() || canvas.format() != QImage::Format_ARGB32 ||
        (format != AV_PIX_FMT_BGRA && format != AV_PIX_FMT_YUV420P) || (format != AV_PIX_FMT_BGRA && !converter))
        return {};
    CanvasPicture picture = allocate(canvas.width(), canvas.height(), format, pool);
    if (picture.isNull())
        return {};
    AVFrame* frame = picture.m_frame;
    if (format == AV_PIX_FMT_BGRA) {
        for (int y = 0; y < canvas.height(); ++y)
            std::memcpy(frame->data[0] + qsizetype(y) * frame->linesize[0], canvas.constScanLine(y),
                        size_t(4) * size_t(canvas.width()));
        return picture;
    }
    AVFrame* source = borrowedFrame(canvas);
    const bool converted = source && sws_scale_frame(converter, frame, source) >= 0;
    av_frame_free(&source);
    if (!converted)
        return {};
    return picture;
}

bool CanvasPicture::placesScaled(const QRect& placed, int width, int height)
{
    return !placed.isEmpty() && QRect(0, 0, width, height).contains(placed) && placed.left() % 2 == 0 &&
           placed.top() % 2 == 0;
}

CanvasPicture CanvasPicture::fromScaledImage(const QImage& image, const QRect& placed, int width, int height,
                                             SwsContext* scaler, Pool* pool)
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32 || !scaler || !placesScaled(placed, width, height))
        return {};
    CanvasPicture picture = allocate(width, height, AV_PIX_FMT_YUV420P, pool);
    if (picture.isNull())
        return {};
    AVFrame* frame = picture.m_frame;
    // The placed rectangle of the canvas's planes as the scaler's target.
    AVFrame* target = av_frame_alloc();
    AVFrame* source = borrowedFrame(image);
    bool scaled = false;
    if (target && source) {
        target->format = AV_PIX_FMT_YUV420P;
        target->width = placed.width();
        target->height = placed.height();
        target->buf[0] = av_buffer_ref(frame->buf[0]);
        for (int plane = 0; plane < 3; ++plane) {
            const int shift = plane == 0 ? 0 : 1;
            target->linesize[plane] = frame->linesize[plane];
            target->data[plane] = frame->data[plane] + qsizetype(placed.top() >> shift) * frame->linesize[plane] +
                                  (placed.left() >> shift);
        }
        scaled = target->buf[0] && sws_scale_frame(scaler, target, source) >= 0;
    }
    av_frame_free(&target);
    av_frame_free(&source);
    if (!scaled)
        return {};
    fillAround(frame, placed);
    return picture;
}

CanvasPicture CanvasPicture::allocate(int width, int height, int format, Pool* pool)
{
    if (pool && pool->fits(width, height, format))
        return CanvasPicture(pool->take());
    CanvasPicture picture(av_frame_alloc());
    if (!picture.m_frame)
        return {};
    picture.m_frame->format = format;
    picture.m_frame->width = width;
    picture.m_frame->height = height;
    if (av_frame_get_buffer(picture.m_frame, FrameAlignment) < 0)
        return {};
    return picture;
}

int CanvasPicture::width() const
{
    return m_frame ? m_frame->width : 0;
}

int CanvasPicture::height() const
{
    return m_frame ? m_frame->height : 0;
}

int CanvasPicture::format() const
{
    return m_frame ? m_frame->format : AV_PIX_FMT_NONE;
}

CanvasPicture CanvasPicture::reference() const
{
    return CanvasPicture(m_frame ? av_frame_clone(m_frame) : nullptr);
}

bool CanvasPicture::paintDiscs(const QList<MarkerDisc>& discs)
{
    if (!m_frame)
        return false;
    if (discs.isEmpty())
        return true;
    QRectF reach;
    for (const MarkerDisc& disc : discs)
        reach |= QRectF(disc.centre.x() - disc.radius, disc.centre.y() - disc.radius, 2 * disc.radius, 2 * disc.radius);
    return paintOver(reach, [&discs](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        for (const MarkerDisc& disc : discs) {
            painter.setBrush(disc.colour);
            painter.drawEllipse(disc.centre, disc.radius, disc.radius);
        }
    });
}

bool CanvasPicture::paintOver(const QRectF& reach, const std::function<void(QPainter&)>& paint)
{
    if (!m_frame)
        return false;
    if (av_frame_make_writable(m_frame) < 0)
        return false;
    if (m_frame->format == AV_PIX_FMT_BGRA) {
        QImage view(m_frame->data[0], m_frame->width, m_frame->height, m_frame->linesize[0], QImage::Format_ARGB32);
        QPainter painter(&view);
        paint(painter);
        return true;
    }
    const QRect canvas(0, 0, m_frame->width, m_frame->height);
    const QRect box = reach.adjusted(-PaintMargin, -PaintMargin, PaintMargin, PaintMargin).toAlignedRect() & canvas;
    if (box.isEmpty())
        return true;
    // Whole 2 x 2 chroma blocks.
    const int left = box.left() & ~1;
    const int top = box.top() & ~1;
    const int right = std::min(canvas.width(), (box.right() + 2) & ~1);
    const int bottom = std::min(canvas.height(), (box.bottom() + 2) & ~1);
    QImage patch(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    if (patch.isNull())
        return false;
    patch.fill(Qt::transparent);
    {
        QPainter painter(&patch);
        painter.translate(-left, -top);
        paint(painter);
    }
    blendYuv420(patch, left, top);
    return true;
}

// Source-over of the premultiplied patch in YCbCr: a component c of a pixel of
// alpha a becomes offset + linear(patch colour) + (1 - a) (c - offset). Each
// chroma sample takes the mean of its 2 x 2 pixels.
void CanvasPicture::blendYuv420(const QImage& patch, int left, int top)
{
    uint8_t* luma = m_frame->data[0];
    uint8_t* blue = m_frame->data[1];
    uint8_t* red = m_frame->data[2];
    const int lumaStride = m_frame->linesize[0];
    const int blueStride = m_frame->linesize[1];
    const int redStride = m_frame->linesize[2];
    for (int py = 0; py < patch.height(); py += 2) {
        for (int px = 0; px < patch.width(); px += 2) {
            double alphaSum = 0;
            double blueSum = 0;
            double redSum = 0;
            for (int dy = 0; dy < 2; ++dy) {
                const QRgb* row = reinterpret_cast<const QRgb*>(patch.constScanLine(py + dy));
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb pixel = row[px + dx];
                    const int a = qAlpha(pixel);
                    if (a == 0)
                        continue;
                    const double r = qRed(pixel);
                    const double g = qGreen(pixel);
                    const double b = qBlue(pixel);
                    const double alpha = a / 255.0;
                    uint8_t& y = luma[qsizetype(top + py + dy) * lumaStride + left + px + dx];
                    y = toByte(LumaBlack + LumaR * r + LumaG * g + LumaB * b + (1.0 - alpha) * (y - LumaBlack));
                    alphaSum += alpha;
                    blueSum += BlueR * r + BlueG * g + BlueB * b;
                    redSum += RedR * r + RedG * g + RedB * b;
                }
            }
            if (alphaSum == 0)
                continue;
            const double alpha = alphaSum / 4;
            uint8_t& cb = blue[qsizetype((top + py) / 2) * blueStride + (left + px) / 2];
            uint8_t& cr = red[qsizetype((top + py) / 2) * redStride + (left + px) / 2];
            cb = toByte(ChromaZero + blueSum / 4 + (1.0 - alpha) * (cb - ChromaZero));
            cr = toByte(ChromaZero + redSum / 4 + (1.0 - alpha) * (cr - ChromaZero));
        }
    }
}
