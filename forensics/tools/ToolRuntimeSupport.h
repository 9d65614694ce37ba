#pragma once

#include "forensics/tools/UnixToolRuntime.h"

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// The routines under the tool runtime: the one way it fails, file access,
// child processes, downloads, the folder walk of manifests, the Tor bundle's
// unpacking and the checks of program headers. Exported for the tests and the
// fuzz targets; the runtime's callers use UnixToolRuntime only.
namespace ToolRuntimeSupport {

// Raises the std::runtime_error that carries the message.
[[noreturn]] VELMO_FORENSICS_EXPORT void fail(const QString& message);
inline void require(bool condition, const QString& message)
{
    if (!condition)
        fail(message);
}

// The whole file; fails with "Cannot read " + path.
VELMO_FORENSICS_EXPORT QByteArray read(const QString& path);
// Atomic: a save file renamed into place; the target is untouched on failure
// ("Cannot write " + path).
VELMO_FORENSICS_EXPORT void write(const QString& path, const QByteArray& bytes);

// Longest wait for a child to start, and for it to end after a kill.
inline constexpr int StartTimeoutMs = 5000;
// Runs the program directly with the cleaned environment, "LC_ALL" = "C" and,
// only when libraryPath is set, "LD_LIBRARY_PATH" = libraryPath; returns its
// standard output. Fails with "Could not start <program>: <reason>",
// "<program>: <standard error>" on a crash or a non-zero exit, or "Tool
// operation timed out" after killing it.
VELMO_FORENSICS_EXPORT QByteArray run(const QString& program, const QStringList& arguments,
                                      const QString& workingDirectory, int timeoutMs, const QString& libraryPath);

// GET of an HTTPS address on the calling thread, with a network manager of its
// own, never following a redirect to a less safe scheme, bounded by the limit in
// bytes and the times of the sources. Fails with "Downloads require HTTPS"
// before any traffic, "Download failed: <error>" or "Invalid download size".
VELMO_FORENSICS_EXPORT QByteArray fetch(const QUrl& url, qint64 limit, const UnixToolRuntime::Sources& bounds);

// Every regular file below the folder except the top-level "manifest.json", by
// its relative path, to its SHA-256 in lower-case hexadecimal.
VELMO_FORENSICS_EXPORT QJsonObject files(const QString& folder);

// Checks the bundle's listing (no absolute or ".." member, no backslash, only
// regular files and folders), extracts "tor", "data" and "docs" into the
// extraction folder and moves them to form the target folder.
VELMO_FORENSICS_EXPORT void unpackTor(const QString& archive, const QString& target, const QString& extraction);

// Header checks of a program file's first bytes for the platform; empty when
// the program is one for it, else the failure message.
VELMO_FORENSICS_EXPORT QString elfProblem(const QByteArray& head, const QString& platform);
VELMO_FORENSICS_EXPORT QString machOProblem(const QByteArray& head, const QString& platform);
// Bytes read for the checks.
inline constexpr int ElfHeadBytes = 20;
inline constexpr int MachOHeadBytes = 4096;

} // namespace ToolRuntimeSupport
