#pragma once

#include <QObject>

#include <atomic>

// Counts the pictures shown and replaced in each second and publishes the shown
// count of the last second.
class FpsCounter : public QObject
{
    Q_OBJECT

public:
    explicit FpsCounter(QObject* parent = nullptr);
    ~FpsCounter() override;

    void start();
    void stop();
    bool isStarted() const { return m_counterTimer != 0; }
    void addRenderedFrame() { ++m_rendered; }
    void addSkippedFrame() { ++m_skipped; }

signals:
    void updateFPS(quint32 fps);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void resetCounter();

    int m_counterTimer = 0;
    std::atomic<quint32> m_rendered{0};
    std::atomic<quint32> m_skipped{0};
    quint32 m_lastRendered = 0;
    quint32 m_lastSkipped = 0;
};
