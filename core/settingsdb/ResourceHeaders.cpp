// Removing a resource's header deletes its row from the settings database.

#include "core/objects/WorkspaceBase.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/settingsdb/SettingsSchema.h"

#include <QTimer>

void Resource::removeHeader(const QVariant& entry, QObject* database, bool emitSignal)
{
    auto* header = qobject_cast<ObjectBase*>(entry.value<QObject*>());
    auto* settings = qobject_cast<DravoDatabase*>(database);
    if (!header || !settings) {
        qCWarning(settingsDbLog).noquote() << "Resource::removeHeader ignored an invalid entry or database";
        return;
    }
    settings->deleteHeader(header->id());
    m_headers.removeOne(entry);
    header->deleteLater();
    if (emitSignal)
        QTimer::singleShot(100, this, &Resource::headersChanged);
}
