#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// The 80 bytes that open the video connection: the device name in UTF-8 in
// bytes 0-63 (ended by a zero byte; byte 63 always ends it), bytes 64-71 not
// used, the width at byte 72 and the height at byte 76, big-endian.
struct DeviceInfoHeader
{
    static constexpr int Size = 80;
    static constexpr int NameSize = 64;

    QString deviceName;
    QSize size{-1, -1};

    // False unless the bytes hold a whole header.
    static bool parse(const QByteArray& bytes, DeviceInfoHeader& header);
};
