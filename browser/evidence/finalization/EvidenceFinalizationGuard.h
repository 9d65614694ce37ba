#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Evidence outputs are never replaced: a finalisation whose outputs exist is
// refused, and a finished archive reaches its final name only by a rename that
// fails when anything stands there, also when it appears during the call.
namespace EvidenceFinalizationGuard {

namespace Detail {

inline QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Copies the candidate to a final path that must not exist yet (created
// exclusively), then removes the candidate; a failed copy removes what it wrote.
inline bool copyExclusively(const QByteArray& candidate, const QByteArray& final, int* error)
{
    const int source = ::open(candidate.constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        *error = errno;
        return false;
    }
    const int target = ::open(final.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (target < 0) {
        *error = errno;
        ::close(source);
        return false;
    }
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = errno;
            ok = false;
            break;
        }
        if (got == 0)
            break;
        ssize_t offset = 0;
        while (offset < got) {
            const ssize_t put = ::write(target, buffer + offset, size_t(got - offset));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                *error = put < 0 ? errno : EIO;
                ok = false;
                break;
            }
            offset += put;
        }
        if (!ok)
            break;
    }
    if (ok && ::fsync(target) != 0) {
        *error = errno;
        ok = false;
    }
    ::close(source);
    if (::close(target) != 0 && ok) {
        *error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(final.constData());
        return false;
    }
    ::unlink(candidate.constData());
    return true;
}

// A rename that never replaces the destination.
inline bool renameNoReplace(const QString& candidate, const QString& final, int* error)
{
    const QByteArray from = QFile::encodeName(candidate);
    const QByteArray to = QFile::encodeName(final);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    *error = errno;
    if (*error == EINVAL || *error == ENOSYS) {
        // A file system without the flag: a hard link also refuses an existing name.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return true;
        }
        *error = errno;
    }
    if (*error == EXDEV)
        return copyExclusively(from, to, error);
    return false;
}

} // namespace Detail

// True when every path is usable for a new output: not empty, nothing there
// (also through links) and not itself a link. The message names the first
// refused path; the paths after it are not examined.
inline bool outputsAvailable(const QStringList& paths, QString* error = nullptr)
{
    for (const QString& path : paths) {
        struct stat status;
        const bool taken =
            path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) == 0 || QFileInfo::exists(path);
        if (taken) {
            if (error)
                *error = QStringLiteral(
                             "Evidence output already exists or its path is invalid; it will not be overwritten: %1")
                             .arg(path);
            return false;
        }
    }
    return true;
}

// Moves the candidate (a regular non-empty file, not a link) to the final path
// when nothing stands there. On failure both stay as they were.
inline bool publishNewArchive(const QString& candidate, const QString& final, QString* error = nullptr)
{
    const QFileInfo info(candidate);
    if (candidate.isEmpty() || info.isSymLink() || !info.isFile() || info.size() <= 0) {
        if (error)
            *error = QStringLiteral("Evidence archive candidate is missing or empty: %1").arg(candidate);
        return false;
    }
    if (!outputsAvailable({final}, error))
        return false;
    int failure = 0;
    if (!Detail::renameNoReplace(candidate, final, &failure)) {
        if (error)
            *error =
                QStringLiteral("Evidence archive publication failed: %1 (%2)").arg(final, Detail::errnoText(failure));
        return false;
    }
    return true;
}

} // namespace EvidenceFinalizationGuard
