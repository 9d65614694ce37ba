#pragma once

// The frame that every routine of the plug-in is built on: the UDR templates
// with Firebird::ThrowStatusWrapper (their dispatch hands an escaping
// Firebird::FbException to the engine and turns anything else into
// "Unrecognized C++ exception") and messages in UTF8, whose fields the helpers
// of support/Messages.h fill and read.

#include <firebird/Interface.h>

#define FB_UDR_STATUS_TYPE ::Firebird::ThrowStatusWrapper

#include <firebird/UdrCppEngine.h>

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"
#include "ftsudr/support/Messages.h"

#include <cstring>

// The routine answers in the plug-in's character set.
#define FTS_UDR_UTF8_CHARSET                                                                                           \
    void getCharSet(FB_UDR_STATUS_TYPE*, ::Firebird::IExternalContext*, char* name, unsigned nameSize)                 \
    {                                                                                                                  \
        FtsUDR::writeCharSetName(name, nameSize);                                                                      \
    }

namespace FtsUDR {

// Clears the engine's buffer and writes "UTF8" and its terminating zero.
inline void writeCharSetName(char* name, unsigned size)
{
    std::memset(name, 0, size);
    const std::size_t length = std::strlen(INTERNAL_UDR_CHARSET);
    if (size > length)
        std::memcpy(name, INTERNAL_UDR_CHARSET, length);
}

} // namespace FtsUDR
