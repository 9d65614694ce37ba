#include "manager/controls/ButtonHoverGuard.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSinglePointEvent>

ButtonHoverGuard::ButtonHoverGuard(QObject* parent) : TargetWindowFilter(parent) {}

void ButtonHoverGuard::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (!hovered && !m_leftWindow) {
        // An ordinary leave: the pointer is known to be off the button.
        if (m_positionKnown && (!target() || !targetContains(m_lastPosition))) {
            updateObservation();
            emit hoveredChanged();
            return;
        }
        // The hover ended while the pointer is, or may be, still on the button.
        if (!m_suppressed) {
            m_suppressed = true;
            updateObservation();
            emit suppressedChanged();
        }
    }
    updateObservation();
    emit hoveredChanged();
}

void ButtonHoverGuard::suppress()
{
    if (m_suppressed)
        return;
    m_suppressed = true;
    updateObservation();
    emit suppressedChanged();
}

void ButtonHoverGuard::setSuppressed(bool suppressed)
{
    if (suppressed == m_suppressed)
        return;
    m_suppressed = suppressed;
    updateObservation();
    emit suppressedChanged();
}

bool ButtonHoverGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != observedWindow())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TabletMove:
    case QEvent::HoverMove:
        m_lastPosition = static_cast<const QSinglePointEvent*>(event)->position();
        m_positionKnown = true;
        if (target() && targetContains(m_lastPosition))
            return false;
        break;
    case QEvent::Leave:
        m_leftWindow = true;
        break;
    default:
        return false;
    }
    setSuppressed(false);
    return false;
}

void ButtonHoverGuard::updateObservation()
{
    QWindow* window = target() && (m_hovered || m_suppressed) ? target()->window() : nullptr;
    if (window && window == observedWindow())
        return;
    observe(window);
    m_positionKnown = false;
    m_leftWindow = false;
}

bool ButtonHoverGuard::targetContains(const QPointF& windowPosition) const
{
    return target() && target()->contains(target()->mapFromScene(windowPosition));
}
