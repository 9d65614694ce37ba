#pragma once

#include "shared/screencapture/ScreenCapture.h"

#include <QPointF>
#include <QThread>

#include <atomic>

// The click listener of screen, region and window recordings: a thread that
// listens to every mouse button press on the X display through XInput2 (raw
// button presses of all master devices on the root window; wheel and scroll
// buttons do not count) and emits those that land on the recorded target,
// with the position on the screen, relative to the target (0 to 1) and the
// wall-clock time. Stops within one 5 ms poll of its stop flag.
class UnixScreenClicks : public QThread
{
    Q_OBJECT

public:
    explicit UnixScreenClicks(const ScreenCapture::Target& target, QObject* parent = nullptr);
    ~UnixScreenClicks() override;

    void requestStop() { m_stop.store(true); }
    // Filters one press and emits click; on the listener thread.
    void observe(const QPointF& point, qint64 timestamp);

signals:
    void click(QPointF global, QPointF normalized, qint64 timestamp);

protected:
    void run() override;

private:
    ScreenCapture::Target m_target;
    std::atomic<bool> m_stop{false};
};
