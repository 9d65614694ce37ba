// The controller of a mail acquisition in this process, against Dovecot on
// loopback ports: the mail controller is published with the controller, logs
// in once after the session header, records the login as a user action, and
// reports refused logins without recording them.

#include "../../manager/checks/LoopbackDovecot.h"
#include "browser/controller/Kalvent.h"
#include "browser/custody/EventModel.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include "WebEngineTestSupport.h"
#include "tests/support/SqliteProgram.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

class TestKalventMail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    LoopbackDovecot m_dovecot;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;

    QString database() const { return m_storage->AcquisitionDbFile(); }

    // The row number of the newest chain-of-custody row whose text is like the
    // pattern, 0 when none.
    int rowOf(const QString& pattern) const
    {
        return SqliteProgram::run(
                   database(),
                   QStringLiteral("SELECT max(rowid) FROM ChainOfCustody WHERE Event_Description LIKE '%1';")
                       .arg(pattern))
            .toInt();
    }

    int loginRows() const
    {
        return SqliteProgram::run(
                   database(),
                   QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description LIKE 'Logged in%';"))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_dovecot.start(&error), qPrintable(error));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                              QSslCertificate::fromPath(m_dovecot.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);

        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        m_session->setAcquisitionId(QStringLiteral("A-20261217-100000000UTC"));
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        m_config->setMail(QStringLiteral("IMAP"), QStringLiteral("localhost"), m_dovecot.imapPort(),
                          QStringLiteral("ada"), LoopbackDovecotSupport::MailPassword);
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qGuiApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
    }

    void cleanupTestCase() { m_controller.reset(); }

    // The window's start writes the session header; a second later the account
    // is logged in to, once, and the login follows the header in the record.
    void loginFollowsTheSessionHeader()
    {
        MailController* mail = m_controller->mailController();
        QVERIFY(mail);
        QCOMPARE(m_controller->property("mailController").value<MailController*>(), mail);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(QStringLiteral("DNS Over HTTPS: %")) > 0, 30000);
        QCOMPARE(loginRows(), 0);

        const QString logged = QStringLiteral("Logged in to IMAP localhost%1").arg(m_dovecot.imapPort());
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(logged) > 0, 30000);
        QVERIFY(rowOf(logged) > rowOf(QStringLiteral("DNS Over HTTPS: %")));
        QVERIFY(mail->connected());
        QVERIFY(!m_controller->isBusy());
        Event* event = m_controller->eventModel()->eventAt(0);
        QCOMPARE(event->description, logged);
        QCOMPARE(event->type, Enums::EventType::User);
        QCOMPARE(event->url, QStringLiteral("ada"));
        // One header, so one login was scheduled, and it has run: no other follows.
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE "
                                                               "Event_Description LIKE 'DNS Over HTTPS: %';"))
                     .toInt(),
                 1);
        QCOMPARE(loginRows(), 1);
    }

    // Each login holds the controller busy while it runs; only a login that
    // worked is recorded, and a refusal never shows the password.
    void loginOutcomes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("pop3Port");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("POP3 account") << "POP3" << true << LoopbackDovecotSupport::MailPassword << true;
        QTest::newRow("wrong password") << "IMAP" << false << "not-the-Passw0rd" << false;
        QTest::newRow("POP3 type on the IMAP port") << "POP3" << false << LoopbackDovecotSupport::MailPassword << false;
    }

    void loginOutcomes()
    {
        QFETCH(QString, type);
        QFETCH(bool, pop3Port);
        QFETCH(QString, password);
        QFETCH(bool, recorded);
        const int port = pop3Port ? m_dovecot.pop3Port() : m_dovecot.imapPort();
        m_config->setMail(type, QStringLiteral("localhost"), port, QStringLiteral("ada"), password);
        MailController* mail = m_controller->mailController();
        const int before = loginRows();
        QSignalSpy busy(m_controller.get(), &Kalvent::isBusyChanged);
        mail->login(QVariant());
        QCOMPARE(busy.count(), 2);
        QVERIFY(!m_controller->isBusy());
        QCOMPARE(m_controller->busyText(), QStringLiteral("Logging\nIn..."));
        QCOMPARE(loginRows(), before + (recorded ? 1 : 0));
        QCOMPARE(mail->lastError().isEmpty(), recorded);
        QVERIFY(!mail->lastError().contains(password));
        if (recorded)
            QCOMPARE(m_controller->eventModel()->eventAt(0)->description,
                     QStringLiteral("Logged in to %1 localhost%2").arg(type).arg(port));
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestKalventMail test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_mail.moc"
