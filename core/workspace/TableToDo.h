#pragma once

#include "core/workspace/WorkspaceListTable.h"
#include "velmo_lib_export.h"

// The to-do list of a workspace: text entries with a done flag.
class VELMO_LIB_EXPORT TableToDo : public WorkspaceListTable
{
    Q_OBJECT

public:
    explicit TableToDo(QObject* parent);

public slots:
    void add(bool checked, const QString& name) { addEntry(checked, name); }
    void remove(const QVariant& entry) { removeEntry(entry); }
    void updateName(const QVariant& entry, const QString& name) { updateEntryName(entry, name); }
    void updateChecked(const QVariant& entry, bool checked) { updateEntryChecked(entry, checked); }
};
