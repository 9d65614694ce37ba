#pragma once

// The fixture site serving a chain of ours over HTTPS on 127.0.0.1, restartable
// on its port.

#include "tests/support/TestSupport.h"

#include <QDebug>
#include <QProcess>
#include <QStringList>
#include <QUrl>

class ChainServer
{
public:
    ~ChainServer() { stop(); }

    bool start(const QString& chain, const QString& key, const QString& folder)
    {
        QStringList arguments{TestSupport::fixture(QStringLiteral("webengine/fixture-site.py")),
                              "--cert",
                              chain,
                              "--key",
                              key,
                              "--content",
                              folder + "/content",
                              "--log",
                              folder + "/requests.jsonl"};
        if (m_port)
            arguments << "--port" << QString::number(m_port);
        m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        QByteArray line;
        while (!line.contains('\n')) {
            if (!m_process.waitForReadyRead(30000)) {
                qWarning() << m_process.readAllStandardError();
                return false;
            }
            line += m_process.readAllStandardOutput();
        }
        const quint16 port = quint16(line.mid(5).trimmed().toUInt());
        if (!line.startsWith("PORT ") || (m_port && port != m_port))
            return false;
        m_port = port;
        return true;
    }

    void stop() { TestSupport::stopProcess(m_process); }

    QUrl url(const QString& path) const { return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path)); }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
