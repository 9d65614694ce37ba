#include "core/db/VelmoQSqlDatabase.h"

#include "core/db/DbLog.h"

#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <exception>

namespace {

const char* const InvalidMessage = "database connection is invalid";
const char* const NonOwnerMessage = "database connection used from a non-owner thread";
const char* const NonOwnerCloseMessage = "database connection closed from a non-owner thread";
const char* const NotOpenMessage = "database connection is not open";
const char* const EmptyOperationMessage = "transaction operation is empty";
const char* const BeginFallback = "unable to start database transaction";
const char* const CommitFallback = "unable to commit database transaction";
const char* const MutexedCommitFallback = "database commit failed";
const char* const OperationFallback = "transaction operation failed";
const char* const UnknownExceptionMessage = "transaction operation threw an unknown exception";

void setText(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

} // namespace

QString databaseErrorText(const QSqlDatabase& database, const QString& fallback)
{
    const QString text = database.lastError().text().trimmed();
    return text.isEmpty() ? fallback : text;
}

VelmoQSqlDatabase::VelmoQSqlDatabase() = default;

void VelmoQSqlDatabase::setConnection(const QSqlDatabase& connection)
{
    QMutexLocker locker(&m_transactionLock);
    QSqlDatabase::operator=(connection);
}

QThread* VelmoQSqlDatabase::ownerThread() const
{
    // The driver is created with the connection, on the thread that registered it.
    const QSqlDriver* sqlDriver = isValid() ? driver() : nullptr;
    return sqlDriver ? sqlDriver->thread() : nullptr;
}

bool VelmoQSqlDatabase::executeTransaction(const QString& name, const Operation& operation, QString* error)
{
    QMutexLocker locker(&m_transactionLock);

    auto fail = [&](const QString& message) {
        setText(error, message);
        qCCritical(acquisitionDbLog).noquote() << name << message;
        return false;
    };

    if (!isValid())
        return fail(QString::fromLatin1(InvalidMessage));
    if (ownerThread() != QThread::currentThread())
        return fail(QString::fromLatin1(NonOwnerMessage));
    if (!isOpen())
        return fail(QString::fromLatin1(NotOpenMessage));
    if (!operation)
        return fail(QString::fromLatin1(EmptyOperationMessage));

    if (!transaction())
        return fail(databaseErrorText(*this, QString::fromLatin1(BeginFallback)));

    auto rollBack = [&]() {
        if (!rollback()) {
            qCCritical(acquisitionDbLog).noquote() << name << "rollback failed" << lastError().text();
        }
    };

    QString operationError;
    bool succeeded = false;
    try {
        QSqlDatabase& connection = *this;
        succeeded = operation(connection, &operationError);
    } catch (const std::exception& exception) {
        operationError = QString::fromLocal8Bit(exception.what());
        succeeded = false;
    } catch (...) {
        operationError = QString::fromLatin1(UnknownExceptionMessage);
        succeeded = false;
    }

    if (succeeded) {
        if (commit()) {
            setText(error, QString());
            return true;
        }
        const QString message = databaseErrorText(*this, QString::fromLatin1(CommitFallback));
        fail(message);
        rollBack();
        return false;
    }

    const QString message = operationError.trimmed().isEmpty()
                                ? databaseErrorText(*this, QString::fromLatin1(OperationFallback))
                                : operationError;
    fail(message);
    rollBack();
    return false;
}

bool VelmoQSqlDatabase::close(QString* connectionName, QString* error)
{
    QMutexLocker locker(&m_transactionLock);
    setText(connectionName, QString());
    setText(error, QString());

    if (!isValid())
        return true;

    if (ownerThread() != QThread::currentThread()) {
        const QString message = QString::fromLatin1(NonOwnerCloseMessage);
        setText(error, message);
        qCCritical(acquisitionDbLog).noquote() << "VelmoQSqlDatabase::close" << message;
        return false;
    }

    setText(connectionName, QSqlDatabase::connectionName());
    if (isOpen())
        QSqlDatabase::close();
    QSqlDatabase::operator=(QSqlDatabase());
    return true;
}

bool VelmoQSqlDatabase::mutexedTransaction(const QString& name)
{
    m_transactionLock.lock();
    const bool valid = isValid();
    const bool owned = valid && ownerThread() == QThread::currentThread();
    if (owned && isOpen() && transaction())
        return true;

    const QString message = (valid && !owned) ? QString::fromLatin1(NonOwnerMessage)
                                              : databaseErrorText(*this, QString::fromLatin1(BeginFallback));
    qCCritical(acquisitionDbLog).noquote() << name << message;
    m_transactionLock.unlock();
    return false;
}

bool VelmoQSqlDatabase::mutexedTransactionCommit()
{
    // The lock is held since the successful mutexedTransaction.
    QString message;
    if (!isValid()) {
        message = QString::fromLatin1(InvalidMessage);
    } else if (ownerThread() != QThread::currentThread()) {
        message = QString::fromLatin1(NonOwnerMessage);
    } else if (!isOpen()) {
        message = QString::fromLatin1(NotOpenMessage);
    } else if (commit()) {
        m_transactionLock.unlock();
        return true;
    } else {
        message = databaseErrorText(*this, QString::fromLatin1(MutexedCommitFallback));
        if (!rollback()) {
            qCCritical(acquisitionDbLog).noquote()
                << "VelmoQSqlDatabase::mutexedTransactionCommit rollback failed" << lastError().text();
        }
    }
    qCCritical(acquisitionDbLog).noquote() << "VelmoQSqlDatabase::mutexedTransactionCommit rolling back" << message;
    m_transactionLock.unlock();
    return false;
}
