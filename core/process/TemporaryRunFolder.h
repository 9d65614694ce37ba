#pragma once

#include "velmo_lib_export.h"

#include <QString>

#include <memory>

class QLockFile;

// A folder of one run of a program inside a temporary folder, for copies that
// must not outlive the run (the review's text previews hold what the
// acquisition holds, the passwords of its downloads among it), or for state
// that no other run may share (the embedded database engine's lock folder of
// a process or of a tool's run). It is made at its first use, its owner's
// alone, as "<prefix>-<random>" with the lock "<prefix>-<random>.lock" beside
// it, which the run holds; the folder, then the lock, go when the object ends.
// What a run that ended without that (killed, crashed) left is removed by a
// later start, never the folder of a run that still holds its lock, whichever
// program it is.
class VELMO_LIB_EXPORT TemporaryRunFolder
{
public:
    // The prefixes of the runs, one name for the side that makes the folder
    // and the sides that remove what it left: a review window's, an
    // operation's of the case manager (an import, an integrity check, an
    // acquisition export), and the answer of a download's request that the
    // web engine of an acquisition sent again by itself.
    static constexpr char ReviewPrefix[] = "review";
    static constexpr char OperationPrefix[] = "operation";
    static constexpr char RestartedDownloadPrefix[] = "restarted-download";

    TemporaryRunFolder(const QString& parent, const QString& prefix);
    ~TemporaryRunFolder();
    TemporaryRunFolder(const TemporaryRunFolder&) = delete;
    TemporaryRunFolder& operator=(const TemporaryRunFolder&) = delete;

    QString parent() const { return m_parent; }
    // The folder, made (with the parent) at the first call; empty, with the
    // reason in *error, when it cannot be made.
    QString path(QString* error = nullptr);
    // Removes the folder with everything in it, then its lock; the next path()
    // makes another. False when something of the folder stayed: a later start
    // removes it.
    bool remove();

    // Removes the folders (and lone locks) of `prefix` in `parent` whose runs
    // ended; a folder whose lock a running process holds is left. Returns the
    // number of folders removed; *failed names what could not be removed.
    static int removeEnded(const QString& parent, const QString& prefix, QStringList* failed = nullptr);

private:
    QString m_parent;
    QString m_prefix;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
