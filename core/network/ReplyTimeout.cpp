#include "core/network/ReplyTimeout.h"

#include <QNetworkReply>
#include <QTimerEvent>

ReplyTimeout::ReplyTimeout(QNetworkReply* reply, int timeoutMs, int mode) : QObject(reply), m_mode(mode)
{
    Q_ASSERT(reply && reply->isRunning());
    // Precise: a coarse timer may fire up to 5 % early.
    m_timer.start(timeoutMs, Qt::PreciseTimer, this);
}

void ReplyTimeout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    m_timer.stop();
    auto* reply = static_cast<QNetworkReply*>(parent());
    if (!reply->isRunning())
        return;
    m_timedOut = true;
    emit timedout();
    if (m_mode == Close)
        reply->close();
    else
        reply->abort();
}
