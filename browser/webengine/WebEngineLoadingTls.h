#pragma once

// The keys of the TLS information of a page load (`WebEngineLayer::tlsInfo`,
// `WebEngineRefusedCertificate`), a map of named values. Each key is spelled
// here only; the layer writes them and the TLS certificate timeline and the
// start-up trace read them. No includes: any layer may use this header.

namespace WebEngineLoadingTls {

inline constexpr char SchemaVersion[] = "schemaVersion";
inline constexpr char Url[] = "url";

// The chains, lists of DER certificates.
inline constexpr char VerifiedChainDer[] = "verifiedChainDer";
inline constexpr char ReceivedChainDer[] = "receivedChainDer";

// The certificate's state.
inline constexpr char CertStatus[] = "certStatus";
inline constexpr char CertificateHasError[] = "certificateHasError";
inline constexpr char FatalCertificateError[] = "fatalCertificateError";
inline constexpr char IssuedByKnownRoot[] = "issuedByKnownRoot";
inline constexpr char PkpBypassed[] = "pkpBypassed";
inline constexpr char PublicKeyHashes[] = "publicKeyHashes";
inline constexpr char PublicKeyHashesSha256[] = "publicKeyHashesSha256";
inline constexpr char SignedCertificateTimestamps[] = "signedCertificateTimestamps";
inline constexpr char CtPolicyCompliance[] = "ctPolicyCompliance";
inline constexpr char OcspResponseStatus[] = "ocspResponseStatus";
inline constexpr char OcspRevocationStatus[] = "ocspRevocationStatus";

// The connection.
inline constexpr char TlsVersion[] = "tlsVersion";
inline constexpr char TlsVersionId[] = "tlsVersionId";
inline constexpr char Tls13[] = "tls13";
inline constexpr char Tls13CipherSuite[] = "tls13CipherSuite";
inline constexpr char CipherSuiteId[] = "cipherSuiteId";
inline constexpr char KeyExchange[] = "keyExchange";
inline constexpr char KeyExchangeGroup[] = "keyExchangeGroup";
inline constexpr char KeyExchangeGroupRaw[] = "keyExchangeGroupRaw";
inline constexpr char Cipher[] = "cipher";
inline constexpr char Mac[] = "mac";
inline constexpr char Aead[] = "aead";
inline constexpr char PeerSignatureAlgorithm[] = "peerSignatureAlgorithm";
inline constexpr char PeerSignatureAlgorithmRaw[] = "peerSignatureAlgorithmRaw";
inline constexpr char ClientCertificateSent[] = "clientCertificateSent";
inline constexpr char EncryptedClientHello[] = "encryptedClientHello";
inline constexpr char HandshakeType[] = "handshakeType";
inline constexpr char HandshakeTypeRaw[] = "handshakeTypeRaw";
inline constexpr char ConnectionInfo[] = "connectionInfo";
inline constexpr char ConnectionInfoRaw[] = "connectionInfoRaw";
inline constexpr char ConnectionStatus[] = "connectionStatus";
inline constexpr char RemoteEndpoint[] = "remoteEndpoint";

// The load.
inline constexpr char NavigationId[] = "navigationId";
inline constexpr char NetErrorCode[] = "netErrorCode";
inline constexpr char Committed[] = "committed";
inline constexpr char ErrorPage[] = "errorPage";
inline constexpr char ResponseCached[] = "responseCached";

// What the layer adds from the engine's security details of a response.
inline constexpr char SubjectName[] = "subjectName";
inline constexpr char Issuer[] = "issuer";
inline constexpr char ValidFrom[] = "validFrom";
inline constexpr char ValidTo[] = "validTo";
inline constexpr char SanList[] = "sanList";
inline constexpr char CertificateTransparencyCompliance[] = "certificateTransparencyCompliance";
inline constexpr char CertificateChainError[] = "certificateChainError";

} // namespace WebEngineLoadingTls
