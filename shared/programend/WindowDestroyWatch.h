#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

// Tells when the X window of a watched top-level window is destroyed by another
// client (xdotool windowclose, a window manager's kill of the window): Qt keeps
// such a window as if it were still shown, and no close reaches it. A window
// that Qt itself takes down is not reported: its platform window has gone, or
// has another id, by the time the X server's notice comes.
class WindowDestroyWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit WindowDestroyWatch(QObject* parent = nullptr);
    ~WindowDestroyWatch() override;

    // Watches the window until it is deleted; a window watched already is kept once.
    void watch(QWindow* window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // On the next turn of the event loop after the notice, once per window.
    void windowDestroyed(QWindow* window);

private:
    QList<QPointer<QWindow>> m_windows;
};
