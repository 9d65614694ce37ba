#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class BrowserInstanceBase;
class ObjectBase;
class Proxy;
class Regex;
class Resource;
class Target;
class WorkspaceBase;

// The settings database "db.sqlite" of the case manager: proxies, regular
// expressions, workspaces with their resources and headers, targets and screens.
// The object and its connection belong to the thread that constructs it.
class VELMO_LIB_EXPORT DravoDatabase : public QObject
{
    Q_OBJECT

public:
    // Opens (creating when missing) the file, creates the tables, adds the
    // columns of later versions and migrates the resource connection settings.
    // When the migration fails the database must not be used: isUsable() is false.
    DravoDatabase(const QString& path, QObject* parent = nullptr);
    ~DravoDatabase() override;

    bool isUsable() const { return m_usable; }
    QString connectionName() const { return m_connectionName; }

    // Every workspace with its resources; new objects with the given Qt parent.
    virtual QVariantList loadWorkspaces(QObject* parent, const QVariantList& proxies, const QVariantList& targets);
    QVariantList loadTargets(QObject* parent);
    QVariantList loadProxies(QObject* parent);
    // Appends every expression to one of the two lists, then sorts both by name.
    void loadRegexes(QObject* parent, QVariantList& userRegexes, QVariantList& buildInRegexes);

    // Runs the prepared query, in a transaction of its own unless an explicit one
    // is open.
    void exec(QSqlQuery& query);
    // With a table name: the query has run "SELECT * FROM" that table.
    QSqlQuery createQuery(const QString& table);

    void deleteEntry(const QString& table, const QString& uid);
    void deleteHeader(const QString& uid);
    void deleteWorkspace(const QString& uid);
    void deleteTarget(const QString& uid);
    void deleteProxy(const QString& uid);
    void deleteResource(const QString& uid);
    void deleteScreen(const QString& uid);
    void deleteRegex(const QString& uid);

    Q_INVOKABLE void updateProxy(Proxy* proxy);
    void updateRegex(Regex* regex, bool byName, bool keepStoredState);
    void disableBuildInRegex();
    void updateTarget(Target* target);
    void updateHeader(const QString& resourceId, ObjectBase* header);

    QString loadResourceFromQuery(Resource* resource, const QVariantList& targets, const QSqlQuery& query,
                                  const QVariantList& proxies);
    void loadWorkspace(WorkspaceBase* workspace, const QVariantList& proxies, const QVariantList& targets,
                       QObject* parent);
    void loadWorkspaceFromQuery(WorkspaceBase* workspace, const QSqlQuery& query, const QVariantList& proxies,
                                const QVariantList& targets, QObject* parent);
    void updateResourceSequence(const QVariantList& resources);
    void updateRating(const QString& table, BrowserInstanceBase* instance);
    void updateScreenRating(BrowserInstanceBase* instance);
    void updateWorkspaceRating(BrowserInstanceBase* instance);
    // True when the resource table has its connection columns afterwards.
    bool migrateResourceConnections();

public slots:
    QString loadResource(Resource* resource, const QVariantList& targets, const QVariantList& proxies);
    QString loadResource(Resource* resource, const QVariantList& targets);
    void updateResource(Resource* resource);
    void rollbackTransaction();
    void commitTransaction();
    bool beginTransaction();
    void updateWorkspace(WorkspaceBase* workspace);

private:
    void createSchema();
    // Select by key, then UPDATE or INSERT of the columns (the key column first).
    bool rowExists(const QString& table, const QString& keyColumn, const QVariant& key);
    QString updateStatement(const QString& table, const QStringList& columns, const QString& keyColumn) const;
    QString insertStatement(const QString& table, const QStringList& columns) const;
    // Warning with the native code, the error text at debug level.
    void logFailure(const char* message, const QSqlQuery& query) const;

private:
    QSqlDatabase m_database;
    bool m_inTransaction = false;
    bool m_usable = false;
    QString m_connectionName;
};
