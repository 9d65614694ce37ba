#pragma once

// How the plug-in raises its own errors to SQL: an isc_random status whose only
// argument is a formatted English text of at most 2,047 bytes, thrown as
// Firebird::FbException. Foreign texts (Lucene messages, file names) are only
// ever values for a "%s" of the format.

#include <firebird/Interface.h>

#include <cstddef>
#include <exception>
#include <string_view>

namespace Lucene {
class LuceneException;
}

namespace FtsUDR {

// The character set of every routine's messages.
inline constexpr const char* INTERNAL_UDR_CHARSET = "UTF8";
// Bytes of a metadata name in a message: VARCHAR(252) in UTF8, 63 characters.
inline constexpr std::size_t MaxMetaNameBytes = 252;
// Bytes of a formatted error text, its terminating NUL excluded.
inline constexpr std::size_t MaxErrorTextBytes = 2047;

// An isc_random status vector and its text, kept together so that the vector
// stays valid for as long as the object lives.
class IscRandomStatus
{
public:
    explicit IscRandomStatus(std::string_view text);
    IscRandomStatus(const IscRandomStatus& other);
    IscRandomStatus& operator=(const IscRandomStatus& other);

    // The text formatted printf-style; a longer result is cut to its first 2,047 bytes.
    static IscRandomStatus createFmtStatus(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const ISC_STATUS* getStatus() const { return statusVector; }
    const char* text() const { return message; }

private:
    IscRandomStatus() = default;
    void pointVector();

    ISC_STATUS statusVector[5] = {};
    char message[MaxErrorTextBytes + 1] = {};
};

// Sets the error as the status of the routine and throws it.
[[noreturn]] void raise(Firebird::ThrowStatusWrapper* status, const IscRandomStatus& error);

// Formats the text, sets it as an isc_random error and throws it. Never returns.
[[noreturn]] void throwException(Firebird::ThrowStatusWrapper* status, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// A standard exception becomes an isc_random error with its what() text.
[[noreturn]] void throwStdException(Firebird::ThrowStatusWrapper* status, const std::exception& error);

// A Lucene error becomes an isc_random error with its message in UTF-8, never
// read as a format.
[[noreturn]] void throwLuceneException(Firebird::ThrowStatusWrapper* status, const Lucene::LuceneException& error);

// Refuses, before anything reaches the engine, a name that does not fit a
// metadata name field: "<kind> name is longer than 252 bytes".
void checkMetaName(Firebird::ThrowStatusWrapper* status, std::string_view name, const char* kind);

} // namespace FtsUDR
