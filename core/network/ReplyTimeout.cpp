/*
 * Arms a timer on a running reply and, at its first expiry, ends the reply unless it has already
 * finished.
 */
#include "core/network/ReplyTimeout.h"

#include <QNetworkReply>
#include <QTimerEvent>

ReplyTimeout::ReplyTimeout(QNetworkReply* reply, int timeoutMs, int mode) : QObject(reply), m_mode(mode)
{
    Q_ASSERT(reply && reply->isRunning());
    m_timer.start(timeoutMs, Qt::CoarseTimer, this);
}

void ReplyTimeout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    m_timer.stop();
    auto* reply = static_cast<QNetworkReply*>(parent());
    if (!reply->isRunning())
        return;
    // Set and announced before the reply is ended, because abort() can emit finished() at once and
    // its receivers may ask isTimedOut().
    m_timedOut = true;
    emit timedout();
    if (m_mode == Close)
        reply->close();
    else
        reply->abort();
}
