#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>

class VelmoQSqlDatabase;

// The table "Domain": each distinct domain visited during an acquisition, once.
class VELMO_LIB_EXPORT TableDomain
{
public:
    TableDomain();

    bool Create(QSqlDatabase& database) const;
    // Finds or adds the domain; its ID, or -1 on failure.
    qint32 Add(const QString& domain, VelmoQSqlDatabase* database) const;

    const QString TableName;
    const QString URL;
    const QString Whois_Record_Raw;
    const QString Whois_Record_Query_TimeStamp_UTC;
};
