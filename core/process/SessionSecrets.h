#pragma once

#include "velmo_lib_export.h"

#include <span>

// The secrets of a session (mail password, access token, secure-download
// password) leave the environment of the browser and of the case manager once
// read, so that no child process (web-engine helpers, recorder, downloaders,
// router, the browser itself) inherits them and no one reads them
// from /proc/<pid>/environ.
class VELMO_LIB_EXPORT SessionSecrets
{
public:
    SessionSecrets() = delete;

    // Zeroes their values in the environment block the process was started with
    // (names and length kept: /proc/<pid>/environ shows "NAME=" and zero bytes),
    // then removes them from the C library's environment. Call after the values
    // were read, before any thread starts.
    static void removeFromEnvironment();
    // The same for the given variables (a channel secret handed to a child).
    static void removeFromEnvironment(std::span<const char* const> names);
};
