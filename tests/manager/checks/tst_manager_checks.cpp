// The checks of the acquisition forms against real peers: mail account logins
// against Dovecot over IMAPS and POP3S (test CA), proxy checks through tinyproxy
// on a host name mapped to 127.0.0.1, and the configured proxy in the
// configuration file. A server whose line never ends meets the dialogue over
// plain TCP; a stop asked from another thread ends every wait of a session at
// once, whatever the server does not answer, and one not asked changes
// nothing on a slow link.

#include "manager/control/KalventController.h"

#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTexts.h"
#include "core/sealing/Telemetry.h"
#include "manager/settings/Configuration.h"
#include "shared/mailaccount/MailAccountCheck.h"
#include "shared/mailaccount/MailClient.h"
#include "shared/mailaccount/MailDialogue.h"
#include "tests/manager/checks/LoopbackDovecot.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/CuttingRelay.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QQmlApplicationEngine>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using LoopbackDovecotSupport::MailPassword;
using ManagerTestHost::programOutput;

namespace {

// A server on a loopback port, on its own thread, that greets one client with
// the prefix and then sends bytes without a line end until it has sent the
// total or the client has gone.
class EndlessLineServer
{
public:
    EndlessLineServer(const QByteArray& prefix, qint64 total)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, prefix, total] {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            const QByteArray chunk(64 * 1024, 'a');
            bool open = ::send(client, prefix.constData(), size_t(prefix.size()), MSG_NOSIGNAL) == prefix.size();
            for (qint64 sent = 0; open && sent < total; sent += chunk.size())
                open = ::send(client, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL) == chunk.size();
            ::close(client);
        });
    }

    ~EndlessLineServer()
    {
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

// A "kB" line of /proc/self/status in bytes; -1 when missing.
qint64 statusBytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

class TestManagerChecks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    ManagerTestHost::Controller m_host;
    LoopbackDovecot m_dovecot;
    bool m_dovecotRunning = false;
    QString m_dovecotError;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        QVERIFY(ManagerTestHost::prepare(m_home.path(), QStringLiteral("checks.test"), setup));
        QVERIFY(ManagerTestHost::openMainLog(m_home.filePath(QStringLiteral("main.log"))));
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None));
        m_dovecotRunning = m_dovecot.start(&m_dovecotError);
    }

    void cleanupTestCase()
    {
        m_host.reset();
        ManagerTestHost::closeMainLog();
    }

    // A refused login is told in a sentence of what the server refused, with
    // its line beside it (isolated), and logged so; the password never.
    void mailLogins_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("expected");   // the answer's beginning; empty: success
        QTest::addColumn<QString>("serverLine"); // a refusal's line; empty: no refusal
        const QString ada = QStringLiteral("ada");
        const QString credentials = QStringLiteral("The server refused the user name or password.");
        const QString locked =
            QStringLiteral("The server refused the login: the account is locked or disabled by its administrator.");
        QTest::newRow("IMAP") << "IMAP" << ada << MailPassword << true << ""
                              << "";
        QTest::newRow("POP3") << "POP3" << ada << MailPassword << true << ""
                              << "";
        QTest::newRow("IMAP, wrong password")
            << "IMAP" << ada << "wrong" << true << credentials << "NO [AUTHENTICATIONFAILED] Authentication failed.";
        QTest::newRow("POP3, wrong password")
            << "POP3" << ada << "wrong" << true << credentials << "-ERR [AUTH] Authentication failed.";
        QTest::newRow("IMAP, unknown user")
            << "IMAP"
            << "nobody" << MailPassword << true << credentials << "NO [AUTHENTICATIONFAILED] Authentication failed.";
        QTest::newRow("IMAP, locked account") << "IMAP" << LoopbackDovecotSupport::LockedUser << MailPassword << true
                                              << locked << "NO [CONTACTADMIN] Locked";
        // Dovecot answers a POP3 login of a locked account with [AUTH].
        QTest::newRow("POP3, locked account") << "POP3" << LoopbackDovecotSupport::LockedUser << MailPassword << true
                                              << credentials << "-ERR [AUTH] Locked";
        QTest::newRow("IMAP, disabled mailbox") << "IMAP" << LoopbackDovecotSupport::DisabledUser << MailPassword
                                                << true << locked << "NO [CONTACTADMIN] [SYS/PERM]Disabled";
        QTest::newRow("POP3, disabled mailbox")
            << "POP3" << LoopbackDovecotSupport::DisabledUser << MailPassword << true
            << "The server cannot open the mailbox: it is disabled or has a lasting fault."
            << "-ERR [SYS/PERM]Disabled";
        QTest::newRow("IMAP, unknown CA") << "IMAP" << ada << MailPassword << false << "The secure connection"
                                          << "";
        QTest::newRow("POP3, unknown CA") << "POP3" << ada << MailPassword << false << "The secure connection"
                                          << "";
        // Lower case is not "IMAP": the POP3 dialogue meets an IMAP greeting.
        QTest::newRow("imap in lower case") << "imap" << ada << MailPassword << true << "* OK"
                                            << "";
    }

    void mailLogins()
    {
        if (!m_dovecotRunning)
            QSKIP(qPrintable(m_dovecotError));
        QFETCH(QString, type);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, trusted);
        QFETCH(QString, expected);
        QFETCH(QString, serverLine);
        m_dovecot.trustCa(trusted);
        const int port = type == QLatin1String("POP3") ? m_dovecot.pop3Port() : m_dovecot.imapPort();
        const qint64 logged = ManagerTestHost::logSize();
        const QString answer = m_host->checkMail(QStringLiteral("localhost"), user, password, type, port);
        const QString log = ManagerTestHost::logText(logged);
        if (expected.isEmpty())
            QCOMPARE(answer, QString());
        else if (serverLine.isEmpty())
            QVERIFY2(answer.startsWith(expected), qPrintable(answer));
        else
            QCOMPARE(answer,
                     expected + QStringLiteral(" The server answered: \u2068") + serverLine + QStringLiteral("\u2069"));
        if (!serverLine.isEmpty())
            QVERIFY2(log.contains(QStringLiteral("Mail connection test failed: ") + expected +
                                  QStringLiteral(" The server answered: ") + serverLine),
                     qPrintable(log));
        if (!trusted)
            QVERIFY2(answer.contains(QLatin1String("certificate")), qPrintable(answer));
        QVERIFY(!log.contains(MailPassword));
    }

    // A closed port is told in one sentence of the window's language, the
    // socket's reason in it, with its full stop; the log says why in English.
    void closedPortIsToldWithItsReason_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        QTest::newRow("English") << "en"
                                 << "The secure connection could not be made: the server refused the connection.";
        QTest::newRow("German") << "de"
                                << "Die sichere Verbindung konnte nicht hergestellt werden: \u2068der Server hat die "
                                   "Verbindung abgelehnt\u2069.";
    }

    void closedPortIsToldWithItsReason()
    {
        QFETCH(QString, language);
        QFETCH(QString, answer);
        const InterfaceTranslators shown(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(shown.missing().isEmpty());
        const qint64 logged = ManagerTestHost::logSize();
        QCOMPARE(m_host->checkMail(QStringLiteral("127.0.0.1"), QStringLiteral("ada"), MailPassword,
                                   QStringLiteral("IMAP"), TestSupport::freePort()),
                 answer);
        const QString log = ManagerTestHost::logText(logged);
        QVERIFY2(log.contains(QLatin1String("Mail connection test failed: The secure connection could not be made: the "
                                            "server refused the connection.")),
                 qPrintable(log));
        QVERIFY(!log.contains(QLatin1String("<SocketError>")));
    }

    void silentServerFailsWithinTheBound()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QElapsedTimer clock;
        clock.start();
        const QString report = MailAccountCheck::run(QStringLiteral("localhost"), QStringLiteral("ada"), MailPassword,
                                                     QStringLiteral("IMAP"), silent.serverPort(), {}, 1000, 3000);
        QVERIFY(report.startsWith(QLatin1String("<SocketError>")));
        QVERIFY(!report.contains(MailPassword));
        // Closed port: refused at once.
        const QString refused = MailAccountCheck::run(QStringLiteral("127.0.0.1"), QStringLiteral("ada"), MailPassword,
                                                      QStringLiteral("POP3"), TestSupport::freePort(), {}, 1000, 3000);
        QVERIFY(refused.startsWith(QLatin1String("<SocketError>")));
        // A line break in the password would end the command early.
        QVERIFY(MailAccountCheck::run(QStringLiteral("localhost"), QStringLiteral("ada"),
                                      QStringLiteral("x\r\naaac LOGOUT"), QStringLiteral("IMAP"), 993)
                    .startsWith(QLatin1String("<error>")));
    }

    // A server that takes the connection and never answers: the wait for
    // its greeting, for the TLS handshake and for a login each end once a
    // stop is asked from another thread, in a fraction of their bounds, as
    // stopped; the socket is used by its own thread alone.
    void stopEndsTheWaitsAtOnce_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("an answer") << "answer";
        QTest::newRow("the TLS handshake") << "handshake";
        QTest::newRow("a login") << "login";
    }

    void stopEndsTheWaitsAtOnce()
    {
        QFETCH(QString, wait);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const auto stop = std::make_shared<std::atomic_bool>(false);
        static constexpr int StopAfterMs = 300;
        constexpr int BoundMs = 20000;
        std::thread stopper([stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(StopAfterMs));
            stop->store(true);
        });
        QElapsedTimer clock;
        clock.start();
        QString error;
        if (wait == QLatin1String("answer")) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, silent.serverPort());
            QVERIFY(socket.waitForConnected(5000));
            MailDialogue::SocketTransport transport(socket, QDeadlineTimer(BoundMs), stop);
            QByteArray received;
            QVERIFY(!transport.receive(&received, 1024, &error));
            QVERIFY(!transport.send("a LOGOUT\r\n", &error));
        } else if (wait == QLatin1String("handshake")) {
            QVERIFY(!MailClient::connectSecure(QStringLiteral("127.0.0.1"), silent.serverPort(), {}, BoundMs, &error,
                                               stop));
        } else {
            MailClient client({QStringLiteral("IMAP"),
                               QStringLiteral("127.0.0.1"),
                               silent.serverPort(),
                               QStringLiteral("ada"),
                               MailPassword,
                               {}},
                              BoundMs, stop);
            QVERIFY(!client.open(&error));
        }
        const qint64 elapsedMs = clock.elapsed();
        stopper.join();
        QCOMPARE(error, QString::fromLatin1(MailFailureText::Stopped));
        QVERIFY2(elapsedMs >= StopAfterMs && elapsedMs < StopAfterMs + 2000, qPrintable(QString::number(elapsedMs)));
    }

    // A stop flag that is not set changes nothing on a slow link, whose
    // handshake and answers come in pieces of TLS records across the waits'
    // pieces: the session opens, lists and logs out.
    void slowLinkUnderAStopFlag()
    {
        if (!m_dovecotRunning)
            QSKIP(qPrintable(m_dovecotError));
        CuttingRelay relay(quint16(m_dovecot.imapPort()));
        QVERIFY(relay.start());
        relay.slow(2000);
        MailClient client({QStringLiteral("IMAP"), QStringLiteral("127.0.0.1"), relay.port(), QStringLiteral("ada"),
                           MailPassword, QSslCertificate::fromPath(m_dovecot.caFile())},
                          MailClient::CommandTimeoutMs, std::make_shared<std::atomic_bool>(false));
        QString error;
        QVERIFY2(client.open(&error), qPrintable(error));
        QList<MailClient::Folder> folders;
        QVERIFY2(client.listFolders(&folders, &error), qPrintable(error));
        QVERIFY(!folders.isEmpty());
        client.close();
        QVERIFY2(!client.sessionLost(), qPrintable(client.lossReason()));
    }

    void endlessLineFailsWithinTheBound_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("IMAP greeting") << "IMAP" << QByteArray("* OK ");
        QTest::newRow("POP3 greeting") << "POP3" << QByteArray("+OK ");
        QTest::newRow("IMAP untagged data") << "IMAP" << QByteArray("* OK ready\r\n* ");
        QTest::newRow("POP3 user answer") << "POP3" << QByteArray("+OK ready\r\n+OK ");
    }

    // The dialogue over plain TCP; the check runs the same one over TLS.
    void endlessLineFailsWithinTheBound()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, prefix);
        EndlessLineServer server(prefix, qint64(100) * 1024 * 1024);
        QVERIFY(server.port() != 0);
        const qint64 start = statusBytes("VmRSS:");
        QVERIFY(start > 0);
        // Start the peak from here ("5" resets it); without that, the resident
        // size afterwards stands for it.
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
        clearRefs.close();

        QElapsedTimer clock;
        clock.start();
        constexpr int BoundMs = 20000;
        QString report;
        {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, server.port());
            QVERIFY(socket.waitForConnected(5000));
            MailDialogue::SocketTransport transport(socket, QDeadlineTimer(BoundMs));
            report = MailDialogue::check(transport, QStringLiteral("ada"), MailPassword, type);
        }
        QVERIFY2(clock.elapsed() < BoundMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(report, QStringLiteral("<SocketError>The server's answer is too long.</SocketError>"));
        QCOMPARE(MailAccountCheck::parseCkErr(report), QStringLiteral("The server's answer is too long."));
        const qint64 peak = statusBytes(peakReset ? "VmHWM:" : "VmRSS:");
        QVERIFY2(peak - start < 64 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes more").arg(peak - start)));
    }

    void errorReportElements_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("message");
        QTest::newRow("IMAP answer without its tag")
            << "<ImapCmdResp>aaab NO [AUTHENTICATIONFAILED] Authentication failed.</ImapCmdResp>"
            << "NO [AUTHENTICATIONFAILED] Authentication failed.";
        QTest::newRow("last of two POP3 answers")
            << "<PopCmdResp>+OK ready</PopCmdResp><PopCmdResp>-ERR [AUTH] Authentication failed.</PopCmdResp>"
            << "-ERR [AUTH] Authentication failed.";
        QTest::newRow("socket error") << "<x><SocketError>Connection refused</SocketError></x>"
                                      << "Connection refused";
        QTest::newRow("error") << "<error>bad input</error>"
                               << "bad input";
        QTest::newRow("none of the four") << "<other>text</other>"
                                          << "Unknown error, see logs for detail";
    }

    void errorReportElements()
    {
        QFETCH(QString, report);
        QFETCH(QString, message);
        QCOMPARE(MailAccountCheck::parseCkErr(report), message);
    }

    void proxyCheckThroughTinyproxy()
    {
        if (!ManagerTestHost::fixtureHostMapped())
            QSKIP("the fixture host name is not mapped to 127.0.0.1");
        QString error;
        ManagerTestHost::ProxiedLookup lookup;
        QVERIFY2(lookup.start("{\"ip\":\"192.0.2.44\",\"ciso2\":\"DE\"}", &error), qPrintable(error));
        LoopbackProxy& tinyproxy = lookup.proxy;

        m_host->checkConnectionWithParams(QStringLiteral("127.0.0.1"), QString::number(tinyproxy.port()), QString(),
                                          QString(), QStringLiteral("HTTP"));
        QCOMPARE(m_host->connectionStatus(), -2);
        QTRY_COMPARE_WITH_TIMEOUT(m_host->connectionStatus(), 1, 15000);
        QCOMPARE(m_host->proxy()->publicIP(), QStringLiteral("192.0.2.44"));
        QTRY_VERIFY_WITH_TIMEOUT(lookup.forwarded(), 5000);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        // A proxy that is gone.
        tinyproxy.stop();
        m_host->checkConnectionWithParams(QStringLiteral("127.0.0.1"), QString::number(tinyproxy.port()), QString(),
                                          QString(), QStringLiteral("HTTP"));
        QTRY_COMPARE_WITH_TIMEOUT(m_host->connectionStatus(), 0, 20000);
        QCOMPARE(m_host->proxy()->publicIP(), QStringLiteral("Not reachable"));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        m_host->clearProxy();
        QCOMPARE(m_host->connectionStatus(), -1);
        QCOMPARE(m_host->proxy()->publicIP(), QStringLiteral("Not connected"));
        QVERIFY(!m_host->checkDoH(QStringLiteral("https://dns.example/dns-query")));
    }

    void savedProxyChangesOnlyItsMember()
    {
        const QString path = ManagerTestHost::settingsPath();
        const QString jq = QStandardPaths::findExecutable(QStringLiteral("jq"));
        if (jq.isEmpty())
            QSKIP("jq is not installed");
        // Settings of the case manager, of the browser and of nobody known, and
        // the proxy of an earlier choice.
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"update.from.cloud": false, "qtwebengine_full_user_agent": "Agent/1",
                "configuration": {"general": {"language": "de", "datafolder": "/srv/cases"},
                                  "browser.general": {"defaultagent": "Agent/1"},
                                  "proxy": {"ip": "192.0.2.1", "port": "8080", "enabled": false},
                                  "future": [1, {"x": null}]}})");
        }
        const QByteArray othersBefore =
            programOutput(jq, {QStringLiteral("-S"), QStringLiteral("del(.configuration.proxy)"), path});
        QVERIFY(!othersBefore.isEmpty());
        Proxy* configured = m_host.configuration->proxy.data();
        QVERIFY(configured);
        configured->setIp(QStringLiteral("192.0.2.80"));
        configured->setPort(QStringLiteral("3128"));
        configured->setEnabled(true);
        m_host->saveProxy();
        QCOMPARE(programOutput(jq, {QStringLiteral("-S"), QStringLiteral("del(.configuration.proxy)"), path}),
                 othersBefore);
        QCOMPARE(programOutput(jq, {QStringLiteral("-r"), QStringLiteral(".configuration.proxy.ip"), path}),
                 QByteArray("192.0.2.80\n"));
        QCOMPARE(programOutput(jq, {QStringLiteral("-r"), QStringLiteral(".configuration.proxy.enabled"), path}),
                 QByteArray("true\n"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));

        // A file that holds no JSON object, or whose settings are no object, is left as it is.
        for (const QByteArray& content :
             {QByteArray("[1, 2]"), QByteArray("{\"configuration\": "), QByteArray("{\"configuration\": 7}")}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            QVERIFY(!m_host->writeConfiguredProxy());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
            file.close();
        }
        // A missing file is created with the choice.
        QVERIFY(QFile::remove(path));
        QVERIFY(m_host->writeConfiguredProxy());
        QCOMPARE(programOutput(jq, {QStringLiteral("-r"), QStringLiteral(".configuration.proxy.ip"), path}),
                 QByteArray("192.0.2.80\n"));
    }
};

QTEST_MAIN(TestManagerChecks)
#include "tst_manager_checks.moc"
