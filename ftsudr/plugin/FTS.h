#pragma once

// The frame that every routine of the plug-in is built on: the UDR templates
// with Firebird::ThrowStatusWrapper (their dispatch hands an escaping
// Firebird::FbException to the engine and turns anything else into
// "Unrecognized C++ exception"), messages in UTF8, and the helpers that move
// texts in and out of message fields.

#include <firebird/Interface.h>

#define FB_UDR_STATUS_TYPE ::Firebird::ThrowStatusWrapper

#include <firebird/UdrCppEngine.h>

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"

#include <cstring>
#include <string>
#include <string_view>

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

// The bytes of a VARCHAR input field, never past its declared length.
template <unsigned N> std::string_view textOf(const Firebird::FbVarChar<N>& field)
{
    return std::string_view(field.str, field.length < N ? field.length : N);
}

// Writes a text into a VARCHAR output field in UTF8, not NULL. The engine
// holds N bytes and N / 4 characters there: a longer text is cut after its
// last whole character that fits both.
template <unsigned N> void setText(Firebird::FbVarChar<N>& field, ISC_SHORT& null, std::string_view text)
{
    const std::string_view fitting = utf8Prefix(text, N, N / 4);
    field.length = ISC_USHORT(fitting.size());
    std::memcpy(field.str, fitting.data(), fitting.size());
    null = FB_FALSE;
}

// A BOOLEAN output field, not NULL.
inline void setBoolean(FB_BOOLEAN& field, ISC_SHORT& null, bool value)
{
    field = value ? FB_TRUE : FB_FALSE;
    null = FB_FALSE;
}

} // namespace FtsUDR
