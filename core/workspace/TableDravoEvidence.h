#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class SqlQueryWrapper;
class WorkspaceDatabase;

// The evidence list of a workspace (table "Evidence"): a path per row, tied to
// a resource of the registry and to a target id. Shows a loaded selection as
// ObjectBase entries (id, path as name, target as value) that it owns.
class VELMO_LIB_EXPORT TableDravoEvidence : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)

public:
    static const QString TableName;
    static const QString FieldPath;
    static const QString FieldTarget;

    explicit TableDravoEvidence(QObject* parent);

    QVariantList entries() const { return m_entries; }
    // Only the table changes the list.
    void setEntries(const QVariantList&) {}

    // True only when the row was stored, its ID read back and committed. The
    // resource is the UID that the registry keys.
    bool addChecked(const QString& path, const QString& resource, const QString& target);
    bool add(const QString& path, const QString& resource, const QString& target)
    {
        return addChecked(path, resource, target);
    }
    void loadAll();
    void loadByTargetId(const QString& targetId);
    void load(const QString& resource);
    // Replaces the entries by the rows (ID, Path, Target) of an executed query.
    void load(SqlQueryWrapper& query);
    // Deletes every row; the entries stay until the next load.
    void erase();

signals:
    void entriesChanged();

private:
    QVariantList m_entries;
    WorkspaceDatabase* m_database = nullptr;
};
