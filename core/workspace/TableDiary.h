#pragma once

#include "core/workspace/WorkspaceListTable.h"
#include "velmo_lib_export.h"

// The diary of a workspace: time-stamped text entries, newest last.
class VELMO_LIB_EXPORT TableDiary : public WorkspaceListTable
{
    Q_OBJECT

public:
    explicit TableDiary(QObject* parent);

public slots:
    void add(const QString& name) { addEntry(false, name); }
    void remove(const QVariant& entry) { removeEntry(entry); }
    void updateName(const QVariant& entry, const QString& name) { updateEntryName(entry, name); }
};
