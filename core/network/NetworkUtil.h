#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

class Proxy; // core/objects/Proxy.h, which also defines SetProxy

// Static network helpers of the core library.
class VELMO_LIB_EXPORT NetworkUtil
{
public:
    NetworkUtil() = delete;

    // --- Blocking HTTP request and reply time-out ---

    // Blocking GET: waits in a local event loop until the reply finishes. A time-out
    // of 0 or more aborts the reply after that many milliseconds (error
    // OperationCanceledError); a negative one waits without bound. Returns the body
    // received, also on errors; error receives the reply's error, which is logged:
    // as a warning, or at info level for a document that the host does not have
    // (404, 410) when absence is Absence::Normal (a site's own robots file).
    // The HTTP status of the answer goes to *httpStatus when given (0 when the
    // host gave none). A non-empty userAgent is the request's User-Agent (a
    // request to a site of the acquisition carries the session's); without
    // one Qt's own is sent.
    enum class Absence { Fault, Normal };
    static QByteArray GetResponse(const QString& url, QNetworkReply::NetworkError& error, int timeoutMs,
                                  Absence absence = Absence::Fault, int* httpStatus = nullptr,
                                  const QString& userAgent = QString());

    // For an HTTPS request to a loopback host (127.0.0.0/8, ::1, "localhost"), adds
    // the authorities of the service setting "loopbackCaFile" to the ones it
    // trusts; any other request is left as it is.
    static void TrustLoopbackServiceAuthorities(QNetworkRequest& request);
    // The authorities of "loopbackCaFile" for a loopback host, none for any other.
    static QList<QSslCertificate> LoopbackServiceAuthorities(const QString& host);

    // --- Application proxy, host look-up, DNS servers, connectivity check ---

    // Installs the proxy as the application-wide proxy when it is enabled or when
    // forced; otherwise leaves the application proxy as it is.
    static void SetProxy(const Proxy* proxy, bool force = false);
    // Turns the application-wide proxy off.
    static void RemoveProxy();
    // First address of the URL's host, or empty text. Blocks on the look-up.
    static QString GetIPFromUrl(const QUrl& url);
    // The DNS servers that "resolvectl status" reports; empty without resolvectl.
    static QStringList getNetworkParams();
    // Longest wait of the connectivity check for an answer.
    static constexpr int ConnectivityCheckTimeoutMs = 15000;
    // GETs the connectivity-check address (a service setting); true when it
    // answered without error or with 403. Blocks the calling thread in a local
    // event loop, at most timeoutMs.
    static bool CheckInternetConnection(int timeoutMs = ConnectivityCheckTimeoutMs);
    static bool CheckInternetConnection(const QUrl& address, int timeoutMs = ConnectivityCheckTimeoutMs);
};
