#include "core/objects/WorkspaceBase.h"

void Resource::setWorkspace(WorkspaceBase* workspace)
{
    if (m_workspace == workspace)
        return;
    m_workspace = workspace;
    emit workspaceChanged();
}

void WorkspaceBase::freeResources()
{
    for (const QVariant& entry : std::as_const(m_resources)) {
        if (auto* resource = entry.value<ObjectBase*>())
            resource->deleteLater();
    }
    m_resources.clear();
    m_resourceGroups.clear();

    auto* ungrouped = new Resource();
    ungrouped->setId(QString());
    ungrouped->setName(tr("Ungrouped"));
    ungrouped->setIsGroup(true);
    ungrouped->setWorkspace(this);
    m_resources.append(QVariant::fromValue<ObjectBase*>(ungrouped));
    m_resourceGroups.append(QVariant::fromValue<ObjectBase*>(ungrouped));
}

void WorkspaceBase::addResource(Resource* resource)
{
    resource->setWorkspace(this);
    m_resources.append(QVariant::fromValue<ObjectBase*>(resource));
    if (resource->isGroup())
        m_resourceGroups.append(QVariant::fromValue<ObjectBase*>(resource));
    if (!m_importing) {
        emit resourcesChanged();
        if (resource->isGroup())
            emit resourceGroupsChanged();
    }
}

void WorkspaceBase::setIsImporting(bool importing)
{
    if (m_importing == importing)
        return;
    m_importing = importing;
    if (!importing) {
        emit resourcesChanged();
        emit resourceGroupsChanged();
    }
}
