#include "manager/controls/ButtonHoverGuard.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSinglePointEvent>

ButtonHoverGuard::ButtonHoverGuard(QObject* parent) : QObject(parent) {}

ButtonHoverGuard::~ButtonHoverGuard()
{
    if (m_observedWindow)
        m_observedWindow->removeEventFilter(this);
}

QQuickItem* ButtonHoverGuard::target() const
{
    return m_target.data();
}

void ButtonHoverGuard::setTarget(QQuickItem* target)
{
    if (target == m_target)
        return;
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (target)
        connect(target, &QQuickItem::windowChanged, this, [this] { updateObservation(); });
    updateObservation();
    emit targetChanged();
}

void ButtonHoverGuard::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (!hovered && !m_leftWindow) {
        // An ordinary leave: the pointer is known to be off the button.
        if (m_positionKnown && (!m_target || !targetContains(m_lastPosition))) {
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
    if (watched != m_observedWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TabletMove:
    case QEvent::HoverMove:
        m_lastPosition = static_cast<const QSinglePointEvent*>(event)->position();
        m_positionKnown = true;
        if (m_target && targetContains(m_lastPosition))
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
    QWindow* window = m_target ? m_target->window() : nullptr;
    const bool needed = m_target && (m_hovered || m_suppressed);
    if (needed && m_observedWindow == window)
        return;
    if (m_observedWindow)
        m_observedWindow->removeEventFilter(this);
    m_observedWindow = needed ? window : nullptr;
    if (m_observedWindow)
        m_observedWindow->installEventFilter(this);
    m_positionKnown = false;
    m_leftWindow = false;
}

bool ButtonHoverGuard::targetContains(const QPointF& windowPosition) const
{
    return m_target && m_target->contains(m_target->mapFromScene(windowPosition));
}
