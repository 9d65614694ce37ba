#include "forensics/tools/ToolSettings.h"

#include <QDebug>
#include <QDir>

QString ToolSettings::ytDlpProgram()
{
    const QString configured = qEnvironmentVariable(YtDlpProgramVariable);
    if (configured.isEmpty())
        return QString::fromLatin1(DefaultYtDlpProgram);
    if (!QDir::isAbsolutePath(configured)) {
        qWarning().noquote() << "Ignoring" << YtDlpProgramVariable << "that is no absolute path:" << configured;
        return QString::fromLatin1(DefaultYtDlpProgram);
    }
    return QDir::cleanPath(configured);
}
