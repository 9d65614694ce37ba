#pragma once

#include "velmo_lib_export.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class QThread;

// The connection handle of an acquisition database: a QSqlDatabase that is used
// on the thread that created its connection only, with a non-recursive lock that
// serialises transactions. Every write runs as one named transaction through
// executeTransaction, which commits or rolls back and reports one error text.
class VELMO_LIB_EXPORT VelmoQSqlDatabase : public QSqlDatabase
{
public:
    // Runs inside the transaction; returns false (with a text) to roll back.
    using Operation = std::function<bool(QSqlDatabase& database, QString* error)>;

    VelmoQSqlDatabase();
    VelmoQSqlDatabase(const VelmoQSqlDatabase&) = delete;
    VelmoQSqlDatabase& operator=(const VelmoQSqlDatabase&) = delete;

    // Makes the handle refer to a connection (one made by QSqlDatabase::addDatabase).
    void setConnection(const QSqlDatabase& connection);

    // The thread that created the connection; null for an invalid handle.
    QThread* ownerThread() const;

    bool executeTransaction(const QString& name, const Operation& operation, QString* error);

    // Closes the connection and detaches the handle from it, on the owner thread
    // only. Removing the named connection from the registry is left to the caller.
    bool close(QString* connectionName, QString* error);

    // A transaction that spans several calls: mutexedTransactionCommit is called
    // only after mutexedTransaction returned true, on the same thread.
    bool mutexedTransaction(const QString& name);
    bool mutexedTransactionCommit();

private:
    QMutex m_transactionLock;
};

// The connection's last error text, trimmed; the fallback when that is empty.
VELMO_LIB_EXPORT QString databaseErrorText(const QSqlDatabase& database, const QString& fallback);
