/*
 * Limits how often the same key is let through: its first message opens a window of time, in which
 * a set number pass and the rest are only counted. admit() closes passed windows before it decides
 * on the key, and hands their counts to the caller through ended. takeAll() closes every window at
 * once.
 */
#include "core/logging/RepeatedMessages.h"

#include <algorithm>
#include <limits>

namespace {

void sortHeldByFirst(QList<RepeatedMessages::Held>& held, qsizetype from)
{
    std::sort(held.begin() + from, held.end(),
              [](const RepeatedMessages::Held& a, const RepeatedMessages::Held& b) { return a.firstMs < b.firstMs; });
}

} // namespace

RepeatedMessages::RepeatedMessages() : RepeatedMessages(Limits{}) {}

RepeatedMessages::RepeatedMessages(const Limits& limits) : m_limits(limits) {}

bool RepeatedMessages::hasEnded(const Window& window, qint64 nowMs) const
{
    // With a start of 5000 and a windowMs of 1000 the window ends at 6000. A time before 5000,
    // after the clock was set back, ends it too.
    return nowMs < window.startMs || nowMs - window.startMs >= m_limits.windowMs;
}

void RepeatedMessages::keepCount(Window& window, QList<Held>* ended)
{
    if (window.held.count > 0)
        ended->append(window.held);
}

void RepeatedMessages::endPassedWindows(qint64 nowMs, QList<Held>* ended)
{
    // The two stored bounds let a call return without visiting the windows; a full pass computes
    // them anew from those that remain.
    if (m_windows.isEmpty() || (nowMs < m_firstEndMs && nowMs >= m_earliestStartMs))
        return;
    qint64 firstEnd = std::numeric_limits<qint64>::max();
    qint64 earliestStart = std::numeric_limits<qint64>::max();
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (hasEnded(*it, nowMs)) {
            // The count is copied out before erase() destroys the window that holds it.
            keepCount(*it, ended);
            it = m_windows.erase(it);
            continue;
        }
        firstEnd = std::min(firstEnd, it->startMs + m_limits.windowMs);
        earliestStart = std::min(earliestStart, it->startMs);
        ++it;
    }
    m_firstEndMs = firstEnd;
    m_earliestStartMs = earliestStart;
}

void RepeatedMessages::endOldestWindow(QList<Held>* ended)
{
    const auto oldest = std::min_element(m_windows.begin(), m_windows.end(),
                                         [](const Window& a, const Window& b) { return a.startMs < b.startMs; });
    if (oldest == m_windows.end())
        return;
    keepCount(*oldest, ended);
    m_windows.erase(oldest);
}

bool RepeatedMessages::admit(const QByteArray& key, qint64 nowMs, QList<Held>* ended)
{
    if (m_limits.windowMs <= 0)
        return true;
    // The caller's list may already hold entries; only those added by this call are sorted.
    const qsizetype before = ended->size();
    endPassedWindows(nowMs, ended);
    auto it = m_windows.find(key);
    if (it == m_windows.end()) {
        // A limit of 0 or less counts as 1. Removing the oldest window can then empty the map, so
        // the bounds are set after this step.
        if (m_windows.size() >= std::max(1, m_limits.tracked))
            endOldestWindow(ended);
        if (m_windows.isEmpty()) {
            m_firstEndMs = nowMs + m_limits.windowMs;
            m_earliestStartMs = nowMs;
        } else {
            m_firstEndMs = std::min(m_firstEndMs, nowMs + m_limits.windowMs);
            m_earliestStartMs = std::min(m_earliestStartMs, nowMs);
        }
        Window window;
        window.startMs = nowMs;
        // The message that opens a window is let through even if the written limit is 0.
        window.written = 1;
        window.held.key = key;
        m_windows.insert(key, window);
        sortHeldByFirst(*ended, before);
        return true;
    }
    sortHeldByFirst(*ended, before);
    if (it->written < m_limits.written) {
        ++it->written;
        return true;
    }
    Held& held = it->held;
    // With a written limit of 3, the fourth message sets firstMs and makes the count 1; the fifth
    // makes it 2 and moves only lastMs.
    if (held.count == 0)
        held.firstMs = nowMs;
    ++held.count;
    held.lastMs = nowMs;
    return false;
}

QList<RepeatedMessages::Held> RepeatedMessages::takeAll()
{
    QList<Held> held;
    for (Window& window : m_windows)
        keepCount(window, &held);
    // With the windows gone, the next message of any key counts as its first.
    m_windows.clear();
    sortHeldByFirst(held, 0);
    return held;
}
