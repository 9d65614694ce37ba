#pragma once

#include "velmo_lib_export.h"

class QProcess;

// What a child process is given between its fork and its exec. A process takes
// one such step, so every choice is made here at once.
struct VELMO_LIB_EXPORT ChildProcessStart
{
    // Where the child stands among the process groups and sessions.
    enum class Grouping {
        Inherited, // ours
        OwnGroup,  // a process group of its own (its id is the child's), in our session
        OwnSession // a session and process group of its own, both with the child's id
    };

    // A child starts with every descriptor of ours that lacks the close-on-exec
    // flag; libraries open many such (the embedded database's files and locks,
    // the web engine's sockets), and a child that outlives us would hold them,
    // and any listening port among them. With this set, only the standard input,
    // output and error and the kept descriptor stay open at its exec.
    bool onlyStandardDescriptors = true;
    // A descriptor the child inherits (the read end of a secret hand-over); -1
    // for none.
    int keptDescriptor = -1;
    Grouping grouping = Grouping::Inherited;
    // The signal the child receives when the thread that starts it ends, 0 for
    // none: only for a child started on a thread that lives as long as the child
    // may (the interface thread). A child whose starter ended before it could ask
    // for the signal ends at once.
    int parentDeathSignal = 0;
    // The file mode creation mask the child starts with; -1 keeps ours.
    int fileModeMask = -1;

    // Takes effect at the process's next start.
    void applyTo(QProcess& process) const;
};
