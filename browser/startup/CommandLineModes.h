#pragma once

#include <QProcessEnvironment>
#include <QStringList>

class Configuration;

// The mail and mobile words of the command line ("MAIL=IMAP", "MOBILE=<serial>",
// …), applied to the configuration; a later word overrides an earlier one.
class CommandLineModes
{
public:
    CommandLineModes() = delete;

    static constexpr const char* DefaultMobileDevice = "emulator-5554";

    // environment: the snapshot taken when the program started (the secrets are
    // gone from the live environment by then).
    static void apply(const QStringList& arguments, const QProcessEnvironment& environment,
                      Configuration& configuration);
};
