// Composition of every encoded frame: the captured picture fitted into the
// black canvas and the pointer arrow where it was at capture time, composed as
// the frame enters the queue; every click of the last two seconds as a fading
// red disc, painted as it leaves the queue.

#include "recorder/session/GstRecorder.h"

#include <QDateTime>
#include <QDebug>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 MarkerLifetimeMs = 2000;
constexpr double MarkerMaximumRadius = 16.0;
constexpr double MarkerMinimumRadius = 2.0;
constexpr int MarkerMaximumAlpha = 180;
constexpr int MarkerMinimumAlpha = 60;
const QColor MarkerColour(230, 0, 25);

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

bool insideImage(double x, double y, const QSize& image)
{
    return x >= 0 && x <= image.width() && y >= 0 && y <= image.height();
}

// Where a picture of `image` size is drawn on the canvas: scaled to fit with
// its aspect ratio kept, centred.
QRect fittedRect(const QSize& image, int canvasWidth, int canvasHeight)
{
    const QSize fitted = image.scaled(canvasWidth, canvasHeight, Qt::KeepAspectRatio);
    return QRect((canvasWidth - fitted.width()) / 2, (canvasHeight - fitted.height()) / 2, fitted.width(),
                 fitted.height());
}

bool unitInterval(double value)
{
    return value >= 0.0 && value <= 1.0;
}

} // namespace

QPointF mapImagePointToCanvas(const QPointF& point, const QRect& canvasRect, const QSize& imageSize)
{
    if (imageSize.width() <= 0 || imageSize.height() <= 0)
        return canvasRect.topLeft();
    return QPointF(canvasRect.left() + point.x() * canvasRect.width() / imageSize.width(),
                   canvasRect.top() + point.y() * canvasRect.height() / imageSize.height());
}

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
    qint64 key = raw;
    while (clickMap.count(key) != 0)
        ++key;
    clickMap.emplace(key, click);
    qDebug() << "Recorder mouse click received"
             << "global" << click.globalPosition << "normalized" << click.normalizedPosition << "has normalized"
             << click.hasNormalized << "timestamp" << timestamp << "receive delay ms" << delay << "raw recording ms"
             << raw << "overlay delay ms" << 0 << "display recording ms" << key;
}

const QImage& GstRecorder::composeCanvas(const RecorderCapturedFrame& frame)
{
    if (compositionCanvas.size() != QSize(canvasWidth, canvasHeight) ||
        compositionCanvas.format() != RecorderImageFormat)
        compositionCanvas = QImage(canvasWidth, canvasHeight, RecorderImageFormat);
    if (compositionCanvas.isNull())
        return compositionCanvas;
    compositionCanvas.fill(Qt::black);
    QPainter painter(&compositionCanvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& image = frame.image;
    const QRect fitted = fittedRect(image.size(), canvasWidth, canvasHeight);
    const bool hasImage = image.width() > 0 && image.height() > 0;
    if (hasImage)
        painter.drawImage(fitted, image);

    const QRect& source = frame.sourceRect;
    const double sourceWidth = source.right() - source.left() + 1;
    const double sourceHeight = source.bottom() - source.top() + 1;
    if (frame.cursorValid && recorderUsableRect(source) && hasImage) {
        const double x = image.width() / sourceWidth * (frame.cursorPosition.x() - source.left());
        const double y = image.height() / sourceHeight * (frame.cursorPosition.y() - source.top());
        if (insideImage(x, y, image.size())) {
            const QPointF at = mapImagePointToCanvas(QPointF(x, y), fitted, image.size());
            painter.save();
            painter.translate(at);
            painter.scale(std::max(1.0, double(fitted.width()) / image.width()),
                          std::max(1.0, double(fitted.height()) / image.height()));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::white);
            painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(pointerArrow());
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(pointerArrow());
            painter.restore();
        }
    }
    return compositionCanvas;
}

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
        if (age < 0 || age > MarkerLifetimeMs)
            continue;
        double x = 0;
        double y = 0;
        if (click.hasNormalized && unitInterval(click.normalizedPosition.x()) &&
            unitInterval(click.normalizedPosition.y())) {
            x = click.normalizedPosition.x() * image.width();
            y = click.normalizedPosition.y() * image.height();
        } else {
            if (sourceWidth <= 0 || sourceHeight <= 0)
                continue;
            x = (click.globalPosition.x() - source.left()) * image.width() / sourceWidth;
            y = (click.globalPosition.y() - source.top()) * image.height() / sourceHeight;
        }
        if (!insideImage(x, y, image))
            continue;
        const double fraction = double(age) / MarkerLifetimeMs;
        int alpha = int(std::lround((1.0 - fraction) * MarkerMaximumAlpha));
        if (alpha <= MarkerMinimumAlpha)
            alpha = MarkerMinimumAlpha;
        QColor colour = MarkerColour;
        colour.setAlpha(alpha);
        discs.append({mapImagePointToCanvas(QPointF(x, y), fitted, image),
                      std::max(MarkerMinimumRadius, (1.0 - fraction) * MarkerMaximumRadius), colour});
    }
    return discs;
}

CanvasPicture GstRecorder::composeFrame(QueuedFrame& queued)
{
    if (queued.repeated && !lastComposedFrame.isNull())
        return lastComposedFrame.reference();
    CanvasPicture picture = queuePacker.unpack(queued.canvas, queuePictures.get());
    queued.canvas = {};
    const QList<MarkerDisc> discs = markerDiscs(queued);
    if (picture.isNull() || !picture.paintDiscs(discs))
        return {};
    if (!target.mode.isEmpty())
        lastComposedFrame = picture.reference();
    return picture;
}
