#pragma once

#include "velmo_lib_export.h"

// The secrets of a session (mail password, access token, secure-download
// password) that a process finds in its environment (the case manager's from
// whoever starts it, a browser started by hand) leave it once read, so that no
// child process (web-engine helpers, recorder, downloaders, router, the
// browser itself) inherits them and no one reads them from
// /proc/<pid>/environ. Children of ours receive theirs over SecretHandover.
class VELMO_LIB_EXPORT SessionSecrets
{
public:
    SessionSecrets() = delete;

    // Zeroes their values in the environment block the process was started with
    // (names and length kept: /proc/<pid>/environ shows "NAME=" and zero bytes),
    // then removes them from the C library's environment. Call after the values
    // were read, before any thread starts.
    static void removeFromEnvironment();
};
