#include "shared/interfacetext/PointerOverItem.h"

#include <QEnterEvent>
#include <QList>
#include <QMouseEvent>
#include <QQuickWindow>

#include <algorithm>

namespace {

enum class PointerReach { Nothing, Target, Other };

// What the pointer at a scene point reaches first below an item, searched as Qt
// delivers hover: the topmost children first, then the item itself. Another
// enabled item that takes hover or buttons there (a modal pop-up's layer, an
// open menu) stands between the pointer and the target, unless it passes the
// reasons of disabled controls; the pop-up layer of the window itself lets the
// pointer through where no pop-up of it lies.
PointerReach firstReached(QQuickItem* item, const QQuickItem* target, QPointF scenePoint)
{
    if (!item->isVisible())
        return PointerReach::Nothing;
    if (item == target)
        return item->contains(item->mapFromScene(scenePoint)) ? PointerReach::Target : PointerReach::Nothing;
    if (item->clip() && !item->contains(item->mapFromScene(scenePoint)))
        return PointerReach::Nothing;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        const PointerReach reach = firstReached(*child, target, scenePoint);
        if (reach != PointerReach::Nothing)
            return reach;
    }
    const bool takesPointer = (item->acceptHoverEvents() || item->acceptedMouseButtons() != Qt::NoButton) &&
                              !item->inherits("QQuickOverlay") &&
                              !item->property(PointerOverItem::PassesDisabledReasons).toBool();
    if (takesPointer && item->isEnabled() && item->contains(item->mapFromScene(scenePoint)))
        return PointerReach::Other;
    return PointerReach::Nothing;
}

} // namespace

PointerOverItem::PointerOverItem(QObject* parent) : TargetWindowFilter(parent) {}

void PointerOverItem::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    updateObservation();
    emit activeChanged();
}

void PointerOverItem::updateObservation()
{
    QQuickItem* item = target();
    observe(m_active && item ? item->window() : nullptr);
    if (!observedWindow())
        setOver(false);
}

bool PointerOverItem::eventFilter(QObject* watched, QEvent* event)
{
    QQuickItem* item = target();
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter: {
        const auto* pointer = static_cast<const QSinglePointEvent*>(event);
        const QPointF point = pointer->scenePosition();
        const bool onItem = item && item->isVisible() && item->contains(item->mapFromScene(point));
        setOver(onItem && item->window() &&
                firstReached(item->window()->contentItem(), item, point) == PointerReach::Target);
        break;
    }
    case QEvent::Leave:
        setOver(false);
        break;
    default:
        break;
    }
    return TargetWindowFilter::eventFilter(watched, event);
}

void PointerOverItem::setOver(bool over)
{
    if (over == m_over)
        return;
    m_over = over;
    emit overChanged();
}
