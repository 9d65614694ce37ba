/*
 * Turns two inputs, the hover state written by the owner and the pointer events of the target's
 * window, into the suppressed flag. The event filter records where the pointer was last seen and
 * whether it left, and a later loss of hover is judged by that record. Changes of target, hover or
 * suppression lead to updateObservation(), which decides whether the filter stays installed.
 */
#include "manager/control/ButtonHoverGuard.h"

#include <QEvent>
#include <QPointerEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

ButtonHoverGuard::ButtonHoverGuard(QObject* parent) : QObject(parent) {}

ButtonHoverGuard::~ButtonHoverGuard()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void ButtonHoverGuard::registerQmlType()
{
    qmlRegisterType<ButtonHoverGuard>("Quorvex.Ui", 1, 0, "ButtonHoverGuard");
}

QQuickItem* ButtonHoverGuard::target() const
{
    return m_target;
}

void ButtonHoverGuard::setTarget(QQuickItem* target)
{
    if (m_target == target)
        return;
    // Without this, a window change of the former target would still trigger updateObservation().
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (m_target)
        connect(m_target, &QQuickItem::windowChanged, this, &ButtonHoverGuard::updateObservation);
    updateObservation();
    emit targetChanged();
}

bool ButtonHoverGuard::hovered() const
{
    return m_hovered;
}

void ButtonHoverGuard::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    // A hover that ends while the pointer was last seen over the button (or was
    // not seen at all) and is still in the window was not ended by the pointer.
    if (!hovered && !m_leftWindow && !m_suppressed) {
        const bool pointerMovedOff = m_positionKnown && (!m_target || !targetContainsScenePoint(m_lastScenePosition));
        if (!pointerMovedOff) {
            m_suppressed = true;
            emit suppressedChanged();
        }
    }
    // Must follow the decision above: when observation stops, it erases the recorded position and
    // leave state. A suppression set above keeps the filter installed although hover has ended.
    updateObservation();
    emit hoveredChanged();
}

bool ButtonHoverGuard::suppressed() const
{
    return m_suppressed;
}

void ButtonHoverGuard::suppress()
{
    if (m_suppressed)
        return;
    m_suppressed = true;
    updateObservation();
    emit suppressedChanged();
}

void ButtonHoverGuard::endSuppression()
{
    if (!m_suppressed)
        return;
    m_suppressed = false;
    updateObservation();
    emit suppressedChanged();
}

bool ButtonHoverGuard::targetContainsScenePoint(const QPointF& scenePosition) const
{
    // Callers check m_target first; it is dereferenced here without a test.
    return m_target->contains(m_target->mapFromScene(scenePosition));
}

void ButtonHoverGuard::updateObservation()
{
    QQuickWindow* window = m_target && (m_hovered || m_suppressed) ? m_target->window() : nullptr;
    // Staying on the same window keeps the recorded pointer state; a new window or none starts
    // with an unknown position.
    if (window == m_window && window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_positionKnown = false;
    m_leftWindow = false;
    if (m_window)
        m_window->installEventFilter(this);
}

bool ButtonHoverGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window || watched != m_window.data())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TabletMove:
    case QEvent::HoverMove: {
        const auto* pointerEvent = static_cast<const QPointerEvent*>(event);
        if (pointerEvent->pointCount() == 0)
            break;
        // The window itself receives the event, so its local position is already the scene
        // position.
        m_lastScenePosition = pointerEvent->points().constFirst().position();
        m_positionKnown = true;
        m_leftWindow = false;
        if (!m_target || !targetContainsScenePoint(m_lastScenePosition))
            endSuppression();
        break;
    }
    case QEvent::Leave:
        // Recorded even when nothing is suppressed, so that a hover loss arriving after the leave
        // event starts no suppression.
        m_leftWindow = true;
        endSuppression();
        break;
    default:
        break;
    }
    return false;
}
