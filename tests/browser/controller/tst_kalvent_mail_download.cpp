// The download of marked mails by the controller of a mail acquisition in this
// process, against Dovecot on loopback ports: a mail deleted before its turn
// is named, a stop lets the mail under way finish, a connection cut during a
// download (a relay that closes) or a refused login ends it, told once in
// every form, with nothing more asked; after such an end the acquired mails
// show their evidence and are unmarked, a second download (one login) takes
// only what is missing, a mail is never a second evidence and its mark is
// refused and told, and the warnings say what was acquired later and when;
// every row of the mails names the account and the server; the progress names
// the mail that arrives; subjects and sender names that Python's email
// package folds are read whole over IMAP and POP3. The session's end (the
// window's close, the time limit) during a large mail on a slow link stops
// the download at once, every marked mail's fate recorded before the session
// closes, and a search whose server holds its answers at once, not told as
// failed. A mail that the disk cannot take leaves no file that no row names.

#include "tests/browser/controller/KalventMailFixture.h"

#include "core/records/TimeStamp.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/MessageCapture.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QTimer>

class TestKalventMailDownload : public KalventMailFixture
{
    Q_OBJECT

    // Delivers mails of their own subjects to INBOX (the second `bigLines`
    // lines long) or the folder, searches, and gives the listed mails in the
    // subjects' order (which the next search frees).
    QList<MailMessage*> deliverAndList(const QStringList& subjects, const QString& folder = QString(), int bigLines = 0)
    {
        for (int i = 0; i < subjects.size(); ++i) {
            if (!m_dovecot.deliver(folder, mailOf(subjects.at(i), 300 + 10 * i, i == 1 ? bigLines : 0),
                                   QDateTime::currentDateTime()))
                return {};
        }
        m_controller->mailController()->search(QVariant());
        QList<MailMessage*> found;
        for (const QString& subject : subjects) {
            for (MailMessage* message : listed()) {
                if (message->subject == subject && !found.contains(message)) {
                    found.append(message);
                    break;
                }
            }
        }
        return found.size() == subjects.size() ? found : QList<MailMessage*>();
    }

    QList<int> positionsOf(const QList<MailMessage*>& mails) const
    {
        QList<int> positions;
        for (const MailMessage* message : mails)
            positions.append(int(listed().indexOf(message)));
        return positions;
    }

    // The logins of that service in Dovecot's log from the line number on.
    int loginsSince(qsizetype from, const char* service) const
    {
        QStringList lines = QString::fromUtf8(TestSupport::readBytes(m_dovecot.logFile())).split(QLatin1Char('\n'));
        return int(lines.mid(qMin(from, lines.size()))
                       .filter(QRegularExpression(QStringLiteral("%1-login: .*Login: ").arg(QLatin1String(service))))
                       .size());
    }

    QStringList errorsFileLines() const
    {
        return QString::fromUtf8(TestSupport::readBytes(m_storage->AcquisitionErrorsFile())).split(QLatin1Char('\n'));
    }

    // Four subjects of the pattern: %1 the data row's tag, %2 from 1 to 4.
    static QStringList numberedSubjects(const QString& pattern)
    {
        QStringList subjects;
        for (int i = 0; i < 4; ++i)
            subjects.append(pattern.arg(QString::fromLatin1(QTest::currentDataTag())).arg(i + 1));
        return subjects;
    }

    // The sessions that the session-ending cases began.
    int m_endedSessions = 0;

    // A session of its own, its account reached through the relay.
    void startSessionThrough(const CuttingRelay& relay)
    {
        startSession(QStringLiteral("A-20261218-10000000%1UTC").arg(++m_endedSessions));
        m_config->setMail(QStringLiteral("IMAP"), QStringLiteral("localhost"), relay.port(), QStringLiteral("ada"),
                          LoopbackDovecotSupport::MailPassword);
    }

    QStringList unnamedEvidenceFiles() const
    {
        return TestSupport::unnamedEvidenceFiles(m_storage->AcquisitionDirecotry(),
                                                 TestSupport::custodyDatabaseRows(database()));
    }

private slots:
    void initTestCase()
    {
        startFixture();
        // The session's login, a second after its start.
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->mailController()->connected(), 30000);
    }

    void cleanupTestCase() { m_controller.reset(); }

    // A mail deleted on the server before its turn is named in the chain of
    // custody and counted at the end; the other is stored.
    void deletedMailIsNamed()
    {
        MailController* mail = m_controller->mailController();
        const QString deleted = QStringLiteral("Deleted before its turn");
        QVERIFY(
            m_dovecot.deliver(QStringLiteral("Entw&APw-rfe"), mailOf(deleted, 300, 0), QDateTime::currentDateTime()));
        QList<MailMessage*> mails = deliverAndList({QStringLiteral("Kept beside it")});
        for (MailMessage* message : listed()) {
            if (message->subject == deleted)
                mails.prepend(message);
        }
        QCOMPARE(mails.size(), 2);
        const MailMessage* draft = mails.first();
        int exitCode = -1;
        TestSupport::runWithInput(
            QStringLiteral("doveadm"),
            {"-c", m_dovecot.configFile(), "expunge", "-u", "ada", "mailbox", "Entwürfe", "uid", draft->uid},
            QByteArray(), &exitCode);
        QCOMPARE(exitCode, 0);
        const int stored = storedMails().size();
        download(positionsOf(mails));
        QCOMPARE(storedMails().size(), stored + 1);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: The mail "
                                         "is no longer on the server")
                              .arg(draft->uid, draft->subject)),
                 1);
        QCOMPARE(mail->downloadReport(), QStringLiteral("1 of 2 marked mails not acquired"));
        QCOMPARE(rowCount(QStringLiteral("Mail download ended: 1 of 2 marked mails not acquired")), 1);
    }

    // A stop lets the mail under way finish; the marked mails after it are
    // not fetched and each is named.
    void stopKeepsTheFinishedMails()
    {
        MailController* mail = m_controller->mailController();
        const QList<MailMessage*> mails =
            deliverAndList({QStringLiteral("Stopped 1"), QStringLiteral("Stopped 2"), QStringLiteral("Stopped 3")});
        QCOMPARE(mails.size(), 3);
        const int stored = storedMails().size();
        const int notAcquired = rowCount(QStringLiteral("Mail not acquired%"));
        QStringList progress;
        const QMetaObject::Connection stop = connect(mail, &MailController::progressChanged, mail, [mail, &progress] {
            progress.append(mail->progress());
            if (mail->progress() == QStringLiteral("Downloading Mail 1 from 3"))
                mail->requestStop();
        });
        download(positionsOf(mails));
        disconnect(stop);
        QCOMPARE(progress.mid(0, 2), (QStringList{QStringLiteral("Downloading Mail 0 from 3"),
                                                  QStringLiteral("Downloading Mail 1 from 3")}));
        QCOMPARE(storedMails().size(), stored + 1);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired%The download was stopped before it.")), 2);
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired%")), notAcquired + 2);
        QVERIFY(!mail->stopRequested());
        // The mails not acquired stay marked; the acquired one shows its evidence.
        QCOMPARE(mail->selected(), QStringLiteral("2"));
        QVERIFY(mails.first()->acquired() && !mails.first()->marked);
    }

    // Four marked mails, the connection cut during the second (2 MB) by a relay
    // that closes both sides, or the login of the download refused (the
    // password changed after the search): no later mail is asked for, and the
    // end with its reason and the count of the mails not acquired is one
    // note, the same in the chain of custody (an Exception row) and the errors
    // file, told in the window's language in its notice and its line; each
    // mail not acquired has its row, a mail acquired before the end stays
    // stored.
    void lostServerEndsTheDownload_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("refused"); // else cut
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason"); // of the first mail not acquired, %1 the protocol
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
        const QString refusal = QStringLiteral("The server refused the user name or password. The server answered: "
                                               "NO [AUTHENTICATIONFAILED] Authentication failed.");
        QTest::newRow("IMAP refused") << "IMAP" << true << "en" << refusal << refusal
                                      << "4 of 4 marked mails not acquired"
                                      << "Mail download from IMAP localhost:%1 ended early";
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
        MailController* mail = m_controller->mailController();
        mail->login(QVariant());
        QVERIFY2(mail->lastError().isEmpty(), qPrintable(mail->lastError()));
        // Newest first in the list: the second holds 2 MB.
        const QStringList subjects = numberedSubjects(QStringLiteral("%1 cut mail %2"));
        const QList<MailMessage*> marked = deliverAndList(subjects, QString(), 25000);
        QCOMPARE(marked.size(), 4);

        const int stored = storedMails().size();
        const QStringList errorsBefore = errorsFileLines();
        const int exceptions = rowCount(QStringLiteral("Mail download from%"));
        const int ended = rowCount(QStringLiteral("Mail download ended%"));
        QSignalSpy notices(m_controller->captureProblemNotices(), &CaptureProblemNotices::messageRequested);
        // The server's administrator changed the password after the search.
        if (refused)
            account(QStringLiteral("not-the-Passw0rd"));
        relay.arm(refused ? std::numeric_limits<qint64>::max() : 1024 * 1024);
        download(positionsOf(marked));
        QCOMPARE(relay.cut(), !refused);
        QCOMPARE(relay.connectionsAfterCut(), 0);
        QCOMPARE(relay.bytesAfterCut(), 0);
        const int acquired = refused ? 0 : 1;
        QCOMPARE(storedMails().size(), stored + acquired);

        // One note of the end, in every form.
        const QString note =
            QStringLiteral("Mail download from %1 localhost:%2 ended early, %3 of 4 marked mails not acquired: %4")
                .arg(type)
                .arg(relay.port())
                .arg(4 - acquired)
                .arg(end);
        QCOMPARE(rowCount(QStringLiteral("Mail download from%")), exceptions + 1);
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT Event_Type || ' ' || Event_Description FROM "
                                                               "ChainOfCustody WHERE rowid = %1;")
                                                    .arg(rowOf(QStringLiteral("Mail download from%")))),
                 QStringLiteral("Exception ") + note);
        QStringList errorsAdded = errorsFileLines();
        for (const QString& line : errorsBefore)
            errorsAdded.removeOne(line);
        errorsAdded.removeAll(QString());
        QCOMPARE(errorsAdded, QStringList{note});
        // Counted once: no other row of the download's end.
        QCOMPARE(rowCount(QStringLiteral("Mail download ended%")), ended);
        QCOMPARE(
            rowCount(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3")
                         .arg(marked.at(acquired)->uid, subjects.at(acquired), QString(reason).replace("%1", type))),
            1);
        for (int i = acquired + 1; i < 4; ++i)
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
        // The mails not acquired stay marked.
        QCOMPARE(mail->selected(), QString::number(4 - acquired));
    }

    // After a cut at the second of four marked mails the first shows its
    // evidence, unmarked; marking it again is refused and told. Once the server
    // is back, the second download logs in once and takes the three that are
    // missing, each one evidence, the progress naming each as it arrives; the
    // warnings keep the early end and say that its mails were acquired later,
    // and when, of how many still missing in the acquisition. Every row of the mails names the account's address and
    // the server that its session reached.
    void secondDownloadTakesWhatIsMissing()
    {
        const Event::HostLookup lookup = Event::hostLookup();
        Event::setHostLookup(Event::HostLookup::DirectRoute);
        const auto restoreLookup = qScopeGuard([lookup] { Event::setHostLookup(lookup); });
        CuttingRelay relay(quint16(m_dovecot.imapPort()));
        QVERIFY(relay.start());
        const auto restore = qScopeGuard([this] { useAccount(QStringLiteral("IMAP")); });
        m_config->setMail(QStringLiteral("IMAP"), QStringLiteral("localhost"), relay.port(), QStringLiteral("ada"),
                          LoopbackDovecotSupport::MailPassword);
        const QString account = QStringLiteral("imaps://ada@localhost:%1").arg(relay.port());
        const int firstRow = rowOf(QStringLiteral("%")) + 1;
        MailController* mail = m_controller->mailController();
        mail->login(QVariant());
        QVERIFY2(mail->lastError().isEmpty(), qPrintable(mail->lastError()));
        QStringList subjects;
        for (int i = 0; i < 4; ++i)
            subjects.append(QStringLiteral("Again %1").arg(i + 1));
        const QList<MailMessage*> marked = deliverAndList(subjects, QString(), 25000);
        QCOMPARE(marked.size(), 4);
        relay.arm(1024 * 1024);
        download(positionsOf(marked));
        QVERIFY(relay.cut());
        QVERIFY(marked.first()->acquired());
        QCOMPARE(mail->selected(), QStringLiteral("3"));
        const QModelIndex evidenceCell =
            mail->model()->index(int(listed().indexOf(marked.first())), MailTableModel::EvidenceColumn);
        QCOMPARE(mail->model()->data(evidenceCell, Qt::DisplayRole).toString(), marked.first()->evidenceId);

        // A mark of the acquired mail is refused and told.
        QSignalSpy notices(m_controller->captureProblemNotices(), &CaptureProblemNotices::messageRequested);
        mail->model()->setData(mail->model()->index(int(listed().indexOf(marked.first())), 0), true);
        QCOMPARE(mail->selected(), QStringLiteral("3"));
        QTRY_COMPARE(notices.count(), 1);
        QVERIFY2(notices.at(0).at(0).toString().contains(marked.first()->evidenceId),
                 qPrintable(notices.at(0).at(0).toString()));
        // Select All leaves it unmarked too.
        mail->selectAll();
        mail->selectAll();
        QVERIFY(!marked.first()->marked);

        // The server is back: one login, the three missing mails.
        relay.pass();
        for (MailMessage* message : marked)
            message->marked = !message->acquired();
        const int stored = storedMails().size();
        const qsizetype logged = logLines();
        QStringList progressAtStore;
        const QMetaObject::Connection rows = connect(
            m_controller->eventModel(), &QAbstractItemModel::rowsInserted, mail, [this, mail, &progressAtStore] {
                if (m_controller->eventModel()->eventAt(0)->description == QLatin1String("Mail downloaded"))
                    progressAtStore.append(mail->progress());
            });
        QSignalSpy finished(mail, &MailController::downloadFinished);
        mail->take(QVariant());
        QVERIFY(finished.wait(120000));
        disconnect(rows);
        QCOMPARE(progressAtStore,
                 (QStringList{QStringLiteral("Downloading Mail 1 from 3"), QStringLiteral("Downloading Mail 2 from 3"),
                              QStringLiteral("Downloading Mail 3 from 3")}));
        QCOMPARE(storedMails().size(), stored + 3);
        QTRY_COMPARE_WITH_TIMEOUT(loginsSince(logged, "imap"), 1, 10000);
        QCOMPARE(mail->selected(), QStringLiteral("0"));
        QVERIFY(mail->downloadReport().isEmpty());
        // One evidence per mail.
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT group_concat(n) FROM (SELECT count(*) AS n FROM "
                                                               "Evidence WHERE Type = 'Mail' AND Page_Title LIKE "
                                                               "'Email Subject: Again %' GROUP BY Page_Title);")),
                 QStringLiteral("1,1,1,1"));
        // The early end stays, and the line after it says what changed since.
        const QString later = QStringLiteral("Mail download from IMAP localhost:%1 at ").arg(relay.port());
        QStringList laterLines = errorsFileLines().filter(later);
        QCOMPARE(laterLines.size(), 1);
        const QRegularExpression laterForm(
            QStringLiteral("^%1(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} UTC) acquired 3 of the (\\d+) "
                           "mails that earlier downloads had not acquired; (\\d+) still not acquired\\.$")
                .arg(QRegularExpression::escape(later)));
        const QRegularExpressionMatch laterMatch = laterForm.match(laterLines.first());
        QVERIFY2(laterMatch.hasMatch(), qPrintable(laterLines.first()));
        QVERIFY(qAbs(TimeStamp::FromCustody(laterMatch.captured(1)).secsTo(QDateTime::currentDateTimeUtc())) < 120);
        // Of all the mails not acquired before in the acquisition, the others remain.
        QCOMPARE(laterMatch.captured(3).toInt(), laterMatch.captured(2).toInt() - 3);
        QCOMPARE(
            errorsFileLines()
                .filter(QStringLiteral("localhost:%1 ended early, 3 of 4 marked mails not acquired").arg(relay.port()))
                .size(),
            1);
        QCOMPARE(rowCount(laterLines.first()), 1);

        // Every row since the login names the account and the server.
        QCOMPARE(SqliteProgram::run(database(),
                                    QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE rowid >= %1 AND (URL IS "
                                                   "NOT '%2' OR Remote_IP IS NOT '127.0.0.1');")
                                        .arg(firstRow)
                                        .arg(account)),
                 QStringLiteral("0"));
        QVERIFY(SqliteProgram::run(
                    database(), QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE rowid >= %1;").arg(firstRow))
                    .toInt() > 20);
        // The evidence rows keep the mail's own texts.
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT count(*) FROM Evidence WHERE Type = 'Mail' AND "
                                                               "Page_Title LIKE 'Email Subject: Again %' AND URL LIKE "
                                                               "'Email Server ID: % Email Timestamp: %';")),
                 QStringLiteral("4"));
    }

    // The session's end while the second of four marked mails (3.6 MB) comes
    // over a slow link, as the window's close or the time limit ends it: the
    // fetch stops at once, long before the mail could have arrived; the mail
    // acquired before keeps its evidence; the one under way and the two after
    // it are each recorded as not acquired with the session's end as the
    // cause, in the chain of custody and the errors file, with the download's
    // end; all of it before the session's end row, nothing reaches the chain
    // of custody after its close, and every file of the evidence folder is
    // named by a row.
    void sessionEndStopsTheDownload_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("cause");  // as the reasons name it; empty: none
        QTest::addColumn<QString>("ending"); // the start of the session's end row
        QTest::newRow("the window's close")
            << "window" << QString::fromLatin1(CustodyText::AcquisitionWindowClosed) << "User-Initiated Termination:";
        QTest::newRow("the time limit") << "limit" << QString() << "Auto-Close After Failed Capture:";
    }

    void sessionEndStopsTheDownload()
    {
        if (qEnvironmentVariable("MAIL_TEST_SESSION_END").isEmpty())
            QSKIP("Ends sessions: run alone with MAIL_TEST_SESSION_END=1");
        QFETCH(QString, end);
        QFETCH(QString, cause);
        QFETCH(QString, ending);
        CuttingRelay relay(quint16(m_dovecot.imapPort()));
        QVERIFY(relay.start());
        startSessionThrough(relay);
        MailController* mail = m_controller->mailController();
        QTRY_VERIFY_WITH_TIMEOUT(mail->connected(), 30000);
        const QStringList subjects = numberedSubjects(QStringLiteral("%1, ended mail %2"));
        const QList<MailMessage*> marked = deliverAndList(subjects, QString(), 40000);
        QCOMPARE(marked.size(), 4);
        const QList<int> positions = positionsOf(marked);
        for (int position = 0; position < mail->messages().size(); ++position)
            mail->model()->setData(mail->model()->index(position, 0), positions.contains(position));
        // 3.6 MB at 100 kB/s: more than 30 s on the link.
        relay.slow(100 * 1000);
        const MessageCapture messages;
        QSignalSpy notices(m_controller->captureProblemNotices(), &CaptureProblemNotices::messageRequested);
        // The end once 300 kB of the large mail have come, from within the
        // download's own waits, as the window's events come.
        QElapsedTimer clock;
        qint64 endedAt = -1;
        qint64 stoppedAt = -1;
        bool firstAcquired = false;
        QTimer arrival;
        arrival.setInterval(20);
        connect(&arrival, &QTimer::timeout, this, [&] {
            if (endedAt >= 0 || relay.passed() <= 300 * 1000)
                return;
            endedAt = clock.elapsed();
            firstAcquired = marked.first()->acquired();
            if (end == QLatin1String("window"))
                m_controller->endSessionByWindowClose();
            else
                m_controller->acquisitionTimeLimitReached();
        });
        const QMetaObject::Connection stopped =
            connect(mail, &MailController::workEnded, this, [&] { stoppedAt = clock.elapsed(); });
        QSignalSpy finished(mail, &MailController::downloadFinished);
        clock.start();
        arrival.start();
        mail->take(QVariant());
        QVERIFY(finished.wait(180000));
        arrival.stop();
        disconnect(stopped);
        QVERIFY2(endedAt >= 0, "the large mail never came");
        QVERIFY(firstAcquired);
        QVERIFY2(stoppedAt - endedAt < 15000, qPrintable(QString::number(stoppedAt - endedAt)));
        QTRY_COMPARE_WITH_TIMEOUT(relay.connected(), 0, 10000);
        const auto descriptions = [this] {
            return SqliteProgram::run(database(),
                                      QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID;"))
                .split(QLatin1Char('\n'));
        };
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(descriptions().constLast(), QStringLiteral("Session Closed"), 60000);

        const QStringList rows = descriptions();
        QCOMPARE(rows.count(QStringLiteral("Mail downloaded")), 1);
        const QString reason =
            cause.isEmpty() ? QStringLiteral("The session ended before the mail was downloaded.")
                            : QStringLiteral("The session ended before the mail was downloaded; cause: %1.").arg(cause);
        const QString note =
            QStringLiteral("Mail download from IMAP localhost:%1 ended early, 3 of 4 marked mails not acquired: %2")
                .arg(relay.port())
                .arg(cause.isEmpty()
                         ? QStringLiteral("The session ended before the mails were downloaded.")
                         : QStringLiteral("The session ended before the mails were downloaded; cause: %1.").arg(cause));
        QStringList fates{note};
        for (int i = 1; i < 4; ++i)
            fates.append(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3")
                             .arg(marked.at(i)->uid, subjects.at(i), reason));
        // A whole row that the pattern matches.
        const qsizetype ended =
            rows.indexOf(QRegularExpression(QRegularExpression::escape(ending) + QStringLiteral(".*")));
        QVERIFY2(ended > 0, qPrintable(rows.join(QLatin1Char('\n'))));
        for (const QString& fate : std::as_const(fates)) {
            QCOMPARE(rows.count(fate), 1);
            QVERIFY2(rows.indexOf(fate) < ended, qPrintable(fate));
        }
        QCOMPARE(rows.filter(QStringLiteral("Mail not acquired")).size(), 3);
        QVERIFY2(messages.lines().filter(QStringLiteral("Event not recorded")).isEmpty(),
                 qPrintable(messages.lines().filter(QStringLiteral("Event not recorded")).join(QLatin1Char('\n'))));
        // Told in the window as an end with the session, which does not go on.
        QStringList told;
        for (const QList<QVariant>& notice : std::as_const(notices))
            told.append(notice.value(0).toString());
        QCOMPARE(told.filter(QStringLiteral("marked mails not acquired")),
                 QStringList{CaptureProblemNotices::mailDownloadEndedWithSessionText(note)});
        // The errors file names the end and each mail, as nothing can acquire them later.
        const QStringList errors = errorsFileLines();
        for (const QString& fate : std::as_const(fates))
            QVERIFY2(errors.contains(fate), qPrintable(errors.join(QLatin1Char('\n'))));
        // Every file the acquisition keeps of its evidence is named by a row with its digest.
        QCOMPARE(unnamedEvidenceFiles(), QStringList());
    }

    // A search whose server holds its answers when the window's close ends
    // the session: the search stops at once, is not told as failed, and the
    // chain of custody ends with the session's close.
    void sessionEndStopsTheSearch()
    {
        if (qEnvironmentVariable("MAIL_TEST_SESSION_END").isEmpty())
            QSKIP("Ends sessions: run alone with MAIL_TEST_SESSION_END=1");
        CuttingRelay relay(quint16(m_dovecot.imapPort()));
        QVERIFY(relay.start());
        startSessionThrough(relay);
        MailController* mail = m_controller->mailController();
        QTRY_VERIFY_WITH_TIMEOUT(mail->connected(), 30000);
        const MessageCapture messages;
        relay.hold();
        QElapsedTimer clock;
        qint64 endedAt = -1;
        qint64 stoppedAt = -1;
        QTimer held;
        held.setInterval(20);
        connect(&held, &QTimer::timeout, this, [&] {
            if (endedAt >= 0 || !relay.holding())
                return;
            endedAt = clock.elapsed();
            m_controller->endSessionByWindowClose();
        });
        const QMetaObject::Connection stopped =
            connect(mail, &MailController::workEnded, this, [&] { stoppedAt = clock.elapsed(); });
        clock.start();
        held.start();
        mail->search(QVariant());
        held.stop();
        disconnect(stopped);
        QVERIFY2(endedAt >= 0, "the server was never held");
        QVERIFY2(stoppedAt - endedAt < 5000, qPrintable(QString::number(stoppedAt - endedAt)));
        const auto last = [this] {
            return SqliteProgram::run(database(),
                                      QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID DESC "
                                                     "LIMIT 1;"));
        };
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(last(), QStringLiteral("Session Closed"), 60000);
        QCOMPARE(rowCount(QStringLiteral("Mail search on%")), 0);
        QCOMPARE(rowCount(QStringLiteral("Mail connection to%")), 0);
        QVERIFY2(messages.lines().filter(QStringLiteral("Event not recorded")).isEmpty(),
                 qPrintable(messages.lines().filter(QStringLiteral("Event not recorded")).join(QLatin1Char('\n'))));
    }

    // A mail whose file the disk cannot take (a full file system) is not
    // acquired, with why, and leaves nothing in the evidence folder: the part
    // that was written goes.
    void unstoredMailLeavesNoFile()
    {
        TestSupport::FullFileSystem small(m_storage->EvidenceRootDirectory(), 2);
        if (!small.unavailable().isEmpty())
            QSKIP(qPrintable(small.unavailable()));
        const QStringList subjects{QStringLiteral("Small before the full disk"),
                                   QStringLiteral("Too large for the disk")};
        const QList<MailMessage*> mails = deliverAndList(subjects, QString(), 40000);
        QCOMPARE(mails.size(), 2);
        download(positionsOf(mails));
        QVERIFY(mails.first()->acquired());
        QCOMPARE(rowCount(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: The mail "
                                         "file could not be written")
                              .arg(mails.at(1)->uid, subjects.at(1))),
                 1);
        QCOMPARE(unnamedEvidenceFiles(), QStringList());
    }

    // A subject and a sender's name that Python's email package folds into
    // encoded words on two lines are listed whole over IMAP and POP3, and the
    // evidence rows that the review and the reports read hold them whole.
    void foldedHeadersAreReadWhole_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("IMAP") << "IMAP";
        QTest::newRow("POP3") << "POP3";
    }

    void foldedHeadersAreReadWhole()
    {
        QFETCH(QString, type);
        const QString subject = QStringLiteral("M5 Übergabe fertig – التسليم جاهز");
        const QString sender = QStringLiteral("Ada Lovelace – آدا لوفلايس, Analytische Maschine");
        const QString date = QLocale::c().toString(m_controller->mailController()->before().addSecs(-900).toUTC(),
                                                   QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) +
                             QStringLiteral(" +0000");
        int exitCode = -1;
        const QByteArray folded =
            TestSupport::runWithInput(QStringLiteral("python3"),
                                      {TestSupport::fixture(QStringLiteral("mail/folded_mail.py")), subject, sender,
                                       QStringLiteral("ada@mail.test"), date},
                                      QByteArray(), &exitCode);
        QCOMPARE(exitCode, 0);
        // Folded as GMime of the system misreads it: two words on two lines.
        QVERIFY2(folded.contains("Kw=?=\r\n =?utf-8?b?"), folded.constData());
        QVERIFY(m_dovecot.deliver(QString(), folded, QDateTime::currentDateTime()));
        const auto restore = qScopeGuard([this] { useAccount(QStringLiteral("IMAP")); });
        useAccount(type);
        MailController* mail = m_controller->mailController();
        mail->login(QVariant());
        QVERIFY2(mail->lastError().isEmpty(), qPrintable(mail->lastError()));
        mail->search(QVariant());
        int position = -1;
        for (int i = 0; i < listed().size() && position < 0; ++i)
            position = listed().at(i)->subject == subject && !listed().at(i)->acquired() ? i : -1;
        QVERIFY(position >= 0);
        const QString shownSender = QLatin1Char('"') + sender + QStringLiteral("\" <ada@mail.test>");
        QCOMPARE(listed().at(position)->senderShown, shownSender);
        QCOMPARE(mail->model()
                     ->data(mail->model()->index(position, MailTableModel::SubjectColumn), Qt::DisplayRole)
                     .toString(),
                 subject);
        download({position});
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT UA || '|' || Page_Title FROM Evidence WHERE "
                                                               "Type = 'Mail' ORDER BY rowid DESC LIMIT 1;")),
                 QStringLiteral("Sender: %1|Email Subject: %2").arg(shownSender, subject));
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestKalventMailDownload test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_mail_download.moc"
