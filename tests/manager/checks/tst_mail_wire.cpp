// The mail kit's readers of a server's bytes, on bytes alone: IMAP responses
// with literals and POP3 multi-line answers, each within its bound whatever
// the pieces they arrive in; mailbox names in modified UTF-7; server ids as
// text; the reason of a refused login by its response code; a header's
// subject and senders in each charset that mailers write, as Python's email
// package reads them; the fields, HTML body and plain text GMime reads from
// the test mails; and the download of a listed mail on a scripted server,
// which takes the folder and id the listing named, byte for byte, and nothing
// that changes the mailbox.

#include "shared/mailaccount/MailClient.h"
#include "shared/mailaccount/MailContent.h"
#include "shared/mailaccount/MailHeaderText.h"
#include "shared/mailaccount/MailRefusal.h"
#include "shared/mailaccount/MailWire.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Lets the test tables carry the enum as a column, since addColumn and QFETCH go through Qt's
// meta-type system. It stands outside the unnamed namespace because the macro specialises a Qt
// template at global scope.
Q_DECLARE_METATYPE(MailRefusal::Reason)

namespace {

// A scripted server: its bytes in pieces of 5, what the client sends kept.
class ScriptTransport : public MailDialogue::BufferTransport
{
public:
    // Pieces of 5 bytes split line ends, tags and literal sizes across reads. The array behind
    // `sent` belongs to the caller and must outlive the transport, which is why the tests declare
    // it before the client that takes the transport over.
    ScriptTransport(const QByteArray& bytes, QByteArray* sent) : BufferTransport(bytes, 5), m_sent(sent) {}
    // Sending succeeds whatever the bytes are, and the answers were fixed beforehand. A client
    // that sends a wrong command therefore still reads the next scripted answer, so a test has to
    // look at the kept bytes to know what was asked.
    bool send(const QByteArray& bytes, QString*) override
    {
        m_sent->append(bytes);
        return true;
    }

private:
    QByteArray* m_sent;
};

// No host or port is set, because openOn is handed its transport ready-made. The user name appears
// in the commands that loginIsTriedOnce counts, and the password must not occur in ordinary error
// words, since that test looks for it in the error text.
MailClient::Account scriptAccount(const QString& type)
{
    MailClient::Account account;
    account.type = type;
    account.user = QStringLiteral("ada");
    account.password = QStringLiteral("pw");
    return account;
}

// The mails a listing session names, as the mail acquisition keeps them.
QList<MailClient::MailId> listedIds(const QString& type, const QByteArray& listing)
{
    // Runs a whole listing session on the scripted answers. Errors are not reported: a failed step
    // leaves ids out, so callers check the number of ids before they index into the list.
    QList<MailClient::MailId> ids;
    QByteArray sent;
    MailClient client(scriptAccount(type));
    QString error;
    if (!client.openOn(std::make_unique<ScriptTransport>(listing, &sent), &error))
        return ids;
    if (client.pop3()) {
        QList<MailClient::Uidl> uidls;
        client.uidls(&uidls, &error);
        // A POP3 mail is known by its UIDL id alone, with folder, validity and UID left empty or
        // 0. Message numbers hold for one session and are of no use to the later download.
        for (const MailClient::Uidl& entry : std::as_const(uidls))
            ids.append({{}, 0, 0, entry.id});
        return ids;
    }
    QList<MailClient::Folder> folders;
    client.listFolders(&folders, &error);
    for (const MailClient::Folder& folder : std::as_const(folders)) {
        MailClient::FolderState state;
        QList<quint32> uids;
        // The order matters: examine opens the folder and fills in its UIDVALIDITY, and the search
        // then runs on the folder just opened. The id keeps the name as the server sent it, not
        // the decoded one, because two folders can decode to the same name.
        if (client.examine(folder.wireName, &state, &error) && client.searchUids("ALL", &uids, &error)) {
            for (const quint32 uid : std::as_const(uids))
                ids.append({folder.wireName, state.uidValidity, uid, {}});
        }
    }
    return ids;
}

// A header value in a charset and how it reads: a subject's text, or a
// sender's mailboxes as "name|address". `python` is how Python's email
// package reads it where that differs (empty where it reads alike).
struct HeaderCase
{
    const char* name;
    QByteArray field; // "Subject" or "From"
    QByteArray value;
    QStringList read;
    QStringList python;
};

QStringList readAsField(const QByteArray& field, const QByteArray& value)
{
    const QByteArray header = field + ": " + value + "\r\n\r\n";
    if (field == "Subject")
        return {MailHeaderText::decodeText(MailHeaderText::fieldValue(header, "Subject"))};
    QStringList read;
    for (const MailHeaderText::Mailbox& mailbox : MailHeaderText::mailboxes(MailHeaderText::fieldValue(header, "From")))
        read.append(mailbox.name + QLatin1Char('|') + mailbox.address);
    return read;
}

// Written as mailers write them, in the charsets they use, with their faults:
// a bad byte, a character cut short or split between two words, windows-1252
// text labelled ISO-8859-1, 8-bit bytes without a charset, controls and line
// separators, and the comma of a display name inside an encoded word.
const QList<HeaderCase>& headerCases()
{
    // Built once and returned by reference, so the rows stay valid for the callers that hold
    // references into the list. headerCharsets and headerCharsetsReadAsPython both run over it,
    // the latter matching answers by position. An empty last list means that Python must read the
    // same as the list before it; where it is filled, the two readers are expected to differ.
    static const QList<HeaderCase> cases{
        {"UTF-8: one bad byte", "Subject", "=?utf-8?q?Gr=C3=BC=C3=9Fe=FFK=C3=B6ln?=", {u"Grüße\uFFFDKöln"_qs}, {}},
        {"UTF-8: cut short at the end", "Subject", "=?utf-8?q?ab=E2=82?=", {u"ab\uFFFD"_qs}, {}},
        {"UTF-8: line and paragraph separators",
         "Subject",
         "=?utf-8?q?a=E2=80=A8b=E2=80=A9c=C2=85d?=",
         {u"a b c d"_qs},
         {u"a\u2028b\u2029c\u0085d"_qs}},
        {"UTF-8: a C1 control", "Subject", "=?utf-8?q?a=C2=9Cb?=", {u"a\uFFFDb"_qs}, {u"a\u009Cb"_qs}},
        {"ISO-8859-1", "Subject", "=?iso-8859-1?q?Gr=FC=DFe?=", {u"Grüße"_qs}, {}},
        {"ISO-8859-1: windows-1252 text",
         "Subject",
         "=?ISO-8859-1?Q?=93=9Cuvre=94_=80_5?=",
         {u"“œuvre” € 5"_qs},
         {u"\u0093\u009Cuvre\u0094 \u0080 5"_qs}},
        {"ISO-8859-1: a byte that windows-1252 leaves out",
         "Subject",
         "=?iso-8859-1?q?a=81b?=",
         {u"a\uFFFDb"_qs},
         {u"a\u0081b"_qs}},
        {"ISO-8859-2", "Subject", "=?iso-8859-2?q?=A3=F3d=BC?=", {u"Łódź"_qs}, {}},
        {"ISO-8859-15", "Subject", "=?iso-8859-15?q?=A4_=BD_=BE?=", {u"€ œ Ÿ"_qs}, {}},
        {"windows-1252", "Subject", "=?windows-1252?q?=93Hi=94_=80?=", {u"“Hi” €"_qs}, {}},
        {"windows-1252: a byte without a character", "Subject", "=?windows-1252?q?a=81b?=", {u"a\uFFFDb"_qs}, {}},
        {"windows-1251", "Subject", "=?windows-1251?b?z/Do4uXyLCDs6PA=?=", {u"Привет, мир"_qs}, {}},
        {"windows-1251: a byte without a character", "Subject", "=?windows-1251?q?=CF=F0=98?=", {u"Пр\uFFFD"_qs}, {}},
        {"KOI8-R, folded", "Subject", "=?koi8-r?b?8NLJ18XUIA==?=\r\n =?koi8-r?b?zcnS?=", {u"Привет мир"_qs}, {}},
        // Each word ends with its escape back to ASCII, the next begins with
        // its own: read together, the converter put U+FFFD between them.
        {"ISO-2022-JP: two words",
         "Subject",
         "=?iso-2022-jp?B?GyRCJCIbKEI=?= =?iso-2022-jp?B?GyRCJCQbKEI=?=",
         {u"あい"_qs},
         {}},
        {"ISO-2022-JP: folded by Python",
         "Subject",
         "=?iso-2022-jp?b?GyRCMnE1RCRONUQbKEI=?=\r\n =?iso-2022-jp?b?GyRCO3ZPPyRLJEQbKEI=?=\r\n "
         "=?iso-2022-jp?b?GyRCJCQkRhsoQg==?=",
         {u"会議の議事録について"_qs},
         {}},
        {"ISO-2022-JP: a word left in its double-byte set",
         "Subject",
         "=?iso-2022-jp?b?GyRCJCI=?= =?iso-2022-jp?b?JCQbKEI=?=",
         {u"あ$$"_qs},
         {}},
        {"ISO-2022-JP: a character split between words",
         "Subject",
         "=?iso-2022-jp?b?GyRCJA==?= =?iso-2022-jp?b?IhsoQg==?=",
         {u"あ"_qs},
         {u"=?iso-2022-jp?b?GyRCJA==?= \""_qs}},
        {"ISO-2022-KR: two words",
         "Subject",
         "=?iso-2022-kr?b?GyQpQw5HUTFbDw==?= =?iso-2022-kr?b?IBskKUMOOF5ATw8=?=",
         {u"한글 메일"_qs},
         {}},
        {"Shift_JIS", "Subject", "=?shift_jis?b?k/qWe4zqgsyDgYFbg4s=?=", {u"日本語のメール"_qs}, {}},
        {"Shift_JIS: a character split between words",
         "Subject",
         "=?shift_jis?b?kw==?= =?shift_jis?b?+pZ7?=",
         {u"日本"_qs},
         {u"\uFFFD\uFFFD本"_qs}},
        {"EUC-JP: two words",
         "Subject",
         "=?euc-jp?b?xvzL3LjspM4=?=\r\n =?euc-jp?b?peGhvKXrpMekuQ==?=",
         {u"日本語のメールです"_qs},
         {}},
        {"GB2312", "Subject", "=?gb2312?b?xOO6w6OsysC95w==?=", {u"你好，世界"_qs}, {}},
        {"GB2312: a character split between words",
         "Subject",
         "=?gb2312?b?xA==?= =?gb2312?b?47rD?=",
         {u"你好"_qs},
         {u"\uFFFD愫\uFFFD"_qs}},
        {"GBK", "Subject", "=?gbk?b?gUDE47rD?=", {u"丂你好"_qs}, {}},
        {"Big5: two words", "Subject", "=?big5?b?pKSk5Q==?= =?big5?b?tmyl8w==?=", {u"中文郵件"_qs}, {}},
        {"EUC-KR: folded by Python",
         "Subject",
         "=?euc-kr?b?x9Gx2yC43sDPIMGm?=\r\n =?euc-kr?b?uPHA1LTPtNk=?=",
         {u"한글 메일 제목입니다"_qs},
         {}},
        {"8-bit: windows-1252 bytes", "Subject", "\x9cuvre \x80", {u"œuvre €"_qs}, {u"\uFFFDuvre \uFFFD"_qs}},
        {"8-bit: UTF-8 with one bad byte", "Subject", "caf\xc3\xa9 \xff", {u"café \uFFFD"_qs}, {}},
        {"8-bit: a line separator", "Subject", "a\xe2\x80\xa8z", {u"a z"_qs}, {u"a\u2028z"_qs}},
        {"sender: a comma in a Q word",
         "From",
         "=?utf-8?q?M=C3=BCller,_Hans?= <a@b.example>",
         {u"Müller, Hans|a@b.example"_qs},
         {}},
        {"sender: a comma in a B word, a second mailbox",
         "From",
         "=?utf-8?b?TcO8bGxlciwgSGFucw==?= <a@b.example>, c@d.example",
         {u"Müller, Hans|a@b.example"_qs, u"|c@d.example"_qs},
         {}},
        {"sender: specials in a Q word", "From", "=?utf-8?q?a<b>\"c?= <x@y.example>", {u"a<b>\"c|x@y.example"_qs}, {}},
        {"sender: a Q word in quotes",
         "From",
         "\"=?utf-8?q?M=C3=BCller,_Hans?=\" <a@b.example>",
         {u"Müller, Hans|a@b.example"_qs},
         {}},
        // Python keeps the blank between two encoded words of a name, which
        // the words' own rules leave out.
        {"sender: ISO-2022-JP words",
         "From",
         "=?iso-2022-jp?b?GyRCOzNFRBsoQg==?= =?iso-2022-jp?b?GyRCQkBPOhsoQg==?= <yamada@mail.test>",
         {u"山田太郎|yamada@mail.test"_qs},
         {u"山田 太郎|yamada@mail.test"_qs}},
        {"sender: windows-1252 name labelled ISO-8859-1",
         "From",
         "=?iso-8859-1?q?Fran=E7ois_=9Cuvre?= <f@x.example>",
         {u"François œuvre|f@x.example"_qs},
         {u"François \u009Cuvre|f@x.example"_qs}},
    };
    return cases;
}

// The second line already answers the login, which the client sends under the tag q1. Scripts that
// go on from here therefore start with q2.
const QByteArray ImapGreeting("* OK ready\r\nq1 OK logged in\r\n");
// Greeting, then the answers to USER and PASS. POP3 has no tags, so an answer belongs to a command
// by its place in the script alone.
const QByteArray Pop3Greeting("+OK ready\r\n+OK\r\n+OK\r\n");

// The tag must equal the client's own command count at that point. In a download EXAMINE is the
// second command after the login's q1, hence tag 2; in a listing LIST takes q2 and the first
// EXAMINE is q3.
QByteArray imapExamined(int tag, int validity)
{
    return "* 1 EXISTS\r\n* OK [UIDVALIDITY " + QByteArray::number(validity) + "] ok\r\nq" + QByteArray::number(tag) +
           " OK [READ-ONLY] done\r\n";
}

// The literal's size is taken from the mail in bytes, so the closing bracket is read as the rest
// of the response: a mail of 45 bytes is announced as {45}. The UID is a parameter of its own, so
// that a script can answer for a mail other than the one asked for.
QByteArray imapFetched(int tag, quint32 uid, const QByteArray& mail)
{
    return "* 1 FETCH (UID " + QByteArray::number(uid) + " BODY[] {" + QByteArray::number(mail.size()) + "}\r\n" +
           mail + ")\r\nq" + QByteArray::number(tag) + " OK done\r\n";
}

// Two folders, the wire names "&AOk-t&AOk-" and the raw UTF-8 "été", both
// shown as "été", each with the UID 1 under the UIDVALIDITY 7.
QByteArray imapTwoFoldersShownAlike()
{
    // The tags follow the commands of listedIds: q2 for LIST, q3 and q4 for EXAMINE and SEARCH in
    // the first folder, q5 and q6 in the second. Equal UID and UIDVALIDITY leave the wire name as
    // the one thing that tells the two mails apart.
    return ImapGreeting +
           "* LIST (\\HasNoChildren) \".\" \"&AOk-t&AOk-\"\r\n"
           "* LIST (\\HasNoChildren) \".\" \"\xc3\xa9t\xc3\xa9\"\r\nq2 OK\r\n" +
           imapExamined(3, 7) + "* SEARCH 1\r\nq4 OK\r\n" + imapExamined(5, 7) + "* SEARCH 1\r\nq6 OK\r\n";
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which runs once per
// row. The class has no members: a test makes its own transport and client, so rows can be run
// alone or in another order.
class TestMailWire : public QObject
{
    Q_OBJECT

private slots:
    // In `text` each literal is replaced by {} and its bytes go to `literals` in the order they
    // came. Where `read` is false, the other two columns are not compared.
    void imapResponses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("literals");
        QTest::newRow("plain line") << QByteArray("* 3 EXISTS\r\n") << true << QByteArray("* 3 EXISTS")
                                    << QList<QByteArray>();
        // The 9 bytes are A, two line ends, "B." and a line end: 1 + 4 + 2 + 2. The line ends
        // inside must not end the response, which runs on after the literal with the closing
        // bracket.
        QTest::newRow("literal with a line end inside")
            << QByteArray("* 1 FETCH (UID 7 BODY[] {9}\r\nA\r\n\r\nB.\r\n)\r\n") << true
            << QByteArray("* 1 FETCH (UID 7 BODY[] {})") << QList<QByteArray>{"A\r\n\r\nB.\r\n"};
        // Text and literals alternate on one logical line: after the 1 byte "/" reading resumes
        // with " {3}", and the response ends at the first line end outside a literal.
        QTest::newRow("two literals") << QByteArray("* LIST () {1}\r\n/ {3}\r\nabc\r\n") << true
                                      << QByteArray("* LIST () {} {}") << QList<QByteArray>{"/", "abc"};
        // The size is well formed but over the 4096 that imapResponses allows, so the response is
        // refused.
        QTest::newRow("literal beyond the bound")
            << QByteArray("* 1 FETCH (BODY[] {99999999}\r\nxx") << false << QByteArray() << QList<QByteArray>();
        // Of the 10 bytes announced 3 arrive. The part must not pass as a whole literal.
        QTest::newRow("literal cut short")
            << QByteArray("* 1 FETCH (BODY[] {10}\r\nabc") << false << QByteArray() << QList<QByteArray>();
        // 70000 bytes without a line end exceed both the bound of 4096 and the largest piece of
        // 65536.
        QTest::newRow("endless line") << QByteArray(70000, 'x') << false << QByteArray() << QList<QByteArray>();
        // Braces without a number announce nothing, so they stay in the text as sent and no
        // literal is awaited.
        QTest::newRow("brace that is no literal")
            << QByteArray("q1 OK {x}\r\n") << true << QByteArray("q1 OK {x}") << QList<QByteArray>();
    }

    void imapResponses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, literals);
        // One byte at a time splits every line end and number, 7 falls inside tokens, and 65536
        // delivers the shorter rows at once. Reading uses the transport up, so each size gets a
        // new one.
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
        // The {} in the text stands for the first entry of the literals, which is how the
        // section's bytes are found again.
        MailWire::ImapResponse fetch{"* 4 FETCH (UID 12 BODY[HEADER] {})", {"Subject: x\r\n\r\n"}};
        quint32 uid = 0;
        QByteArray section;
        QVERIFY(MailWire::parseFetch(fetch, &uid, &section));
        QCOMPARE(uid, 12u);
        QCOMPARE(section, QByteArray("Subject: x\r\n\r\n"));
        // A FETCH that carries flags alone is still a FETCH, so parsing succeeds. The UID must
        // then read 0 and not keep the 12 of the previous call; IMAP gives no mail the UID 0, so
        // it can stand for "not named".
        MailWire::ImapResponse flagsOnly{"* 4 FETCH (FLAGS (\\Seen))", {}};
        QVERIFY(MailWire::parseFetch(flagsOnly, &uid, &section));
        QCOMPARE(uid, 0u);
        MailWire::ListEntry entry;
        // \Noselect marks a name that holds other folders but cannot be opened itself.
        QVERIFY(MailWire::parseList({"* LIST (\\Noselect \\HasChildren) \".\" \"Top\"", {}}, &entry));
        QVERIFY(!entry.selectable);
        QCOMPARE(entry.name, QByteArray("Top"));
        // Here the server has no hierarchy delimiter (NIL) and sends the name as a literal. The
        // name is returned in its wire form, still encoded.
        QVERIFY(MailWire::parseList({"* LIST () NIL {}", {"Entw&APw-rfe"}}, &entry));
        QVERIFY(entry.selectable);
        QCOMPARE(entry.name, QByteArray("Entw&APw-rfe"));
        QVERIFY(!MailWire::parseList({"* LSUB () \".\" INBOX", {}}, &entry));
        QList<quint32> numbers;
        QVERIFY(MailWire::parseSearch("* SEARCH 2 5 9", &numbers));
        QCOMPARE(numbers, (QList<quint32>{2, 5, 9}));
        // One item that is not a number refuses the whole answer, so that a damaged search is not
        // taken for a shorter list of mails.
        QVERIFY(!MailWire::parseSearch("* SEARCH 2 x", &numbers));
    }

    void pop3Lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("body");
        // A sender doubles a dot that begins a line, and the reader takes one away: "..b" becomes
        // ".b". The line with a single dot ends the answer and is not part of the body.
        QTest::newRow("stuffed dots") << QByteArray("a\r\n..b\r\n.\r\n") << true << QByteArray("a\r\n.b\r\n");
        // An answer without lines is a success with an empty body, to be told apart from a failed
        // read.
        QTest::newRow("empty") << QByteArray(".\r\n") << true << QByteArray();
        // Two whole lines arrived, but without the final dot the answer may have been cut, so it
        // counts as not read.
        QTest::newRow("no end line") << QByteArray("a\r\nb\r\n") << false << QByteArray();
        // The end line is there, so it is the bound of 4096 that makes these 5000 bytes fail.
        QTest::newRow("beyond the bound") << QByteArray(5000, 'a').append("\r\n.\r\n") << false << QByteArray();
    }

    void pop3Lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QByteArray, body);
        // Pieces of 3 cut the first row into "a\r\n", "..b", "\r\n." and "\r\n", so the final dot
        // arrives apart from its own line end.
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
        // Between & and - stands the base64 of the character's UTF-16 bytes: ü is U+00FC, so the
        // bytes 00 FC give "APw".
        QTest::newRow("umlaut") << QByteArray("Entw&APw-rfe") << QStringLiteral("Entwürfe");
        // An ampersand opens an encoded run, so the character itself is written as an empty run,
        // "&-".
        QTest::newRow("ampersand") << QByteArray("A&-B") << QStringLiteral("A&B");
        QTest::newRow("CJK") << QByteArray("&ZeVnLIqe-") << QStringLiteral("日本語");
        // U+1F600 does not fit one UTF-16 unit and is written as the surrogate pair D83D DE00.
        QTest::newRow("beyond the BMP") << QByteArray("&2D3eAA-") << QStringLiteral("\U0001F600");
    }

    void mailboxNames()
    {
        QFETCH(QByteArray, wire);
        QFETCH(QString, name);
        QCOMPARE(MailWire::decodeMailboxName(wire), name);
        // Encoding must give back the same bytes, not just an equivalent name, because the server
        // knows the folder by its wire form.
        QCOMPARE(MailWire::encodeMailboxName(name), wire);
        // Not modified UTF-7: taken as UTF-8.
        QCOMPARE(MailWire::decodeMailboxName("Entw\xc3\xbc"
                                             "rfe&"),
                 QStringLiteral("Entwürfe&"));
    }

    void serverIdsAsText_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("text");
        // Printable ASCII without a blank stays as it is, even with a backslash in it. Compare the
        // row with the blank, where the backslash is escaped as well.
        QTest::newRow("POP3 id") << QByteArray("000001a2b3c\\x") << QStringLiteral("000001a2b3c\\x");
        QTest::newRow("invalid UTF-8 0xff") << QByteArray("\xff") << QStringLiteral("\\xff");
        QTest::newRow("invalid UTF-8 0xfe") << QByteArray("\xfe") << QStringLiteral("\\xfe");
        // The blank needs an escape, and then the backslash gets one too: "a b\" reads
        // "a\x20b\x5c".
        QTest::newRow("blank and backslash") << QByteArray("a b\\") << QStringLiteral("a\\x20b\\x5c");
        // Valid UTF-8 is also shown byte by byte, so the text states the id's bytes and not a
        // character.
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9") << QStringLiteral("\\xc3\\xa9");
    }

    void serverIdsAsText()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, text);
        QCOMPARE(MailWire::printableId(id), text);
        // The text of a listed mail is the printable UIDL id for POP3 and, in the next line, the
        // bare UID for IMAP, without folder or UIDVALIDITY.
        QCOMPARE((MailClient::MailId{{}, 0, 0, id}.text()), text);
        QCOMPARE((MailClient::MailId{"INBOX", 5, 42, {}}.text()), QStringLiteral("42"));
        quint32 validity = 0;
        // 4294967295 is the largest 32-bit value. One more must be refused and not wrap round to
        // 0, and 0 itself is no valid UIDVALIDITY.
        QVERIFY(MailWire::parseUidValidity("* OK [UIDVALIDITY 4294967295] UIDs valid", &validity));
        QCOMPARE(validity, 4294967295u);
        QVERIFY(!MailWire::parseUidValidity("* OK [UIDVALIDITY 4294967296] too big", &validity));
        QVERIFY(!MailWire::parseUidValidity("* OK [UIDVALIDITY 0]", &validity));
        QVERIFY(!MailWire::parseUidValidity("* OK [UIDNEXT 3]", &validity));
    }

    // The listing names each mail by the server's bytes; the download asks
    // for exactly that folder and id, reads the whole mail without marking it
    // seen, and refuses what no longer names the listed mail.
    void downloadTakesTheListedMail_data()
    {
        // `listing` and `download` are the scripts of two separate sessions, and `listed` picks
        // the mail of the first that the second has to fetch. `command` must occur in what the
        // client sent. An empty `reason` means success; a filled one goes with an empty `mail`.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("mail");
        QTest::addColumn<QString>("reason");
        // Each body says which folder it lies in, so a fetch from the wrong folder would show in
        // the comparison.
        const QByteArray mailA("Subject: A\r\n\r\nin the folder &AOk-t&AOk-\r\n");
        const QByteArray mailB("Subject: B\r\n\r\nin the folder of the raw name\r\n");
        const QByteArray raw("\xc3\xa9t\xc3\xa9");
        // The raw name has to go out with the very bytes the listing gave. Decoding it to "été"
        // and encoding it again would give "&AOk-t&AOk-", which is the other folder.
        QTest::newRow("IMAP raw name shown like another")
            << "IMAP" << imapTwoFoldersShownAlike() << 1 << ImapGreeting + imapExamined(2, 7) + imapFetched(3, 1, mailB)
            << "q2 EXAMINE \"" + raw + "\"\r\n"
            << mailB << QString();
        QTest::newRow("IMAP UTF-7 name shown like another")
            << "IMAP" << imapTwoFoldersShownAlike() << 0 << ImapGreeting + imapExamined(2, 7) + imapFetched(3, 1, mailA)
            << QByteArray("q2 EXAMINE \"&AOk-t&AOk-\"\r\n") << mailA << QString();
        // A new UIDVALIDITY voids the old UIDs, so UID 1 may now be another mail. The script would
        // still deliver one; the empty expected mail shows that it is not accepted.
        QTest::newRow("IMAP folder made anew")
            << "IMAP" << imapTwoFoldersShownAlike() << 1 << ImapGreeting + imapExamined(2, 8) + imapFetched(3, 1, mailA)
            << QByteArray("q2 EXAMINE ") << QByteArray()
            << QStringLiteral("The folder was replaced on the server since the listing (UIDVALIDITY 7, now 8)");
        // The client asks for UID 1 and the server answers with the mail of UID 2, which must not
        // be taken for the listed one.
        QTest::newRow("IMAP answer for another UID")
            << "IMAP" << imapTwoFoldersShownAlike() << 0 << ImapGreeting + imapExamined(2, 7) + imapFetched(3, 2, mailA)
            << QByteArray("q3 UID FETCH 1 (BODY.PEEK[])\r\n") << QByteArray()
            << QStringLiteral("The mail is no longer on the server");
        const QByteArray pop3Listing = Pop3Greeting + "+OK\r\n1 \xff\r\n2 \xfe\r\n.\r\n";
        // The same ids under swapped numbers: 0xff is message 1 in the listing and message 2 here.
        // A download that kept the number from the listing would fetch the wrong mail.
        const QByteArray reordered = Pop3Greeting + "+OK\r\n1 \xfe\r\n2 \xff\r\n.\r\n";
        // The number is looked up anew by id, hence TOP 2. TOP takes a count of body lines, and a
        // count above the mail's own returns all of it. The doubled dot of "..dot" is undone in
        // the expected mail.
        QTest::newRow("POP3 id 0xff beside 0xfe")
            << "POP3" << pop3Listing << 0 << reordered + "+OK\r\nSubject: FF\r\n\r\n..dot\r\n.\r\n"
            << QByteArray("TOP 2 268435456\r\n") << QByteArray("Subject: FF\r\n\r\n.dot\r\n") << QString();
        QTest::newRow("POP3 id 0xfe beside 0xff")
            << "POP3" << pop3Listing << 1 << reordered + "+OK\r\nSubject: FE\r\n\r\nbody\r\n.\r\n"
            << QByteArray("TOP 1 268435456\r\n") << QByteArray("Subject: FE\r\n\r\nbody\r\n") << QString();
        // Both messages carry the id 0xff, so it no longer picks out one of them. The download
        // stops after UIDL, and the reason shows the id in its printable form.
        QTest::newRow("POP3 id named twice")
            << "POP3" << pop3Listing << 0 << Pop3Greeting + "+OK\r\n1 \xff\r\n2 \xff\r\n.\r\n"
            << QByteArray("UIDL\r\n") << QByteArray()
            << QStringLiteral("The server names more than one mail by the id \\xff");
        // The listed mail is the one with the id 0xfe, and this session's UIDL names 0xff alone.
        QTest::newRow("POP3 id gone") << "POP3" << pop3Listing << 1 << Pop3Greeting + "+OK\r\n1 \xff\r\n.\r\n"
                                      << QByteArray("UIDL\r\n") << QByteArray()
                                      << QStringLiteral("The mail is no longer on the server");
    }

    void downloadTakesTheListedMail()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, listing);
        QFETCH(int, listed);
        QFETCH(QByteArray, download);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, mail);
        QFETCH(QString, reason);
        const QList<MailClient::MailId> ids = listedIds(type, listing);
        // A listing that failed gives fewer ids, and the test stops here before indexing into the
        // list.
        QCOMPARE(ids.size(), 2);
        if (type == QLatin1String("IMAP")) {
            // Two wire names, one name for the investigator.
            QVERIFY(ids.at(0).folder != ids.at(1).folder);
            // Confirms that the row really sets up the trap: both names look alike once decoded,
            // though their wire forms differ.
            QCOMPARE(MailWire::decodeMailboxName(ids.at(0).folder), MailWire::decodeMailboxName(ids.at(1).folder));
        } else {
            QVERIFY(ids.at(0).uidl != ids.at(1).uidl);
            // Neither byte is valid UTF-8, so decoding turns both into the same replacement
            // character. The ids' own text() keeps them apart as \xff and \xfe.
            QCOMPARE(QString::fromUtf8(ids.at(0).uidl), QString::fromUtf8(ids.at(1).uidl));
            QVERIFY(ids.at(0).text() != ids.at(1).text());
        }
        QByteArray sent;
        MailClient client(scriptAccount(type));
        QString error;
        QVERIFY(client.openOn(std::make_unique<ScriptTransport>(download, &sent), &error));
        QByteArray fetched;
        QString refusal;
        // The result, the reason and the bytes have to agree: a refused mail leaves `fetched`
        // empty even where the server sent something.
        QCOMPARE(client.fetchListed(ids.at(listed), &fetched, &refusal), reason.isEmpty());
        QCOMPARE(refusal, reason);
        QCOMPARE(fetched, mail);
        QVERIFY2(sent.contains(command), sent.constData());
        // "BODY[" catches a fetch that would mark the mail as seen; the form used, "BODY.PEEK[",
        // does not contain it. RETR is ruled out in favour of TOP, and SELECT, which opens a
        // folder for writing, in favour of EXAMINE.
        for (const char* changing : {"RETR", "DELE", " SELECT ", " STORE ", "BODY["})
            QVERIFY2(!sent.contains(changing), sent.constData());
    }

    // A session whose connection ends or whose server ends it during a fetch
    // is lost, with the reason, and gets no farewell; one whose server refuses
    // the fetch goes on and says goodbye.
    void lostSessions_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<QString>("lossReason"); // empty: not lost
        // The end of a script's bytes counts as the server closing the connection, so a cut answer
        // is written simply by leaving off its rest.
        const QString closed = QStringLiteral("The connection to the server failed: the server closed the connection.");
        const QByteArray examined = ImapGreeting + imapExamined(2, 7);
        // 100 bytes are announced and the 12 of "Subject: A" with its line end arrive.
        QTest::newRow("IMAP mail cut") << "IMAP" << imapTwoFoldersShownAlike()
                                       << examined + "* 1 FETCH (UID 1 BODY[] {100}\r\nSubject: A\r\n"
                                       << closed;
        // An untagged BYE in place of the tagged answer ends the session. The reason names the
        // command and quotes the server's line.
        QTest::newRow("IMAP server ends the session")
            << "IMAP" << imapTwoFoldersShownAlike() << examined + "* BYE Shutting down\r\n"
            << "IMAP UID FETCH 1 (BODY.PEEK[]) refused: * BYE Shutting down";
        // A tagged NO refuses this one mail and leaves the session usable. The two lines after it
        // answer the LOGOUT that close sends under q4.
        QTest::newRow("IMAP fetch refused")
            << "IMAP" << imapTwoFoldersShownAlike() << examined + "q3 NO [SERVERBUG] failed\r\n* BYE\r\nq4 OK\r\n"
            << "";
        const QByteArray pop3Listing = Pop3Greeting + "+OK\r\n1 \xff\r\n2 \xfe\r\n.\r\n";
        // The listing and TOP's +OK arrive whole; the connection ends inside the mail, before its
        // final dot.
        QTest::newRow("POP3 mail cut") << "POP3" << pop3Listing << pop3Listing + "+OK\r\nSubject: FF\r\n\r\npart of it"
                                       << closed;
        // The loss can also come before the mail is asked for, here inside the UIDL answer that
        // looks up its number.
        QTest::newRow("POP3 listing cut") << "POP3" << pop3Listing << Pop3Greeting + "+OK\r\n1 \xff\r\n" << closed;
        // The counterpart for POP3: -ERR refuses the mail, and "+OK bye" is there for the QUIT.
        QTest::newRow("POP3 mail refused")
            << "POP3" << pop3Listing << pop3Listing + "-ERR no such message\r\n+OK bye\r\n"
            << "";
    }

    void lostSessions()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, listing);
        QFETCH(QByteArray, download);
        QFETCH(QString, lossReason);
        const QList<MailClient::MailId> ids = listedIds(type, listing);
        QCOMPARE(ids.size(), 2);
        QByteArray sent;
        MailClient client(scriptAccount(type));
        QString error;
        QVERIFY(client.openOn(std::make_unique<ScriptTransport>(download, &sent), &error));
        QByteArray fetched;
        QString reason;
        // The fetch fails in every row, so its result cannot tell a lost session from a refused
        // mail. sessionLost makes that difference.
        QVERIFY(!client.fetchListed(ids.at(0), &fetched, &reason));
        QCOMPARE(client.sessionLost(), !lossReason.isEmpty());
        QCOMPARE(client.lossReason(), lossReason);
        // Only the end is compared, which leaves the client room to put words of its own before
        // the cause.
        if (!lossReason.isEmpty())
            QVERIFY2(reason.endsWith(lossReason), qPrintable(reason));
        // Measured after the fetch, so that what follows this position is what close sent.
        const qsizetype before = sent.size();
        client.close();
        // Closing must not alter the verdict: a lost session stays lost, and an orderly farewell
        // does not count as a loss.
        QCOMPARE(client.sessionLost(), !lossReason.isEmpty());
        const QByteArray farewell = sent.mid(before);
        // Empty exactly when the session was lost: nothing is sent to a server that has gone,
        // while a working session ends with LOGOUT or QUIT.
        QCOMPARE(farewell.isEmpty(), !lossReason.isEmpty());
        if (lossReason.isEmpty())
            QVERIFY2(farewell.contains(type == QLatin1String("IMAP") ? "LOGOUT" : "QUIT"), farewell.constData());
    }

    // RFC 5530's codes of a tagged IMAP answer, RFC 2449's and RFC 3206's of a
    // POP3 one, in any letter case; no reason for an answer that accepts.
    void refusalReasons_data()
    {
        using Reason = MailRefusal::Reason;
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<MailRefusal::Reason>("reason");
        QTest::newRow("IMAP wrong password")
            << "IMAP" << QByteArray("NO [AUTHENTICATIONFAILED] Authentication failed.\r\n") << Reason::Credentials;
        // Status word and code are both matched without regard to case.
        QTest::newRow("IMAP lower case") << "IMAP" << QByteArray("no [authenticationfailed] x") << Reason::Credentials;
        QTest::newRow("IMAP authorization")
            << "IMAP" << QByteArray("NO [AUTHORIZATIONFAILED] No such authorization-ID") << Reason::Authorization;
        QTest::newRow("IMAP expired") << "IMAP" << QByteArray("NO [EXPIRED] That password isn't valid any more")
                                      << Reason::Expired;
        QTest::newRow("IMAP locked") << "IMAP" << QByteArray("NO [CONTACTADMIN] Locked") << Reason::ContactAdmin;
        QTest::newRow("IMAP unavailable")
            << "IMAP" << QByteArray("NO [UNAVAILABLE] Account locked by the administrator") << Reason::Unavailable;
        QTest::newRow("IMAP in use") << "IMAP" << QByteArray("NO [INUSE] Mailbox in use") << Reason::InUse;
        // BAD refuses a login just as NO does, and its code is read the same way.
        QTest::newRow("IMAP privacy") << "IMAP" << QByteArray("BAD [PRIVACYREQUIRED] Use TLS")
                                      << Reason::PrivacyRequired;
        // ALERT is a code but says nothing about the cause, so the refusal counts as one without a
        // stated reason.
        QTest::newRow("IMAP alert") << "IMAP" << QByteArray("NO [ALERT] Call us") << Reason::Unspecified;
        QTest::newRow("IMAP no code") << "IMAP" << QByteArray("NO Login failed") << Reason::Unspecified;
        // Without the closing bracket the code may be cut short, so it is not used even though its
        // letters match.
        QTest::newRow("IMAP code unclosed") << "IMAP" << QByteArray("NO [AUTHENTICATIONFAILED") << Reason::Unspecified;
        // A code counts directly after the status word; in brackets further on it is part of the
        // free text.
        QTest::newRow("IMAP code later in the text")
            << "IMAP" << QByteArray("NO failed [AUTHENTICATIONFAILED]") << Reason::Unspecified;
        // The brackets after OK hold capabilities. The status word decides first, so no refusal is
        // read from them.
        QTest::newRow("IMAP accepted") << "IMAP" << QByteArray("OK [CAPABILITY IMAP4rev1] Logged in") << Reason::None;
        // An empty answer, as when the connection ends first, is no refusal by the server.
        QTest::newRow("IMAP nothing") << "IMAP" << QByteArray() << Reason::None;
        QTest::newRow("POP3 wrong password")
            << "POP3" << QByteArray("-ERR [AUTH] Authentication failed.\r\n") << Reason::Credentials;
        // A POP3 code may be refined after a slash, and the part before it still gives the reason.
        QTest::newRow("POP3 sub-code") << "POP3" << QByteArray("-err [auth/plain] no") << Reason::Credentials;
        // Compared as a whole name up to the slash or bracket: AUTHX begins with AUTH but is
        // another code.
        QTest::newRow("POP3 code of another name") << "POP3" << QByteArray("-ERR [AUTHX] no") << Reason::Unspecified;
        // POP3 writes this code with a hyphen where IMAP has INUSE; both lead to the same reason.
        QTest::newRow("POP3 in use") << "POP3" << QByteArray("-ERR [IN-USE] Mailbox locked") << Reason::InUse;
        QTest::newRow("POP3 login delay") << "POP3" << QByteArray("-ERR [LOGIN-DELAY] Wait") << Reason::LoginDelay;
        QTest::newRow("POP3 temporary") << "POP3" << QByteArray("-ERR [SYS/TEMP] Busy") << Reason::Unavailable;
        // No blank follows the bracket, which is the form of the refusal that the loopback Dovecot
        // gives its disabled user.
        QTest::newRow("POP3 disabled") << "POP3" << QByteArray("-ERR [SYS/PERM]Disabled") << Reason::Permanent;
        // SYS says neither temporary nor permanent, and without that part no reason can be chosen.
        QTest::newRow("POP3 system alone") << "POP3" << QByteArray("-ERR [SYS] x") << Reason::Unspecified;
        QTest::newRow("POP3 no code") << "POP3" << QByteArray("-ERR Login failed") << Reason::Unspecified;
        QTest::newRow("POP3 accepted") << "POP3" << QByteArray("+OK Logged in.") << Reason::None;
    }

    void refusalReasons()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, answer);
        QFETCH(MailRefusal::Reason, reason);
        const MailRefusal refusal =
            type == QLatin1String("IMAP") ? MailRefusal::fromImap(answer) : MailRefusal::fromPop3(answer);
        QCOMPARE(refusal.reason(), reason);
        QCOMPARE(refusal.refused(), reason != MailRefusal::Reason::None);
        if (!refusal.refused()) {
            // An accepted or missing answer gives no text to show, and the checks of the server's
            // line below do not apply to it.
            QCOMPARE(refusal.message(), QString());
            return;
        }
        // The line as sent, without its line end, beside the sentence.
        const QString line = QString::fromUtf8(answer).trimmed();
        QCOMPARE(refusal.serverLine(), line);
        // The server's words stand between U+2068 and U+2069, which isolate their writing
        // direction, so that Arabic or Hebrew text in them does not reorder the sentence around
        // it. The log text below goes without these marks and uses the English sentence.
        QCOMPARE(refusal.message(), MailRefusal::sentence(reason) + QStringLiteral(" The server answered: \u2068") +
                                        line + QStringLiteral("\u2069"));
        QCOMPARE(refusal.logText(), QString::fromLatin1(MailRefusal::englishSentence(reason)) +
                                        QStringLiteral(" The server answered: ") + line);
    }

    // A login is tried once, as the account names its user: a refused one is
    // not asked again in another form (a server counts each towards its
    // lockout); the session keeps the refusal.
    void loginIsTriedOnce_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<MailRefusal::Reason>("reason");
        QTest::newRow("IMAP refused") << "IMAP"
                                      << QByteArray(
                                             "* OK ready\r\nq1 NO [AUTHENTICATIONFAILED] Authentication failed.\r\n")
                                      << false << MailRefusal::Reason::Credentials;
        // Further +OK lines follow the refusal, so the script would serve a client that tried a
        // second login. That the attempt is not made has to show in the bytes sent.
        QTest::newRow("POP3 refused") << "POP3"
                                      << QByteArray(
                                             "+OK ready\r\n+OK\r\n-ERR [AUTH] Authentication failed.\r\n+OK\r\n+OK\r\n")
                                      << false << MailRefusal::Reason::Credentials;
        // The refusal already comes at USER, before a password is asked for, and its code must be
        // kept just the same.
        QTest::newRow("POP3 user refused")
            << "POP3" << QByteArray("+OK ready\r\n-ERR [SYS/PERM] Disabled\r\n+OK\r\n+OK\r\n") << false
            << MailRefusal::Reason::Permanent;
        QTest::newRow("POP3 accepted") << "POP3" << QByteArray("+OK ready\r\n+OK\r\n+OK\r\n") << true
                                       << MailRefusal::Reason::None;
        // The script ends where the answer to PASS should come. The session does not open, yet the
        // reason stays None, because a lost connection is not a refusal.
        QTest::newRow("POP3 connection lost at PASS")
            << "POP3" << QByteArray("+OK ready\r\n+OK\r\n") << false << MailRefusal::Reason::None;
    }

    void loginIsTriedOnce()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, server);
        QFETCH(bool, opens);
        QFETCH(MailRefusal::Reason, reason);
        const MailClient::Account account = scriptAccount(type);
        // What the client sends, up to its farewell as it goes.
        QByteArray sent;
        MailClient client(account);
        QString error;
        QCOMPARE(client.openOn(std::make_unique<ScriptTransport>(server, &sent), &error), opens);
        QCOMPARE(client.loginRefusal().reason(), reason);
        // The error text may reach a window or a log, so the password must not be part of it.
        QVERIFY(!error.contains(account.password));
        const QByteArray user = type == QLatin1String("IMAP") ? "LOGIN \"ada\"" : "USER ada\r\n";
        QCOMPARE(sent.count(user), 1);
        // A name with this prefix would be sent as "USER recent:ada", which the count above does
        // not match, so it is looked for separately.
        QCOMPARE(sent.count("recent:"), 0);
    }

    // A plain mail's body as written: its charset and transfer encoding
    // undone, its lines and their letters kept; a mail with an HTML body says so.
    void plainTextBodies_data()
    {
        // `text` is compared after line ends are made line feeds and the outer white space is
        // trimmed; the inner lines must match exactly.
        QTest::addColumn<QByteArray>("mail");
        QTest::addColumn<bool>("hasHtml");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("text");
        const QString german = QStringLiteral("Schöne Grüße, die Übergabe ist fertig.");
        const QString arabic = QStringLiteral("تم تسليم الملفات اليوم.");
        QTest::newRow("8 bit UTF-8") << TestSupport::readBytes(
                                            TestSupport::fixture(QStringLiteral("mail/plain-utf8.eml")))
                                     << false << true
                                     << german + "\nDie Maße stimmen: 3 × 4 m.\n\n" + arabic + "\nمع أطيب التحيات، آدا";
        // The escapes are bytes of the declared charset: =F6 is ö in ISO-8859-1, while alone in
        // UTF-8 it would be invalid.
        QTest::newRow("quoted-printable Latin-1")
            << QByteArray("Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: "
                          "quoted-printable\r\n\r\nSch=F6ne Gr=FC=DFe\r\nzweite Zeile\r\n")
            << false << true << QStringLiteral("Schöne Grüße\nzweite Zeile");
        // The second part is text/plain as well, but as an attachment: its word "attached" must
        // not turn up in the body.
        QTest::newRow("base64 UTF-8 with an attachment")
            << QByteArray("Content-Type: multipart/mixed; boundary=\"m\"\r\n\r\n--m\r\nContent-Type: text/plain; "
                          "charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n") +
                   arabic.toUtf8().toBase64() +
                   "\r\n--m\r\nContent-Type: text/plain\r\nContent-Disposition: attachment; "
                   "filename=a.txt\r\n\r\nattached\r\n--m--\r\n"
            << false << true << arabic;
        // An HTML part sets hasHtml and does not hide the plain text beside it; both are reported.
        QTest::newRow("HTML beside the text")
            << TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/html.eml"))) << true << true
            << QStringLiteral("Die Tabelle für Bernoulli-Zahlen liegt bei.");
        // Neither kind of body is there, which hasText reports as false, so an empty text can be
        // told from a missing one.
        QTest::newRow("only an attachment")
            << QByteArray("Content-Type: application/pdf\r\n\r\n%PDF-1.4\r\n") << false << false << QString();
    }

    void plainTextBodies()
    {
        QFETCH(QByteArray, mail);
        QFETCH(bool, hasHtml);
        QFETCH(bool, hasText);
        QFETCH(QString, text);
        const MailContent::TextBody body = MailContent::textBody(mail);
        QCOMPARE(body.hasHtml, hasHtml);
        QCOMPARE(body.hasText, hasText);
        // The lines as GMime gives them, each ended by a line feed.
        const QString lines = QString(body.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(lines.trimmed(), text);
        // A replacement character would mean that some byte was read in the wrong charset.
        QVERIFY(!body.text.contains(QChar::ReplacementCharacter));
    }

    // A header's values read whole and decoded as RFC 2047 says: the words of
    // a subject that Python's email package folds onto two lines, of which
    // GMime 3.2.13 keeps only the first ("ج" of "=?utf-8?b?2Kw=?=
    // =?utf-8?b?2KfZh9iy?="), B and Q words, several charsets, a character
    // split between two words, plain text between words, words that are not
    // encoded words, an unknown charset as written, and one line whatever
    // the words hold.
    void headerText_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("subject");
        // The subject also runs over a folded line, and the line "Subject: body" after the blank
        // line belongs to the mail's body and must not be read.
        QTest::newRow("folded by Python")
            << QByteArray("Subject: M5 =?utf-8?b?w5xiZXJnYWJlIGZlcnRpZyDigJMg2KfZhNiq2LPZhNmK2YUg2Kw=?=\r\n"
                          " =?utf-8?b?2KfZh9iy?=\r\nFrom: a@b\r\n\r\nSubject: body\r\n")
            << QStringLiteral("M5 Übergabe fertig – التسليم جاهز");
        // Base64 padding closes the first word, so each word has to be decoded by itself before
        // the bytes are joined. The header line ends with a bare line feed.
        QTest::newRow("padding ends the first word")
            << QByteArray("Subject: =?utf-8?b?2Kw=?= =?utf-8?b?2KfZh9iy?=\n") << QStringLiteral("جاهز");
        // Field name, charset and encoding letter are read in either case, a tab continues the
        // line, and the white space between the two words is dropped.
        QTest::newRow("two words without padding")
            << QByteArray("subject: =?UTF-8?B?YWJj?=\r\n\t=?utf-8?b?ZGVm?=\r\n") << QStringLiteral("abcdef");
        // Blanks between two neighbouring encoded words are dropped, giving "ausKöln", while those
        // beside plain text stay, including the two before "bis". Within a Q word the underscore
        // stands for a blank.
        QTest::newRow("Q words, two charsets, text between")
            << QByteArray(
                   "Subject: Re: =?iso-8859-1?q?Gr=FC=DFe_aus?= =?utf-8?Q?K=C3=B6ln?= und =?koi8-r?b?8NLJ18XU?=  "
                   "bis bald\r\n")
            << QStringLiteral("Re: Grüße ausKöln und Привет  bis bald");
        QTest::newRow("a character split between words")
            << QByteArray("Subject: =?utf-8?b?2A==?= =?utf-8?b?rA==?=\r\n") << QStringLiteral("ج");
        // Four near misses: a lone "=?", an unknown encoding letter, a blank inside the word and
        // an unknown charset. All stay as written, and so do the blanks between them.
        QTest::newRow("not encoded words")
            << QByteArray("Subject: 2+2=?  =?utf-8?x?abc?= =?utf-8?q?a b?= =?unknown-set?q?abc?=\r\n")
            << QStringLiteral("2+2=?  =?utf-8?x?abc?= =?utf-8?q?a b?= =?unknown-set?q?abc?=");
        // The literal is split after \x9f because a hex escape takes in all hex digits that
        // follow, and "e" is one.
        QTest::newRow("raw UTF-8") << QByteArray("Subject: Gr\xc3\xbc\xc3\x9f"
                                                 "e\r\nX: y\r\n")
                                   << QStringLiteral("Grüße");
        // These bytes are no valid UTF-8 and no charset is named, so they are read as a
        // single-byte Western charset, in which FC is ü and DF is ß.
        QTest::newRow("8-bit bytes that are not UTF-8") << QByteArray("Subject: Gr\xfc\xdf"
                                                                      "e\r\n")
                                                        << QStringLiteral("Grüße");
        // The encoded CR and LF become one blank each, hence two between the words. A decoded line
        // break could otherwise start a second line in the subject.
        QTest::newRow("line breaks in a word")
            << QByteArray("Subject: =?utf-8?q?one=0D=0Atwo?=\r\n") << QStringLiteral("one  two");
        // The header ends at the blank line, so the line in the body gives no subject.
        QTest::newRow("no subject") << QByteArray("From: a@b\r\n\r\nSubject: in the body\r\n") << QString();
    }

    void headerText()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, subject);
        QCOMPARE(MailContent::parseHeader(header).subject, subject);
    }

    // The mailboxes of From and To with their display names: folded by
    // Python with encoded words between plain ones, quoted (a comma, encoded
    // words inside the quotes), an old-style comment, a group, an address
    // without a name and an entry without an address.
    void headerMailboxes_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("shown");
        // The comma comes out of an encoded word and does not separate mailboxes. Since the
        // decoded name now holds one, it is shown in quotes.
        QTest::newRow("folded by Python")
            << QByteArray("Ada Lovelace =?utf-8?b?4oCTINii2K/YpyDZhNmI2YHZhNin2YrYsyw=?=\r\n Analytische Maschine "
                          "<ada@mail.test>")
            << QStringList{QStringLiteral("\"Ada Lovelace – آدا لوفلايس, Analytische Maschine\" <ada@mail.test>")};
        // The group's members are listed singly without the name Team, and the empty group adds
        // nothing. Quotes appear just around the name with a comma; the comment in brackets serves
        // as the name of its address.
        QTest::newRow("quoted, commented, grouped")
            << QByteArray("\"Lovelace, Ada\" <ada@mail.test>, \"=?utf-8?q?Mary_Somerville?=\" <mary@mail.test>, "
                          "charles@mail.test (Charles Babbage), Team: a@mail.test, B <b@mail.test>;, "
                          "undisclosed-recipients:;, plain@mail.test")
            << QStringList{QStringLiteral("\"Lovelace, Ada\" <ada@mail.test>"),
                           QStringLiteral("Mary Somerville <mary@mail.test>"),
                           QStringLiteral("Charles Babbage <charles@mail.test>"),
                           QStringLiteral("a@mail.test"),
                           QStringLiteral("B <b@mail.test>"),
                           QStringLiteral("plain@mail.test")};
    }

    void headerMailboxes()
    {
        QFETCH(QByteArray, value);
        QFETCH(QStringList, shown);
        // One value serves both fields: To keeps all mailboxes, while From keeps the first, with
        // its bare address in fromAddress.
        const MailContent::HeaderFields fields =
            MailContent::parseHeader("From: " + value + "\r\nTo: " + value + "\r\n");
        QCOMPARE(fields.to, shown);
        QCOMPARE(fields.from, shown.first());
        QCOMPARE(fields.fromAddress, MailHeaderText::mailboxes(value).first().address);
    }

    // Each charset's words read as their sender wrote them, whole, one line.
    void headerCharsets_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("read");
        // Made from the shared list, so a case added there is tested here and against Python
        // alike.
        for (const HeaderCase& row : headerCases())
            QTest::newRow(row.name) << row.field << row.value << row.read;
    }

    void headerCharsets()
    {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, value);
        QFETCH(QStringList, read);
        QCOMPARE(readAsField(field, value), read);
    }

    // The same values as Python's email package reads them: alike, except
    // where a row says how Python reads it (a control or a line separator
    // that it keeps, a character split between words that it loses).
    void headerCharsetsReadAsPython()
    {
        QByteArray input;
        // One line per case: the field in lower case, a blank, and the value in base64. The values
        // hold line ends and raw 8-bit bytes, which would otherwise break up the lines.
        for (const HeaderCase& row : headerCases())
            input += row.field.toLower() + ' ' + row.value.toBase64() + '\n';
        // Starts as a failure, so a run that leaves it unset does not pass the check below.
        int exitCode = -1;
        const QByteArray output = TestSupport::runWithInput(
            QStringLiteral("python3"), {TestSupport::fixture(QStringLiteral("mail/header_oracle.py"))}, input,
            &exitCode);
        QCOMPARE(exitCode, 0);
        const QList<QByteArray> answers = output.trimmed().split('\n');
        // Answers are matched to cases by position alone, so the numbers must agree before the
        // loop indexes both.
        QCOMPARE(answers.size(), headerCases().size());
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const HeaderCase& row = headerCases().at(i);
            const QJsonObject answer = QJsonDocument::fromJson(answers.at(i)).object();
            QStringList python;
            // Tested for presence, so that an answer for a From row does not add an empty subject
            // to the list.
            if (answer.contains(QLatin1String("subject")))
                python.append(answer.value(QLatin1String("subject")).toString());
            for (const QJsonValue mailbox : answer.value(QLatin1String("from")).toArray())
                python.append(mailbox[0].toString() + QLatin1Char('|') + mailbox[1].toString());
            // Called directly instead of through QCOMPARE so that a failure carries the name of
            // the case, which this test without rows would not show. The function does not leave
            // the test by itself, hence the return.
            if (!QTest::qCompare(python, row.python.isEmpty() ? row.read : row.python, row.name, "expected", __FILE__,
                                 __LINE__))
                return;
        }
    }

    void headerFieldsAndHtml()
    {
        QByteArray mail = TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/html.eml")));
        // The fixture holds placeholders for index and date; the 1 put in here is the one at the
        // end of the expected subject.
        mail.replace("%INDEX%", "1");
        mail.replace("%DATE%", "Tue, 05 Mar 2024 10:00:00 +0100");
        // Without a blank line indexOf would give -1, and the header passed on would be the first
        // 3 bytes.
        QVERIFY(mail.contains("\r\n\r\n"));
        const MailContent::HeaderFields fields = MailContent::parseHeader(mail.first(mail.indexOf("\r\n\r\n") + 4));
        QCOMPARE(fields.fromAddress, QStringLiteral("ada@mail.test"));
        QCOMPARE(fields.to, (QStringList{QStringLiteral("Charles Babbage <charles@mail.test>"),
                                         QStringLiteral("Mary Somerville <mary@mail.test>")}));
        QCOMPARE(fields.subject, QStringLiteral("Analytische Maschine – Entwürfe 1"));
        // The date is kept as a point in time: 10:00 at +0100 is 09:00 UTC.
        QCOMPARE(fields.date, QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
        QVERIFY(MailContent::htmlBody(mail).contains(QStringLiteral("Die Tabelle für <b>Bernoulli</b>")));
        // A mail without a Date field has an invalid date, not the current time.
        QVERIFY(!MailContent::parseHeader("Subject: none\r\n").date.isValid());
        QVERIFY(MailContent::htmlBody(TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/text.eml"))))
                    .isEmpty());
    }
};

// The application object comes without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestMailWire)
#include "tst_mail_wire.moc"
