// The control socket of the evidence device as the session reads it: the bytes
// arrive in reads, and after each the complete messages are taken. The input
// is a list of reads, each a length byte and that many bytes; a length byte
// with its high bit set stands for (its low bits + 1) x 4096 bytes "x", so
// that messages up to the largest can be reached. The channel keeps making
// progress within a memory bound: after every read, either the channel was
// refused, or what stays waiting is less than the largest message; a length
// above the largest is refused as soon as its header is there, an unknown
// type as soon as its byte is; and every message handed on lies within the
// bytes it took.

#include "fuzz/FuzzTarget.h"

#include "shared/mirroring/DeviceMsg.h"

QUORVEX_FUZZ_TARGET(fuzzDeviceMsg)
{
    Fuzz::quietLog();
    QByteArray pending;
    size_t at = 0;
    while (at < size) {
        const uint8_t length = data[at++];
        if (length & 0x80) {
            pending.append(qsizetype((length & 0x7F) + 1) * 4096, 'x');
        } else {
            const size_t taken = qMin<size_t>(length, size - at);
            pending.append(reinterpret_cast<const char*>(data + at), qsizetype(taken));
            at += taken;
        }
        const DeviceMsg::Batch batch = DeviceMsg::takeMessages(pending);
        FUZZ_CHECK(batch.used >= 0 && batch.used <= pending.size(), "more bytes used than were there");
        qsizetype sizes = 0;
        for (const std::unique_ptr<DeviceMsg>& message : batch.messages) {
            QString text;
            message->getClipboardMsgData(text);
            FUZZ_CHECK(text.toUtf8().size() <= qsizetype(DeviceMsg::MaxSize - DeviceMsg::HeaderSize) * 3,
                       "a text longer than the largest message");
            sizes += DeviceMsg::HeaderSize;
        }
        FUZZ_CHECK(sizes <= batch.used, "messages outside the bytes they took");
        const qsizetype rest = pending.size() - batch.used;
        if (!batch.refusal.isEmpty())
            return 0; // the session ends here
        FUZZ_CHECK(rest < DeviceMsg::MaxSize, "waiting on more than the largest message");
        const uchar* head = reinterpret_cast<const uchar*>(pending.constData() + batch.used);
        FUZZ_CHECK(rest == 0 || head[0] == DeviceMsg::DMT_GET_CLIPBOARD, "a message of an unknown type waited for");
        if (rest >= DeviceMsg::HeaderSize) {
            const quint32 announced =
                (quint32(head[1]) << 24) | (quint32(head[2]) << 16) | (quint32(head[3]) << 8) | quint32(head[4]);
            FUZZ_CHECK(head[0] == 0 && announced <= quint32(DeviceMsg::MaxSize - DeviceMsg::HeaderSize),
                       "a message that cannot come waited for");
        }
        pending.remove(0, batch.used);
    }
    return 0;
}
