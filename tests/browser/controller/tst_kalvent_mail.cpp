// The controller of a mail acquisition in this process, against Dovecot on
// loopback ports with folders of 10, 0 and 5 mails: the mail controller is
// published with the controller, logs in once after the session header and
// records the login; a search lists whole days over IMAP and the exact range
// over POP3, again in the order shown and with the marks kept; a download
// stores each marked mail as the server's bytes (python3 imaplib and poplib as
// oracles), its HTML body as Python's email reads it, the mailbox unchanged
// (doveadm); no marked mail is lost silently; refused logins are not recorded,
// and a POP3 login is one attempt in Dovecot's log; a connection cut during a
// download (a relay that closes) ends it, told once in every form, and nothing
// more is asked. Mails that show alike are told apart by the server's bytes:
// two folders shown as "été" (one through a relay that names it in raw UTF-8,
// as Dovecot never does) and two POP3 ids that differ only in invalid UTF-8;
// each stored mail is its own Maildir file, and no mail's flags change.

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

class TestKalventMail : public QObject
{
    Q_OBJECT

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

private slots:
    void initTestCase()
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
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        m_session->setAcquisitionId(QStringLiteral("A-20261217-100000000UTC"));
        m_session->setToken(QStringLiteral("token-of-the-investigator"));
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

        const QString logged = QStringLiteral("Logged in to IMAP localhost:%1").arg(m_dovecot.imapPort());
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(logged) > 0, 30000);
        QVERIFY(rowOf(logged) > rowOf(QStringLiteral("DNS Over HTTPS: %")));
        QVERIFY(mail->connected());
        QVERIFY(!m_controller->isBusy());
        Event* event = m_controller->eventModel()->eventAt(0);
        QCOMPARE(event->description, logged);
        QCOMPARE(event->type, Enums::EventType::User);
        // The account's address, in the column of the addresses.
        QCOMPARE(event->url, QStringLiteral("imaps://ada@localhost:%1").arg(m_dovecot.imapPort()));
        // One header, so one login was scheduled, and it has run: no other follows.
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE "
                                                               "Event_Description LIKE 'DNS Over HTTPS: %';"))
                     .toInt(),
                 1);
        QCOMPARE(loginRows(), 1);
        // Every mail of the selectable folders is counted.
        QCOMPARE(mail->status(), QStringLiteral("IMAP Total: 15 Filtered: 0"));
    }

    // The IMAP search takes whole days, start and end day included, in every
    // folder; each mail is listed with its header, newest first.
    void imapSearchListsWholeDays()
    {
        MailController* mail = m_controller->mailController();
        QCOMPARE(MailController::imapCriteria(QDateTime(QDate(2024, 3, 4), QTime(15, 0)),
                                              QDateTime(QDate(2024, 3, 5), QTime(9, 0))),
                 QByteArray("SINCE 04-Mar-2024 BEFORE 06-Mar-2024"));
        QCOMPARE(mail->formatDate(QDateTime(QDate(2024, 3, 5), QTime(9, 0))), QStringLiteral("2024-03-05"));
        QSignalSpy busy(m_controller.get(), &Kalvent::isBusyChanged);
        mail->search(QVariant());
        QCOMPARE(busy.count(), 2);
        QVERIFY(!mail->canStop());
        QVERIFY(!mail->cancelMode());
        const QList<MailMessage*> mails = listed();
        QCOMPARE(mails.size(), 8);
        QCOMPARE(mail->status(), QStringLiteral("IMAP Total: 15 Filtered: 8"));
        QStringList folders;
        for (const MailMessage* message : mails)
            folders.append(message->folder);
        QCOMPARE(folders.count(QStringLiteral("INBOX")), 6);
        QCOMPARE(folders.count(QStringLiteral("Entwürfe")), 2);
        // Newest first; the mail without a date is listed with an invalid date.
        QVERIFY(!mails.last()->date.isValid());
        QCOMPARE(mails.last()->dateText, QStringLiteral(" UTC"));
        for (int i = 1; i + 1 < mails.size(); ++i)
            QVERIFY(mails.at(i - 1)->date >= mails.at(i)->date);
        const MailMessage* newest = mails.first();
        QCOMPARE(newest->sender, QStringLiteral("ada@mail.test"));
        QCOMPARE(newest->receiver,
                 QStringLiteral("Charles Babbage <charles@mail.test>, Mary Somerville <mary@mail.test>"));
        QCOMPARE(newest->subject, QStringLiteral("Analytische Maschine – Entwürfe 1"));
        QVERIFY(!newest->marked);
        QCOMPARE(mail->selected(), QStringLiteral("0"));
        // Select All marks all, and again clears all.
        mail->selectAll();
        QCOMPARE(mail->selected(), QStringLiteral("8"));
        mail->selectAll();
        QCOMPARE(mail->selected(), QStringLiteral("0"));
    }

    // The press of Search is stored in the stored words whatever the window's
    // language, the period's ends as values and the account's address in the
    // column of addresses; the chain-of-custody table shows it in the
    // window's language.
    void searchPressIsStoredInItsOwnWords()
    {
        const BrowserLanguage shown(QStringLiteral("de"));
        QVERIFY(shown.ready());
        MailController* mail = m_controller->mailController();
        mail->recordSearchPress();
        const QString stored = QStringLiteral("User pressed Search End Date: %1 - Start Date: %2")
                                   .arg(mail->formatDate(mail->before()), mail->formatDate(mail->since()));
        const int row = rowOf(stored);
        QVERIFY(row > 0);
        QCOMPARE(SqliteProgram::run(database(),
                                    QStringLiteral("SELECT Event_Type || '|' || URL FROM ChainOfCustody WHERE rowid = "
                                                   "%1;")
                                        .arg(row)),
                 QStringLiteral("User|imaps://ada@localhost:%1").arg(m_dovecot.imapPort()));
        QCOMPARE(m_controller->eventModel()->data(m_controller->eventModel()->index(0, EventModel::DescriptionColumn)),
                 QVariant(QStringLiteral("Benutzer hat „Suchen“ gedrückt: Enddatum: \u2068%1\u2069 - Startdatum: "
                                         "\u2068%2\u2069")
                              .arg(mail->formatDate(mail->before()), mail->formatDate(mail->since()))));
    }

    // A search again lists in the order the table showed, newest first or as
    // the investigator sorted it, and keeps the marks of the mails it lists
    // again; an inverted range lists nothing, asks no server and says why, and
    // the next search gives the marks back.
    void searchAgainKeepsOrderAndMarks()
    {
        MailController* mail = m_controller->mailController();
        const auto subjects = [this] {
            QStringList shown;
            for (const MailMessage* message : listed())
                shown.append(message->uid + QLatin1Char(' ') + message->subject);
            return shown;
        };
        mail->search(QVariant());
        const QStringList first = subjects();
        QCOMPARE(first.size(), 8);
        for (const int position : {1, 4})
            mail->model()->setData(mail->model()->index(position, 0), true);
        const QStringList marked{first.at(1), first.at(4)};
        mail->search(QVariant());
        QCOMPARE(subjects(), first);
        QCOMPARE(mail->selected(), QStringLiteral("2"));
        QStringList stillMarked;
        for (const MailMessage* message : listed()) {
            if (message->marked)
                stillMarked.append(message->uid + QLatin1Char(' ') + message->subject);
        }
        QCOMPARE(stillMarked, marked);
        // Sorted by sender, ascending after descending: a search keeps it.
        mail->model()->sort(MailTableModel::SenderColumn);
        mail->model()->sort(MailTableModel::SenderColumn);
        const QStringList bySender = subjects();
        mail->search(QVariant());
        QCOMPARE(subjects(), bySender);
        mail->model()->sort(MailTableModel::TimeStampColumn);
        mail->model()->sort(MailTableModel::TimeStampColumn);
        QCOMPARE(subjects(), first);

        const QDateTime since = mail->since();
        const auto restore = qScopeGuard([mail, since] { mail->setSince(since); });
        const qsizetype logged = logLines();
        mail->setSince(mail->before().addDays(2));
        QVERIFY(mail->rangeInverted());
        const QString inverted = QStringLiteral("The start date \u2066%1\u2069 is after the end date \u2066%2\u2069: "
                                                "no mail lies between them. Set the dates again to search.")
                                     .arg(mail->formatDate(mail->since()), mail->formatDate(mail->before()));
        QCOMPARE(mail->status(), inverted);
        mail->search(QVariant());
        QVERIFY(mail->messages().isEmpty());
        QCOMPARE(mail->status(), inverted);
        QCOMPARE(TestSupport::readBytes(m_dovecot.logFile()).count('\n'), logged);
        mail->setSince(since);
        QVERIFY(mail->status().startsWith(QLatin1String("IMAP Total: ")));
        mail->search(QVariant());
        QCOMPARE(subjects(), first);
        // The marks came back with their mails.
        QCOMPARE(mail->selected(), QStringLiteral("2"));
        QVERIFY(listed().at(1)->marked && listed().at(4)->marked);
    }

    // Each marked mail becomes one evidence: its file is the server's bytes
    // (imaplib's BODY.PEEK[]), its HTML body Python's reading; the mails stay
    // unread.
    void imapDownloadKeepsTheServerBytes()
    {
        MailController* mail = m_controller->mailController();
        const int before = rowCount(QStringLiteral("Mail downloaded"));
        download({0, 1, 2, 3, 4, 5, 6, 7});
        QCOMPARE(rowCount(QStringLiteral("Mail downloaded")), before + 8);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired%")), 0);
        QVERIFY(mail->downloadReport().isEmpty());
        const QMap<QString, Stored> files = storedMails();
        QCOMPARE(files.size(), 8);
        const QJsonObject server = oracle(QStringLiteral("imap"), m_dovecot.imapPort());
        QCOMPARE(server.size(), 15);
        QSet<QString> seen;
        for (const MailMessage* message : listed()) {
            const QString key = QString::fromLatin1(MailWire::encodeMailboxName(message->folder)) + "/" + message->uid;
            QVERIFY2(server.contains(key), qPrintable(key));
            seen.insert(key);
        }
        QCOMPARE(seen.size(), 8);
        int withHtml = 0;
        for (auto it = files.begin(); it != files.end(); ++it) {
            bool matched = false;
            for (const QString& key : std::as_const(seen))
                matched = matched || QByteArray::fromBase64(server.value(key).toString().toLatin1()) == it->eml;
            QVERIFY2(matched, qPrintable(it.key()));
            // The HTML file beside the mail only where it has an HTML body.
            QCOMPARE(it->hasHtml, !it->pythonHtml.isEmpty());
            QCOMPARE(it->html, it->pythonHtml);
            withHtml += it->html.isEmpty() ? 0 : 1;
        }
        QCOMPARE(withHtml, 3);
        // EXAMINE and BODY.PEEK leave every mail unread.
        int exitCode = -1;
        const QByteArray flags = TestSupport::runWithInput(
            QStringLiteral("doveadm"),
            {"-c", m_dovecot.configFile(), "fetch", "-u", "ada", "flags", "mailbox", "*", "all"}, QByteArray(),
            &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(flags.count("flags:"), 15);
        QVERIFY2(!flags.contains("\\Seen"), flags.constData());
    }

    // A mail deleted on the server before its turn is named in the chain of
    // custody and counted at the end; the others are stored.
    void deletedMailIsNamed()
    {
        MailController* mail = m_controller->mailController();
        const QList<MailMessage*> mails = listed();
        int draft = -1;
        for (int i = 0; i < mails.size() && draft < 0; ++i)
            draft = mails.at(i)->folder == QStringLiteral("Entwürfe") ? i : -1;
        QVERIFY(draft >= 0);
        int exitCode = -1;
        TestSupport::runWithInput(
            QStringLiteral("doveadm"),
            {"-c", m_dovecot.configFile(), "expunge", "-u", "ada", "mailbox", "Entwürfe", "uid", mails.at(draft)->uid},
            QByteArray(), &exitCode);
        QCOMPARE(exitCode, 0);
        const int stored = storedMails().size();
        const int other = draft == 0 ? 1 : 0;
        download({other, draft});
        QCOMPARE(storedMails().size(), stored + 1);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: The mail "
                                         "is no longer on the server")
                              .arg(mails.at(draft)->uid, mails.at(draft)->subject)),
                 1);
        QCOMPARE(mail->downloadReport(), QStringLiteral("1 of 2 marked mails not acquired"));
        QCOMPARE(rowCount(QStringLiteral("Mail download ended: 1 of 2 marked mails not acquired")), 1);
    }

    // A stop lets the mail under way finish; the marked mails after it are
    // not fetched and each is named.
    void stopKeepsTheFinishedMails()
    {
        MailController* mail = m_controller->mailController();
        const int stored = storedMails().size();
        const int notAcquired = rowCount(QStringLiteral("Mail not acquired%"));
        QStringList progress;
        const QMetaObject::Connection stop = connect(mail, &MailController::progressChanged, mail, [mail, &progress] {
            progress.append(mail->progress());
            if (mail->progress() == QStringLiteral("Downloading Mail 1 from 3"))
                mail->requestStop();
        });
        download({1, 2, 3});
        disconnect(stop);
        QCOMPARE(progress.value(0), QStringLiteral("Downloading Mail 0 from 3"));
        QVERIFY(progress.contains(QStringLiteral("Stopping after current email...")));
        QCOMPARE(storedMails().size(), stored + 1);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired%The download was stopped before it.")), 2);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired%")), notAcquired + 2);
        QVERIFY(!mail->stopRequested());
        // The marks stay.
        QCOMPARE(mail->selected(), QStringLiteral("3"));
    }

    // Over POP3 the search keeps only the mails strictly inside the range, and
    // their files are the whole mails' bytes; the mailbox keeps every mail and
    // its flags.
    void pop3ListsTheExactRange()
    {
        useAccount(QStringLiteral("POP3"));
        MailController* mail = m_controller->mailController();
        const int before = loginRows();
        mail->login(QVariant());
        QCOMPARE(loginRows(), before + 1);
        QCOMPARE(m_controller->eventModel()->eventAt(0)->description,
                 QStringLiteral("Logged in to POP3 localhost:%1").arg(m_dovecot.pop3Port()));
        mail->search(QVariant());
        const QList<MailMessage*> mails = listed();
        QCOMPARE(mails.size(), 4);
        QCOMPARE(mail->status(), QStringLiteral("POP3 Total: 10 Filtered: 4"));
        for (const MailMessage* message : mails) {
            QVERIFY(message->folder.isEmpty());
            QVERIFY(message->date > mail->since() && message->date < mail->before());
        }
        const QMap<QString, Stored> storedBefore = storedMails();
        const QByteArray flags = mailboxFlags();
        QVERIFY(flags.contains("flags:"));
        download({0, 1, 2, 3});
        // TOP, not RETR: Dovecot marks no mail seen.
        QCOMPARE(mailboxFlags(), flags);
        QMap<QString, Stored> added = storedMails();
        for (const QString& file : storedBefore.keys())
            added.remove(file);
        QCOMPARE(added.size(), 4);
        const QJsonObject server = oracle(QStringLiteral("pop3"), m_dovecot.pop3Port());
        QCOMPARE(server.value(QStringLiteral("count")).toInt(), 10);
        for (const MailMessage* message : mails)
            QVERIFY(server.contains(message->uid));
        for (auto it = added.begin(); it != added.end(); ++it) {
            bool matched = false;
            for (const MailMessage* message : mails)
                matched =
                    matched || QByteArray::fromBase64(server.value(message->uid).toString().toLatin1()) == it->eml;
            QVERIFY2(matched, qPrintable(it.key()));
        }
        useAccount(QStringLiteral("IMAP"));
    }

    // Each login holds the controller busy while it runs; only a login that
    // worked is recorded, a refusal never shows the password, and the mail
    // window's status says what the server refused, its line beside it.
    void loginOutcomes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("pop3Port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("refusal"); // the status's sentence and line; empty: none
        const QString ada = QStringLiteral("ada");
        const QString password = LoopbackDovecotSupport::MailPassword;
        const QString credentials =
            QStringLiteral("The server refused the user name or password. The server answered: ");
        QTest::newRow("POP3 account") << "POP3" << true << ada << password << true << "";
        QTest::newRow("wrong password") << "IMAP" << false << ada << "not-the-Passw0rd" << false
                                        << credentials + "\u2068NO [AUTHENTICATIONFAILED] Authentication failed.\u2069";
        QTest::newRow("POP3 wrong password") << "POP3" << true << ada << "not-the-Passw0rd" << false
                                             << credentials + "\u2068-ERR [AUTH] Authentication failed.\u2069";
        QTest::newRow("IMAP locked account")
            << "IMAP" << false << LoopbackDovecotSupport::LockedUser << password << false
            << "The server refused the login: the account is locked or disabled by its administrator. The server "
               "answered: \u2068NO [CONTACTADMIN] Locked\u2069";
        QTest::newRow("POP3 disabled mailbox")
            << "POP3" << true << LoopbackDovecotSupport::DisabledUser << password << false
            << "The server cannot open the mailbox: it is disabled or has a lasting fault. The server answered: "
               "\u2068-ERR [SYS/PERM]Disabled\u2069";
        QTest::newRow("POP3 type on the IMAP port") << "POP3" << false << ada << password << false << "";
        QTest::newRow("untrusted authority") << "untrusted" << false << ada << password << false << "";
    }

    void loginOutcomes()
    {
        QFETCH(QString, type);
        QFETCH(bool, pop3Port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, recorded);
        QFETCH(QString, refusal);
        const bool untrusted = type == QLatin1String("untrusted");
        if (untrusted) {
            type = QStringLiteral("IMAP");
            m_dovecot.trustCa(false);
        }
        const int port = pop3Port ? m_dovecot.pop3Port() : m_dovecot.imapPort();
        m_config->setMail(type, QStringLiteral("localhost"), port, user, password);
        MailController* mail = m_controller->mailController();
        const int before = loginRows();
        const qsizetype logged = logLines();
        QSignalSpy busy(m_controller.get(), &Kalvent::isBusyChanged);
        mail->login(QVariant());
        QCOMPARE(busy.count(), 2);
        QVERIFY(!m_controller->isBusy());
        QCOMPARE(m_controller->busyText(), QStringLiteral("Logging\nIn..."));
        QCOMPARE(loginRows(), before + (recorded ? 1 : 0));
        QCOMPARE(mail->lastError().isEmpty(), recorded);
        QVERIFY(!mail->lastError().contains(password));
        QCOMPARE(mail->loginRefusal().refused(), !refusal.isEmpty());
        if (!refusal.isEmpty())
            QCOMPARE(mail->status(), refusal);
        else if (!recorded)
            QCOMPARE(mail->status(), RecordTexts::shown(mail->lastError()));
        if (untrusted) {
            QVERIFY2(mail->lastError().contains(QLatin1String("secure connection")), qPrintable(mail->lastError()));
            m_dovecot.trustCa(true);
        }
        if (recorded)
            QCOMPARE(m_controller->eventModel()->eventAt(0)->description,
                     QStringLiteral("Logged in to %1 localhost:%2").arg(type).arg(port));
        // A POP3 login is one attempt, whether the server takes it or refuses it
        // (Dovecot logs each connection's failed attempts as it ends).
        if (type == QLatin1String("POP3") && pop3Port) {
            QTRY_VERIFY_WITH_TIMEOUT(!pop3Logins(logged).isEmpty(), 10000);
            const QStringList lines = pop3Logins(logged);
            QCOMPARE(lines.size(), 1);
            // A refused user logs in and is then refused ("1 successful auths").
            const QRegularExpression once(recorded ? QStringLiteral("Login: ")
                                                   : QStringLiteral("\\((auth failed, 1 attempts in |internal "
                                                                    "failure, 1 successful auths\\))"));
            QVERIFY2(lines.first().contains(once), qPrintable(lines.first()));
        }
    }

    // A login refused after a passing account check (the server's password
    // changed meanwhile), a closed port and a certificate of an untrusted
    // authority: each failed session of a window that never logged in is
    // recorded in the chain of custody and the errors file in the stored
    // words, and told in the window's language, in its status and its notice;
    // SEARCH logs in again, and once the server accepts it lists the mails.
    void failedSessionsAreRecordedAndTold_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("note");   // %1: the IMAP port
        QTest::addColumn<QString>("status"); // the window's
        QTest::addColumn<QString>("notice"); // the notice's first paragraph, %1 the port; empty: the note
        const QString refused = QStringLiteral("Mail login to IMAP localhost:%1 refused: The server refused the user "
                                               "name or password. The server answered: NO [AUTHENTICATIONFAILED] "
                                               "Authentication failed.");
        const QString closed =
            QStringLiteral("Mail connection to IMAP localhost:%1 failed: The secure connection could "
                           "not be made: the server refused the connection.");
        const QString untrusted = QStringLiteral("Mail connection to IMAP localhost:%1 failed: The secure connection "
                                                 "could not be made: the server's certificate is not issued by a "
                                                 "trusted authority.");
        QTest::newRow("password changed") << "en"
                                          << "password" << refused
                                          << "The server refused the user name or password. The server answered: "
                                             "\u2068NO [AUTHENTICATIONFAILED] Authentication failed.\u2069"
                                          << "";
        QTest::newRow("closed port") << "en"
                                     << "port" << closed
                                     << "The secure connection could not be made: the server refused the connection."
                                     << "";
        QTest::newRow("untrusted certificate")
            << "en"
            << "certificate" << untrusted
            << "The secure connection could not be made: the server's certificate is not issued by a trusted "
               "authority."
            << "";
        QTest::newRow("German, password changed")
            << "de"
            << "password" << refused
            << "Der Server hat den Benutzernamen oder das Passwort abgelehnt. Antwort des Servers: "
               "\u2068NO [AUTHENTICATIONFAILED] Authentication failed.\u2069"
            << "Mail-Anmeldung bei \u2068IMAP localhost:%1\u2069 abgelehnt: \u2068Der Server hat den Benutzernamen "
               "oder das Passwort abgelehnt.\u2069 Antwort des Servers: \u2068NO [AUTHENTICATIONFAILED] "
               "Authentication failed\u2069.";
        QTest::newRow("German, closed port")
            << "de"
            << "port" << closed
            << "Die sichere Verbindung konnte nicht hergestellt werden: \u2068der Server hat die Verbindung "
               "abgelehnt\u2069."
            << "Mail-Verbindung zu \u2068IMAP localhost:%1\u2069 fehlgeschlagen: \u2068Die sichere Verbindung "
               "konnte nicht hergestellt werden: \u2068der Server hat die Verbindung abgelehnt\u2069.\u2069";
        QTest::newRow("German, untrusted certificate")
            << "de"
            << "certificate" << untrusted
            << "Die sichere Verbindung konnte nicht hergestellt werden: \u2068das Zertifikat des Servers stammt "
               "nicht von einer vertrauenswürdigen Stelle\u2069."
            << "Mail-Verbindung zu \u2068IMAP localhost:%1\u2069 fehlgeschlagen: \u2068Die sichere Verbindung "
               "konnte nicht hergestellt werden: \u2068das Zertifikat des Servers stammt nicht von einer "
               "vertrauenswürdigen Stelle\u2069.\u2069";
    }

    void failedSessionsAreRecordedAndTold()
    {
        QFETCH(QString, language);
        QFETCH(QString, failure);
        QFETCH(QString, note);
        QFETCH(QString, status);
        QFETCH(QString, notice);
        const BrowserLanguage shown(language);
        QVERIFY(shown.ready());
        const QString password = LoopbackDovecotSupport::MailPassword;
        int port = m_dovecot.imapPort();
        // Restored at the end, whatever the end.
        const auto restore = qScopeGuard([this, password] {
            m_dovecot.setPassword(password);
            m_dovecot.trustCa(true);
            useAccount(QStringLiteral("IMAP"));
        });
        const auto checked = [this](const QString& tried) {
            return MailAccountCheck::run(QStringLiteral("localhost"), QStringLiteral("ada"), tried,
                                         QStringLiteral("IMAP"), m_dovecot.imapPort());
        };
        // The case manager's check passes (Dovecot reads its users file anew at
        // most once a second: a password given back by the last case may be
        // taken a moment later).
        QTRY_COMPARE_WITH_TIMEOUT(checked(password), QString(), 20000);
        if (failure == QLatin1String("password")) {
            const QString changed = QStringLiteral("changed-by-the-administrator");
            QVERIFY(m_dovecot.setPassword(changed));
            QTRY_VERIFY_WITH_TIMEOUT(checked(changed).isEmpty(), 20000);
        } else if (failure == QLatin1String("port"))
            port = TestSupport::freePort();
        else
            m_dovecot.trustCa(false);
        m_config->setMail(QStringLiteral("IMAP"), QStringLiteral("localhost"), port, QStringLiteral("ada"), password);
        note = note.arg(port);
        // The note as a pattern of the queries.
        const QString pattern = QString(note).replace(QLatin1Char('\''), QStringLiteral("''"));

        // A window whose login at its start is refused.
        MailController mail(nullptr, m_config.get(), m_session.data(), m_controller.get(), m_storage.get(), nullptr);
        QSignalSpy notices(m_controller->captureProblemNotices(), &CaptureProblemNotices::messageRequested);
        const int logins = loginRows();
        const int before = rowCount(pattern);
        const QString errorsFile = m_storage->AcquisitionErrorsFile();
        const auto errorLines = [&errorsFile, &note] {
            return QString::fromUtf8(TestSupport::readBytes(errorsFile)).split(QLatin1Char('\n')).count(note);
        };
        const int errorsBefore = errorLines();
        mail.login(QVariant());
        QVERIFY(!mail.connected());
        QCOMPARE(mail.status(), status);
        QCOMPARE(rowCount(pattern), before + 1);
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT Event_Type FROM ChainOfCustody WHERE "
                                                               "rowid = %1;")
                                                    .arg(rowOf(pattern))),
                 QStringLiteral("Exception"));
        QCOMPARE(errorLines(), errorsBefore + 1);
        QCOMPARE(notices.count(), 1);
        const QString told = notices.at(0).at(0).toString();
        QCOMPARE(told.section(QStringLiteral("\n\n"), 0, 0), notice.isEmpty() ? note : notice.arg(port));
        QVERIFY(!told.contains(password));

        // SEARCH asks again, and is told again.
        mail.search(QVariant());
        QCOMPARE(rowCount(pattern), before + 2);
        QCOMPARE(errorLines(), errorsBefore + 2);
        QCOMPARE(notices.count(), 2);
        QCOMPARE(mail.status(), status);
        QVERIFY(mail.messages().isEmpty());
        QCOMPARE(loginRows(), logins);

        // Once the server takes the login, SEARCH logs in and lists.
        m_dovecot.trustCa(true);
        QVERIFY(m_dovecot.setPassword(password));
        QTRY_VERIFY_WITH_TIMEOUT(checked(password).isEmpty(), 20000);
        useAccount(QStringLiteral("IMAP"));
        mail.search(QVariant());
        QVERIFY(mail.connected());
        QCOMPARE(loginRows(), logins + 1);
        QVERIFY(!mail.messages().isEmpty());
        QVERIFY2(mail.status().startsWith(QLatin1String("IMAP ")), qPrintable(mail.status()));
        QCOMPARE(notices.count(), 2);
    }

    // Four marked mails, the connection cut during the second (2 MB) by a relay
    // that closes both sides, or the password changed after the first: no
    // later mail is asked for, and the end with its reason and the count of
    // the mails not acquired is one note, the same in the chain of custody
    // (an Exception row) and the errors file, told in the window's language in
    // its notice and its line; each mail not acquired has its row, the first
    // stays stored.
    void lostServerEndsTheDownload_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("refused"); // else cut
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason"); // of the second mail, %1 the protocol
        QTest::addColumn<QString>("end");    // the note's after the count
        QTest::addColumn<QString>("report"); // the window's line
        QTest::addColumn<QString>("noticeStart");
        const QString lost = QStringLiteral("The connection to the server failed: the server closed the connection.");
        const QString cut = QStringLiteral("%1 message download failed: ") + lost;
        const QString english = QStringLiteral("3 of 4 marked mails not acquired");
        QTest::newRow("IMAP") << "IMAP" << false << "en" << cut << lost << english
                              << "Mail download from IMAP localhost:%1 ended early";
        QTest::newRow("POP3") << "POP3" << false << "en" << cut << lost << english
                              << "Mail download from POP3 localhost:%1 ended early";
        QTest::newRow("IMAP refused")
            << "IMAP" << true << "en"
            << "The server refused the user name or password. The server answered: NO [AUTHENTICATIONFAILED] "
               "Authentication failed."
            << "the server refused the login: The server refused the user name or password. The server answered: NO "
               "[AUTHENTICATIONFAILED] Authentication failed."
            << english << "Mail download from IMAP localhost:%1 ended early";
        QTest::newRow("German, IMAP") << "IMAP" << false << "de" << cut << lost
                                      << "3 von 4 markierten E-Mails nicht gesichert"
                                      << "Herunterladen der E-Mails von \u2068IMAP localhost:%1\u2069 vorzeitig "
                                         "beendet";
    }

    void lostServerEndsTheDownload()
    {
        QFETCH(QString, type);
        QFETCH(bool, refused);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QFETCH(QString, end);
        QFETCH(QString, report);
        QFETCH(QString, noticeStart);
        const BrowserLanguage shown(language);
        QVERIFY(shown.ready());
        CuttingRelay relay(quint16(type == QLatin1String("POP3") ? m_dovecot.pop3Port() : m_dovecot.imapPort()));
        QVERIFY(relay.start());
        const auto restore = qScopeGuard([this] { useAccount(QStringLiteral("IMAP")); });
        const auto account = [&](const QString& password) {
            m_config->setMail(type, QStringLiteral("localhost"), relay.port(), QStringLiteral("ada"), password);
        };
        account(LoopbackDovecotSupport::MailPassword);
        // Newest first in the list: the second holds 2 MB.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QStringList subjects;
        for (int i = 0; i < 4; ++i) {
            subjects.append(QStringLiteral("%1 cut mail %2").arg(tag).arg(i + 1));
            QVERIFY(m_dovecot.deliver(QString(), mailOf(subjects.last(), 300 + 10 * i, i == 1 ? 25000 : 0),
                                      QDateTime::currentDateTime()));
        }
        MailController* mail = m_controller->mailController();
        mail->login(QVariant());
        QVERIFY2(mail->lastError().isEmpty(), qPrintable(mail->lastError()));
        mail->search(QVariant());
        QList<int> positions;
        QList<MailMessage*> marked;
        for (int i = 0; i < listed().size(); ++i) {
            if (subjects.contains(listed().at(i)->subject)) {
                positions.append(i);
                marked.append(listed().at(i));
            }
        }
        QCOMPARE(marked.size(), 4);
        QCOMPARE(marked.at(1)->subject, subjects.at(1));

        const int stored = storedMails().size();
        const QString errorsFile = m_storage->AcquisitionErrorsFile();
        const QStringList errorsBefore = QString::fromUtf8(TestSupport::readBytes(errorsFile)).split('\n');
        const int exceptions = rowCount(QStringLiteral("Mail download from%"));
        const int ended = rowCount(QStringLiteral("Mail download ended%"));
        QSignalSpy notices(m_controller->captureProblemNotices(), &CaptureProblemNotices::messageRequested);
        // The server's administrator changes the password once the first mail is in.
        const QMetaObject::Connection change = connect(mail, &MailController::progressChanged, mail, [&, mail] {
            if (refused && mail->progress() == QStringLiteral("Downloading Mail 1 from 4"))
                account(QStringLiteral("not-the-Passw0rd"));
        });
        relay.arm(refused ? std::numeric_limits<qint64>::max() : 1024 * 1024);
        download(positions);
        disconnect(change);
        QCOMPARE(relay.cut(), !refused);
        QCOMPARE(relay.connectionsAfterCut(), 0);
        QCOMPARE(relay.bytesAfterCut(), 0);
        QCOMPARE(storedMails().size(), stored + 1);

        // One note of the end, in every form.
        const QString note = QStringLiteral("Mail download from %1 localhost:%2 ended early, 3 of 4 marked mails not "
                                            "acquired: %3")
                                 .arg(type)
                                 .arg(relay.port())
                                 .arg(end);
        QCOMPARE(rowCount(QStringLiteral("Mail download from%")), exceptions + 1);
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT Event_Type || ' ' || Event_Description FROM "
                                                               "ChainOfCustody WHERE rowid = %1;")
                                                    .arg(rowOf(QStringLiteral("Mail download from%")))),
                 QStringLiteral("Exception ") + note);
        QStringList errorsAdded = QString::fromUtf8(TestSupport::readBytes(errorsFile)).split('\n');
        for (const QString& line : errorsBefore)
            errorsAdded.removeOne(line);
        errorsAdded.removeAll(QString());
        QCOMPARE(errorsAdded, QStringList{note});
        // Counted once: no other row of the download's end.
        QCOMPARE(rowCount(QStringLiteral("Mail download ended%")), ended);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3")
                              .arg(marked.at(1)->uid, subjects.at(1), reason.arg(type))),
                 1);
        for (int i = 2; i < 4; ++i)
            QCOMPARE(rowCount(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: The "
                                             "download ended early.")
                                  .arg(marked.at(i)->uid, subjects.at(i))),
                     1);
        // Told in the window's language; a refusal also in the status.
        QCOMPARE(mail->downloadReport(), report);
        QCOMPARE(notices.count(), 1);
        const QString told = notices.at(0).at(0).toString();
        QVERIFY2(told.startsWith(noticeStart.arg(relay.port())), qPrintable(told));
        QCOMPARE(told.section(QStringLiteral("\n\n"), 0, 0), RecordTexts::shown(note));
        QVERIFY(!told.contains(LoopbackDovecotSupport::MailPassword));
        if (refused)
            QCOMPARE(mail->status(), mail->loginRefusal().message());
        // The marks stay.
        QCOMPARE(mail->selected(), QStringLiteral("4"));
    }

    // Dovecot's folder "&AOk-t&AOk-" and one that a relay names in raw UTF-8
    // "été" are both shown as "été"; each marked mail is taken from its own
    // folder, and every mail keeps its flags.
    void imapTakesTheMarkedFolderByItsWireName()
    {
        const QString inUtf7 = QStringLiteral("In the folder named in modified UTF-7");
        const QString inRaw = QStringLiteral("In the folder named in raw UTF-8");
        QVERIFY(m_dovecot.deliver(QStringLiteral("&AOk-t&AOk-"), mailWith(inUtf7), QDateTime::currentDateTime()));
        const QByteArray utf7File = m_dovecot.lastDelivered();
        QVERIFY(m_dovecot.deliver(QStringLiteral("raw-name"), mailWith(inRaw), QDateTime::currentDateTime()));
        const QByteArray rawFile = m_dovecot.lastDelivered();
        addFlag(QStringLiteral("\\Flagged"), QStringLiteral("raw-name"), inRaw);

        QProcess relay;
        relay.start(QStringLiteral("python3"),
                    {TestSupport::fixture(QStringLiteral("mail/imap_raw_name_relay.py")),
                     QString::number(m_dovecot.imapPort()), m_dovecot.certificateFile(), m_dovecot.keyFile(),
                     m_dovecot.caFile(), QStringLiteral("raw-name"), QStringLiteral("été")});
        QVERIFY(relay.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(relay.canReadLine(), 10000);
        const QByteArray announced = relay.readLine().trimmed();
        QVERIFY2(announced.startsWith("PORT "), announced.constData());
        m_config->setMail(QStringLiteral("IMAP"), QStringLiteral("localhost"), announced.mid(5).toInt(),
                          QStringLiteral("ada"), LoopbackDovecotSupport::MailPassword);

        MailController* mail = m_controller->mailController();
        mail->login(QVariant());
        QVERIFY2(mail->lastError().isEmpty(), qPrintable(mail->lastError()));
        mail->search(QVariant());
        QStringList folders;
        for (const MailMessage* message : listed()) {
            if (message->subject == inUtf7 || message->subject == inRaw)
                folders.append(message->folder);
        }
        QCOMPARE(folders, (QStringList{QStringLiteral("été"), QStringLiteral("été")}));

        const QByteArray flags = mailboxFlags();
        QVERIFY(flags.contains("\\Flagged"));
        downloadAndCompare(inRaw, rawFile);
        downloadAndCompare(inUtf7, utf7File);
        QCOMPARE(mailboxFlags(), flags);
        relay.closeWriteChannel();
        TestSupport::stopProcess(relay);
        useAccount(QStringLiteral("IMAP"));
    }

    // Two POP3 ids that differ only in invalid UTF-8, "\xff" and "\xfe":
    // each is listed and recorded apart, each marked mail is its own Maildir
    // file, and the mails stay unseen (Dovecot marks seen on RETR, not TOP).
    void pop3TakesTheMarkedIdByItsBytes()
    {
        const QString ff = QStringLiteral("POP3 id of the byte ff");
        const QString fe = QStringLiteral("POP3 id of the byte fe");
        QVERIFY(m_dovecot.deliver(QString(), mailWith(ff), QDateTime::currentDateTime(), "\xff:2,"));
        const QByteArray ffFile = m_dovecot.lastDelivered();
        QVERIFY(m_dovecot.deliver(QString(), mailWith(fe), QDateTime::currentDateTime(), "\xfe:2,"));
        const QByteArray feFile = m_dovecot.lastDelivered();
        addFlag(QStringLiteral("\\Flagged"), QStringLiteral("INBOX"), fe);

        useAccount(QStringLiteral("POP3"));
        MailController* mail = m_controller->mailController();
        mail->login(QVariant());
        QVERIFY2(mail->lastError().isEmpty(), qPrintable(mail->lastError()));
        mail->search(QVariant());
        QMap<QString, QString> ids;
        for (const MailMessage* message : listed())
            ids.insert(message->subject, message->uid);
        QCOMPARE(ids.value(ff), QStringLiteral("\\xff"));
        QCOMPARE(ids.value(fe), QStringLiteral("\\xfe"));

        const QByteArray flags = mailboxFlags();
        QVERIFY(flags.contains("\\Flagged"));
        downloadAndCompare(ff, ffFile);
        downloadAndCompare(fe, feFile);
        QCOMPARE(mailboxFlags(), flags);
        useAccount(QStringLiteral("IMAP"));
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
