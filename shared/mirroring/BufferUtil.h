#pragma once

#include <QBuffer>
#include <QtGlobal>

// Big-endian integers on the control socket, written to and read from a buffer.
class BufferUtil
{
public:
    static void write16(QBuffer& buffer, quint32 value);
    static void write32(QBuffer& buffer, quint32 value);
    static void write64(QBuffer& buffer, quint64 value);
    static quint16 read16(QBuffer& buffer);
    static quint32 read32(QBuffer& buffer);
    static quint64 read64(QBuffer& buffer);
};
