#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWindow>

// Shapes a window to the band between two rectangles (window coordinates), so
// that only the band is drawn and the rest of the window lets the desktop show
// through also where no compositor blends a transparent window (it would be
// painted black there and hide what is being recorded). The band is kept whole:
// its outer edge is rounded outward and the hole inward to whole pixels.
class WindowBandMask : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY changed)
    Q_PROPERTY(QRectF outer READ outer WRITE setOuter NOTIFY changed)
    Q_PROPERTY(QRectF inner READ inner WRITE setInner NOTIFY changed)

public:
    explicit WindowBandMask(QObject* parent = nullptr);
    static void registerQmlType();

    QWindow* window() const { return m_window; }
    void setWindow(QWindow* window);
    QRectF outer() const { return m_outer; }
    void setOuter(const QRectF& rect);
    QRectF inner() const { return m_inner; }
    void setInner(const QRectF& rect);

    // The band as a region of whole pixels.
    static QRegion band(const QRectF& outer, const QRectF& inner);

signals:
    void changed();

private:
    void apply();

    QPointer<QWindow> m_window;
    QRectF m_outer;
    QRectF m_inner;
};
