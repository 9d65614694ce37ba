#include "core/records/TimeStamp.h"

#include <QDateTime>

QString TimeStamp::RawUTC()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
}
