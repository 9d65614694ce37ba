#pragma once

#include "velmo_lib_export.h"

#include <cstdint>

// A table-driven CRC with a 64-bit remainder register over the standard CRC-32
// generator polynomial 0x04C11DB7: reflected bytes, initial remainder and final
// XOR 0xFFFFFFFF, the whole 64-bit remainder reflected at the end. crcFast
// needs crcInit to have run once; crcSlow gives the same value bit by bit.
using crc = std::uint64_t;

VELMO_LIB_EXPORT extern crc crcTable[256];

VELMO_LIB_EXPORT void crcInit();
VELMO_LIB_EXPORT crc crcFast(const unsigned char* message, int nBytes);
VELMO_LIB_EXPORT crc crcSlow(const unsigned char* message, int nBytes);
