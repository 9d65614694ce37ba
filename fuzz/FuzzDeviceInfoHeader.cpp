// The 80-byte head of the evidence device's video connection: a name of at
// most 63 bytes and a size that fits its fields.

#include "fuzz/FuzzTarget.h"

#include "shared/mirroring/DeviceInfoHeader.h"

QUORVEX_FUZZ_TARGET(fuzzDeviceInfoHeader)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    DeviceInfoHeader header;
    const bool parsed = DeviceInfoHeader::parse(bytes, header);
    FUZZ_CHECK(parsed == (bytes.size() >= DeviceInfoHeader::Size), "a short header accepted or a whole one refused");
    if (!parsed)
        return 0;
    FUZZ_CHECK(!header.deviceName.contains(QChar(0)), "a name past its terminator");
    FUZZ_CHECK(header.deviceName.size() <= DeviceInfoHeader::NameSize - 1, "a name longer than its field");
    FUZZ_CHECK(header.size.width() >= 0 && header.size.height() >= 0, "a negative size");
    return 0;
}
