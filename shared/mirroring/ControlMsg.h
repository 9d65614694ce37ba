/*
 * Defines the input constants and a control message that is itself a Qt event. A sender creates a
 * ControlMsg on the heap, fills it with the setter for its type and posts it; the event handler
 * then calls serializeData. Posting hands the object to the event queue, which is why it cannot be
 * copied. The enumerators are written to the socket as numbers, so changing a value changes the
 * protocol.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QEvent>
#include <QRect>
#include <QString>

// Android's input constants as the device-side server takes them.
enum AndroidKeyeventAction { AKEY_EVENT_ACTION_DOWN = 0, AKEY_EVENT_ACTION_UP = 1 };

enum AndroidMotioneventAction {
    AMOTION_EVENT_ACTION_DOWN = 0,
    AMOTION_EVENT_ACTION_UP = 1,
    AMOTION_EVENT_ACTION_MOVE = 2,
};

// Each button is one bit, so a 32-bit field can hold several at once: primary with secondary is 3.
enum AndroidMotioneventButtons {
    AMOTION_EVENT_BUTTON_PRIMARY = 1 << 0,
    AMOTION_EVENT_BUTTON_SECONDARY = 1 << 1,
    AMOTION_EVENT_BUTTON_TERTIARY = 1 << 2,
    AMOTION_EVENT_BUTTON_BACK = 1 << 3,
    AMOTION_EVENT_BUTTON_FORWARD = 1 << 4,
};

// Bit flags as well: shift with ctrl is 0x1001.
enum AndroidMetastate {
    AMETA_NONE = 0,
    AMETA_SHIFT_ON = 0x01,
    AMETA_ALT_ON = 0x02,
    AMETA_CTRL_ON = 0x1000,
    AMETA_META_ON = 0x10000,
};

// The numbers are Android's own key codes and are sent unchanged, so a new entry needs the value
// that Android defines for it.
enum AndroidKeycode {
    AKEYCODE_UNKNOWN = 0,
    AKEYCODE_HOME = 3,
    AKEYCODE_BACK = 4,
    AKEYCODE_VOLUME_UP = 24,
    AKEYCODE_VOLUME_DOWN = 25,
    AKEYCODE_POWER = 26,
    AKEYCODE_MENU = 82,
    AKEYCODE_APP_SWITCH = 187,
    AKEYCODE_CUT = 277,
    AKEYCODE_COPY = 278,
};

// The base of the mirroring client's own events.
class QMirrorEvent : public QEvent
{
public:
    // Lies in the range from QEvent::User (1000) upward that Qt leaves to applications, so it
    // cannot clash with Qt's built-in events.
    enum Type { Control = 1002 };
    explicit QMirrorEvent(Type type) : QEvent(QEvent::Type(type)) {}
};

// One control message for the device, carried as an event to the controller
// until it is serialised onto the control socket.
class ControlMsg : public QMirrorEvent
{
public:
    // The values count up from 0, so CMT_INJECT_TEXT is 1 and CMT_ROTATE_DEVICE is 11. An entry
    // inserted in the middle would renumber those after it and change what the device understands.
    enum ControlMsgType {
        CMT_NULL = -1,
        CMT_INJECT_KEYCODE = 0,
        CMT_INJECT_TEXT,
        CMT_INJECT_TOUCH,
        CMT_INJECT_SCROLL,
        CMT_BACK_OR_SCREEN_ON,
        CMT_EXPAND_NOTIFICATION_PANEL,
        CMT_EXPAND_SETTINGS_PANEL,
        CMT_COLLAPSE_PANELS,
        CMT_GET_CLIPBOARD,
        CMT_SET_CLIPBOARD,
        CMT_SET_SCREEN_POWER_MODE,
        CMT_ROTATE_DEVICE,
    };

    enum GetClipboardCopyKey { GCCK_NONE = 0, GCCK_COPY = 1, GCCK_CUT = 2 };

    // Longest texts, in UTF-16 code units.
    static constexpr int InjectTextMaxLength = 300;
    static constexpr int ClipboardTextMaxLength = 262130;

    explicit ControlMsg(ControlMsgType controlMsgType);
    ~ControlMsg() override;
    ControlMsg(const ControlMsg&) = delete;
    ControlMsg& operator=(const ControlMsg&) = delete;

    void setInjectKeycodeMsgData(AndroidKeyeventAction action, AndroidKeycode keycode, quint32 repeat,
                                 AndroidMetastate metastate);
    void setInjectTextMsgData(QString& text);
    void setInjectTouchMsgData(quint64 id, AndroidMotioneventAction action, AndroidMotioneventButtons actionButtons,
                               AndroidMotioneventButtons buttons, QRect position, float pressure);
    void setInjectScrollMsgData(QRect position, qint32 hScroll, qint32 vScroll, AndroidMotioneventButtons buttons);
    void setGetClipboardMsgData(GetClipboardCopyKey copyKey);
    void setSetClipboardMsgData(QString& text, bool paste);
    void setDisplayPowerData(bool on);
    void setBackOrScreenOnData(bool down);

    // Hides QEvent::type, which is not virtual. On a ControlMsg this gives the message type, but
    // through a QEvent pointer type() gives the event number 1002, which is what Controller::event
    // compares.
    ControlMsgType type() const { return m_type; }
    QByteArray serializeData();

private:
    void writePosition(QBuffer& buffer, const QRect& value);
    static quint16 flostToU16fp(float value);
    static qint16 flostToI16fp(float value);

    ControlMsgType m_type;
    // The one payload of the type (inject text and set clipboard own their text).
    AndroidKeyeventAction m_keyAction = AKEY_EVENT_ACTION_DOWN;
    AndroidKeycode m_keycode = AKEYCODE_UNKNOWN;
    quint32 m_repeat = 0;
    AndroidMetastate m_metastate = AMETA_NONE;
    QByteArray m_text; // UTF-8 without its terminating NUL
    bool m_hasText = false;
    quint64 m_pointerId = 0;
    AndroidMotioneventAction m_motionAction = AMOTION_EVENT_ACTION_DOWN;
    AndroidMotioneventButtons m_actionButton = AndroidMotioneventButtons(0);
    AndroidMotioneventButtons m_buttons = AndroidMotioneventButtons(0);
    // Left and top are the point; width and height are sent after it as a size.
    QRect m_position;
    float m_pressure = 0.0f;
    qint32 m_hScroll = 0;
    qint32 m_vScroll = 0;
    // Stays GCCK_NONE when the setter is not called, as in Controller::requestDeviceClipboard.
    GetClipboardCopyKey m_copyKey = GCCK_NONE;
    quint64 m_sequence = 0;
    bool m_paste = false;
    bool m_displayOn = false;
};
