#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class QWindow;

// Keeps a button from lighting up again after it opened a dialog, or was
// disabled or hidden, while the pointer still rests on it: "suppressed" holds
// until the pointer really moves off the button or leaves its window.
class ButtonHoverGuard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool suppressed READ suppressed NOTIFY suppressedChanged)

public:
    explicit ButtonHoverGuard(QObject* parent = nullptr);
    ~ButtonHoverGuard() override;

    QQuickItem* target() const;
    void setTarget(QQuickItem* target);
    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);
    bool suppressed() const { return m_suppressed; }

    Q_INVOKABLE void suppress();

signals:
    void targetChanged();
    void hoveredChanged();
    void suppressedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Observes the target's window while hovered or suppressed, and no window
    // otherwise.
    void updateObservation();
    bool targetContains(const QPointF& windowPosition) const;
    void setSuppressed(bool suppressed);

    QPointer<QQuickItem> m_target;
    QPointer<QWindow> m_observedWindow;
    QPointF m_lastPosition;
    bool m_hovered = false;
    bool m_suppressed = false;
    bool m_positionKnown = false;
    bool m_leftWindow = false;
};
