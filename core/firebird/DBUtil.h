#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>

// Idempotent schema steps on an open Firebird connection: a table with its
// sequence, and added columns, each created only where the database lacks it.
class VELMO_LIB_EXPORT DBUtil
{
public:
    DBUtil() = default;

    // Creates the sequence "<table>_seq" (unquoted, so stored in capitals) when
    // it is missing, then the table when it is missing. True when the table was
    // absent and both now exist; false when it existed or a step failed.
    static bool createTable(QSqlDatabase& db, const QString& tableName, const QString& createStatement);
    // Runs the ADD statement when the column is missing.
    static void alterTable(QSqlDatabase& db, const QString& tableName, const QString& columnName,
                           const QString& alterStatement);
};
