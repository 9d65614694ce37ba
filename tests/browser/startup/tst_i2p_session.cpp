// The I2P route: outproxy rules, the router's command line and configuration,
// a session watched through a stand-in router's control interface until ready,
// the relay that forwards only while ready, and the real i2pd of the system
// started with the generated configuration.

#include "browser/startup/I2pSession.h"
#include "browser/startup/KalventI2P.h"
#include "browser/startup/StartupAttempt.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QSslCertificate>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One HTTP exchange through the relay, which runs on this thread: wait with the
// event loop running.
QByteArray throughRelay(quint16 port)
{
    // The socket works through signals, and the loop below uses qWait so that the relay on the
    // same thread can accept, forward and answer. A blocking waitForReadyRead here would stall the
    // relay. The exchange ends on disconnect, on a socket error or after 5 seconds; a failed
    // connection therefore gives an empty array, which no startsWith check accepts.
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    QByteArray answer;
    bool done = false;
    QObject::connect(&socket, &QTcpSocket::connected, &socket,
                     [&socket] { socket.write("GET http://site.i2p/ HTTP/1.1\r\nHost: site.i2p\r\n\r\n"); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [&done] { done = true; });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &socket, [&done] { done = true; });
    socket.connectToHost(QHostAddress::LocalHost, port);
    QDeadlineTimer deadline(5000);
    while (!done && !deadline.hasExpired())
        QTest::qWait(20);
    // Bytes that arrived together with the close may still sit in the socket's buffer, so they are
    // added to what readyRead collected.
    return answer + socket.readAll();
}

} // namespace

class TestI2pSession : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QString routerFolder() const { return I2pSession::routerFolder(); }
    QString runtimeFolder() const { return FileSystemUtil::getUserFileName(QStringLiteral("i2p-runtime")); }

    // Replaces the behaviour file as a whole. The file is flushed and closed when the function
    // returns, so a running session can be moved to its next state by calling this again.
    void setBehaviour(const QByteArray& json)
    {
        QFile file(routerFolder() + QStringLiteral("/behaviour.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    // The manifest is what the session compares with the version it expects: 2.61.0 with runtime 2
    // lets it start, while 2.61.1 makes it fail as missing or incomplete.
    void setManifest(const QByteArray& version, int runtime)
    {
        QFile manifest(routerFolder() + QStringLiteral("/manifest.json"));
        QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
        manifest.write("{\"version\":\"" + version + "\",\"managedRuntime\":" + QByteArray::number(runtime) + "}");
    }

    // Gives a path when exactly one session folder exists, otherwise an empty string. A non-empty
    // answer thus also shows that no earlier session left its folder behind.
    QString sessionDirectory() const
    {
        const QStringList sessions = QDir(runtimeFolder()).entryList({QStringLiteral("session-*")}, QDir::Dirs);
        return sessions.size() == 1 ? runtimeFolder() + QLatin1Char('/') + sessions.first() : QString();
    }

private slots:
    void initTestCase()
    {
        // These locations must be set before the first session or settings access, because the
        // runtime folder and the stored outproxy are looked up through them. Pointing them at the
        // temporary directory keeps the user's real data out of the tests.
        FileSystemUtil::UserDataDir = m_home.path();
        FileSystemUtil::AppDataDir = m_home.filePath(QStringLiteral("standin.test"));
        SystemVars::GetInstance()->domain = QStringLiteral("standin.test");
        // The router program folder beside this test program, holding the stand-in router.
        QDir(routerFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(routerFolder() + QStringLiteral("/certificates")));
        const QString router = routerFolder() + QStringLiteral("/i2pd");
        // QFile::copy does not overwrite, so a router left by an earlier run would make this fail;
        // that is why the folder is removed first. The execute permission is then set explicitly,
        // since the session starts this file as a program.
        QVERIFY(QFile::copy(QFINDTESTDATA("fake-i2pd.py"), router));
        QVERIFY(
            QFile::setPermissions(router, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        setManifest("2.61.0", 2);
    }

    void validOutproxy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "http://exit.example.i2p" << true;
        QTest::newRow("capitals") << "http://EXIT.EXAMPLE.I2P" << true;
        QTest::newRow("port and slash") << "http://exit.example.i2p:4444/" << true;
        QTest::newRow("https") << "https://exit.example.i2p" << false;
        QTest::newRow("i2p inside another domain") << "http://exit.i2p.example.com" << false;
        QTest::newRow("user") << "http://me@exit.example.i2p" << false;
        QTest::newRow("query") << "http://exit.example.i2p/?a=1" << false;
        QTest::newRow("fragment") << "http://exit.example.i2p/#x" << false;
        QTest::newRow("path") << "http://exit.example.i2p/proxy" << false;
        QTest::newRow("port 0") << "http://exit.example.i2p:0" << false;
        QTest::newRow("trailing line feed") << "http://exit.example.i2p\n" << false;
        QTest::newRow("empty") << "" << false;
    }

    void validOutproxy()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(KalventI2P::validOutproxy(text), valid);
    }

    void routerArgumentsAndStoredOutproxy()
    {
        const QStringList arguments = KalventI2P::routerArguments(QStringLiteral("/d"), QStringLiteral("/r"));
        // The first argument is the data folder and supplies the configuration, tunnel and data
        // paths; the second supplies only the certificates. The list is compared in order, so a
        // reordered or added option fails here.
        QCOMPARE(arguments, (QStringList{"--datadir=/d", "--conf=/d/i2pd.conf", "--tunconf=/d/tunnels.conf",
                                         "--tunnelsdir=/d/tunnels.d", "--certsdir=/r/certificates"}));
        QVERIFY(KalventI2P::validOutproxy(KalventI2P::outproxy())); // the built-in default
        {
            // The inner block matters: QSettings writes to disk at the latest in its destructor,
            // so the value is in the file before outproxy() reads it.
            QSettings stored(FileSystemUtil::getUserFileName(QStringLiteral("kalvent-i2p.ini")), QSettings::IniFormat);
            stored.setValue(QStringLiteral("network/outproxy"), QStringLiteral("not a url"));
        }
        // Whoever uses the stored value has to validate it. A session given an invalid one fails
        // with its own message, as the "invalid outproxy" row of failures shows.
        QCOMPARE(KalventI2P::outproxy(), QStringLiteral("not a url")); // returned unchecked
        // Removing the file brings back the built-in default for later code that reads the
        // setting.
        QFile::remove(FileSystemUtil::getUserFileName(QStringLiteral("kalvent-i2p.ini")));
    }

    // An empty outproxy with an empty error means that the route is not used; an error means that
    // the launch data is unusable. The flag is strict: the text "true" is refused rather than
    // converted. In review the data is not judged, so even the malformed "x" gives neither route
    // nor error. With the flag false, a valid outproxy is dropped as well.
    void cloudRoute_data()
    {
        QTest::addColumn<QByteArray>("launch");
        QTest::addColumn<bool>("review");
        QTest::addColumn<QString>("outproxy");
        QTest::addColumn<QString>("error");
        QTest::newRow("absent") << QByteArray("{}") << false << ""
                                << "";
        QTest::newRow("text true") << QByteArray("{\"i2pEnabled\":\"true\"}") << false << ""
                                   << "Cloud qz: i2pEnabled must be a JSON boolean.";
        QTest::newRow("no outproxy") << QByteArray("{\"i2pEnabled\":true}") << false << ""
                                     << "Cloud qz: i2pEnabled requires an explicit valid HTTP .i2p outproxy URL in "
                                        "i2pOutproxy.";
        QTest::newRow("valid") << QByteArray("{\"i2pEnabled\":true,\"i2pOutproxy\":\"http://o.i2p\"}") << false
                               << "http://o.i2p"
                               << "";
        QTest::newRow("review ignores it") << QByteArray("{\"i2pEnabled\":\"x\"}") << true << ""
                                           << "";
        QTest::newRow("off") << QByteArray("{\"i2pEnabled\":false,\"i2pOutproxy\":\"http://o.i2p\"}") << false << ""
                             << "";
    }

    void cloudRoute()
    {
        QFETCH(QByteArray, launch);
        QFETCH(bool, review);
        QFETCH(QString, outproxy);
        QFETCH(QString, error);
        // A launch text of "{}" becomes an empty object, so a missing key and a wrongly typed key
        // are told apart: the first is silent, the second gives the boolean error.
        const CloudI2pRoute route = CloudI2pRoute::fromLaunch(QJsonDocument::fromJson(launch).object(), review);
        QCOMPARE(route.outproxy, outproxy);
        QCOMPARE(route.error, error);
    }

    void configurationText()
    {
        // One-digit ports and empty strings keep the inserted text to two characters in total, so
        // the size check notices any line added to or lost from the fixed part.
        const QString text = I2pSession::configurationText(1, QString(), 2, QString());
        QCOMPARE(text.size(), 428 - 8 + 2);
        QVERIFY(text.startsWith(QStringLiteral("daemon = false\nservice = false\n")));
        QVERIFY(
            text.contains(QStringLiteral("[httpproxy]\nenabled = true\naddress = 127.0.0.1\nport = 1\noutproxy = \n")));
        // The control section has to come last and end with a single line feed after the password.
        // An empty value still leaves its key and the line in place.
        QVERIFY(text.endsWith(
            QStringLiteral("[i2pcontrol]\nenabled = true\naddress = 127.0.0.1\nport = 2\npassword = \n")));
        QVERIFY(!text.contains(QStringLiteral("\n\n")));
    }

    // Starting, the address book, readiness, relaying, and the lost control
    // connection that stops browsing.
    void sessionThroughItsStates()
    {
        setBehaviour("{\"status\":0,\"addressbook\":false}");
        I2pSession session(nullptr, QStringLiteral("http://exit.example.i2p"));
        // The status as the views read it: properties that notify through changed().
        QStringList statuses;
        // A text equal to the last one is not added again, because changed() may also report other
        // properties. The list therefore holds the sequence of states and not the number of
        // signals.
        connect(&session, &I2pSession::changed, this, [&] {
            const QString text = session.property("statusText").toString();
            if (statuses.isEmpty() || statuses.last() != text)
                statuses.append(text);
        });
        session.start();
        // start() returns while the router is still coming up; the QTRY checks below run the event
        // loop that the session needs to make progress.
        QVERIFY(session.busy());
        QTRY_COMPARE_WITH_TIMEOUT(session.statusText(), QStringLiteral("I2P: connecting to the network..."), 10000);

        // Private configuration; the router sees no more of our environment than it needs.
        const QString directory = sessionDirectory();
        QVERIFY(!directory.isEmpty());
        // Qt's permission value holds separate bits for the owner and for the current user. The
        // mask 0x0777 drops the owner bits (0x7000), so 0x0700 means that the user may read, write
        // and enter the folder, with nothing for group and others.
        QCOMPARE(QFileInfo(directory).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
        const QFileInfo conf(directory + QStringLiteral("/i2pd.conf"));
        QCOMPARE(conf.permissions() & 0x0777, QFileDevice::Permissions(0x0600)); // the user only: read, write
        QFile confFile(conf.filePath());
        QVERIFY(confFile.open(QIODevice::ReadOnly));
        const QByteArray confText = confFile.readAll();
        QVERIFY(confText.contains("outproxy = http://exit.example.i2p\n"));
        QVERIFY(confText.contains("[i2pcontrol]\nenabled = true\naddress = 127.0.0.1\n"));
        // This file is written after the process has started, so it can appear later than the
        // configuration and has to be waited for.
        QTRY_VERIFY(QFileInfo::exists(directory + QStringLiteral("/environment.json")));
        QFile environmentFile(directory + QStringLiteral("/environment.json"));
        QVERIFY(environmentFile.open(QIODevice::ReadOnly));
        // The list is an upper limit: KALVENT_PARENT_PIPE must be present, the other names may be,
        // and any further name fails the test with that name as the message. LC_CTYPE is allowed
        // because Python can set it itself when it starts in the C locale.
        const QSet<QString> allowed{"HOME", "KALVENT_PARENT_PIPE", "PATH", "LC_CTYPE"};
        const QJsonArray names = QJsonDocument::fromJson(environmentFile.readAll()).array();
        QVERIFY(names.contains(QStringLiteral("KALVENT_PARENT_PIPE")));
        for (const QJsonValue& name : names)
            QVERIFY2(allowed.contains(name.toString()), qPrintable(name.toString()));

        // The port is read once and used in all states below, so the test also shows that the
        // relay stays on the same port when the session becomes ready and when it fails.
        const quint16 relay = session.proxy().port();
        // Before readiness the relay answers the client itself with 503 instead of leaving the
        // connection open or refusing it.
        QVERIFY(throughRelay(relay).startsWith("HTTP/1.1 503 Service Unavailable\r\n"));

        // Being connected is not enough: status 1 without an address book leads to the preparing
        // state, and ready stays false.
        setBehaviour("{\"status\":1,\"addressbook\":false}");
        QTRY_COMPARE_WITH_TIMEOUT(session.statusText(), QStringLiteral("Preparing the I2P address book..."), 10000);
        // The status arrives as the text "1" here, after the number 1 above. Both forms have to
        // count as connected, otherwise the session would never become ready in this step.
        setBehaviour("{\"status\":\"1\",\"addressbook\":true}");
        QTRY_VERIFY_WITH_TIMEOUT(session.property("ready").toBool(), 10000);
        QVERIFY(!session.property("busy").toBool());
        QVERIFY(!session.property("failed").toBool());
        QCOMPARE(session.statusText(), QStringLiteral("I2P ready. Internet sites use the configured outproxy."));
        QVERIFY(!session.metadata().value(QStringLiteral("readyAt")).toString().isEmpty());
        // The answer repeats the request line, which shows that the request went through the relay
        // to the router and back, and was not answered by the relay.
        QVERIFY(throughRelay(relay).endsWith("via router: GET http://site.i2p/ HTTP/1.1"));

        setBehaviour("{\"broken\":true}");
        QTRY_VERIFY_WITH_TIMEOUT(session.property("failed").toBool(), 10000);
        QVERIFY(!session.ready());
        QCOMPARE(session.statusText(), QStringLiteral("I2P control connection was lost. Browsing has been stopped."));
        // After the failure the relay still accepts connections but is back to 503, so a browser
        // that keeps using this proxy gets an error answer and no traffic leaves.
        QVERIFY(throughRelay(relay).startsWith("HTTP/1.1 503"));
        QVERIFY(sessionDirectory().isEmpty()); // removed with the stopped router
        // The whole list is compared, so a skipped state, an extra one or a return to an earlier
        // text fails, even if the QTRY checks above did not catch it.
        QCOMPARE(statuses, (QStringList{"I2P: starting...", "I2P: connecting to the network...",
                                        "Preparing the I2P address book...",
                                        "I2P ready. Internet sites use the configured outproxy.",
                                        "I2P control connection was lost. Browsing has been stopped."}));
        const QJsonArray failures = session.metadata().value(QStringLiteral("failures")).toArray();
        // Losing the control connection also ends the router. Both belong to the same failure and
        // must leave a single record.
        QCOMPARE(failures.size(), 1);
    }

    // Each row fails at a different point. The outproxy and the bundled manifest can be rejected
    // from what is at hand, while the router version and the address book support are known only
    // from the running router's answers. Each case must end with its own text.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<QByteArray>("manifestVersion");
        QTest::addColumn<QString>("outproxy");
        QTest::addColumn<QString>("expected");
        QTest::newRow("other router version") << QByteArray("{\"version\":\"2.60.0\",\"addressbook\":true}")
                                              << QByteArray("2.61.0") << "http://exit.example.i2p"
                                              << "The I2P router version does not match the bundled version.";
        // The "addressbook" key is absent here, which means that the router cannot report it and
        // is a final failure. In the session test the key is present but false, which means not
        // ready yet, so the session keeps waiting.
        QTest::newRow("no address book readiness")
            << QByteArray("{\"status\":1}") << QByteArray("2.61.0") << "http://exit.example.i2p"
            << "The bundled I2P router does not support address book readiness. Update the I2P runtime.";
        QTest::newRow("other bundled version") << QByteArray("{}") << QByteArray("2.61.1") << "http://exit.example.i2p"
                                               << "The bundled i2pd 2.61.0 runtime is missing or incomplete.";
        QTest::newRow("invalid outproxy") << QByteArray("{}") << QByteArray("2.61.0") << "https://exit.example.i2p"
                                          << "I2P requires an available local port and a valid .i2p outproxy URL.";
    }

    void failures()
    {
        QFETCH(QByteArray, behaviour);
        QFETCH(QByteArray, manifestVersion);
        QFETCH(QString, outproxy);
        QFETCH(QString, expected);
        setBehaviour(behaviour);
        setManifest(manifestVersion, 2);
        // Restores the matching manifest even if a check below returns early; otherwise the tests
        // that follow would fail with the missing runtime message. It is declared before the
        // session, so it runs after the session has been destroyed.
        const auto restore = qScopeGuard([this] { setManifest("2.61.0", 2); });
        I2pSession session(nullptr, outproxy);
        session.start();
        QTRY_VERIFY_WITH_TIMEOUT(session.failed(), 10000);
        QCOMPARE(session.statusText(), expected);
        // A failed start must not leave its private folder behind, whichever step it reached.
        QVERIFY(sessionDirectory().isEmpty());
    }

    // A router that cannot start says why on its standard error: the session logs
    // it, records it with the failure and the start-up check hands it on.
    void routerErrorsReachTheCaller()
    {
        setBehaviour("{\"exitWithError\":\"Error: could not bind 127.0.0.1:4444: address in use\"}");
        I2pSession session(nullptr, QStringLiteral("http://exit.example.i2p"));
        StartupEndpointCheck::Cancellation cancellation;
        // The session is not started here: the attempt receives it and starts it in run(), which
        // returns when the outcome is known. The router fails first, so the result carries the
        // router's message and not one about this address.
        StartupAttempt attempt(nullptr, &session, &cancellation, QStringLiteral("standin.test"),
                               QUrl(QStringLiteral("http://127.0.0.1:9/domain_info.json")));
        // The expected message has to be registered before run(). The test also fails if the
        // warning is not logged, so this line checks the log text as well as keeping it out of the
        // output.
        QTest::ignoreMessage(QtWarningMsg,
                             "I2P process exited (code 3). Retry the connection. I2P router standard error: Error: "
                             "could not bind 127.0.0.1:4444: address in use");
        const StartupEndpointCheck::Result result = attempt.run();
        QVERIFY(session.failed());
        // The status shown to the user stays short, without the router's own words. These are kept
        // apart in routerErrors(), and the check's result joins the two with a line feed.
        QCOMPARE(session.statusText(), QStringLiteral("I2P process exited (code 3). Retry the connection."));
        QCOMPARE(session.routerErrors(), QStringLiteral("Error: could not bind 127.0.0.1:4444: address in use"));
        QVERIFY(!result.ok());
        QCOMPARE(result.error, QStringLiteral("I2P process exited (code 3). Retry the connection.\nError: could not "
                                              "bind 127.0.0.1:4444: address in use"));
        const QJsonArray failures = session.metadata().value(QStringLiteral("failures")).toArray();
        // The stored reason contains the router's text too, so the cause can be found later in the
        // session's metadata and not only in the log.
        QVERIFY(failures.last().toObject().value(QStringLiteral("reason")).toString().contains("address in use"));
        QVERIFY(sessionDirectory().isEmpty());
    }

    // The system's i2pd (an older release than the bundled one) is started once
    // with the generated configuration: it takes it, serves its control interface
    // with our password and its HTTP proxy. Only loopback: reseeding points at a
    // closed local port.
    void realRouterAcceptsGeneratedConfiguration()
    {
        if (!QFileInfo::exists(QStringLiteral("/usr/sbin/i2pd")))
            QSKIP("i2pd is not installed");
        QTemporaryDir directory;
        const quint16 httpPort = TestSupport::freePort();
        const quint16 controlPort = TestSupport::freePort();
        // This is the same function that the session test covers through its files, so the real
        // router reads the text in the form the product generates, apart from the one key removed
        // below.
        QString conf = I2pSession::configurationText(httpPort, QStringLiteral("http://exit.example.i2p"), controlPort,
                                                     QStringLiteral("pw-7c1e"));
        // A key that this older release does not know yet.
        conf.remove(QStringLiteral("senduseragent = true\n"));
        QVERIFY(I2pSession::writePrivateFile(directory.filePath(QStringLiteral("i2pd.conf")), conf.toUtf8()));
        QVERIFY(I2pSession::writePrivateFile(directory.filePath(QStringLiteral("tunnels.conf")),
                                             "# No application tunnels\n"));

        QProcess router;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KALVENT_PARENT_PIPE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), directory.path());
        // This replaces the inherited environment as a whole, so the router gets just the three
        // variables set above.
        router.setProcessEnvironment(environment);
        router.setWorkingDirectory(directory.path());
        router.setProcessChannelMode(QProcess::MergedChannels);
        router.start(QStringLiteral("/usr/sbin/i2pd"),
                     KalventI2P::routerArguments(directory.path(), QStringLiteral("/usr/share/i2pd")) +
                         QStringList{"--reseed.urls=http://127.0.0.1:9/", "--host=127.0.0.1", "--ntcp2.published=false",
                                     "--ssu2.published=false"});
        QVERIFY(router.waitForStarted());
        // The router must not outlive the test when a check returns early. The guard is declared
        // after the process and the directory, so it runs first: the router has ended before its
        // QProcess is destroyed and its data folder is deleted.
        const auto stop = qScopeGuard([&router] {
            router.kill();
            router.waitForFinished(5000);
        });
        const QString certificatePath = directory.filePath(QStringLiteral("i2pcontrol.crt.pem"));
        // The wait also ends when the router exits, so a rejected configuration is reported at
        // once with the router's output instead of after 20 seconds. The next check then tells the
        // two cases apart.
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(certificatePath) || router.state() == QProcess::NotRunning,
                                  router.readAll().constData(), 20000);
        QVERIFY2(router.state() == QProcess::Running, router.readAll().constData());

        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificatePath);
        QVERIFY(!certificates.isEmpty());
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(controlPort)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QByteArray answer;
        QDeadlineTimer deadline(20000);
        // The certificate can exist before the control port answers, so the login is repeated,
        // half a second apart, until a token arrives or 20 seconds have passed. Receiving a token
        // shows that the password from the generated configuration was accepted.
        while (!answer.contains("\"Token\"") && !deadline.hasExpired()) {
            QNetworkReply* reply = manager.post(
                request, QByteArray("{\"id\":1,\"jsonrpc\":\"2.0\",\"method\":\"Authenticate\",\"params\":{\"API\":1,"
                                    "\"Password\":\"pw-7c1e\"}}"));
            // The control interface uses a certificate that no authority vouches for. Errors are
            // ignored only when the server presents exactly the certificate read from the router's
            // folder; with another one the request fails. The call has to be made inside this
            // slot, because afterwards the connection is already given up.
            connect(reply, &QNetworkReply::sslErrors, reply, [reply, &certificates](const QList<QSslError>&) {
                if (reply->sslConfiguration().peerCertificate() == certificates.first())
                    reply->ignoreSslErrors();
            });
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 5000);
            answer = reply->readAll();
            reply->deleteLater();
            if (!answer.contains("\"Token\""))
                QTest::qWait(500);
        }
        QVERIFY2(answer.contains("\"Token\""), answer.constData());
        // Any status counts here: the router is cut off from the network and cannot fetch the
        // site, but an HTTP answer proves that its proxy listens on the configured port.
        QVERIFY(throughRelayPort(httpPort).startsWith("HTTP/1.1"));
    }

private:
    static QByteArray throughRelayPort(quint16 port) { return throughRelay(port); }
};

// A QCoreApplication is enough for the sockets, timers and processes used here, so these tests run
// without a display.
QTEST_GUILESS_MAIN(TestI2pSession)
#include "tst_i2p_session.moc"
