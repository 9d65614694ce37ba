#pragma once

#include "velmo_lib_export.h"

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

// Time-out guard of a running reply: a child of the reply, so it goes with it.
// When it fires while the reply still runs, it aborts (mode 0) or closes (mode 1)
// the reply.
class VELMO_LIB_EXPORT ReplyTimeout : public QObject
{
    Q_OBJECT

public:
    enum Mode { Abort = 0, Close = 1 };

    ReplyTimeout(QNetworkReply* reply, int timeoutMs, int mode = Abort);

    bool isTimedOut() const { return m_timedOut; }

signals:
    void timedout();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_mode;
    bool m_timedOut = false;
};
