/*
 * Decodes the fixed-size header into a device name and a picture size; input that is too short
 * leaves the caller's header untouched.
 */
#include "shared/mirroring/DeviceInfoHeader.h"

namespace {

// Does no bounds check, so parse() tests the size first. Bytes 00 00 04 38 give 1080.
quint32 headerRead32(const QByteArray& bytes, int offset)
{
    const auto* data = reinterpret_cast<const quint8*>(bytes.constData()) + offset;
    return (quint32(data[0]) << 24) | (quint32(data[1]) << 16) | (quint32(data[2]) << 8) | quint32(data[3]);
}

} // namespace

bool DeviceInfoHeader::parse(const QByteArray& bytes, DeviceInfoHeader& header)
{
    if (bytes.size() < Size)
        return false;
    // Byte 63 is left out, so a name without a zero byte still ends after 63 bytes.
    const QByteArray name = bytes.left(NameSize - 1);
    const qsizetype nul = name.indexOf('\0');
    header.deviceName = QString::fromUtf8(nul < 0 ? name : name.left(nul));
    // Sizes past the signed range are kept out of QSize's int fields.
    const quint32 width = headerRead32(bytes, 72);
    const quint32 height = headerRead32(bytes, 76);
    header.size = QSize(int(qMin<quint32>(width, 0x7FFFFFFF)), int(qMin<quint32>(height, 0x7FFFFFFF)));
    return true;
}
