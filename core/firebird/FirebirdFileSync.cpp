/*
 * Reads from the connected database itself whether commits need an explicit flush, and if so keeps
 * its own descriptor of the file for sync() to flush. That descriptor is the only switch: while it
 * is -1, sync() reports success without touching the disk, so a caller must have checked the
 * result of attach() first.
 */
#include "core/firebird/FirebirdFileSync.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<FirebirdFileSync::SyncFunction> syncFunction{nullptr};

} // namespace

void FirebirdFileSync::setSyncFunction(SyncFunction function)
{
    syncFunction.store(function);
}

FirebirdFileSync::~FirebirdFileSync()
{
    detach();
}

bool FirebirdFileSync::attach(const QSqlDatabase& db)
{
    // Closes the descriptor of an earlier attach, and leaves fd at -1 should a step below fail.
    detach();
    error.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT MON$FORCED_WRITES, MON$DATABASE_NAME FROM MON$DATABASE")) || !query.next()) {
        error = QStringLiteral("read database write mode: %1").arg(query.lastError().text());
        return false;
    }
    const bool forcedWrites = query.value(0).toInt() != 0;
    const QString file = query.value(1).toString().trimmed();
    query.finish();
    if (forcedWrites)
        return true;
    // Any descriptor of the file flushes all of its pages, the engine's included.
    do {
        // O_CLOEXEC keeps the descriptor out of programs that this process starts.
        fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = QStringLiteral("open database file %1 for syncing: %2")
                    .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

bool FirebirdFileSync::sync()
{
    if (fd < 0)
        return true;
    // Loaded once, so that the test and the call see the same pointer even when setSyncFunction
    // runs in between.
    const SyncFunction replaced = syncFunction.load();
    if ((replaced ? replaced(fd) : ::fdatasync(fd)) == 0)
        return true;
    error = QStringLiteral("sync database file: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

void FirebirdFileSync::detach()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
