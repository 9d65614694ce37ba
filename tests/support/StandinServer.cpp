#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

StandinServer::~StandinServer()
{
    stop();
}

namespace {

// The stand-in's time-stamp authority and its TLS server, each a key and a
// certificate with the key and certificate of its CA; it makes those that its
// data folder lacks.
const QStringList AuthorityFiles{QStringLiteral("ca.key"), QStringLiteral("ca.pem"), QStringLiteral("tsa.key"),
                                 QStringLiteral("tsa.pem")};
const QStringList TlsFiles{QStringLiteral("tls-ca.key"), QStringLiteral("tls-ca.pem"), QStringLiteral("tls-server.key"),
                           QStringLiteral("tls-server.pem")};

} // namespace

bool StandinServer::start(const QString& dataDir, QString* errorText, int timeoutMs, const QStringList& arguments)
{
    m_dataDir = dataDir;
    // A data folder that has its keys keeps them: a restart on it must not take
    // a set that another test kept meanwhile, whose CA its clients do not trust.
    const auto present = [&dataDir](const QStringList& names) {
        return std::all_of(names.cbegin(), names.cend(), [&dataDir](const QString& name) {
            return QFileInfo::exists(dataDir + QLatin1Char('/') + name);
        });
    };
    const bool authorityTaken =
        present(AuthorityFiles) || TestSupport::takeKeptFiles(m_authoritySet, dataDir, AuthorityFiles);
    const bool tlsTaken =
        present(TlsFiles) || TestSupport::takeKeptFiles(QStringLiteral("standin-tls"), dataDir, TlsFiles);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    QStringList{qEnvironmentVariable("QUORVEX_STANDIN"), QStringLiteral("--data-dir"), dataDir} +
                        arguments);
    const QDeadlineTimer deadline(timeoutMs);
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)/"));
    QByteArray output;
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(100);
        output += m_process.readAllStandardOutput();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            // Printed before the plain address.
            static const QRegularExpression secure(QStringLiteral("listening on https://127\\.0\\.0\\.1:(\\d+)/"));
            const QRegularExpressionMatch secureMatch = secure.match(QString::fromUtf8(output));
            m_httpsPort = secureMatch.hasMatch() ? quint16(secureMatch.captured(1).toUInt()) : 0;
            if (!authorityTaken)
                TestSupport::keepFiles(m_authoritySet, dataDir, AuthorityFiles);
            if (!tlsTaken)
                TestSupport::keepFiles(QStringLiteral("standin-tls"), dataDir, TlsFiles);
            return true;
        }
    }
    if (errorText)
        *errorText = QStringLiteral("stand-in did not start: ") + QString::fromUtf8(m_process.readAllStandardError());
    stop();
    return false;
}

void StandinServer::stop()
{
    TestSupport::stopProcess(m_process);
    m_port = 0;
    m_httpsPort = 0;
}

QUrl StandinServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path));
}

QUrl StandinServer::httpsUrl(const QString& path) const
{
    if (m_httpsPort == 0)
        return {};
    return QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(m_httpsPort).arg(path));
}

QString StandinServer::tlsAuthorityFile() const
{
    return m_dataDir + QLatin1String("/tls-ca.pem");
}
