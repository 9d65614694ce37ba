#pragma once

#include <QString>

// Recorder processes left behind by a browser run.
namespace StrayRecorders {

// Asks every process of the current user whose executable is exactly the given
// program file to end (SIGTERM); returns how many were asked. Processes that
// only mention the name in their command line, and other users', are left alone.
int end(const QString& program);

} // namespace StrayRecorders
