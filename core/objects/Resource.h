#pragma once

#include "core/objects/NotificationBase.h"
#include "velmo_lib_export.h"

#include <QPointer>
#include <QVariantList>

class Proxy;
class Target;
class WorkspaceBase;

// One start page, or a group of pages, of a workspace, with its own connection
// settings and extra request headers.
class VELMO_LIB_EXPORT Resource : public NotificationBase
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/objects/Proxy.h")
    Q_MOC_INCLUDE("core/objects/Target.h")
    Q_MOC_INCLUDE("core/objects/WorkspaceBase.h")
    Q_PROPERTY(bool isGroup READ isGroup WRITE setIsGroup NOTIFY isGroupChanged)
    Q_PROPERTY(QString initialScript READ initialScript WRITE setInitialScript NOTIFY initialScriptChanged)
    Q_PROPERTY(QString userAgent READ userAgent WRITE setUserAgent NOTIFY userAgentChanged)
    Q_PROPERTY(QString bulkWebUrls READ bulkWebUrls WRITE setBulkWebUrls NOTIFY bulkWebUrlsChanged)
    Q_PROPERTY(QString bulkWebUrlsList READ bulkWebUrlsList WRITE setBulkWebUrlsList NOTIFY bulkWebUrlsListChanged)
    Q_PROPERTY(QString i2pOutproxy READ i2pOutproxy WRITE setI2pOutproxy NOTIFY i2pOutproxyChanged)
    Q_PROPERTY(bool executeInitialScript READ executeInitialScript WRITE setExecuteInitialScript NOTIFY
                   executeInitialScriptChanged)
    Q_PROPERTY(bool addLocatioHeaders READ addLocatioHeaders WRITE setAddLocatioHeaders NOTIFY addLocatioHeadersChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int proxyEnabled READ proxyEnabled WRITE setProxyEnabled NOTIFY proxyEnabledChanged)
    Q_PROPERTY(Proxy* proxy READ proxy WRITE setProxy NOTIFY proxyChanged)
    Q_PROPERTY(Target* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(WorkspaceBase* workspace READ workspace WRITE setWorkspace NOTIFY workspaceChanged)
    Q_PROPERTY(QVariantList headers READ headers NOTIFY headersChanged)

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
    WorkspaceBase* workspace() const;
    void setWorkspace(WorkspaceBase* workspace);

    QString initialScript() const { return m_initialScript; }
    QString userAgent() const { return m_userAgent; }
    QString bulkWebUrls() const { return m_bulkWebUrls; }
    QString bulkWebUrlsList() const { return m_bulkWebUrlsList; }
    QString i2pOutproxy() const { return m_i2pOutproxy; }
    bool executeInitialScript() const { return m_executeInitialScript; }
    bool addLocatioHeaders() const { return m_addLocatioHeaders; }
    int type() const { return m_type; }
    int proxyEnabled() const { return m_proxyEnabled; }
    Proxy* proxy() const;
    Target* target() const;
    void setInitialScript(const QString& value);
    void setUserAgent(const QString& value);
    void setBulkWebUrls(const QString& value);
    void setBulkWebUrlsList(const QString& value);
    // Changing the connection settings also signals connectionChanged.
    void setI2pOutproxy(const QString& value);
    void setExecuteInitialScript(bool value);
    void setAddLocatioHeaders(bool value);
    void setType(int value);
    void setProxyEnabled(int value);
    void setProxy(Proxy* value);
    void setTarget(Target* value);

    // The extra request headers: ObjectBase entries (name, value), owned by the
    // resource.
    QVariantList headers() const { return m_headers; }
    // Releases every header object (each deleted later); no signal.
    void freeHeaders();
    // Appends the header; no signal.
    void addHeader(ObjectBase* header);
    // The header of exactly that name, or null.
    ObjectBase* getHeaderByName(const QString& name) const;
    // Removes the header and deletes its row through the settings database (a
    // DravoDatabase); signals headersChanged when signal is set.
    Q_INVOKABLE void removeHeader(ObjectBase* header, QObject* database, bool signal = true);

signals:
    void isGroupChanged();
    void workspaceChanged();
    void initialScriptChanged();
    void userAgentChanged();
    void bulkWebUrlsChanged();
    void bulkWebUrlsListChanged();
    void i2pOutproxyChanged();
    void executeInitialScriptChanged();
    void addLocatioHeadersChanged();
    void typeChanged();
    void proxyEnabledChanged();
    void proxyChanged();
    void targetChanged();
    void headersChanged();
    void connectionChanged();

private:
    bool m_isGroup = false;
    QPointer<WorkspaceBase> m_workspace;
    QString m_initialScript;
    QString m_userAgent;
    QString m_bulkWebUrls;
    QString m_bulkWebUrlsList;
    QString m_i2pOutproxy;
    bool m_executeInitialScript = false;
    bool m_addLocatioHeaders = false;
    int m_type = 0;
    int m_proxyEnabled = 0;
    QPointer<ObjectBase> m_proxy;
    QPointer<ObjectBase> m_target;
    QVariantList m_headers;
};
