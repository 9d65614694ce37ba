#pragma once

// Dovecot with IMAPS and POP3S on free loopback ports, a test CA and the
// passwd-file user "ada" (with two whose logins are refused), for the tests of
// the mail account check.

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLocale>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace LoopbackDovecotSupport {

inline const QString MailPassword = QStringLiteral("mail-s3cret-Passw0rd");
// Users whose logins Dovecot refuses with the right password: one locked by
// the administrator ("nologin" with a reason) and one whose reason is a POP3
// code of a mailbox disabled for good.
inline const QString LockedUser = QStringLiteral("locked");
inline const QString DisabledUser = QStringLiteral("disabled");

} // namespace LoopbackDovecotSupport

class LoopbackDovecot
{
public:
    ~LoopbackDovecot() { TestSupport::stopProcess(m_process); }

    // The server's certificate is issued by a CA of its own, or by the one whose
    // key and certificate (PEM files) are given.
    bool start(QString* error, const QString& authorityKey = {}, const QString& authorityCertificate = {})
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dovecot"), {QStringLiteral("/usr/sbin")}).isEmpty()) {
            *error = QStringLiteral("dovecot is not installed");
            return false;
        }
        const QString dir = m_dir.path();
        const auto openssl = [&](const QStringList& arguments) {
            QProcess process;
            process.setWorkingDirectory(dir);
            process.start(QStringLiteral("openssl"), arguments);
            return process.waitForFinished(30000) && process.exitCode() == 0;
        };
        QFile extension(m_dir.filePath(QStringLiteral("ext.cnf")));
        extension.open(QIODevice::WriteOnly);
        extension.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        extension.close();
        const bool authorityGiven = !authorityKey.isEmpty();
        if ((authorityGiven ? !QFile::copy(authorityKey, m_dir.filePath(QStringLiteral("ca.key"))) ||
                                  !QFile::copy(authorityCertificate, m_dir.filePath(QStringLiteral("ca.pem")))
                            : !openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out",
                                        "ca.pem", "-days", "2", "-subj", "/CN=Quorvex Test CA"})) ||
            !openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem", "-out", "req.csr", "-subj",
                      "/CN=localhost"}) ||
            !openssl({"x509", "-req", "-in", "req.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                      "cert.pem", "-days", "2", "-extfile", "ext.cnf"})) {
            *error = QStringLiteral("the test certificates could not be made");
            return false;
        }
        QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("mail")));
        writeUsers(LoopbackDovecotSupport::MailPassword);
        m_imapPort = TestSupport::freePort();
        m_pop3Port = TestSupport::freePort();
        // Root runs the mail processes as Dovecot's own user; any other user
        // runs every process of Dovecot as itself.
        QString mailUser = QStringLiteral("dovecot");
        QString mailGroup = QStringLiteral("dovecot");
        QByteArray ownUser;
        if (::geteuid() != 0) {
            const passwd* user = ::getpwuid(::geteuid());
            const group* primary = ::getgrgid(::getegid());
            if (!user || !primary) {
                *error = QStringLiteral("this user or its group has no name");
                return false;
            }
            mailUser = QString::fromLocal8Bit(user->pw_name);
            mailGroup = QString::fromLocal8Bit(primary->gr_name);
            ownUser = QStringLiteral("default_internal_user = %1\ndefault_internal_group = %2\n"
                                     "default_login_user = %1\n")
                          .arg(mailUser, mailGroup)
                          .toUtf8();
        }
        QFile config(m_dir.filePath(QStringLiteral("dovecot.conf")));
        config.open(QIODevice::WriteOnly);
        config.write(
            QStringLiteral("base_dir = %1/run\nstate_dir = %1/run\nlog_path = %1/dovecot.log\n"
                           "protocols = imap pop3\nlisten = 127.0.0.1\nssl = required\n"
                           "ssl_cert = <%1/cert.pem\nssl_key = <%1/key.pem\nauth_mechanisms = plain login\n"
                           // A refused login is answered at once, not after Dovecot's 2 s.
                           "auth_failure_delay = 0\n"
                           "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u %1/users\n}\n"
                           "userdb {\n  driver = static\n  args = uid=%4 gid=%5 home=%1/mail/%u\n}\n"
                           "mail_location = maildir:%1/mail/%u/Maildir\nfirst_valid_uid = 1\n"
                           "service imap-login {\n  chroot =\n  inet_listener imap {\n    port = 0\n  }\n"
                           "  inet_listener imaps {\n    port = %2\n    ssl = yes\n  }\n}\n"
                           "service pop3-login {\n  chroot =\n  inet_listener pop3 {\n    port = 0\n  }\n"
                           "  inet_listener pop3s {\n    port = %3\n    ssl = yes\n  }\n}\n"
                           "service anvil {\n  chroot =\n}\n")
                .arg(dir)
                .arg(m_imapPort)
                .arg(m_pop3Port)
                .arg(mailUser, mailGroup)
                .toUtf8() +
            ownUser + m_settings);
        config.close();
        // Dovecot's mail processes run as its own user.
        QFile::setPermissions(dir, QFileDevice::Permissions(0x7755));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("mail")), QFileDevice::Permissions(0x7777));
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("/usr/sbin/dovecot"),
                        {QStringLiteral("-F"), QStringLiteral("-c"), config.fileName()});
        // Until started the state reads Starting, which is not an end.
        m_process.waitForStarted(10000);
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QTcpSocket imap;
            QTcpSocket pop3;
            imap.connectToHost(QHostAddress::LocalHost, m_imapPort);
            pop3.connectToHost(QHostAddress::LocalHost, m_pop3Port);
            if (imap.waitForConnected(200) && pop3.waitForConnected(200))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        QFile log(m_dir.filePath(QStringLiteral("dovecot.log")));
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("dovecot did not listen (%1, exit code %2): ")
                     .arg(m_process.errorString())
                     .arg(m_process.exitCode()) +
                 QString::fromUtf8(m_process.readAll() + log.readAll());
        return false;
    }

    // Settings added to the configuration before the start, one per line.
    void addSettings(const QByteArray& lines) { m_settings += lines; }

    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    // The server's certificate and key (PEM), issued for localhost and 127.0.0.1.
    QString certificateFile() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    QString keyFile() const { return m_dir.filePath(QStringLiteral("key.pem")); }
    // The mails of the test account from tests/fixtures/mail, relative to the
    // test clock: INBOX 10 (four
    // within the last day, one early yesterday, one without a date, four
    // older), "Archive" none, "Entwürfe" 5 (two within the last day).
    bool fillTestMailbox()
    {
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime earlyYesterday(now.date().addDays(-1), QTime(0, 1));
        const auto mail = [](const QString& fixture, int index, const QDateTime& date) {
            QByteArray bytes = TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/") + fixture));
            bytes.replace("%INDEX%", QByteArray::number(index));
            bytes.replace("%DATE%",
                          QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
                              " +0000");
            return bytes;
        };
        struct Entry
        {
            QString folder;
            QString fixture;
            QDateTime date;
        };
        const QList<Entry> entries{{"", "html.eml", now.addSecs(-3600)},
                                   {"", "text.eml", now.addSecs(-2 * 3600)},
                                   {"", "text.eml", now.addSecs(-5 * 3600)},
                                   {"", "html.eml", now.addSecs(-10 * 3600)},
                                   {"", "text.eml", earlyYesterday},
                                   {"", "nodate.eml", now.addSecs(-3 * 3600)},
                                   {"", "text.eml", now.addDays(-3)},
                                   {"", "html.eml", now.addDays(-4)},
                                   {"", "text.eml", now.addDays(-5)},
                                   {"", "text.eml", now.addDays(-6)},
                                   {"Entw&APw-rfe", "html.eml", now.addSecs(-4 * 3600)},
                                   {"Entw&APw-rfe", "text.eml", now.addSecs(-6 * 3600)},
                                   {"Entw&APw-rfe", "text.eml", now.addDays(-3)},
                                   {"Entw&APw-rfe", "html.eml", now.addDays(-8)},
                                   {"Entw&APw-rfe", "text.eml", now.addDays(-9)}};
        int index = 0;
        for (const Entry& entry : entries) {
            if (!deliver(entry.folder, mail(entry.fixture, ++index, entry.date), entry.date))
                return false;
        }
        return deliver(QStringLiteral("Archive"), QByteArray(), now);
    }

    QString configFile() const { return m_dir.filePath(QStringLiteral("dovecot.conf")); }
    // Dovecot's log: a line per login and per connection that ended.
    QString logFile() const { return m_dir.filePath(QStringLiteral("dovecot.log")); }

    // Puts a mail into a folder of "ada" (its maildir name, modified UTF-7;
    // empty for INBOX) with the internal date `received`, under the file name
    // given or one of its own; an empty mail only creates the folder.
    bool deliver(const QString& folder, const QByteArray& mail, const QDateTime& received,
                 const QByteArray& fileName = {})
    {
        const QString root = m_dir.filePath(QStringLiteral("mail/ada/Maildir"));
        const QString box = folder.isEmpty() ? root : root + QStringLiteral("/.") + folder;
        for (const QString& path :
             {m_dir.filePath(QStringLiteral("mail/ada")), root, box, box + "/cur", box + "/new", box + "/tmp"}) {
            if (!QDir().mkpath(path))
                return false;
            QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
        }
        if (!folder.isEmpty()) {
            QFile marker(box + QStringLiteral("/maildirfolder"));
            marker.open(QIODevice::WriteOnly);
            marker.setPermissions(QFileDevice::Permissions(0x6666));
        }
        if (mail.isEmpty())
            return true;
        QFile file(box + QStringLiteral("/cur/%1.M%2P1.quorvex:2,").arg(received.toSecsSinceEpoch()).arg(++m_mails));
        if (!file.open(QIODevice::WriteOnly) || file.write(mail) != mail.size())
            return false;
        file.setPermissions(QFileDevice::Permissions(0x6666));
        file.close();
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(received, QFileDevice::FileModificationTime))
            return false;
        file.close();
        m_delivered = QFile::encodeName(file.fileName());
        // A name of any bytes, which QString may not hold.
        if (!fileName.isEmpty()) {
            const QByteArray named = QFile::encodeName(box + QStringLiteral("/cur/")) + fileName;
            if (::rename(m_delivered.constData(), named.constData()) != 0)
                return false;
            m_delivered = named;
        }
        return true;
    }
    // The path of the last mail delivered, as bytes.
    QByteArray lastDelivered() const { return m_delivered; }
    int imapPort() const { return m_imapPort; }
    int pop3Port() const { return m_pop3Port; }

    // The process's default TLS configuration trusts the system's authorities,
    // and the test CA too when trusted.
    void trustCa(bool trusted) const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
        if (trusted)
            authorities += QSslCertificate::fromPath(caFile());
        configuration.setCaCertificates(authorities);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    // Gives "ada" another password, as the server's administrator may between
    // the account check and the acquisition: Dovecot reads the users file
    // anew at the next login.
    bool setPassword(const QString& password) const { return writeUsers(password); }

private:
    bool writeUsers(const QString& adaPassword) const
    {
        // A file of its own put in place, which Dovecot sees as changed.
        const QString path = m_dir.filePath(QStringLiteral("users"));
        QFile users(path + QStringLiteral(".new"));
        if (!users.open(QIODevice::WriteOnly))
            return false;
        users.write(QStringLiteral("ada:{PLAIN}%1::::::\n"
                                   "%2:{PLAIN}%3::::::nologin=y reason=Locked\n"
                                   "%4:{PLAIN}%3::::::nologin=y reason=[SYS/PERM]Disabled\n")
                        .arg(adaPassword, LoopbackDovecotSupport::LockedUser, LoopbackDovecotSupport::MailPassword,
                             LoopbackDovecotSupport::DisabledUser)
                        .toUtf8());
        users.close();
        return std::rename(QFile::encodeName(users.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_imapPort = 0;
    quint16 m_pop3Port = 0;
    int m_mails = 0;
    QByteArray m_settings;
    QByteArray m_delivered;
};
