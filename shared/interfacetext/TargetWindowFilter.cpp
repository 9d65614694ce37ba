/*
 * Keeps one event filter on at most one window, which the subclass chooses in updateObservation()
 * whenever the target or its window changes.
 */
#include "shared/interfacetext/TargetWindowFilter.h"

#include <QQuickWindow>
#include <QWindow>

TargetWindowFilter::TargetWindowFilter(QObject* parent) : QObject(parent) {}

TargetWindowFilter::~TargetWindowFilter()
{
    if (m_observedWindow)
        m_observedWindow->removeEventFilter(this);
}

void TargetWindowFilter::setTarget(QQuickItem* target)
{
    if (target == m_target)
        return;
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    // Stored before updateObservation() runs, since an override may read target() to find the
    // window.
    m_target = target;
    if (target)
        connect(target, &QQuickItem::windowChanged, this, [this] { updateObservation(); });
    updateObservation();
    emit targetChanged();
}

bool TargetWindowFilter::observe(QWindow* window)
{
    if (window == m_observedWindow)
        return false;
    // Leaving the old window first keeps events of two windows from mixing.
    if (m_observedWindow)
        m_observedWindow->removeEventFilter(this);
    m_observedWindow = window;
    if (window)
        window->installEventFilter(this);
    return true;
}
