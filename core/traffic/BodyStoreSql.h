#pragma once

#include "core/traffic/RequestResponseBodyStore.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <limits>

// Names and values that the body store's statements share.
namespace BodyStoreSql {

inline const QString RequestResponseTable = QStringLiteral("RequestResponse");
constexpr qint64 MaxInt64 = std::numeric_limits<qint64>::max();

inline QString blobColumn(RequestResponseBodyStore::Direction direction)
{
    return direction == RequestResponseBodyStore::Direction::Request ? QStringLiteral("Request_Data")
                                                                     : QStringLiteral("Response_Data");
}

inline QString lengthColumn(RequestResponseBodyStore::Direction direction)
{
    return blobColumn(direction) + QStringLiteral("_Length");
}

inline int directionValue(RequestResponseBodyStore::Direction direction)
{
    return static_cast<int>(direction);
}

inline bool validDirection(RequestResponseBodyStore::Direction direction)
{
    const int value = directionValue(direction);
    return value == 0 || value == 1;
}

// A request/response row id fits the table's 32-bit key (negative ids do not).
inline bool validRowId(qint64 id)
{
    return static_cast<quint64>(id) <= 2147483647ULL;
}

inline qint64 nowUtcMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

inline QVariant nullableText(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

inline QVariant nullableSize(qint64 size)
{
    return size == -1 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(size);
}

} // namespace BodyStoreSql
