#pragma once

#include "core/workspace/WorkspaceListTable.h"
#include "velmo_lib_export.h"

// The history of a workspace: time-stamped text entries, newest first.
class VELMO_LIB_EXPORT TableHistorySimple : public WorkspaceListTable
{
    Q_OBJECT

public:
    explicit TableHistorySimple(QObject* parent);

public slots:
    void add(const QString& name) { addEntry(false, name); }
    void remove(const QVariant& entry) { removeEntry(entry); }
};
