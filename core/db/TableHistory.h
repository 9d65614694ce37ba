#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>

class TableDomain;
class VelmoQSqlDatabase;

// The table "History": one row per page visit, pointing to its domain row.
class VELMO_LIB_EXPORT TableHistory
{
public:
    TableHistory();

    bool Create(const TableDomain& domainTable, QSqlDatabase& database) const;
    void Add(const QString& url, qint32 domainId, VelmoQSqlDatabase* database) const;

    const QString TableName;
    const QString User_Request_Url;
    const QString URL_ErrorCode;
    const QString URL_ErrorCode_Descrption;
    const QString Domain_ID;
};
