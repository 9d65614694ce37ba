#pragma once

#include <QString>

// Hook of an out-of-process crash monitor; on this platform only the recognition
// of a monitor invocation works, which ends the program at once.
class CrashReporter
{
public:
    CrashReporter() = delete;

    static constexpr const char* MonitorSwitch = "--velmo-crash-monitor";

    static bool isMonitorInvocation(int argc, char** argv);
    static int runMonitor(int argc, char** argv);
    static void initialize(const QString& dataFolder, const QString& applicationName, const QString& version,
                           const QString& acquisitionFolder, bool enabled);
    static bool writeDumpNow();
};
