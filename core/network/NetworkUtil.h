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

    // --- Application proxy, host look-up, DNS servers, connectivity check ---
};
