#pragma once

// tinyproxy on 127.0.0.1 with a configuration of the test's own, on a free port;
// stopped with the object. Its log shows each request it forwarded.

#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

class LoopbackProxy
{
public:
    ~LoopbackProxy() { stop(); }

    // False with the reason when tinyproxy is missing or did not start listening.
    // A free port is chosen before tinyproxy binds it, so a lost race is retried;
    // a given port (one a program was told of before the proxy runs) is used as is.
    bool start(QString* error, quint16 port = 0)
    {
        for (int attempt = 0; attempt < (port ? 1 : 3); ++attempt) {
            if (startOnce(error, port))
                return true;
            stop();
        }
        return false;
    }

    bool startOnce(QString* error, quint16 port = 0)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
        if (program.isEmpty()) {
            *error = QStringLiteral("tinyproxy is not installed");
            return false;
        }
        m_port = port ? port : TestSupport::freePort();
        const QString config = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("cannot write the configuration");
            return false;
        }
        file.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nLogFile \"%2\"\nLogLevel Info\n"
                                  "MaxClients 10\nAllow 127.0.0.1\n")
                       .arg(m_port)
                       .arg(logPath())
                       .toUtf8());
        file.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(program, {QStringLiteral("-d"), QStringLiteral("-c"), config});
        if (!m_process.waitForStarted(10000)) {
            *error = m_process.errorString();
            return false;
        }
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(200))
                return true;
            if (m_process.state() != QProcess::Running)
                break;
            QThread::msleep(20);
        }
        *error = QStringLiteral("tinyproxy did not listen on port %1").arg(m_port);
        return false;
    }

    void stop() { TestSupport::stopProcess(m_process); }

    quint16 port() const { return m_port; }
    QString logPath() const { return m_dir.filePath(QStringLiteral("tinyproxy.log")); }
    QByteArray log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
