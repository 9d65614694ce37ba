#pragma once

#include "shared/mirroring/ControlMsg.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>

class Controller;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// Turns the computer's mouse, wheel and key events into control messages for
// the device and hands them to the controller.
class InputConvertBase : public QObject
{
    Q_OBJECT

public:
    explicit InputConvertBase(Controller* controller);
    ~InputConvertBase() override;

    // The frame size is the device frame's; the shown size is that of its
    // picture, in the units of the event's position.
    virtual void mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize) = 0;
    virtual void wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize) = 0;
    virtual void keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize) = 0;
    virtual bool isCurrentCustomKeymap() { return false; }

    // A position of the shown picture on the frame, rounded half away from
    // zero and saturated to 32 bits.
    static QPoint scaledToFrame(const QPointF& position, const QSize& frameSize, const QSize& showSize);

signals:
    void grabCursor(bool grab);

protected:
    // Takes the message; without a live controller it is dropped.
    void sendControlMsg(ControlMsg* msg);

    int m_repeatCounter = 0;

private:
    QPointer<Controller> m_controller;
};

// Ordinary use: the mouse as one finger, the wheel as scroll steps, the
// keyboard as Android keys.
class InputConvertNormal : public InputConvertBase
{
    Q_OBJECT

public:
    explicit InputConvertNormal(Controller* controller);
    ~InputConvertNormal() override;

    void mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize) override;
    void wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize) override;
    void keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize) override;

    static AndroidMotioneventButtons convertMouseButton(Qt::MouseButton button);
    static AndroidMotioneventButtons convertMouseButtons(Qt::MouseButtons buttons);
    static AndroidKeycode convertKeyCode(int key, Qt::KeyboardModifiers modifiers);
    static AndroidMetastate convertMetastate(Qt::KeyboardModifiers modifiers);
};
