#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The display time zone of one report, taken from the settings when built.
class VELMO_LIB_EXPORT LocalReportTimeZone
{
public:
    LocalReportTimeZone();

    // "yyyy-MM-dd HH:mm:ss.zzz", the label and the offset ("UTC+01:00", with a
    // third group for seconds), the label alone for UTC; empty for an invalid moment.
    QString display(const QDateTime& moment) const;

    QTimeZone zone;
    QString label;
};

// The UTC moment named by an evidence identifier ("E-yyyyMMdd-HHmmsszzzUTC");
// invalid when the identifier has another form or an impossible date or time.
VELMO_LIB_EXPORT QDateTime localEvidenceUtcInstant(const QString& evidenceId);
// The moment in UTC as "yyyy-MM-dd HH:mm:ss.zzz", with " UTC" when asked; empty
// for an invalid moment.
VELMO_LIB_EXPORT QString localReportUtcTime(const QDateTime& moment, bool withSuffix);
