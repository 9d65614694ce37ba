// The case manager's mail account check on the offline profile's terms: a
// Dovecot on 127.0.0.1 whose certificate the stand-in's authority issued is
// reached with that authority of the services file ("loopbackCaFile"), as the
// mail window reaches it, while the process's default trust is left as it was.

#include "tests/manager/checks/LoopbackDovecot.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/StandinServer.h"

#include "core/sealing/Telemetry.h"
#include "core/services/ServiceSettings.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using LoopbackDovecotSupport::MailPassword;

class TestMailCheckAuthority : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;
    LoopbackDovecot m_dovecot;
    bool m_dovecotRunning = false;
    QString m_dovecotError;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QString error;
        QVERIFY2(
            m_standin.start(m_home.filePath(QStringLiteral("standin")), &error, 60000, {QStringLiteral("--https")}),
            qPrintable(error));
        const QString services = m_home.filePath(QStringLiteral("services.json"));
        QVERIFY(TestSupport::writeBytes(
            services,
            QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::LoopbackCaFile), m_standin.tlsAuthorityFile()}})
                .toJson()));
        // Set before the host is prepared and the controller built, so both already run with this
        // services file named in the environment.
        qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(services));

        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        QVERIFY(ManagerTestHost::prepare(m_home.path(), QStringLiteral("authority.test"), setup));
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None));
        m_dovecotRunning = m_dovecot.start(&m_dovecotError, m_standin.dataDir() + QStringLiteral("/tls-ca.key"),
                                           m_standin.tlsAuthorityFile());
    }

    // Lets go of the controller before the members destroy the servers and the home directory.
    void cleanupTestCase() { m_host.reset(); }

    void loginWithTheLoopbackAuthority_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected"); // the answer's beginning; empty: success
        QTest::newRow("IMAP") << "IMAP" << MailPassword << "";
        QTest::newRow("POP3") << "POP3" << MailPassword << "";
        // The server is reached: its refusal comes back.
        QTest::newRow("IMAP, wrong password") << "IMAP"
                                              << "wrong"
                                              << "The server refused the user name or password. The server answered: "
                                                 "\u2068NO [AUTHENTICATIONFAILED]";
    }

    void loginWithTheLoopbackAuthority()
    {
        if (!m_dovecotRunning)
            QSKIP(qPrintable(m_dovecotError));
        QFETCH(QString, type);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        // Taken before the check, so the comparison below shows what the check itself did to the
        // process-wide list.
        const QList<QSslCertificate> trustedBefore = QSslConfiguration::defaultConfiguration().caCertificates();
        const int port = type == QLatin1String("POP3") ? m_dovecot.pop3Port() : m_dovecot.imapPort();
        const QString answer =
            m_host->checkMail(QStringLiteral("127.0.0.1"), QStringLiteral("ada"), password, type, port);
        if (expected.isEmpty())
            QCOMPARE(answer, QString());
        else
            QVERIFY2(answer.startsWith(expected), qPrintable(answer));
        // The authority was added for this check only.
        const QList<QSslCertificate> authority = QSslCertificate::fromPath(m_standin.tlsAuthorityFile());
        // An unreadable file gives an empty list, on which first() below would be invalid.
        QCOMPARE(authority.size(), 1);
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), trustedBefore);
        // Equal lists alone would also fit an authority trusted from the start, and then the login
        // would prove nothing about the services file.
        QVERIFY(!trustedBefore.contains(authority.first()));
    }
};

QTEST_MAIN(TestMailCheckAuthority)
#include "tst_mail_check_authority.moc"
