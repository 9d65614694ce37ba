#pragma once

#include "shared/interfacetext/TargetWindowFilter.h"

// Whether the pointer is over an item (the target), told by the events of its
// window, also while the item is disabled and takes no pointer events: the
// tool tip of a disabled control says why it is disabled. An item above the
// target that takes the pointer there (a modal pop-up's layer, an open menu)
// hides the target, unless its property PassesDisabledReasons is true (the
// layer over a window that a capture keeps busy). Watches the window only while
// "active". The QML type "PointerOverItem" of module "Quorvex.Display" 1.0.
class PointerOverItem : public TargetWindowFilter
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool over READ over NOTIFY overChanged)

public:
    // The QML property of an item above targets that lets the pointer reach them.
    static constexpr char PassesDisabledReasons[] = "passesDisabledReasons";

    explicit PointerOverItem(QObject* parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);
    bool over() const { return m_over; }

signals:
    void activeChanged();
    void overChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateObservation() override;

private:
    void setOver(bool over);

    bool m_active = false;
    bool m_over = false;
};
