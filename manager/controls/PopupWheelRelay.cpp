#include "manager/controls/PopupWheelRelay.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

bool isPopupItem(const QQuickItem* item)
{
    return item && item->inherits("QQuickPopupItem");
}

// The overlay's children from the top of the paint order down.
QList<QQuickItem*> topDown(QQuickItem* overlay)
{
    QList<QQuickItem*> children = overlay->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    std::reverse(children.begin(), children.end());
    return children;
}

bool popupIsModal(const QQuickItem* popupItem)
{
    const QObject* popup = popupItem->parent();
    return popup && popup->property("modal").toBool();
}

} // namespace

PopupWheelRelay::PopupWheelRelay(QObject* parent) : TargetWindowFilter(parent) {}

void PopupWheelRelay::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    updateObservation();
    emit activeChanged();
}

void PopupWheelRelay::updateObservation()
{
    // Installed after the overlay's filter, so it sees the window's events first.
    observe(m_active && target() ? target()->window() : nullptr);
}

QQuickItem* PopupWheelRelay::targetPopupItem() const
{
    QQuickItem* item = target();
    while (item && !isPopupItem(item))
        item = item->parentItem();
    return item;
}

// True when the pointer is over the target, no pop-up above the target's own
// lies under the pointer or is modal, and a modal pop-up lies below it: the
// case in which the overlay drops the event.
bool PopupWheelRelay::dropsWheel(QQuickItem* popupItem, const QPointF& scenePosition) const
{
    QQuickItem* overlay = popupItem->parentItem();
    if (!overlay || !target()->contains(target()->mapFromScene(scenePosition)))
        return false;
    bool above = true;
    for (QQuickItem* child : topDown(overlay)) {
        if (child == popupItem) {
            above = false;
            continue;
        }
        if (!isPopupItem(child) || !child->isVisible())
            continue;
        if (above) {
            if (popupIsModal(child) || child->contains(child->mapFromScene(scenePosition)))
                return false;
        } else if (popupIsModal(child)) {
            return true;
        }
    }
    return false;
}

bool PopupWheelRelay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || m_relaying || watched != observedWindow() || !target())
        return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    QQuickItem* popupItem = targetPopupItem();
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!window || !popupItem || !dropsWheel(popupItem, wheel->scenePosition()))
        return false;
    QQuickItem* overlay = popupItem->parentItem();
    // The window delivers a copy while the overlay does not filter it.
    const std::unique_ptr<QWheelEvent> copy(wheel->clone());
    m_relaying = true;
    window->removeEventFilter(overlay);
    QCoreApplication::sendEvent(window, copy.get());
    window->installEventFilter(overlay);
    // Back in front of the overlay's filter.
    window->removeEventFilter(this);
    window->installEventFilter(this);
    m_relaying = false;
    wheel->setAccepted(copy->isAccepted());
    return true;
}
