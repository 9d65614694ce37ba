/*
 * Gathers the TLS details of an HTTPS response into a map and sends it out with the certificate
 * chain. The map is filled at once from the response's securityDetails; the chain has to be asked
 * for with Network.getCertificate, so documentTls is emitted only when that reply comes. Until
 * then the half-filled map lives in the reply's callback. A failed chain request still leads to
 * the signal, with the error text in the map.
 */
#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/NetworkCapture.h"
#include "browser/webengine/NetworkCaptureMessages.h"
#include "browser/webengine/WebEngineLoadingTls.h"

#include <QJsonArray>

using namespace NetworkCaptureMessages;
namespace LoadingTls = WebEngineLoadingTls;

// The TLS information of a main-frame document, with the certificate chain as
// the engine holds it.
void NetworkCapture::observeTls(const Tracked&, const Hop& hop)
{
    const QJsonObject& response = hop.response;
    const QJsonObject details = response.value(QStringLiteral("securityDetails")).toObject();
    const QUrl url(response.value(QStringLiteral("url")).toString());
    // Without security details, with another scheme or with no target to ask for the chain,
    // nothing is emitted at all.
    if (details.isEmpty() || url.scheme() != QLatin1String("https") || !m_target)
        return;

    QVariantMap tls;
    const QString protocol = details.value(QStringLiteral("protocol")).toString();
    const QString mac = details.value(QStringLiteral("mac")).toString();
    tls.insert(QLatin1String(LoadingTls::SchemaVersion), 1);
    tls.insert(QLatin1String(LoadingTls::Url), url.toString());
    tls.insert(QLatin1String(LoadingTls::TlsVersion), protocol);
    // This is an exact text comparison; any other spelling of the protocol counts as not TLS 1.3.
    tls.insert(QLatin1String(LoadingTls::Tls13), protocol == QLatin1String("TLS 1.3"));
    tls.insert(QLatin1String(LoadingTls::KeyExchange), details.value(QStringLiteral("keyExchange")).toString());
    tls.insert(QLatin1String(LoadingTls::KeyExchangeGroup),
               details.value(QStringLiteral("keyExchangeGroup")).toString());
    tls.insert(QLatin1String(LoadingTls::Cipher), details.value(QStringLiteral("cipher")).toString());
    tls.insert(QLatin1String(LoadingTls::Mac), mac);
    // AEAD ciphers such as AES_128_GCM have no separate MAC, so an empty mac field is read as
    // AEAD.
    tls.insert(QLatin1String(LoadingTls::Aead), mac.isEmpty());
    // The number is passed on undecoded, and is 0 when the field is absent.
    tls.insert(QLatin1String(LoadingTls::PeerSignatureAlgorithmRaw),
               details.value(QStringLiteral("serverSignatureAlgorithm")).toInt());
    tls.insert(QLatin1String(LoadingTls::EncryptedClientHello),
               details.value(QStringLiteral("encryptedClientHello")).toBool());
    tls.insert(QLatin1String(LoadingTls::SubjectName), details.value(QStringLiteral("subjectName")).toString());
    tls.insert(QLatin1String(LoadingTls::Issuer), details.value(QStringLiteral("issuer")).toString());
    tls.insert(QLatin1String(LoadingTls::ValidFrom), secondsSinceEpoch(details.value(QStringLiteral("validFrom"))));
    tls.insert(QLatin1String(LoadingTls::ValidTo), secondsSinceEpoch(details.value(QStringLiteral("validTo"))));
    tls.insert(QLatin1String(LoadingTls::SanList), details.value(QStringLiteral("sanList")).toVariant().toStringList());
    tls.insert(QLatin1String(LoadingTls::SignedCertificateTimestamps),
               details.value(QStringLiteral("signedCertificateTimestampList")).toArray().toVariantList());
    tls.insert(QLatin1String(LoadingTls::CertificateTransparencyCompliance),
               details.value(QStringLiteral("certificateTransparencyCompliance")).toString());
    // The page reached the document although its certificate failed
    // verification: the engine marks such a response insecure.
    const bool certificateError =
        response.value(QStringLiteral("securityState")).toString() == QLatin1String("insecure");
    tls.insert(QLatin1String(LoadingTls::CertificateHasError), certificateError);
    tls.insert(QLatin1String(LoadingTls::RemoteEndpoint), remoteAddressOf(response));
    tls.insert(QLatin1String(LoadingTls::ResponseCached), response.value(QStringLiteral("fromDiskCache")).toBool());
    // These three values are constants, not read from the response: NetErrorCode stays 0 even when
    // CertificateHasError is true.
    tls.insert(QLatin1String(LoadingTls::Committed), true);
    tls.insert(QLatin1String(LoadingTls::ErrorPage), false);
    tls.insert(QLatin1String(LoadingTls::NetErrorCode), 0);

    const QString origin = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    // The reply may come after this object is gone, so the callback holds a QPointer and checks it
    // first. It takes url and tls by value because the locals end with this call; it is mutable so
    // that it can complete its own copy of the map.
    QPointer<NetworkCapture> self(this);
    m_target->send(QStringLiteral("Network.getCertificate"), {{QStringLiteral("origin"), origin}},
                   [self, url, tls](const QJsonObject& result, const QString& error) mutable {
                       if (!self)
                           return;
                       // The certificates arrive as base64 text and are stored as DER bytes in the
                       // order of the reply. Without tableNames the list stays empty.
                       QVariantList chain;
                       for (const QJsonValue& der : result.value(QStringLiteral("tableNames")).toArray())
                           chain.append(QByteArray::fromBase64(der.toString().toLatin1()));
                       // This key exists only after a failure, which tells an empty chain caused
                       // by an error from one the engine returned empty.
                       if (!error.isEmpty())
                           tls.insert(QLatin1String(LoadingTls::CertificateChainError), error);
                       // The chain as the engine holds it after verification.
                       tls.insert(QLatin1String(LoadingTls::VerifiedChainDer), chain);
                       emit self->documentTls(url, tls);
                   });
}
