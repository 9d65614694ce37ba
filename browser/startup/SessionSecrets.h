#pragma once

#include <QtGlobal>

// The secrets of a session (mail password, access token, secure-download
// password) leave the process environment once read, so that no child process
// (renderers, recorder, downloaders, router) inherits them.
class SessionSecrets
{
public:
    SessionSecrets() = delete;

    static constexpr const char* Variables[] = {"VELMO_TOKEN", "VELMO_MAIL_PASSWORD", "MAIL_PASSWORD",
                                                "VELMO_SECURE_DOWNLOAD_PASSWORD"};

    static void removeFromEnvironment()
    {
        for (const char* name : Variables)
            qunsetenv(name);
    }
};
