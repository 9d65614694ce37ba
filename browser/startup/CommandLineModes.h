#pragma once

#include <QStringList>

class Configuration;
struct SessionEnvironment;

// The mail and mobile words of the command line ("MAIL=IMAP", "MOBILE=<serial>",
// …), applied to the configuration; a later word overrides an earlier one.
class CommandLineModes
{
public:
    CommandLineModes() = delete;

    static constexpr const char* DefaultMobileDevice = "emulator-5554";

    // session: the environment as read when the program started.
    static void apply(const QStringList& arguments, const SessionEnvironment& session, Configuration& configuration);
};
