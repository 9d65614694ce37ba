#include "manager/control/MaintenanceTool.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QMetaEnum>
#include <QProcess>
#include <QXmlStreamReader>

MaintenanceTool::MaintenanceTool(const QString& programFolder) : m_programFolder(programFolder) {}

QString MaintenanceTool::program() const
{
    return m_programFolder + QStringLiteral("/maintenancetool");
}

QString MaintenanceTool::checkUpdate(int timeoutMs) const
{
    const QString targetDir = QStringLiteral("TargetDir=") + QDir::currentPath();
    qDebug().noquote() << QStringLiteral("starting ") + program() +
                              QStringLiteral(" --checkupdates  CheckUpdatesOnly=true ") + targetDir;

    QProcess process;
    process.setProgram(program());
    process.setArguments({QStringLiteral("--checkupdates"), QStringLiteral("CheckUpdatesOnly=true"), targetDir});
    ChildProcessEnvironment::apply(process);
    const QDeadlineTimer deadline(timeoutMs);
    process.start();
    const bool finished = process.waitForStarted(int(deadline.remainingTime())) &&
                          process.waitForFinished(int(qMax<qint64>(0, deadline.remainingTime())));
    if (!finished || process.error() != QProcess::UnknownError) {
        qWarning().noquote() << QStringLiteral("Update check process failed; error=") +
                                    QString::fromLatin1(
                                        QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(process.error()))
                             << process.errorString();
        qDebug().noquote() << QString::fromLocal8Bit(process.readAllStandardError());
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        return {};
    }

    const QByteArray answer = process.readAllStandardOutput();
    qDebug().noquote() << QString::fromLocal8Bit(answer);
    if (answer.isEmpty()) {
        qDebug() << "data.isEmpty()";
        return {};
    }
    const QString version = offeredVersion(answer);
    qDebug().noquote() << version;
    return version;
}

bool MaintenanceTool::startUpdater() const
{
    QProcess process;
    process.setProgram(program());
    process.setArguments({QStringLiteral("--updater"), QStringLiteral("--script"),
                          m_programFolder + QStringLiteral("/auto_updater.qs")});
    process.setWorkingDirectory(QDir::currentPath());
    ChildProcessEnvironment::apply(process);
    return process.startDetached();
}

QString MaintenanceTool::offeredVersion(const QByteArray& answer)
{
    QXmlStreamReader reader(answer);
    QString version;
    bool found = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !found && reader.name() == QLatin1String("update")) {
            found = true;
            version = reader.attributes().value(QLatin1String("version")).toString();
        }
    }
    return reader.hasError() ? QString() : version;
}
