#pragma once

#include "velmo_lib_export.h"

#include <QtGlobal>

class QLockFile;

// A lock file that a process holds for as long as it runs: never stale by its
// age alone, only once its process has ended.
namespace ProcessLock {

// A lock that names no process (emptied by a crash of the machine, or left by a
// process that ended while writing it) is taken over once it is this old;
// until then another start may be writing it.
inline constexpr qint64 UnreadableAgeMs = 5000;

// Takes the lock without waiting: a free one, one whose process has ended, or
// one that names no process and is old enough, which sets *unreadable when
// given. False while a running process holds it. Sets the lock never stale by
// age.
VELMO_LIB_EXPORT bool take(QLockFile& lock, bool* unreadable = nullptr);

} // namespace ProcessLock
