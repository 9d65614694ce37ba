#pragma once

#include "core/objects/NotificationBase.h"
#include "velmo_lib_export.h"

#include <QPointer>

class WorkspaceBase;

// One start page, or a group of pages, of a workspace.
class VELMO_LIB_EXPORT Resource : public NotificationBase
{
    Q_OBJECT
    Q_PROPERTY(bool isGroup READ isGroup WRITE setIsGroup NOTIFY isGroupChanged)

public:
    explicit Resource(QObject* parent = nullptr) : NotificationBase(parent) {}

    QString crc() const override { return QLatin1Char('R') + ObjectBase::crc(); }

    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool isGroup)
    {
        if (m_isGroup == isGroup)
            return;
        m_isGroup = isGroup;
        emit isGroupChanged();
    }

    WorkspaceBase* workspace() const { return m_workspace; }
    void setWorkspace(WorkspaceBase* workspace);

signals:
    void isGroupChanged();
    void workspaceChanged();

private:
    bool m_isGroup = false;
    QPointer<WorkspaceBase> m_workspace;
};
