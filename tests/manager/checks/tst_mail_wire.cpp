// The mail kit's readers of a server's bytes, on bytes alone: IMAP responses
// with literals and POP3 multi-line answers, each within its bound whatever
// the pieces they arrive in; mailbox names in modified UTF-7; the fields and
// HTML body GMime reads from the test mails.

#include "shared/mailaccount/MailContent.h"
#include "shared/mailaccount/MailWire.h"
#include "tests/support/TestSupport.h"

#include <QTest>

class TestMailWire : public QObject
{
    Q_OBJECT

private slots:
    void imapResponses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("literals");
        QTest::newRow("plain line") << QByteArray("* 3 EXISTS\r\n") << true << QByteArray("* 3 EXISTS")
                                    << QList<QByteArray>();
        QTest::newRow("literal with a line end inside")
            << QByteArray("* 1 FETCH (UID 7 BODY[] {9}\r\nA\r\n\r\nB.\r\n)\r\n") << true
            << QByteArray("* 1 FETCH (UID 7 BODY[] {})") << QList<QByteArray>{"A\r\n\r\nB.\r\n"};
        QTest::newRow("two literals") << QByteArray("* LIST () {1}\r\n/ {3}\r\nabc\r\n") << true
                                      << QByteArray("* LIST () {} {}") << QList<QByteArray>{"/", "abc"};
        QTest::newRow("literal beyond the bound")
            << QByteArray("* 1 FETCH (BODY[] {99999999}\r\nxx") << false << QByteArray() << QList<QByteArray>();
        QTest::newRow("literal cut short")
            << QByteArray("* 1 FETCH (BODY[] {10}\r\nabc") << false << QByteArray() << QList<QByteArray>();
        QTest::newRow("endless line") << QByteArray(70000, 'x') << false << QByteArray() << QList<QByteArray>();
        QTest::newRow("brace that is no literal")
            << QByteArray("q1 OK {x}\r\n") << true << QByteArray("q1 OK {x}") << QList<QByteArray>();
    }

    void imapResponses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, literals);
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(65536)}) {
            MailDialogue::BufferTransport transport(bytes, piece);
            MailWire::Reader reader(transport);
            MailWire::ImapResponse response;
            QString error;
            QCOMPARE(MailWire::readImapResponse(reader, &response, &error, 4096), read);
            if (read) {
                QCOMPARE(response.text, text);
                QCOMPARE(response.literals, literals);
            }
        }
    }

    void fetchAndListParsing()
    {
        MailWire::ImapResponse fetch{"* 4 FETCH (UID 12 BODY[HEADER] {})", {"Subject: x\r\n\r\n"}};
        quint32 uid = 0;
        QByteArray section;
        QVERIFY(MailWire::parseFetch(fetch, &uid, &section));
        QCOMPARE(uid, 12u);
        QCOMPARE(section, QByteArray("Subject: x\r\n\r\n"));
        MailWire::ImapResponse flagsOnly{"* 4 FETCH (FLAGS (\\Seen))", {}};
        QVERIFY(MailWire::parseFetch(flagsOnly, &uid, &section));
        QCOMPARE(uid, 0u);
        MailWire::ListEntry entry;
        QVERIFY(MailWire::parseList({"* LIST (\\Noselect \\HasChildren) \".\" \"Top\"", {}}, &entry));
        QVERIFY(!entry.selectable);
        QCOMPARE(entry.name, QByteArray("Top"));
        QVERIFY(MailWire::parseList({"* LIST () NIL {}", {"Entw&APw-rfe"}}, &entry));
        QVERIFY(entry.selectable);
        QCOMPARE(entry.name, QByteArray("Entw&APw-rfe"));
        QVERIFY(!MailWire::parseList({"* LSUB () \".\" INBOX", {}}, &entry));
        QList<quint32> numbers;
        QVERIFY(MailWire::parseSearch("* SEARCH 2 5 9", &numbers));
        QCOMPARE(numbers, (QList<quint32>{2, 5, 9}));
        QVERIFY(!MailWire::parseSearch("* SEARCH 2 x", &numbers));
    }

    void pop3Lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("stuffed dots") << QByteArray("a\r\n..b\r\n.\r\n") << true << QByteArray("a\r\n.b\r\n");
        QTest::newRow("empty") << QByteArray(".\r\n") << true << QByteArray();
        QTest::newRow("no end line") << QByteArray("a\r\nb\r\n") << false << QByteArray();
        QTest::newRow("beyond the bound") << QByteArray(5000, 'a').append("\r\n.\r\n") << false << QByteArray();
    }

    void pop3Lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QByteArray, body);
        MailDialogue::BufferTransport transport(bytes, 3);
        MailWire::Reader reader(transport);
        QByteArray result;
        QString error;
        QCOMPARE(MailWire::readPop3Lines(reader, &result, &error, 4096), read);
        if (read)
            QCOMPARE(result, body);
    }

    void mailboxNames_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("name");
        QTest::newRow("ASCII") << QByteArray("INBOX") << QStringLiteral("INBOX");
        QTest::newRow("umlaut") << QByteArray("Entw&APw-rfe") << QStringLiteral("Entwürfe");
        QTest::newRow("ampersand") << QByteArray("A&-B") << QStringLiteral("A&B");
        QTest::newRow("CJK") << QByteArray("&ZeVnLIqe-") << QStringLiteral("日本語");
        QTest::newRow("beyond the BMP") << QByteArray("&2D3eAA-") << QStringLiteral("\U0001F600");
    }

    void mailboxNames()
    {
        QFETCH(QByteArray, wire);
        QFETCH(QString, name);
        QCOMPARE(MailWire::decodeMailboxName(wire), name);
        QCOMPARE(MailWire::encodeMailboxName(name), wire);
        // Not modified UTF-7: taken as UTF-8.
        QCOMPARE(MailWire::decodeMailboxName("Entw\xc3\xbc"
                                             "rfe&"),
                 QStringLiteral("Entwürfe&"));
    }

    void headerFieldsAndHtml()
    {
        QByteArray mail = TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/html.eml")));
        mail.replace("%INDEX%", "1");
        mail.replace("%DATE%", "Tue, 05 Mar 2024 10:00:00 +0100");
        QVERIFY(mail.contains("\r\n\r\n"));
        const MailContent::HeaderFields fields = MailContent::parseHeader(mail.first(mail.indexOf("\r\n\r\n") + 4));
        QCOMPARE(fields.fromAddress, QStringLiteral("ada@mail.test"));
        QCOMPARE(fields.to, (QStringList{QStringLiteral("Charles Babbage <charles@mail.test>"),
                                         QStringLiteral("Mary Somerville <mary@mail.test>")}));
        QCOMPARE(fields.subject, QStringLiteral("Analytische Maschine – Entwürfe 1"));
        QCOMPARE(fields.date, QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
        QVERIFY(MailContent::htmlBody(mail).contains(QStringLiteral("Die Tabelle für <b>Bernoulli</b>")));
        QVERIFY(!MailContent::parseHeader("Subject: none\r\n").date.isValid());
        QVERIFY(MailContent::htmlBody(TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/text.eml"))))
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMailWire)
#include "tst_mail_wire.moc"
