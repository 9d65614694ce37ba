/*
 * Turns method calls and computer input into control messages, and brings the device clipboard to
 * the computer. The posting methods create a ControlMsg and queue it on this object; event later
 * serialises it and hands the bytes to the send function, so nothing leaves until the event loop
 * of this object's thread runs. Mouse, wheel and key events go to the current input converter,
 * which updateScript replaces. Device messages take the other direction, through the Receiver.
 */
#include "shared/mirroring/Controller.h"

#include "shared/mirroring/DeviceMsg.h"
#include "shared/mirroring/InputConvert.h"
#include "shared/mirroring/InputConvertGame.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

namespace {

// The computer clipboard, where the program has one (a GUI application).
QClipboard* controllerClipboard()
{
    // The cast fails for a plain QCoreApplication and for no application at all, and callers then
    // get null instead of using a clipboard without a GUI.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

Controller::Controller(SendFunction sendData, QString gameScript, QObject* parent)
    : QObject(parent), m_sendData(std::move(sendData))
{
    m_receiver = new Receiver(this);
    updateScript(gameScript);
}

Controller::~Controller() = default;

void Controller::updateScript(QString gameScript)
{
    // The old converter is destroyed at once, so this must not be called from inside one of its
    // own methods or signals. Its grabCursor connection goes with it, and the QPointer becomes
    // null by itself. On the first call the pointer is null and the delete does nothing.
    delete m_inputConvert.data();
    InputConvertBase* convert = nullptr;
    if (gameScript.isEmpty()) {
        convert = new InputConvertNormal(this);
    } else {
        auto* game = new InputConvertGame(this);
        game->loadKeyMap(gameScript);
        convert = game;
    }
    m_inputConvert = convert;
    // Connected anew for each converter, since the connection belongs to the object just created.
    connect(convert, &InputConvertBase::grabCursor, this, &Controller::grabCursor);
}

bool Controller::isCurrentCustomKeymap() const
{
    return m_inputConvert ? m_inputConvert->isCurrentCustomKeymap() : false;
}

void Controller::mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (m_inputConvert)
        m_inputConvert->mouseEvent(from, frameSize, showSize);
}

void Controller::wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (m_inputConvert)
        m_inputConvert->wheelEvent(from, frameSize, showSize);
}

void Controller::keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (m_inputConvert)
        m_inputConvert->keyEvent(from, frameSize, showSize);
}

void Controller::postControlMsg(ControlMsg* controlMsg)
{
    // postEvent may be called from any thread and takes ownership, so the message must come from
    // new and must not be touched afterwards. Null is ignored.
    if (controlMsg)
        QCoreApplication::postEvent(this, controlMsg);
}

void Controller::recvDeviceMsg(DeviceMsg* deviceMsg)
{
    if (m_receiver)
        m_receiver->recvDeviceMsg(deviceMsg);
}

void Controller::postGoBack()
{
    postKeyCodeClick(AKEYCODE_BACK);
}

void Controller::postGoHome()
{
    postKeyCodeClick(AKEYCODE_HOME);
}

void Controller::postGoMenu()
{
    postKeyCodeClick(AKEYCODE_MENU);
}

void Controller::postAppSwitch()
{
    postKeyCodeClick(AKEYCODE_APP_SWITCH);
}

void Controller::postPower()
{
    postKeyCodeClick(AKEYCODE_POWER);
}

void Controller::postVolumeUp()
{
    postKeyCodeClick(AKEYCODE_VOLUME_UP);
}

void Controller::postVolumeDown()
{
    postKeyCodeClick(AKEYCODE_VOLUME_DOWN);
}

void Controller::copy()
{
    postKeyCodeClick(AKEYCODE_COPY);
}

void Controller::cut()
{
    postKeyCodeClick(AKEYCODE_CUT);
}

void Controller::expandNotificationPanel()
{
    postSimple(ControlMsg::CMT_EXPAND_NOTIFICATION_PANEL);
}

void Controller::collapsePanel()
{
    postSimple(ControlMsg::CMT_COLLAPSE_PANELS);
}

void Controller::postBackOrScreenOn(bool down)
{
    // Sends one half of a press; unlike postKeyCodeClick, the caller has to post the down and the
    // up itself.
    auto* message = new ControlMsg(ControlMsg::CMT_BACK_OR_SCREEN_ON);
    message->setBackOrScreenOnData(down);
    postControlMsg(message);
}

void Controller::requestDeviceClipboard()
{
    postSimple(ControlMsg::CMT_GET_CLIPBOARD);
}

void Controller::getDeviceClipboard(bool cut)
{
    auto* message = new ControlMsg(ControlMsg::CMT_GET_CLIPBOARD);
    // Differs from requestDeviceClipboard, which leaves the copy key at GCCK_NONE: here the device
    // is also told which key, copy or cut, goes with the request.
    message->setGetClipboardMsgData(cut ? ControlMsg::GCCK_CUT : ControlMsg::GCCK_COPY);
    postControlMsg(message);
}

void Controller::postTextInput(QString& text)
{
    auto* message = new ControlMsg(ControlMsg::CMT_INJECT_TEXT);
    message->setInjectTextMsgData(text);
    postControlMsg(message);
}

void Controller::setDisplayPower(bool on)
{
    auto* message = new ControlMsg(ControlMsg::CMT_SET_SCREEN_POWER_MODE);
    message->setDisplayPowerData(on);
    postControlMsg(message);
}

void Controller::setDeviceClipboard(bool pause)
{
    QClipboard* clipboard = controllerClipboard();
    // Without a GUI clipboard the text is empty and the message is still posted. The pause
    // argument becomes the paste flag of the message.
    QString text = clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
    auto* message = new ControlMsg(ControlMsg::CMT_SET_CLIPBOARD);
    message->setSetClipboardMsgData(text, pause);
    postControlMsg(message);
}

void Controller::clipboardPaste()
{
    QClipboard* clipboard = controllerClipboard();
    QString text = clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
    // The text goes out as typed input and no clipboard message is sent, so the 300-unit limit of
    // injected text applies instead of the larger clipboard limit.
    postTextInput(text);
}

void Controller::test(QRect rect)
{
    auto* message = new ControlMsg(ControlMsg::CMT_INJECT_TOUCH);
    message->setInjectTouchMsgData(quint64(-1), AMOTION_EVENT_ACTION_DOWN, AMOTION_EVENT_BUTTON_PRIMARY,
                                   AMOTION_EVENT_BUTTON_PRIMARY, rect, 1.0f);
    postControlMsg(message);
}

bool Controller::event(QEvent* event)
{
    if (event && event->type() == QEvent::Type(QMirrorEvent::Control)) {
        // Qt deletes the event once this handler returns, so the bytes have to be taken from it
        // here. Returning true marks the event as handled.
        if (auto* message = dynamic_cast<ControlMsg*>(event))
            sendControl(message->serializeData());
        return true;
    }
    // Other events must reach QObject, which handles such things as queued signals and deferred
    // deletion.
    return QObject::event(event);
}

bool Controller::sendControl(const QByteArray& buffer)
{
    if (buffer.isEmpty())
        return false;
    // A missing send function counts as 0 bytes written, so it gives false just as a partial write
    // does.
    const qint64 written = m_sendData ? m_sendData(buffer) : 0;
    return written == buffer.size();
}

void Controller::postKeyCodeClick(AndroidKeycode keycode)
{
    // A click is two messages, with repeat 0 and no modifiers. Events of equal priority are
    // delivered in posting order, so the down reaches the device before the up that releases the
    // key.
    auto* down = new ControlMsg(ControlMsg::CMT_INJECT_KEYCODE);
    down->setInjectKeycodeMsgData(AKEY_EVENT_ACTION_DOWN, keycode, 0, AMETA_NONE);
    postControlMsg(down);
    auto* up = new ControlMsg(ControlMsg::CMT_INJECT_KEYCODE);
    up->setInjectKeycodeMsgData(AKEY_EVENT_ACTION_UP, keycode, 0, AMETA_NONE);
    postControlMsg(up);
}

void Controller::postSimple(ControlMsg::ControlMsgType type)
{
    postControlMsg(new ControlMsg(type));
}

Receiver::Receiver(QObject* parent) : QObject(parent) {}

void Receiver::recvDeviceMsg(DeviceMsg* deviceMsg)
{
    // Null and other message types are ignored. The message is not deleted here, so it stays with
    // the caller.
    if (!deviceMsg || deviceMsg->type() != DeviceMsg::DMT_GET_CLIPBOARD)
        return;
    qInfo("Device clipboard copied");
    QString text;
    deviceMsg->getClipboardMsgData(text);
    QClipboard* clipboard = controllerClipboard();
    if (!clipboard)
        return;
    // Setting an equal text again would take over the clipboard and announce a change to other
    // programs for nothing.
    if (clipboard->text(QClipboard::Clipboard) == text) {
        qDebug("Computer clipboard unchanged");
        return;
    }
    clipboard->setText(text, QClipboard::Clipboard);
}
