#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// Names and checks shared by the tables of the acquisition database.
namespace AcquisitionSchema {

// Name of the integer key column of every table ("ID"); the same text as the key
// column of the workspace database.
VELMO_LIB_EXPORT extern const QString IdColumn;

// Whether the table's current column list holds the column (letter case ignored).
VELMO_LIB_EXPORT bool hasColumn(const QSqlDatabase& database, const QString& table, const QString& column);

// True when the table exists with every listed column (letter case ignored);
// otherwise false with "required table is missing or unreadable: %1" or
// "table %1 is missing required columns: %2".
VELMO_LIB_EXPORT bool validateRequiredColumns(const QSqlDatabase& database, const QString& table,
                                              const QStringList& columns, QString* error);

// A text value that is bound as an empty text, never as SQL NULL.
inline QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

} // namespace AcquisitionSchema
