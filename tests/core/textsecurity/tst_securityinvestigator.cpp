// The investigation previews: the class of a selected indicator, the search
// link of each public service with its path, search expression and escaping,
// the refusals, the DNS previews, the size limits, and the web host of each
// service as a setting (read from a services file this test writes).

#include "core/services/ServiceSettings.h"
#include "core/textsecurity/SecurityInvestigator.h"
#include "core/textsecurity/SecurityTools.h"

#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The services file of this test: one host moved, one broken.
const QString ShodanHost = QStringLiteral("shodan.example.test:8443");
const QString BrokenHybridAnalysisHost = QStringLiteral("www.hybrid-analysis.com/evil?x=");

QString host(int operation)
{
    switch (operation) {
    case 0:
        return QStringLiteral("www.virustotal.com");
    case 1:
        return QStringLiteral("www.google.com");
    case 4:
        return QStringLiteral("www.abuseipdb.com");
    case 5:
        return QStringLiteral("urlscan.io");
    case 6:
        return QStringLiteral("viz.greynoise.io");
    case 7:
        return ShodanHost;
    case 8:
        return QStringLiteral("otx.alienvault.com");
    case 10:
        return QStringLiteral("www.browserling.com");
    default:
        return QString();
    }
}

const QString AbuseIpDbRefusal =
    QStringLiteral("Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.");
const QString UrlScanRefusal =
    QStringLiteral("Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.");
const QString GreyNoiseRefusal = QStringLiteral("Enter a routable IPv4 address for GreyNoise.");
const QString OtxRefusal =
    QStringLiteral("Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.");
const QString BrowserlingRefusal = QStringLiteral("Enter an HTTP(S) URL without user information for Browserling.");

const QString Sha256Upper = QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
const QString Sha256 = Sha256Upper.toLower();

} // namespace

class TestSecurityInvestigator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        const QString path = m_folder.filePath(QStringLiteral("services.json"));
        const QByteArray settings =
            QStringLiteral("{\"%1\": \"%2\", \"%3\": \"%4\"}")
                .arg(QLatin1String(ServiceSettings::SecurityShodanHost), ShodanHost,
                     QLatin1String(ServiceSettings::SecurityHybridAnalysisHost), BrokenHybridAnalysisHost)
                .toUtf8();
        QVERIFY(TestSupport::writeBytes(path, settings));
        qputenv(ServiceSettings::EnvironmentVariable, path.toLocal8Bit());
        QCOMPARE(ServiceSettings::value(ServiceSettings::SecurityShodanHost), ShodanHost);
    }

    // text, code: the type the classification found, what the service receives,
    // the search expression and the link (path after the host), or the refusal.
    void searchLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("inputType");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("searchQuery");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");

        const QString ip = QStringLiteral("8.8.8.8");
        QTest::newRow("ipv4 VirusTotal") << " 8.8.8.8 " << 0 << "IPv4" << ip << ip << "/gui/search/8.8.8.8"
                                         << "";
        QTest::newRow("ipv4 Google") << ip << 1 << "IPv4" << ip << ip << "/search?q=8.8.8.8"
                                     << "";
        QTest::newRow("ipv4 AbuseIPDB") << ip << 4 << "IPv4" << ip << ip << "/check/8.8.8.8"
                                        << "";
        QTest::newRow("ipv4 URLScan") << ip << 5 << "IPv4" << ip << "ip:8.8.8.8"
                                      << "/search/#ip%3A8.8.8.8"
                                      << "";
        QTest::newRow("ipv4 GreyNoise") << " 8.8.8.8 " << 6 << "IPv4" << ip << ip << "/ip/8.8.8.8"
                                        << "";
        QTest::newRow("ipv4 Shodan") << ip << 7 << "IPv4" << ip << ip << "/host/8.8.8.8"
                                     << "";
        QTest::newRow("ipv4 OTX") << ip << 8 << "IPv4" << ip << ip << "/indicator/IPv4/8.8.8.8"
                                  << "";
        QTest::newRow("ipv4 Browserling") << ip << 10 << ""
                                          << ""
                                          << ""
                                          << "" << BrowserlingRefusal;
        // Private, shared, special and broadcast blocks never go to GreyNoise.
        for (const char* refused : {"10.0.0.1", "100.64.0.1", "192.0.0.8", "255.255.255.255", "2001:db8::1"})
            QTest::addRow("GreyNoise refuses %s", refused) << refused << 6 << ""
                                                           << ""
                                                           << ""
                                                           << "" << GreyNoiseRefusal;
        for (const char* accepted : {"100.128.0.1", "192.0.0.9", "192.0.0.10"})
            QTest::addRow("GreyNoise takes %s", accepted)
                << accepted << 6 << "IPv4" << accepted << accepted << QStringLiteral("/ip/") + accepted << "";

        const QString v6 = QStringLiteral("2001:db8::1");
        QTest::newRow("ipv6 OTX") << "2001:DB8:0::1" << 8 << "IPv6" << v6 << v6
                                  << "/browse/global/pulses?q=2001%3Adb8%3A%3A1"
                                  << "";
        QTest::newRow("ipv6 URLScan") << v6 << 5 << "IPv6" << v6 << "ip:2001\\:db8\\:\\:1"
                                      << "/search/#ip%3A2001%5C%3Adb8%5C%3A%5C%3A1"
                                      << "";

        const QString cidr = QStringLiteral("192.168.1.0/24");
        QTest::newRow("cidr AbuseIPDB") << cidr << 4 << "CIDR" << cidr << cidr << "/check-block/192.168.1.0%2F24"
                                        << "";
        QTest::newRow("cidr host bits AbuseIPDB")
            << "192.168.1.77/24" << 4 << "CIDR" << cidr << cidr << "/check-block/192.168.1.0%2F24"
            << "";
        QTest::newRow("cidr Shodan") << cidr << 7 << "CIDR" << cidr << "net:192.168.1.0/24"
                                     << "/search?query=net%3A192.168.1.0%2F24"
                                     << "";
        QTest::newRow("cidr URLScan") << cidr << 5 << "CIDR" << cidr << "ip:192.168.1.0\\/24"
                                      << "/search/#ip%3A192.168.1.0%5C%2F24"
                                      << "";
        QTest::newRow("cidr OTX") << cidr << 8 << ""
                                  << ""
                                  << ""
                                  << "" << OtxRefusal;
        QTest::newRow("cidr GreyNoise") << cidr << 6 << ""
                                        << ""
                                        << ""
                                        << "" << GreyNoiseRefusal;

        QTest::newRow("asn AbuseIPDB") << "as015169" << 4 << "ASN"
                                       << "AS15169"
                                       << "AS15169"
                                       << "/check/AS15169"
                                       << "";
        QTest::newRow("asn URLScan") << "AS15169" << 5 << "ASN"
                                     << "AS15169"
                                     << "asn:AS15169"
                                     << "/search/#asn%3AAS15169"
                                     << "";
        QTest::newRow("asn Shodan") << "AS15169" << 7 << "ASN"
                                    << "AS15169"
                                    << "asn:AS15169"
                                    << "/search?query=asn%3AAS15169"
                                    << "";
        QTest::newRow("asn OTX") << "AS15169" << 8 << ""
                                 << ""
                                 << ""
                                 << "" << OtxRefusal;

        const QString domain = QStringLiteral("evil-site.example");
        QTest::newRow("domain URLScan") << "Evil-Site.Example." << 5 << "Domain" << domain
                                        << "domain:evil\\-site.example"
                                        << "/search/#domain%3Aevil%5C-site.example"
                                        << "";
        QTest::newRow("domain AbuseIPDB") << domain << 4 << "Domain" << domain << domain << "/check/evil-site.example"
                                          << "";
        QTest::newRow("domain Shodan") << domain << 7 << "Domain" << domain << "hostname:evil-site.example"
                                       << "/search?query=hostname%3Aevil-site.example"
                                       << "";
        QTest::newRow("domain OTX") << domain << 8 << "Domain" << domain << domain
                                    << "/browse/global/pulses?q=evil-site.example"
                                    << "";
        QTest::newRow("defanged domain VirusTotal")
            << "evil-site[.]example" << 0 << "Domain" << domain << domain << "/gui/search/evil-site.example"
            << "";

        // A defanged URL is refanged first.
        const QString url = QStringLiteral("https://bad.example/a?b=1");
        const QString escapedUrl = QStringLiteral("https\\:\\/\\/bad.example\\/a\\?b\\=1");
        QTest::newRow("url Browserling") << "hxxps://bad[.]example/a?b=1" << 10 << "URL" << url << url
                                         << "/b/https%3A%2F%2Fbad.example%2Fa%3Fb%3D1"
                                         << "";
        QTest::newRow("url AbuseIPDB") << "hxxps://bad[.]example/a?b=1" << 4 << "URL"
                                       << "bad.example"
                                       << "bad.example"
                                       << "/check/bad.example"
                                       << "";
        QTest::newRow("url Shodan") << url << 7 << "URL"
                                    << "bad.example"
                                    << "hostname:bad.example"
                                    << "/search?query=hostname%3Abad.example"
                                    << "";
        QTest::newRow("url OTX") << url << 8 << "URL" << url << url
                                 << "/indicator/url/https%3A%2F%2Fbad.example%2Fa%3Fb%3D1"
                                 << "";
        QTest::newRow("url URLScan")
            << url << 5 << "URL" << url << QStringLiteral("task.url.keyword:%1 OR page.url.keyword:%1").arg(escapedUrl)
            << "/search/#task.url.keyword%3Ahttps%5C%3A%5C%2F%5C%2Fbad.example%5C%2Fa%5C%3Fb%5C%"
               "3D1%20OR%20page.url.keyword%3Ahttps%5C%3A%5C%2F%5C%2Fbad.example%5C%2Fa%5C%3Fb%"
               "5C%3D1"
            << "";
        QTest::newRow("url with an address host Shodan")
            << "http://[2001:db8::1]/x" << 7 << "URL" << v6 << v6 << "/host/2001%3Adb8%3A%3A1"
            << "";
        // User information makes a URL plain text.
        const QString withUser = QStringLiteral("https://user:secret@bad.example/");
        QTest::newRow("user information Browserling") << withUser << 10 << ""
                                                      << ""
                                                      << ""
                                                      << "" << BrowserlingRefusal;
        QTest::newRow("user information VirusTotal") << withUser << 0 << "Text" << withUser << withUser
                                                     << "/gui/search/https%3A%2F%2Fuser%3Asecret%40bad.example%2F"
                                                     << "";

        QTest::newRow("sha256 URLScan") << Sha256Upper << 5 << "SHA-256" << Sha256 << "hash:" + Sha256
                                        << "/search/#hash%3A" + Sha256 << "";
        QTest::newRow("sha256 OTX") << Sha256Upper << 8 << "SHA-256" << Sha256 << Sha256 << "/indicator/file/" + Sha256
                                    << "";
        const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("md5 URLScan") << md5 << 5 << ""
                                     << ""
                                     << ""
                                     << "" << UrlScanRefusal;
        QTest::newRow("md5 Shodan") << md5 << 7 << "MD5" << md5 << md5 << "/search?query=" + md5 << "";
        QTest::newRow("md5 AbuseIPDB") << md5 << 4 << ""
                                       << ""
                                       << ""
                                       << "" << AbuseIpDbRefusal;
        const QString sha512 = QString(128, QLatin1Char('a'));
        QTest::newRow("sha512 URLScan") << sha512 << 5 << ""
                                        << ""
                                        << ""
                                        << "" << UrlScanRefusal;
        QTest::newRow("sha512 OTX") << sha512 << 8 << ""
                                    << ""
                                    << ""
                                    << "" << OtxRefusal;

        const QString text = QStringLiteral("a b&c");
        QTest::newRow("text Google") << text << 1 << "Text" << text << text << "/search?q=a%20b%26c"
                                     << "";
        QTest::newRow("text Shodan") << text << 7 << "Text" << text << text << "/search?query=a%20b%26c"
                                     << "";
        QTest::newRow("text AbuseIPDB") << text << 4 << ""
                                        << ""
                                        << ""
                                        << "" << AbuseIpDbRefusal;
        QTest::newRow("unicode VirusTotal") << QStringLiteral("Straße") << 0 << "Text" << QStringLiteral("Straße")
                                            << QStringLiteral("Straße") << "/gui/search/Stra%C3%9Fe"
                                            << "";
    }

    void searchLinks()
    {
        QFETCH(QString, text);
        QFETCH(int, operation);
        QFETCH(QString, inputType);
        QFETCH(QString, query);
        QFETCH(QString, searchQuery);
        QFETCH(QString, path);
        QFETCH(QString, error);

        const SecurityResultMap map = SecurityInvestigator::preview(text, operation);
        QCOMPARE(map.value("operation").toInt(), operation);
        QCOMPARE(map.value("error").toString(), error);
        QCOMPARE(map.value("valid").toBool(), error.isEmpty());
        QCOMPARE(map.value("inputType").toString(), inputType);
        QCOMPARE(map.value("query").toString(), query);
        QCOMPARE(map.value("searchQuery").toString(), searchQuery);
        QVERIFY(!map.contains("errorCode"));
        QVERIFY(!map.value("provider").toString().isEmpty());
        if (!error.isEmpty()) {
            QCOMPARE(map.value("result").toString(), QString());
            QCOMPARE(map.value("url").toString(), QString());
            return;
        }
        const QString link = QStringLiteral("https://") + host(operation) + path;
        QCOMPARE(map.value("result").toString(), link);
        QCOMPARE(map.value("url").toString(), link);
        QCOMPARE(map.value("action").toString(), QStringLiteral("open"));
        QVERIFY(!map.contains("reverse"));
    }

    // What the classification makes of hostile and borderline texts, as code 0
    // (which takes every class) reports it.
    void classification_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inputType");
        QTest::newRow("ipv4") << "1.2.3.4"
                              << "IPv4";
        QTest::newRow("defanged ipv4") << "1[.]2[.]3[.]4"
                                       << "IPv4";
        // The platform reads these as 0.0.0.42, 127.0.0.1 and 8.1.1.1.
        QTest::newRow("bare number") << "42"
                                     << "Text";
        QTest::newRow("short form") << "127.1"
                                    << "Text";
        QTest::newRow("octal part") << "010.1.1.1"
                                    << "Text";
        QTest::newRow("zone") << "fe80::1%eth0"
                              << "Text";
        QTest::newRow("mapped ipv4") << "::ffff:1.2.3.4"
                                     << "IPv6";
        QTest::newRow("asn zero") << "AS0"
                                  << "Text";
        QTest::newRow("asn top") << "AS4294967295"
                                 << "Text";
        QTest::newRow("asn largest") << "AS4294967294"
                                     << "ASN";
        QTest::newRow("asn space") << "AS 15169"
                                   << "Text";
        QTest::newRow("ftp url") << "ftp://files.example/x"
                                 << "Text";
        QTest::newRow("single label") << "localhost"
                                      << "Text";
        QTest::newRow("final dot") << "example.com."
                                   << "Domain";
        QTest::newRow("two final dots") << "example.com.."
                                        << "Text";
        QTest::newRow("idn") << QStringLiteral("bücher.example") << "Domain";
        QTest::newRow("long label") << QString(64, QLatin1Char('a')) + ".example"
                                    << "Text";
        QTest::newRow("sha1") << QString(40, QLatin1Char('F')) << "SHA-1";
        QTest::newRow("hex of 33") << QString(33, QLatin1Char('a')) << "Text";
        QTest::newRow("email") << "someone@example.com"
                               << "Text";
        QTest::newRow("scoped url") << "http://[fe80::1%25eth0]/"
                                    << "Text";
    }

    void classification()
    {
        QFETCH(QString, text);
        QFETCH(QString, inputType);
        const SecurityResultMap map = SecurityInvestigator::preview(text, 0);
        QVERIFY(map.value("valid").toBool());
        QCOMPARE(map.value("inputType").toString(), inputType);
    }

    void dnsPreviews_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("outcome"); // the readiness sentence or the error
        QTest::addColumn<bool>("valid");

        QTest::newRow("name") << " Host.Example. " << 2 << "host.example"
                              << "Ready to resolve host.example." << true;
        QTest::newRow("single label") << "localhost" << 2 << "localhost"
                                      << "Ready to resolve localhost." << true;
        QTest::newRow("url") << "HTTPS://WWW.Example.com:8443/path?q=1" << 2 << "www.example.com"
                             << "Ready to resolve www.example.com." << true;
        QTest::newRow("defanged") << "hxxp://www[.]example[.]com" << 2 << "www.example.com"
                                  << "Ready to resolve www.example.com." << true;
        QTest::newRow("idn") << QStringLiteral("bücher.example") << 2 << "xn--bcher-kva.example"
                             << "Ready to resolve xn--bcher-kva.example." << true;
        QTest::newRow("address") << "8.8.8.8" << 2 << ""
                                 << "Enter a hostname; use Reverse DNS for an IP address." << false;
        QTest::newRow("label of 64") << QString(64, QLatin1Char('a')) + ".example" << 2 << ""
                                     << "Enter a valid hostname." << false;
        QTest::newRow("port without scheme") << "host.example:80" << 2 << ""
                                             << "Enter a valid hostname." << false;
        QTest::newRow("ftp") << "ftp://host.example" << 2 << ""
                             << "Enter a valid HTTP(S) URL without user information, or a hostname." << false;
        QTest::newRow("user information")
            << "https://user@host.example/" << 2 << ""
            << "Enter a valid HTTP(S) URL without user information, or a hostname." << false;
        QTest::newRow("blank name") << "   " << 2 << ""
                                    << "Enter a hostname." << false;
        QTest::newRow("reverse") << " 8.8.8.8 " << 3 << "8.8.8.8"
                                 << "Ready to perform a reverse DNS lookup for 8.8.8.8." << true;
        QTest::newRow("reverse ipv6") << "2001:DB8::0:1" << 3 << "2001:db8::1"
                                      << "Ready to perform a reverse DNS lookup for 2001:db8::1." << true;
        QTest::newRow("reverse defanged") << "8[.]8[.]8[.]8" << 3 << ""
                                          << "Enter a valid IPv4 or IPv6 address." << false;
        QTest::newRow("reverse zone") << "fe80::1%eth0" << 3 << ""
                                      << "Enter a valid IPv4 or IPv6 address." << false;
        QTest::newRow("reverse short form") << "127.1" << 3 << ""
                                            << "Enter a valid IPv4 or IPv6 address." << false;
        QTest::newRow("reverse blank") << " " << 3 << ""
                                       << "Enter a valid IPv4 or IPv6 address." << false;
        QTest::newRow("reverse of 46") << QString(46, QLatin1Char('1')) << 3 << ""
                                       << "The reverse DNS address is too long (46 characters; maximum 45)." << false;
    }

    void dnsPreviews()
    {
        QFETCH(QString, text);
        QFETCH(int, operation);
        QFETCH(QString, query);
        QFETCH(QString, outcome);
        QFETCH(bool, valid);
        const SecurityResultMap map = SecurityInvestigator::preview(text, operation);
        QCOMPARE(map.value("valid").toBool(), valid);
        QCOMPARE(map.value("query").toString(), query);
        QCOMPARE(map.value(valid ? "result" : "error").toString(), outcome);
        QCOMPARE(map.value("provider").toString(), QString());
        QCOMPARE(map.value("inputType").toString(), QString());
        QCOMPARE(map.value("action").toString(), valid ? QStringLiteral("run") : QString());
        if (valid)
            QCOMPARE(map.value("reverse").toBool(), operation == 3);
    }

    void limitsAndCodes()
    {
        // The external search limit counts UTF-8 bytes of the untrimmed text.
        const SecurityResultMap over = SecurityInvestigator::preview(QString(2049, QLatin1Char('a')), 0);
        QCOMPARE(over.value("errorCode").toString(), QStringLiteral("selection_too_large"));
        QCOMPARE(over.value("provider").toString(), QStringLiteral("VirusTotal"));
        QCOMPARE(over.value("actual").toLongLong(), 2049);
        QCOMPARE(over.value("limit").toLongLong(), 2048);
        QCOMPARE(over.value("error").toString(),
                 QStringLiteral("The external search input is too large (2049 UTF-8 bytes; maximum 2048)."));
        QVERIFY(SecurityInvestigator::preview(QString(2048, QLatin1Char('a')), 0).value("valid").toBool());
        QVERIFY(SecurityInvestigator::preview(QString(1024, QChar(0xE9)), 0).value("valid").toBool());
        QVERIFY(!SecurityInvestigator::preview(QString(1024, QChar(0xE9)) + 'a', 0).value("valid").toBool());

        SecurityLimits::Policy policy;
        policy.transformHashBytes = 10;
        policy.dnsHostnameCharacters = 12;
        const SecurityResultMap dnsInput = SecurityInvestigator::preview(QStringLiteral("a.example.com"), 2, policy);
        QCOMPARE(dnsInput.value("error").toString(),
                 QStringLiteral("The DNS input is too large (13 UTF-8 bytes; maximum 10)."));
        policy.transformHashBytes = 100;
        const SecurityResultMap name = SecurityInvestigator::preview(QStringLiteral(" a.example.com. "), 2, policy);
        QCOMPARE(name.value("errorCode").toString(), QStringLiteral("selection_too_large"));
        QCOMPARE(name.value("error").toString(),
                 QStringLiteral("The DNS hostname is too long (13 characters; maximum 12)."));
        QVERIFY(SecurityInvestigator::preview(QStringLiteral("ab.example.c"), 2, policy).value("valid").toBool());

        for (const int code : {11, -1}) {
            const SecurityResultMap map = SecurityInvestigator::preview(QStringLiteral("8.8.8.8"), code);
            QCOMPARE(map.value("error").toString(), QStringLiteral("Unsupported investigation operation."));
            QCOMPARE(map.value("provider").toString(), QString());
            QCOMPARE(map.value("operation").toInt(), code);
            QCOMPARE(map.size(), 10);
        }
        const SecurityResultMap blank = SecurityInvestigator::preview(QStringLiteral(" \t"), 0);
        QCOMPARE(blank.value("error").toString(), QStringLiteral("Enter text to investigate."));
        QCOMPARE(blank.value("provider").toString(), QStringLiteral("VirusTotal"));
    }

    // The facade passes its own limits; a web host setting that carries more
    // than a host and a port refuses the link instead of building another one.
    void facadeAndSettings()
    {
        SecurityTools tools;
        tools.configureLimits(QJsonObject{{SecurityLimits::ExternalSearchBytesKey, 4}});
        QCOMPARE(tools.securityInvestigationPreview(QStringLiteral("8.8.8.8"), 0).value("errorCode").toString(),
                 QStringLiteral("selection_too_large"));
        QVERIFY(tools.securityInvestigationPreview(QStringLiteral("8.8"), 1).value("valid").toBool());

        const SecurityResultMap refused = SecurityInvestigator::preview(QStringLiteral("8.8.8.8"), 9);
        QVERIFY(!refused.value("valid").toBool());
        QCOMPARE(refused.value("provider").toString(), QStringLiteral("Hybrid Analysis"));
        QVERIFY(refused.value("error").toString().contains(BrokenHybridAnalysisHost));
        QCOMPARE(refused.value("url").toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestSecurityInvestigator)
#include "tst_securityinvestigator.moc"
