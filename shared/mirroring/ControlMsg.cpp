/*
 * Packs one control message into the bytes that the device reads. The type given at construction
 * decides which fields serializeData writes, so the setter for that type has to run first; fields
 * left unset go out with their defaults. The type byte comes first and wider integers follow in
 * big-endian order through BufferUtil. Texts are preceded by their length, and pressure and scroll
 * amounts are turned into 16-bit fixed-point numbers.
 */
#include "shared/mirroring/ControlMsg.h"

#include "shared/mirroring/BufferUtil.h"

#include <QDebug>

#include <cmath>

namespace {

// The UTF-8 bytes that are sent: those before the first NUL.
QByteArray controlMsgText(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}

} // namespace

ControlMsg::ControlMsg(ControlMsgType controlMsgType) : QMirrorEvent(Control), m_type(controlMsgType) {}

ControlMsg::~ControlMsg() = default;

void ControlMsg::setInjectKeycodeMsgData(AndroidKeyeventAction action, AndroidKeycode keycode, quint32 repeat,
                                         AndroidMetastate metastate)
{
    m_keyAction = action;
    m_keycode = keycode;
    m_repeat = repeat;
    m_metastate = metastate;
}

void ControlMsg::setInjectTextMsgData(QString& text)
{
    // The cut is made in the caller's own string, since text is a reference. The limit counts
    // UTF-16 units, not bytes: 300 letters of two UTF-8 bytes each become 600 bytes in m_text.
    if (text.length() > InjectTextMaxLength)
        text = text.left(InjectTextMaxLength);
    m_text = controlMsgText(text);
    m_hasText = true;
}

void ControlMsg::setInjectTouchMsgData(quint64 id, AndroidMotioneventAction action,
                                       AndroidMotioneventButtons actionButtons, AndroidMotioneventButtons buttons,
                                       QRect position, float pressure)
{
    m_pointerId = id;
    m_motionAction = action;
    m_actionButton = actionButtons;
    m_buttons = buttons;
    m_position = position;
    m_pressure = pressure;
}

void ControlMsg::setInjectScrollMsgData(QRect position, qint32 hScroll, qint32 vScroll,
                                        AndroidMotioneventButtons buttons)
{
    m_position = position;
    // Only the direction survives: 5 becomes 1, -3 becomes -1 and 0 stays 0.
    m_hScroll = qBound(-1, hScroll, 1);
    m_vScroll = qBound(-1, vScroll, 1);
    m_buttons = buttons;
}

void ControlMsg::setGetClipboardMsgData(GetClipboardCopyKey copyKey)
{
    m_copyKey = copyKey;
}

void ControlMsg::setSetClipboardMsgData(QString& text, bool paste)
{
    // An empty computer clipboard is sent as an empty text, so that the
    // message is still well formed.
    if (text.length() > ClipboardTextMaxLength)
        text = text.left(ClipboardTextMaxLength);
    m_text = controlMsgText(text);
    m_hasText = true;
    m_paste = paste;
    m_sequence = 0;
}

void ControlMsg::setDisplayPowerData(bool on)
{
    m_displayOn = on;
}

void ControlMsg::setBackOrScreenOnData(bool down)
{
    // Shares m_keyAction with the key messages; a message has one type, so the two uses never
    // meet.
    m_keyAction = down ? AKEY_EVENT_ACTION_DOWN : AKEY_EVENT_ACTION_UP;
}

QByteArray ControlMsg::serializeData()
{
    QByteArray bytes;
    // The buffer writes straight into bytes, which must therefore be declared before it and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QBuffer::WriteOnly);
    buffer.putChar(char(m_type));
    // The order and width of the writes are the wire format. The device finds fields by position,
    // so a change here has to be matched on its side.
    switch (m_type) {
    case CMT_INJECT_KEYCODE:
        buffer.putChar(char(m_keyAction));
        BufferUtil::write32(buffer, quint32(m_keycode));
        BufferUtil::write32(buffer, m_repeat);
        BufferUtil::write32(buffer, quint32(m_metastate));
        break;
    case CMT_INJECT_TEXT:
        // The length is the count of UTF-8 bytes, not of characters, because that is what follows
        // it.
        BufferUtil::write32(buffer, quint32(m_text.size()));
        buffer.write(m_text);
        break;
    // 32 bytes in all: type 1, action 1, pointer id 8, position 12, pressure 2, and 4 for each of
    // the two button masks.
    case CMT_INJECT_TOUCH:
        buffer.putChar(char(m_motionAction));
        BufferUtil::write64(buffer, m_pointerId);
        writePosition(buffer, m_position);
        BufferUtil::write16(buffer, flostToU16fp(m_pressure));
        BufferUtil::write32(buffer, quint32(m_actionButton));
        BufferUtil::write32(buffer, quint32(m_buttons));
        break;
    case CMT_INJECT_SCROLL:
        writePosition(buffer, m_position);
        BufferUtil::write16(buffer, quint16(flostToI16fp(float(m_hScroll))));
        BufferUtil::write16(buffer, quint16(flostToI16fp(float(m_vScroll))));
        BufferUtil::write32(buffer, quint32(m_buttons));
        break;
    case CMT_BACK_OR_SCREEN_ON:
        buffer.putChar(char(m_keyAction));
        break;
    case CMT_GET_CLIPBOARD:
        buffer.putChar(char(m_copyKey));
        break;
    case CMT_SET_CLIPBOARD:
        BufferUtil::write64(buffer, m_sequence);
        buffer.putChar(m_paste ? 1 : 0);
        BufferUtil::write32(buffer, quint32(m_text.size()));
        buffer.write(m_text);
        break;
    case CMT_SET_SCREEN_POWER_MODE:
        buffer.putChar(m_displayOn ? 1 : 0);
        break;
    // These commands have no payload; the type byte is the whole message.
    case CMT_EXPAND_NOTIFICATION_PANEL:
    case CMT_EXPAND_SETTINGS_PANEL:
    case CMT_COLLAPSE_PANELS:
    case CMT_ROTATE_DEVICE:
        break;
    default:
        qDebug() << "Unknown event type:" << int(m_type);
        break;
    }
    buffer.close();
    return bytes;
}

void ControlMsg::writePosition(QBuffer& buffer, const QRect& value)
{
    // Takes 12 bytes: the point as two 32-bit numbers, then the rectangle's width and height as
    // 16-bit numbers, which hold at most 65535.
    BufferUtil::write32(buffer, quint32(value.left()));
    BufferUtil::write32(buffer, quint32(value.top()));
    BufferUtil::write16(buffer, quint32(value.width()));
    BufferUtil::write16(buffer, quint32(value.height()));
}

quint16 ControlMsg::flostToU16fp(float value)
{
    // 0.5 becomes 32768. Full pressure 1.0 gives 65536, one more than 16 bits hold, and is sent as
    // 0xFFFF. The negated comparison below also catches NaN, which fails every ordered comparison.
    const double scaled = std::trunc(double(value) * 65536.0);
    // A negative result counts as above the range, as its unsigned form would.
    if (!(scaled >= 0.0) || scaled > 65535.0)
        return 0xFFFF;
    return quint16(scaled);
}

qint16 ControlMsg::flostToI16fp(float value)
{
    // The range is not symmetric: 1.0 gives 32768 and is capped at 32767, while -1.0 gives -32768,
    // which fits. A scroll step thus goes out as 7F FF or 80 00.
    const double scaled = std::trunc(double(value) * 32768.0);
    if (scaled > 32767.0)
        return 32767;
    if (scaled < -32768.0)
        return -32768;
    return qint16(scaled);
}
