/*
 * Converts between Firebird's message, BLOB and information formats and plain C++ strings and byte
 * vectors. Both BLOB readers share one segment loop, and the writer mirrors it with the same
 * segment size. Engine interfaces are held by AutoRelease while calls may throw, and given up once
 * a successful close has released them. prepareTextMetaData relies on a table of text lengths, so
 * that the engine itself does the casting when it fills a message. The dialect, hexadecimal and
 * UTF-8 parsers work on memory alone and need no connection.
 */
#include "ftsudr/support/FBUtils.h"

#include <cstdint>
#include <stdexcept>

namespace FtsUDR {

namespace {

// When retyped is false the caller leaves the field as it is and ignores the length.
struct TextType
{
    unsigned length;
    bool retyped;
};

// The VARCHAR length that holds the text of a value of the type; not retyped
// for the types that are text already or that the engine cannot cast.
TextType textLengthOf(unsigned type, unsigned length)
{
    // The lengths count characters of the longest text. A 32-bit integer needs 11 for
    // "-2147483648" and one more for the decimal point of a scaled value, hence 12; a boolean
    // needs 5 for "FALSE". VARCHAR and BLOB fields fall to the default and stay unchanged.
    switch (type) {
    case SQL_TEXT:
        return {length, true};
    case SQL_SHORT:
    case SQL_LONG:
        return {12, true};
    case SQL_INT64:
        return {20, true};
    case Fb4Types::Int128:
        return {46, true};
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return {200, true};
    case Fb4Types::Dec16:
        return {24, true};
    case Fb4Types::Dec34:
        return {43, true};
    case SQL_TYPE_DATE:
        return {10, true};
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
        return {35, true};
    case Fb4Types::TimeTz:
    case Fb4Types::TimestampTz:
        return {168, true};
    case SQL_BOOLEAN:
        return {5, true};
    default:
        return {length, false};
    }
}

// Result is a string or a byte vector; both offer the reserve and range insert used here. A null
// id returns before the engine is called.
template <class Result>
Result readBlob(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                Firebird::ITransaction* transaction, const ISC_QUAD* blobId)
{
    Result result;
    if (!blobId)
        return result;
    AutoRelease<Firebird::IBlob> blob(
        attachment->openBlob(status, transaction, const_cast<ISC_QUAD*>(blobId), 0, nullptr));
    result.reserve(BlobSegmentBytes);
    std::vector<char> buffer(BlobSegmentBytes);
    for (;;) {
        unsigned length = 0;
        const int state = blob->getSegment(status, BlobSegmentBytes, buffer.data(), &length);
        // RESULT_SEGMENT means the buffer held only part of a segment and the rest comes with the
        // next call, so its bytes count like those of RESULT_OK. Any other state, such as the end
        // of the data, ends the loop.
        if (state != Firebird::IStatus::RESULT_OK && state != Firebird::IStatus::RESULT_SEGMENT)
            break;
        result.insert(result.end(), buffer.data(), buffer.data() + length);
    }
    // Firebird 3's blob interface closes with close, which also releases it
    // (Firebird 4 keeps that call as deprecatedClose).
    blob->close(status);
    // The close has already released the interface, so the holder must forget it or its destructor
    // would release it a second time. If a call above throws, the holder still has it and releases
    // it.
    blob.take();
    return result;
}

// Accepts both cases: '7' gives 7, 'A' and 'a' both give 10.
unsigned hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return unsigned(c - '0');
    if (c >= 'A' && c <= 'F')
        return unsigned(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return unsigned(c - 'a' + 10);
    throw std::invalid_argument("not a hex digit");
}

} // namespace

CachedStatement::~CachedStatement()
{
    if (statement)
        statement->release();
}

Firebird::IStatement* CachedStatement::prepare(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                               Firebird::ITransaction* transaction, unsigned sqlDialect,
                                               const char* sql, unsigned flags)
{
    // Once a statement exists, the SQL text, dialect and flags passed in are ignored, so one
    // holder must serve one SQL text on one attachment.
    if (!statement)
        statement = attachment->prepare(status, transaction, 0, sql, sqlDialect, flags);
    return statement;
}

Firebird::IMessageMetadata* prepareTextMetaData(Firebird::ThrowStatusWrapper* status,
                                                Firebird::IMessageMetadata* metadata)
{
    const unsigned count = metadata->getCount(status);
    // The builder starts as a copy of the metadata, so fields skipped below keep their
    // description.
    AutoRelease<Firebird::IMetadataBuilder> builder(metadata->getBuilder(status));
    for (unsigned i = 0; i < count; ++i) {
        const unsigned type = metadata->getType(status, i);
        const TextType text = textLengthOf(type, metadata->getLength(status, i));
        if (!text.retyped)
            continue;
        builder->setType(status, i, SQL_VARYING);
        // A CHAR keeps its length and character set and changes only its type. The other types had
        // no text length or character set of their own, so both are set for them.
        if (type == SQL_TEXT)
            continue;
        builder->setLength(status, i, text.length);
        builder->setCharSet(status, i, CharSetNone);
    }
    // The builder is released on return; the metadata it produced is a separate reference that
    // passes to the caller.
    return builder->getMetadata(status);
}

std::vector<unsigned char> readBinaryFromBlob(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                              Firebird::ITransaction* transaction, const ISC_QUAD* blobId)
{
    return readBlob<std::vector<unsigned char>>(status, attachment, transaction, blobId);
}

std::string readStringFromBlob(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                               Firebird::ITransaction* transaction, const ISC_QUAD* blobId)
{
    return readBlob<std::string>(status, attachment, transaction, blobId);
}

void writeStringToBlob(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                       Firebird::ITransaction* transaction, ISC_QUAD* blobId, std::string_view text)
{
    // A stream BLOB in temporary storage.
    static const unsigned char parameters[] = {
        isc_bpb_version1, isc_bpb_type, 1, isc_bpb_type_stream, isc_bpb_storage, 1, isc_bpb_storage_temp};
    // The engine stores the new BLOB's id through blobId here, before any text is written.
    AutoRelease<Firebird::IBlob> blob(
        attachment->createBlob(status, transaction, blobId, sizeof parameters, parameters));
    // Splits the text into pieces of at most BlobSegmentBytes: 70,000 bytes go out as 65,535 and
    // 4,465. Empty text writes no segment and leaves an empty BLOB.
    for (std::size_t offset = 0; offset < text.size(); offset += BlobSegmentBytes) {
        const std::size_t length = text.size() - offset < BlobSegmentBytes ? text.size() - offset : BlobSegmentBytes;
        blob->putSegment(status, unsigned(length), text.data() + offset);
    }
    // Firebird 3's close, as in the readers.
    blob->close(status);
    blob.take();
}

unsigned getSqlDialect(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment)
{
    static const unsigned char items[] = {isc_info_db_sql_dialect, isc_info_end};
    unsigned char answer[256] = {};
    attachment->getInfo(status, sizeof items, items, sizeof answer, answer);
    return sqlDialectFromInfo(answer, sizeof answer);
}

// Walks a list of items, each one item byte, a two-byte little-endian length and that many bytes
// of value. With a length of 4 and the value bytes 3, 0, 0, 0 the dialect is 3, and the next item
// starts 7 bytes after this one.
unsigned sqlDialectFromInfo(const unsigned char* answer, std::size_t length)
{
    unsigned dialect = 1;
    std::size_t position = 0;
    while (position + 3 <= length && answer[position] != isc_info_end) {
        const unsigned char item = answer[position];
        const std::size_t itemLength = std::size_t(answer[position + 1]) | std::size_t(answer[position + 2]) << 8;
        position += 3;
        // An item that claims more bytes than the answer holds ends the walk, keeping the dialect
        // found so far.
        if (position + itemLength > length)
            break;
        if (item == isc_info_db_sql_dialect) {
            if (itemLength == 0 || itemLength > 8) {
                dialect = 0;
            } else {
                // Little-endian; the last byte carries the sign.
                std::uint64_t value = 0;
                for (std::size_t i = 0; i < itemLength; ++i)
                    value |= std::uint64_t(answer[position + i]) << (8 * i);
                // Extends the sign of a short value: the single byte 0xFF becomes -1. Eight bytes
                // already fill the integer, and a shift by 64 bits would be undefined.
                if (itemLength < 8 && (answer[position + itemLength - 1] & 0x80))
                    value |= ~std::uint64_t(0) << (8 * itemLength);
                dialect = unsigned(std::int64_t(value));
            }
        }
        position += itemLength;
    }
    return dialect;
}

std::string binary_to_hex(const void* data, std::size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string text(length * 2, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0x4A becomes "4A".
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return text;
}

std::vector<unsigned char> hex_to_binary(std::string_view text)
{
    // Checked first, so that reading text[i + 1] below stays inside the text.
    if (text.size() % 2 != 0)
        throw std::invalid_argument("A hexadecimal string has an odd length");
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(hexDigit(text[i]) << 4 | hexDigit(text[i + 1])));
    return bytes;
}

// Grows the prefix one whole character at a time and stops before the first that would exceed
// either limit. For "aé", three bytes, and maxBytes of 2, "a" fits but "é" would end at byte 3, so
// the result is "a". The result is a view into the caller's text and lives only as long as that
// does.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes, std::size_t maxCharacters)
{
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size() && characters < maxCharacters) {
        // The next character ends after its continuation bytes.
        std::size_t next = end + 1;
        // UTF-8 continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80.
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        if (next > maxBytes)
            break;
        end = next;
        ++characters;
    }
    return text.substr(0, end);
}

} // namespace FtsUDR
