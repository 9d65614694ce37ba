/*
 * Moves integers through a QBuffer highest byte first, whatever the byte order of the computer.
 */
#include "shared/mirroring/BufferUtil.h"

void BufferUtil::write16(QBuffer& buffer, quint32 value)
{
    // Only the low 16 bits are written: 0x12345 goes out as 23 45.
    buffer.putChar(char(value >> 8));
    buffer.putChar(char(value));
}

void BufferUtil::write32(QBuffer& buffer, quint32 value)
{
    buffer.putChar(char(value >> 24));
    buffer.putChar(char(value >> 16));
    buffer.putChar(char(value >> 8));
    buffer.putChar(char(value));
}

void BufferUtil::write64(QBuffer& buffer, quint64 value)
{
    write32(buffer, quint32(value >> 32));
    write32(buffer, quint32(value));
}

quint16 BufferUtil::read16(QBuffer& buffer)
{
    uchar high = 0;
    uchar low = 0;
    buffer.getChar(reinterpret_cast<char*>(&high));
    buffer.getChar(reinterpret_cast<char*>(&low));
    return quint16((high << 8) | low);
}

quint32 BufferUtil::read32(QBuffer& buffer)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        // At the end of the data getChar leaves this 0 in place, so missing bytes read as zeros
        // and callers must check the length first.
        uchar byte = 0;
        buffer.getChar(reinterpret_cast<char*>(&byte));
        value = (value << 8) | byte;
    }
    return value;
}

quint64 BufferUtil::read64(QBuffer& buffer)
{
    // Read in its own statement because the operands of | have no fixed order of evaluation.
    const quint64 high = read32(buffer);
    return (high << 32) | read32(buffer);
}
