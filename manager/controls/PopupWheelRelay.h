#pragma once

#include "shared/interfacetext/TargetWindowFilter.h"

class QWheelEvent;

// Lets wheel turns reach a pop-up that is open over a modal pop-up. Qt 6.4's
// overlay drops every wheel event whose item lies outside a modal pop-up, also
// when the item belongs to a pop-up opened above it (a combo box's list in a
// modal dialog). While active, a wheel turn over the target, in the topmost
// pop-up under the pointer, is delivered as the window delivers it when no
// modal pop-up is open.
class PopupWheelRelay : public TargetWindowFilter
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit PopupWheelRelay(QObject* parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateObservation() override;

private:
    // The pop-up item that holds the target, or none.
    QQuickItem* targetPopupItem() const;
    bool dropsWheel(QQuickItem* popupItem, const QPointF& scenePosition) const;

    bool m_active = false;
    bool m_relaying = false;
};
