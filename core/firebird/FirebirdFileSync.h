#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>

// Durable commits on a database whose forced writes are off: the engine hands
// a committed transaction's pages to the file, and sync() puts the file on
// disk. With forced writes on every page write is synchronous already, and
// sync() has nothing to do.
class VELMO_LIB_EXPORT FirebirdFileSync
{
public:
    FirebirdFileSync() = default;
    ~FirebirdFileSync();
    FirebirdFileSync(const FirebirdFileSync&) = delete;
    FirebirdFileSync& operator=(const FirebirdFileSync&) = delete;

    // Reads the write mode of the connection's database and, when its writes
    // are asynchronous, opens its file for syncing. False with errorText set
    // when either fails.
    bool attach(const QSqlDatabase& db);
    // Flushes the database file to disk; false with errorText set on failure.
    bool sync();
    void detach();
    // True when the database writes asynchronously and sync() flushes it.
    bool active() const { return fd >= 0; }
    QString errorText() const { return error; }

    // Test seam: the call that flushes a file, fdatasync unless replaced; one
    // for the whole process. Null restores fdatasync.
    using SyncFunction = int (*)(int fd);
    static void setSyncFunction(SyncFunction function);

private:
    int fd = -1;
    QString error;
};
