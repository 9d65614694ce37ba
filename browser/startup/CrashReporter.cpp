#include "browser/startup/CrashReporter.h"

bool CrashReporter::isMonitorInvocation(int argc, char** argv)
{
    if (argc <= 1 || !argv)
        return false;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && QString::fromLocal8Bit(argv[i]) == QLatin1String(MonitorSwitch))
            return true;
    }
    return false;
}

int CrashReporter::runMonitor(int, char**)
{
    return 0;
}

void CrashReporter::initialize(const QString&, const QString&, const QString&, const QString&, bool) {}

bool CrashReporter::writeDumpNow()
{
    return false;
}
