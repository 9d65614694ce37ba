#include "manager/control/SessionProcesses.h"

#include "core/process/ChildProcessStart.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int PollMs = 20;

// Fields of /proc/<pid>/stat that tell a process's place: its session and its
// start time.
struct ProcessPlace
{
    qint64 session = 0;
    quint64 startTicks = 0;
};

std::optional<ProcessPlace> placeOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    // "pid (comm) state ppid pgrp session ... starttime(22)"; comm may hold
    // blanks and parentheses.
    const qsizetype nameEnd = text.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(nameEnd + 2).split(' ');
    constexpr int SessionField = 6 - 3;
    constexpr int StartField = 22 - 3;
    if (fields.size() <= StartField)
        return std::nullopt;
    bool sessionRead = false;
    bool startRead = false;
    ProcessPlace place;
    place.session = fields.at(SessionField).toLongLong(&sessionRead);
    place.startTicks = fields.at(StartField).toULongLong(&startRead);
    if (!sessionRead || !startRead)
        return std::nullopt;
    // A zombie has ended; its parent has yet to collect it.
    if (fields.at(0) == "Z")
        return std::nullopt;
    return place;
}

bool belongs(qint64 pid, const SessionProcesses::Leader& leader)
{
    const std::optional<ProcessPlace> place = placeOf(pid);
    return place && place->session == leader.pid && place->startTicks >= leader.startTicks;
}

int pidfdOpen(qint64 pid)
{
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
}

// Signals the process if it is still the session's; the pidfd holds its
// identity from the check to the signal.
void signalMember(qint64 pid, const SessionProcesses::Leader& leader, int signal)
{
    const int handle = pidfdOpen(pid);
    if (handle < 0) {
        // Kernels before 5.3 know no pidfd: checked, then signalled by id.
        if (errno == ENOSYS && belongs(pid, leader))
            ::kill(pid_t(pid), signal);
        return;
    }
    if (belongs(pid, leader))
        ::syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0);
    ::close(handle);
}

// Waits until no member is left or the time is up; true when none is left.
bool waitUntilGone(const SessionProcesses::Leader& leader, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (SessionProcesses::members(leader).isEmpty())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(PollMs);
    }
}

} // namespace

void SessionProcesses::leadOwnSession(ChildProcessStart& start)
{
    start.grouping = ChildProcessStart::Grouping::OwnSession;
}

SessionProcesses::Leader SessionProcesses::leaderOf(qint64 pid)
{
    const std::optional<ProcessPlace> place = pid > 0 ? placeOf(pid) : std::nullopt;
    if (!place)
        return {};
    return Leader{pid, place->startTicks};
}

QList<qint64> SessionProcesses::members(const Leader& leader)
{
    QList<qint64> found;
    if (!leader.valid())
        return found;
    const uid_t user = ::getuid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid <= 0)
            continue;
        struct stat owner
        {
        };
        if (::stat(QByteArrayLiteral("/proc/").append(entry.toLatin1()).constData(), &owner) != 0 ||
            owner.st_uid != user)
            continue;
        if (belongs(pid, leader))
            found.append(pid);
    }
    return found;
}

int SessionProcesses::end(const Leader& leader, int graceMs, int killWaitMs)
{
    const QList<qint64> found = members(leader);
    if (found.isEmpty())
        return 0;
    QSet<qint64> asked;
    for (const qint64 pid : found) {
        qInfo().noquote() << "Process of the ended browser session asked to end:" << pid;
        signalMember(pid, leader, SIGTERM);
        asked.insert(pid);
    }
    int count = int(found.size());
    // Processes started meanwhile are asked too.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < graceMs) {
        const QList<qint64> left = members(leader);
        if (left.isEmpty())
            return count;
        for (const qint64 pid : left) {
            if (!asked.contains(pid)) {
                signalMember(pid, leader, SIGTERM);
                asked.insert(pid);
                ++count;
            }
        }
        QThread::msleep(PollMs);
    }
    for (const qint64 pid : members(leader)) {
        qWarning().noquote() << "Process of the ended browser session did not end within" << graceMs
                             << "ms; killing it:" << pid;
        signalMember(pid, leader, SIGKILL);
        if (!asked.contains(pid))
            ++count;
    }
    if (!waitUntilGone(leader, killWaitMs))
        qWarning().noquote() << "Processes of the ended browser session still run:" << members(leader);
    return count;
}
