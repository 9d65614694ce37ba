#pragma once

#include "velmo_lib_export.h"

#include <QtGlobal>

class QLockFile;

// A lock file that a process holds for as long as it runs: never stale by its
// age alone, only once its holder has ended. The holder keeps a lock on the
// open file (QLockFile takes one), which the system releases as the holder
// ends, however it ends; the process id that the file names is no proof, as a
// later process or a thread of one may carry it.
namespace ProcessLock {

// A lock that names no process (emptied by a crash of the machine, or left by a
// process that ended while writing it) is taken over once it is this old;
// until then another start may be writing it.
inline constexpr qint64 UnreadableAgeMs = 5000;

// Takes the lock without waiting: a free one, one whose holder has ended, or
// one that names no process, is old enough and is held by nobody, which sets
// *unreadable when given. False while a holder keeps it, or when the system
// cannot tell. Sets the lock never stale by age.
VELMO_LIB_EXPORT bool take(QLockFile& lock, bool* unreadable = nullptr);

} // namespace ProcessLock
