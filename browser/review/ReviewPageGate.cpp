/*
 * Holds back requests for more rows until the last loaded row has been read. `data` notes that
 * read and queues `fetchAfterLastRow`, which goes through `fetchMore` to the source; inserted rows
 * or a reset clear the note, so a new page must itself be read to its end first.
 */
#include "browser/review/ReviewPageGate.h"

#include <QQmlEngine>

ReviewPageGate::ReviewPageGate(QObject* parent) : QIdentityProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &ReviewPageGate::forgetLastRow);
    connect(this, &QAbstractItemModel::modelReset, this, &ReviewPageGate::forgetLastRow);
}

void ReviewPageGate::registerQmlType()
{
    qmlRegisterType<ReviewPageGate>("Quorvex.Review", 1, 0, "ReviewPageGate");
}

void ReviewPageGate::setSource(QAbstractItemModel* model)
{
    if (model == sourceModel())
        return;
    m_lastRowRead = false;
    setSourceModel(model);
    emit sourceChanged();
}

QVariant ReviewPageGate::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && !index.parent().isValid() && index.row() == rowCount() - 1) {
        m_lastRowRead = true;
        if (!m_fetchQueued && canFetchMore(QModelIndex())) {
            m_fetchQueued = true;
            // Queued because fetching may insert rows, which must not happen while a view is still
            // inside `data`; `m_fetchQueued` keeps repeated reads of the last row to one waiting
            // call.
            QMetaObject::invokeMethod(const_cast<ReviewPageGate*>(this), &ReviewPageGate::fetchAfterLastRow,
                                      Qt::QueuedConnection);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

void ReviewPageGate::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !m_lastRowRead)
        return;
    QIdentityProxyModel::fetchMore(parent);
}

void ReviewPageGate::fetchAfterLastRow()
{
    m_fetchQueued = false;
    if (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}
