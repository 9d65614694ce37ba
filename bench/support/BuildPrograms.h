#pragma once

#include <QByteArray>
#include <QtGlobal>

// A benchmark that runs the programs (or the test harness's helpers that start
// them) takes this build's programs and stand-in unless the environment names others.
inline void useBuildPrograms(const char* binDir, const char* sourceDir)
{
    if (qEnvironmentVariableIsEmpty("QUORVEX_BIN_DIR"))
        qputenv("QUORVEX_BIN_DIR", binDir);
    if (qEnvironmentVariableIsEmpty("QUORVEX_STANDIN"))
        qputenv("QUORVEX_STANDIN", QByteArray(sourceDir) + "/tools/standin/quorvex-standin.py");
}
