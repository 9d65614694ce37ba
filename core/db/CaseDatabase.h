#pragma once

#include "core/db/TableCase.h"
#include "velmo_lib_export.h"

#include <QEnableSharedFromThis>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

class Case;
class QObject;
class QThread;
class SessionInfo;
class Storage;

// The SQLite file of one case ("<case id>-DB.sqlite" in the case folder) with its
// table "Cases". Always owned by a QSharedPointer.
//
// The case list is read on a worker and the cases are written later from the
// interface thread; each thread that uses the database gets a connection of its
// own, opened on that thread (the first one under the given connection name).
// One thread at a time uses the object.
class VELMO_LIB_EXPORT CaseDatabase : public QEnableSharedFromThis<CaseDatabase>
{
public:
    CaseDatabase(const QSharedPointer<Storage>& storage, const QString& connectionName);
    ~CaseDatabase();
    CaseDatabase(const CaseDatabase&) = delete;
    CaseDatabase& operator=(const CaseDatabase&) = delete;

    // Closes every connection and removes its name from Qt's registry; later
    // statements fail. Harmless when repeated.
    void Close();

    void AddCase(const Case* record, const SessionInfo* session);
    void UpdateCase(const Case* record);
    QList<QObject*> GetCases(const QSharedPointer<Storage>& storage, const QObject* threadOwner);

    QString filePath() const { return m_filePath; }
    QString connectionName() const { return m_connectionName; }

private:
    // The connection of the calling thread, opened on first use; an invalid one
    // after Close.
    QSqlDatabase connection();

    QString m_filePath;
    TableCase m_table;
    QSharedPointer<Storage> m_storage;
    QString m_connectionName;
    QMutex m_lock;
    QHash<QThread*, QString> m_threadConnections;
    bool m_closed = false;
};
