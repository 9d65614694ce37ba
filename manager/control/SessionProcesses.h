#pragma once

#include <QList>
#include <QtGlobal>

class QProcess;
struct ChildProcessStart;

// The processes of one browser run. The browser starts as the leader of a
// session of its own; everything it starts belongs to that session (a video
// download's tree keeps a process group of its own inside it), the recorder,
// the adb commands and the web engine's processes included. Once the browser
// has ended, what still runs of its session is ended by process id: asked to
// end (a recorder then finishes its file), given time, then killed. A process
// that starts a session of its own on purpose (a shared adb server) is not one
// of the run's.
class SessionProcesses
{
public:
    // The browser's process id (also its session's) and when it started, in
    // clock ticks since boot: a process of the session is never older.
    struct Leader
    {
        qint64 pid = 0;
        quint64 startTicks = 0;
        bool valid() const { return pid > 0; }
    };

    // The start options that make the browser a session leader.
    static void leadOwnSession(ChildProcessStart& start);
    // The leader of the started process; not valid when /proc does not show it.
    static Leader leaderOf(qint64 pid);
    // The processes of the leader's session that still run (the leader's own
    // included, while it runs): of this user, in that session, no older than it.
    static QList<qint64> members(const Leader& leader);
    // What the case manager gives a run's processes: time to finish their files
    // once asked to end, then time to go once killed.
    static constexpr int GraceMs = 5000;
    static constexpr int KillWaitMs = 2000;

    // Asks every member to end (SIGTERM), waits up to graceMs for them to be
    // gone, kills the rest and waits up to killWaitMs; each by its exact process
    // (a pidfd taken before it is checked again). Returns how many members were
    // found. Blocks: run it on a worker when members are found.
    static int end(const Leader& leader, int graceMs, int killWaitMs);
};
