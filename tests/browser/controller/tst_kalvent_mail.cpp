// The controller of a mail acquisition in this process, against Dovecot on
// loopback ports with folders of 10, 0 and 5 mails: the mail controller is
// published with the controller, logs in once after the session header and
// records the login; a search lists whole days over IMAP and the exact range
// over POP3, again in the order shown and with the marks kept; a download
// stores each marked mail as the server's bytes (python3 imaplib and poplib as
// oracles), its HTML body as Python's email reads it, the mailbox unchanged
// (doveadm); refused logins are not recorded, and a POP3 login is one attempt
// in Dovecot's log; failed sessions are recorded and told. Mails that show
// alike are told apart by the server's bytes: two folders shown as "été" (one
// through a relay that names it in raw UTF-8, as Dovecot never does) and two
// POP3 ids that differ only in invalid UTF-8; each stored mail is its own
// Maildir file, and no mail's flags change.

#include "tests/browser/controller/KalventMailFixture.h"

class TestKalventMail : public KalventMailFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startFixture(); }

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
