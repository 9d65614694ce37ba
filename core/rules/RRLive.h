#pragma once

#include "velmo_lib_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QSet>
#include <QStandardItemModel>

class Alerts;
class RequestResponse;

namespace AccessLog {
class Logger;
}

// The captured exchanges of a browsing session, for an interface that shows
// them as they happen: all, passed, blocked and main-frame lists (newest
// first), the list the two filter switches select, a tree of request URLs
// nested under their parent exchange's row, each renderer's main-frame
// exchange, blocking with an alert, and the access log.
//
// Exchanges given to addRequest are disposed of by flush; one destroyed
// elsewhere meanwhile leaves the lists at once. Any thread may add, mark and
// block: the tree and the alerts are changed on the thread that owns the list.
class VELMO_LIB_EXPORT RRLive : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStandardItemModel* treeModel READ treeModel WRITE setTreeModel NOTIFY treeModelChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool showPassed READ showPassed WRITE setShowPassed NOTIFY showPassedChanged)
    Q_PROPERTY(bool showBlocked READ showBlocked WRITE setShowBlocked NOTIFY showBlockedChanged)
    Q_PROPERTY(QList<RequestResponse*> requests READ requests WRITE setRequests NOTIFY requestsChanged)
    Q_PROPERTY(RequestResponse* currentRequest READ currentRequest WRITE setCurrentRequest NOTIFY currentRequestChanged)

public:
    // No alerts list: blocking raises no alert.
    explicit RRLive(Alerts* alerts, QObject* parent = nullptr);
    ~RRLive() override;

    QStandardItemModel* treeModel() const { return m_treeModel; }
    void setTreeModel(QStandardItemModel*) {}
    bool enabled() const;
    void setEnabled(bool enabled);
    bool showPassed() const;
    void setShowPassed(bool show);
    bool showBlocked() const;
    void setShowBlocked(bool show);
    // Newest first: all exchanges, the blocked or the passed ones, or none.
    QList<RequestResponse*> requests() const;
    void setRequests(const QList<RequestResponse*>&) {}
    RequestResponse* currentRequest() const;
    void setCurrentRequest(RequestResponse* exchange);

    void addRequest(RequestResponse* exchange);
    // raiseAlert: an exchange that is blocked when its row is added raises the
    // blocked alert.
    void addRequest(RequestResponse* exchange, bool raiseAlert);
    // Owner thread only.
    void addRequestToUi(RequestResponse* exchange, bool raiseAlert);
    // Moves the exchange to the blocked list with the reason; no alert.
    void markRequestBlocked(RequestResponse* exchange, const QString& reason);
    // Marks the exchange blocked with its own reason and raises the alert.
    void blockRequest(RequestResponse* exchange);
    // The newest real exchange of the id (entries for blocked navigations skipped).
    RequestResponse* getRequest(quint64 id) const;
    RequestResponse* getRenderersMainFrame(quint64 renderer) const;
    // reparent: the new main frame becomes the parent of the renderer's
    // previous one and of the main frames that hung under it.
    void setRenderersMainFrame(quint64 renderer, RequestResponse* exchange, bool reparent);
    void log(RequestResponse* exchange);
    AccessLog::Logger* getLogger() const { return m_logger; }
    void emitRequestsChangedOnOwnerThread();
    void addBlockedAlertOnOwnerThread();

public slots:
    void resetResourceForRenderer(qint64 renderer);
    // Nests the rows of the renderer's main frames under the parent renderer's.
    void renderProcessIdAchieved(quint64 id, quint64 parentId);
    // Empties every list and the tree and disposes of the listed exchanges.
    void flush();
    void renderProcessIdChanged(quint64 lastId, quint64 id);

signals:
    void showBlockedChanged();
    void showPassedChanged();
    void requestsChanged();
    void currentRequestChanged();
    void enabledChanged();
    void treeModelChanged();

private:
    using ExchangeList = QList<QPointer<RequestResponse>>;

    void raiseBlockedAlert();
    // Sets a switch under the lock; false when it already had the value.
    bool storeSwitch(bool* member, bool value);
    // Drops an exchange destroyed elsewhere from every list (watched under the lock).
    void watchLocked(RequestResponse* exchange);
    void forgetDestroyed(RequestResponse* exchange);
    QStandardItem* appendRow(RequestResponse* exchange, QStandardItem* parentItem);
    // Clears the tree references of the exchanges whose rows go with the item.
    void forgetRows(QStandardItem* item);

    Alerts* const m_alerts;
    AccessLog::Logger* const m_logger;
    QStandardItemModel* const m_treeModel;
    bool m_enabled = false;
    bool m_showPassed = true;
    bool m_showBlocked = true;
    mutable QReadWriteLock m_lock;
    ExchangeList m_all;
    ExchangeList m_passed;
    ExchangeList m_blocked;
    ExchangeList m_mainFrames;
    QPointer<RequestResponse> m_current;
    QMap<quint64, QPointer<RequestResponse>> m_rendererMainFrames;
    QSet<RequestResponse*> m_watched;
    // Owner thread: the exchange each row shows.
    QHash<QStandardItem*, QPointer<RequestResponse>> m_rowExchanges;
};
