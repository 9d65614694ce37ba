// The TLS certificate timeline's description of the certificates a server
// presents: the bytes as DER certificates one after the other, each described
// as JSON. Every certificate's description must keep its own digest and place,
// name its three kinds of alternative names and survive a compact JSON round
// trip; the chain digest is a SHA-256 or empty for no chain.

#include "fuzz/FuzzTarget.h"

#include "browser/timelines/TlsCertificateDescription.h"

#include <QJsonDocument>

QUORVEX_FUZZ_TARGET(fuzzTlsCertificate)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QSslCertificate> chain = QSslCertificate::fromData(bytes, QSsl::Der);
    const QJsonArray objects = TlsCertificateDescription::chainObjects(chain);
    FUZZ_CHECK(objects.size() == chain.size(), "one description per certificate");
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const QJsonObject object = objects.at(i).toObject();
        FUZZ_CHECK(object.value(QStringLiteral("chainIndex")).toInteger(-1) == i, "the place in the chain");
        FUZZ_CHECK(object.value(QStringLiteral("sha256")).toString() ==
                       TlsCertificateDescription::hexDigest(chain.at(i).toDer(), QCryptographicHash::Sha256),
                   "the certificate's own digest");
        const QJsonObject names = object.value(QStringLiteral("alternativeNames")).toObject();
        FUZZ_CHECK(names.size() == 3 && names.value(QStringLiteral("dns")).isArray() &&
                       names.value(QStringLiteral("email")).isArray() && names.value(QStringLiteral("ip")).isArray(),
                   "three kinds of alternative names");
        const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
        FUZZ_CHECK(QJsonDocument::fromJson(text).object() == object, "a compact JSON round trip");
    }
    const QString digest = TlsCertificateDescription::chainSha256(chain);
    FUZZ_CHECK(chain.isEmpty() ? digest.isEmpty() : digest.size() == 64, "the chain digest");
    return 0;
}
