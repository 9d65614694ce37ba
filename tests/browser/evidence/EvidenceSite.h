#pragma once

// The HTTP fixture site of the evidence tests (tests/fixtures/evidence), on a
// free loopback port for the life of the object.

#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QUrl>

class EvidenceSite
{
public:
    EvidenceSite() = default;
    ~EvidenceSite() { stop(); }
    EvidenceSite(const EvidenceSite&) = delete;
    EvidenceSite& operator=(const EvidenceSite&) = delete;

    bool start()
    {
        m_process.start(QStringLiteral("python3"), {TestSupport::fixture(QStringLiteral("evidence/evidence-site.py"))});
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

    // An address of the site under the host name (mapped to 127.0.0.1 by the test).
    QUrl url(const QString& pathAndQuery, const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(m_port).arg(pathAndQuery));
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
