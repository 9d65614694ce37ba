#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

#include <functional>

class QPainter;

struct AVBufferPool;
struct AVFrame;
struct SwsContext;

// One click marker disc on the canvas: filled without pen, antialiased.
struct MarkerDisc
{
    QPointF centre;
    double radius = 0;
    QColor colour;
};

// One composed canvas in the pixel format the frame queue holds: yuv420p (1.5
// bytes a pixel) when the encoder takes it, else bgra (4 bytes a pixel, the
// canvas image's own layout). The click markers are painted on it after it
// has waited in the queue, so both formats take discs.
class CanvasPicture
{
public:
    // Buffers of one picture size and format, reused: the queue takes and
    // returns one for every frame, and a fresh allocation of a few megabytes
    // each time leaves the process's heap far larger than what is in use.
    class Pool
    {
    public:
        Pool(int width, int height, int format);
        ~Pool();
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        bool fits(int width, int height, int format) const;
        AVFrame* take();

    private:
        int m_width;
        int m_height;
        int m_format;
        int m_size;
        AVBufferPool* m_buffers = nullptr;
    };

    CanvasPicture() = default;
    ~CanvasPicture();
    CanvasPicture(CanvasPicture&& other) noexcept;
    CanvasPicture& operator=(CanvasPicture&& other) noexcept;
    CanvasPicture(const CanvasPicture&) = delete;
    CanvasPicture& operator=(const CanvasPicture&) = delete;

    // The format the queue holds for an encoder format (FFmpeg pixel format).
    static int queueFormat(int encoderFormat);

    // The canvas (32-bit ARGB, opaque) in `format`, through `converter` (bgra
    // to `format` at the canvas size, on the converter's threads) unless
    // `format` is bgra. Null when it could not be allocated or converted. Its
    // buffer comes from `pool` when that fits the canvas.
    static CanvasPicture fromImage(const QImage& canvas, int format, SwsContext* converter, Pool* pool = nullptr);
    // Whether fromScaledImage can place a picture at `placed`: inside a canvas
    // of `width` x `height`, at an even left and top, so that its chroma
    // samples are the canvas's own.
    static bool placesScaled(const QRect& placed, int width, int height);
    // The yuv420p canvas of `width` x `height`, black, with the opaque
    // 32-bit ARGB `image` scaled into `placed` (placesScaled) in one pass by
    // `scaler` (bgra at the image's size to yuv420p at the placed size, on
    // the scaler's threads). Null when it could not be allocated or scaled.
    static CanvasPicture fromScaledImage(const QImage& image, const QRect& placed, int width, int height,
                                         SwsContext* scaler, Pool* pool = nullptr);
    // An uninitialised picture, from `pool` when that fits.
    static CanvasPicture allocate(int width, int height, int format, Pool* pool = nullptr);

    bool isNull() const { return m_frame == nullptr; }
    int width() const;
    int height() const;
    int format() const;
    const AVFrame* frame() const { return m_frame; }
    // Another reference to the same pixels.
    CanvasPicture reference() const;

    // Paints the discs in order over the picture (paintOver).
    bool paintDiscs(const QList<MarkerDisc>& discs);
    // Paints what `paint` draws, all of it inside `reach` (canvas
    // coordinates), over the picture. On bgra the pixels are those QPainter
    // paints on the canvas image; on yuv420p it is painted on a transparent
    // patch and blended into the planes in the same colour space the
    // converter uses, so the pixels outside stay as they were. False when the
    // pixels could not be made writable.
    bool paintOver(const QRectF& reach, const std::function<void(QPainter&)>& paint);

private:
    friend class CanvasPacker;
    explicit CanvasPicture(AVFrame* frame) : m_frame(frame) {}
    void blendYuv420(const QImage& patch, int left, int top);

    AVFrame* m_frame = nullptr;
};
