#pragma once

// Texts between the engine's UTF-8 bytes and Lucene++'s wide strings.

// Lucene.h first: the other headers of Lucene++ rely on it.
#include <lucene++/Lucene.h>

#include <lucene++/StringUtils.h>

#include "ftsudr/support/FtsUdr.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace FtsUDR {

// The wide form of UTF-8 bytes. Lucene++ takes the length as a 32-bit number:
// a longer text is refused with an error, never cut.
inline Lucene::String toLuceneString(Firebird::ThrowStatusWrapper* status, std::string_view text)
{
    if (text.size() > std::size_t(std::numeric_limits<int32_t>::max()))
        throwException(status, "Text of %zu bytes is too long for Lucene", text.size());
    return Lucene::StringUtils::toUnicode(reinterpret_cast<const uint8_t*>(text.data()), int32_t(text.size()));
}

inline std::string toUtf8(const Lucene::String& text)
{
    return Lucene::StringUtils::toUTF8(text);
}

} // namespace FtsUDR
