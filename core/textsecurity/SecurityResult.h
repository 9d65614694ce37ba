#pragma once

#include <QString>
#include <QVariantMap>

// The answer of the text security operations: "valid", "result" (the text
// produced, empty on failure), "error" (a translated message on failure, empty
// on success), "errorCode" for the failures a view must tell apart, and keys of
// each operation.
using SecurityResultMap = QVariantMap;

namespace SecurityResult {

inline const QString Valid = QStringLiteral("valid");
inline const QString Result = QStringLiteral("result");
inline const QString Error = QStringLiteral("error");
inline const QString ErrorCode = QStringLiteral("errorCode");

// The three keys every operation starts from: not valid, no result, no error.
inline SecurityResultMap base()
{
    return {{Valid, false}, {Result, QString()}, {Error, QString()}};
}

// The base map with an error message.
inline SecurityResultMap failure(const QString& message)
{
    SecurityResultMap map = base();
    map.insert(Error, message);
    return map;
}

// The base map turned into a success with its result text.
inline SecurityResultMap success(const QString& result)
{
    SecurityResultMap map = base();
    map.insert(Valid, true);
    map.insert(Result, result);
    return map;
}

} // namespace SecurityResult
