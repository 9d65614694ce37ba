#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

// The local stand-in of the maker's services, started for one test and stopped
// with it (also when the test fails).
class StandinServer
{
public:
    StandinServer() = default;
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Starts the server with its data (keys, certificates) in dataDir; false with
    // errorText filled when it did not report its port within the time-out.
    // arguments: further switches of the stand-in ("--domain-info-file", ...).
    bool start(const QString& dataDir, QString* errorText = nullptr, int timeoutMs = 30000,
               const QStringList& arguments = {});
    void stop();
    // The kept set of the time-stamp authority's keys and certificates that the
    // data folder takes when it has none (AuthoritySet); a stand-in that plays
    // another authority names a set of its own. The names are those of sets whose
    // authorities' subjects name an id of their own.
    static inline const QString AuthoritySet = QStringLiteral("standin-authority-by-id");
    static inline const QString OtherAuthoritySet = QStringLiteral("standin-other-authority-by-id");
    void setAuthoritySet(const QString& set) { m_authoritySet = set; }

    quint16 port() const { return m_port; }
    // http://127.0.0.1:<port>/ followed by the path (without leading slash).
    QUrl url(const QString& path = QString()) const;
    // The TLS listener of a stand-in started with "--https" (0 / empty otherwise),
    // and the CA of its server certificate.
    quint16 httpsPort() const { return m_httpsPort; }
    QUrl httpsUrl(const QString& path = QString()) const;
    QString tlsAuthorityFile() const;
    QString dataDir() const { return m_dataDir; }

private:
    QProcess m_process;
    QString m_dataDir;
    QString m_authoritySet = AuthoritySet;
    quint16 m_port = 0;
    quint16 m_httpsPort = 0;
};
