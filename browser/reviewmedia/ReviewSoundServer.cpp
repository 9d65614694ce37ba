#include "browser/reviewmedia/ReviewSoundServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ReviewSoundServer {

namespace {

constexpr qint64 ConfigLimit = 65536;

QString variable(const QProcessEnvironment& environment, const char* name)
{
    return environment.value(QString::fromLatin1(name));
}

// The last "default-server" of one configuration file ("key = value" lines,
// comments after '#' or ';'); empty when it sets none.
QString defaultServerOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString server;
    for (const QByteArray& raw : file.read(ConfigLimit).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("default-server"))
            server = line.mid(equals + 1).trimmed();
    }
    return server;
}

// The configuration file that the library reads, then its ".d" folder's files
// in name order: the last that sets the server names it, with that file.
QString configuredServer(const QString& configFile, QString* from)
{
    QStringList files{configFile};
    const QDir more(configFile + QStringLiteral(".d"));
    for (const QString& name : more.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name))
        files.append(more.filePath(name));
    QString server;
    for (const QString& file : std::as_const(files)) {
        const QString set = defaultServerOf(file);
        if (!set.isEmpty()) {
            server = set;
            *from = file;
        }
    }
    return server;
}

QString userConfigFile(const QProcessEnvironment& environment, const QString& systemConfigFile)
{
    const QString named = variable(environment, "PULSE_CLIENTCONFIG");
    if (!named.isEmpty())
        return named;
    QString home = variable(environment, "XDG_CONFIG_HOME");
    if (home.isEmpty() && !variable(environment, "HOME").isEmpty())
        home = variable(environment, "HOME") + QStringLiteral("/.config");
    const QString user = home + QStringLiteral("/pulse/client.conf");
    return !home.isEmpty() && QFileInfo(user).isFile() ? user : systemConfigFile;
}

// The session's runtime folder of the library.
QString sessionRuntime(const QProcessEnvironment& environment, const QString& machineIdFile)
{
    const QString named = variable(environment, "PULSE_RUNTIME_PATH");
    if (!named.isEmpty())
        return named;
    const QString runtime = variable(environment, "XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/pulse");
    QFile id(machineIdFile);
    const QString machine = id.open(QIODevice::ReadOnly) ? QString::fromLatin1(id.readLine(256)).trimmed() : QString();
    return variable(environment, "HOME") + QStringLiteral("/.config/pulse/") + machine + QStringLiteral("-runtime");
}

QString socketText(const QString& path)
{
    const QFileInfo socket(path);
    return QStringLiteral("unix:") + path +
           (socket.exists() && !socket.isDir() ? QStringLiteral(" (present)") : QStringLiteral(" (absent)"));
}

} // namespace

QString described(const QProcessEnvironment& environment, const QString& systemConfigFile,
                  const QString& systemRuntimeFolder, const QString& machineIdFile)
{
    const QString named = variable(environment, "PULSE_SERVER");
    if (!named.isEmpty())
        return QStringLiteral("PulseAudio server %1 (from PULSE_SERVER)").arg(named);
    QString from;
    const QString configured = configuredServer(userConfigFile(environment, systemConfigFile), &from);
    if (!configured.isEmpty())
        return QStringLiteral("PulseAudio server %1 (from default-server in %2)").arg(configured, from);
    QString pipeWire = variable(environment, "PIPEWIRE_RUNTIME_DIR");
    if (pipeWire.isEmpty())
        pipeWire = variable(environment, "XDG_RUNTIME_DIR");
    const bool overPipeWire = !pipeWire.isEmpty() && QFileInfo::exists(pipeWire + QStringLiteral("/pipewire-0"));
    return QStringLiteral("%1 socket %2 of the user's session, then the system's %3")
        .arg(overPipeWire ? QStringLiteral("PipeWire's PulseAudio") : QStringLiteral("PulseAudio"),
             socketText(sessionRuntime(environment, machineIdFile) + QStringLiteral("/native")),
             socketText(systemRuntimeFolder + QStringLiteral("/native")));
}

QString described()
{
    return described(QProcessEnvironment::systemEnvironment(), QStringLiteral("/etc/pulse/client.conf"),
                     QStringLiteral("/var/run/pulse"), QStringLiteral("/etc/machine-id"));
}

} // namespace ReviewSoundServer
