// Certificates and chains described as JSON, checked against what openssl says
// of the same certificates, and the rules for ports, times and values.

#include "browser/timelines/TlsCertificateDescription.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QSslCertificateExtension>
#include <QTest>
#include <QTimeZone>

namespace Tls = TlsCertificateDescription;

// Checks the functions that turn certificates, chains, ports, times and variant values into JSON
// or text. The expected values for fingerprints, serial numbers and the chain digest come from the
// openssl program run on the same files, so an error shared with Qt's reading would still show.
// The certificates are made once, before the other slots, and the tests then only read them.
// Table-driven tests take their rows from the slot of the same name ending in _data, which Qt Test
// runs first.
class TestTlsCertificateDescription : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void certificateObjects_data();
    void certificateObjects();
    void alternativeNamesByKind();
    void undecodableKeyIsNoKey();
    void displayNames_data();
    void displayNames();
    void chainDigest();
    void effectivePort_data();
    void effectivePort();
    void normalizedValues_data();
    void normalizedValues();
    void times();

private:
    // Made once in initTestCase; the test slots look certificates up in it by file name.
    TestCertificates m_certificates;
};

void TestTlsCertificateDescription::initTestCase()
{
    // When this fails, Qt Test skips the test functions, so none of them runs without its
    // certificates.
    QVERIFY(m_certificates.make());
}

void TestTlsCertificateDescription::certificateObjects_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("selfSigned");
    // Together the rows cover RSA and EC keys, and issued as well as self-signed certificates. The
    // length is the key size in bits.
    QTest::newRow("leaf") << "leaf.pem"
                          << "RSA" << 2048 << false;
    QTest::newRow("intermediate") << "intermediate-a.pem"
                                  << "EC" << 256 << false;
    QTest::newRow("root") << "root.pem"
                          << "RSA" << 2048 << true;
    QTest::newRow("units only") << "units.pem"
                                << "EC" << 384 << true;
}

void TestTlsCertificateDescription::certificateObjects()
{
    QFETCH(QString, file);
    QFETCH(QString, algorithm);
    QFETCH(int, length);
    QFETCH(bool, selfSigned);

    const QSslCertificate certificate = m_certificates.certificate(file);
    QVERIFY(!certificate.isNull());
    // The index is not derived from the certificate. A value other than 0 shows that it is passed
    // through, since a missing chainIndex would also read as 0.
    const QJsonObject object = Tls::certificateObject(certificate, 4);
    QCOMPARE(object.value("chainIndex").toInt(), 4);
    QCOMPARE(object.value("sha256").toString(), m_certificates.openssl(file, "sha256"));
    QCOMPARE(object.value("sha1").toString(), m_certificates.openssl(file, "sha1"));
    QCOMPARE(object.value("serialHex").toString(), m_certificates.openssl(file, "serial"));
    // The decoded bytes are compared with the DER from the file, so the description holds the
    // whole certificate without loss.
    QCOMPARE(QByteArray::fromBase64(object.value("derBase64").toString().toLatin1()), m_certificates.der(file));
    // Parsing the PEM text again must give an equal certificate, which does not depend on how its
    // lines are broken.
    QCOMPARE(QSslCertificate(object.value("pem").toString().toLatin1()), certificate);
    QCOMPARE(object.value("isSelfSigned").toBool(), selfSigned);
    // With true as the default, a missing key fails here.
    QCOMPARE(object.value("isBlacklisted").toBool(true), false);
    QCOMPARE(object.value("version").toString(), QStringLiteral("3"));
    const QJsonObject key = object.value("publicKey").toObject();
    QCOMPARE(key.value("algorithm").toString(), algorithm);
    QCOMPARE(key.value("length").toInt(), length);
    QCOMPARE(key.value("type").toString(), QStringLiteral("PUBLIC"));
    QVERIFY(key.value("pem").toString().startsWith(QLatin1String("-----BEGIN PUBLIC KEY-----")));
    QVERIFY(!QByteArray::fromBase64(key.value("derBase64").toString().toLatin1()).isEmpty());
    const QJsonObject names = object.value("alternativeNames").toObject();
    // QJsonObject keeps its keys sorted, hence the alphabetical list. All three kinds are present
    // even for certificates that have no alternative names.
    QCOMPARE(names.keys(), (QStringList{"dns", "email", "ip"}));
    QCOMPARE(object.value("effectiveUtc").toString(), Tls::utcString(certificate.effectiveDate()));
    QVERIFY(object.value("expiryUtc").toString().endsWith(QLatin1Char('Z')));
    // Every extension keeps its identifier and a value of JSON shape.
    const QJsonArray extensions = object.value("extensions").toArray();
    // No extension may be dropped, not even one whose value Qt does not interpret.
    QCOMPARE(extensions.size(), certificate.extensions().size());
    for (const QJsonValue& extension : extensions) {
        // The arc 2.5.29 holds the standard X.509 extensions, the only ones these test
        // certificates carry.
        QVERIFY(extension.toObject().value("oid").toString().startsWith(QLatin1String("2.5.29.")));
        // A key that is absent reads as undefined, while a JSON null does not, so a null value is
        // accepted here.
        QVERIFY(!extension.toObject().value("value").isUndefined());
    }
}

void TestTlsCertificateDescription::alternativeNamesByKind()
{
    const QJsonObject leaf = Tls::certificateObject(m_certificates.certificate("leaf.pem"), 0);
    // Whole objects are compared, so a name listed under the wrong kind or an additional entry
    // fails too.
    QCOMPARE(leaf.value("alternativeNames").toObject(), (QJsonObject{{"dns", QJsonArray{"localhost"}},
                                                                     {"email", QJsonArray{"tls@example.test"}},
                                                                     {"ip", QJsonArray{"127.0.0.1"}}}));
    const QJsonObject root = Tls::certificateObject(m_certificates.certificate("root.pem"), 0);
    // Without alternative names each kind is an empty array, so a reader need not handle missing
    // keys.
    QCOMPARE(root.value("alternativeNames").toObject(),
             (QJsonObject{{"dns", QJsonArray()}, {"email", QJsonArray()}, {"ip", QJsonArray()}}));
    // Each attribute maps to an array because a name may repeat it, as the two units of units.pem
    // do.
    QCOMPARE(leaf.value("subjectAttributes").toObject(),
             (QJsonObject{{"O", QJsonArray{"Quorvex Fixture"}}, {"OU", QJsonArray{"Timeline"}}}));
    QCOMPARE(leaf.value("issuerAttributes").toObject(), (QJsonObject{{"CN", QJsonArray{"Quorvex Test Intermediate"}}}));
}

// A certificate whose public key OpenSSL cannot decode is still described,
// with an empty key (Qt's own reading of such a key crashes).
void TestTlsCertificateDescription::undecodableKeyIsNoKey()
{
    QFile file(TestSupport::fixture(QStringLiteral("fuzz/fuzz-tls-certificate/undecodable-public-key")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QSslCertificate> chain = QSslCertificate::fromData(file.readAll(), QSsl::Der);
    // Data that cannot be parsed gives an empty list, so the size is checked before first() is
    // called.
    QCOMPARE(chain.size(), 1);
    const QJsonObject description = Tls::certificateObject(chain.first(), 0);
    QCOMPARE(description.value("sha256").toString(), Tls::hexDigest(chain.first().toDer(), QCryptographicHash::Sha256));
    // A missing key and an empty string both read as an empty string here; either one passes.
    QCOMPARE(description.value("publicKey").toObject().value("pem").toString(), QString());
    QCOMPARE(description.value("publicKey").toObject().value("derBase64").toString(), QString());
    // The rest of the certificate is still described when its key cannot be read.
    QCOMPARE(description.value("subjectDisplayName").toString(), QStringLiteral("Quorvex Seed"));
}

void TestTlsCertificateDescription::displayNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("issuer");
    // The leaf's subject has both an organisation and a unit. The organisation wins, and units are
    // used only when there is neither a common name nor an organisation.
    QTest::newRow("no common name: the organisation") << "leaf.pem"
                                                      << "Quorvex Fixture"
                                                      << "Quorvex Test Intermediate";
    // The root is self-signed, so subject and issuer give the same name.
    QTest::newRow("common name") << "root.pem"
                                 << "Quorvex Test Root"
                                 << "Quorvex Test Root";
    // Both units, in the order Qt lists the values of one attribute.
    QTest::newRow("two units only") << "units.pem"
                                    << "Second Unit, First Unit"
                                    << "Second Unit, First Unit";
}

void TestTlsCertificateDescription::displayNames()
{
    QFETCH(QString, file);
    QFETCH(QString, subject);
    QFETCH(QString, issuer);
    const QSslCertificate certificate = m_certificates.certificate(file);
    // The flag chooses the side: true names the subject, false the issuer.
    QCOMPARE(Tls::certificateDisplayName(certificate, true), subject);
    QCOMPARE(Tls::certificateDisplayName(certificate, false), issuer);
    // A null certificate gives an empty name.
    QCOMPARE(Tls::certificateDisplayName(QSslCertificate(), true), QString());
}

void TestTlsCertificateDescription::chainDigest()
{
    const QSslCertificate leaf = m_certificates.certificate("leaf.pem");
    const QSslCertificate intermediate = m_certificates.certificate("intermediate-a.pem");
    // The length of each DER as 8 big-endian bytes, then the DER: made here with
    // openssl from the files, not with the code under test.
    QByteArray stream;
    for (const QString& file : {QStringLiteral("leaf.pem"), QStringLiteral("intermediate-a.pem")}) {
        const QByteArray der = m_certificates.der(file);
        // Starts as eight zero bytes, and the loop fills them from the last one backwards. A DER
        // of 1000 bytes, 0x03e8, puts e8 in length[7] and 03 in length[6], and the rest stay zero.
        // The cast to 64 bits keeps the shift by up to 56 defined on every platform.
        QByteArray length(8, '\0');
        for (int i = 0; i < 8; ++i)
            length[7 - i] = char((quint64(der.size()) >> (8 * i)) & 0xff);
        // The length in front marks where each certificate ends, so the same bytes divided
        // differently give another digest.
        stream += length + der;
    }
    const QString streamPath = m_certificates.path("stream.bin");
    QFile file(streamPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stream);
    // Closing writes out what is still buffered, which must happen before openssl reads the file.
    file.close();
    QByteArray output;
    QVERIFY(TestCertificates::run({"dgst", "-sha256", "-r", streamPath}, &output));
    // With -r, openssl prints the digest first and the file name after it. A SHA-256 digest is 32
    // bytes, so the first 64 hex characters are all of it.
    QCOMPARE(Tls::chainSha256({leaf, intermediate}), QString::fromLatin1(output.left(64)));

    // Even a chain of one certificate differs from that certificate's own fingerprint, because the
    // length is hashed as well.
    QVERIFY(Tls::chainSha256({leaf}) != m_certificates.openssl("leaf.pem", "sha256"));
    // The order of the certificates is part of the digest.
    QVERIFY(Tls::chainSha256({intermediate, leaf}) != Tls::chainSha256({leaf, intermediate}));
    // An empty chain gives an empty string, not the digest of empty input.
    QCOMPARE(Tls::chainSha256({}), QString());
    // A known value fixes the form of the text: lower-case hex without separators.
    QCOMPARE(Tls::hexDigest("abc", QCryptographicHash::Sha256),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

void TestTlsCertificateDescription::effectivePort_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("port");
    QTest::newRow("explicit") << "https://example.test:8443/" << 8443;
    // Zero counts as an explicit port and must not be replaced by the scheme's default.
    QTest::newRow("explicit zero") << "https://example.test:0/" << 0;
    QTest::newRow("https") << "https://example.test/" << 443;
    // QUrl turns the scheme into lower case when it parses the address.
    QTest::newRow("upper-case scheme") << "HTTPS://example.test/" << 443;
    QTest::newRow("wss") << "wss://example.test/" << 443;
    QTest::newRow("http") << "http://example.test/" << 80;
    QTest::newRow("ws") << "ws://example.test/" << 80;
    // A scheme without a known default gives -1, the value QUrl itself uses for no port. An
    // explicit port is still returned for such a scheme, as the next row shows.
    QTest::newRow("other scheme") << "ftp://example.test/" << -1;
    QTest::newRow("other scheme, explicit port") << "ftp://example.test:21/" << 21;
}

void TestTlsCertificateDescription::effectivePort()
{
    QFETCH(QString, url);
    QFETCH(int, port);
    QCOMPARE(Tls::effectivePort(QUrl(url)), port);
}

void TestTlsCertificateDescription::normalizedValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("invalid") << QVariant() << QByteArray("null");
    QTest::newRow("bool") << QVariant(true) << QByteArray("true");
    QTest::newRow("int") << QVariant(-7) << QByteArray("-7");
    // 2 to the power of 40 does not fit in 32 bits, so a narrowing conversion would show here.
    QTest::newRow("unsigned 64-bit") << QVariant(quint64(1) << 40) << QByteArray("1099511627776");
    QTest::newRow("float") << QVariant(1.5f) << QByteArray("1.5");
    QTest::newRow("text") << QVariant(QStringLiteral("a\"b")) << QByteArray("\"a\\\"b\"");
    QTest::newRow("text list") << QVariant(QStringList{"x", "y"}) << QByteArray("[\"x\",\"y\"]");
    // Bytes become an object with a type, so that they cannot be confused with text. The explicit
    // length 2 makes the array from exactly those two bytes.
    QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2))
                           << QByteArray("{\"base64\":\"AQI=\",\"type\":\"byte-array\"}");
    QTest::newRow("date") << QVariant(QDate(2025, 3, 1)) << QByteArray("\"2025-03-01\"");
    // The zone is 7200 seconds, or two hours, ahead of UTC, so 14:00 becomes 12:00.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2025, 3, 1), QTime(14, 0), QTimeZone(7200)))
                               << QByteArray("\"2025-03-01T12:00:00.000Z\"");
    QTest::newRow("url") << QVariant(QUrl(QStringLiteral("https://example.test/a b")))
                         << QByteArray("\"https://example.test/a%20b\"");
    // Conversion goes down through lists and maps at every depth: the innermost bytes take the
    // same form as bytes at the top level.
    QTest::newRow("nested map in a list")
        << QVariant(QVariantList{QVariantMap{{"k", QVariantList{QByteArray("z")}}}, 2})
        << QByteArray("[{\"k\":[{\"base64\":\"eg==\",\"type\":\"byte-array\"}]},2]");
    // A QHash has no fixed order, but the JSON object sorts its keys, so the output is stable. An
    // invalid value becomes null and its key is kept.
    QTest::newRow("hash") << QVariant(QVariantHash{{"b", 1}, {"a", QVariant()}}) << QByteArray("{\"a\":null,\"b\":1}");
    // A type without a rule of its own becomes its text plus its type name. This holds for long as
    // well, although it is a number.
    QTest::newRow("long") << QVariant::fromValue(long(5)) << QByteArray("{\"text\":\"5\",\"type\":\"long\"}");
    // The text is the character with code 65, not the digits.
    QTest::newRow("signed char") << QVariant::fromValue<signed char>(65)
                                 << QByteArray("{\"text\":\"A\",\"type\":\"signed char\"}");
    // QSize has no conversion to a string, so the text is empty and only the type name tells what
    // was there.
    QTest::newRow("type without text") << QVariant::fromValue(QSize(1, 2))
                                       << QByteArray("{\"text\":\"\",\"type\":\"QSize\"}");
}

void TestTlsCertificateDescription::normalizedValues()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, json);
    // The value is wrapped in an array because QJsonDocument takes only an array or an object at
    // the top level. The brackets are cut off again below: "[null]" has 6 characters, and mid(1,
    // 4) leaves "null".
    const QJsonArray wrapped{Tls::normalizedVariant(value)};
    const QByteArray text = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    QCOMPARE(text.mid(1, text.size() - 2), json);
}

void TestTlsCertificateDescription::times()
{
    // An invalid time gives an empty string, not a made-up date.
    QCOMPARE(Tls::utcString(QDateTime()), QString());
    // Milliseconds are padded to three digits: 41 is written as .041.
    QCOMPARE(Tls::utcString(QDateTime(QDate(2025, 3, 1), QTime(9, 15, 2, 41), Qt::UTC)),
             QStringLiteral("2025-03-01T09:15:02.041Z"));
}

// These tests need no window system, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestTlsCertificateDescription)
#include "tst_tls_certificate_description.moc"
