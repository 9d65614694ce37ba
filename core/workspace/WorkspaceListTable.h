#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class ObjectBase;
class WorkspaceDatabase;

// A running list of a workspace kept in one table of the workspace database
// ("ID", a second column, "Entry") and shown as ObjectBase entries that the
// table owns. The diary, to-do list and history differ only in their second
// column, their order and their log lines, given by the Layout.
class VELMO_LIB_EXPORT WorkspaceListTable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)

public:
    struct Layout
    {
        QString table;
        QString secondColumn;
        QString className;
        // The second column is a time ("TimeStamp", bigint), else a done flag.
        bool timed = true;
        // New and loaded entries go to the front.
        bool newestFirst = false;
        QString createLabel;
        // Prefixes of the critical lines; empty for the error text alone.
        QString loadFailed;
        QString insertFailed;
        QString deleteFailed;
        bool missingIdIsCritical = false;
    };

    static const QString EntryColumn;

    QVariantList entries() const { return m_entries; }
    // Only the table changes the list.
    void setEntries(const QVariantList&) {}

signals:
    void entriesChanged();

protected:
    WorkspaceListTable(const Layout& layout, QObject* parent);

    // Inserts a row (second column: the time now, or the flag) and appends its entry.
    void addEntry(bool checked, const QString& name);
    void removeEntry(const QVariant& entry);
    // Stores the text, then shows it; a text not stored leaves the entry as it was.
    void updateEntryName(const QVariant& entry, const QString& name);
    void updateEntryChecked(const QVariant& entry, bool checked);

private:
    static ObjectBase* entryObject(const QVariant& entry);
    static int keyOf(const ObjectBase* entry);
    void insertEntry(ObjectBase* entry);
    void logFailure(const QString& prefix, const QString& error) const;

    Layout m_layout;
    QVariantList m_entries;
    WorkspaceDatabase* m_database = nullptr;
};
