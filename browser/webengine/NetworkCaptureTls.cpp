#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/NetworkCapture.h"
#include "browser/webengine/NetworkCaptureMessages.h"

#include <QJsonArray>

using namespace NetworkCaptureMessages;

// The TLS information of a main-frame document, with the certificate chain as
// the engine holds it.
void NetworkCapture::observeTls(const Tracked&, const Hop& hop)
{
    const QJsonObject& response = hop.response;
    const QJsonObject details = response.value(QStringLiteral("securityDetails")).toObject();
    const QUrl url(response.value(QStringLiteral("url")).toString());
    if (details.isEmpty() || url.scheme() != QLatin1String("https") || !m_target)
        return;

    QVariantMap tls;
    const QString protocol = details.value(QStringLiteral("protocol")).toString();
    const QString mac = details.value(QStringLiteral("mac")).toString();
    tls.insert(QStringLiteral("schemaVersion"), 1);
    tls.insert(QStringLiteral("url"), url.toString());
    tls.insert(QStringLiteral("tlsVersion"), protocol);
    tls.insert(QStringLiteral("tls13"), protocol == QLatin1String("TLS 1.3"));
    tls.insert(QStringLiteral("keyExchange"), details.value(QStringLiteral("keyExchange")).toString());
    tls.insert(QStringLiteral("keyExchangeGroup"), details.value(QStringLiteral("keyExchangeGroup")).toString());
    tls.insert(QStringLiteral("cipher"), details.value(QStringLiteral("cipher")).toString());
    tls.insert(QStringLiteral("mac"), mac);
    tls.insert(QStringLiteral("aead"), mac.isEmpty());
    tls.insert(QStringLiteral("peerSignatureAlgorithmRaw"),
               details.value(QStringLiteral("serverSignatureAlgorithm")).toInt());
    tls.insert(QStringLiteral("encryptedClientHello"), details.value(QStringLiteral("encryptedClientHello")).toBool());
    tls.insert(QStringLiteral("subjectName"), details.value(QStringLiteral("subjectName")).toString());
    tls.insert(QStringLiteral("issuer"), details.value(QStringLiteral("issuer")).toString());
    tls.insert(QStringLiteral("validFrom"), secondsSinceEpoch(details.value(QStringLiteral("validFrom"))));
    tls.insert(QStringLiteral("validTo"), secondsSinceEpoch(details.value(QStringLiteral("validTo"))));
    tls.insert(QStringLiteral("sanList"), details.value(QStringLiteral("sanList")).toVariant().toStringList());
    tls.insert(QStringLiteral("signedCertificateTimestamps"),
               details.value(QStringLiteral("signedCertificateTimestampList")).toArray().toVariantList());
    tls.insert(QStringLiteral("certificateTransparencyCompliance"),
               details.value(QStringLiteral("certificateTransparencyCompliance")).toString());
    // The page reached the document although its certificate failed
    // verification: the engine marks such a response insecure.
    const bool certificateError =
        response.value(QStringLiteral("securityState")).toString() == QLatin1String("insecure");
    tls.insert(QStringLiteral("certificateHasError"), certificateError);
    tls.insert(QStringLiteral("remoteEndpoint"), remoteAddressOf(response));
    tls.insert(QStringLiteral("responseCached"), response.value(QStringLiteral("fromDiskCache")).toBool());
    tls.insert(QStringLiteral("committed"), true);
    tls.insert(QStringLiteral("errorPage"), false);
    tls.insert(QStringLiteral("netErrorCode"), 0);

    const QString origin = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    QPointer<NetworkCapture> self(this);
    m_target->send(QStringLiteral("Network.getCertificate"), {{QStringLiteral("origin"), origin}},
                   [self, url, tls](const QJsonObject& result, const QString& error) mutable {
                       if (!self)
                           return;
                       QVariantList chain;
                       for (const QJsonValue& der : result.value(QStringLiteral("tableNames")).toArray())
                           chain.append(QByteArray::fromBase64(der.toString().toLatin1()));
                       if (!error.isEmpty())
                           tls.insert(QStringLiteral("certificateChainError"), error);
                       // The chain as the engine holds it after verification.
                       tls.insert(QStringLiteral("verifiedChainDer"), chain);
                       emit self->documentTls(url, tls);
                   });
}
