/*
 * Describes TLS certificates as JSON: certificateObject builds one object from a certificate's DER
 * bytes and the fields Qt has parsed, and chainObjects does so for a whole chain in order. The
 * smaller functions supply the parts, such as digests, names, the public key and extension values.
 * Binary data is written as hex, PEM or Base64 and times as UTC text, since JSON has no form for
 * either. chainSha256 and effectivePort stand apart, giving one digest for a chain and the port of
 * a URL. No state is kept between calls.
 */
#include "browser/timelines/TlsCertificateDescription.h"

#include "browser/timelines/TimelineText.h"
#include "core/records/RecordTexts.h"

#include <QDate>
#include <QSslCertificateExtension>
#include <QSslKey>
#include <QStringList>
#include <QtEndian>

#include <openssl/err.h>
#include <openssl/x509.h>

#include <algorithm>

namespace TlsCertificateDescription {

QString utcString(const QDateTime& time)
{
    return TimelineText::utcString(time);
}

// The result is lower-case hex with two digits per byte: 64 characters for SHA-256, 40 for SHA-1.
QString hexDigest(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// The order of the chain counts: the same certificates in another order give another digest.
QString chainSha256(const QList<QSslCertificate>& chain)
{
    // No chain gives empty text, which stays distinct from the digest of zero bytes.
    if (chain.isEmpty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QSslCertificate& certificate : chain) {
        const QByteArray der = certificate.toDer();
        char length[8];
        // The length in front of each certificate marks where it ends: without it, the parts "ab",
        // "c" and "a", "bc" would hash the same three bytes. Eight bytes in big-endian order give
        // the same digest on every machine, and a change to this layout would make new digests
        // differ from earlier ones.
        qToBigEndian<quint64>(quint64(der.size()), length);
        hash.addData(QByteArrayView(length, sizeof(length)));
        hash.addData(der);
    }
    return QString::fromLatin1(hash.result().toHex());
}

int effectivePort(const QUrl& url)
{
    // QUrl answers -1 when the URL names no port. A named port wins over the scheme: https with
    // port 8443 gives 8443, wss without a port gives 443.
    if (url.port() >= 0)
        return url.port();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return 443;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        return 80;
    // Other schemes have no default here, so callers must expect -1.
    return -1;
}

// The first attribute that has a value wins, so a certificate without a common name shows its
// organisation. Several values of that attribute are joined by commas, and with none of the three
// the text is empty.
QString certificateDisplayName(const QSslCertificate& certificate, bool subject)
{
    for (const auto attribute :
         {QSslCertificate::CommonName, QSslCertificate::Organization, QSslCertificate::OrganizationalUnitName}) {
        const QStringList values = subject ? certificate.subjectInfo(attribute) : certificate.issuerInfo(attribute);
        if (!values.isEmpty())
            return values.join(QStringLiteral(", "));
    }
    return {};
}

QJsonObject certificateAttributes(const QSslCertificate& certificate, bool subject)
{
    QJsonObject attributes;
    const QList<QByteArray> names = subject ? certificate.subjectInfoAttributes() : certificate.issuerInfoAttributes();
    for (const QByteArray& name : names) {
        const QStringList values = subject ? certificate.subjectInfo(name) : certificate.issuerInfo(name);
        // Stored as an array even for a single value, because a name can hold the same attribute
        // more than once.
        attributes.insert(QString::fromLatin1(name), QJsonArray::fromStringList(values));
    }
    return attributes;
}

// Calls itself for the values inside maps, hashes and lists, so nested extension values keep their
// structure. Types that JSON lacks become text or an object with a "type" key.
QJsonValue normalizedVariant(const QVariant& value)
{
    // Checked before the switch, so a variant without a value becomes JSON null and not an object
    // of the fallback case.
    if (!value.isValid() || value.isNull())
        return QJsonValue(QJsonValue::Null);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return QJsonValue::fromVariant(value);
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), normalizedVariant(it.value()));
        return object;
    }
    case QMetaType::QVariantHash: {
        QJsonObject object;
        const QVariantHash hash = value.toHash();
        QStringList keys = hash.keys();
        keys.sort(Qt::CaseSensitive);
        for (const QString& key : std::as_const(keys))
            object.insert(key, normalizedVariant(hash.value(key)));
        return object;
    }
    case QMetaType::QVariantList: {
        QJsonArray array;
        const QVariantList list = value.toList();
        for (const QVariant& element : list)
            array.append(normalizedVariant(element));
        return array;
    }
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    case QMetaType::QByteArray:
        // Marked as bytes, so a reader can tell them from a string that happens to hold Base64.
        // The bytes 01 02 give "AQI=".
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("byte-array")},
                           {QStringLiteral("base64"), QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        // An invalid time inside a valid variant becomes empty text, not null.
        return utcString(value.toDateTime());
    case QMetaType::QUrl:
        return value.toUrl().toString(QUrl::FullyEncoded);
    default: {
        // The type's name is kept even when the value has no text form, in which case "text" is
        // empty.
        const char* name = value.metaType().name();
        return QJsonObject{
            {QStringLiteral("type"), name ? QString::fromLatin1(name) : QStringLiteral("unknown")},
            {QStringLiteral("text"), value.canConvert<QString>() ? value.toString() : QString()},
        };
    }
    }
}

namespace {

QString tlsKeyAlgorithmName(QSsl::KeyAlgorithm algorithm)
{
    switch (algorithm) {
    case QSsl::Rsa:
        return QStringLiteral("RSA");
    case QSsl::Dsa:
        return QStringLiteral("DSA");
    case QSsl::Ec:
        return QStringLiteral("EC");
    case QSsl::Dh:
        return QStringLiteral("DH");
    case QSsl::Opaque:
        return QLatin1String(CertificateRecordText::OpaqueKey);
    }
    // Reached only for a value outside the cases above. With no `default` in the switch, a
    // compiler can warn when the enum gains a member.
    return QLatin1String(StoredWord::Unknown);
}

// A null key still gets the whole object, with empty "pem" and "derBase64", so a reader finds the
// same keys whether or not the key could be decoded.
QJsonObject tlsPublicKeyObject(const QSslKey& key)
{
    QString type = QLatin1String(StoredWord::Unknown);
    if (key.type() == QSsl::PublicKey)
        type = QLatin1String(CertificateRecordText::PublicKey);
    else if (key.type() == QSsl::PrivateKey)
        type = QLatin1String(CertificateRecordText::PrivateKey);
    return QJsonObject{
        {QStringLiteral("algorithm"), tlsKeyAlgorithmName(key.algorithm())},
        {QStringLiteral("length"), key.length()},
        {QStringLiteral("type"), type},
        {QStringLiteral("pem"), QString::fromLatin1(key.toPem())},
        {QStringLiteral("derBase64"), QString::fromLatin1(key.toDer().toBase64())},
    };
}

// Qt's OpenSSL backend crashes on the public key of a certificate whose key
// OpenSSL cannot decode (a server can present one); such a key is described
// as the null key Qt means to give for it.
QSslKey tlsPublicKeyOf(const QSslCertificate& certificate, const QByteArray& der)
{
    // d2i_X509 advances the pointer it is given, hence this separate variable; `der` stays as it
    // was for the caller.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    X509* x509 = d2i_X509(nullptr, &bytes, long(der.size()));
    // X509_get0_pubkey only lends the key, which x509 owns, so the certificate alone is freed. If
    // parsing fails, x509 is null, which X509_free accepts.
    const bool decodes = x509 && X509_get0_pubkey(x509);
    X509_free(x509);
    // A failed decode leaves entries in this thread's OpenSSL error queue, where a later TLS call
    // could take them for its own.
    ERR_clear_error();
    return decodes ? certificate.publicKey() : QSslKey();
}

QJsonObject tlsAlternativeNames(const QSslCertificate& certificate)
{
    // All three lists are written even when empty, and a certificate with several names of one
    // type gets one element for each.
    QJsonArray dns, email, ip;
    const auto names = certificate.subjectAlternativeNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        switch (it.key()) {
        case QSsl::DnsEntry:
            dns.append(it.value());
            break;
        case QSsl::EmailEntry:
            email.append(it.value());
            break;
        case QSsl::IpAddressEntry:
            ip.append(it.value());
            break;
        }
    }
    return QJsonObject{{QStringLiteral("dns"), dns}, {QStringLiteral("email"), email}, {QStringLiteral("ip"), ip}};
}

} // namespace

QJsonObject certificateObject(const QSslCertificate& certificate, int chainIndex)
{
    // Encoded once, so both digests, the Base64 text and the key check work on the same bytes.
    const QByteArray der = certificate.toDer();
    QJsonArray extensions;
    const QList<QSslCertificateExtension> certificateExtensions = certificate.extensions();
    for (const QSslCertificateExtension& extension : certificateExtensions) {
        // An array keeps the extensions in the order Qt gives them.
        extensions.append(QJsonObject{
            {QStringLiteral("oid"), extension.oid()},
            {QStringLiteral("name"), extension.name()},
            {QStringLiteral("critical"), extension.isCritical()},
            {QStringLiteral("supported"), extension.isSupported()},
            {QStringLiteral("value"), normalizedVariant(extension.value())},
        });
    }
    // Qt puts colons between the bytes of a serial number: "0A:1B" is stored as "0a1b".
    QString serial = QString::fromLatin1(certificate.serialNumber());
    serial.remove(QLatin1Char(':'));
    return QJsonObject{
        {QStringLiteral("chainIndex"), chainIndex},
        {QStringLiteral("sha256"), hexDigest(der, QCryptographicHash::Sha256)},
        {QStringLiteral("sha1"), hexDigest(der, QCryptographicHash::Sha1)},
        {QStringLiteral("pem"), QString::fromLatin1(certificate.toPem())},
        {QStringLiteral("derBase64"), QString::fromLatin1(der.toBase64())},
        {QStringLiteral("version"), QString::fromLatin1(certificate.version())},
        {QStringLiteral("serialHex"), serial.toLower()},
        {QStringLiteral("subjectDisplayName"), certificateDisplayName(certificate, true)},
        {QStringLiteral("issuerDisplayName"), certificateDisplayName(certificate, false)},
        {QStringLiteral("effectiveUtc"), utcString(certificate.effectiveDate())},
        {QStringLiteral("expiryUtc"), utcString(certificate.expiryDate())},
        {QStringLiteral("isBlacklisted"), certificate.isBlacklisted()},
        {QStringLiteral("isSelfSigned"), certificate.isSelfSigned()},
        {QStringLiteral("subjectAttributes"), certificateAttributes(certificate, true)},
        {QStringLiteral("issuerAttributes"), certificateAttributes(certificate, false)},
        {QStringLiteral("alternativeNames"), tlsAlternativeNames(certificate)},
        {QStringLiteral("publicKey"), tlsPublicKeyObject(tlsPublicKeyOf(certificate, der))},
        {QStringLiteral("extensions"), extensions},
    };
}

QJsonArray chainObjects(const QList<QSslCertificate>& chain)
{
    QJsonArray array;
    // The position in the list, counted from 0, becomes chainIndex, so the objects follow the same
    // order that chainSha256 hashes. An empty chain gives an empty array.
    for (qsizetype i = 0; i < chain.size(); ++i)
        array.append(certificateObject(chain.at(i), int(i)));
    return array;
}

} // namespace TlsCertificateDescription
