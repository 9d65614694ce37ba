// Util's helpers over lists of named objects, defined beside the objects.

#include "core/objects/ObjectBase.h"
#include "core/objects/Resource.h"
#include "core/objects/WorkspaceBase.h"
#include "core/util/Util.h"

#include <algorithm>

namespace {

// Gives null for an element that holds no ObjectBase, which is why the callers test the result
// before using it.
ObjectBase* objectOf(const QVariant& entry)
{
    return entry.value<ObjectBase*>();
}

// The rule for clashing names ignores case: "News" and "NEWS" clash. The rename and remove helpers
// follow it through hasDuplicate, while findObjectByName wants the exact name.
bool namesClash(const QString& first, const QString& second)
{
    return first.toLower() == second.toLower();
}

} // namespace

// The first match wins and -1 means none. An empty id is not special here: it finds the first
// object whose id is empty.
int Util::findIndexById(const QString& id, const QVariantList& objects)
{
    for (int i = 0; i < objects.size(); ++i) {
        const ObjectBase* object = objectOf(objects.at(i));
        if (object && object->id() == id)
            return i;
    }
    return -1;
}

ObjectBase* Util::findObjectById(const QString& id, const QVariantList& objects)
{
    for (const QVariant& entry : objects) {
        ObjectBase* object = objectOf(entry);
        if (object && object->id() == id)
            return object;
    }
    return nullptr;
}

ObjectBase* Util::findObjectById(const QString& id, const QList<ObjectBase*>& objects)
{
    for (ObjectBase* object : objects) {
        if (object && object->id() == id)
            return object;
    }
    return nullptr;
}

ObjectBase* Util::findObjectByName(const QString& name, const QVariantList& objects)
{
    for (const QVariant& entry : objects) {
        ObjectBase* object = objectOf(entry);
        if (object && object->name() == name)
            return object;
    }
    return nullptr;
}

Resource* Util::findResourceById(const QString& id, const QVariantList& workspaces)
{
    // The "Ungrouped" group that WorkspaceBase adds has an empty id, so an empty id would find
    // that group instead of nothing.
    if (id.isEmpty())
        return nullptr;
    for (const QVariant& entry : workspaces) {
        const auto* workspace = qobject_cast<WorkspaceBase*>(objectOf(entry));
        if (!workspace)
            continue;
        // The first object with the id ends the search over the workspaces; if it is not a
        // Resource, the cast makes the result null.
        if (ObjectBase* found = findObjectById(id, workspace->resources()))
            return qobject_cast<Resource*>(found);
    }
    return nullptr;
}

ObjectBase* Util::hasDuplicate(const QVariantList& objects, const QString& name)
{
    for (const QVariant& entry : objects) {
        ObjectBase* object = objectOf(entry);
        if (object && namesClash(object->name(), name))
            return object;
    }
    return nullptr;
}

ObjectBase* Util::hasDuplicateObject(const QVariantList& objects, const QVariant& candidate)
{
    const ObjectBase* candidateObject = objectOf(candidate);
    if (!candidateObject)
        return nullptr;
    // Stays null for a candidate that is not a resource, and the loop then passes over the
    // resources in the list.
    const auto* candidateResource = qobject_cast<const Resource*>(candidateObject);
    const QString name = candidateObject->name().toLower();
    for (const QVariant& entry : objects) {
        ObjectBase* object = objectOf(entry);
        if (!object)
            continue;
        // A resource with the candidate's id counts as the candidate itself. A page "News" clashes
        // with another page "news", but not with a group "news".
        if (const auto* resource = qobject_cast<const Resource*>(object)) {
            // Resources are compared with a resource candidate only, and a group
            // only with groups.
            if (!candidateResource || resource->id() == candidateResource->id())
                continue;
            if (resource->name().toLower() == name && resource->isGroup() == candidateResource->isGroup())
                return object;
        } else {
            // Objects that have no id are passed over; for the others the name alone decides.
            if (object->id().isEmpty())
                continue;
            if (object->name().toLower() == name)
                return object;
        }
    }
    return nullptr;
}

// Only clashes across the two lists count; equal names within one list go unnoticed.
bool Util::hasVariantListDuplicateNames(const QVariantList& first, const QVariantList& second)
{
    for (const QVariant& entry : first) {
        const ObjectBase* object = objectOf(entry);
        if (object && hasDuplicate(second, object->name()))
            return true;
    }
    return false;
}

void Util::renameDuplicateNames(const QVariantList& existing, QVariantList& incoming)
{
    for (const QVariant& entry : std::as_const(incoming)) {
        ObjectBase* object = objectOf(entry);
        if (!object || !hasDuplicate(existing, object->name()))
            continue;
        // Counts up until a name is free in the existing list: with "News" and "News (1)" there,
        // an incoming "News" becomes "News (2)". The object is renamed in place, so other holders
        // of it see the new name too.
        QString candidate;
        for (int n = 1;; ++n) {
            candidate = QStringLiteral("%1 (%2)").arg(object->name()).arg(n);
            if (!hasDuplicate(existing, candidate))
                break;
        }
        object->setName(candidate);
    }
}

void Util::removeDuplicateNames(const QVariantList& existing, QVariantList& incoming)
{
    // The clashing entries are collected first because removing them from the list while looping
    // over it would invalidate the loop.
    QVariantList clashing;
    for (const QVariant& entry : std::as_const(incoming)) {
        const ObjectBase* object = objectOf(entry);
        if (object && hasDuplicate(existing, object->name()))
            clashing.append(entry);
    }
    for (const QVariant& entry : std::as_const(clashing)) {
        const ObjectBase* object = objectOf(entry);
        for (qsizetype i = 0; i < incoming.size(); ++i) {
            // Matches by pointer, not by name, so exactly the collected object goes. The break
            // follows because removeAt shifts the later indexes.
            if (objectOf(incoming.at(i)) == object) {
                incoming.removeAt(i);
                break;
            }
        }
    }
    // The removed objects are deleted later, so callers must not keep pointers to them.
    freeVariantList(clashing);
}

// Elements without an object sort as an empty name, at the front. The sort is not stable: names
// that differ only in case may end up in either order.
void Util::sortVariantListByName(QVariantList& objects)
{
    std::sort(objects.begin(), objects.end(), [](const QVariant& left, const QVariant& right) {
        const ObjectBase* first = objectOf(left);
        const ObjectBase* second = objectOf(right);
        const QString firstName = first ? first->name() : QString();
        const QString secondName = second ? second->name() : QString();
        return QString::compare(firstName, secondName, Qt::CaseInsensitive) < 0;
    });
}

// Copies the elements, not the objects. Both lists then point to the same objects, so only one of
// them may be passed to freeVariantList.
void Util::joinVariantLists(QVariantList& target, const QVariantList& source)
{
    target.append(source);
}

// The list is empty on return, but the objects live until the event loop deletes them, so code
// further up the call stack can still finish using them.
void Util::freeVariantList(QVariantList& objects)
{
    for (const QVariant& entry : std::as_const(objects)) {
        if (ObjectBase* object = objectOf(entry))
            object->deleteLater();
    }
    objects.clear();
}

void Util::freeQObjectList(QList<QObject*>& objects)
{
    for (QObject* object : std::as_const(objects)) {
        if (object)
            object->deleteLater();
    }
    objects.clear();
}
