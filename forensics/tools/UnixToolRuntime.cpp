#include "forensics/tools/UnixToolRuntime.h"

#include "forensics/tools/ToolRuntimeSupport.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "core/util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>

#include <stdexcept>

using ToolRuntimeSupport::require;

namespace ToolRuntimeSupport {

void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray read(const QString& path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), QStringLiteral("Cannot read ") + path);
    const QByteArray bytes = file.readAll();
    require(file.error() == QFileDevice::NoError, QStringLiteral("Cannot read ") + path);
    return bytes;
}

void write(const QString& path, const QByteArray& bytes)
{
    QString error;
    require(CheckedSaveFile::writeFile(path, bytes, CheckedSaveFile::Content::Plain, &error),
            QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + error);
}

QByteArray run(const QString& program, const QStringList& arguments, const QString& workingDirectory, int timeoutMs,
               const QString& libraryPath)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    if (!libraryPath.isEmpty())
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryPath);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(StartTimeoutMs)) {
        const QString reason = process.errorString();
        process.kill();
        process.waitForFinished(StartTimeoutMs);
        fail(QStringLiteral("Could not start ") + program + QStringLiteral(": ") + reason);
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(StartTimeoutMs);
        fail(QStringLiteral("Tool operation timed out"));
    }
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    require(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            program + QStringLiteral(": ") + errors);
    return process.readAllStandardOutput();
}

} // namespace ToolRuntimeSupport

UnixToolRuntime::Sources UnixToolRuntime::Sources::fromSettings()
{
    Sources sources;
    sources.releaseApi = ServiceSettings::value(ServiceSettings::ReleaseApi);
    sources.releaseSite = ServiceSettings::value(ServiceSettings::ReleaseDownloadSite);
    sources.torPage = ServiceSettings::value(ServiceSettings::TorDownloadPage);
    sources.torSite = ServiceSettings::value(ServiceSettings::TorDistributionSite);
    return sources;
}

bool UnixToolRuntime::enabled()
{
    const SystemVars* vars = SystemVars::GetInstance();
    return !vars->domain.isEmpty() && vars->appType == int(Enums::AppTypes::Kalvent);
}

QString UnixToolRuntime::platformTag()
{
    const QString architecture = QSysInfo::buildCpuArchitecture();
    if (architecture == QLatin1String("arm64") || architecture == QLatin1String("aarch64"))
        return QStringLiteral("linux-arm64");
    if (architecture == QLatin1String("x86_64"))
        return QStringLiteral("linux-x64");
    return QStringLiteral("linux-unsupported");
}

UnixToolRuntime::Paths UnixToolRuntime::paths(Group group)
{
    const QString domain = SystemVars::GetInstance()->domain;
    if (QDir::isRelativePath(FileSystemUtil::AppDataDir))
        return {};
    static const QRegularExpression domainForm(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    if (!domainForm.match(domain).hasMatch())
        return {};
    const QString name = group == Group::video ? QStringLiteral("YT-DLP") : QStringLiteral("tor");
    Paths paths;
    paths.product = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    paths.user = QDir(FileSystemUtil::AppDataDir).filePath(domain + QLatin1Char('/') + name);
    paths.platform = platformTag();
    return paths;
}

QString UnixToolRuntime::describe(const QJsonObject& versions)
{
    if (versions.isEmpty())
        return QString();
    if (versions.contains(QStringLiteral("tor")))
        return versions.value(QStringLiteral("tor")).toString();
    return QStringLiteral("yt-dlp %1 / Deno %2")
        .arg(versions.value(QStringLiteral("yt-dlp")).toString(), versions.value(QStringLiteral("deno")).toString());
}

QStringList UnixToolRuntime::assetNames(const QString& platform, const QString& torVersion)
{
    static const QStringList known{QStringLiteral("macos-arm64"), QStringLiteral("macos-x64"),
                                   QStringLiteral("linux-arm64"), QStringLiteral("linux-x64")};
    require(known.contains(platform), QStringLiteral("Unsupported tool platform"));
    const bool arm = platform.endsWith(QLatin1String("arm64"));
    const bool mac = platform.startsWith(QLatin1String("macos"));
    const QString architecture = arm ? QStringLiteral("aarch64") : QStringLiteral("x86_64");
    const QString system = mac ? QStringLiteral("macos") : QStringLiteral("linux");
    const QString ytDlp = mac   ? QStringLiteral("yt-dlp_macos")
                          : arm ? QStringLiteral("yt-dlp_linux_aarch64")
                                : QStringLiteral("yt-dlp_linux");
    const QString deno =
        QStringLiteral("deno-%1-%2.zip")
            .arg(architecture, mac ? QStringLiteral("apple-darwin") : QStringLiteral("unknown-linux-gnu"));
    return {QStringLiteral("tor-expert-bundle-%1-%2-%3.tar.gz").arg(system, architecture, torVersion), ytDlp, deno};
}

QString UnixToolRuntime::groupText(Group group)
{
    return group == Group::video ? QStringLiteral("video") : QStringLiteral("tor");
}

QStringList UnixToolRuntime::tools(Group group)
{
    if (group == Group::video)
        return {QStringLiteral("yt-dlp"), QStringLiteral("deno")};
    return {QStringLiteral("tor")};
}
