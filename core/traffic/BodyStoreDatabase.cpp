/*
 * Runs write transactions on one Firebird connection and turns failures into Result values. A
 * write goes through beginWrite, then the caller's own statements, then commitTransaction, or
 * rolledBack when a statement fails. Two states steer this: a non-empty stopText makes beginWrite
 * refuse further writes, and lost also keeps rollback off a broken connection. An I/O error found
 * by databaseError sets both through noteError, while a full disk sets stopText alone. Neither
 * close nor open clears them.
 */
#include "core/traffic/BodyStoreDatabase.h"

#include "core/firebird/FirebirdEmbedded.h"
#include "core/traffic/BodyStoreSql.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

#include <sys/statvfs.h>

namespace {

const QString NotEnoughDiskSpace = QStringLiteral("not enough disk space");

} // namespace

BodyStoreDatabase::BodyStoreDatabase(const QString& databasePath, const QString& userName, const QString& password,
                                     const Options& options)
    : databasePath(databasePath), databaseFolder(QFile::encodeName(QFileInfo(databasePath).absolutePath())),
      userName(userName), password(password), m_options(options)
{}

BodyStoreDatabase::~BodyStoreDatabase()
{
    close();
}

bool BodyStoreDatabase::open()
{
    FirebirdEmbedded::prepare();
    // A fresh UUID keeps the name unique, because addDatabase replaces an existing connection that
    // has the same name.
    connectionName =
        QStringLiteral("RequestResponseBodyStore_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setDatabaseName(databasePath);
    db.setUserName(userName);
    db.setPassword(password);
    // After a failure here or in the attach below, the connection stays registered under its name
    // until close() removes it.
    if (!db.open()) {
        m_lastError = sqlError(QStringLiteral("unable to open RR Firebird database"), db);
        return false;
    }
    if (!fileSync.attach(db)) {
        m_lastError = QStringLiteral("unable to prepare RR Firebird database syncing: %1").arg(fileSync.errorText());
        db.close();
        return false;
    }
    return true;
}

void BodyStoreDatabase::close()
{
    // Detaching rolls back what a lost connection left open inside the engine,
    // which the engine survives; an explicit rollback there it does not.
    if (db.isOpen())
        db.close();
    // removeDatabase expects that no QSqlDatabase object still refers to the connection, so the
    // member is reset first. Queries made on it must be gone by then as well.
    db = QSqlDatabase();
    fileSync.detach();
    if (!connectionName.isEmpty())
        QSqlDatabase::removeDatabase(connectionName);
    connectionName.clear();
    ready = false;
}

void BodyStoreDatabase::setWritingStoppedHandler(std::function<void(const QString&)> handler)
{
    onWritingStopped = std::move(handler);
}

QString BodyStoreDatabase::sqlError(const QString& context, const QSqlDatabase& db)
{
    return QStringLiteral("%1: %2").arg(context, db.lastError().text());
}

QString BodyStoreDatabase::sqlError(const QString& context, const QSqlQuery& query)
{
    return QStringLiteral("%1: %2").arg(context, query.lastError().text());
}

QString BodyStoreDatabase::quoted(const QString& identifier)
{
    QString inner = identifier;
    // Doubling the inner quotes keeps the identifier in one piece: a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

BodyStoreDatabase::Result BodyStoreDatabase::failure(Code code, const QString& text)
{
    Result result;
    result.code = code;
    result.errorText = text;
    return result;
}

BodyStoreDatabase::Result BodyStoreDatabase::bodyResult(const BodyInfo& info)
{
    Result result;
    result.bodyId = info.id;
    result.nextSequence = info.nextSequence;
    result.capturedSize = info.capturedSize;
    result.committedSize = info.capturedSize;
    return result;
}

QString BodyStoreDatabase::unavailableText(const QString& lastError)
{
    return lastError.isEmpty() ? QStringLiteral("RR body store is unavailable") : lastError;
}

// The engine reports a failed read or write of the database file (a full disk
// among them) as an I/O error of SQL code -902, after which the connection
// cannot be used: Firebird 3 crashes in a rollback on it.
bool BodyStoreDatabase::isIoError(const QSqlError& error) const
{
    return error.nativeErrorCode() == QLatin1String("-902") || error.text().contains(QLatin1String("I/O error"));
}

void BodyStoreDatabase::noteError(const QSqlError& error)
{
    if (lost || !isIoError(error))
        return;
    lost = true;
    // Clearing ready makes validateCaptureArguments answer Unavailable from here on. A stop for
    // lack of disk space leaves ready as it was.
    ready = false;
    stopWriting(QStringLiteral("traffic database I/O error: %1").arg(error.text()));
}

BodyStoreDatabase::Result BodyStoreDatabase::databaseError(const QString& context, const QSqlQuery& query)
{
    m_lastError = sqlError(context, query);
    // The result is built before noteError, because noteError may replace m_lastError with the
    // reason for the stop. The caller still gets a DatabaseError with its own context, and later
    // writes get the StorageError.
    const Result result = failure(Code::DatabaseError, m_lastError);
    noteError(query.lastError());
    return result;
}

BodyStoreDatabase::Result BodyStoreDatabase::databaseError(const QString& context)
{
    m_lastError = sqlError(context, db);
    const Result result = failure(Code::DatabaseError, m_lastError);
    noteError(db.lastError());
    return result;
}

BodyStoreDatabase::Result BodyStoreDatabase::validateCaptureArguments(const BodyKey& key, qint64 expectedSize) const
{
    // Readiness is checked first, so a store that is not ready answers Unavailable even for a bad
    // key. Whether writing has stopped is left to beginWrite.
    if (!ready)
        return failure(Code::Unavailable, unavailableText(m_lastError));
    if (key.captureId.isEmpty() || key.captureId.size() > 128)
        return failure(Code::InvalidArgument, QStringLiteral("capture ID must contain 1 to 128 characters"));
    if (!BodyStoreSql::validDirection(key.direction))
        return failure(Code::InvalidArgument, QStringLiteral("body direction must be request or response"));
    if (key.redirectIndex < 0 || key.attempt < 0)
        return failure(Code::InvalidArgument, QStringLiteral("redirect index and attempt must be non-negative"));
    if (expectedSize < -1)
        return failure(Code::InvalidArgument, QStringLiteral("expected size must be -1 or non-negative"));
    return Result();
}

BodyStoreDatabase::Result BodyStoreDatabase::beginWrite(const QString& context)
{
    if (writingStopped())
        return writingStoppedResult();
    // A minimum of zero or less turns the check off. With 1000 available blocks of 4096 bytes
    // there are 4096000 bytes free, so a minimum of 5000000 ends writing, and space freed later
    // does not resume it.
    if (m_options.minimumFreeBytes > 0) {
        // The file system's own figure for an unprivileged writer; a folder
        // it cannot tell about is not checked.
        struct statvfs volume;
        if (::statvfs(databaseFolder.constData(), &volume) == 0 &&
            qint64(volume.f_bavail) * qint64(volume.f_frsize) < m_options.minimumFreeBytes)
            return stopWriting(NotEnoughDiskSpace);
    }
    // No transaction is open when this fails, so callers return the error without a rollback.
    if (!db.transaction())
        return databaseError(context);
    return Result();
}

BodyStoreDatabase::Result BodyStoreDatabase::commitTransaction(const QString& context)
{
    // databaseError runs before rolledBack, so an I/O error during the commit has already set lost
    // and the rollback is skipped.
    if (!db.commit())
        return rolledBack(databaseError(context));
    return syncCommit();
}

BodyStoreDatabase::Result BodyStoreDatabase::syncCommit()
{
    // The commit has already been made at this point, so a failed sync is reported without a
    // rollback.
    if (fileSync.sync())
        return Result();
    m_lastError = QStringLiteral("sync RR body database: %1").arg(fileSync.errorText());
    return failure(Code::DatabaseError, m_lastError);
}

void BodyStoreDatabase::rollback()
{
    if (!lost)
        db.rollback();
}

// Takes a result that is already built, so its error text was read before the rollback could
// change the connection's last error.
BodyStoreDatabase::Result BodyStoreDatabase::rolledBack(const Result& result)
{
    rollback();
    return result;
}

BodyStoreDatabase::Result BodyStoreDatabase::stopWriting(const QString& reason)
{
    // Only the first reason is kept and handed to the handler. A later stop, such as a lost
    // connection after a full disk, changes neither the text nor the last error.
    if (stopText.isEmpty()) {
        stopText = reason;
        m_lastError = reason;
        if (onWritingStopped)
            onWritingStopped(reason);
    }
    return writingStoppedResult();
}

BodyStoreDatabase::Result BodyStoreDatabase::writingStoppedResult() const
{
    return failure(Code::StorageError, stopText);
}
