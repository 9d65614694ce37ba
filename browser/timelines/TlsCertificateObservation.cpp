/*
 * Turns the loosely typed TLS map of one finished page load into a typed observation. Each field
 * is looked up by key and converted, so a key that is absent ends up as 0, false or empty instead
 * of an error. A few fields fall back to the arguments of the load, to a second key, or to a value
 * derived from another field. The certificate chains are decoded from DER before they are stored.
 * Nothing is rejected at this stage; checking the profile, endpoint and leaf is left to the
 * recorder that receives the observation.
 */
#include "browser/timelines/TlsCertificateObservation.h"

#include "browser/webengine/WebEngineLoadingTls.h"

namespace {

namespace LoadingTls = WebEngineLoadingTls;

// Decodes the entries in their given order. An entry that does not parse becomes a null
// certificate and keeps its place, so positions and length still match the source list; users of
// the chain must test isNull(). A missing value gives an empty chain.
QList<QSslCertificate> tlsObservationChain(const QVariant& value)
{
    QList<QSslCertificate> chain;
    const QVariantList ders = value.toList();
    for (const QVariant& der : ders)
        chain.append(QSslCertificate::fromData(der.toByteArray(), QSsl::Der));
    return chain;
}

} // namespace

TlsCertificateObservation TlsCertificateObservation::fromTlsInfo(const QVariantMap& tls, bool splitView,
                                                                 const QUrl& loadUrl, const QString& terminalStatus,
                                                                 int loadErrorCode, bool loadIsErrorPage)
{
    auto value = [&tls](const char* key) { return tls.value(QLatin1String(key)); };
    // The presence of the key decides, not its value: a present 0 or false wins over the fallback
    // key.
    auto valueOr = [&tls](const char* key, const char* fallback) {
        const QString name = QLatin1String(key);
        return tls.contains(name) ? tls.value(name) : tls.value(QLatin1String(fallback));
    };

    TlsCertificateObservation o;
    // The recorder accepts just these two profile names.
    o.profileId = splitView ? QStringLiteral("split") : QStringLiteral("main");
    const QUrl reported(value(LoadingTls::Url).toString());
    // An empty or unparsable reported URL gives way to the URL of the load.
    o.url = reported.isValid() && !value(LoadingTls::Url).toString().isEmpty() ? reported : loadUrl;
    o.terminalStatus = terminalStatus;
    o.observedAt = QDateTime::currentDateTimeUtc();
    o.verifiedChain = tlsObservationChain(value(LoadingTls::VerifiedChainDer));
    o.receivedChain = tlsObservationChain(value(LoadingTls::ReceivedChainDer));
    o.sourceTlsInfoSchemaVersion = value(LoadingTls::SchemaVersion).toInt();
    o.certificateStatus = value(LoadingTls::CertStatus).toUInt();
    // An explicit flag wins over the status. With status 5 and no flag the result is true; with
    // status 5 and a flag of false it is false.
    o.certificateHasError = tls.contains(QLatin1String(LoadingTls::CertificateHasError))
                                ? value(LoadingTls::CertificateHasError).toBool()
                                : o.certificateStatus != 0;
    o.tlsProtocol = value(LoadingTls::TlsVersion).toString();
    o.cipherSuite = value(LoadingTls::CipherSuiteId).toInt();
    o.keyExchange = value(LoadingTls::KeyExchange).toString();
    o.cipher = value(LoadingTls::Cipher).toString();
    o.messageAuthentication = value(LoadingTls::Mac).toString();
    o.aead = value(LoadingTls::Aead).toBool();
    o.tls13 = valueOr(LoadingTls::Tls13, LoadingTls::Tls13CipherSuite).toBool();
    o.issuedByKnownRoot = value(LoadingTls::IssuedByKnownRoot).toBool();
    o.pkpBypassed = value(LoadingTls::PkpBypassed).toBool();
    o.clientCertificateSent = value(LoadingTls::ClientCertificateSent).toBool();
    o.encryptedClientHello = value(LoadingTls::EncryptedClientHello).toBool();
    o.handshakeType = value(LoadingTls::HandshakeType).toString();
    o.keyExchangeGroup = value(LoadingTls::KeyExchangeGroup).toString();
    o.peerSignatureAlgorithm = value(LoadingTls::PeerSignatureAlgorithm).toString();
    o.navigationId = value(LoadingTls::NavigationId).toLongLong();
    // A reported code of 0 is kept even when loadErrorCode is not 0, since only a missing key
    // selects the argument.
    o.netErrorCode =
        tls.contains(QLatin1String(LoadingTls::NetErrorCode)) ? value(LoadingTls::NetErrorCode).toInt() : loadErrorCode;
    o.connectionInfoRaw = value(LoadingTls::ConnectionInfoRaw).toInt();
    o.connectionStatus = value(LoadingTls::ConnectionStatus).toInt();
    o.committed = value(LoadingTls::Committed).toBool();
    o.errorPage =
        tls.contains(QLatin1String(LoadingTls::ErrorPage)) ? value(LoadingTls::ErrorPage).toBool() : loadIsErrorPage;
    o.responseCached = value(LoadingTls::ResponseCached).toBool();
    o.fatalCertificateError = value(LoadingTls::FatalCertificateError).toBool();
    o.remoteEndpoint = value(LoadingTls::RemoteEndpoint).toString();
    o.connectionInfo = value(LoadingTls::ConnectionInfo).toString();
    o.publicKeyHashes = value(LoadingTls::PublicKeyHashes).toStringList();
    const QVariantList hashes = value(LoadingTls::PublicKeyHashesSha256).toList();
    for (const QVariant& hash : hashes)
        o.publicKeyHashesSha256.append(hash.toByteArray());
    o.tlsVersionId = value(LoadingTls::TlsVersionId).toInt();
    o.handshakeTypeRaw = value(LoadingTls::HandshakeTypeRaw).toInt();
    o.signedCertificateTimestamps = value(LoadingTls::SignedCertificateTimestamps).toList();
    o.ctPolicyCompliance = value(LoadingTls::CtPolicyCompliance).toInt();
    o.ocspResponseStatus = value(LoadingTls::OcspResponseStatus).toInt();
    o.ocspRevocationStatus = value(LoadingTls::OcspRevocationStatus).toInt();
    // The fallback key is also read as text for keyExchangeGroup. Its value yields a number here
    // only if it is numeric; a name such as "X25519" converts to 0.
    o.keyExchangeGroupRaw = valueOr(LoadingTls::KeyExchangeGroupRaw, LoadingTls::KeyExchangeGroup).toInt();
    o.peerSignatureAlgorithmRaw =
        valueOr(LoadingTls::PeerSignatureAlgorithmRaw, LoadingTls::PeerSignatureAlgorithm).toInt();
    return o;
}
