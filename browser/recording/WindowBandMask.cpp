/*
 * Keeps a window's mask in step with two rectangles. Each setter ignores an unchanged value;
 * otherwise it stores the new one, lets apply rebuild the mask from band, and then emits the
 * shared changed signal. The properties can be set in any order, because apply does nothing until
 * there is a window.
 */
#include "browser/recording/WindowBandMask.h"

#include <QQmlEngine>
#include <QRegion>

#include <algorithm>
#include <cmath>

WindowBandMask::WindowBandMask(QObject* parent) : QObject(parent) {}

void WindowBandMask::registerQmlType()
{
    qmlRegisterType<WindowBandMask>("Quorvex.Recording", 1, 0, "WindowBandMask");
}

void WindowBandMask::setWindow(QWindow* window)
{
    if (m_window == window)
        return;
    m_window = window;
    apply();
    emit changed();
}

void WindowBandMask::setOuter(const QRectF& rect)
{
    if (m_outer == rect)
        return;
    m_outer = rect;
    apply();
    emit changed();
}

void WindowBandMask::setInner(const QRectF& rect)
{
    if (m_inner == rect)
        return;
    m_inner = rect;
    apply();
    emit changed();
}

QRegion WindowBandMask::band(const QRectF& outer, const QRectF& inner)
{
    // The limit keeps the conversion to int defined and leaves room for a width: 1e9 minus -1e9 is
    // 2e9, still below the int maximum of 2147483647.
    const auto whole = [](double value) { return int(std::clamp(value, -1e9, 1e9)); };
    const int left = whole(std::floor(outer.left()));
    const int top = whole(std::floor(outer.top()));
    const int right = whole(std::ceil(outer.right()));
    const int bottom = whole(std::ceil(outer.bottom()));
    if (right <= left || bottom <= top)
        return QRegion();
    QRegion region(left, top, right - left, bottom - top);
    // With outer x from 10.4 to 99.2 and inner x from 12.3 to 97.8, the outer edges become 10 and
    // 100 and the hole 13 to 97, so 3 pixels stay on either side.
    const int holeLeft = whole(std::ceil(inner.left()));
    const int holeTop = whole(std::ceil(inner.top()));
    const int holeRight = whole(std::floor(inner.right()));
    const int holeBottom = whole(std::floor(inner.bottom()));
    // An inner rectangle that covers no whole pixel cuts no hole, and the full outer rectangle
    // remains.
    if (holeRight > holeLeft && holeBottom > holeTop)
        region -= QRegion(holeLeft, holeTop, holeRight - holeLeft, holeBottom - holeTop);
    return region;
}

void WindowBandMask::apply()
{
    if (!m_window)
        return;
    QRegion region = band(m_outer, m_inner);
    // An empty mask would mean no mask at all: the whole window would show.
    if (region.isEmpty())
        region = QRegion(-1, -1, 1, 1);
    m_window->setMask(region);
}
