#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QStringList>
#include <QUrl>

// Static network helpers of the core library.
class VELMO_LIB_EXPORT NetworkUtil
{
public:
    NetworkUtil() = delete;

    // --- Blocking HTTP request and reply time-out ---

    // Blocking GET: waits in a local event loop until the reply finishes. A time-out
    // of 0 or more aborts the reply after that many milliseconds (error
    // OperationCanceledError); a negative one waits without bound. Returns the body
    // received, also on errors; error receives the reply's error.
    static QByteArray GetResponse(const QString& url, QNetworkReply::NetworkError& error, int timeoutMs);

    // --- Application proxy, host look-up, DNS servers, connectivity check ---
};
