#pragma once

// The private name service of the DNS tests: this process in a network and
// mount namespace of its own (loopback only, /etc/resolv.conf naming
// 127.0.0.1 there alone), dnsmasq on 127.0.0.1:53 with fixed records, a zone
// forwarded to a UDP responder that fails AAAA queries and a zone forwarded to
// a socket that never answers. Nothing leaves the namespace. Needs root.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

// Call first in main, before any thread exists. Empty on success, else why the
// namespace could not be made (the process is then unchanged).
QString enterPrivateDnsNamespace();

// What the fixture serves.
namespace DnsRecords {
// A 198.51.100.7 and 198.51.100.8, AAAA 2001:db8::7, MX 20 mx20, 10 b and 10 A
// (of records.test), NS ns1 twice in other letter case and ns2; PTR of
// 198.51.100.7 back to it.
inline const QString Host = QStringLiteral("host.records.test");
inline const QString HostAddress = QStringLiteral("198.51.100.7");
// A CNAME of Host.
inline const QString Alias = QStringLiteral("alias.records.test");
// No PTR record.
inline const QString AddressWithoutName = QStringLiteral("198.51.100.99");
// A name of records.test without any record.
inline const QString Missing = QStringLiteral("missing.records.test");
// Under partial.test: A 198.51.100.20, AAAA a server failure, nothing else.
inline const QString PartialHost = QStringLiteral("www.partial.test");
inline const QString PartialAddress = QStringLiteral("198.51.100.20");
// Under silent.test: queries are dropped.
inline const QString SilentHost = QStringLiteral("www.silent.test");
} // namespace DnsRecords

class DnsFixture
{
public:
    DnsFixture() = default;
    ~DnsFixture();
    DnsFixture(const DnsFixture&) = delete;
    DnsFixture& operator=(const DnsFixture&) = delete;

    // Starts the responder and dnsmasq and waits until dnsmasq answers; false
    // with *error filled otherwise.
    bool start(QString* error);
    void stop();

    // The answers of "dig @127.0.0.1 +short name type", one a line.
    static QStringList dig(const QString& name, const QString& type);
    // The answers of "dig @127.0.0.1 +short -x address".
    static QStringList digReverse(const QString& address);

private:
    QTemporaryDir m_folder;
    QProcess m_responder;
    QProcess m_dnsmasq;
};

} // namespace TestSupport
