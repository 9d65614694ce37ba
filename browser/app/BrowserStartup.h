#pragma once

// The start-up sequence of the browser program, from the raw arguments to the
// end of the event loop. Every way out ends with one of the exit codes below.
class BrowserStartup
{
public:
    BrowserStartup() = delete;

    enum ExitCode : int {
        Normal = 0,
        Failure = 1,
        // The case or acquisition id of the session is missing or not in the
        // identifier form: nothing was created, not even the log file.
        InvalidSessionIdentifiers = 65,
        // "config.json" could not be opened: distinct from a normal end, so that the
        // case manager does not take it for a finished session.
        ConfigurationMissing = 66,
        Cancelled = 78,
    };

    static int run(int argc, char* argv[]);
};
