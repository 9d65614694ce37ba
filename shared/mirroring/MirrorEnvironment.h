#pragma once

// The environment of the Android mirroring client, spelled once for every side
// that sets or reads it (the client, its tests and the programs that start it).
namespace mirror::environment {

// Absolute path of the adb program.
inline constexpr char AdbPath[] = "QUORVEX_MIRROR_ADB_PATH";
// Local file of the device-side mirroring server.
inline constexpr char ServerPath[] = "QUORVEX_MIRROR_SERVER_PATH";
// Folder of the mirroring client's configuration files.
inline constexpr char ConfigPath[] = "QUORVEX_MIRROR_CONFIG_PATH";

} // namespace mirror::environment
