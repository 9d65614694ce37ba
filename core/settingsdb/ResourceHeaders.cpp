// Removing a resource's header deletes its row from the settings database.

#include "core/objects/WorkspaceBase.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/settingsdb/SettingsSchema.h"

void Resource::removeHeader(ObjectBase* header, QObject* database, bool signal)
{
    auto* settings = qobject_cast<DravoDatabase*>(database);
    const qsizetype index = m_headers.indexOf(QVariant::fromValue(header));
    if (!header || !settings || index < 0) {
        qCWarning(settingsDbLog).noquote() << "Resource::removeHeader ignored an invalid entry or database";
        return;
    }
    settings->deleteHeader(header->id());
    m_headers.removeAt(index);
    header->deleteLater();
    if (signal)
        emit headersChanged();
}
