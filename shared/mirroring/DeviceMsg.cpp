#include "shared/mirroring/DeviceMsg.h"

#include "shared/mirroring/BufferUtil.h"

#include <QBuffer>
#include <QDebug>

#include <limits>

DeviceMsg::DeviceMsg(QObject* parent) : QObject(parent) {}

qint32 DeviceMsg::deserialize(QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QBuffer::ReadOnly);
    if (bytes.size() <= 4)
        return 0;
    char typeByte = 0;
    buffer.getChar(&typeByte);
    const int type = static_cast<signed char>(typeByte);
    if (type != DMT_GET_CLIPBOARD) {
        qWarning("Unsupported device msg type: %d", type);
        return -1;
    }
    const quint32 length = BufferUtil::read32(buffer);
    // The total must fit the result, or the device could make the caller read
    // past its buffer.
    const qint64 total = 5 + qint64(length);
    if (total > std::numeric_limits<qint32>::max()) {
        qWarning("Unsupported device msg length: %u", length);
        return -1;
    }
    if (bytes.size() < total)
        return 0;
    m_text = bytes.mid(5, qsizetype(length));
    m_text.append('\0');
    m_type = type;
    return qint32(total);
}

void DeviceMsg::getClipboardMsgData(QString& text) const
{
    const qsizetype nul = m_text.indexOf('\0');
    text = QString::fromUtf8(m_text.constData(), nul < 0 ? m_text.size() : nul);
}
