// Composition of every encoded frame: the captured picture fitted into the
// black canvas and the pointer arrow where it was at capture time, composed as
// the frame enters the queue; every click of the last two seconds as a fading
// red disc, painted as it leaves the queue.

#include "recorder/output/FfmpegSupport.h"
#include "recorder/session/GstRecorder.h"

#include <QDateTime>
#include <QDebug>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {

// Composes in two stages. composeCanvas turns a captured frame into a canvas picture with the
// pointer on it; composeFrame later unpacks that canvas, gets discs from markerDiscs and paints
// them. addClick files clicks in clickMap by recording millisecond, and markerDiscs prunes and
// copies the map, both under clickLock. Both stages get the picture's place from fittedRect and go
// through mapImagePointToCanvas, so pointer and discs follow the same geometry; for this the
// queued frame carries its image size and source rectangle.
constexpr qint64 MarkerLifetimeMs = 2000;
constexpr double MarkerMaximumRadius = 16.0;
constexpr double MarkerMinimumRadius = 2.0;
constexpr int MarkerMaximumAlpha = 180;
constexpr int MarkerMinimumAlpha = 60;
const QColor MarkerColour(230, 0, 25);

// The tip is the origin of the outline, so translating a painter to the pointer's position puts
// the tip there. The path is built on the first call and shared by painting and by
// PointerPlacement::reach, which keeps the two in agreement.
const QPainterPath& pointerArrow()
{
    static const QPainterPath arrow = [] {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(0, 23);
        path.lineTo(6, 17);
        path.lineTo(10, 27);
        path.lineTo(15, 25);
        path.lineTo(11, 15);
        path.lineTo(19, 15);
        path.closeSubpath();
        return path;
    }();
    return arrow;
}

// The far edges count as inside: a normalized click of 1.0 gives x equal to the width and still
// has to pass. NaN fails the comparisons.
bool insideImage(double x, double y, const QSize& image)
{
    return x >= 0 && x <= image.width() && y >= 0 && y <= image.height();
}

// Where a picture of `image` size is drawn on the canvas: scaled to fit with
// its aspect ratio kept, centred.
QRect fittedRect(const QSize& image, int canvasWidth, int canvasHeight)
{
    // A 1920x1080 picture on a 1280x1024 canvas becomes 1280x720 at top (1024 - 720) / 2 = 152.
    // The halving can also give an odd offset, which placesScaled refuses; composeCanvas then
    // takes the QPainter route.
    const QSize fitted = image.scaled(canvasWidth, canvasHeight, Qt::KeepAspectRatio);
    return QRect((canvasWidth - fitted.width()) / 2, (canvasHeight - fitted.height()) / 2, fitted.width(),
                 fitted.height());
}

bool opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    // Other formats with alpha are reported as not opaque without looking at their pixels; the
    // answer then just leads to the slower drawing.
    if (image.format() != QImage::Format_ARGB32)
        return false;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        // Starting from the alpha bits alone masks the colour out of the result: one pixel of
        // 0x80FFFFFF turns the value into 0x80000000. Testing once per row keeps the inner loop
        // free of branches.
        quint32 all = 0xFF000000U;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if (all != 0xFF000000U)
            return false;
    }
    return true;
}

// An opaque 32-bit ARGB picture seen as RGB32: the same bytes, which QPainter
// scales on its fast path; drawing ARGB32 onto ARGB32 converts every span to
// premultiplied and back.
QImage opaqueView(const QImage& image)
{
    // The view borrows the pixels without copying them, so the source image has to outlive it.
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32);
}

// The arrow at `at` on the canvas, grown by `scale`; `reach` is where it may
// paint.
struct PointerPlacement
{
    QPointF at;
    QSizeF scale;

    // With the tip at (100, 100) and a scale of 2, the widened 22 x 30 bounds give a rectangle at
    // (97, 97) of 44 x 60. paintOver needs all painting to stay inside this rectangle, so a change
    // of pen width or outline must be matched here. The round joins keep the stroke within half
    // its width.
    QRectF reach() const
    {
        // The outline's bounds, widened by half the 3 px stroke.
        const QRectF bounds = pointerArrow().boundingRect().adjusted(-1.5, -1.5, 1.5, 1.5);
        return QRectF(at.x() + bounds.left() * scale.width(), at.y() + bounds.top() * scale.height(),
                      bounds.width() * scale.width(), bounds.height() * scale.height());
    }
};

void paintPointer(QPainter& painter, const PointerPlacement& pointer)
{
    painter.save();
    // Translating before scaling keeps the position itself unscaled. The pen widths do grow with
    // the scale, as reach expects.
    painter.translate(pointer.at);
    painter.scale(pointer.scale.width(), pointer.scale.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pointerArrow());
    // The second pass runs a thin white line along the middle of the black stroke, leaving a black
    // rim on both sides of it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pointerArrow());
    painter.restore();
}

// Where the pointer of the frame goes on the canvas; none when it is not
// known or lies outside the picture.
std::optional<PointerPlacement> pointerPlacement(const RecorderCapturedFrame& frame, const QRect& fitted)
{
    const QImage& image = frame.image;
    const QRect& source = frame.sourceRect;
    if (!frame.cursorValid || !recorderUsableRect(source) || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    // QRect::right() is left + width - 1, hence the + 1.
    const double sourceWidth = source.right() - source.left() + 1;
    const double sourceHeight = source.bottom() - source.top() + 1;
    // From desktop coordinates to image pixels: with a source 1920 wide captured as 3840 pixels, a
    // pointer 100 right of the source's left edge is at x = 200.
    const double x = image.width() / sourceWidth * (frame.cursorPosition.x() - source.left());
    const double y = image.height() / sourceHeight * (frame.cursorPosition.y() - source.top());
    if (!insideImage(x, y, image.size()))
        return std::nullopt;
    // The arrow grows with an enlarged picture but does not shrink with a reduced one: 960 pixels
    // fitted to 1920 give a scale of 2, while 3840 fitted to 1920 give 0.5, raised to 1.
    return PointerPlacement{mapImagePointToCanvas(QPointF(x, y), fitted, image.size()),
                            QSizeF(std::max(1.0, double(fitted.width()) / image.width()),
                                   std::max(1.0, double(fitted.height()) / image.height()))};
}

bool unitInterval(double value)
{
    return value >= 0.0 && value <= 1.0;
}

} // namespace

// The point (960, 540) of a 1920x1080 image shown at (0, 152) in 1280x720 lands on (640, 512). An
// empty image size yields the rectangle's corner instead of a division by zero.
QPointF mapImagePointToCanvas(const QPointF& point, const QRect& canvasRect, const QSize& imageSize)
{
    if (imageSize.width() <= 0 || imageSize.height() <= 0)
        return canvasRect.topLeft();
    return QPointF(canvasRect.left() + point.x() * canvasRect.width() / imageSize.width(),
                   canvasRect.top() + point.y() * canvasRect.height() / imageSize.height());
}

// Files a click under its time in the recording. The click's own timestamp is preferred, since the
// call may come some time after the click. clickLock is held while timeline.mutex is taken below,
// so code that holds timeline.mutex must not wait for clickLock.
void GstRecorder::addClick(double globalX, double globalY, double normalizedX, double normalizedY, qint64 timestamp)
{
    QMutexLocker lock(&clickLock);
    MouseClick click;
    click.globalPosition = QPointF(globalX, globalY);
    click.hasNormalized = unitInterval(normalizedX) && unitInterval(normalizedY);
    click.normalizedPosition = click.hasNormalized ? QPointF(normalizedX, normalizedY) : QPointF(0, 0);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 start = startEpochMs.load();
    qint64 raw = 0;
    qint64 delay = 0;
    // Both values are epoch milliseconds: a start of 1000000 and a timestamp of 1002500 place the
    // click at 2500. A click from before the start is moved to 0. The delay is just logged.
    if (timestamp >= 1 && start >= 1) {
        raw = std::max<qint64>(0, timestamp - start);
        delay = now - timestamp;
    } else {
        qint64 elapsed = 0;
        bool started = false;
        {
            QMutexLocker timelineLock(&timeline.mutex);
            started = timeline.started;
            elapsed = timeline.elapsedMsLocked();
        }
        if (started && elapsed > 0)
            raw = elapsed;
        delay = timestamp > 0 ? now - timestamp : 0;
    }
    // The map holds one click per key and emplace would drop a second one, so a click at an
    // occupied 2500 moves on to 2501.
    qint64 key = raw;
    while (clickMap.count(key) != 0)
        ++key;
    clickMap.emplace(key, click);
    qDebug() << "Recorder mouse click received"
             << "global" << click.globalPosition << "normalized" << click.normalizedPosition << "has normalized"
             << click.hasNormalized << "timestamp" << timestamp << "receive delay ms" << delay << "raw recording ms"
             << raw << "overlay delay ms" << 0 << "display recording ms" << key;
}

// An opaque picture on a yuv420p queue goes into the canvas in one scaling
// pass of its own (which also converts it) and the arrow is blended over it;
// any other is drawn by QPainter on the canvas image, which is then converted.
CanvasPicture GstRecorder::composeCanvas(const RecorderCapturedFrame& frame)
{
    const QImage& image = frame.image;
    const QRect fitted = fittedRect(image.size(), canvasWidth, canvasHeight);
    const std::optional<PointerPlacement> pointer = pointerPlacement(frame, fitted);
    // The pixel scan in opaque comes last, so it is skipped when a cheaper condition already rules
    // this route out.
    if (queuePixelFormat == AV_PIX_FMT_YUV420P && CanvasPicture::placesScaled(fitted, canvasWidth, canvasHeight) &&
        image.format() == QImage::Format_ARGB32 && opaque(image)) {
        // The scaler is kept between frames and replaced when either size changes. A null left by
        // a failed creation is tried again on the next frame.
        if (!pictureScaler || pictureScalerFrom != image.size() || pictureScalerTo != fitted.size()) {
            sws_freeContext(pictureScaler);
            pictureScaler = createPixelConverter(image.width(), image.height(), AV_PIX_FMT_BGRA, fitted.width(),
                                                 fitted.height(), AV_PIX_FMT_YUV420P, recorderWorkThreads());
            pictureScalerFrom = image.size();
            pictureScalerTo = fitted.size();
        }
        CanvasPicture picture = CanvasPicture::fromScaledImage(image, fitted, canvasWidth, canvasHeight, pictureScaler,
                                                               queuePictures.get());
        // If the arrow cannot be painted the whole picture is given up, and the caller gets a null
        // one.
        if (!picture.isNull() && pointer &&
            !picture.paintOver(pointer->reach(), [&pointer](QPainter& painter) { paintPointer(painter, *pointer); }))
            return {};
        return picture;
    }
    if (compositionCanvas.size() != QSize(canvasWidth, canvasHeight) ||
        compositionCanvas.format() != RecorderImageFormat)
        compositionCanvas = QImage(canvasWidth, canvasHeight, RecorderImageFormat);
    if (compositionCanvas.isNull())
        return {};
    {
        // The canvas is black and opaque, and stays so: it is painted as
        // RGB32, with the same bytes as ARGB32.
        QImage canvas(compositionCanvas.bits(), canvasWidth, canvasHeight, compositionCanvas.bytesPerLine(),
                      QImage::Format_RGB32);
        // The canvas image is reused, so the previous frame's picture and arrow have to be cleared
        // first.
        canvas.fill(Qt::black);
        // The painter ends with this block, so that all drawing has reached the shared bytes
        // before fromImage reads them.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (image.width() > 0 && image.height() > 0)
            painter.drawImage(fitted, opaque(image) ? opaqueView(image) : image);
        if (pointer)
            paintPointer(painter, *pointer);
    }
    return CanvasPicture::fromImage(compositionCanvas, queuePixelFormat, pixelConverter, queuePictures.get());
}

// Works on a copy of the map, so addClick does not wait while the discs are computed. Erasing is
// final: calls have to come with recording times that do not go back, or an earlier frame would
// miss its clicks. A click at 1000 is kept for a frame at 3000 and erased at 3001.
QList<MarkerDisc> GstRecorder::markerDiscs(const QueuedFrame& queued)
{
    const qint64 recordingMs = queued.recordingMs;
    std::map<qint64, MouseClick> clicks;
    {
        QMutexLocker lock(&clickLock);
        for (auto it = clickMap.begin(); it != clickMap.end();) {
            if (recordingMs - it->first > MarkerLifetimeMs)
                it = clickMap.erase(it);
            else
                ++it;
        }
        clicks = clickMap;
    }
    QList<MarkerDisc> discs;
    const QSize image = queued.imageSize;
    if (image.width() <= 0 || image.height() <= 0)
        return discs;
    const QRect fitted = fittedRect(image, canvasWidth, canvasHeight);
    const QRect& source = queued.sourceRect;
    const double sourceWidth = source.right() - source.left() + 1;
    const double sourceHeight = source.bottom() - source.top() + 1;
    for (const auto& [key, click] : clicks) {
        const qint64 age = recordingMs - key;
        // A negative age is a click made after this frame, which waited in the queue meanwhile; it
        // stays in the map for later frames.
        if (age < 0 || age > MarkerLifetimeMs)
            continue;
        double x = 0;
        double y = 0;
        if (click.hasNormalized && unitInterval(click.normalizedPosition.x()) &&
            unitInterval(click.normalizedPosition.y())) {
            x = click.normalizedPosition.x() * image.width();
            y = click.normalizedPosition.y() * image.height();
        } else {
            // A default QRect has left 0 and right -1, so its width comes out as 0 and a click
            // with global coordinates alone cannot be placed.
            if (sourceWidth <= 0 || sourceHeight <= 0)
                continue;
            x = (click.globalPosition.x() - source.left()) * image.width() / sourceWidth;
            y = (click.globalPosition.y() - source.top()) * image.height() / sourceHeight;
        }
        if (!insideImage(x, y, image))
            continue;
        // At an age of 500 ms the fraction is 0.25, giving alpha 135 and radius 12. At 1800 ms the
        // computed 18 and 1.6 are raised to 60 and 2.
        const double fraction = double(age) / MarkerLifetimeMs;
        int alpha = int(std::lround((1.0 - fraction) * MarkerMaximumAlpha));
        if (alpha <= MarkerMinimumAlpha)
            alpha = MarkerMinimumAlpha;
        QColor colour = MarkerColour;
        colour.setAlpha(alpha);
        // The radius is in canvas pixels and does not follow the picture's scale. The map's order
        // puts later clicks on top of earlier ones.
        discs.append({mapImagePointToCanvas(QPointF(x, y), fitted, image),
                      std::max(MarkerMinimumRadius, (1.0 - fraction) * MarkerMaximumRadius), colour});
    }
    return discs;
}

CanvasPicture GstRecorder::composeFrame(QueuedFrame& queued)
{
    // A repeated frame gets the last result with its discs as already painted: they do not fade
    // further, and its own canvas is not unpacked.
    if (queued.repeated && !lastComposedFrame.isNull())
        return lastComposedFrame.reference();
    CanvasPicture picture = queuePacker.unpack(queued.canvas, queuePictures.get());
    // The packed canvas is no longer needed; clearing it here releases it before the painting.
    queued.canvas = {};
    const QList<MarkerDisc> discs = markerDiscs(queued);
    if (picture.isNull() || !picture.paintDiscs(discs))
        return {};
    // Taken after the discs are painted, so that a repeat shows them too. It is a reference to the
    // same pixels, not a copy.
    if (!target.mode.isEmpty())
        lastComposedFrame = picture.reference();
    return picture;
}
