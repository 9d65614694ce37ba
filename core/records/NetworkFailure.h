#pragma once

#include "velmo_lib_export.h"

#include <QNetworkReply>
#include <QString>

// Why a request got no answer, as the records store it (NetworkFailureText of
// RecordTexts.h): the words of what failed; the network layer's name of the
// error only where none fit it. An HTTP error status is the caller's to tell.
VELMO_LIB_EXPORT QString storedNetworkFailure(QNetworkReply::NetworkError error);
