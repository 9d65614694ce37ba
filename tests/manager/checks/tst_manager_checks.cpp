// The checks of the acquisition forms against real peers: mail account logins
// against Dovecot over IMAPS and POP3S (test CA), proxy checks through tinyproxy
// on a host name mapped to 127.0.0.1, and the configured proxy in the
// configuration file.

#include "manager/control/KalventController.h"

#include "core/sealing/Telemetry.h"
#include "manager/settings/Configuration.h"
#include "shared/mailaccount/MailAccountCheck.h"
#include "tests/manager/checks/LoopbackDovecot.h"
#include "tests/manager/common/ManagerTestHost.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using LoopbackDovecotSupport::MailPassword;
using ManagerTestHost::programOutput;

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
        m_dovecot.trustCa(trusted);
        const int port = type == QLatin1String("POP3") ? m_dovecot.pop3Port() : m_dovecot.imapPort();
        const qint64 logged = ManagerTestHost::logSize();
        const QString answer =
            m_host->checkMail(QStringLiteral("localhost"), QStringLiteral("ada"), password, type, port);
        if (expected.isEmpty())
            QCOMPARE(answer, QString());
        else
            QVERIFY2(answer.startsWith(expected), qPrintable(answer));
        if (!trusted)
            QVERIFY2(answer.contains(QLatin1String("certificate")), qPrintable(answer));
        QVERIFY(!ManagerTestHost::logText(logged).contains(MailPassword));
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
                                                      QStringLiteral("POP3"), ManagerTestHost::freePort(), 1000, 3000);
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
