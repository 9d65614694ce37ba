#pragma once

// Moving values between Firebird messages, BLOBs and plain text, the SQL dialect
// of an attachment, and the small ownership helpers for engine interfaces.

#include <firebird/Interface.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace FtsUDR {

// Firebird 4 type codes that Firebird 3's headers lack; the text conversion of
// prepareTextMetaData keeps their rows for an engine that sends them.
namespace Fb4Types {
inline constexpr unsigned Int128 = 32752;
inline constexpr unsigned Dec16 = 32760;
inline constexpr unsigned Dec34 = 32762;
inline constexpr unsigned TimeTz = 32756;
inline constexpr unsigned TimestampTz = 32754;
inline constexpr unsigned TimeTzEx = 32750;
inline constexpr unsigned TimestampTzEx = 32748;
} // namespace Fb4Types

// Character set ids of the messages.
inline constexpr unsigned CharSetNone = 0;
inline constexpr unsigned CharSetOctets = 1;
inline constexpr unsigned CharSetUtf8 = 4;

// Bytes of one BLOB segment read or written.
inline constexpr unsigned BlobSegmentBytes = 65535;

// One reference to an engine interface, released when the holder ends.
template <class T> class AutoRelease
{
public:
    explicit AutoRelease(T* pointer = nullptr) : object(pointer) {}
    ~AutoRelease() { reset(); }
    AutoRelease(const AutoRelease&) = delete;
    AutoRelease& operator=(const AutoRelease&) = delete;
    AutoRelease(AutoRelease&& other) noexcept : object(other.take()) {}
    AutoRelease& operator=(AutoRelease&& other) noexcept
    {
        if (this != &other)
            reset(other.take());
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }
    // Gives the reference up without releasing it.
    T* take()
    {
        T* result = object;
        object = nullptr;
        return result;
    }
    void reset(T* pointer = nullptr)
    {
        if (object)
            object->release();
        object = pointer;
    }

private:
    T* object;
};

// A statement prepared on its first use and kept until the owner ends; it
// belongs to the attachment that prepared it.
class CachedStatement
{
public:
    CachedStatement() = default;
    ~CachedStatement();
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;

    Firebird::IStatement* prepare(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                  Firebird::ITransaction* transaction, unsigned sqlDialect, const char* sql,
                                  unsigned flags);
    bool isPrepared() const { return statement != nullptr; }

private:
    Firebird::IStatement* statement = nullptr;
};

// Opens a cursor on the statement in the transaction, fetches rows into the
// output buffer and calls onRow after each until it returns false or the rows
// end, and closes the cursor (released instead when something throws).
template <class OnRow>
void forEachRow(Firebird::ThrowStatusWrapper* status, Firebird::IStatement* statement,
                Firebird::ITransaction* transaction, Firebird::IMessageMetadata* inMetadata, void* inBuffer,
                Firebird::IMessageMetadata* outMetadata, void* outBuffer, OnRow onRow)
{
    AutoRelease<Firebird::IResultSet> cursor(
        statement->openCursor(status, transaction, inMetadata, inBuffer, outMetadata, 0));
    while (cursor->fetchNext(status, outBuffer) == Firebird::IStatus::RESULT_OK) {
        if (!onRow())
            break;
    }
    cursor->close(status);
    cursor.take();
}

// A copy of the metadata in which every field that the engine can turn into
// text is retyped as VARCHAR of a length that holds its text. The caller owns
// the returned reference.
Firebird::IMessageMetadata* prepareTextMetaData(Firebird::ThrowStatusWrapper* status,
                                                Firebird::IMessageMetadata* metadata);

// The content of a BLOB, read in segments of 65,535 bytes; empty for a null id.
std::vector<unsigned char> readBinaryFromBlob(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                              Firebird::ITransaction* transaction, const ISC_QUAD* blobId);
std::string readStringFromBlob(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                               Firebird::ITransaction* transaction, const ISC_QUAD* blobId);

// Creates a stream BLOB in temporary storage holding the text and stores its id.
void writeStringToBlob(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                       Firebird::ITransaction* transaction, ISC_QUAD* blobId, std::string_view text);

// The SQL dialect of the attachment's database.
unsigned getSqlDialect(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment);
// The dialect in an answer to the database information items
// isc_info_db_sql_dialect and isc_info_end: 1 when it holds no dialect item,
// 0 for a dialect item whose length is not 1 to 8 bytes.
unsigned sqlDialectFromInfo(const unsigned char* answer, std::size_t length);

// Upper-case hexadecimal text of the bytes, two digits a byte.
std::string binary_to_hex(const void* data, std::size_t length);
// The bytes of pairs of hexadecimal digits; throws std::invalid_argument with
// "A hexadecimal string has an odd length" or "not a hex digit".
std::vector<unsigned char> hex_to_binary(std::string_view text);

// The longest prefix of the UTF-8 text of at most maxBytes bytes and
// maxCharacters characters that does not end inside a character.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes, std::size_t maxCharacters);

} // namespace FtsUDR
