/*
 * Cuts the byte stream of the control socket into messages. takeMessages() runs deserialize() on
 * the remaining bytes until they end, hold only part of a message or are refused; the caller drops
 * the used bytes and keeps the rest for the next read.
 */
#include "shared/mirroring/DeviceMsg.h"

#include "shared/mirroring/BufferUtil.h"

#include <QBuffer>
#include <QDebug>

DeviceMsg::DeviceMsg(QObject* parent) : QObject(parent) {}

qint32 DeviceMsg::deserialize(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return 0;
    // The type byte alone tells an unknown message: it is refused before the
    // rest of its header comes.
    const int type = static_cast<signed char>(bytes.at(0));
    if (type != DMT_GET_CLIPBOARD) {
        qWarning("Unsupported device msg type: %d", type);
        m_refusal = QStringLiteral("unknown message type %1").arg(type);
        return -1;
    }
    if (bytes.size() < HeaderSize)
        return 0;
    QBuffer buffer(&bytes);
    buffer.open(QBuffer::ReadOnly);
    buffer.seek(1);
    const quint32 length = BufferUtil::read32(buffer);
    // Summed in 64 bits: an announced length of 0xFFFFFFFF gives 4294967300, which is refused,
    // where 32 bits would wrap to 4.
    const qint64 total = HeaderSize + qint64(length);
    if (total > MaxSize) {
        qWarning("Unsupported device msg length: %u", length);
        m_refusal = QStringLiteral("a message of %1 bytes announced, above the largest of %2").arg(total).arg(MaxSize);
        return -1;
    }
    if (bytes.size() < total)
        return 0;
    // A deep copy, because bytes may be only a view of the buffer given to takeMessages().
    m_text = QByteArray(bytes.constData() + HeaderSize, qsizetype(length));
    m_text.append('\0');
    m_type = type;
    return qint32(total);
}

void DeviceMsg::getClipboardMsgData(QString& text) const
{
    const qsizetype nul = m_text.indexOf('\0');
    text = QString::fromUtf8(m_text.constData(), nul < 0 ? m_text.size() : nul);
}

// A message with 3 bytes of text followed by the first 2 bytes of another gives one message and
// used = 8.
DeviceMsg::Batch DeviceMsg::takeMessages(QByteArrayView bytes)
{
    Batch batch;
    while (batch.used < bytes.size()) {
        // A view, not a copy: each message is read where it lies.
        QByteArray rest = QByteArray::fromRawData(bytes.data() + batch.used, bytes.size() - batch.used);
        auto message = std::make_unique<DeviceMsg>();
        const qint32 used = message->deserialize(rest);
        if (used < 0) {
            // Messages parsed before the refused one stay in the batch.
            batch.refusal = message->refusal();
            break;
        }
        if (used == 0)
            break;
        batch.used += used;
        batch.messages.push_back(std::move(message));
    }
    return batch;
}
