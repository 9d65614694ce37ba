#include "core/bridges/crc.h"

crc crcTable[256];

namespace {

constexpr crc CrcPolynomial = 0x04C11DB7;
constexpr crc CrcInitialRemainder = 0xFFFFFFFF;
constexpr crc CrcFinalXorValue = 0xFFFFFFFF;
constexpr int CrcWidth = 8 * sizeof(crc);
constexpr crc CrcTopBit = crc(1) << (CrcWidth - 1);

crc crcReflected(crc data, int bits)
{
    crc reflection = 0;
    for (int bit = 0; bit < bits; ++bit) {
        if (data & 1)
            reflection |= crc(1) << (bits - 1 - bit);
        data >>= 1;
    }
    return reflection;
}

crc crcShiftedOut(crc remainder)
{
    for (int bit = 8; bit > 0; --bit)
        remainder = (remainder & CrcTopBit) ? (remainder << 1) ^ CrcPolynomial : remainder << 1;
    return remainder;
}

} // namespace

void crcInit()
{
    for (int dividend = 0; dividend < 256; ++dividend)
        crcTable[dividend] = crcShiftedOut(crc(dividend) << (CrcWidth - 8));
}

crc crcFast(const unsigned char* message, int nBytes)
{
    crc remainder = CrcInitialRemainder;
    for (int at = 0; at < nBytes; ++at) {
        const unsigned data = unsigned(crcReflected(message[at], 8) ^ (remainder >> (CrcWidth - 8))) & 0xFF;
        remainder = crcTable[data] ^ (remainder << 8);
    }
    return crcReflected(remainder, CrcWidth) ^ CrcFinalXorValue;
}

crc crcSlow(const unsigned char* message, int nBytes)
{
    crc remainder = CrcInitialRemainder;
    for (int at = 0; at < nBytes; ++at) {
        remainder ^= crcReflected(message[at], 8) << (CrcWidth - 8);
        remainder = crcShiftedOut(remainder);
    }
    return crcReflected(remainder, CrcWidth) ^ CrcFinalXorValue;
}
