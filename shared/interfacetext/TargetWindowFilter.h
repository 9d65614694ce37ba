#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QWindow>

// The C++ side of a QML control that watches the window of one of its items
// (its "target"): follows the target to its window, and filters that window's
// events while the subclass asks for it (updateObservation).
class TargetWindowFilter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

public:
    ~TargetWindowFilter() override;

    QQuickItem* target() const { return m_target.data(); }
    void setTarget(QQuickItem* target);

signals:
    void targetChanged();

protected:
    explicit TargetWindowFilter(QObject* parent = nullptr);

    // Called when the target or its window changed: the subclass observes the
    // window it needs now.
    virtual void updateObservation() = 0;
    // Filters the events of this window from now on, of no window when null;
    // false when it already did.
    bool observe(QWindow* window);
    QWindow* observedWindow() const { return m_observedWindow.data(); }

private:
    QPointer<QQuickItem> m_target;
    QPointer<QWindow> m_observedWindow;
};
