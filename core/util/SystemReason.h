#pragma once

#include "velmo_lib_export.h"

#include <QString>

// Why the system refused an operation on a file or a folder, in the interface
// language. The reasons that making a folder or a file, or writing one, can
// give have words of their own in every catalogue; any other one keeps the
// system's own words, in a first-strong isolate.
namespace SystemReason {

// The reason of an errno value ("Permission denied", "Read-only file system").
VELMO_LIB_EXPORT QString text(int errorNumber);

// The sentence of a failure with its reason on a line of its own ("Reason: ..."),
// so that a place that ends the sentence stands apart from what follows in
// either direction.
VELMO_LIB_EXPORT QString withReason(const QString& sentence, int errorNumber);
// The same with an outside text as the reason (a program's own words), in a
// first-strong isolate; the sentence alone when the reason is empty.
VELMO_LIB_EXPORT QString withReason(const QString& sentence, const QString& reason);

// Why a file cannot be created at the path when its folder is missing, in the
// system's words: the first missing folder cannot be made, as its parent takes
// no new entry ("cannot create the folder /a/b: Permission denied"). Empty when
// the folder is there or could be made. Any thread.
VELMO_LIB_EXPORT QString missingFolderCause(const QString& path);
// Why the folder takes no new entry, in the system's words ("the folder /a
// takes no new file: Permission denied"); empty when it takes one.
VELMO_LIB_EXPORT QString closedFolderCause(const QString& folder);
// The size of a trial file that tells whether a folder takes the next blocks
// of a file being stored there.
inline constexpr qint64 TrialBytes = 64 * 1024;

// Why the folder cannot take a file of that size now, in the system's words
// and naming `named` (the file that was to be stored there): "cannot create
// <named>: Permission denied", "... : cannot create the folder <f>: ...",
// "cannot write <named>: No space left on device". Empty when a trial file of
// that size could be written (and is removed again). Any thread.
VELMO_LIB_EXPORT QString storeRefusal(const QString& folder, const QString& named, qint64 bytes);

} // namespace SystemReason
