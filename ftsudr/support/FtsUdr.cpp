/*
 * Turns a text into an isc_random status vector and throws it as the engine's exception. The
 * throwing functions all end in raise: some format their text through throwException first, while
 * throwStdException passes what() on unformatted. Either way the text is held to
 * MaxErrorTextBytes. The vector contains a pointer into the same object's text buffer, and the
 * constructors and the assignment keep the two together.
 */
#include "ftsudr/support/FtsUdr.h"

// Lucene.h first: the other headers of Lucene++ rely on it.
#include <lucene++/Lucene.h>

#include <lucene++/LuceneException.h>
#include <lucene++/StringUtils.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace FtsUDR {

namespace {

// The buffer must have room for MaxErrorTextBytes + 1 bytes. A negative result means that
// formatting failed, and the text is then made empty instead of being left undefined.
void formatInto(char* buffer, const char* format, va_list arguments)
{
    // vsnprintf cuts a longer result and always terminates it.
    if (std::vsnprintf(buffer, MaxErrorTextBytes + 1, format, arguments) < 0)
        buffer[0] = '\0';
}

} // namespace

IscRandomStatus::IscRandomStatus(std::string_view text)
{
    // A string_view need not end in a NUL, so the bytes are counted and the NUL is added by hand.
    // A text of 3,000 bytes keeps its first 2,047, and the NUL goes to message[2047], the last
    // element.
    const std::size_t length = text.size() < MaxErrorTextBytes ? text.size() : MaxErrorTextBytes;
    std::memcpy(message, text.data(), length);
    message[length] = '\0';
    pointVector();
}

// A memberwise copy would leave the new vector pointing into the other object's buffer, which
// dangles once that object is gone.
IscRandomStatus::IscRandomStatus(const IscRandomStatus& other)
{
    std::memcpy(message, other.message, sizeof message);
    pointVector();
}

IscRandomStatus& IscRandomStatus::operator=(const IscRandomStatus& other)
{
    // memcpy must not be given overlapping ranges, which self-assignment would do.
    if (this != &other) {
        std::memcpy(message, other.message, sizeof message);
        pointVector();
    }
    return *this;
}

void IscRandomStatus::pointVector()
{
    statusVector[0] = isc_arg_gds;
    statusVector[1] = isc_random;
    statusVector[2] = isc_arg_string;
    statusVector[3] = reinterpret_cast<ISC_STATUS>(message);
    statusVector[4] = isc_arg_end;
}

IscRandomStatus IscRandomStatus::createFmtStatus(const char* format, ...)
{
    IscRandomStatus result;
    va_list arguments;
    va_start(arguments, format);
    formatInto(result.message, format, arguments);
    va_end(arguments);
    result.pointVector();
    return result;
}

void raise(Firebird::ThrowStatusWrapper* status, const IscRandomStatus& error)
{
    // The status copies the texts of the vector it is given, and the exception
    // carries a clone of the status: neither depends on this object afterwards.
    throw Firebird::FbException(status, error.getStatus());
}

void throwException(Firebird::ThrowStatusWrapper* status, const char* format, ...)
{
    char message[MaxErrorTextBytes + 1];
    va_list arguments;
    va_start(arguments, format);
    formatInto(message, format, arguments);
    va_end(arguments);
    raise(status, IscRandomStatus(message));
}

void throwStdException(Firebird::ThrowStatusWrapper* status, const std::exception& error)
{
    const char* text = error.what();
    raise(status, IscRandomStatus(text ? text : ""));
}

void throwLuceneException(Firebird::ThrowStatusWrapper* status, const Lucene::LuceneException& error)
{
    // The temporary UTF-8 string lives until the end of this full expression, long enough for
    // throwException to copy it into its own buffer.
    throwException(status, "%s", Lucene::StringUtils::toUTF8(error.getError()).c_str());
}

void checkMetaName(Firebird::ThrowStatusWrapper* status, std::string_view name, const char* kind)
{
    if (name.size() > MaxMetaNameBytes)
        throwException(status, "%s name is longer than %zu bytes", kind, MaxMetaNameBytes);
}

} // namespace FtsUDR
