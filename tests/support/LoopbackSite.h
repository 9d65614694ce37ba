#pragma once

// A fixture site of tests/fixtures served by a Python script on a free
// loopback port; the script prints "PORT <n>" once it listens and ends when its
// standard input closes. Stopped by the destructor.

#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QStringList>
#include <QUrl>

class LoopbackSite
{
public:
    LoopbackSite() = default;
    ~LoopbackSite() { stop(); }
    LoopbackSite(const LoopbackSite&) = delete;
    LoopbackSite& operator=(const LoopbackSite&) = delete;

    // Starts the script (a path under tests/fixtures) with the arguments.
    bool start(const QString& script, const QStringList& arguments = {})
    {
        m_process.start(QStringLiteral("python3"), QStringList{TestSupport::fixture(script)} + arguments);
        if (!m_process.waitForStarted(30000))
            return false;
        while (m_process.waitForReadyRead(30000)) {
            if (!m_process.canReadLine())
                continue;
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                m_port = quint16(line.mid(5).toUInt());
                return m_port != 0;
            }
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    quint16 port() const { return m_port; }

    // An address of the site under the host name (mapped to 127.0.0.1 by the test).
    QUrl url(const QString& pathAndQuery, const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(m_port).arg(pathAndQuery));
    }

    // The body of the site's answer to a GET of the address, as text (a
    // fixture's own counters); empty when there is none within a minute.
    QString ask(const QString& pathAndQuery) const
    {
        QProcess get;
        get.start(QStringLiteral("python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys, urllib.request; "
                                  "sys.stdout.write(urllib.request.urlopen(sys.argv[1], timeout=60).read().decode())"),
                   url(pathAndQuery).toString()});
        if (!get.waitForFinished(60000) || get.exitStatus() != QProcess::NormalExit || get.exitCode() != 0)
            return QString();
        return QString::fromUtf8(get.readAllStandardOutput());
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
