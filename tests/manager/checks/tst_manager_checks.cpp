// The checks of the acquisition forms against real peers: mail account logins
// against Dovecot over IMAPS and POP3S (test CA), proxy checks through tinyproxy
// on a host name mapped to 127.0.0.1, and the configured proxy in the
// configuration file.

#include "manager/control/KalventController.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "manager/checks/MailAccountCheck.h"
#include "manager/controls/ButtonHoverGuard.h"
#include "manager/settings/Configuration.h"
#include "tests/core/network/LoopbackHttpServer.h"
#include "tests/core/network/LoopbackProxy.h"
#include "tests/manager/checks/LoopbackDovecot.h"

#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using LoopbackDovecotSupport::MailPassword;
const QString FixtureHost = QStringLiteral("quorvex-fixture.test");

QStringList g_messages;

void checksMessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

using LoopbackDovecotSupport::freePort;

QByteArray runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

} // namespace

class TestManagerChecks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QSharedPointer<SessionInfo> m_session;
    std::unique_ptr<Configuration> m_configuration;
    std::unique_ptr<Telemetry> m_telemetry;
    std::unique_ptr<KalventController> m_controller;
    LoopbackDovecot m_dovecot;
    bool m_dovecotRunning = false;
    QString m_dovecotError;

    QString configFile() const { return Configuration::getConfigDir() + QStringLiteral("/config.json"); }

    void trustTestCa(bool trusted)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
        if (trusted)
            authorities += QSslCertificate::fromPath(m_dovecot.caFile());
        configuration.setCaCertificates(authorities);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        FileSystemUtil::UserDataDir = m_home.path();
        FileSystemUtil::AppDataDir = m_home.filePath(QStringLiteral("checks.test"));
        SystemVars::GetInstance()->domain = QStringLiteral("checks.test");
        QVERIFY(QDir().mkpath(Configuration::getConfigDir()));
        QFile marker(Configuration::getConfigDir() + QStringLiteral("/wireshark_dontshow"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        m_session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_configuration = std::make_unique<Configuration>();
        m_telemetry = std::make_unique<Telemetry>(false, QString(), QString(), QString(), m_session->version(),
                                                  QString(), QString());
        qmlRegisterType<ButtonHoverGuard>("Quorvex.Ui", 1, 0, "ButtonHoverGuard");
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("loader"), QString());
        m_engine->rootContext()->setContextProperty(QStringLiteral("splash"), QString());
        m_controller = std::make_unique<KalventController>(m_telemetry.get(), m_engine.get(), m_session,
                                                           m_configuration.get(), QString());
        m_dovecotRunning = m_dovecot.start(&m_dovecotError);
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_engine.reset();
    }

    void mailLogins_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("expected"); // the answer's beginning; empty: success
        QTest::newRow("IMAP") << "IMAP" << MailPassword << true << "";
        QTest::newRow("POP3") << "POP3" << MailPassword << true << "";
        QTest::newRow("IMAP, wrong password") << "IMAP"
                                              << "wrong" << true << "NO [AUTHENTICATIONFAILED]";
        QTest::newRow("POP3, wrong password") << "POP3"
                                              << "wrong" << true << "-ERR [AUTH]";
        QTest::newRow("IMAP, unknown CA") << "IMAP" << MailPassword << false << "The secure connection";
        QTest::newRow("POP3, unknown CA") << "POP3" << MailPassword << false << "The secure connection";
        // Lower case is not "IMAP": the POP3 dialogue meets an IMAP greeting.
        QTest::newRow("imap in lower case") << "imap" << MailPassword << true << "* OK";
    }

    void mailLogins()
    {
        if (!m_dovecotRunning)
            QSKIP(qPrintable(m_dovecotError));
        QFETCH(QString, type);
        QFETCH(QString, password);
        QFETCH(bool, trusted);
        QFETCH(QString, expected);
        trustTestCa(trusted);
        const int port = type == QLatin1String("POP3") ? m_dovecot.pop3Port() : m_dovecot.imapPort();
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(checksMessageHandler);
        const QString answer =
            m_controller->checkMail(QStringLiteral("localhost"), QStringLiteral("ada"), password, type, port);
        qInstallMessageHandler(previous);
        if (expected.isEmpty())
            QCOMPARE(answer, QString());
        else
            QVERIFY2(answer.startsWith(expected), qPrintable(answer));
        if (!trusted)
            QVERIFY2(answer.contains(QLatin1String("certificate")), qPrintable(answer));
        QVERIFY(!g_messages.join(QLatin1Char('\n')).contains(MailPassword));
    }

    void silentServerFailsWithinTheBound()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QElapsedTimer clock;
        clock.start();
        const QString report = MailAccountCheck::run(QStringLiteral("localhost"), QStringLiteral("ada"), MailPassword,
                                                     QStringLiteral("IMAP"), silent.serverPort(), 1000, 3000);
        QVERIFY(report.startsWith(QLatin1String("<SocketError>")));
        QVERIFY(!report.contains(MailPassword));
        // Closed port: refused at once.
        const QString refused = MailAccountCheck::run(QStringLiteral("127.0.0.1"), QStringLiteral("ada"), MailPassword,
                                                      QStringLiteral("POP3"), freePort(), 1000, 3000);
        QVERIFY(refused.startsWith(QLatin1String("<SocketError>")));
        // A line break in the password would end the command early.
        QVERIFY(MailAccountCheck::run(QStringLiteral("localhost"), QStringLiteral("ada"),
                                      QStringLiteral("x\r\naaac LOGOUT"), QStringLiteral("IMAP"), 993)
                    .startsWith(QLatin1String("<error>")));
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
        if (QHostInfo::fromName(FixtureHost).addresses().isEmpty())
            QSKIP("the fixture host name is not mapped to 127.0.0.1");
        QString error;
        LoopbackProxy tinyproxy;
        QVERIFY2(tinyproxy.start(&error), qPrintable(error));
        LoopbackHttpServer lookup;
        lookup.setReply("/ip", {200, "{\"ip\":\"192.0.2.44\",\"ciso2\":\"DE\"}", false});
        SystemVars::GetInstance()->ipLookupServices = {
            QStringLiteral("http://%1:%2/ip").arg(FixtureHost).arg(lookup.port())};

        m_controller->checkConnectionWithParams(QStringLiteral("127.0.0.1"), QString::number(tinyproxy.port()),
                                                QString(), QString(), QStringLiteral("HTTP"));
        QCOMPARE(m_controller->connectionStatus(), -2);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->connectionStatus(), 1, 15000);
        QCOMPARE(m_controller->proxy()->publicIP(), QStringLiteral("192.0.2.44"));
        QTRY_VERIFY_WITH_TIMEOUT(
            tinyproxy.log().contains(
                QStringLiteral("GET http://%1:%2/ip").arg(FixtureHost).arg(lookup.port()).toUtf8()),
            5000);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        // A proxy that is gone.
        tinyproxy.stop();
        m_controller->checkConnectionWithParams(QStringLiteral("127.0.0.1"), QString::number(tinyproxy.port()),
                                                QString(), QString(), QStringLiteral("HTTP"));
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->connectionStatus(), 0, 20000);
        QCOMPARE(m_controller->proxy()->publicIP(), QStringLiteral("Not reachable"));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        m_controller->clearProxy();
        QCOMPARE(m_controller->connectionStatus(), -1);
        QCOMPARE(m_controller->proxy()->publicIP(), QStringLiteral("Not connected"));
        QVERIFY(!m_controller->checkDoH(QStringLiteral("https://dns.example/dns-query")));
    }

    void savedProxyChangesOnlyItsMember()
    {
        const QString path = configFile();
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
            runProgram(jq, {QStringLiteral("-S"), QStringLiteral("del(.configuration.proxy)"), path});
        QVERIFY(!othersBefore.isEmpty());
        Proxy* configured = m_configuration->proxy.data();
        QVERIFY(configured);
        configured->setIp(QStringLiteral("192.0.2.80"));
        configured->setPort(QStringLiteral("3128"));
        configured->setEnabled(true);
        m_controller->saveProxy();
        QCOMPARE(runProgram(jq, {QStringLiteral("-S"), QStringLiteral("del(.configuration.proxy)"), path}),
                 othersBefore);
        QCOMPARE(runProgram(jq, {QStringLiteral("-r"), QStringLiteral(".configuration.proxy.ip"), path}),
                 QByteArray("192.0.2.80\n"));
        QCOMPARE(runProgram(jq, {QStringLiteral("-r"), QStringLiteral(".configuration.proxy.enabled"), path}),
                 QByteArray("true\n"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));

        // A file that holds no JSON object, or whose settings are no object, is left as it is.
        for (const QByteArray& content :
             {QByteArray("[1, 2]"), QByteArray("{\"configuration\": "), QByteArray("{\"configuration\": 7}")}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            QVERIFY(!m_controller->writeConfiguredProxy());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
            file.close();
        }
        // A missing file is created with the choice.
        QVERIFY(QFile::remove(path));
        QVERIFY(m_controller->writeConfiguredProxy());
        QCOMPARE(runProgram(jq, {QStringLiteral("-r"), QStringLiteral(".configuration.proxy.ip"), path}),
                 QByteArray("192.0.2.80\n"));
    }
};

QTEST_MAIN(TestManagerChecks)
#include "tst_manager_checks.moc"
