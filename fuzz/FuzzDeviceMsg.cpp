// The device messages read from the control socket of the evidence device, as
// the session reads them: one message after the other while complete. Each
// parse uses a known part of the bytes, and the text handed on lies within it.

#include "fuzz/FuzzTarget.h"

#include "shared/mirroring/DeviceMsg.h"

QUORVEX_FUZZ_TARGET(fuzzDeviceMsg)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    while (!bytes.isEmpty()) {
        DeviceMsg message;
        const qint32 used = message.deserialize(bytes);
        FUZZ_CHECK(used >= -1, "a result below -1");
        if (used <= 0)
            break;
        FUZZ_CHECK(used >= 5 && used <= bytes.size(), "more bytes used than were there");
        QString text;
        message.getClipboardMsgData(text);
        FUZZ_CHECK(text.toUtf8().size() <= qsizetype(used - 5) * 3, "a text longer than its message");
        bytes.remove(0, used);
    }
    return 0;
}
