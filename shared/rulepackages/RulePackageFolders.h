/*
 * Chooses the newer valid package from a cache folder and a seed folder, and installs packages
 * into the cache. Choosing and installing both rest on loadDirectory, which reads the index, then
 * the archive that the index names, and passes both byte arrays to the kind's validate. The index
 * is therefore what makes an archive current, and install writes it last. A failure yields a
 * Result without a snapshot, or false, with the reason as text.
 */
#pragma once

#include "shared/rulepackages/RulePackageSupport.h"

#include <QDir>
#include <QLockFile>
#include <QString>

#include <memory>

// Loading, choosing and installing package folders, the same for both package
// kinds. A kind supplies its records, parseIndex, validate and the words of its
// messages:
//   struct Kind {
//       using Directories, Index, Snapshot, Result;
//       static constexpr qint64 MaxArchiveBytes;
//       static std::optional<Index> parseIndex(const QByteArray&, QString*);
//       static Result validate(const QByteArray& index, const QByteArray& archive, const QString& library);
//       static const RulePackageFolderWords words;
//   };
struct RulePackageFolderWords
{
    QString absentDirectory;
    QString noPackage;
    QString absentUpdate;
    QString incompleteUpdate;
    QString cannotCreateCache;
    QString unsafeLock;
    QString busy;
    QString newer;
    QString hashConflict;
    // Empty: a cached archive of the same name with other bytes is replaced.
    QString archiveHashConflict;
    QString cannotWriteArchive;
    QString cannotActivateIndex;
};

inline const QString RulePackageIndexFileName = QStringLiteral("latest.json");
inline const QString RulePackageLockFileName = QStringLiteral(".update.lock");
inline constexpr qint64 RulePackageIndexLimit = 65536;

// Nothing, with `message` in *error when it is asked for.
template <typename Index> std::optional<Index> refuseRulePackageIndex(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

// The JSON object of an index "latest.json" of 1 to RulePackageIndexLimit bytes.
inline std::optional<QJsonObject> rulePackageIndexObject(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > RulePackageIndexLimit)
        return std::nullopt;
    return RulePackageSupport::object(bytes, RulePackageIndexLimit);
}
inline const QString RulePackageSeedSelectedNote = QStringLiteral("Cache unavailable/invalid; external seed selected");
inline const QString RulePackageSameVersionNote =
    QStringLiteral("Same-version cache/seed hash conflict; valid immutable cache retained");

template <typename Kind> class RulePackageFolders
{
public:
    using Directories = typename Kind::Directories;
    using Snapshot = typename Kind::Snapshot;
    using Result = typename Kind::Result;

    static Result loadDirectory(const QString& folder, const QString& library)
    {
        if (folder.isEmpty() || !RulePackageSupport::safeDirectory(folder))
            return refused(Kind::words.absentDirectory);
        const QDir directory(folder);
        const QByteArray indexBytes =
            RulePackageSupport::readBounded(directory.filePath(RulePackageIndexFileName), RulePackageIndexLimit);
        QString reason;
        const auto index = Kind::parseIndex(indexBytes, &reason);
        if (!index)
            return refused(reason);
        // The archive's path comes from the parsed index, so nothing is looked up by pattern and
        // other files in the folder are ignored. A missing or oversized archive reads as an empty
        // array and is left for validate to refuse.
        const QByteArray archiveBytes =
            RulePackageSupport::readBounded(directory.filePath(index->filename), Kind::MaxArchiveBytes);
        Result result = Kind::validate(indexBytes, archiveBytes, library);
        if (!result.snapshot)
            return result;
        // Snapshots are shared as const and validation from bytes knows no folder, so the folder
        // is recorded in a copy that replaces the original.
        auto located = std::make_shared<Snapshot>(*result.snapshot);
        located->directory = folder;
        result.snapshot = located;
        return result;
    }

    static Result loadBest(const Directories& folders)
    {
        const Result cache = loadDirectory(folders.cache, folders.runtimeLibrary);
        const Result seed = loadDirectory(folders.seed, folders.runtimeLibrary);
        if (cache.snapshot && seed.snapshot) {
            const int order = RulePackageSupport::compareVersions(cache.snapshot->version, seed.snapshot->version);
            if (order < 0)
                return seed;
            if (order == 0 && cache.snapshot->sha256 != seed.snapshot->sha256)
                return Result{cache.snapshot, RulePackageSameVersionNote};
            return cache;
        }
        if (cache.snapshot)
            return cache;
        // An empty cache path means that no cache is in use, so falling back to the seed is then
        // normal and carries no note.
        if (seed.snapshot)
            return Result{seed.snapshot, folders.cache.isEmpty() ? QString() : RulePackageSeedSelectedNote};
        return refused(Kind::words.noPackage);
    }

    static bool install(const std::shared_ptr<const Snapshot>& snapshot, const Directories& folders, QString* error)
    {
        const RulePackageFolderWords& words = Kind::words;
        const auto refuse = [error](const QString& message) {
            if (error)
                *error = message;
            return false;
        };
        if (!snapshot)
            return refuse(words.absentUpdate);
        const auto index = Kind::parseIndex(snapshot->indexBytes, nullptr);
        // The snapshot's own bytes are validated again, so a snapshot whose version or digest does
        // not match its bytes never reaches the disk. The index is parsed separately because the
        // file name is needed below and the snapshot does not hold it.
        const Result again = Kind::validate(snapshot->indexBytes, snapshot->archiveBytes, folders.runtimeLibrary);
        if (!index || !again.snapshot || again.snapshot->version != snapshot->version ||
            again.snapshot->sha256 != snapshot->sha256)
            return refuse(words.incompleteUpdate);
        // The folder check accepts missing components, so it can run before mkpath and refuse a
        // link on the way before anything is created.
        if (folders.cache.isEmpty() || !RulePackageSupport::safeDirectory(folders.cache) ||
            !QDir().mkpath(folders.cache))
            return refuse(words.cannotCreateCache);

        const QDir cache(folders.cache);
        const QString lockPath = cache.filePath(RulePackageLockFileName);
        if (RulePackageSupport::linked(QFileInfo(lockPath)))
            return refuse(words.unsafeLock);
        QLockFile lock(lockPath);
        // Does not wait: a lock held elsewhere is reported at once. The lock object releases the
        // lock on every return below.
        if (!lock.tryLock(0))
            return refuse(words.busy);

        // Compared under the lock, so another installer that takes the same lock cannot change the
        // cache between this comparison and the writes.
        const Result best = loadBest(folders);
        if (best.snapshot) {
            const int order = RulePackageSupport::compareVersions(best.snapshot->version, snapshot->version);
            if (order > 0)
                return refuse(words.newer);
            if (order == 0 && best.snapshot->sha256 != snapshot->sha256)
                return refuse(words.hashConflict);
        }
        // The best package may have come from the seed, so the cache is examined on its own.
        // Nothing is written when it already holds this version and digest.
        const Result cached = loadDirectory(folders.cache, folders.runtimeLibrary);
        if (cached.snapshot && cached.snapshot->version == snapshot->version &&
            cached.snapshot->sha256 == snapshot->sha256)
            return true;

        const QString archivePath = cache.filePath(index->filename);
        const QByteArray present = RulePackageSupport::readBounded(archivePath, Kind::MaxArchiveBytes);
        if (present != snapshot->archiveBytes) {
            // An absent or unreadable archive reads as empty and is simply written. The call to
            // validPresentArchive must compile for each kind that uses install, even one whose
            // conflict message is empty.
            if (!words.archiveHashConflict.isEmpty() && !present.isEmpty() &&
                Kind::validPresentArchive(snapshot->indexBytes, present, folders.runtimeLibrary))
                return refuse(words.archiveHashConflict);
            if (!RulePackageSupport::writeAtomic(archivePath, snapshot->archiveBytes))
                return refuse(words.cannotWriteArchive);
        }
        // In the reverse order, a stop between the two writes could leave an index that names a
        // missing archive or one with other bytes.
        if (!RulePackageSupport::writeAtomic(cache.filePath(RulePackageIndexFileName), snapshot->indexBytes))
            return refuse(words.cannotActivateIndex);
        return true;
    }

private:
    static Result refused(const QString& message) { return Result{nullptr, message}; }
};
