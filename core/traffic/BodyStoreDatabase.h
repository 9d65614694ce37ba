#pragma once

#include "core/firebird/FirebirdFileSync.h"
#include "core/traffic/RequestResponseBodyStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

// The body store's own connection to the traffic database, shared by its
// schema, reader and writer on the store thread: readiness, the last error,
// the driver's error texts, durable commits, the disk-space check, and the end
// of writing after a full disk or a lost connection.
class BodyStoreDatabase
{
public:
    using Store = RequestResponseBodyStore;
    using Result = Store::Result;
    using Code = Result::Code;
    using BodyKey = Store::BodyKey;
    using BodyInfo = Store::BodyInfo;
    using Options = Store::Options;

    BodyStoreDatabase(const QString& databasePath, const QString& userName, const QString& password,
                      const Options& options);
    ~BodyStoreDatabase();
    BodyStoreDatabase(const BodyStoreDatabase&) = delete;
    BodyStoreDatabase& operator=(const BodyStoreDatabase&) = delete;

    const Options& options() const { return m_options; }
    QSqlDatabase& connection() { return db; }

    // Adds the store's own named connection and opens it; false with the last
    // error set when it cannot be opened or prepared for syncing.
    bool open();
    // Closes and removes the connection; a lost connection is only released.
    void close();

    bool isReady() const { return ready; }
    void setReady(bool value) { ready = value; }
    QString lastError() const { return m_lastError; }
    void setLastError(const QString& text) { m_lastError = text; }

    // Called once when writing ends for good, with the reason.
    void setWritingStoppedHandler(std::function<void(const QString&)> handler);
    bool writingStopped() const { return !stopText.isEmpty(); }
    bool connectionLost() const { return lost; }

    static QString sqlError(const QString& context, const QSqlDatabase& db);
    static QString sqlError(const QString& context, const QSqlQuery& query);
    static QString quoted(const QString& identifier);
    static Result failure(Code code, const QString& text);
    // A success that carries the body's identity and sizes.
    static Result bodyResult(const BodyInfo& info);
    static QString unavailableText(const QString& lastError);

    // A DatabaseError whose text also becomes the last error. An I/O error
    // marks the connection lost: no statement, commit or rollback runs on it again.
    Result databaseError(const QString& context, const QSqlQuery& query);
    Result databaseError(const QString& context);

    // The shared check of readiness and body key (and expected size).
    Result validateCaptureArguments(const BodyKey& key, qint64 expectedSize) const;

    // Begins a write transaction once writing may go on and the disk has room.
    Result beginWrite(const QString& context);
    // Commits and puts the commit on disk; a failed commit is rolled back.
    Result commitTransaction(const QString& context);
    // Puts what was committed on disk; a DatabaseError when that fails.
    Result syncCommit();
    // Rolls back the open transaction, never on a lost connection.
    void rollback();
    Result rolledBack(const Result& result);
    // Ends writing for good with the reason; answers the StorageError callers get.
    Result stopWriting(const QString& reason);
    // The StorageError of a store whose writing has ended.
    Result writingStoppedResult() const;

private:
    bool isIoError(const QSqlError& error) const;
    void noteError(const QSqlError& error);

    QString databasePath;
    // Where the free space is looked up.
    QByteArray databaseFolder;
    QString userName;
    QString password;
    Options m_options;
    QString connectionName;
    QSqlDatabase db;
    FirebirdFileSync fileSync;
    QString m_lastError;
    bool ready = false;
    bool lost = false;
    QString stopText;
    std::function<void(const QString&)> onWritingStopped;
};
