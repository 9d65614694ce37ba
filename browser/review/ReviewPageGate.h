#pragma once

#include <QIdentityProxyModel>

// The rows of a paged review model as its list view shows them. Qt's list view
// asks a model for more rows as soon as it is handed one, whatever it shows, and
// does not ask when it recycles a row item for the last row; this proxy passes
// a request on only once the last loaded row was read, and makes one itself
// then, so that the next page is read exactly when the list reaches the end of
// what it holds. Interface thread.
class ReviewPageGate : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* source READ sourceModel WRITE setSource NOTIFY sourceChanged)

public:
    explicit ReviewPageGate(QObject* parent = nullptr);

    static void registerQmlType();

    void setSource(QAbstractItemModel* model);
    QVariant data(const QModelIndex& index, int role) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void sourceChanged();

private:
    void forgetLastRow() { m_lastRowRead = false; }

    void fetchAfterLastRow();

    mutable bool m_lastRowRead = false;
    mutable bool m_fetchQueued = false;
};
