#pragma once

#include <QProcessEnvironment>
#include <QString>

// The sound server that the review's players ask for their outputs, named as
// the PulseAudio client library finds it (PipeWire answers there through its
// PulseAudio layer), for the log line that tells why a review plays without
// sound. The library's look-up: the address of PULSE_SERVER; else the
// "default-server" of its client configuration (PULSE_CLIENTCONFIG, else the
// user's "pulse/client.conf" under XDG_CONFIG_HOME or ~/.config, else the
// system's, each with its ".d" folder); else the "native" socket of the
// session's runtime folder (PULSE_RUNTIME_PATH, else XDG_RUNTIME_DIR/pulse,
// else the legacy one under HOME), then the system's socket. The address of an
// X11 root-window property is not read.
namespace ReviewSoundServer {

// "PulseAudio server <address> (from PULSE_SERVER)", "PulseAudio server
// <address> (from default-server in <file>)", or the sockets tried, each with
// whether it exists ("PipeWire's PulseAudio socket unix:<path> of the user's
// session (present), then the system's unix:<path> (absent)"); PipeWire when
// the session has a PipeWire socket. The folders are those of the system.
QString described(const QProcessEnvironment& environment, const QString& systemConfigFile,
                  const QString& systemRuntimeFolder, const QString& machineIdFile);
// The same for this process's environment and the system's own folders.
QString described();

} // namespace ReviewSoundServer
