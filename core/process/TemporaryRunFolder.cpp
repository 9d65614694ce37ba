/*
 * Gives one run of a program a randomly named folder with a lock file beside it, and clears away
 * the folders of runs that have ended. The lock marks a live run, so path() takes it before it
 * makes the folder, remove() deletes the folder before it lets go of the lock, and removeEnded()
 * deletes a folder only once it holds that lock itself. The names made here and the pattern
 * removeEnded() searches with must stay in step.
 */
#include "core/process/TemporaryRunFolder.h"

#include "core/process/PrivateFiles.h"
#include "core/process/ProcessLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// An array, not a pointer, so that sizeof gives its length: 6 with the closing zero, hence the "-
// 1" where the suffix is cut off.
constexpr char LockSuffix[] = ".lock";
constexpr int NameAttempts = 16;

// Twelve characters out of 36, all inside the [a-z0-9] that removeEnded() accepts; a character
// added here must be added there too, or left folders are no longer found.
QString randomRunName(const QString& prefix)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = prefix + QLatin1Char('-');
    for (int i = 0; i < 12; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return name;
}

// Removes a run's folder without following a link: a link in its place is
// removed itself.
bool removeRunFolder(const QString& path)
{
    // The link test comes before exists(), which follows links and is false for one whose target
    // is gone; such a link would otherwise stay.
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

} // namespace

TemporaryRunFolder::TemporaryRunFolder(const QString& parent, const QString& prefix)
    : m_parent(QDir::cleanPath(parent)), m_prefix(prefix)
{}

TemporaryRunFolder::~TemporaryRunFolder()
{
    remove();
}

QString TemporaryRunFolder::path(QString* error)
{
    if (!m_path.isEmpty())
        return m_path;
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QString();
    };
    if (m_parent.isEmpty() || !QDir().mkpath(m_parent))
        return fail(QStringLiteral("The temporary folder %1 could not be created.").arg(m_parent));
    // The lock first, then the folder: a folder without its lock is never a
    // live run's.
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QString folder = m_parent + QLatin1Char('/') + randomRunName(m_prefix);
        auto lock = std::make_unique<QLockFile>(folder + QLatin1String(LockSuffix));
        if (!ProcessLock::take(*lock))
            continue;
        // mkdir() fails when the name is already there, so a folder that this run did not make is
        // not adopted; another name is tried instead.
        if (!QDir().mkdir(folder)) {
            lock->unlock();
            continue;
        }
        PrivateFiles::makeOwnerOnly(folder);
        m_lock = std::move(lock);
        m_path = folder;
        return m_path;
    }
    return fail(QStringLiteral("No run folder could be made in %1.").arg(m_parent));
}

bool TemporaryRunFolder::remove()
{
    if (m_path.isEmpty())
        return true;
    const bool removed = removeRunFolder(m_path);
    // Destroying the QLockFile unlocks it and removes its file. Done earlier, a later start could
    // take the lock while the folder is still being deleted.
    m_lock.reset();
    m_path.clear();
    return removed;
}

int TemporaryRunFolder::removeEnded(const QString& parent, const QString& prefix, QStringList* failed)
{
    // The prefix is escaped to match literally, and the random part holds no hyphen: with prefix
    // "review", "review-ab12" matches and "review-old-ab12" does not.
    const QRegularExpression runName(QStringLiteral("^%1-[a-z0-9]+$").arg(QRegularExpression::escape(prefix)));
    const QDir folder(parent);
    QStringList runs;
    for (const QString& entry : folder.entryList(
             {prefix + QStringLiteral("-*")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // A folder and its lock count as one run: "review-ab12" and "review-ab12.lock" both give
        // "review-ab12", entered once.
        const QString name =
            entry.endsWith(QLatin1String(LockSuffix)) ? entry.chopped(int(sizeof(LockSuffix) - 1)) : entry;
        if (runName.match(name).hasMatch() && !runs.contains(name))
            runs.append(name);
    }
    int removed = 0;
    for (const QString& name : std::as_const(runs)) {
        const QString path = folder.filePath(name);
        // Taken only when no running process holds it: a lock of an ended
        // process is stale and taken over, a missing one made.
        QLockFile lock(path + QLatin1String(LockSuffix));
        if (!ProcessLock::take(lock))
            continue;
        // Read before the removal, since removeRunFolder() also succeeds when nothing is there; a
        // lone lock is thus cleared without being counted.
        const bool present = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        if (!removeRunFolder(path)) {
            if (failed)
                failed->append(path);
            continue;
        }
        if (present)
            ++removed;
    }
    return removed;
}
