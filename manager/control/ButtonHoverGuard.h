#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

// Decides whether a button's hover look must be held off although its hover
// handler still reports hover: after an activation, or a hover loss that the
// pointer did not cause (a modal window opening over the button), until the
// pointer really moves off the button or leaves the window. It watches the
// target's window only while it is hovered or suppressed, and never consumes an
// event.
class ButtonHoverGuard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool suppressed READ suppressed NOTIFY suppressedChanged)

public:
    explicit ButtonHoverGuard(QObject* parent = nullptr);
    ~ButtonHoverGuard() override;

    // Registers the type for QML as ButtonHoverGuard in "Quorvex.Ui" 1.0.
    static void registerQmlType();

    QQuickItem* target() const;
    void setTarget(QQuickItem* target);
    bool hovered() const;
    void setHovered(bool hovered);
    bool suppressed() const;

    Q_INVOKABLE void suppress();

signals:
    void targetChanged();
    void hoveredChanged();
    void suppressedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateObservation();
    void endSuppression();
    bool targetContainsScenePoint(const QPointF& scenePosition) const;

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
    QPointF m_lastScenePosition;
    bool m_positionKnown = false;
    bool m_leftWindow = false;
    bool m_hovered = false;
    bool m_suppressed = false;
};
