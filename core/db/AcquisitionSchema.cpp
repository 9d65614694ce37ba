#include "core/db/AcquisitionSchema.h"

#include <QSqlRecord>

const QString AcquisitionSchema::IdColumn = QStringLiteral("ID");

bool AcquisitionSchema::hasColumn(const QSqlDatabase& database, const QString& table, const QString& column)
{
    // QSqlRecord looks names up without regard to case.
    return database.record(table).contains(column);
}

bool AcquisitionSchema::validateRequiredColumns(const QSqlDatabase& database, const QString& table,
                                                const QStringList& columns, QString* error)
{
    const QSqlRecord record = database.record(table);
    if (record.isEmpty()) {
        if (error)
            *error = QStringLiteral("required table is missing or unreadable: %1").arg(table);
        return false;
    }
    QStringList missing;
    for (const QString& column : columns) {
        if (!record.contains(column))
            missing << column;
    }
    if (missing.isEmpty())
        return true;
    if (error)
        *error =
            QStringLiteral("table %1 is missing required columns: %2").arg(table, missing.join(QStringLiteral(", ")));
    return false;
}
