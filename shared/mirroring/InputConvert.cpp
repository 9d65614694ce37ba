/*
 * Translates desktop input events into Android touch, scroll and key messages. Each handler
 * filters out events that have no counterpart, scales positions from the shown picture to the
 * device frame, converts buttons, keys and modifiers through the static tables, and passes a new
 * message to sendControlMsg(). That method takes over the message and frees it when the controller
 * is gone.
 */
#include "shared/mirroring/InputConvert.h"

#include "shared/mirroring/Controller.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {

// Converting a double outside int's range is undefined behaviour, so the limits are tested before
// the cast. 2.5 gives 3, -2.5 gives -3, and NaN gives 0.
int saturatedRound(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

// Keeps only the direction: deltas of 120 and 30 both give 1, and -120 gives -1.
int scrollStep(int delta)
{
    return delta > 0 ? 1 : (delta < 0 ? -1 : 0);
}

} // namespace

// The controller is also the QObject parent, so it deletes the converter along with itself.
InputConvertBase::InputConvertBase(Controller* controller) : QObject(controller), m_controller(controller) {}

InputConvertBase::~InputConvertBase() = default;

// With a picture 300 wide and a frame 1080 wide, x = 150 becomes 540. An empty shown size divides
// by zero in floating point, and saturatedRound() turns the resulting infinity or NaN into a limit
// or 0.
QPoint InputConvertBase::scaledToFrame(const QPointF& position, const QSize& frameSize, const QSize& showSize)
{
    const double x = position.x() * frameSize.width() / showSize.width();
    const double y = position.y() * frameSize.height() / showSize.height();
    return QPoint(saturatedRound(x), saturatedRound(y));
}

void InputConvertBase::sendControlMsg(ControlMsg* msg)
{
    if (!msg)
        return;
    if (!m_controller) {
        delete msg;
        return;
    }
    m_controller->postControlMsg(msg);
}

InputConvertNormal::InputConvertNormal(Controller* controller) : InputConvertBase(controller) {}

InputConvertNormal::~InputConvertNormal() = default;

void InputConvertNormal::mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (!from)
        return;
    AndroidMotioneventAction action;
    switch (from->type()) {
    case QEvent::MouseButtonPress:
        action = AMOTION_EVENT_ACTION_DOWN;
        break;
    case QEvent::MouseButtonRelease:
        action = AMOTION_EVENT_ACTION_UP;
        break;
    case QEvent::MouseMove:
        // A move without the left button held is only hovering, which has no counterpart for a
        // finger.
        if (!from->buttons().testFlag(Qt::LeftButton))
            return;
        action = AMOTION_EVENT_ACTION_MOVE;
        break;
    default:
        return;
    }
    const QPoint position = scaledToFrame(from->position(), frameSize, showSize);
    auto* msg = new ControlMsg(ControlMsg::CMT_INJECT_TOUCH);
    // The press, moves and release all carry the same touch id, which ties them together as one
    // finger. The rectangle is no area: its corner is the touch point and its size is the frame's.
    msg->setInjectTouchMsgData(quint64(-2), action, convertMouseButton(from->button()),
                               convertMouseButtons(from->buttons()), QRect(position, frameSize),
                               action == AMOTION_EVENT_ACTION_DOWN ? 1.0f : 0.0f);
    sendControlMsg(msg);
}

void InputConvertNormal::wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (!from)
        return;
    const QPoint delta = from->angleDelta();
    // Some wheel events carry no angle, for example those that only mark the start or end of a
    // scroll.
    if (delta.x() == 0 && delta.y() == 0)
        return;
    const QPoint position = scaledToFrame(from->position(), frameSize, showSize);
    auto* msg = new ControlMsg(ControlMsg::CMT_INJECT_SCROLL);
    msg->setInjectScrollMsgData(QRect(position, frameSize), scrollStep(delta.x()), scrollStep(delta.y()),
                                convertMouseButtons(from->buttons()));
    sendControlMsg(msg);
}

void InputConvertNormal::keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize)
{
    Q_UNUSED(frameSize)
    Q_UNUSED(showSize)
    if (!from)
        return;
    AndroidKeyeventAction action;
    if (from->type() == QEvent::KeyPress)
        action = AKEY_EVENT_ACTION_DOWN;
    else if (from->type() == QEvent::KeyRelease)
        action = AKEY_EVENT_ACTION_UP;
    else
        return;
    const AndroidKeycode keyCode = convertKeyCode(from->key(), from->modifiers());
    // Tested before the message is created, so there is nothing to free here.
    if (keyCode == AKEYCODE_UNKNOWN)
        return;
    // A held key sends 0, 1, 2 and so on. The counter is shared by all keys, and any event that is
    // not a repeat, a release included, sets it back to 0.
    if (from->isAutoRepeat())
        ++m_repeatCounter;
    else
        m_repeatCounter = 0;
    auto* msg = new ControlMsg(ControlMsg::CMT_INJECT_KEYCODE);
    msg->setInjectKeycodeMsgData(action, keyCode, quint32(m_repeatCounter), convertMetastate(from->modifiers()));
    sendControlMsg(msg);
}

// Converts the one button that caused the event. Moves have no such button and give 0, as do
// buttons without an Android counterpart.
AndroidMotioneventButtons InputConvertNormal::convertMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return AMOTION_EVENT_BUTTON_PRIMARY;
    case Qt::RightButton:
        return AMOTION_EVENT_BUTTON_SECONDARY;
    case Qt::MiddleButton:
        return AMOTION_EVENT_BUTTON_TERTIARY;
    case Qt::BackButton:
        return AMOTION_EVENT_BUTTON_BACK;
    case Qt::ForwardButton:
        return AMOTION_EVENT_BUTTON_FORWARD;
    default:
        return AndroidMotioneventButtons(0);
    }
}

// Qt and Android use the same bits for left, right, middle, back and forward (1, 2, 4, 8, 16), so
// the low five bits pass unchanged: left and right together give 3. Higher Qt buttons are masked
// off.
AndroidMotioneventButtons InputConvertNormal::convertMouseButtons(Qt::MouseButtons buttons)
{
    return AndroidMotioneventButtons(buttons.toInt() & 0x1F);
}

// Looks the key up in three stages, and their order matters. Editing and navigation keys come
// first and work with any modifier; then Alt or Meta rejects the rest; then letters, digits and
// symbols follow. So Alt+Left gives 21 but Alt+A gives AKEYCODE_UNKNOWN. Ctrl and Shift block
// nothing here and travel separately through convertMetastate().
AndroidKeycode InputConvertNormal::convertKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Escape:
        return AndroidKeycode(111);
    case Qt::Key_Tab:
        return AndroidKeycode(61);
    case Qt::Key_Backspace:
        return AndroidKeycode(67);
    case Qt::Key_Return:
        return AndroidKeycode(66);
    case Qt::Key_Enter:
        return AndroidKeycode(160);
    case Qt::Key_Delete:
        return AndroidKeycode(112);
    case Qt::Key_Home:
        return AndroidKeycode(122);
    case Qt::Key_End:
        return AndroidKeycode(123);
    case Qt::Key_Left:
        return AndroidKeycode(21);
    case Qt::Key_Up:
        return AndroidKeycode(19);
    case Qt::Key_Right:
        return AndroidKeycode(22);
    case Qt::Key_Down:
        return AndroidKeycode(20);
    case Qt::Key_PageUp:
        return AndroidKeycode(92);
    case Qt::Key_PageDown:
        return AndroidKeycode(93);
    default:
        break;
    }
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return AKEYCODE_UNKNOWN;
    // Letters are consecutive in both sets, so Key_C gives 29 + 2 = 31.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return AndroidKeycode(29 + key - Qt::Key_A);
    // Key_5 gives 8 + 4 = 12; zero is handled in the switch below.
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return AndroidKeycode(8 + key - Qt::Key_1);
    switch (key) {
    case Qt::Key_0:
        return AndroidKeycode(7);
    case Qt::Key_Space:
        return AndroidKeycode(62);
    // Qt reports the typed character, while many Android codes name a key. A shifted symbol
    // therefore maps to the key that carries it on a US layout: '!' gives 8, the code of the 1
    // key, and Shift arrives in the meta state. Others, such as '(' and '+', have codes of their
    // own.
    case Qt::Key_Exclam:
        return AndroidKeycode(8);
    case Qt::Key_Dollar:
        return AndroidKeycode(11);
    case Qt::Key_Percent:
        return AndroidKeycode(12);
    case Qt::Key_AsciiCircum:
        return AndroidKeycode(13);
    case Qt::Key_Ampersand:
        return AndroidKeycode(14);
    case Qt::Key_QuoteDbl:
    case Qt::Key_Apostrophe:
        return AndroidKeycode(75);
    case Qt::Key_NumberSign:
        return AndroidKeycode(18);
    case Qt::Key_ParenLeft:
        return AndroidKeycode(162);
    case Qt::Key_ParenRight:
        return AndroidKeycode(163);
    case Qt::Key_Asterisk:
        return AndroidKeycode(17);
    case Qt::Key_Plus:
        return AndroidKeycode(81);
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return AndroidKeycode(55);
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return AndroidKeycode(69);
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return AndroidKeycode(56);
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return AndroidKeycode(76);
    case Qt::Key_Colon:
    case Qt::Key_Semicolon:
        return AndroidKeycode(74);
    case Qt::Key_Equal:
        return AndroidKeycode(70);
    case Qt::Key_At:
        return AndroidKeycode(77);
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return AndroidKeycode(71);
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return AndroidKeycode(73);
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return AndroidKeycode(72);
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return AndroidKeycode(68);
    default:
        return AKEYCODE_UNKNOWN;
    }
}

// The flags add up, so Ctrl+Shift sets both bits.
AndroidMetastate InputConvertNormal::convertMetastate(Qt::KeyboardModifiers modifiers)
{
    int state = AMETA_NONE;
    if (modifiers & Qt::ShiftModifier)
        state |= AMETA_SHIFT_ON;
    if (modifiers & Qt::AltModifier)
        state |= AMETA_ALT_ON;
    if (modifiers & Qt::ControlModifier)
        state |= AMETA_CTRL_ON;
    if (modifiers & Qt::MetaModifier)
        state |= AMETA_META_ON;
    return AndroidMetastate(state);
}
