#pragma once

#include "core/util/SqlQueryWrapper.h"
#include "velmo_lib_export.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class Alerts;
class DravoDatabase;
class TableDiary;
class TableDownloads;
class TableDravoEvidence;
class TableHistorySimple;
class TableNotes;
class TableProfile;
class TableRequestResponse;
class TableSpecPages;
class TableToDo;
class TableDocumentsFTS;
class TableRegex;

// The Firebird database of one workspace (<path>.FDB): the registry of its
// resources and tabs, and the workspace tables, created as children in a fixed
// order. Writes on the shared connection run between transaction() and
// transactionCommit(), which hold the workspace lock (not recursive), so they
// never interleave. The downloads store keeps a file of its own.
class VELMO_LIB_EXPORT WorkspaceDatabase : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/workspace/TableDiary.h")
    Q_MOC_INCLUDE("core/workspace/TableDownloads.h")
    Q_MOC_INCLUDE("core/workspace/TableDravoEvidence.h")
    Q_MOC_INCLUDE("core/workspace/TableHistorySimple.h")
    Q_MOC_INCLUDE("core/workspace/TableNotes.h")
    Q_MOC_INCLUDE("core/workspace/TableProfile.h")
    Q_MOC_INCLUDE("core/workspace/TableSpecPages.h")
    Q_MOC_INCLUDE("core/workspace/TableToDo.h")
    Q_MOC_INCLUDE("core/workspace/TableRegex.h")
    Q_MOC_INCLUDE("core/workspace/TableDocumentsFTS.h")
    Q_PROPERTY(TableDownloads* downloads READ downloads CONSTANT)
    Q_PROPERTY(TableNotes* notes READ notes CONSTANT)
    Q_PROPERTY(TableDravoEvidence* evidences READ evidences CONSTANT)
    Q_PROPERTY(TableProfile* profile READ profile CONSTANT)
    Q_PROPERTY(TableDiary* diary READ diary CONSTANT)
    Q_PROPERTY(TableToDo* todo READ todo CONSTANT)
    Q_PROPERTY(TableHistorySimple* history READ history CONSTANT)
    Q_PROPERTY(TableSpecPages* specPages READ specPages CONSTANT)
    Q_PROPERTY(TableRegex* regexMatches READ regexMatches CONSTANT)
    Q_PROPERTY(TableDocumentsFTS* documents READ documents CONSTANT)

public:
    static const QString CTI;
    static const QString DBField_UID;
    static const QString DBField_ID;
    static const QString DBField_Name;
    static const QString DBField_ResourceID;
    static const QString DBField_TabID;
    static const QString DBTable_Resource;
    static const QString DBTable_Tab;

    // path: the workspace's files without extension. Always gives an object;
    // isValid() tells whether it can be used.
    WorkspaceDatabase(const QString& path, DravoDatabase* dravoDatabase, Alerts* alerts, QObject* parent = nullptr);
    ~WorkspaceDatabase() override;

    bool isValid() const;
    QSqlDatabase* db() { return &m_db; }
    SqlQueryWrapper sqlQueryWrapper() const { return SqlQueryWrapper(m_db); }

    TableDownloads* downloads() const { return m_downloads; }
    TableNotes* notes() const { return m_notes; }
    TableDravoEvidence* evidences() const { return m_evidences; }
    TableProfile* profile() const { return m_profile; }
    TableDiary* diary() const { return m_diary; }
    TableToDo* todo() const { return m_todo; }
    TableHistorySimple* history() const { return m_history; }
    TableSpecPages* specPages() const { return m_specPages; }
    TableDocumentsFTS* documents() const { return m_documents; }
    TableRegex* regexMatches() const { return m_regexMatches; }
    TableRequestResponse* requestResponse() const { return m_requestResponse; }

    // The key of the resource UID, registered on first use; -1 on failure.
    int getResourceId(const QString& uid);
    // The key of the tab UID; registered under the resource when unknown and
    // resourceId >= 0; -1 when unknown and resourceId < 0, and on failure.
    int getTabId(const QString& uid, int resourceId);
    // Every (UID, ID) pair of a table with those two columns.
    void loadEntries(const QString& table, QMap<QString, int>& map);

    // Takes the workspace lock and begins a transaction; on true the caller holds
    // the lock until transactionCommit().
    bool transaction(const QString& label);
    // Commits (rolls back on failure) and releases the lock.
    bool transactionCommit();
    // Refuses every later transaction.
    void stop();
    // Reloads the expressions of the match table, when there is one.
    void ReInitRegex();

private:
    void init(const QString& path, DravoDatabase* dravoDatabase);
    bool openConnection(const QString& file);
    int registerKey(const QString& label, const QString& statement, const QString& uid, int resourceId);

    QSqlDatabase m_db;
    QString m_connectionName;
    QString m_file;
    TableToDo* m_todo = nullptr;
    TableNotes* m_notes = nullptr;
    TableDiary* m_diary = nullptr;
    TableProfile* m_profile = nullptr;
    TableHistorySimple* m_history = nullptr;
    TableRegex* m_regexMatches = nullptr;
    TableDocumentsFTS* m_documents = nullptr;
    TableDownloads* m_downloads = nullptr;
    TableSpecPages* m_specPages = nullptr;
    TableRequestResponse* m_requestResponse = nullptr;
    TableDravoEvidence* m_evidences = nullptr;
    QMap<QString, int> m_resourceIds;
    QMap<QString, int> m_tabIds;
    QMutex m_lock;
    QString m_label;
    bool m_stopping = false;
};
