/*
 * Copies the description of a message field out of Firebird metadata and uses it to decode that
 * field's value from a raw message buffer. The offsets recorded at construction are what
 * getStringValue later adds to the buffer address, so the buffer must be laid out by the same
 * metadata. BLOB values are the only ones that need the attachment and transaction, since the
 * message holds just their id.
 */
#include "ftsudr/support/FBFieldInfo.h"

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"

#include <cstring>
#include <exception>

namespace FTSMetadata {

// The Lucene name, boost settings and key flag are not part of the metadata and keep their
// defaults here.
FbFieldInfo::FbFieldInfo(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* metadata, unsigned index)
    : fieldIndex(index)
{
    fieldName = metadata->getField(status, index);
    relation = metadata->getRelation(status, index);
    owner = metadata->getOwner(status, index);
    alias = metadata->getAlias(status, index);
    type = metadata->getType(status, index);
    subType = metadata->getSubType(status, index);
    length = metadata->getLength(status, index);
    scale = metadata->getScale(status, index);
    charSet = metadata->getCharSet(status, index);
    offset = metadata->getOffset(status, index);
    nullOffset = metadata->getNullOffset(status, index);
    nullable = metadata->isNullable(status, index);
}

std::string FbFieldInfo::getStringValue(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                                        Firebird::ITransaction* transaction, const unsigned char* buffer) const
{
    try {
        ISC_SHORT nullFlag = 0;
        // Copied bytewise, as are the length word and BLOB id below, so no aligned access into the
        // buffer is needed.
        std::memcpy(&nullFlag, buffer + nullOffset, sizeof nullFlag);
        if (nullFlag)
            return {};
        const unsigned char* value = buffer + offset;
        switch (type) {
        case SQL_TEXT:
            if (charSet == FtsUDR::CharSetOctets)
                return FtsUDR::binary_to_hex(value, length);
            // A CHAR fills its whole declared length, so trailing padding is part of the result.
            return std::string(reinterpret_cast<const char*>(value), length);
        // A VARCHAR is a two-byte length followed by the text: for "cat" the word holds 3 and the
        // text starts at offset + 2.
        case SQL_VARYING: {
            ISC_USHORT size = 0;
            std::memcpy(&size, value, sizeof size);
            // Never past the field, whatever the length word says.
            if (size > length)
                size = ISC_USHORT(length);
            const unsigned char* text = value + sizeof size;
            if (charSet == FtsUDR::CharSetOctets)
                return FtsUDR::binary_to_hex(text, size);
            return std::string(reinterpret_cast<const char*>(text), size);
        }
        case SQL_BLOB: {
            ISC_QUAD blobId;
            std::memcpy(&blobId, value, sizeof blobId);
            // Subtype 1 is Firebird's text BLOB; the content of any other subtype is returned as
            // hexadecimal.
            if (subType == 1)
                return FtsUDR::readStringFromBlob(status, attachment, transaction, &blobId);
            const std::vector<unsigned char> bytes =
                FtsUDR::readBinaryFromBlob(status, attachment, transaction, &blobId);
            return FtsUDR::binary_to_hex(bytes.data(), bytes.size());
        }
        // Numbers, dates and other types give an empty string, the same as NULL. To get their
        // text, the message must first be retyped as VARCHAR, as prepareTextMetaData does.
        default:
            return {};
        }
    } catch (const std::exception& error) {
        // Only standard exceptions are translated; Firebird's own exception type does not derive
        // from std::exception and passes through.
        FtsUDR::throwStdException(status, error);
    }
}

std::vector<FbFieldInfo> makeFbFieldsInfo(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* metadata)
{
    const unsigned count = metadata->getCount(status);
    std::vector<FbFieldInfo> fields;
    fields.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        fields.emplace_back(status, metadata, i);
    return fields;
}

} // namespace FTSMetadata
