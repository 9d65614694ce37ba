// Application proxy, host look-up, DNS server list and the connectivity check.

#include "LoopbackHttpServer.h"

#include "core/network/NetworkUtil.h"
#include "core/objects/Proxy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>

// The tests change state of the whole process, PATH and the application proxy, which cleanup()
// puts back after each test function and data row. The HTTP server runs on the test's own thread,
// so the connectivity calls get an answer only because they let events run while they wait.
class TestNetworkUtil : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;
    QTemporaryDir m_dir;
    QByteArray m_path;

    // Needs the bin directory made in initTestCase(). An existing script of the same name is
    // overwritten, so each test installs the variant it wants. The file is closed before use,
    // since Linux refuses to execute a file that is open for writing. A failed QVERIFY here leaves
    // only this helper, not the calling test, though the failure is recorded.
    void writeScript(const QString& name, const QByteArray& content)
    {
        QFile script(m_dir.filePath(QStringLiteral("bin/") + name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(content);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.port() != 0);
        m_server.setReply("/denied", {403, "forbidden", false});
        m_server.setReply("/ok", {200, "OK", false});
        m_server.setReply("/broken", {500, "error", false});
        // With hang set, the status and body are not used.
        m_server.setReply("/silent", {200, {}, true});

        // The connectivity-check address is a service setting; point it at the
        // local server before anything reads the settings.
        const QString settings = m_dir.filePath(QStringLiteral("services.json"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // connectivityUsesTheSetting() depends on this path: it expects a request for /denied, and
        // a 403 counts as online.
        file.write(QJsonDocument(QJsonObject{{"connectivityCheck", m_server.url("/denied")}}).toJson());
        file.close();
        qputenv("QUORVEX_SERVICES_FILE", settings.toLocal8Bit());

        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
        m_path = qgetenv("PATH");
    }

    void cleanup()
    {
        qputenv("PATH", m_path);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    }

    void setProxy_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("expectedPort");
        // The expected port is not looked at in this row, because the test returns once it has
        // seen that no proxy was installed.
        QTest::newRow("disabled, not forced") << false << false << "HTTP"
                                              << "3128" << false << 0;
        QTest::newRow("disabled, forced") << false << true << "HTTP"
                                          << "3128" << true << 3128;
        QTest::newRow("enabled socks") << true << false << "SOCKS"
                                       << "1080" << true << 1080;
        // Text that is no number still installs the proxy, with port 0.
        QTest::newRow("port not a number") << true << false << "HTTP"
                                           << "abc" << true << 0;
        // 65537 is 65536 + 1, so 1 is what remains in 16 bits.
        QTest::newRow("port beyond 16 bits") << true << false << "HTTP"
                                             << "65537" << true << 1;
    }

    void setProxy()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, force);
        QFETCH(QString, type);
        QFETCH(QString, port);
        QFETCH(bool, installed);
        QFETCH(int, expectedPort);

        Proxy proxy(QStringLiteral("proxy.example"), port);
        proxy.setEnabled(enabled);
        proxy.setType(type);
        proxy.setUserName(QStringLiteral("user"));
        proxy.password()->setPlainPassword(QStringLiteral("pw"));
        // The force flag installs a proxy even though it is disabled, as the second row shows.
        NetworkUtil::SetProxy(&proxy, force);

        const QNetworkProxy applied = QNetworkProxy::applicationProxy();
        if (!installed) {
            // Qt reads a default application proxy back as "no proxy".
            QCOMPARE(applied.type(), QNetworkProxy::NoProxy);
            QCOMPARE(applied.hostName(), QString());
            return;
        }
        QCOMPARE(applied.hostName(), QStringLiteral("proxy.example"));
        QCOMPARE(int(applied.port()), expectedPort);
        QCOMPARE(applied.user(), QStringLiteral("user"));
        QCOMPARE(applied.password(), QStringLiteral("pw"));
        QCOMPARE(applied.type(), type == "HTTP" ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy);

        NetworkUtil::RemoveProxy();
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    void getIPFromUrl()
    {
        QCOMPARE(NetworkUtil::GetIPFromUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/x"))),
                 QStringLiteral("127.0.0.1"));
        // The user part and the upper case must not disturb the look-up. Either address family is
        // accepted, since the system's resolver decides which one comes first.
        const QString localhost = NetworkUtil::GetIPFromUrl(QUrl(QStringLiteral("https://user@LOCALHOST/path")));
        QVERIFY2(localhost == QLatin1String("127.0.0.1") || localhost == QLatin1String("::1"), qPrintable(localhost));
        // Without a scheme the text parses as a relative path, so the URL has no host. The next
        // case has one, but the .invalid domain is reserved and never resolves; both give an empty
        // string.
        QCOMPARE(NetworkUtil::GetIPFromUrl(QUrl(QStringLiteral("no-host/path"))), QString());
        QCOMPARE(NetworkUtil::GetIPFromUrl(QUrl(QStringLiteral("http://name.invalid/"))), QString());
    }

    void dnsServers()
    {
        writeScript(QStringLiteral("resolvectl"), R"(#!/bin/sh
[ "$1" = status ] || exit 2
cat <<'OUT'
Global
           Protocols: +LLMNR +mDNS -DNSOverTLS DNSSEC=no/unsupported
    resolv.conf mode: stub

Link 2 (eth0)
    Current Scopes: DNS
  Current DNS Server: 10.0.0.1
         DNS Servers: 10.0.0.1 10.0.0.2
                      10.0.0.3
  current dns server: 10.9.9.9
OUT
)");
        qputenv("PATH", m_dir.filePath(QStringLiteral("bin")).toLocal8Bit() + ":" + m_path);
        QCOMPARE(NetworkUtil::getNetworkParams(), (QStringList{"10.0.0.1", "10.0.0.1 10.0.0.2"}));
    }

    void dnsServersWithoutResolvectl()
    {
        // No resolvectl at all, and one that fails (systemd-resolved not running).
        QTemporaryDir empty;
        // PATH holds nothing but an empty directory, so the program cannot be found.
        qputenv("PATH", empty.path().toLocal8Bit());
        QCOMPARE(NetworkUtil::getNetworkParams(), QStringList());

        writeScript(QStringLiteral("resolvectl"), "#!/bin/sh\necho 'Failed to get global data: Unit "
                                                  "dbus-org.freedesktop.resolve1.service not found.' >&2\nexit 1\n");
        qputenv("PATH", m_dir.filePath(QStringLiteral("bin")).toLocal8Bit() + ":" + m_path);
        QCOMPARE(NetworkUtil::getNetworkParams(), QStringList());
    }

    void connectivity_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("error"); // the reply's, as the debug line names it
        QTest::newRow("200") << "/ok" << true << "NoError";
        QTest::newRow("403 counts as online") << "/denied" << true << "ContentAccessDenied";
        QTest::newRow("500") << "/broken" << false << "InternalServerError";
        // No reply is set for this path, so the server's default 404 answers it.
        QTest::newRow("404") << "/missing" << false << "ContentNotFoundError";
    }

    // The answer, and one debug line that says what it is.
    void connectivity()
    {
        QFETCH(QString, path);
        QFETCH(bool, online);
        QFETCH(QString, error);
        // The whole text must match, and the test fails if the line is not logged.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("Check connection: the connectivity check's reply ended with ") + error));
        QCOMPARE(NetworkUtil::CheckInternetConnection(QUrl(m_server.url(path))), online);
    }

    void connectivityClosedPort()
    {
        quint16 closedPort;
        {
            // Listening for a moment yields a port that was free; the probe closes at the end of
            // the block, so the connection below is refused rather than left unanswered.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        QVERIFY(!NetworkUtil::CheckInternetConnection(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort))));
    }

    void connectivityBoundedWhenNoAnswer()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!NetworkUtil::CheckInternetConnection(QUrl(m_server.url("/silent")), 800));
        // The lower limit shows that the call really waited for its 800 ms bound instead of
        // failing at once, with 100 ms of tolerance; the upper one shows that the bound took
        // effect.
        QVERIFY(clock.elapsed() >= 700);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void connectivityUsesTheSetting()
    {
        // The server's log grows over all tests, so only the difference counts. Exactly one more
        // entry also rules out a repeated request.
        const int before = int(m_server.requests().size());
        QVERIFY(NetworkUtil::CheckInternetConnection());
        QCOMPARE(m_server.requests().size(), before + 1);
        QCOMPARE(m_server.requests().last().target, QByteArray("/denied"));
    }
};

QTEST_GUILESS_MAIN(TestNetworkUtil)
#include "tst_networkutil.moc"
