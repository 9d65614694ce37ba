// The size limits of the text security tools: reading them from the start-up
// configuration, the measure of a text and the limit failure.

#include "core/textsecurity/SecurityLimits.h"

#include <QJsonDocument>
#include <QTest>

class TestSecurityLimits : public QObject
{
    Q_OBJECT

private slots:
    void configuredValues_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<qint64>("transformHash");
        QTest::addColumn<qint64>("analyze");
        QTest::addColumn<qint64>("externalSearch");
        QTest::addColumn<int>("dnsHostname");
        QTest::addColumn<int>("reverseDns");
        QTest::addColumn<int>("whois");

        const qint64 t = 4194304, a = 1048576, e = 2048;
        QTest::newRow("empty") << QByteArray("{}") << t << a << e << 253 << 45 << 253;
        QTest::newRow("no security keys")
            << QByteArray(R"({"limit": 5, "analyzeBytes": 7})") << t << a << e << 253 << 45 << 253;
        QTest::newRow("all lowered")
            << QByteArray(R"({"security.limit.transformHashBytes": 10, "security.limit.analyzeBytes": 20,
                "security.limit.externalSearchBytes": 30, "security.limit.dnsHostnameCharacters": 40,
                "security.limit.reverseDnsAddressCharacters": 10, "security.limit.whoisHostnameCharacters": 50})")
            << qint64(10) << qint64(20) << qint64(30) << 40 << 10 << 50;
        QTest::newRow("raised to the bounds")
            << QByteArray(R"({"security.limit.transformHashBytes": 134217728, "security.limit.analyzeBytes": 134217728,
                "security.limit.externalSearchBytes": 1048576, "security.limit.dnsHostnameCharacters": 253,
                "security.limit.reverseDnsAddressCharacters": 45, "security.limit.whoisHostnameCharacters": 253})")
            << qint64(134217728) << qint64(134217728) << qint64(1048576) << 253 << 45 << 253;
        // One above each bound keeps the default; the character limits cannot rise.
        QTest::newRow("one above the bounds")
            << QByteArray(R"({"security.limit.transformHashBytes": 134217729, "security.limit.analyzeBytes": 134217729,
                "security.limit.externalSearchBytes": 1048577, "security.limit.dnsHostnameCharacters": 254,
                "security.limit.reverseDnsAddressCharacters": 46, "security.limit.whoisHostnameCharacters": 254})")
            << t << a << e << 253 << 45 << 253;
        QTest::newRow("zero") << QByteArray(R"({"security.limit.analyzeBytes": 0})") << t << a << e << 253 << 45 << 253;
        QTest::newRow("negative") << QByteArray(R"({"security.limit.analyzeBytes": -5})") << t << a << e << 253 << 45
                                  << 253;
        QTest::newRow("fraction") << QByteArray(R"({"security.limit.analyzeBytes": 2.5})") << t << a << e << 253 << 45
                                  << 253;
        QTest::newRow("4096.0 is 4096") << QByteArray(R"({"security.limit.analyzeBytes": 4096.0})") << t << qint64(4096)
                                        << e << 253 << 45 << 253;
        QTest::newRow("string form") << QByteArray(R"({"security.limit.analyzeBytes": "4096"})") << t << a << e << 253
                                     << 45 << 253;
        QTest::newRow("other types")
            << QByteArray(R"({"security.limit.analyzeBytes": true, "security.limit.transformHashBytes": null,
                "security.limit.externalSearchBytes": [5], "security.limit.dnsHostnameCharacters": {"v": 5}})")
            << t << a << e << 253 << 45 << 253;
        QTest::newRow("huge number") << QByteArray(R"({"security.limit.transformHashBytes": 1e300})") << t << a << e
                                     << 253 << 45 << 253;
        // Only the dotted top-level keys count.
        QTest::newRow("nested form")
            << QByteArray(R"({"security": {"limit": {"analyzeBytes": 10, "transformHashBytes": 10}}})") << t << a << e
            << 253 << 45 << 253;
        // Each key is judged alone.
        QTest::newRow("one bad, one good")
            << QByteArray(R"({"security.limit.analyzeBytes": -1, "security.limit.reverseDnsAddressCharacters": 10})")
            << t << a << e << 253 << 10 << 253;
    }

    void configuredValues()
    {
        QFETCH(QByteArray, config);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(config, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const SecurityLimits::Policy policy = SecurityLimits::fromStartupConfig(document.object());
        QTEST(policy.transformHashBytes, "transformHash");
        QTEST(policy.analyzeBytes, "analyze");
        QTEST(policy.externalSearchBytes, "externalSearch");
        QTEST(policy.dnsHostnameCharacters, "dnsHostname");
        QTEST(policy.reverseDnsAddressCharacters, "reverseDns");
        QTEST(policy.whoisHostnameCharacters, "whois");
    }

    void utf8Size_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("size");
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("ascii") << QStringLiteral("abc") << qint64(3);
        QTest::newRow("three 3-byte characters") << QStringLiteral("€€€") << qint64(9);
        QTest::newRow("2048 two-byte characters") << QString(2048, QChar(0xE9)) << qint64(4096);
        QTest::newRow("outside the BMP") << QStringLiteral("😀") << qint64(4);
    }

    void utf8Size()
    {
        QFETCH(QString, text);
        QTEST(SecurityLimits::utf8Size(text), "size");
    }

    void limitError_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("error");
        QTest::newRow("message") << QStringLiteral("Selected text is too large")
                                 << QStringLiteral("Selected text is too large (actual: 5000000; limit: 4194304).");
        QTest::newRow("blank") << QStringLiteral("  \n")
                               << QStringLiteral("Selected text is too large (actual: 5000000; limit: 4194304).");
        QTest::newRow("trimmed") << QStringLiteral(" Too big ")
                                 << QStringLiteral("Too big (actual: 5000000; limit: 4194304).");
        // A place marker in the message is not filled in again.
        QTest::newRow("marker in message")
            << QStringLiteral("%2 big") << QStringLiteral("%2 big (actual: 5000000; limit: 4194304).");
    }

    void limitError()
    {
        QFETCH(QString, message);
        const SecurityResultMap map = SecurityLimits::limitError(message, 5000000, 4194304);
        QCOMPARE(map.keys(), (QStringList{"actual", "error", "errorCode", "limit", "result", "valid"}));
        QCOMPARE(map.value("valid"), QVariant(false));
        QCOMPARE(map.value("result"), QVariant(QString()));
        QTEST(map.value("error").toString(), "error");
        QCOMPARE(map.value("errorCode"), QVariant(QStringLiteral("selection_too_large")));
        QCOMPARE(map.value("actual"), QVariant(qint64(5000000)));
        QCOMPARE(map.value("limit"), QVariant(qint64(4194304)));
    }
};

QTEST_GUILESS_MAIN(TestSecurityLimits)

#include "tst_securitylimits.moc"
