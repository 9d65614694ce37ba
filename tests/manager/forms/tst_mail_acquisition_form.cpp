// The mail acquisition form against Dovecot over IMAPS and POP3S: CHECK with the
// right account enables START, a wrong password is told as refused with the
// server's answer beside it (and the status line says the login was refused), in a message that shows it whole over the
// form, a certificate the case manager does not trust fails with that reason, and every change of a connection value
// withdraws the passed test and its line; START carries the tested values. The long option names wrap inside their
// frame. Video recording is on exactly when the option shows it.

#include "tests/manager/checks/LoopbackDovecot.h"
#include "tests/manager/forms/FormTestHost.h"

#include "core/records/Acquisition.h"

#include <QSignalSpy>

using LoopbackDovecotSupport::MailPassword;

class TestMailAcquisitionForm : public QObject
{
    Q_OBJECT

    FormTestHost m_host;
    LoopbackDovecot m_dovecot;
    bool m_dovecotRunning = false;
    QString m_dovecotError;
    QPointer<QObject> m_form;

    QQuickItem* item(const QString& name) const { return m_host.item(name); }
    bool startEnabled() const { return item("mailStartButton")->isEnabled(); }
    QString status() const { return item("mailCheckStatus")->property("text").toString(); }

    Acquisition* record() const
    {
        QVariant result;
        QMetaObject::invokeMethod(m_form, "getAcquisition", Q_RETURN_ARG(QVariant, result));
        return qobject_cast<Acquisition*>(result.value<QObject*>());
    }

    void setText(const QString& name, const QString& text)
    {
        QQuickItem* field = item(name);
        QVERIFY(field);
        field->setProperty("text", QString());
        m_host.type(field, text);
    }

    void fillAccount(bool imap, const QString& password)
    {
        if (imap)
            QVERIFY(m_host.click(item("mailImap")));
        setText(QStringLiteral("mailServerField"), QStringLiteral("localhost"));
        setText(imap ? QStringLiteral("mailImapPortField") : QStringLiteral("mailPop3PortField"),
                QString::number(imap ? m_dovecot.imapPort() : m_dovecot.pop3Port()));
        setText(QStringLiteral("mailUserField"), QStringLiteral("ada"));
        setText(QStringLiteral("mailPasswordField"), password);
    }

    // Closes the message pop-up and returns its text. A message of a value left
    // empty takes the form's place (one pop-up at a time); the error of a
    // check stands over the form, which stays in view with the values it
    // checked. The form is seen again after it.
    QString takeMessage(const QString& title)
    {
        QObject* message = nullptr;
        if (!QTest::qWaitFor([&] { return (message = m_host.popup(QStringLiteral("confirmation"))) != nullptr; }))
            return QStringLiteral("<no message>");
        const QStringList seen = title == QLatin1String("ERROR") ? QStringList{QStringLiteral("confirmation"),
                                                                               QStringLiteral("mailAcquisitionForm")}
                                                                 : QStringList{QStringLiteral("confirmation")};
        QStringList shown = m_host.seenPopups();
        shown.sort();
        if (shown != seen)
            return QStringLiteral("<seen: %1>").arg(m_host.seenPopups().join(QLatin1Char(' ')));
        const QString text = message->property("errorTitle").toString() == title
                                 ? message->property("errorDescription").toString()
                                 : QStringLiteral("<title %1>").arg(message->property("errorTitle").toString());
        QMetaObject::invokeMethod(message, "close");
        if (!QTest::qWaitFor([&] { return !m_host.popup(QStringLiteral("confirmation")); }))
            return QStringLiteral("<message stays>");
        if (m_host.seenPopups() != QStringList{QStringLiteral("mailAcquisitionForm")})
            return QStringLiteral("<seen after it: %1>").arg(m_host.seenPopups().join(QLatin1Char(' ')));
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_host.start(QStringLiteral("mailform.test")));
        m_dovecotRunning = m_dovecot.start(&m_dovecotError);
    }

    void cleanupTestCase() { m_host.stop(); }

    void init()
    {
        if (!m_dovecotRunning)
            QSKIP(qPrintable(m_dovecotError));
        m_dovecot.trustCa(true);
        m_form = m_host.open(QStringLiteral("MailAcquisitionForm.qml"));
        QVERIFY(m_form);
        QTRY_VERIFY(m_form->property("opened").toBool());
    }

    void cleanup()
    {
        if (m_form) {
            QMetaObject::invokeMethod(m_form, "close");
            QTRY_VERIFY(!m_form);
        }
    }

    void emptyAccountValuesStopTheCheck()
    {
        QVERIFY(m_host.click(item("mailCheckButton")));
        QCOMPARE(takeMessage(QStringLiteral("ATTENTION")), QStringLiteral("Please enter mail server!"));
        setText(QStringLiteral("mailServerField"), QStringLiteral("localhost"));
        QVERIFY(m_host.click(item("mailCheckButton")));
        QCOMPARE(takeMessage(QStringLiteral("ATTENTION")), QStringLiteral("Please enter mail user!"));
        setText(QStringLiteral("mailUserField"), QStringLiteral("ada"));
        QVERIFY(m_host.click(item("mailCheckButton")));
        QCOMPARE(takeMessage(QStringLiteral("ATTENTION")), QStringLiteral("Please enter mail password!"));
        QVERIFY(item("mailPasswordField")->hasActiveFocus());
        QVERIFY(!startEnabled());
    }

    // This test's desktop (offscreen) cannot be recorded: the option is off and
    // so is the record's video, in either protocol.
    void videoRecordingShowsWhatHappens()
    {
        QQuickItem* video = item("mailVideoCheck");
        QVERIFY(!video->isEnabled());
        QVERIFY(!video->property("checked").toBool());
        QVERIFY(!record()->doVideoRecording());
        QVERIFY(m_host.click(item("mailImap")));
        QVERIFY(!video->property("checked").toBool());
        QVERIFY(!record()->doVideoRecording());
    }

    // The German names of the options are longer than their frame's line:
    // each wraps, whole, inside the frame.
    void optionNamesFitTheirFrame()
    {
        const ManagerTestHost::InterfaceLanguage german(m_host.engine(), QStringLiteral("de"));
        QVERIFY(german.loaded());
        QQuickItem* online = item("mailOnlineReportsCheck");
        QVERIFY(online);
        QTRY_COMPARE(online->property("text").toString(), QStringLiteral("Jeden Beweismittelbericht online speichern"));
        QQuickItem* frame = online->parentItem();
        for (const char* name : {"mailVideoCheck", "mailOnlineReportsCheck", "mailRealtimeTimestampCheck"}) {
            QQuickItem* option = item(QLatin1String(name));
            QVERIFY(option);
            QQuickItem* label = option->property("contentItem").value<QQuickItem*>();
            QVERIFY(label);
            // The whole label is laid out within the option, and the option within its column.
            QTRY_VERIFY2(label->property("implicitWidth").toReal() <= label->width() + 0.5 ||
                             label->property("lineCount").toInt() > 1,
                         name);
            QVERIFY2(!label->property("truncated").toBool(), name);
            const QRectF box = option->mapRectToItem(frame, QRectF(0, 0, option->width(), option->height()));
            QVERIFY2(box.right() <= frame->width() + 0.5,
                     qPrintable(QStringLiteral("%1 %2").arg(name).arg(box.right())));
            QVERIFY2(label->x() + label->width() <= option->width() + 0.5, name);
        }
        QVERIFY(online->property("contentItem").value<QQuickItem*>()->property("lineCount").toInt() > 1);
    }

    void checkAgainstDovecot_data()
    {
        QTest::addColumn<bool>("imap");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("answer"); // the error's beginning; empty: success
        // The status line after a failure: a refused login is no failed
        // connection (it read "Connection Failed").
        QTest::addColumn<QString>("failedStatus");
        QTest::newRow("IMAP") << true << MailPassword << true << ""
                              << "";
        QTest::newRow("POP3") << false << MailPassword << true << ""
                              << "";
        const QString refused = QStringLiteral("The server refused the user name or password. The server answered: ");
        QTest::newRow("IMAP, wrong password")
            << true << "wrong" << true << refused + "\u2068NO [AUTHENTICATIONFAILED] Authentication failed.\u2069"
            << "Login Refused";
        QTest::newRow("POP3, wrong password")
            << false << "wrong" << true << refused + "\u2068-ERR [AUTH] Authentication failed.\u2069"
            << "Login Refused";
        const QString untrusted = QStringLiteral(
            "The secure connection could not be made: the server's certificate is not issued by a trusted authority.");
        QTest::newRow("IMAP, untrusted certificate")
            << true << MailPassword << false << untrusted << "Connection Failed";
        QTest::newRow("POP3, untrusted certificate")
            << false << MailPassword << false << untrusted << "Connection Failed";
    }

    void checkAgainstDovecot()
    {
        QFETCH(bool, imap);
        QFETCH(QString, password);
        QFETCH(bool, trusted);
        QFETCH(QString, answer);
        QFETCH(QString, failedStatus);
        m_dovecot.trustCa(trusted);
        fillAccount(imap, password);
        QVERIFY(!startEnabled());
        QVERIFY(m_host.click(item("mailCheckButton")));
        if (answer.isEmpty()) {
            QTRY_COMPARE(status(), QStringLiteral("Connection Successful"));
            QVERIFY(startEnabled());
            QCOMPARE(record()->mailType(), QString(imap ? "IMAP" : "POP3"));
            QCOMPARE(record()->mailPort(), imap ? m_dovecot.imapPort() : m_dovecot.pop3Port());
        } else {
            // The message is as large as its text: nothing of it scrolls away.
            QTRY_VERIFY(m_host.popup(QStringLiteral("confirmation")));
            QQuickItem* view = item("confirmationTextView");
            QVERIFY(view);
            QTRY_VERIFY2(
                view->property("contentHeight").toReal() <= view->height(),
                qPrintable(
                    QStringLiteral("%1 in %2").arg(view->property("contentHeight").toReal()).arg(view->height())));
            const QString shown = takeMessage(QStringLiteral("ERROR"));
            QVERIFY2(shown.startsWith(answer), qPrintable(shown));
            QCOMPARE(status(), failedStatus);
            QVERIFY(!startEnabled());
        }
        // The spinner of the check is closed again, and the form seen.
        QTRY_VERIFY(!m_host.popup(QStringLiteral("spinner")));
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("mailAcquisitionForm")});
    }

    void changedConnectionValuesWithdrawTheTest_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("withdraws");
        QTest::newRow("server") << "mailServerField" << true;
        QTest::newRow("port") << "mailImapPortField" << true;
        QTest::newRow("user") << "mailUserField" << true;
        QTest::newRow("password") << "mailPasswordField" << true;
        QTest::newRow("name") << "mailNameField" << false;
    }

    void changedConnectionValuesWithdrawTheTest()
    {
        QFETCH(QString, change);
        QFETCH(bool, withdraws);
        fillAccount(true, MailPassword);
        QVERIFY(m_host.click(item("mailCheckButton")));
        QTRY_VERIFY(startEnabled());
        m_host.type(item(change), QStringLiteral("x"));
        QCOMPARE(startEnabled(), !withdraws);
        // A withdrawn test no longer says it passed.
        QCOMPARE(status(), withdraws ? QString() : QStringLiteral("Connection Successful"));
    }

    void protocolSwitchWithdrawsAndKeepsEachPort()
    {
        fillAccount(true, MailPassword);
        QVERIFY(m_host.click(item("mailCheckButton")));
        QTRY_VERIFY(startEnabled());
        QVERIFY(m_host.click(item("mailPop3")));
        QVERIFY(!startEnabled());
        QCOMPARE(item("mailPop3PortField")->property("text").toString(), QStringLiteral("995"));
        QVERIFY(!item("mailImapPortField"));
        QVERIFY(m_host.click(item("mailImap")));
        QCOMPARE(item("mailImapPortField")->property("text").toString(), QString::number(m_dovecot.imapPort()));
    }

    void startCarriesTheTestedAccount()
    {
        fillAccount(false, MailPassword);
        QVERIFY(m_host.click(item("mailCheckButton")));
        QTRY_VERIFY(startEnabled());
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        QPointer<Acquisition> started = record();
        started->setParent(this);
        QVERIFY(m_host.click(item("mailStartButton")));
        QCOMPARE(ok.count(), 1);
        QTRY_VERIFY(!m_form);
        QCOMPARE(started->type(), 2);
        QCOMPARE(started->mailType(), QStringLiteral("POP3"));
        QCOMPARE(started->mailServer(), QStringLiteral("localhost"));
        QCOMPARE(started->mailUser(), QStringLiteral("ada"));
        QCOMPARE(started->mailPort(), m_dovecot.pop3Port());
        QCOMPARE(started->mailPassword()->plainPassword(), MailPassword);
        delete started;
    }
};

QTEST_MAIN(TestMailAcquisitionForm)
#include "tst_mail_acquisition_form.moc"
