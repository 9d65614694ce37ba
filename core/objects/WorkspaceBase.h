#pragma once

#include "core/objects/BrowserInstanceBase.h"
#include "core/objects/Resource.h"
#include "velmo_lib_export.h"

#include <QVariantList>

// One workspace with its resources and resource groups.
class VELMO_LIB_EXPORT WorkspaceBase : public BrowserInstanceBase
{
    Q_OBJECT
    Q_PROPERTY(QVariantList resources READ resources NOTIFY resourcesChanged)
    Q_PROPERTY(QVariantList resourceGroups READ resourceGroups NOTIFY resourceGroupsChanged)

public:
    explicit WorkspaceBase(QObject* parent = nullptr) : BrowserInstanceBase(parent) {}

    QString crc() const override { return QLatin1Char('W') + ObjectBase::crc(); }

    QVariantList resources() const { return m_resources; }
    QVariantList resourceGroups() const { return m_resourceGroups; }

    // Releases every resource, then adds the synthetic group "Ungrouped".
    void freeResources();
    void addResource(Resource* resource);
    void setIsImporting(bool importing);

signals:
    void resourcesChanged();
    void resourceGroupsChanged();

private:
    QVariantList m_resources;
    QVariantList m_resourceGroups;
    bool m_importing = false;
};
