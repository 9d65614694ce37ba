#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// One load of a list owner's page in the scraper's hidden view: a single
// result, delivered once, within its time-out; while the page's HTML is being
// consumed, time-out, cancellation and failures wait for the consumer.
class HiddenScraperRequest : public QObject
{
public:
    enum Result { Ready = 0, Failed = 1, Cancelled = 2 };
    using Callback =
        std::function<void(HiddenScraperRequest* request, Result result, const QString& reason, qint64 elapsedMs)>;

    HiddenScraperRequest(QObject* parent, int timeoutMs, Callback callback);

    void finish(Result result, const QString& reason);
    void fail(const QString& reason) { finish(Failed, reason); }
    // Cancelled at once unless the consumer runs; then once it has run.
    void cancel();
    // Consumes the page's HTML unless the request is over, timed out or empty.
    void source(const QString& html, const std::function<void()>& consume);

    bool finished() const { return m_finished; }
    bool busy() const { return m_busy; }

private:
    Callback m_callback;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    int m_timeoutMs;
    bool m_finished = false;
    bool m_busy = false;
    bool m_cancelled = false;
};
