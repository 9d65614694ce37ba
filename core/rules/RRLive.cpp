#include "core/rules/RRLive.h"

#include "core/logging/AccessLog.h"
#include "core/objects/Alerts.h"
#include "core/records/RequestResponse.h"
#include "core/records/TimeStamp.h"

#include <QDateTime>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

namespace {

bool isSyntheticBlockedNavigation(const RequestResponse* exchange)
{
    return exchange->property("zolt_synthetic_blocked_navigation").toBool();
}

QList<RequestResponse*> livePointers(const QList<QPointer<RequestResponse>>& list)
{
    QList<RequestResponse*> pointers;
    pointers.reserve(list.size());
    for (const QPointer<RequestResponse>& exchange : list) {
        if (exchange)
            pointers.append(exchange.data());
    }
    return pointers;
}

} // namespace

RRLive::RRLive(Alerts* alerts, QObject* parent)
    : QObject(parent), m_alerts(alerts), m_logger(new AccessLog::Logger(parent ? parent : this)),
      m_treeModel(new QStandardItemModel(this))
{}

// The exchanges are left to their owners; their connections to the list end with it.
RRLive::~RRLive() = default;

bool RRLive::enabled() const
{
    QReadLocker locker(&m_lock);
    return m_enabled;
}

bool RRLive::showPassed() const
{
    QReadLocker locker(&m_lock);
    return m_showPassed;
}

bool RRLive::showBlocked() const
{
    QReadLocker locker(&m_lock);
    return m_showBlocked;
}

RequestResponse* RRLive::currentRequest() const
{
    QReadLocker locker(&m_lock);
    return m_current.data();
}

bool RRLive::storeSwitch(bool* member, bool value)
{
    QWriteLocker locker(&m_lock);
    if (*member == value)
        return false;
    *member = value;
    return true;
}

void RRLive::setEnabled(bool enabled)
{
    if (storeSwitch(&m_enabled, enabled))
        emit enabledChanged();
}

void RRLive::setShowPassed(bool show)
{
    if (!storeSwitch(&m_showPassed, show))
        return;
    emitRequestsChangedOnOwnerThread();
    emit showPassedChanged();
}

void RRLive::setShowBlocked(bool show)
{
    if (!storeSwitch(&m_showBlocked, show))
        return;
    emitRequestsChangedOnOwnerThread();
    emit showBlockedChanged();
}

void RRLive::setCurrentRequest(RequestResponse* exchange)
{
    {
        QWriteLocker locker(&m_lock);
        if (m_current.data() == exchange)
            return;
        m_current = exchange;
    }
    emit currentRequestChanged();
}

QList<RequestResponse*> RRLive::requests() const
{
    QReadLocker locker(&m_lock);
    if (m_showPassed && m_showBlocked)
        return livePointers(m_all);
    if (m_showBlocked)
        return livePointers(m_blocked);
    if (m_showPassed)
        return livePointers(m_passed);
    return {};
}

void RRLive::watchLocked(RequestResponse* exchange)
{
    if (m_watched.contains(exchange))
        return;
    m_watched.insert(exchange);
    connect(
        exchange, &QObject::destroyed, this, [this, exchange] { forgetDestroyed(exchange); }, Qt::DirectConnection);
}

void RRLive::forgetDestroyed(RequestResponse* exchange)
{
    // The pointers of a destroyed exchange have turned null: drop those entries.
    const auto isGone = [](const QPointer<RequestResponse>& entry) { return entry.isNull(); };
    QWriteLocker locker(&m_lock);
    m_watched.remove(exchange);
    m_all.removeIf(isGone);
    m_passed.removeIf(isGone);
    m_blocked.removeIf(isGone);
    m_mainFrames.removeIf(isGone);
}

void RRLive::addRequest(RequestResponse* exchange)
{
    addRequest(exchange, true);
}

void RRLive::addRequest(RequestResponse* exchange, bool raiseAlert)
{
    if (!exchange)
        return;
    {
        QWriteLocker locker(&m_lock);
        watchLocked(exchange);
        if (exchange->requestResourceTypeId() == 0 && !isSyntheticBlockedNavigation(exchange))
            m_mainFrames.prepend(exchange);
        m_all.prepend(exchange);
        if (exchange->blocked())
            m_blocked.prepend(exchange);
        else
            m_passed.prepend(exchange);
    }
    if (QThread::currentThread() == thread()) {
        addRequestToUi(exchange, raiseAlert);
        return;
    }
    QPointer<RequestResponse> target(exchange);
    QMetaObject::invokeMethod(
        this,
        [this, target, raiseAlert] {
            if (target)
                addRequestToUi(target, raiseAlert);
        },
        Qt::QueuedConnection);
}

QStandardItem* RRLive::appendRow(RequestResponse* exchange, QStandardItem* parentItem)
{
    auto* item = new QStandardItem(exchange->requestUrl().toString());
    item->setEditable(false);
    exchange->treeParentItem = parentItem;
    parentItem->appendRow(item);
    exchange->treeItem = item;
    m_rowExchanges.insert(item, exchange);
    return item;
}

void RRLive::addRequestToUi(RequestResponse* exchange, bool raiseAlert)
{
    if (!exchange)
        return;
    RequestResponse* parentExchange = nullptr;
    bool blocked = false;
    {
        QReadLocker locker(&m_lock);
        parentExchange = exchange->parent();
        blocked = exchange->blocked();
    }
    QStandardItem* parentItem =
        parentExchange && parentExchange->treeItem ? parentExchange->treeItem : m_treeModel->invisibleRootItem();
    appendRow(exchange, parentItem);
    emit treeModelChanged();
    if (blocked && raiseAlert)
        addBlockedAlertOnOwnerThread();
    emit requestsChanged();
}

void RRLive::markRequestBlocked(RequestResponse* exchange, const QString& reason)
{
    if (!exchange)
        return;
    {
        QWriteLocker locker(&m_lock);
        watchLocked(exchange);
        exchange->setBlockedReason(reason);
        exchange->setBlocked(true);
        const qsizetype passed = m_passed.indexOf(exchange);
        if (passed >= 0)
            m_passed.removeAt(passed);
        if (!m_blocked.contains(exchange))
            m_blocked.prepend(exchange);
    }
    emitRequestsChangedOnOwnerThread();
}

void RRLive::blockRequest(RequestResponse* exchange)
{
    if (!exchange)
        return;
    markRequestBlocked(exchange, exchange->blockedReason());
    addBlockedAlertOnOwnerThread();
}

RequestResponse* RRLive::getRequest(quint64 id) const
{
    QReadLocker locker(&m_lock);
    for (const QPointer<RequestResponse>& exchange : m_all) {
        if (exchange && quint64(exchange->id()) == id && !isSyntheticBlockedNavigation(exchange))
            return exchange.data();
    }
    return nullptr;
}

RequestResponse* RRLive::getRenderersMainFrame(quint64 renderer) const
{
    QReadLocker locker(&m_lock);
    return m_rendererMainFrames.value(renderer).data();
}

void RRLive::setRenderersMainFrame(quint64 renderer, RequestResponse* exchange, bool reparent)
{
    QWriteLocker locker(&m_lock);
    RequestResponse* previous = m_rendererMainFrames.value(renderer).data();
    m_rendererMainFrames.insert(renderer, exchange);
    if (!reparent || !previous || previous == exchange)
        return;
    previous->setParent(exchange);
    for (const QPointer<RequestResponse>& mainFrame : std::as_const(m_mainFrames)) {
        if (mainFrame && mainFrame->parent() == previous)
            mainFrame->setParent(exchange);
    }
}

void RRLive::log(RequestResponse* exchange)
{
    m_logger->log(exchange);
}

void RRLive::emitRequestsChangedOnOwnerThread()
{
    if (QThread::currentThread() == thread())
        emit requestsChanged();
    else
        QMetaObject::invokeMethod(this, &RRLive::requestsChanged, Qt::QueuedConnection);
}

void RRLive::addBlockedAlertOnOwnerThread()
{
    if (QThread::currentThread() == thread())
        raiseBlockedAlert();
    else
        QMetaObject::invokeMethod(this, &RRLive::raiseBlockedAlert, Qt::QueuedConnection);
}

void RRLive::raiseBlockedAlert()
{
    if (!m_alerts)
        return;
    auto* alert = new Alert(TimeStamp::ForGUI(QDateTime::currentDateTimeUtc()), tr("request/response"), tr("blocked"),
                            tr("rule"), parent());
    m_alerts->add(alert, tr("NOTIFICATION"), tr("You have new alerts!"));
}

void RRLive::resetResourceForRenderer(qint64 renderer)
{
    QWriteLocker locker(&m_lock);
    m_rendererMainFrames.insert(quint64(renderer), nullptr);
}

void RRLive::renderProcessIdChanged(quint64 lastId, quint64 id)
{
    QWriteLocker locker(&m_lock);
    m_rendererMainFrames.insert(id, m_rendererMainFrames.value(lastId));
}

void RRLive::forgetRows(QStandardItem* item)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        if (QStandardItem* child = item->child(row))
            forgetRows(child);
    }
    const QPointer<RequestResponse> exchange = m_rowExchanges.take(item);
    if (exchange && exchange->treeItem == item) {
        exchange->treeItem = nullptr;
        exchange->treeParentItem = nullptr;
    }
}

void RRLive::renderProcessIdAchieved(quint64 id, quint64 parentId)
{
    QWriteLocker locker(&m_lock);
    RequestResponse* parentFrame = m_rendererMainFrames.value(parentId).data();
    const ExchangeList mainFrames = m_mainFrames;
    for (const QPointer<RequestResponse>& mainFrame : mainFrames) {
        if (!mainFrame || quint64(mainFrame->renderId()) != id)
            continue;
        mainFrame->setParent(parentFrame);
        if (!mainFrame || !mainFrame->parent())
            continue;
        if (QStandardItem* row = mainFrame->treeItem; row && mainFrame->treeParentItem) {
            QStandardItem* from = mainFrame->treeParentItem;
            forgetRows(row);
            from->removeRow(row->row());
        }
        if (parentFrame && parentFrame->treeItem)
            appendRow(mainFrame, parentFrame->treeItem);
    }
}

void RRLive::flush()
{
    ExchangeList listed;
    {
        QWriteLocker locker(&m_lock);
        listed = m_all;
        m_current = nullptr;
        m_all.clear();
        m_passed.clear();
        m_blocked.clear();
        m_mainFrames.clear();
        m_rendererMainFrames.clear();
    }
    emit currentRequestChanged();
    for (auto row = m_rowExchanges.cbegin(); row != m_rowExchanges.cend(); ++row) {
        if (row.value() && row.value()->treeItem == row.key()) {
            row.value()->treeItem = nullptr;
            row.value()->treeParentItem = nullptr;
        }
    }
    m_rowExchanges.clear();
    m_treeModel->clear();
    QSet<RequestResponse*> disposed;
    for (const QPointer<RequestResponse>& exchange : std::as_const(listed)) {
        if (exchange && !disposed.contains(exchange.data())) {
            disposed.insert(exchange.data());
            exchange->deleteLater();
        }
    }
    emit requestsChanged();
    emit treeModelChanged();
}
