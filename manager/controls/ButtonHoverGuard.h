#pragma once

#include "shared/interfacetext/TargetWindowFilter.h"

#include <QPointF>

// Keeps a button from lighting up again after it opened a dialog, or was
// disabled or hidden, while the pointer still rests on it: "suppressed" holds
// until the pointer really moves off the button or leaves its window.
class ButtonHoverGuard : public TargetWindowFilter
{
    Q_OBJECT
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool suppressed READ suppressed NOTIFY suppressedChanged)

public:
    explicit ButtonHoverGuard(QObject* parent = nullptr);

    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);
    bool suppressed() const { return m_suppressed; }

    Q_INVOKABLE void suppress();

signals:
    void hoveredChanged();
    void suppressedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Observes the target's window while hovered or suppressed, and no window
    // otherwise.
    void updateObservation() override;

private:
    bool targetContains(const QPointF& windowPosition) const;
    void setSuppressed(bool suppressed);

    QPointF m_lastPosition;
    bool m_hovered = false;
    bool m_suppressed = false;
    bool m_positionKnown = false;
    bool m_leftWindow = false;
};
