/*
 * Walks the numeric entries of /proc and sends SIGTERM to the processes that belong to the current
 * user and run the given executable. Both sides of the comparison are resolved paths, so a program
 * given through a symbolic link still matches. The call does not wait for the processes to end.
 */
#include "manager/launch/StrayRecorders.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace StrayRecorders {

int end(const QString& program)
{
    const QString target = QFileInfo(program).canonicalFilePath();
    // A link that cannot be read yields an empty path below, so an empty target would match those
    // processes.
    if (target.isEmpty())
        return 0;
    const uid_t user = getuid();
    const pid_t self = getpid();
    int asked = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number || pid <= 0 || pid == self)
            continue;
        const QByteArray folder = QByteArrayLiteral("/proc/") + entry.toLatin1();
        struct stat owner
        {
        };
        if (stat(folder.constData(), &owner) != 0 || owner.st_uid != user)
            continue;
        // The link of a process of another user, or one that ended meanwhile, cannot be read.
        const QString executable = QFileInfo(QString::fromLatin1(folder) + QStringLiteral("/exe")).symLinkTarget();
        if (executable != target)
            continue;
        if (kill(pid, SIGTERM) == 0) {
            ++asked;
            qInfo().noquote() << "Stray recorder process asked to end" << pid;
        }
    }
    return asked;
}

} // namespace StrayRecorders
