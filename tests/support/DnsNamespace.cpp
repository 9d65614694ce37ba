#include "tests/support/DnsNamespace.h"

#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// Reads errno, so it must run before any other call that may overwrite it.
QString systemError(const char* step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

// A domain name in DNS wire form, as hexadecimal for dnsmasq's dns-rr.
QString wireName(const QString& name)
{
    // Each label is preceded by its length in one byte, and a zero byte ends the name:
    // "ns1.records.test" gives 036e7331 077265636f726473 0474657374 00, without the spaces.
    // Latin-1 keeps one byte per character, so the length byte matches; a label may have at most
    // 63.
    QByteArray wire;
    for (const QString& label : name.split(QLatin1Char('.'))) {
        wire.append(char(label.size()));
        wire.append(label.toLatin1());
    }
    wire.append('\0');
    return QString::fromLatin1(wire.toHex());
}

} // namespace

QString enterPrivateDnsNamespace()
{
    // unshare moves only the calling thread; threads and child processes created afterwards
    // inherit the namespaces. The loopback of a new network namespace starts down, hence the steps
    // below.
    if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0)
        return systemError("unshare");
    // From here on mounts stay in this namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return systemError("private mounts");
    // The socket is only a handle for the interface ioctls; nothing is sent through it.
    const int socketFd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return systemError("socket");
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool loopbackUp = ::ioctl(socketFd, SIOCGIFFLAGS, &request) == 0;
    if (loopbackUp) {
        // The flags were read first so that setting these two keeps the others.
        request.ifr_flags |= IFF_UP | IFF_RUNNING;
        loopbackUp = ::ioctl(socketFd, SIOCSIFFLAGS, &request) == 0;
    }
    // The message is built before close, which may change errno.
    const QString loopbackError = loopbackUp ? QString() : systemError("loopback up");
    ::close(socketFd);
    if (!loopbackUp)
        return loopbackError;
    // The resolver gives up a silent server after 2 s, so that a dropped query
    // holds a resolver thread briefly.
    char path[] = "/tmp/quorvex-resolv-XXXXXX";
    // mkstemp writes the real name into the array, which the mount and the unlink then use.
    const int fileFd = ::mkstemp(path);
    if (fileFd < 0)
        return systemError("resolver configuration");
    static const char configuration[] = "nameserver 127.0.0.1\noptions timeout:2 attempts:1\n";
    // The size without the terminating null, which must not end up in the file.
    const bool written = ::write(fileFd, configuration, sizeof configuration - 1) == sizeof configuration - 1;
    ::close(fileFd);
    const bool mounted = written && ::mount(path, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
    // Once mounted, the file stays readable at /etc/resolv.conf although its temporary name is
    // removed next.
    const QString mountError = mounted ? QString() : systemError("resolver configuration");
    ::unlink(path);
    return mountError;
}

DnsFixture::~DnsFixture()
{
    stop();
}

bool DnsFixture::start(QString* error)
{
    if (!m_folder.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // With -u Python does not buffer its output, so the ports arrive while the responder keeps
    // running.
    m_responder.start(QStringLiteral("python3"),
                      {QStringLiteral("-u"), sourceDir() + QStringLiteral("/tests/support/dns_responder.py"),
                       DnsRecords::PartialAddress});
    bool started = m_responder.waitForStarted(30000);
    // Data may arrive in pieces, so this waits for a whole line; a timeout or an early exit clears
    // started.
    while (started && !m_responder.canReadLine())
        started = m_responder.waitForReadyRead(30000);
    const QString line = QString::fromLatin1(m_responder.readLine()).simplified();
    const QStringList ports = line.split(QLatin1Char(' '));
    if (!started || ports.size() != 2) {
        *error = QStringLiteral("the DNS responder reported no ports (%1): %2")
                     .arg(line, QString::fromLocal8Bit(m_responder.readAllStandardError()));
        return false;
    }

    // The local zones are answered here and never forwarded, so a missing name gets an immediate
    // negative answer. Type 2 in dns-rr is NS, whose data has to be given in wire form. The order
    // of the ports matters: the first serves partial.test, the second silent.test.
    const QStringList lines{
        QStringLiteral("no-resolv"),
        QStringLiteral("no-hosts"),
        QStringLiteral("listen-address=127.0.0.1"),
        QStringLiteral("bind-interfaces"),
        QStringLiteral("port=53"),
        QStringLiteral("user=root"),
        QStringLiteral("local=/records.test/"),
        QStringLiteral("local=/100.51.198.in-addr.arpa/"),
        QStringLiteral("host-record=%1,%2,2001:db8::7").arg(DnsRecords::Host, DnsRecords::HostAddress),
        QStringLiteral("host-record=%1,198.51.100.8").arg(DnsRecords::Host),
        QStringLiteral("cname=%1,%2").arg(DnsRecords::Alias, DnsRecords::Host),
        QStringLiteral("mx-host=%1,mx20.records.test,20").arg(DnsRecords::Host),
        QStringLiteral("mx-host=%1,b.records.test,10").arg(DnsRecords::Host),
        QStringLiteral("mx-host=%1,A.records.test,10").arg(DnsRecords::Host),
        QStringLiteral("dns-rr=%1,2,%2").arg(DnsRecords::Host, wireName(QStringLiteral("ns1.records.test"))),
        QStringLiteral("dns-rr=%1,2,%2").arg(DnsRecords::Host, wireName(QStringLiteral("NS1.Records.test"))),
        QStringLiteral("dns-rr=%1,2,%2").arg(DnsRecords::Host, wireName(QStringLiteral("ns2.records.test"))),
        QStringLiteral("server=/partial.test/127.0.0.1#%1").arg(ports.at(0)),
        QStringLiteral("server=/silent.test/127.0.0.1#%1").arg(ports.at(1)),
    };
    const QString configuration = m_folder.filePath(QStringLiteral("dnsmasq.conf"));
    if (!writeBytes(configuration, lines.join(QLatin1Char('\n')).toUtf8() + '\n')) {
        *error = QStringLiteral("the dnsmasq configuration cannot be written");
        return false;
    }
    // In the foreground dnsmasq stays this process's direct child, so that stop() can end it.
    m_dnsmasq.start(QStringLiteral("/usr/sbin/dnsmasq"),
                    {QStringLiteral("--keep-in-foreground"), QStringLiteral("--conf-file=") + configuration,
                     QStringLiteral("--pid-file=")});
    if (!m_dnsmasq.waitForStarted(30000)) {
        *error = QStringLiteral("dnsmasq did not start: ") + m_dnsmasq.errorString();
        return false;
    }
    // A started process may not have bound its port yet, so only a real answer counts as ready.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && m_dnsmasq.state() == QProcess::Running) {
        if (dig(DnsRecords::Host, QStringLiteral("A")).contains(DnsRecords::HostAddress))
            return true;
        QThread::msleep(50);
    }
    *error = QStringLiteral("dnsmasq does not answer: ") + QString::fromLocal8Bit(m_dnsmasq.readAllStandardError());
    return false;
}

void DnsFixture::stop()
{
    // dnsmasq goes first, as it forwards to the responder. Processes that are not running are
    // skipped, so a repeated stop, or one after a failed start, does nothing.
    for (QProcess* process : {&m_dnsmasq, &m_responder}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(10000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

namespace {

QStringList digAnswers(const QStringList& question)
{
    int exitCode = -1;
    const QByteArray output = runWithInput(QStringLiteral("dig"),
                                           QStringList{QStringLiteral("@127.0.0.1"), QStringLiteral("+short"),
                                                       QStringLiteral("+time=2"), QStringLiteral("+tries=1")} +
                                               question,
                                           QByteArray(), &exitCode, 30000);
    // dig also exits with 0 when the name does not exist or the server reports a failure, so an
    // empty list does not tell these from a query that got no reply.
    if (exitCode != 0)
        return {};
    return QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

QStringList DnsFixture::dig(const QString& name, const QString& type)
{
    return digAnswers({name, type});
}

QStringList DnsFixture::digReverse(const QString& address)
{
    return digAnswers({QStringLiteral("-x"), address});
}

} // namespace TestSupport
