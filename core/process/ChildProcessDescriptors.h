#pragma once

#include "velmo_lib_export.h"

class QProcess;

// The open files a child process receives. A child starts with every
// descriptor of ours that lacks the close-on-exec flag; libraries open many
// such (the embedded database's files and locks, the web engine's sockets), and
// a child that outlives us would hold them, and any listening port among them.
namespace ChildProcessDescriptors {

// The process, when it starts, receives only its standard input, output and
// error: every other descriptor is closed at its exec.
VELMO_LIB_EXPORT void inheritOnlyStandard(QProcess& process);

} // namespace ChildProcessDescriptors
