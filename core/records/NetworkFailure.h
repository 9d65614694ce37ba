#pragma once

#include "velmo_lib_export.h"

#include <QNetworkReply>
#include <QString>

// What failed of a request that got no answer, by the network layer's error:
// the kinds that the records and the windows name in words of their own.
enum class NetworkFailureKind {
    Refused,
    Closed,
    HostNotFound,
    TimedOut,
    Cancelled,
    Handshake,
    NoNetwork,
    Proxy,
    Redirects,
    Other
};
VELMO_LIB_EXPORT NetworkFailureKind networkFailureKind(QNetworkReply::NetworkError error);

// Why a request got no answer, as the records store it (NetworkFailureText of
// RecordTexts.h): the words of what failed; the network layer's name of the
// error only where none fit it. An HTTP error status is the caller's to tell.
VELMO_LIB_EXPORT QString storedNetworkFailure(QNetworkReply::NetworkError error);
