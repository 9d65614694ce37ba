#pragma once

// The controller of a mail acquisition in the test's process against Dovecot
// on loopback ports, with the stand-in's services that seal each mail, and the
// readers of what it recorded: the chain of custody (sqlite3), the sealed mails
// (Python's email) and the mailbox (doveadm).

#include "../../core/sealing/SealingTestSupport.h"
#include "../../manager/checks/LoopbackDovecot.h"
#include "browser/controller/CaptureProblemNotices.h"
#include "browser/controller/Kalvent.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/MailMessage.h"
#include "browser/mail/MailController.h"
#include "browser/mail/MailTableModel.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTextTable.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "shared/mailaccount/MailAccountCheck.h"
#include "shared/mailaccount/MailWire.h"
#include "shared/tables/TableViewModel.h"

#include "WebEngineTestSupport.h"
#include "tests/browser/controller/BrowserLanguage.h"
#include "tests/support/CuttingRelay.h"
#include "tests/support/SqliteProgram.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <dirent.h>

class KalventMailFixture : public QObject
{
protected:
    QTemporaryDir m_home;
    LoopbackDovecot m_dovecot;
    StandinServer m_standin;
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

    QJsonObject oracle(const QString& protocol, int port) const
    {
        int exitCode = -1;
        const QByteArray out = TestSupport::runWithInput(
            QStringLiteral("python3"),
            {TestSupport::fixture(QStringLiteral("mail/mail_oracle.py")), protocol, QStringLiteral("127.0.0.1"),
             QString::number(port), m_dovecot.caFile(), QStringLiteral("ada"), LoopbackDovecotSupport::MailPassword},
            QByteArray(), &exitCode);
        return exitCode == 0 ? QJsonDocument::fromJson(out).object() : QJsonObject();
    }

    // The sealed mails: for each "-Mail.eml" in the evidence packages, its
    // bytes, its HTML file and the HTML body per Python's email.
    struct Stored
    {
        QByteArray eml;
        QByteArray html;
        QByteArray pythonHtml;
        bool hasHtml = false;
    };
    QMap<QString, Stored> storedMails() const
    {
        int exitCode = -1;
        const QByteArray out = TestSupport::runWithInput(QStringLiteral("python3"),
                                                         {TestSupport::fixture(QStringLiteral("mail/mail_oracle.py")),
                                                          QStringLiteral("stored"), m_storage->AcquisitionDirecotry()},
                                                         QByteArray(), &exitCode);
        QMap<QString, Stored> mails;
        const QJsonObject found = QJsonDocument::fromJson(out).object();
        for (auto it = found.begin(); it != found.end(); ++it) {
            const QJsonObject files = it.value().toObject();
            mails.insert(it.key(), {QByteArray::fromBase64(files.value("eml").toString().toLatin1()),
                                    QByteArray::fromBase64(files.value("html").toString().toLatin1()),
                                    QByteArray::fromBase64(files.value("python_html").toString().toLatin1()),
                                    !files.value("html").isNull()});
        }
        return mails;
    }

    int rowCount(const QString& pattern) const
    {
        return SqliteProgram::run(database(),
                                  QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description LIKE "
                                                 "'%1';")
                                      .arg(pattern))
            .toInt();
    }

    // Every mail's folder, UID and flags, as Dovecot has them.
    QByteArray mailboxFlags() const
    {
        int exitCode = -1;
        const QByteArray flags = TestSupport::runWithInput(
            QStringLiteral("doveadm"),
            {"-c", m_dovecot.configFile(), "fetch", "-u", "ada", "mailbox uid flags", "mailbox", "*", "all"},
            QByteArray(), &exitCode);
        return exitCode == 0 ? flags : QByteArray();
    }

    void addFlag(const QString& flag, const QString& folder, const QString& subject) const
    {
        int exitCode = -1;
        TestSupport::runWithInput(QStringLiteral("doveadm"),
                                  {"-c", m_dovecot.configFile(), "flags", "add", "-u", "ada", flag, "mailbox", folder,
                                   "header", "Subject", subject},
                                  QByteArray(), &exitCode);
        QCOMPARE(exitCode, 0);
    }

    // A mail of its own subject, dated ten minutes before the search's end.
    QByteArray mailWith(const QString& subject) const
    {
        const QDateTime date = m_controller->mailController()->before().addSecs(-600);
        return "From: ada@mail.test\r\nTo: charles@mail.test\r\nSubject: " + subject.toUtf8() + "\r\nDate: " +
               QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
               " +0000\r\nMessage-ID: <" + QCryptographicHash::hash(subject.toUtf8(), QCryptographicHash::Md5).toHex() +
               "@mail.test>\r\n\r\n" + subject.toUtf8() + "\r\n";
    }

    // The SHA-256 of the Maildir file of that path or, its flags changed, of
    // the same name with other flags; empty when there is none.
    static QByteArray sha256OfMaildirFile(const QByteArray& path)
    {
        // Paths of any bytes, which QString may not hold.
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = path.first(slash);
        const QByteArray base = path.mid(slash + 1).split(':').first() + ':';
        QByteArray found;
        if (DIR* entries = ::opendir(folder.constData())) {
            while (const dirent* entry = ::readdir(entries)) {
                if (QByteArray(entry->d_name).startsWith(base))
                    found = folder + '/' + entry->d_name;
            }
            ::closedir(entries);
        }
        std::FILE* file = found.isEmpty() ? nullptr : std::fopen(found.constData(), "rb");
        if (!file)
            return {};
        QCryptographicHash hash(QCryptographicHash::Sha256);
        char buffer[4096];
        for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            hash.addData(QByteArrayView(buffer, qsizetype(read)));
        std::fclose(file);
        return hash.result().toHex();
    }

    // Marks the listed mail of the subject alone, downloads it, and checks
    // that the one mail stored has the bytes of the Maildir file.
    void downloadAndCompare(const QString& subject, const QByteArray& maildirFile)
    {
        int position = -1;
        const QList<MailMessage*> mails = listed();
        for (int i = 0; i < mails.size(); ++i)
            position = mails.at(i)->subject == subject ? i : position;
        QVERIFY2(position >= 0, qPrintable(subject));
        const QMap<QString, Stored> before = storedMails();
        const int notAcquired = rowCount(QStringLiteral("Mail not acquired%"));
        download({position});
        QMap<QString, Stored> added = storedMails();
        for (const QString& name : before.keys())
            added.remove(name);
        QCOMPARE(added.size(), 1);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired%")), notAcquired);
        const QByteArray maildirSum = sha256OfMaildirFile(maildirFile);
        QVERIFY2(!maildirSum.isEmpty(), maildirFile.constData());
        QCOMPARE(QCryptographicHash::hash(added.first().eml, QCryptographicHash::Sha256).toHex(), maildirSum);
    }

    // The lines of Dovecot's log that tell how a POP3 connection's logins
    // ended, from the line number on.
    QStringList pop3Logins(qsizetype from) const
    {
        QStringList lines = QString::fromUtf8(TestSupport::readBytes(m_dovecot.logFile())).split(QLatin1Char('\n'));
        lines = lines.mid(qMin(from, lines.size()));
        return lines.filter(QRegularExpression(QStringLiteral("pop3-login: .*(Login: |auth failed|successful auth)")));
    }
    qsizetype logLines() const { return TestSupport::readBytes(m_dovecot.logFile()).count('\n'); }

    // A mail of its own subject, `age` seconds before the search's end, whose
    // body holds `lines` lines of text.
    QByteArray mailOf(const QString& subject, int age, int lines) const
    {
        QByteArray mail = mailWith(subject);
        const QDateTime date = m_controller->mailController()->before().addSecs(-age);
        mail.replace(QLocale::c()
                         .toString(m_controller->mailController()->before().addSecs(-600).toUTC(),
                                   QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"))
                         .toLatin1(),
                     QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1());
        for (int line = 0; line < lines; ++line)
            mail += "Line " + QByteArray::number(line) + " of the long body, " + QByteArray(60, 'x') + "\r\n";
        return mail;
    }

    QList<MailMessage*> listed() const
    {
        QList<MailMessage*> mails;
        for (QObject* row : m_controller->mailController()->messages())
            mails.append(qobject_cast<MailMessage*>(row));
        return mails;
    }

    void useAccount(const QString& type)
    {
        m_config->setMail(type, QStringLiteral("localhost"),
                          type == QLatin1String("POP3") ? m_dovecot.pop3Port() : m_dovecot.imapPort(),
                          QStringLiteral("ada"), LoopbackDovecotSupport::MailPassword);
    }

    // Marks the listed mails at the positions and downloads them.
    void download(const QList<int>& positions)
    {
        MailController* mail = m_controller->mailController();
        for (int position = 0; position < mail->messages().size(); ++position)
            mail->model()->setData(mail->model()->index(position, 0), positions.contains(position));
        QCOMPARE(mail->selected(), QString::number(positions.size()));
        QSignalSpy finished(mail, &MailController::downloadFinished);
        mail->take(QVariant());
        QVERIFY(finished.wait(120000));
        QVERIFY(!m_controller->isBusy());
        QVERIFY(!mail->canStop());
    }

    // Dovecot with the test mailbox, the services, and the controller of a new
    // session over IMAP.
    void startFixture()
    {
        QString error;
        QVERIFY(m_dovecot.fillTestMailbox());
        // POP3 ids from the Maildir file names, which may hold any bytes.
        m_dovecot.addSettings("pop3_uidl_format = %f\n");
        QVERIFY2(m_dovecot.start(&error), qPrintable(error));
        // The report, time-stamp and WHOIS services that seal each mail.
        QVERIFY2(SealingTest::startServices(m_home.path(), m_standin, &error), qPrintable(error));
        SystemVars::GetInstance()->whoisPage = m_standin.url(QStringLiteral("whois/")).toString();
        SystemVars::GetInstance()->evidenceReportEndpoint =
            m_standin.url(QStringLiteral("reports/evidence")).toString();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                              QSslCertificate::fromPath(m_dovecot.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);

        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        startSession(QStringLiteral("A-20261217-100000000UTC"));
    }

    // The controller of a new session of the acquisition over IMAP, the one
    // before it gone.
    void startSession(const QString& acquisitionId)
    {
        m_controller.reset();
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        m_session->setAcquisitionId(acquisitionId);
        m_session->setToken(QStringLiteral("token-of-the-investigator"));
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        m_config->setMail(QStringLiteral("IMAP"), QStringLiteral("localhost"), m_dovecot.imapPort(),
                          QStringLiteral("ada"), LoopbackDovecotSupport::MailPassword);
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qGuiApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
    }
};
