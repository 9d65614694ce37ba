/*
 * Keeps a workspace's flat list of resources and a second list of just its groups. Which group a
 * page belongs to is not stored but follows from position: a group owns the pages after it, up to
 * the next group. Both lists point to the same objects, so these are freed through the resource
 * list alone. During an import, adding, inserting and removing send no signals;
 * setIsImporting(false) sends both at the end.
 */
#include "core/objects/WorkspaceBase.h"

#include "core/util/Util.h"

void Resource::setWorkspace(WorkspaceBase* workspace)
{
    if (m_workspace == workspace)
        return;
    m_workspace = workspace;
    emit workspaceChanged();
}

namespace {

// Gives null for an entry that is not a Resource.
Resource* resourceOf(const QVariant& entry)
{
    return qobject_cast<Resource*>(entry.value<QObject*>());
}

} // namespace

void WorkspaceBase::addUngroupedGroup()
{
    auto* ungrouped = new Resource(this);
    ungrouped->setId(QString());
    ungrouped->setName(tr("Ungrouped"));
    ungrouped->setIsGroup(true);
    ungrouped->setWorkspace(this);
    m_resources.append(QVariant::fromValue<ObjectBase*>(ungrouped));
    m_resourceGroups.append(QVariant::fromValue<ObjectBase*>(ungrouped));
}

void WorkspaceBase::freeResources()
{
    // This also frees the groups, so their own list is only cleared. A fresh "Ungrouped" group
    // follows, and no signal is sent.
    Util::freeVariantList(m_resources);
    m_resourceGroups.clear();
    addUngroupedGroup();
}

void WorkspaceBase::setResources(const QVariantList& resources)
{
    if (m_resources == resources)
        return;
    // The replaced objects are not freed, and the group list is not derived from the new one;
    // setResourceGroups has to supply it.
    m_resources = resources;
    emit resourcesChanged();
}

void WorkspaceBase::setResourceGroups(const QVariantList& groups)
{
    if (m_resourceGroups == groups)
        return;
    m_resourceGroups = groups;
    emit resourceGroupsChanged();
}

void WorkspaceBase::addResource(Resource* resource)
{
    const QVariant entry = QVariant::fromValue<ObjectBase*>(resource);
    resource->setWorkspace(this);
    m_resources.append(entry);
    if (!m_importing)
        emit resourcesChanged();
    if (resource->isGroup()) {
        m_resourceGroups.append(entry);
        if (!m_importing)
            emit resourceGroupsChanged();
    }
}

void WorkspaceBase::insertResource(int index, Resource* resource)
{
    resource->setWorkspace(this);
    // The index is clamped: with 3 entries, -1 inserts at 0 and 9 at the end.
    m_resources.insert(qBound(0, index, int(m_resources.size())), QVariant::fromValue<ObjectBase*>(resource));
    if (!m_importing)
        emit resourcesChanged();
    if (!resource->isGroup())
        return;
    // Rebuilt instead of appended to, because a group inserted in the middle must take the same
    // place among the groups.
    m_resourceGroups.clear();
    for (const QVariant& entry : std::as_const(m_resources)) {
        if (Resource* item = resourceOf(entry); item && item->isGroup())
            m_resourceGroups.append(entry);
    }
    if (!m_importing)
        emit resourceGroupsChanged();
}

// Takes the resource out without deleting it. The pages of a removed group stay and, by position,
// fall to the group before it.
void WorkspaceBase::removeResource(Resource* resource)
{
    const QVariant entry = QVariant::fromValue<ObjectBase*>(resource);
    if (m_resources.removeOne(entry) && !m_importing)
        emit resourcesChanged();
    if (resource && resource->isGroup() && m_resourceGroups.removeOne(entry) && !m_importing)
        emit resourceGroupsChanged();
}

QVariantList WorkspaceBase::collectNonGroupResources() const
{
    QVariantList found;
    for (const QVariant& entry : m_resources) {
        if (Resource* item = resourceOf(entry); item && !item->isGroup())
            found.append(entry);
    }
    return found;
}

QList<Resource*> WorkspaceBase::collectResourcesOfGroup(Resource* group) const
{
    // Stays 0 when the group is not in the list, which gives the pages ahead of the first group.
    // For group A, page 1, page 2, group B, asking for A starts at 1 and stops at B with two
    // pages.
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_resources.size(); ++i) {
        if (resourceOf(m_resources.at(i)) == group) {
            start = i + 1;
            break;
        }
    }
    QList<Resource*> members;
    for (qsizetype i = start; i < m_resources.size(); ++i) {
        Resource* item = resourceOf(m_resources.at(i));
        if (!item || item->isGroup())
            break;
        members.append(item);
    }
    return members;
}

int WorkspaceBase::getObjectIndex(const QVariantList& proxies, const QVariant& id) const
{
    // The id argument holds an object, not a text. Its id is compared, so a different object with
    // the same id matches too.
    const auto* wanted = qobject_cast<ObjectBase*>(id.value<QObject*>());
    if (!wanted)
        return -1;
    for (qsizetype i = 0; i < proxies.size(); ++i) {
        const auto* item = qobject_cast<ObjectBase*>(proxies.at(i).value<QObject*>());
        if (item && item->id() == wanted->id())
            return int(i);
    }
    return -1;
}

void WorkspaceBase::setIsImporting(bool importing)
{
    m_importing = importing;
    if (!importing) {
        emit resourcesChanged();
        emit resourceGroupsChanged();
    }
}
