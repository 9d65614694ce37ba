#pragma once

#include "velmo_lib_export.h"

#include <QProcessEnvironment>
#include <QStringList>

class QProcess;

// The environment of every outside program that our code starts (7zz, openssl,
// i2pd, tor, ffmpeg, yt-dlp, the recorder): the given one without the web
// engine's variables (a TLS key log, memory tunables, the DevTools endpoint,
// engine switches), without the session's secrets and without the descriptor of
// a secret hand-over meant for us. Without SSLKEYLOGFILE no tool appends its TLS
// keys to the acquisition's key log. Each child reads and writes file names and
// text as UTF-8 (CharacterLocale::withUtf8Characters), also where our own
// session has the C locale.
namespace ChildProcessEnvironment {

// The names that no child process receives.
VELMO_LIB_EXPORT QStringList removedNames();
VELMO_LIB_EXPORT QProcessEnvironment cleaned(const QProcessEnvironment& environment);
// The process's own environment, cleaned.
VELMO_LIB_EXPORT QProcessEnvironment cleaned();
// Gives the process, before it starts, the cleaned environment it would otherwise
// inherit (or the cleaned form of the one already set on it).
VELMO_LIB_EXPORT void apply(QProcess& process);

} // namespace ChildProcessEnvironment
