// Value checks and URL classification of the social post metadata
// extraction: identifier tests, exact times (against Python's datetime), the
// URL sanitiser, portable references, candidates by format, and what a page
// URL names on each platform (served under the ".test" names of the services
// file).

#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialUrlClassification.h"
#include "forensics/social/SocialValueChecks.h"
#include "tests/forensics/social/SocialJsonText.h"
#include "tests/support/TestSupport.h"

#include <QJsonDocument>
#include <QTest>

// Runs tables of inputs through the identifier checks, time conversion, URL sanitiser, candidate
// builder and URL classifier, and compares each result with a listed one. Qt Test calls the
// private slots as tests: a slot whose name ends in "_data" fills a table first, then the slot of
// the same name runs once per row and fetches the columns by name. The slots share no state, so a
// row or a test can be added or run alone. The comparison with Python starts an external python3
// process on a script in the source tree, so it needs both to be present.
class TestSocialValues : public QObject
{
    Q_OBJECT

private slots:
    void identifiers();
    void exactTimes_data();
    void exactTimes();
    void exactTimesAgreeWithPython();
    void safeUrls_data();
    void safeUrls();
    void portableReferences();
    void candidates_data();
    void candidates();
    void classification_data();
    void classification();
    void usernames_data();
    void usernames();
};

// moc of Qt 6.4 misreads "//" inside raw string literals: it need not see the definitions.
#ifndef Q_MOC_RUN

namespace {

using SocialJsonText::object;
using SocialJsonText::value;

} // namespace

// Pins the length limits from both sides: token() takes 256 characters and refuses 257, digits()
// takes 128 and refuses 129. Empty text fails both.
void TestSocialValues::identifiers()
{
    QVERIFY(SocialMetadata::token(QStringLiteral("a.b-c_9")));
    QVERIFY(SocialMetadata::token(QString(256, QLatin1Char('a'))));
    // The last entry guards against a pattern anchored with "$", which also matches before a final
    // line feed and would let "abc\n" through.
    for (const QString& text : {QString(), QStringLiteral("a b"), QStringLiteral("\u00e9"),
                                QString(257, QLatin1Char('a')), QStringLiteral("abc\n")})
        QVERIFY2(!SocialMetadata::token(text), qPrintable(text));
    QVERIFY(SocialMetadata::digits(QStringLiteral("0")));
    QVERIFY(SocialMetadata::digits(QString(128, QLatin1Char('1'))));
    // U+0661 is the Arabic-Indic digit one, which Unicode-aware tests such as QChar::isDigit()
    // accept. Only ASCII 0 to 9 may pass here.
    for (const QString& text : {QString(), QStringLiteral("12a"), QString(129, QLatin1Char('1')),
                                QStringLiteral("123\n"), QStringLiteral("\u0661")})
        QVERIFY2(!SocialMetadata::digits(text), qPrintable(text));
}

void TestSocialValues::exactTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utc");
    // The offset is subtracted: 10:20 at +02:00 is 08:20 UTC. The fraction is carried over
    // untouched.
    QTest::newRow("offset") << "2024-03-05T10:20:30.120+02:00"
                            << "2024-03-05T08:20:30.120Z";
    QTest::newRow("no fraction") << "2024-03-05T10:20:30Z"
                                 << "2024-03-05T10:20:30.000Z";
    QTest::newRow("nine digits") << "2024-03-05T10:20:30.123456000Z"
                                 << "2024-03-05T10:20:30.123456Z";
    QTest::newRow("one digit") << "2024-03-05T10:20:30.5Z"
                               << "2024-03-05T10:20:30.500Z";
    QTest::newRow("100000000") << "2024-03-05T10:20:30.100000000Z"
                               << "2024-03-05T10:20:30.100Z";
    // Subtracting one hour from 00:30 on 1 January must carry through day, month and year.
    QTest::newRow("year back") << "2024-01-01T00:30:00+01:00"
                               << "2023-12-31T23:30:00.000Z";
    QTest::newRow("no zone") << "2024-03-05T10:20:30"
                             << "";
    QTest::newRow("blank for T") << "2024-03-05 10:20:30Z"
                                 << "";
    QTest::newRow("lower t") << "2024-03-05t10:20:30Z"
                             << "";
    QTest::newRow("lower z") << "2024-03-05T10:20:30z"
                             << "";
    QTest::newRow("no seconds") << "2024-03-05T10:20Z"
                                << "";
    // The form is right but the day does not exist; it must be refused, not rolled over to 1
    // March.
    QTest::newRow("30 February") << "2024-02-30T10:20:30Z"
                                 << "";
    QTest::newRow("hour 25") << "2024-02-03T25:20:30Z"
                             << "";
    // Leap-second notation is refused too, not turned into the next minute.
    QTest::newRow("second 60") << "2024-02-03T10:20:60Z"
                               << "";
    // One digit beyond the nine-digit fraction accepted above; the text is refused, not cut short.
    QTest::newRow("ten digits") << "2024-03-05T10:20:30.1234567890Z"
                                << "";
    QTest::newRow("line feed") << "2024-03-05T10:20:30Z\n"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
    // UTC years outside 1 to 9999 have no four-digit form.
    QTest::newRow("before year 1") << "0001-01-01T00:30:00+01:00"
                                   << "";
    // 23:30 at -01:00 is 00:30 UTC on 1 January of the year 10000, although the written year still
    // has four digits.
    QTest::newRow("after year 9999") << "9999-12-31T23:30:00-01:00"
                                     << "";
}

// Compares the text, not the instant, so a different number of fraction digits is a failure as
// well.
void TestSocialValues::exactTimes()
{
    QFETCH(QString, text);
    QFETCH(QString, utc);
    QCOMPARE(SocialMetadata::exactIsoUtc(text), utc);
}

// 10,000 generated time stamps with offsets agree with Python's datetime.
void TestSocialValues::exactTimesAgreeWithPython()
{
    // Starts at a failing value, so a run that never sets it cannot pass as success.
    int exitCode = -1;
    // The count given to the script must equal the one compared at the end of this test.
    const QByteArray lines = TestSupport::runWithInput(
        QStringLiteral("python3"),
        {TestSupport::sourceDir() + QStringLiteral("/tests/forensics/social/iso_oracle.py"), QStringLiteral("10000")},
        QByteArray(), &exitCode);
    QCOMPARE(exitCode, 0);
    int compared = 0;
    for (const QByteArray& line : lines.split('\n')) {
        if (line.isEmpty())
            continue;
        // Each line holds the input, a tab and the expected UTC text. QCOMPARE leaves the function
        // on failure, so the size check also keeps the two indexes below in range.
        const QList<QByteArray> parts = line.split('\t');
        QCOMPARE(parts.size(), 2);
        QCOMPARE(SocialMetadata::exactIsoUtc(QString::fromLatin1(parts[0])), QString::fromLatin1(parts[1]));
        ++compared;
    }
    // Without this count, a script that ended with 0 but printed nothing would pass, since the
    // loop would have compared nothing.
    QCOMPARE(compared, 10000);
}

// An empty "safe" column means the whole URL is refused. "keep" is the second argument of
// safeUrl() and decides whether the query keys that identify a post survive; other keys and the
// fragment go either way.
void TestSocialValues::safeUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("safe");
    QTest::newRow("ftp") << "ftp://facebook.test/a" << true << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << true << "";
    QTest::newRow("user") << "https://user@facebook.test/a" << true << "";
    QTest::newRow("user and password") << "https://user:pw@facebook.test/a" << true << "";
    // A port other than 80 or 443 is refused, even on a known host.
    QTest::newRow("port 8080") << "https://facebook.test:8080/a" << true << "";
    QTest::newRow("other host") << "https://example.test/a" << true << "";
    // The host ends with "facebook.test" as plain text, so a bare suffix comparison would accept
    // it; the match has to begin at a dot or at the start of the host.
    QTest::newRow("look-alike") << "https://notfacebook.test/a" << true << "";
    QTest::newRow("port 443") << "https://www.facebook.test:443/a?x=1#f" << true << "https://www.facebook.test:443/a";
    // Port 80 is accepted although it does not fit the https scheme, and an explicit port stays in
    // the result.
    QTest::newRow("port 80 https") << "https://tiktok.test:80/a" << false << "https://tiktok.test:80/a";
    QTest::newRow("query and fragment") << "https://instagram.test/p/x/?igsh=1#top" << true
                                        << "https://instagram.test/p/x/";
    // The kept keys come out in a fixed order, not that of the input: id=1 stands first in the URL
    // but story_fbid=2 leads the result. The unlisted key x is dropped.
    QTest::newRow("kept keys") << "https://facebook.test/permalink.php?id=1&story_fbid=2&x=3#f" << true
                               << "https://facebook.test/permalink.php?story_fbid=2&id=1";
    QTest::newRow("kept keys off") << "https://facebook.test/permalink.php?id=1&story_fbid=2&x=3#f" << false
                                   << "https://facebook.test/permalink.php";
    // A repeated key with equal values is written once. When the values differ, as in the next
    // row, nothing says which one is meant and the whole URL is refused.
    QTest::newRow("same value twice") << "https://facebook.test/watch?v=1&v=1" << true
                                      << "https://facebook.test/watch?v=1";
    QTest::newRow("two values") << "https://facebook.test/watch?v=1&v=2" << true << "";
    // With the keys switched off the query is dropped anyway, so conflicting values no longer
    // matter.
    QTest::newRow("two values off") << "https://facebook.test/watch?v=1&v=2" << false << "https://facebook.test/watch";
    // The same path and key as on Facebook, yet v is lost: which keys are kept depends on the
    // platform of the host.
    QTest::newRow("not facebook") << "https://instagram.test/watch?v=1" << true << "https://instagram.test/watch";
    QTest::newRow("upper-case host") << "https://WWW.Facebook.TEST/a" << true << "https://www.facebook.test/a";
    // The prefix has 22 characters, so this URL is 8214 long.
    QTest::newRow("too long") << "https://facebook.test/" + QString(8192, QLatin1Char('a')) << true << "";
}

void TestSocialValues::safeUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, keep);
    QFETCH(QString, safe);
    QCOMPARE(SocialMetadata::safeUrl(url, keep), safe);
}

// Accepted references come back unchanged: doubled slashes and "." segments are not normalised. A
// refused one gives an empty string.
void TestSocialValues::portableReferences()
{
    for (const char* ok : {"shots/a.png", "a//b", "a/./b"})
        QCOMPARE(SocialMetadata::portableReference(QString::fromLatin1(ok)), QString::fromLatin1(ok));
    // Covers absolute paths, a drive letter, backslashes, query and fragment marks, ".." in first
    // and middle place, a control character, empty text and a value that is not a string. For the
    // number 5 toString() is empty, so a failure on that entry prints no text.
    for (const QJsonValue& refused :
         {QJsonValue(QStringLiteral("/shots/a.png")), QJsonValue(QStringLiteral("C:/a")),
          QJsonValue(QStringLiteral("a\\b")), QJsonValue(QStringLiteral("a?b")), QJsonValue(QStringLiteral("a#b")),
          QJsonValue(QStringLiteral("../a")), QJsonValue(QStringLiteral("a/../b")), QJsonValue(QStringLiteral("a\tb")),
          QJsonValue(QString()), QJsonValue(5), QJsonValue(QString(513, QLatin1Char('a')))})
        QVERIFY2(SocialMetadata::portableReference(refused).isEmpty(), qPrintable(refused.toString()));
    // The longest accepted length; the list above refuses 513.
    QCOMPARE(SocialMetadata::portableReference(QString(512, QLatin1Char('a'))).size(), 512);
}

// The "raw" column is JSON text, so quotes are part of the case: R"("42")" is a string and "42" a
// number, and several formats treat the two differently.
void TestSocialValues::candidates_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("expected"); // members compared; {} when refused

    // The platform defaults to Instagram, so only rows whose result depends on another platform,
    // or on having none, name one.
    const auto row = [](const char* name, const QByteArray& raw, const char* field, const char* format,
                        const QByteArray& expected, const char* platform = "instagram") {
        QTest::newRow(name) << raw << QString::fromLatin1(field) << QString::fromLatin1(format)
                            << QString::fromLatin1(platform) << expected;
    };
    const QByteArray refused = "{}";
    row("count 0", R"("0")", "likeCount", "unsignedInteger", R"({"value":"0","status":"found"})");
    row("count 42", R"("42")", "likeCount", "unsignedInteger", R"({"value":"42","status":"found"})");
    // Quoted counts must be plain digits with no sign, blank or leading zero. The bare
    // 9007199254740992 is 2^53, one more than the largest accepted number: from there on a double
    // no longer tells neighbouring integers apart, so the value read might not be the value
    // written.
    for (const char* text :
         {R"("042")", R"("+42")", R"("-1")", R"(" 42")", R"("4.2")", "42.5", "-1", "9007199254740992", "true"})
        row(qPrintable(QStringLiteral("count %1").arg(QLatin1String(text))), text, "likeCount", "unsignedInteger",
            refused);
    // A 1 and 128 zeros make 129 digits. Quoted counts escape the 2^53 bound but not the length
    // limit.
    row("count 129 digits", "\"1" + QByteArray(128, '0') + "\"", "likeCount", "unsignedInteger", refused);
    // A JSON number is turned into text: "value" is a string whichever way the count was written.
    row("count number", "42", "likeCount", "unsignedInteger", R"({"value":"42","status":"found"})");
    row("count 2^53-1", "9007199254740991", "likeCount", "unsignedInteger", R"({"value":"9007199254740991"})");
    // Only a real JSON boolean is accepted; the next two rows refuse the text "true" and the
    // number 1.
    row("boolean", "true", "isAd", "boolean", R"({"value":"true","status":"found"})");
    row("boolean text", R"("true")", "isAd", "boolean", refused);
    row("boolean number", "1", "isAd", "boolean", refused);
    // This format takes strings only, while numericId further down accepts the bare number 12.
    row("stringId number", "123", "profileId", "stringId", refused);
    row("stringId text", R"("123")", "profileId", "stringId", R"({"value":"123"})");
    // What the four identifier formats have in common: a minus sign, nothing but zeros, an inner
    // blank and 257 characters are refused. "007" passes with its zeros, because an identifier is
    // text and 7 would be a different one. Row names use the first eight bytes, which keeps the
    // long case readable.
    for (const char* format : {"id", "numericId", "instagramMediaId", "stringId"}) {
        for (const QByteArray& text : {QByteArray(R"("-5")"), QByteArray(R"("000")"), QByteArray(R"("1 2")"),
                                       "\"" + QByteArray(257, '1') + "\""})
            row(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(format), QString::fromLatin1(text.left(8)))), text,
                "postId", format, refused);
        row(qPrintable(QStringLiteral("%1 007").arg(QLatin1String(format))), R"("007")", "postId", format,
            R"({"value":"007"})");
    }
    row("numericId letters", R"("12a")", "postId", "numericId", refused);
    row("numericId number", "12", "postId", "numericId", R"({"value":"12","status":"found"})");
    row("id fraction", "1.5", "postId", "id", refused);
    row("text number", "5", "postText", "text", refused);
    // Surrounding blanks are evidence of what the page held and are not trimmed; text made of
    // blanks alone is refused.
    row("text blanks kept", R"("  hi  ")", "postText", "text", R"({"value":"  hi  "})");
    row("text blanks only", R"("   ")", "postText", "text", refused);
    // The doubled backslashes leave JSON escapes for the parser to decode: an em space and a
    // no-break space. Testing for ASCII blanks alone would miss them.
    row("text unicode blanks only", "\"\\u2003\\u00a0\"", "postText", "text", refused);
    row("text 4096", "\"" + QByteArray(4096, 'a') + "\"", "postText", "text", R"({"status":"found"})");
    // One character over the limit; the text is refused rather than cut to 4096.
    row("text 4097", "\"" + QByteArray(4097, 'a') + "\"", "postText", "text", refused);
    row("text null", "null", "postText", "text", refused);

    // Second 1700000000 is 22:13:20 UTC on 14 November 2023. The text, number and exponent forms
    // must all lead to these same members.
    const QByteArray unix =
        R"({"value":"2023-11-14T22:13:20.000Z","utc":"2023-11-14T22:13:20.000Z","unit":"unixSeconds",)"
        R"("precision":"second","status":"found"})";
    row("unix number", "1700000000", "publishedAt", "unixSeconds", unix);
    row("unix text", R"("1700000000")", "publishedAt", "unixSeconds", unix);
    // Unresolved is not the same as refused: a candidate exists and states why it has no time,
    // whereas a refused value gives an empty object.
    const QByteArray unresolved =
        R"({"value":"","utc":"","unit":"unknown","precision":"unknown","status":"unresolved",)"
        R"("reason":"not_explicit_absolute_time"})";
    // Second -62135596800 is midnight on 1 January of year 1, the earliest time with a four-digit
    // year. One second less cannot be written and stays unresolved.
    row("unix before year 1", "-62135596801", "publishedAt", "unixSeconds", unresolved);
    row("unix year 1", "-62135596800", "publishedAt", "unixSeconds", R"({"value":"0001-01-01T00:00:00.000Z"})");
    // A JSON number holds no written form: 1.7e9 is the whole number 1700000000.
    row("unix exponent", "1.7e9", "publishedAt", "unixSeconds", unix);
    // A fractional number is refused outright, unlike whole numbers that are merely out of range.
    row("unix fraction", "1700000000.5", "publishedAt", "unixSeconds", refused);
    // Twenty digits exceed a 64-bit integer; the conversion must notice this and not wrap to some
    // plausible date.
    row("unix overflow", R"("99999999999999999999")", "publishedAt", "unixSeconds", unresolved);
    // The value is padded to .500, so "fractionalDigits" records that the source wrote just one
    // digit, and "rawValue" keeps its exact text.
    row("iso fraction", R"("2024-03-05T10:20:30.5Z")", "publishedAt", "iso8601",
        R"({"value":"2024-03-05T10:20:30.500Z","precision":"fractional_second","fractionalDigits":1,"unit":"iso8601",)"
        R"("rawValue":"2024-03-05T10:20:30.5Z","format":"iso8601"})");
    row("iso second", R"("2024-03-05T10:20:30+01:00")", "publishedAt", "iso8601",
        R"({"value":"2024-03-05T09:20:30.000Z","precision":"second"})");
    row("iso without zone", R"("2024-03-05T10:20:30")", "publishedAt", "iso8601", unresolved);
    // This format never yields a time; it preserves the text as found with status "unresolved".
    row("raw time", R"("yesterday")", "publishedAt", "rawTime",
        R"({"rawValue":"yesterday","status":"unresolved","format":"rawTime"})");
    // The identifier formats refuse "-5"; the same text must pass for a time.
    row("time no identifier checks", R"("-5")", "publishedAt", "rawTime", R"({"rawValue":"-5"})");

    // The URL is a valid Facebook one, but the row runs with the default platform, and a profile
    // URL has to belong to the platform being read.
    row("profile URL of other platform", R"("https://www.facebook.test/some.user")", "profileUrl", "profileUrl",
        refused);
    // On profile.php the id is the only thing naming the profile, so it stays while sk and the
    // fragment go.
    row("profile.php keeps id", R"("https://www.facebook.test/profile.php?id=123&sk=about#x")", "profileUrl",
        "profileUrl", R"({"value":"https://www.facebook.test/profile.php?id=123"})", "facebook");
    // An id of zero, two different ids, no id and an id with a letter all leave no single profile
    // to name.
    for (const char* query : {"id=0", "id=12&id=13", "sk=about", "id=1a"})
        row(qPrintable(QStringLiteral("profile.php %1").arg(QLatin1String(query))),
            QByteArray(R"("https://www.facebook.test/profile.php?)") + query + "\"", "profileUrl", "profileUrl",
            refused, "facebook");
    // Here the path names the profile, so even id and v, which the sanitiser can keep on Facebook
    // URLs, are dropped.
    row("profile path loses query", R"("https://facebook.test/some.name?id=5&v=1")", "profileUrl", "profileUrl",
        R"({"value":"https://facebook.test/some.name"})", "facebook");
    row("profile URL without platform", R"("https://facebook.test/some.name")", "profileUrl", "profileUrl", refused,
        "");
}

// Builds the smallest rule and origin that candidateValue() needs, then checks the listed members
// only; members a row does not mention are free to differ.
void TestSocialValues::candidates()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, field);
    QFETCH(QString, format);
    QFETCH(QString, platform);
    QFETCH(QByteArray, expected);
    const QJsonObject where{{QStringLiteral("kind"), QStringLiteral("script_json")}};
    const QJsonObject rule{{QStringLiteral("name"), field}, {QStringLiteral("format"), format}};
    const QJsonObject candidate = SocialMetadata::candidateValue(value(raw), rule, where, platform);
    const QJsonObject wanted = object(expected);
    // Must come before the loop: looping over an empty object compares nothing, so a refusal row
    // would pass whatever came back.
    if (wanted.isEmpty()) {
        QVERIFY2(candidate.isEmpty(), QJsonDocument(candidate).toJson());
        return;
    }
    // Comparing JSON values also compares their types: the string "42" does not equal the number
    // 42.
    for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it)
        QVERIFY2(candidate.value(it.key()) == it.value(),
                 qPrintable(it.key() + QLatin1Char(' ') + QJsonDocument(candidate).toJson()));
    // The origin passed in must come back as the single entry of the list, with nothing added or
    // changed.
    QCOMPARE(candidate.value(QStringLiteral("provenance")).toArray(), QJsonArray{where});
    // The time rows all use the field "publishedAt"; no other field may carry a raw copy beside
    // its value.
    if (field != QLatin1String("publishedAt"))
        QVERIFY(!candidate.contains(QStringLiteral("rawValue")));
}

void TestSocialValues::classification_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("expected"); // the whole classification, or its members that matter

    // The URL doubles as the row name, so a failure shows its input directly.
    const auto row = [](const char* url, const QByteArray& expected) {
        QTest::newRow(url) << QString::fromLatin1(url) << expected;
    };
    row("https://www.facebook.test/somepage/posts/1234567890",
        R"({"status":"direct","platform":"facebook","type":"post","id":"1234567890","url":"https://www.facebook.test/somepage/posts/1234567890"})");
    row("https://facebook.test/somepage/posts/pfbid0abc", R"({"status":"direct","id":"pfbid0abc"})");
    // A post identifier is either digits or starts with "pfbid"; other words are not taken as one.
    // The platform and sanitised URL are still reported.
    row("https://facebook.test/somepage/posts/hello",
        R"({"status":"unsupported","platform":"facebook","url":"https://facebook.test/somepage/posts/hello"})");
    // The post number is good, but the page name decodes to text with a blank, which makes the
    // whole URL unsupported.
    row("https://facebook.test/some%20page/posts/123", R"({"status":"unsupported","platform":"facebook"})");
    row("https://facebook.test/groups/mygroup/permalink/42/", R"({"status":"direct","type":"group_post","id":"42"})");
    row("https://facebook.test/groups/mygroup/posts/pfbid0x",
        R"({"status":"direct","type":"group_post","id":"pfbid0x"})");
    // story_fbid becomes the post's "id", while the URL's own id parameter survives only inside
    // "url". The next row shows that this parameter alone names no post.
    row("https://facebook.test/permalink.php?story_fbid=123&id=456&ref=x",
        R"({"status":"direct","type":"post","id":"123","url":"https://facebook.test/permalink.php?story_fbid=123&id=456"})");
    row("https://facebook.test/permalink.php?id=456", R"({"status":"unsupported","platform":"facebook"})");
    row("https://facebook.test/watch?v=99", R"({"status":"direct","type":"video","id":"99"})");
    row("https://facebook.test/watch/?v=99", R"({"status":"direct","type":"video","id":"99"})");
    row("https://facebook.test/video/video.php?v=7", R"({"status":"direct","type":"video","id":"7"})");
    row("https://facebook.test/reel/55", R"({"status":"direct","type":"reel","id":"55"})");
    row("https://facebook.test/page.name/videos/77", R"({"status":"direct","type":"video","id":"77"})");
    // Conflicting values make the sanitiser refuse the URL, so no platform is reported either.
    row("https://facebook.test/permalink.php?story_fbid=1&story_fbid=2", R"({"status":"unsupported"})");
    // Instagram posts are named by "shortcode", not "id", and its letter case is kept because it
    // is significant.
    row("https://www.instagram.test/p/Cx1y2Z/",
        R"({"status":"direct","platform":"instagram","type":"post","shortcode":"Cx1y2Z","url":"https://www.instagram.test/p/Cx1y2Z/"})");
    row("https://instagram.test/reel/Cx1/", R"({"status":"direct","type":"reel","shortcode":"Cx1"})");
    row("https://instagram.test/tv/Cx1", R"({"status":"direct","type":"video","shortcode":"Cx1"})");
    // The path segment is case-sensitive here, whereas Profile.PHP on Facebook is accepted further
    // down.
    row("https://instagram.test/P/Cx1", R"({"status":"unsupported","platform":"instagram"})");
    row("https://instagram.test/p/Cx1/extra", R"({"status":"unsupported","platform":"instagram"})");
    // A direct post keeps the user name as written, "Some.User"; a profile page of the same user
    // gives "some.user", with the original case left only in "url".
    row("https://www.tiktok.test/@Some.User/video/987",
        R"({"status":"direct","platform":"tiktok","type":"video","id":"987","username":"Some.User","url":"https://www.tiktok.test/@Some.User/video/987"})");
    row("https://tiktok.test/@Some.User/photo/5", R"({"status":"direct","type":"photo","id":"5"})");
    row("https://tiktok.test/@Some.User/video/abc", R"({"status":"unsupported","platform":"tiktok"})");
    // A short link carries a code that is not a post identifier, so it is reported as a share
    // without an "id". The bare /t below has no code and is unsupported.
    row("https://tiktok.test/t/ZSabc/",
        R"({"status":"share","platform":"tiktok","url":"https://tiktok.test/t/ZSabc/"})");
    row("https://tiktok.test/t", R"({"status":"unsupported","platform":"tiktok"})");
    row("https://facebook.test/share/p/abc", R"({"status":"share","platform":"facebook"})");
    row("https://instagram.test/share/anything", R"({"status":"share","platform":"instagram"})");
    row("https://tiktok.test/share/anything", R"({"status":"share","platform":"tiktok"})");
    row("https://tiktok.test/@Some.User",
        R"({"status":"profile","platform":"tiktok","type":"profile","username":"some.user","url":"https://tiktok.test/@Some.User"})");
    row("https://tiktok.test/@Some.User/", R"({"status":"profile","username":"some.user"})");
    // An empty path segment is not skipped, so a doubled slash stops the match.
    row("https://tiktok.test//@Some.User", R"({"status":"unsupported","platform":"tiktok"})");
    row("https://tiktok.test/someuser", R"({"status":"unsupported","platform":"tiktok"})");
    row("https://facebook.test/profile.php?id=100004",
        R"({"status":"profile","platform":"facebook","type":"profile","id":"100004","url":"https://facebook.test/profile.php?id=100004"})");
    row("https://facebook.test/Profile.PHP?id=5", R"({"status":"profile","id":"5"})");
    // Near misses for profiles: ids that are missing or not a plain number, a second trailing
    // slash, names of digits only, reserved page names in either case, a .php page, misplaced
    // dots, and a name followed by a kept query key. The last Instagram name has 31 characters.
    for (const char* url :
         {"https://facebook.test/profile.php?id=0123", "https://facebook.test/profile.php?id=abc",
          "https://facebook.test/profile.php", "https://facebook.test/Some.Name//", "https://facebook.test/123456789",
          "https://facebook.test/login", "https://facebook.test/LOGIN", "https://facebook.test/name.php",
          "https://facebook.test/a..b", "https://facebook.test/.name", "https://facebook.test/name?v=1",
          "https://instagram.test/explore", "https://instagram.test/Accounts", "https://instagram.test/user.",
          "https://instagram.test/abcdefghijabcdefghijabcdefghija"})
        row(url, R"({"status":"unsupported"})");
    row("https://facebook.test/Some.Name",
        R"({"status":"profile","platform":"facebook","type":"profile","username":"some.name","url":"https://facebook.test/Some.Name"})");
    row("https://facebook.test/Some.Name/", R"({"status":"profile","username":"some.name"})");
    row("https://instagram.test/some_user", R"({"status":"profile","username":"some_user"})");
    row("https://instagram.test/_x_", R"({"status":"profile","username":"_x_"})");
    row("https://WWW.TIKTOK.TEST/@a/video/1", R"({"status":"direct","platform":"tiktok"})");
    // Subdomains of any depth belong to the service, as long as the host ends with its name after
    // a dot.
    row("https://deep.sub.instagram.test/p/x", R"({"status":"direct","platform":"instagram"})");
    row("https://notfacebook.test/somepage/posts/1", R"({"status":"unsupported"})");
    // The service name at the start of a host proves nothing; this host belongs to evil.test. In
    // the next row the service name is merely the user part before "@", and the host is again
    // evil.test.
    row("https://facebook.test.evil.test/somepage/posts/1", R"({"status":"unsupported"})");
    row("https://facebook.test@evil.test/somepage/posts/1", R"({"status":"unsupported"})");
    row("https://user@facebook.test/somepage/posts/1", R"({"status":"unsupported"})");
    row("ftp://facebook.test/somepage/posts/1", R"({"status":"unsupported"})");
    row("https://facebook.test:8080/somepage/posts/1", R"({"status":"unsupported"})");
    // Without a scheme this is a relative path and has no host to compare.
    row("facebook.test", R"({"status":"unsupported"})");
    row("", R"({"status":"unsupported"})");
}

// Status and members as listed; a refused URL is {"status": "unsupported"}
// alone, and "share" or "unsupported" carry nothing but platform and url.
void TestSocialValues::classification()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, expected);
    const QJsonObject classification = SocialPostMetadata::classifyUrl(url);
    const QJsonObject wanted = object(expected);
    // Members that a row leaves out are not compared here; the key checks below catch surplus ones
    // where the set is fixed.
    for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it)
        QVERIFY2(
            classification.value(it.key()) == it.value(),
            qPrintable(it.key() + QLatin1Char(' ') + QJsonDocument(classification).toJson(QJsonDocument::Compact)));
    const QString status = classification.value(QStringLiteral("status")).toString();
    // keys() returns sorted names, so the lists compared here must be in alphabetical order.
    if (!classification.contains(QStringLiteral("platform")))
        QCOMPARE(classification.keys(), QStringList{QStringLiteral("status")});
    else if (status == QLatin1String("share") || status == QLatin1String("unsupported"))
        QCOMPARE(classification.keys(), (QStringList{"platform", "status", "url"}));
    // Ensures that a direct result can be traced to a post even in rows that list only status and
    // platform, such as the upper-case TikTok host.
    if (status == QLatin1String("direct"))
        QVERIFY(classification.contains(QStringLiteral("id")) || classification.contains(QStringLiteral("shortcode")));
}

// The same name can be good on one platform and bad on another, so each rule is shown per
// platform: Facebook refuses underscores, Instagram allows them, and TikTok also allows hyphens
// and doubled dots.
void TestSocialValues::usernames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("fb a.b") << "a.b"
                            << "facebook" << true;
    QTest::newRow("fb 64 letters") << QString(64, QLatin1Char('a')) << "facebook" << true;
    // Digits alone are refused as a Facebook name, matching the classification of
    // facebook.test/123456789 as unsupported.
    QTest::newRow("fb digits") << "123"
                               << "facebook" << false;
    QTest::newRow("fb a..b") << "a..b"
                             << "facebook" << false;
    QTest::newRow("fb a_b") << "a_b"
                            << "facebook" << false;
    QTest::newRow("fb 65") << QString(65, QLatin1Char('a')) << "facebook" << false;
    QTest::newRow("ig a_b.c") << "a_b.c"
                              << "instagram" << true;
    QTest::newRow("ig _") << "_"
                          << "instagram" << true;
    QTest::newRow("ig a..b") << "a..b"
                             << "instagram" << false;
    QTest::newRow("ig .a") << ".a"
                           << "instagram" << false;
    QTest::newRow("ig a.") << "a."
                           << "instagram" << false;
    QTest::newRow("tt a-b.c_d") << "a-b.c_d"
                                << "tiktok" << true;
    QTest::newRow("tt a..b") << "a..b"
                             << "tiktok" << true;
    QTest::newRow("tt empty") << ""
                              << "tiktok" << false;
    QTest::newRow("tt 257") << QString(257, QLatin1Char('a')) << "tiktok" << false;
    // No rule applies without a platform, so even a plain name is refused.
    QTest::newRow("no platform") << "abc"
                                 << "" << false;
}

void TestSocialValues::usernames()
{
    QFETCH(QString, name);
    QFETCH(QString, platform);
    QFETCH(bool, accepted);
    QCOMPARE(SocialMetadata::profileUsername(name, platform), accepted);
}

#endif

// Creates a QCoreApplication, so the tests run without a display. The include below is needed
// because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestSocialValues)
#include "tst_social_values.moc"
