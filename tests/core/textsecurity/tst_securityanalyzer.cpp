// The analysis of selected text: identification of the text type, indicator
// extraction with its copy lists and CSV rows, JSON Web Token decoding, and the
// analysis limit. Addresses are confirmed by Python's ipaddress, tokens by
// base64.urlsafe_b64decode and json.

#include "core/textsecurity/SecurityAnalyzer.h"
#include "core/textsecurity/SecurityIndicatorsExport.h"
#include "tests/core/textsecurity/TextSecurityTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace TextSecurityTestSupport;

namespace {

// A token of the header {"alg":"HS256","typ":"JWT"} and a three-claim payload.
const QString Token = QStringLiteral("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
                                     "eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ."
                                     "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c");

// Reads one group from the nested "indicators" map. A missing key gives an empty list, just like a
// group without findings, so the key names themselves are checked in extractionFromReport.
QStringList listOf(const SecurityResultMap& map, const QString& key)
{
    return map.value("indicators").toMap().value(key).toStringList();
}

} // namespace

// Qt Test calls each slot once per row of its _data slot. The rows go through
// SecurityAnalyzer::transform, whose second argument picks the operation: 0 extracts indicators, 1
// identifies the text type, 2 decodes a JWT. All slots share one Python process in m_python, which
// starts at the first question and ends with this object.
class TestSecurityAnalyzer : public QObject
{
    Q_OBJECT

    Python m_python;

private slots:
    // The expected summary is the whole result text, so a row fixes the ranking and the confidence
    // words as well as the primary type. A text with one reading has no "Also plausible" part.
    void identification_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::newRow("defanged URL") << "hxxps://evidence[.]example[.]com/case/page.html"
                                      << "Primary: URL (High)";
        QTest::newRow("IPv4 address") << "192.168.0.1"
                                      << "Primary: IPv4 address (High)";
        QTest::newRow("IPv6 loopback") << "::1"
                                       << "Primary: IPv6 address (High)";
        // The blank in front and the line break behind must be trimmed before the digits are
        // counted. The 32 digits are also plausible Base64, because hexadecimal digits belong to
        // its alphabet and 32 is a multiple of four.
        QTest::newRow("32 hexadecimal digits") << " 741bbfe6375f736d064a3e23f004676d\n"
                                               << "Primary: Hash (MD5) (Medium)\n\nAlso plausible:\n"
                                                  "- Hexadecimal data (Low)\n- Base64 data (Low)";
        QTest::newRow("64 hexadecimal digits")
            << "A934D8D273E44F15CCDDBCD7180CF99D0FFF719ACFF064F0B080299F9CD83E41"
            << "Primary: Hash (SHA-256) (Medium)\n\nAlso plausible:\n- Hexadecimal data (Low)\n- Base64 data (Low)";
        // Four digits are too short for a hash, but the even length allows hexadecimal and the
        // multiple of four allows Base64. The next row drops one digit and loses both readings.
        QTest::newRow("abcd") << "abcd"
                              << "Primary: Hexadecimal data (Low)\n\nAlso plausible:\n- Base64 data (Low)";
        QTest::newRow("abc") << "abc"
                             << "Primary: Plain text (Low)";
        QTest::newRow("JSON Web Token") << Token << "Primary: JWT (High)";
        // The segment e30 is Base64URL for {}, so header and payload are empty JSON objects, which
        // is enough for a JWT. Three dotted labels ending in letters also read as a host name,
        // hence the second match.
        QTest::newRow("JWT that is also a domain") << "e30.e30.abc"
                                                   << "Primary: JWT (High)\n\nAlso plausible:\n- Domain (Medium)";
        // JWT segments carry no padding, and "=" cannot stand in a host name either, so one added
        // character removes both readings of the row above.
        QTest::newRow("JWT with padding") << "e30=.e30.abc"
                                          << "Primary: Plain text (Low)";
        // W10 is Base64URL for [], valid JSON but no object. The JWT reading falls away and the
        // host name reading becomes the primary one.
        QTest::newRow("JWT with an array payload") << "e30.W10.abc"
                                                   << "Primary: Domain (Medium)";
        QTest::newRow("JSON array") << "[1, \"two\", {\"three\": 3}]"
                                    << "Primary: JSON (High)";
        QTest::newRow("JSON object") << "{\"case\": \"C-1\"}"
                                     << "Primary: JSON (High)";
        // A lone JSON string is a valid JSON document, yet only arrays and objects count as JSON
        // here; otherwise any quoted word would be reported as JSON.
        QTest::newRow("JSON string") << "\"quoted\""
                                     << "Primary: Plain text (Low)";
        // A bare number is no address: the platform's parser would read it as 0.0.48.57.
        QTest::newRow("bare number") << "12345"
                                     << "Primary: Plain text (Low)";
        // Two digits make one whole byte, so this reads as hexadecimal, while 12345 above has an
        // odd digit and does not. Two characters are no multiple of four, so Base64 is not
        // offered.
        QTest::newRow("bare even number") << "42"
                                          << "Primary: Hexadecimal data (Low)";
        QTest::newRow("octal-looking address") << "010.1.1.1"
                                               << "Primary: Plain text (Low)";
        QTest::newRow("host name") << "evidence.example"
                                   << "Primary: Domain (Medium)";
        QTest::newRow("host name with final dot") << "evidence.example."
                                                  << "Primary: Plain text (Low)";
        QTest::newRow("defanged e-mail address") << "analyst[@]example[.]org"
                                                 << "Primary: Email address (High)";
        QTest::newRow("canonical Base64") << "SGVsbG8sIHdvcmxkIQ=="
                                          << "Primary: Base64 data (Low)";
        // One letter differs from the row above. Before "==" the last letter gives only its top
        // two bits to the byte: Q is 010000, with four zero bits left over, but R is 010001. Both
        // would decode to the same text, so only the form with zero bits is accepted.
        QTest::newRow("Base64 with stray bits") << "SGVsbG8sIHdvcmxkIR=="
                                                << "Primary: Plain text (Low)";
        // The length of eight is a multiple of four, so only the position of the first "=" gives
        // this text away.
        QTest::newRow("Base64 with misplaced padding") << "SGk=SGk="
                                                       << "Primary: Plain text (Low)";
    }

    // Beyond the summary text, this checks that the parts of the map agree: "types" and "matches"
    // run in parallel, the first entry is the only primary one, and scores never rise down the
    // list.
    void identification()
    {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        const SecurityResultMap map = SecurityAnalyzer::transform(text, 1);
        QCOMPARE(map.value("valid"), QVariant(true));
        QCOMPARE(map.value("error"), QVariant(QString()));
        QCOMPARE(map.value("result").toString(), summary);
        const QStringList types = map.value("types").toStringList();
        const QVariantList matches = map.value("matches").toList();
        QCOMPARE(matches.size(), types.size());
        // value(0) gives an empty string for an empty list, so a result without types ends in a
        // failed comparison and not in an access out of range.
        QCOMPARE(map.value("primaryType").toString(), types.value(0));
        QCOMPARE(map.value("primaryConfidence"), matches.value(0).toMap().value("confidence"));
        // Starts above a score of 100 so that the first match passes; after that each score is
        // held against the one before it. Equal scores are allowed.
        int previousScore = 101;
        for (qsizetype i = 0; i < matches.size(); ++i) {
            const QVariantMap match = matches.at(i).toMap();
            QCOMPARE(match.value("type").toString(), types.at(i));
            QCOMPARE(match.value("primary").toBool(), i == 0);
            QVERIFY(match.value("score").toInt() <= previousScore);
            previousScore = match.value("score").toInt();
        }
    }

    void identificationOfNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks and line breaks") << "  \n\t \r\n";
    }

    // The whole map is compared, so a refusal may carry no further key such as "types" or
    // "matches".
    void identificationOfNothing()
    {
        QFETCH(QString, text);
        QCOMPARE(SecurityAnalyzer::transform(text, 1),
                 (SecurityResultMap{
                     {"valid", false}, {"result", QString()}, {"error", QStringLiteral("Enter text to analyze.")}}));
    }

    // Fixes the numbers behind the confidence words: 70 is Medium and 20 is Low. The score of the
    // middle match is not fixed here; the order check in identification only keeps it between the
    // two.
    void identificationScores()
    {
        const SecurityResultMap map =
            SecurityAnalyzer::transform(QStringLiteral("741bbfe6375f736d064a3e23f004676d"), 1);
        QCOMPARE(map.value("types").toStringList(), (QStringList{"Hash (MD5)", "Hexadecimal data", "Base64 data"}));
        const QVariantList matches = map.value("matches").toList();
        QCOMPARE(matches.value(0).toMap(),
                 (QVariantMap{{"type", "Hash (MD5)"}, {"score", 70}, {"confidence", "Medium"}, {"primary", true}}));
        QCOMPARE(matches.value(2).toMap(),
                 (QVariantMap{{"type", "Base64 data"}, {"score", 20}, {"confidence", "Low"}, {"primary", false}}));
        QCOMPARE(map.value("primaryConfidence"), QVariant("Medium"));
    }

    // The table has no expected column, because Python's answer for each address is the
    // expectation. A new case needs only its text, which must hold no blank since the "same"
    // question splits at blanks.
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        // Valid IPv6 rows test the short form as well. 2001:DB8:0:0:0:0:0:1 must be reported as
        // 2001:db8::1, the tie in 2001:db8:0:0:1:0:0:1 shortens the first run to give
        // 2001:db8::1:0:0:1, and the lone zero in 2001:db8:0:1:1:1:1:1 stays.
        for (const char* address : {"192.168.0.1",
                                    "0.0.0.0",
                                    "255.255.255.255",
                                    "10.0.0.255",
                                    "010.1.1.1",
                                    "1.2.3.04",
                                    "256.1.1.1",
                                    "2001:DB8:0:0:0:0:0:1",
                                    "2001:0db8:0000:0000:0000:0000:0000:0001",
                                    "FE80::0001",
                                    "2001:db8:0:0:1:0:0:1",
                                    "2001:db8:0:1:1:1:1:1",
                                    "1::",
                                    "::",
                                    "::1",
                                    "1:2:3:4:5:6:7:8",
                                    "1:2:3:4:5:6:7::",
                                    "1:2:3:4:5:6:7",
                                    "2001:db8:85a3::8a2e:370:7334",
                                    "::ffff:c000:280",
                                    "1:2:3:4:5:6:7:8:9",
                                    "12345::1",
                                    "00:1a:2b:3c:4d:5e"})
            QTest::newRow(address) << QString::fromLatin1(address);
    }

    // An address is reported, and identified, exactly when Python's ipaddress
    // reads it; the text reported is the same address, and for all but the
    // mixed IPv4-mapped form the same text Python writes.
    void addresses()
    {
        QFETCH(QString, address);
        const QByteArray answer = m_python.ask("address", address.toUtf8());
        const QStringList expected = QString::fromUtf8(answer).split(QLatin1Char(' '));
        QVERIFY(!expected.isEmpty());
        // Extraction has to find the address between other words, while identification gets it as
        // the whole text. Both must agree with Python, so the two paths cannot drift apart.
        const SecurityResultMap extracted = SecurityAnalyzer::transform(QStringLiteral("at ") + address + " now", 0);
        const QStringList reported = listOf(extracted, "ipAddresses");
        const QString primary = SecurityAnalyzer::transform(address, 1).value("primaryType").toString();
        // A refused text may still be identified as something else, such as plain text, so only
        // type names containing "address" are ruled out.
        if (expected.first() == QLatin1String("-")) {
            QCOMPARE(reported, QStringList());
            QVERIFY(!primary.contains(QLatin1String("address")));
            return;
        }
        QCOMPARE(reported.size(), 1);
        QCOMPARE(primary, expected.first() == QLatin1String("4") ? QStringLiteral("IPv4 address")
                                                                 : QStringLiteral("IPv6 address"));
        // This also catches a Python process that gives no proper answer: its message starts with
        // "!" and can never equal "True".
        const QByteArray same = m_python.ask("same", (reported.first() + QLatin1Char(' ') + address).toUtf8());
        QCOMPARE(same, QByteArray("True"));
        if (expected.value(2) == QLatin1String("plain"))
            QCOMPARE(reported.first(), expected.value(1));
    }

    // Follows one report through every output built from the same findings: the groups, the count,
    // both copy lists, the listing and the CSV rows. All of them keep the order URLs, domains, IP
    // addresses, e-mail addresses, hashes.
    void extractionFromReport()
    {
        const QString report = fixtureText(QStringLiteral("textsecurity/incident-report.txt"));
        QVERIFY(!report.isEmpty());
        const SecurityResultMap map = SecurityAnalyzer::transform(report, 0);
        QCOMPARE(map.value("valid"), QVariant(true));
        const QStringList urls{"https://login.example-bank.com/verify?id=42&lang=en", "http://203.0.113.7/payload.exe",
                               "https://cdn.example.net/a(1).js"};
        // URL hosts come first, even when the host is an address, then the host of the e-mail
        // address, then other dotted names. Names such as payload.exe and invoice.pdf are listed
        // too, since a file name has the same shape as a domain.
        const QStringList domains{"login.example-bank.com", "203.0.113.7", "cdn.example.net",     "example-mail.com",
                                  "billing.alerts",         "payload.exe", "support.example.org", "invoice.pdf"};
        const QStringList addresses{"203.0.113.7", "198.51.100.23", "2001:db8::1"};
        const QStringList emails{"Billing.Alerts@example-mail.com"};
        const QStringList hashes{"741bbfe6375f736d064a3e23f004676d", "ca118f05d354d16d50ffe2f421abce38d8bacffc",
                                 "a934d8d273e44f15ccddbcd7180cf99d0fff719acff064f0b080299f9cd83e41"};
        // A QVariantMap returns its keys sorted, so this list is alphabetical and differs from the
        // order of the groups in the listing.
        QCOMPARE(map.value("indicators").toMap().keys(),
                 (QStringList{"domains", "emailAddresses", "hashes", "ipAddresses", "urls"}));
        QCOMPARE(listOf(map, "urls"), urls);
        QCOMPARE(listOf(map, "domains"), domains);
        QCOMPARE(listOf(map, "ipAddresses"), addresses);
        QCOMPARE(listOf(map, "emailAddresses"), emails);
        QCOMPARE(listOf(map, "hashes"), hashes);
        QCOMPARE(map.value("count"), QVariant(qint64(18)));

        const QStringList all = urls + domains + addresses + emails + hashes;
        QCOMPARE(map.value("copyAll").toString(), all.join(QLatin1Char('\n')));
        QStringList defanged;
        for (const QString& value : all)
            defanged << SecurityAnalyzer::defangText(value);
        QCOMPARE(map.value("copyDefanged").toString(), defanged.join(QLatin1Char('\n')));
        // The expected list above is built with defangText itself, so these two literals tie the
        // result to a fixed notation.
        QVERIFY(defanged.first() == QLatin1String("hxxps://login[.]example-bank[.]com/verify?id=42&lang=en"));
        QVERIFY(defanged.contains(QLatin1String("Billing[.]Alerts[@]example-mail[.]com")));

        const QString listing = map.value("result").toString();
        QVERIFY(listing.startsWith("URLs (3)\nhttps://login.example-bank.com/verify?id=42&lang=en\n"));
        QVERIFY(listing.contains("\n\nDomains (8)\nlogin.example-bank.com\n"));
        QVERIFY(listing.contains("\n\nIP addresses (3)\n203.0.113.7\n198.51.100.23\n2001:db8::1\n\n"));
        QVERIFY(listing.contains("\n\nEmail addresses (1)\nBilling.Alerts@example-mail.com\n\n"));
        // Only the listing names the algorithm after a hash; the copy lists hold the bare value,
        // so it can be pasted elsewhere.
        QVERIFY(listing.endsWith("\n\nHashes (3)\n741bbfe6375f736d064a3e23f004676d (MD5)\n"
                                 "ca118f05d354d16d50ffe2f421abce38d8bacffc (SHA-1)\n"
                                 "a934d8d273e44f15ccddbcd7180cf99d0fff719acff064f0b080299f9cd83e41 (SHA-256)"));

        const QStringList rows = map.value("csv").toString().split(QStringLiteral("\r\n"));
        // One header, 18 values and the empty piece that split leaves after the final line break.
        QCOMPARE(rows.size(), 1 + 18 + 1);
        QCOMPARE(rows.first(), QStringLiteral("\"type\",\"spreadsheet_safe_value\",\"value_utf8_base64\""));
        QCOMPARE(rows.last(), QString());
        QCOMPARE(rows.at(1),
                 QStringLiteral("\"url\",\"https://login.example-bank.com/verify?id=42&lang=en\","
                                "\"aHR0cHM6Ly9sb2dpbi5leGFtcGxlLWJhbmsuY29tL3ZlcmlmeT9pZD00MiZsYW5nPWVu\""));
        // Row numbers follow the groups: 1 to 3 are URLs, 4 to 11 domains, 12 to 14 addresses, 15
        // the e-mail address and 16 to 18 the hashes. The type column is finer than the groups and
        // tells IPv4 from IPv6 and the hash algorithms apart.
        QCOMPARE(rows.at(4).section(QLatin1Char(','), 0, 0), QStringLiteral("\"domain\""));
        QCOMPARE(rows.at(12).section(QLatin1Char(','), 0, 0), QStringLiteral("\"ipv4\""));
        QCOMPARE(rows.at(14).section(QLatin1Char(','), 0, 0), QStringLiteral("\"ipv6\""));
        QCOMPARE(rows.at(15).section(QLatin1Char(','), 0, 0), QStringLiteral("\"email\""));
        QCOMPARE(rows.at(16).section(QLatin1Char(','), 0, 0), QStringLiteral("\"md5\""));
        QCOMPARE(rows.at(17).section(QLatin1Char(','), 0, 0), QStringLiteral("\"sha1\""));
        QCOMPARE(rows.at(18).section(QLatin1Char(','), 0, 0), QStringLiteral("\"sha256\""));
    }

    void extraction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("domains");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QStringList>("emails");
        QTest::addColumn<QStringList>("hashes");
        using L = QStringList;
        // The closing parenthesis and the full stop belong to the sentence and are cut off. The
        // next row keeps its closing parenthesis, because the opening one lies inside the URL.
        QTest::newRow("URL in parentheses ending a sentence")
            << "(see https://example.com/x)." << L{"https://example.com/x"} << L{"example.com"} << L() << L() << L();
        QTest::newRow("balanced parentheses in the path")
            << "read https://en.wikipedia.org/wiki/Foo_(bar) first" << L{"https://en.wikipedia.org/wiki/Foo_(bar)"}
            << L{"en.wikipedia.org"} << L() << L() << L();
        // Paths are case-sensitive, so /X and /x are two URLs and only the exact repeat is
        // dropped. The shared host appears once.
        QTest::newRow("path case differs, repeated URL")
            << "https://a.example/X https://a.example/x https://a.example/x"
            << L{"https://a.example/X", "https://a.example/x"} << L{"a.example"} << L() << L() << L();
        // The notation is undone before the search, and the scheme is reported in lower case.
        QTest::newRow("defanged URL") << "HXXPS://files[.]example[.]org/a b" << L{"https://files.example.org/a"}
                                      << L{"files.example.org"} << L() << L() << L();
        // The host of a URL goes into the domains without its port, and into the addresses as well
        // when it is one. In the IPv6 row below it also loses its brackets.
        QTest::newRow("address as URL host") << "http://192.0.2.1:8080/x" << L{"http://192.0.2.1:8080/x"}
                                             << L{"192.0.2.1"} << L{"192.0.2.1"} << L() << L();
        QTest::newRow("IPv6 URL host") << "http://[2001:db8::5]/x" << L{"http://[2001:db8::5]/x"} << L{"2001:db8::5"}
                                       << L{"2001:db8::5"} << L() << L();
        // The two spellings count as one address. The first local part is kept as written and the
        // host is put in lower case. The local part ann.lee also looks like a domain and is listed
        // after the real host.
        QTest::newRow("e-mail addresses differing in case")
            << "Ann.Lee@Example.org wrote to ann.lee@example.ORG" << L() << L{"example.org", "ann.lee"} << L()
            << L{"Ann.Lee@example.org"} << L();
        // The leading =, + and - are part of the address and must survive extraction. They are
        // made harmless for spreadsheets only in the CSV, see spreadsheetSafeRows.
        QTest::newRow("e-mail local part with formula characters")
            << "=cmd@x.example +ann@x.example -bob@x.example" << L() << L{"x.example"} << L()
            << L{"=cmd@x.example", "+ann@x.example", "-bob@x.example"} << L();
        QTest::newRow("octet above 255") << "host 300.1.1.1 and 1.2.3.4.5" << L() << L() << L() << L() << L();
        QTest::newRow("times and MAC addresses")
            << "12:34:56 00:1a:2b:3c:4d:5e fe80::1" << L() << L() << L{"fe80::1"} << L() << L();
        QTest::newRow("40 and 41 digits") << "ca118f05d354d16d50ffe2f421abce38d8bacffc "
                                             "ca118f05d354d16d50ffe2f421abce38d8bacffc0"
                                          << L() << L() << L() << L() << L{"ca118f05d354d16d50ffe2f421abce38d8bacffc"};
        // Neither length is a supported hash, and a long run must not be cut into shorter ones,
        // although 96 digits would hold three MD5 values.
        QTest::newRow("48 and 96 digits")
            << QString(48, QLatin1Char('a')) + " " + QString(96, QLatin1Char('b')) << L() << L() << L() << L() << L();
        // Groups are searched independently of each other, so a hash that is part of a URL is
        // reported in both.
        QTest::newRow("hash inside a URL") << "https://x.example/741bbfe6375f736d064a3e23f004676d"
                                           << L{"https://x.example/741bbfe6375f736d064a3e23f004676d"} << L{"x.example"}
                                           << L() << L() << L{"741bbfe6375f736d064a3e23f004676d"};
        // The run is 600,000 characters long and holds no domain. The search must get past it in
        // reasonable time and still find the name behind it.
        QTest::newRow("domain scan after a long dotted run")
            << QStringLiteral("x@") + QString(QStringLiteral("1.")).repeated(300000) + QStringLiteral(" tail.example")
            << L() << L{"tail.example"} << L() << L() << L();
        // A host name label has at most 63 characters. The label of 64 is left out and the valid
        // rest of the name is reported.
        QTest::newRow("label of 64 characters")
            << QString(64, QLatin1Char('z')) + ".example.org" << L() << L{"example.org"} << L() << L() << L();
    }

    void extraction()
    {
        QFETCH(QString, text);
        const SecurityResultMap map = SecurityAnalyzer::transform(text, 0);
        QTEST(listOf(map, "urls"), "urls");
        QTEST(listOf(map, "domains"), "domains");
        QTEST(listOf(map, "ipAddresses"), "addresses");
        QTEST(listOf(map, "emailAddresses"), "emails");
        QTEST(listOf(map, "hashes"), "hashes");
        // Ties the flag to the findings: rows that expect five empty groups must come back as not
        // valid.
        const qint64 count = map.value("count").toLongLong();
        QCOMPARE(map.value("valid").toBool(), count > 0);
    }

    void extractionFindsNothing()
    {
        const SecurityResultMap map = SecurityAnalyzer::transform(QStringLiteral("nothing to report here"), 0);
        QCOMPARE(map.value("valid"), QVariant(false));
        QCOMPARE(map.value("error"), QVariant(QStringLiteral("No supported indicators were found.")));
        QCOMPARE(map.value("result"), QVariant(QString()));
        QCOMPARE(map.value("count"), QVariant(qint64(0)));
        const QVariantMap indicators = map.value("indicators").toMap();
        // All five groups are present even when empty, so a reader of the map need not test for
        // them. The copy lists and the CSV are left out instead, as there is nothing to copy.
        QCOMPARE(indicators.size(), 5);
        for (const QVariant& list : indicators)
            QVERIFY(list.toStringList().isEmpty());
        for (const char* key : {"copyAll", "copyDefanged", "csv"})
            QVERIFY(!map.contains(key));
    }

    // One URL with a plain host: two groups, two copy lines, three CSV rows.
    void extractionOfOneUrl()
    {
        const SecurityResultMap map = SecurityAnalyzer::transform(QStringLiteral("go to http://intranet/login now"), 0);
        QCOMPARE(map.value("count"), QVariant(qint64(2)));
        QCOMPARE(map.value("result").toString(),
                 QStringLiteral("URLs (1)\nhttp://intranet/login\n\nDomains (1)\nintranet"));
        QCOMPARE(map.value("copyAll").toString(), QStringLiteral("http://intranet/login\nintranet"));
        QCOMPARE(map.value("copyDefanged").toString(), QStringLiteral("hxxp://intranet/login\nintranet"));
        QCOMPARE(map.value("csv").toString(),
                 QStringLiteral("\"type\",\"spreadsheet_safe_value\",\"value_utf8_base64\"\r\n"
                                "\"url\",\"http://intranet/login\",\"aHR0cDovL2ludHJhbmV0L2xvZ2lu\"\r\n"
                                "\"domain\",\"intranet\",\"aW50cmFuZXQ=\"\r\n"));
    }

    // A local part that starts like a formula gets an apostrophe in the second
    // column; the Base64 column keeps the exact address.
    void spreadsheetSafeRows()
    {
        const SecurityResultMap map = SecurityAnalyzer::transform(QStringLiteral("=1+2@x.example"), 0);
        const QStringList rows = map.value("csv").toString().split(QStringLiteral("\r\n"));
        // Row 0 is the header and row 1 the domain x.example, so the address is in row 2.
        QCOMPARE(rows.at(2), QStringLiteral("\"email\",\"'=1+2@x.example\",\"PTErMkB4LmV4YW1wbGU=\""));
        QCOMPARE(QByteArray::fromBase64("PTErMkB4LmV4YW1wbGU="), QByteArray("=1+2@x.example"));
        // A quote inside a field is doubled, as CSV requires; otherwise it would end the field
        // early.
        QCOMPARE(SecurityIndicatorsExport::csvField(QStringLiteral("say \"hi\"")),
                 QStringLiteral("\"say \"\"hi\"\"\""));
        for (const char* start : {"=", "+", "-", "@", "\t", "\n", "\r"})
            QCOMPARE(SecurityIndicatorsExport::spreadsheetSafeValue(QLatin1String(start) + "x"),
                     QLatin1Char('\'') + QLatin1String(start) + "x");
        // Only the first character decides, so an equals sign further on stays as it is, and an
        // empty value gets no apostrophe.
        QCOMPARE(SecurityIndicatorsExport::spreadsheetSafeValue(QStringLiteral("x=1")), QStringLiteral("x=1"));
        QCOMPARE(SecurityIndicatorsExport::spreadsheetSafeValue(QString()), QString());
    }

    void jwt()
    {
        const SecurityResultMap map = SecurityAnalyzer::transform(QStringLiteral("\n  ") + Token + "\t\n", 2);
        QCOMPARE(map.value("valid"), QVariant(true));
        QCOMPARE(map.value("error"), QVariant(QString()));
        // Python's reading of the same segments.
        const QStringList parts = Token.split(QLatin1Char('.'));
        // Only header and payload are JSON. The signature is raw bytes and is compared below as
        // the text of its segment.
        for (int part = 0; part < 2; ++part) {
            const QByteArray decoded = m_python.ask("jwtpart", parts.at(part).toUtf8());
            const QString ours = map.value(part == 0 ? "header" : "payload").toString();
            // The texts differ in layout and may differ in key order, so both are parsed and
            // compared as objects.
            QCOMPARE(QJsonDocument::fromJson(ours.toUtf8()).object(), QJsonDocument::fromJson(decoded).object());
            QVERIFY(ours.contains(QLatin1String("\n    \""))); // indented
        }
        QCOMPARE(map.value("signature").toString(), parts.at(2));
        QCOMPARE(map.value("warning").toString(), QStringLiteral("Signature not verified."));
        // The three values go into a single arg call, which fills all places at once; chained
        // calls would also replace a "%2" that came in with the token's own text.
        QCOMPARE(map.value("result").toString(),
                 QStringLiteral("Header:\n%1\n\nPayload:\n%2\n\nSignature:\n%3\n\nSignature not verified.")
                     .arg(map.value("header").toString(), map.value("payload").toString(), parts.at(2)));
    }

    // The rows follow the order of the checks: empty text, number of segments, Base64URL, then
    // JSON. Each message names the segment at fault.
    void jwtRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << " \n"
                               << "Enter a JWT to decode.";
        QTest::newRow("two segments") << "e30.e30"
                                      << "A JWT must contain exactly three non-empty segments.";
        QTest::newRow("empty signature") << "e30.e30."
                                         << "A JWT must contain exactly three non-empty segments.";
        // Decoding does not undo defanging. The dots inside the brackets still split the text into
        // three segments, "e30[", "]e30[" and "]abc", so the count passes and the header fails on
        // its bracket.
        QTest::newRow("defanged dots") << "e30[.]e30[.]abc"
                                       << "The JWT header is not valid Base64URL data.";
        QTest::newRow("header with padding") << "e30=.e30.abc"
                                             << "The JWT header is not valid Base64URL data.";
        // The "+" belongs to the standard Base64 alphabet; Base64URL writes "-" in its place.
        QTest::newRow("payload standard alphabet") << "e30.e3+.abc"
                                                   << "The JWT payload is not valid Base64URL data.";
        // Three characters carry 18 bits for two bytes, so the last two bits must be zero. The c
        // of abc is 011100 and passes, the d is 011101 and is refused.
        QTest::newRow("signature stray bits") << "e30.e30.abd"
                                              << "The JWT signature is not valid Base64URL data.";
        // The segment decodes without error to the word nope, so the refusal comes from the JSON
        // step.
        QTest::newRow("header not JSON") << "bm9wZQ.e30.abc"
                                         << "The JWT header is not a valid JSON object.";
        QTest::newRow("payload array") << "e30.W10.abc"
                                       << "The JWT payload is not a valid JSON object.";
    }

    void jwtRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // The whole map is compared, so nothing decoded is handed out when a later segment fails,
        // even if the header was good.
        QCOMPARE(SecurityAnalyzer::transform(text, 2),
                 (SecurityResultMap{{"valid", false}, {"result", QString()}, {"error", error}}));
    }

    void analysisLimitAndCodes_data()
    {
        QTest::addColumn<int>("code");
        for (const int code : {0, 1, 2, 3, -1})
            QTest::addRow("code %d", code) << code;
    }

    // The size is checked before the code: a text one byte over the limit is
    // refused whatever the code, a text of exactly the limit is analysed.
    void analysisLimitAndCodes()
    {
        QFETCH(int, code);
        SecurityLimits::Policy limits;
        limits.analyzeBytes = 10;
        // The text has 10 characters but 11 UTF-8 bytes, because é takes two. A check that counted
        // characters would let it pass.
        const SecurityResultMap over = SecurityAnalyzer::transform(QStringLiteral("é.exampleX"), code, limits);
        QCOMPARE(over.value("valid"), QVariant(false));
        QCOMPARE(over.value("result"), QVariant(QString()));
        QCOMPARE(over.value("error").toString(),
                 QStringLiteral("Text is too large to analyze (11 UTF-8 bytes; maximum 10)."));
        QCOMPARE(over.value("errorCode"), QVariant(QStringLiteral("selection_too_large")));
        QCOMPARE(over.value("actual"), QVariant(qint64(11)));
        QCOMPARE(over.value("limit"), QVariant(qint64(10)));

        const SecurityResultMap within = SecurityAnalyzer::transform(QStringLiteral("ab.example"), code, limits);
        QVERIFY(!within.contains("errorCode"));
        // At exactly 10 bytes the code decides. Codes 0 and 1 find a domain in ab.example and
        // succeed. Code 2 refuses it because it is no JWT, so for that code only the missing
        // "errorCode" is checked.
        if (code == 3 || code == -1)
            QCOMPARE(within, (SecurityResultMap{{"valid", false},
                                                {"result", QString()},
                                                {"error", QStringLiteral("Unsupported analysis operation.")}}));
        else if (code != 2)
            QCOMPARE(within.value("valid"), QVariant(true));
    }

    // Both expected columns start from the text column: "refanged" is the result for the text
    // itself, not for its defanged form.
    void defangAndRefang_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("defanged");
        QTest::addColumn<QString>("refanged");
        // Every dot is bracketed, even the one that ends a sentence. HTTP becomes hxxp in lower
        // case, so a round trip would not restore its case, and ftp keeps its scheme.
        QTest::newRow("sentence") << "Mail ann@x.org. See HTTP://x.org/a.b, ftp://y.org."
                                  << "Mail ann[@]x[.]org[.] See hxxp://x[.]org/a[.]b, ftp://y[.]org[.]"
                                  << "Mail ann@x.org. See HTTP://x.org/a.b, ftp://y.org.";
        // The notations (.) and {.} are brought to the one form [.], while [.] and [@] stay as
        // they are and get no second pair of brackets.
        QTest::newRow("already defanged in part") << "hxxps://a[.]b.c (.)d{.}e [@]"
                                                  << "hxxps://a[.]b[.]c [.]d[.]e [@]"
                                                  << "https://a.b.c .d.e @";
        QTest::newRow("hxxp not before ://") << "hxxp:/x hxxpx://y"
                                             << "hxxp:/x hxxpx://y"
                                             << "hxxp:/x hxxpx://y";
        // The scheme counts only at the start of a word, so http inside a longer word is left
        // alone.
        QTest::newRow("no word boundary") << "ahttp://x"
                                          << "ahttp://x"
                                          << "ahttp://x";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    // Defanging twice changes nothing more; refanging undoes only the notations.
    void defangAndRefang()
    {
        QFETCH(QString, text);
        QFETCH(QString, defanged);
        QCOMPARE(SecurityAnalyzer::defangText(text), defanged);
        QCOMPARE(SecurityAnalyzer::defangText(defanged), defanged);
        QTEST(SecurityAnalyzer::refangText(text), "refanged");
    }
};

// Runs the slots under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestSecurityAnalyzer)

#include "tst_securityanalyzer.moc"
