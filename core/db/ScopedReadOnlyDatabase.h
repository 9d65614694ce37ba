#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>

// A short-lived read-only connection to an acquisition database file, opened on
// the calling thread for one read and closed and unregistered when it goes out
// of scope. Usable on any thread, also while the file is open elsewhere.
class VELMO_LIB_EXPORT ScopedReadOnlyDatabase
{
public:
    explicit ScopedReadOnlyDatabase(const QString& path);
    ~ScopedReadOnlyDatabase();

    ScopedReadOnlyDatabase(const ScopedReadOnlyDatabase&) = delete;
    ScopedReadOnlyDatabase& operator=(const ScopedReadOnlyDatabase&) = delete;

    // "evidence-read-<uuid>", empty when no connection was registered.
    QString connectionName;
    QSqlDatabase database;
    // Empty when the connection is open.
    QString errorText;

    // A path that names a file rather than an in-memory or URI database.
    static bool isPersistentPath(const QString& path);
};
