#pragma once

#include "core/workspace/WorkspaceRecordTable.h"
#include "velmo_lib_export.h"

// The free notes of a workspace: one text in the table "Notes".
class VELMO_LIB_EXPORT TableNotes : public WorkspaceRecordTable
{
    Q_OBJECT
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)

public:
    explicit TableNotes(QObject* parent);

    QString note() const { return text(0); }
    void setNote(const QString& note);

signals:
    void noteChanged();
};
