#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

class WorkspaceDatabase;

// One record of a workspace in a table of one row ("ID" and text columns),
// created empty the first time, read once and written through on every change.
// The notes and the profile differ only in their columns and log lines.
class VELMO_LIB_EXPORT WorkspaceRecordTable : public QObject
{
    Q_OBJECT

public:
    struct Layout
    {
        QString table;
        QString className;
        // The text columns, in the order of the table.
        QStringList columns;
        // The column given the empty text in the first row.
        QString firstColumn;
        bool missingIdIsCritical = false;
    };

    // The row's key; -1 while the table has no row of its own.
    int rowId() const { return m_rowId; }

protected:
    WorkspaceRecordTable(const Layout& layout, QObject* parent);

    QString text(int column) const { return m_values.value(column); }
    // Writes the text to the row, then holds it; true when the held text
    // changed. A text that was not stored leaves the held one as it was.
    bool storeText(int column, const QString& text);

private:
    Layout m_layout;
    QStringList m_values;
    int m_rowId = -1;
    WorkspaceDatabase* m_database = nullptr;
};
