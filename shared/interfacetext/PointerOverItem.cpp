#include "shared/interfacetext/PointerOverItem.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QQuickWindow>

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
        setOver(item && item->isVisible() && item->contains(item->mapFromScene(pointer->scenePosition())));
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
