#pragma once

// The description of one field of a Firebird message and the text of its value.

#include <firebird/Interface.h>

#include <string>
#include <vector>

namespace FTSMetadata {

class FbFieldInfo
{
public:
    // Reads the field's description from the metadata, in the order of the members.
    FbFieldInfo(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* metadata, unsigned index);

    // The value in the message buffer as text: empty for NULL, the bytes of a
    // text value as the engine delivered them, upper-case hexadecimal for
    // binary (OCTETS) values and binary BLOBs, the content of a text BLOB.
    std::string getStringValue(Firebird::ThrowStatusWrapper* status, Firebird::IAttachment* attachment,
                               Firebird::ITransaction* transaction, const unsigned char* buffer) const;

    std::string fieldName;
    std::string relation;
    std::string owner;
    std::string alias;
    unsigned fieldIndex = 0;
    unsigned type = 0;
    int subType = 0;
    unsigned length = 0;
    int scale = 0;
    unsigned charSet = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    std::wstring luceneFieldName;
    double boost = 1.0;
    bool boostNull = true;
    bool isKey = false;
    bool nullable = false;
};

// One description per field of the metadata, in field order.
std::vector<FbFieldInfo> makeFbFieldsInfo(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* metadata);

} // namespace FTSMetadata
