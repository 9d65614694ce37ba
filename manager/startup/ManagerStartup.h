#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QLockFile;

// The start-up of the case manager, from the raw arguments to the end of the
// event loop, and the checks it makes on its way.
class ManagerStartup
{
public:
    ManagerStartup() = delete;

    // Exit statuses besides the event loop's result and the crash monitor's.
    static constexpr int SecondInstanceExitCode = 0;
    static constexpr int NoInternetExitCode = 1;
    static constexpr int StartupDocumentExitCode = 0;
    static constexpr int InsufficientResourcesExitCode = -42;
    static constexpr int UnhandledExceptionExitCode = 0;
    // The main window could not be loaded: nothing the user could close.
    static constexpr int MainWindowMissingExitCode = 1;

    static constexpr const char* RoleWord = "quorvex";
    static constexpr const char* LockFileName = "qxv.lock";
    static constexpr const char* SkipResourceCheckWord = "SKIP_HDD_CHECK";
    static constexpr const char* AutomationPrefix = "AUTOMATE=";
    static constexpr int MinimumCores = 4;
    static constexpr quint64 MinimumMemoryMb = 7500;
    // What the resource check sees when it is skipped (and for an unknown memory size).
    static constexpr int AssumedCores = 4;
    static constexpr quint64 AssumedMemoryMb = 8000;
    static constexpr int UpdaterTimeoutMs = 15000;

    struct Arguments
    {
        bool skipResourceCheck = false;
        QString automationFile;
    };

    // The words after the program path: "SKIP_HDD_CHECK…" and "AUTOMATE=<file>" (the
    // last one wins), both case-sensitive prefixes.
    static Arguments parseArguments(const QStringList& arguments);
    // The top-level string "domain" of "config.json" in the folder; the default
    // service domain when the file, the object or the string is missing.
    static QString serviceDomain(const QString& programFolder);
    // One letter ("C" in a cloud workspace, "D" on a desktop) and the program version.
    static QString sessionVersion(bool cloudSession);
    // Whether cores and memory (in MB; 0 counts as unknown) meet the minimum.
    static bool resourcesSufficient(int cores, quint64 memoryMb);
    // The folder of the single-instance lock, one per user: the runtime folder
    // of "XDG_RUNTIME_DIR" when it is a folder of this user's, else the
    // application data folder.
    static QString instanceLockFolder(const QProcessEnvironment& environment, const QString& applicationData);
    // Takes the lock without waiting. A lock whose holder has ended (whatever
    // the process id it names has become since), or an empty one left by a
    // process that ended before it could write it, is taken over.
    static bool takeInstanceLock(QLockFile& lock);
    static QString resourcesMessage(int cores, quint64 memoryMb);

    static int run(int argc, char* argv[]);
};
