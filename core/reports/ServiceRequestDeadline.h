#pragma once

#include "velmo_lib_export.h"

#include <QString>

class QNetworkReply;

// An overall bound for one service request: aborts the reply when it is still
// running after the given time and keeps the reason in a property of the reply,
// so that the caller tells a time-out apart from other network errors.
class VELMO_LIB_EXPORT ServiceRequestDeadline
{
public:
    ServiceRequestDeadline() = delete;

    static constexpr const char* ErrorProperty = "velmoServiceDeadlineError";

    static void arm(QNetworkReply* reply, int milliseconds, const QString& label);
};
