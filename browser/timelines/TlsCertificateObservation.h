#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// The TLS state of one page load, as the TLS certificate timeline records it.
struct TlsCertificateObservation
{
    QString profileId;
    QUrl url;
    QString terminalStatus;
    QDateTime observedAt;
    QList<QSslCertificate> verifiedChain;
    QList<QSslCertificate> receivedChain;
    int sourceTlsInfoSchemaVersion = 0;
    quint32 certificateStatus = 0;
    bool certificateHasError = false;
    QString tlsProtocol;
    int cipherSuite = 0;
    QString keyExchange;
    QString cipher;
    QString messageAuthentication;
    bool aead = false;
    bool tls13 = false;
    bool issuedByKnownRoot = false;
    bool pkpBypassed = false;
    bool clientCertificateSent = false;
    bool encryptedClientHello = false;
    QString handshakeType;
    QString keyExchangeGroup;
    QString peerSignatureAlgorithm;
    qint64 navigationId = 0;
    int netErrorCode = 0;
    int connectionInfoRaw = 0;
    int connectionStatus = 0;
    bool committed = false;
    bool errorPage = false;
    bool responseCached = false;
    bool fatalCertificateError = false;
    QString remoteEndpoint;
    QString connectionInfo;
    QStringList publicKeyHashes;
    QList<QByteArray> publicKeyHashesSha256;
    int tlsVersionId = 0;
    int handshakeTypeRaw = 0;
    QVariantList signedCertificateTimestamps;
    int ctPolicyCompliance = 0;
    int ocspResponseStatus = 0;
    int ocspRevocationStatus = 0;
    int keyExchangeGroupRaw = 0;
    int peerSignatureAlgorithmRaw = 0;

    // The observation of a finished load from the web-engine layer's TLS
    // information of it (`tlsInfo`): profile "split" for the split view, else
    // "main"; `loadUrl`, `loadErrorCode` and `loadIsErrorPage` stand in for
    // what the information lacks. Chains are filled only as the layer gives
    // them; fields without a source stay 0 or empty. `observedAt` is now.
    static TlsCertificateObservation fromTlsInfo(const QVariantMap& tlsInfo, bool splitView, const QUrl& loadUrl,
                                                 const QString& terminalStatus, int loadErrorCode,
                                                 bool loadIsErrorPage);
};

Q_DECLARE_METATYPE(TlsCertificateObservation)
