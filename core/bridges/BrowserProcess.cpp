#include "core/bridges/BrowserProcess.h"

#include "core/objects/BrowserInstanceBase.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The process and user at the other end of a local socket.
bool peerCredentials(QLocalSocket* socket, pid_t* pid, uid_t* uid)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    *pid = credentials.pid;
    *uid = credentials.uid;
    return true;
}

} // namespace

BrowserProcess::BrowserProcess(BrowserInstanceBase* instance) : QObject(instance), m_instance(instance) {}

BrowserProcess::~BrowserProcess()
{
    if (m_server)
        m_server->deleteLater();
    // A running child's process object stays until the child has finished:
    // deleting it would stop the child.
    if (m_child) {
        m_child->disconnect(this);
        if (m_child->state() == QProcess::NotRunning)
            m_child->deleteLater();
    }
}

QString BrowserProcess::actionText(UpdateAction action)
{
    switch (action) {
    case UpdateData:
        return QStringLiteral("update");
    case UpdateTheme:
        return QStringLiteral("updateTheme");
    case UpdateBookmarklets:
        return QStringLiteral("UpdateBookmarklets");
    case UpdateRegex:
        return QStringLiteral("UpdateRegex");
    case StartEdit:
        return QStringLiteral("start_edit");
    case EndEdit:
        return QStringLiteral("end_edit");
    }
    return QStringLiteral("updateTheme");
}

QString BrowserProcess::programPath(const QString& program)
{
    if (QDir::isAbsolutePath(program))
        return QDir::cleanPath(program);
    if (program.isEmpty() || program.contains(QLatin1Char('/')))
        return QString();
    QString folder = ServiceSettings::value(ServiceSettings::BrowserInstanceFolder);
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    if (!QDir::isAbsolutePath(folder))
        return QString();
    return QDir(folder).filePath(program);
}

void BrowserProcess::start(QProcessEnvironment& environment, QString program)
{
    qInfo().noquote() << "start " + program;
    auto* process = new QProcess;
    m_process = process;
    m_child = process;
    m_accepted = false;
    connect(process, &QProcess::finished, this, &BrowserProcess::browserFinished);
    connect(process, &QProcess::errorOccurred, this, &BrowserProcess::browserErrorOccurred);
    // The object goes once the child has ended (or never started).
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    const QString variable = SystemVars::GetInstance()->keys.VELMO_WINDOW_NAME;
    qDebug() << variable << m_windowName;
    environment.insert(variable, m_windowName);
    process->setProcessEnvironment(environment);
    ChildProcessEnvironment::apply(*process);
    const QString path = programPath(program);
    qDebug() << path;
    if (path.isEmpty()) {
        qCritical().noquote() << "Browser program refused (no absolute path):" << program;
        process->deleteLater();
        m_process = nullptr;
        emit exited();
        return;
    }
    process->start(path, {m_windowName}, QIODevice::ReadWrite);
    process->waitForStarted(30000);
}

void BrowserProcess::StartServer(QString prefix)
{
    const QString name = prefix + m_windowName;
    // A socket left by an earlier run.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(name))
        connect(m_server, &QLocalServer::newConnection, this, &BrowserProcess::processNewConnection);
    else
        qDebug().noquote() << tr("Unable to start the server: %1.").arg(m_server->errorString());
}

void BrowserProcess::processNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket* connection = m_server->nextPendingConnection();
        pid_t pid = 0;
        uid_t uid = 0;
        const bool known = peerCredentials(connection, &pid, &uid);
        const qint64 child = m_child ? m_child->processId() : 0;
        if (m_accepted || !known || uid != getuid() || child == 0 || pid != child) {
            qWarning() << "Browser instance channel: connection refused; peer pid" << pid << "uid" << uid;
            connection->abort();
            connection->deleteLater();
            continue;
        }
        m_accepted = true;
        m_socket = connection;
        connect(connection, &QLocalSocket::readyRead, this, &BrowserProcess::proceessData);
    }
}

void BrowserProcess::send(const QString& action)
{
    m_socket->write(QJsonDocument(QJsonObject{{QStringLiteral("action"), action}}).toJson(QJsonDocument::Indented));
}

void BrowserProcess::update(UpdateAction action)
{
    if (m_socket)
        send(actionText(action));
}

void BrowserProcess::destroy()
{
    if (m_socket) {
        send(QStringLiteral("close"));
        m_socket->flush();
        m_socket = nullptr;
    }
    m_process = nullptr;
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
}

bool BrowserProcess::MemUsage(unsigned long long& bytes)
{
    if (!m_process || m_process->processId() == 0)
        return true;
    FILE* file =
        std::fopen(QStringLiteral("/proc/%1/statm").arg(m_process->processId()).toLocal8Bit().constData(), "r");
    if (!file)
        return false;
    long pages = 0;
    if (std::fscanf(file, "%*s%ld", &pages) != 1) {
        std::fclose(file);
        bytes = 0;
        return false;
    }
    std::fclose(file);
    bytes = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    return true;
}

QString BrowserProcess::id() const
{
    return m_instance->id();
}

QString BrowserProcess::crc() const
{
    return m_instance->crc();
}

void BrowserProcess::browserFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qInfo() << "Browser finished";
    qInfo() << "exitCode: " << exitCode << " exitStatus: " << exitStatus;
    emit exited();
}

void BrowserProcess::browserErrorOccurred(QProcess::ProcessError error)
{
    auto* process = qobject_cast<QProcess*>(sender());
    if (!process)
        process = m_child;
    if (process) {
        qCritical().noquote() << "Browser process failed; program=" + process->program() << "error=" << error
                              << process->errorString();
        const QByteArray standardError = process->readAllStandardError();
        if (!standardError.isEmpty())
            qCritical().noquote() << QString::fromLocal8Bit(standardError);
    }
    emit exited();
}
