#pragma once

#include "shared/mirroring/ControlMsg.h"

#include <QObject>
#include <QPointer>

#include <functional>

class DeviceMsg;
class InputConvertBase;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class Receiver;

// The computer's side of the control socket: every control message is posted
// to this object as an event and serialised on delivery, so the messages reach
// the socket from this object's thread in posting order. Device messages go to
// the receiver. The investigator's mouse, wheel and key input is turned into
// messages by the input converter.
class Controller : public QObject
{
    Q_OBJECT

public:
    // Writes the bytes and returns the count written.
    using SendFunction = std::function<qint64(const QByteArray&)>;

    Controller(SendFunction sendData, QString gameScript = QString(), QObject* parent = nullptr);
    ~Controller() override;

    void updateScript(QString gameScript);
    bool isCurrentCustomKeymap() const;

    void mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize);
    void wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize);
    void keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize);

    // Takes the message; the event queue deletes it after delivery.
    void postControlMsg(ControlMsg* controlMsg);
    void recvDeviceMsg(DeviceMsg* deviceMsg);

    void postGoBack();
    void postGoHome();
    void postGoMenu();
    void postAppSwitch();
    void postPower();
    void postVolumeUp();
    void postVolumeDown();
    void copy();
    void cut();
    void expandNotificationPanel();
    void collapsePanel();
    void postBackOrScreenOn(bool down);
    void requestDeviceClipboard();
    void getDeviceClipboard(bool cut = false);
    void postTextInput(QString& text);
    void setDisplayPower(bool on);
    void setDeviceClipboard(bool pause = true);
    void clipboardPaste();
    // A touch down of its own pointer at the position.
    void test(QRect rect);

signals:
    void grabCursor(bool grab);

protected:
    bool event(QEvent* event) override;

private:
    bool sendControl(const QByteArray& buffer);
    void postKeyCodeClick(AndroidKeycode keycode);
    void postSimple(ControlMsg::ControlMsgType type);

    SendFunction m_sendData;
    QPointer<Receiver> m_receiver;
    QPointer<InputConvertBase> m_inputConvert;
};

// Applies the device messages: the device clipboard becomes the computer's.
class Receiver : public QObject
{
    Q_OBJECT

public:
    explicit Receiver(QObject* parent = nullptr);
    void recvDeviceMsg(DeviceMsg* deviceMsg);
};
