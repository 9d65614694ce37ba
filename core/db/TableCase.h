#pragma once

#include "velmo_lib_export.h"

#include <QList>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

class Case;
class CaseDatabase;
class QObject;
class SessionInfo;
class Storage;

// The table "Cases" of a case database: the descriptive row of the case.
class VELMO_LIB_EXPORT TableCase
{
public:
    TableCase();

    void Create(QSqlDatabase& database) const;
    void Add(const Case* record, QSqlDatabase& database, const SessionInfo* session) const;
    void Update(const Case* record, QSqlDatabase& database) const;
    // One new parentless case per row, moved to the thread of threadOwner.
    QList<QObject*> Get(QSqlDatabase& database, const QSharedPointer<CaseDatabase>& caseDatabase,
                        const QSharedPointer<Storage>& storage, const QObject* threadOwner) const;

    const QString TableName;
    const QString Case_ID;
    const QString InternalName;
    const QString ExternalName;
    const QString ExternalId;
    const QString CreationDate;
    const QString ClosureDate;
    const QString Status;
    const QString LastUpdate;
    const QString Owner;
    const QString Description;
    const QString AppVersion;
    const QString AppName;
    const QString Batch;
    const QString BatchURLs;
    const QString DumpImages;
    const QString DumpVideo;
};
