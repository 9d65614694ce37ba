#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QtGlobal>

// The format of every picture the recorder captures and composes: 32 bits per
// pixel, B, G, R, A in memory, always opaque.
inline constexpr QImage::Format RecorderImageFormat = QImage::Format_ARGB32;

// The null rectangle of the recorder: left 0, top 0, right -1, bottom -1.
inline QRect recorderNullRect()
{
    return QRect(QPoint(0, 0), QPoint(-1, -1));
}

// A rectangle with its right edge not left of its left edge and its bottom edge
// not above its top edge (edges inclusive).
inline bool recorderUsableRect(const QRect& rect)
{
    return rect.right() >= rect.left() && rect.bottom() >= rect.top();
}

// One captured picture with the area of the root window it shows (edges
// inclusive), when it was taken and where the pointer was.
struct RecorderCapturedFrame
{
    QImage image; // null: no picture this time
    QRect sourceRect = recorderNullRect();
    qint64 capturedAtMs = 0; // wall clock, ms since the epoch
    qint64 clock100ns = 0;   // capture clock before a target capture; 0 on the window path
    QPointF cursorPosition;  // root-window coordinates
    bool cursorValid = false;
    bool repeated = false; // the last good target frame issued again
};
