#pragma once

#include "core/objects/NotificationBase.h"
#include "velmo_lib_export.h"

#include <QPointer>
#include <QVariant>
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
    Q_PROPERTY(int proxyEnabled READ proxyEnabled WRITE setProxyEnabled NOTIFY connectionChanged)
    Q_PROPERTY(Proxy* proxy READ proxy WRITE setProxy NOTIFY connectionChanged)
    Q_PROPERTY(QString i2pOutproxy READ i2pOutproxy WRITE setI2pOutproxy NOTIFY connectionChanged)
    Q_PROPERTY(bool isHibernated READ isHibernated WRITE setIsHibernated NOTIFY isHibernatedChanged)
    Q_PROPERTY(bool isPoppedOut READ isPoppedOut WRITE setIsPoppedOut NOTIFY isPoppedOutChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int tabCount READ tabCount WRITE setTabCount NOTIFY tabCountChanged)
    Q_PROPERTY(int tabCountEcho READ tabCountEcho WRITE setTabCountEcho NOTIFY tabCountEchoChanged)
    Q_PROPERTY(Target* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QVariantList headers READ headers WRITE setHeaders NOTIFY headersChanged)
    Q_PROPERTY(bool isGroup READ isGroup WRITE setIsGroup NOTIFY isGroupChanged)
    Q_PROPERTY(bool addLocatioHeaders READ addLocatioHeaders WRITE setAddLocatioHeaders NOTIFY addLocatioHeadersChanged)
    Q_PROPERTY(bool initialScriptExecuted READ initialScriptExecuted WRITE setInitialScriptExecuted NOTIFY
                   initialScriptExecutedChanged)
    Q_PROPERTY(bool executeInitialScript READ executeInitialScript WRITE setExecuteInitialScript NOTIFY
                   executeInitialScriptChanged)
    Q_PROPERTY(QString initialScript READ initialScript WRITE setInitialScript NOTIFY initialScriptChanged)
    Q_PROPERTY(QString userAgent READ userAgent WRITE setUserAgent NOTIFY userAgentChanged)
    Q_PROPERTY(QString bulkWebUrls READ bulkWebUrls WRITE setBulkWebUrls NOTIFY bulkWebUrlsChanged)
    Q_PROPERTY(QString bulkWebUrlsList READ bulkWebUrlsList WRITE setBulkWebUrlsList NOTIFY bulkWebUrlsListChanged)
    Q_PROPERTY(WorkspaceBase* workspace READ workspace WRITE setWorkspace NOTIFY workspaceChanged)

public:
    explicit Resource(QObject* parent = nullptr) : NotificationBase(parent) {}

    QString crc() const override { return QLatin1Char('R') + ObjectBase::crc(); }

    int proxyEnabled() const { return m_proxyEnabled; }
    Proxy* proxy() const;
    QString i2pOutproxy() const { return m_i2pOutproxy; }
    bool isHibernated() const { return m_isHibernated; }
    bool isPoppedOut() const { return m_isPoppedOut; }
    int type() const { return m_type; }
    int tabCount() const { return m_tabCount; }
    int tabCountEcho() const { return m_tabCountEcho; }
    Target* target() const;
    bool isGroup() const { return m_isGroup; }
    bool addLocatioHeaders() const { return m_addLocatioHeaders; }
    bool initialScriptExecuted() const { return m_initialScriptExecuted; }
    bool executeInitialScript() const { return m_executeInitialScript; }
    QString initialScript() const { return m_initialScript; }
    QString userAgent() const { return m_userAgent; }
    QString bulkWebUrls() const { return m_bulkWebUrls; }
    QString bulkWebUrlsList() const { return m_bulkWebUrlsList; }
    WorkspaceBase* workspace() const;

    void setProxyEnabled(int value);
    // Setting the proxy already held (or null when none is) does nothing.
    void setProxy(Proxy* value);
    void setI2pOutproxy(const QString& value);
    void setIsHibernated(bool value);
    void setIsPoppedOut(bool value);
    // These three store without a signal.
    void setType(int value) { m_type = value; }
    void setTabCount(int value) { m_tabCount = value; }
    void setTabCountEcho(int value) { m_tabCountEcho = value; }
    void setTarget(Target* value);
    void setIsGroup(bool value);
    void setAddLocatioHeaders(bool value);
    void setInitialScriptExecuted(bool value);
    void setExecuteInitialScript(bool value);
    void setInitialScript(const QString& value);
    void setUserAgent(const QString& value);
    void setBulkWebUrls(const QString& value);
    void setBulkWebUrlsList(const QString& value);
    void setWorkspace(WorkspaceBase* workspace);

    // The extra request headers: ObjectBase entries (name, value; the id is the
    // header's key in the settings database), children of the resource.
    QVariantList headers() const { return m_headers; }
    // Only the resource changes the list.
    void setHeaders(const QVariantList&) {}
    // Releases every header object (each deleted later); no signal.
    void freeHeaders();
    // Appends the header; no signal.
    void addHeader(ObjectBase* header);
    // The first header of exactly that name (as its list element), or a null variant.
    QVariant getHeaderByName(const QString& name) const;

public slots:
    // Appends a new empty header; headersChanged follows 100 ms later.
    void addHeader();
    // Deletes the header's row through the settings database (a DravoDatabase)
    // and the header; with emitSignal, headersChanged follows 100 ms later.
    void removeHeader(const QVariant& entry, QObject* database, bool emitSignal = true);
    // The location headers are kept by the settings database's Location.
    void addLocationHeaders(const QString& locationData, QObject* database);
    void removeLocationHeaders(QObject* database);

signals:
    void connectionChanged();
    void isHibernatedChanged();
    void isPoppedOutChanged();
    void typeChanged();
    void tabCountChanged();
    void tabCountEchoChanged();
    void targetChanged();
    void headersChanged();
    void isGroupChanged();
    void addLocatioHeadersChanged();
    void initialScriptExecutedChanged();
    void executeInitialScriptChanged();
    void initialScriptChanged();
    void userAgentChanged();
    void bulkWebUrlsChanged();
    void bulkWebUrlsListChanged();
    void workspaceChanged();

private:
    int m_proxyEnabled = 0;
    QPointer<ObjectBase> m_proxy;
    QString m_i2pOutproxy;
    bool m_isHibernated = false;
    bool m_isPoppedOut = false;
    int m_type = 0;
    int m_tabCount = 0;
    int m_tabCountEcho = 0;
    QPointer<ObjectBase> m_target;
    QVariantList m_headers;
    bool m_isGroup = false;
    bool m_addLocatioHeaders = false;
    bool m_initialScriptExecuted = false;
    bool m_executeInitialScript = false;
    QString m_initialScript;
    QString m_userAgent;
    QString m_bulkWebUrls;
    QString m_bulkWebUrlsList;
    QPointer<WorkspaceBase> m_workspace;
};
