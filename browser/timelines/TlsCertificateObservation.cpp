#include "browser/timelines/TlsCertificateObservation.h"

namespace {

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
    auto valueOr = [&tls](const char* key, const char* fallback) {
        const QString name = QLatin1String(key);
        return tls.contains(name) ? tls.value(name) : tls.value(QLatin1String(fallback));
    };

    TlsCertificateObservation o;
    o.profileId = splitView ? QStringLiteral("split") : QStringLiteral("main");
    const QUrl reported(value("url").toString());
    o.url = reported.isValid() && !value("url").toString().isEmpty() ? reported : loadUrl;
    o.terminalStatus = terminalStatus;
    o.observedAt = QDateTime::currentDateTimeUtc();
    o.verifiedChain = tlsObservationChain(value("verifiedChainDer"));
    o.receivedChain = tlsObservationChain(value("receivedChainDer"));
    o.sourceTlsInfoSchemaVersion = value("schemaVersion").toInt();
    o.certificateStatus = value("certStatus").toUInt();
    o.certificateHasError = tls.contains(QStringLiteral("certificateHasError")) ? value("certificateHasError").toBool()
                                                                                : o.certificateStatus != 0;
    o.tlsProtocol = value("tlsVersion").toString();
    o.cipherSuite = value("cipherSuiteId").toInt();
    o.keyExchange = value("keyExchange").toString();
    o.cipher = value("cipher").toString();
    o.messageAuthentication = value("mac").toString();
    o.aead = value("aead").toBool();
    o.tls13 = valueOr("tls13", "tls13CipherSuite").toBool();
    o.issuedByKnownRoot = value("issuedByKnownRoot").toBool();
    o.pkpBypassed = value("pkpBypassed").toBool();
    o.clientCertificateSent = value("clientCertificateSent").toBool();
    o.encryptedClientHello = value("encryptedClientHello").toBool();
    o.handshakeType = value("handshakeType").toString();
    o.keyExchangeGroup = value("keyExchangeGroup").toString();
    o.peerSignatureAlgorithm = value("peerSignatureAlgorithm").toString();
    o.navigationId = value("navigationId").toLongLong();
    o.netErrorCode = tls.contains(QStringLiteral("netErrorCode")) ? value("netErrorCode").toInt() : loadErrorCode;
    o.connectionInfoRaw = value("connectionInfoRaw").toInt();
    o.connectionStatus = value("connectionStatus").toInt();
    o.committed = value("committed").toBool();
    o.errorPage = tls.contains(QStringLiteral("errorPage")) ? value("errorPage").toBool() : loadIsErrorPage;
    o.responseCached = value("responseCached").toBool();
    o.fatalCertificateError = value("fatalCertificateError").toBool();
    o.remoteEndpoint = value("remoteEndpoint").toString();
    o.connectionInfo = value("connectionInfo").toString();
    o.publicKeyHashes = value("publicKeyHashes").toStringList();
    const QVariantList hashes = value("publicKeyHashesSha256").toList();
    for (const QVariant& hash : hashes)
        o.publicKeyHashesSha256.append(hash.toByteArray());
    o.tlsVersionId = value("tlsVersionId").toInt();
    o.handshakeTypeRaw = value("handshakeTypeRaw").toInt();
    o.signedCertificateTimestamps = value("signedCertificateTimestamps").toList();
    o.ctPolicyCompliance = value("ctPolicyCompliance").toInt();
    o.ocspResponseStatus = value("ocspResponseStatus").toInt();
    o.ocspRevocationStatus = value("ocspRevocationStatus").toInt();
    o.keyExchangeGroupRaw = valueOr("keyExchangeGroupRaw", "keyExchangeGroup").toInt();
    o.peerSignatureAlgorithmRaw = valueOr("peerSignatureAlgorithmRaw", "peerSignatureAlgorithm").toInt();
    return o;
}
