#pragma once

#include "velmo_lib_export.h"

#include <QNetworkProxy>
#include <QString>
#include <QUrl>

#include <functional>

// Configuration of one RFC 3161 request or validation.
struct VELMO_LIB_EXPORT TimestampRequestOptions
{
    // Folder of "openssl.cfg", "cacert.pem" and "tsa.crt"; empty: the setting
    // "timeStampRuntimeDirectory", or "ts" in the working folder when that is empty.
    QString runtimeDirectory;
    QNetworkProxy networkProxy{QNetworkProxy::DefaultProxy};
    QUrl tsaUrl = defaultTsaUrl();
    int timeoutMs = 120000;
    std::function<bool()> cancelRequested;

    static QUrl defaultTsaUrl(); // the setting "timeStampAuthority"
};

struct VELMO_LIB_EXPORT TimestampTiming
{
    qint64 totalNs = 0;
    qint64 queryNs = 0;
    qint64 queryTextNs = 0;
    qint64 httpNs = 0;
    qint64 writeNs = 0;
    bool cleanupOk = true;
    bool queryCreated = false;
    bool queryTextCreated = false;
    bool requestSent = false;
    bool httpOk = false;
    bool responseWritten = false;
    QString resultCode;
};

// What a check of a stored reply against its file found.
enum class TimestampVerdict {
    Verified,   // the token's imprint is the file's digest and its signature chains to the authority
    Untrusted,  // imprint and signature hold by the signer certificate the token carries, which
                // no certificate of the run-time folder vouches for
    Failed,     // the reply is not a valid token for this file, or its signature is broken
    Unavailable // it could not be checked: openssl or the authority's certificates are missing
};

struct TimestampCheck
{
    TimestampVerdict verdict = TimestampVerdict::Failed;
    // Untrusted: the signer certificate's subject, its SHA-256 fingerprint (upper-case
    // hexadecimal pairs joined by colons, as "openssl x509 -fingerprint" prints it)
    // and the time the token states (ISO 8601 UTC; empty when openssl printed none
    // that reads as one).
    QString signer;
    QString signerFingerprint;
    QString stampTime;
    // Untrusted: the CA certificate that would make this machine trust the
    // signer, the self-signed one at the top of the chain that the token carries
    // from the signer: its subject and SHA-256 fingerprint (as the signer's).
    // When the token does not carry it, the name of that CA as the last
    // certificate of the chain names its issuer, and no fingerprint.
    QString authority;
    QString authorityFingerprint;
    // The file of the trusted authorities' certificates that was consulted.
    QString trustFile;
};

// RFC 3161 time stamps of files through the openssl program (its absolute path is
// the setting "opensslProgram") and a time-stamp authority. Artifacts of a file F:
// query Q, reply R (callers pass F + ".tsq" and F + ".tsr"), Q + "_text" and, during
// a validation only, Q + "_validate".
class VELMO_LIB_EXPORT TS
{
public:
    TS() = delete;

    static bool doTS(const QString& file, const QString& query, const QString& reply);
    static bool doTS(const QString& file, const QString& query, const QString& reply,
                     const TimestampRequestOptions& options);
    static TimestampTiming doTSWithTiming(const QString& file, const QString& query, const QString& reply);
    static TimestampTiming doTSWithTiming(const QString& file, const QString& query, const QString& reply,
                                          const TimestampRequestOptions& options);
    static bool validateTS(const QString& file, const QString& query, const QString& reply);
    static bool validateTS(const QString& file, const QString& query, const QString& reply,
                           const TimestampRequestOptions& options);
    static bool validateOptionalTS(const QString& file, const QString& query, const QString& reply);
    // The reply checked against the file itself ("openssl ts -verify -data"), with
    // the certificates of the run-time folder, and, when those do not vouch for
    // it, with the signer certificate that the token carries; needs no query.
    static TimestampCheck verifyReplyForFile(const QString& file, const QString& reply,
                                             const TimestampRequestOptions& options);
    // 0: neither exists; 1: both are distinct non-empty regular files; 2: anything else.
    static int timestampArtifactPairState(const QString& query, const QString& reply);
    static bool isTimestampArtifactPath(const QString& path);
    static bool discardTimestampArtifacts(const QString& query, const QString& reply);
};
