#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class Event;
class VelmoQSqlDatabase;

// The table "ChainOfCustody": one append-only row per recorded event; the row's
// ID becomes the event's id.
class VELMO_LIB_EXPORT TableChainOfCustody
{
public:
    // A row that names a file, as it names it.
    struct NamedFile
    {
        qint64 id = 0;
        QString relativePath;
        QString sha2_256;
        QString url;
        QString description;
    };

    TableChainOfCustody();

    bool Create(QSqlDatabase& database) const;
    // Runs inside the caller's transaction; true when one row was added and the
    // event carries its id. The caller rolls back on failure.
    bool Insert(Event* event, QSqlDatabase& database, const QString& sourceAddress, QString* error = nullptr) const;
    // Insert in a transaction of its own; failures are logged. True when the row
    // was committed.
    bool Add(Event* event, VelmoQSqlDatabase* database, const QString& sourceAddress) const;
    // The time of the event with that id (UTC), or an invalid date-time.
    QDateTime GetEventTimeStamp(const QString& eventId, QSqlDatabase& database) const;
    // The time of the most recently inserted event, or an invalid date-time.
    QDateTime GetLastEventTimeStamp(QSqlDatabase& database) const;
    // Whether an event of that type and description was recorded; false with the
    // error when the table cannot be read.
    bool ContainsEvent(const QString& type, const QString& description, QSqlDatabase& database, bool* found,
                       QString* error) const;
    // Every row that names a file, oldest first; false with the error when the
    // table cannot be read.
    bool NamedFiles(QSqlDatabase& database, QList<NamedFile>* files, QString* error) const;

    const QString TableName;
    const QString Evidence_Hash_SHA2_256;
    const QString Evidence_Filename;
    const QString URL;
    const QString Remote_IP;
    const QString Source_IP;
    const QString Event_Description;
    const QString Event_Type;
    const QString TimeStamp_UTC;
};
