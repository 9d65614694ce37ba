#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

class RequestResponse;

namespace AccessLog {

// The web-traffic access log: one JSON record per captured exchange, one line
// each in "access.log" of the service domain's folder under the user data
// folder (10 MiB, then one older file "access.1.log"). The record is built on
// the exchange's own thread and written from the global worker pool. In a
// namespace of its own: the browser has an activity log of the same name.
class VELMO_LIB_EXPORT Logger : public QObject
{
public:
    static constexpr qint64 RotationBytes = 10485760;

    explicit Logger(QObject* parent = nullptr);

    // Null exchanges and exchanges already logged are ignored. From another
    // thread than the exchange's the call moves there first (and is dropped
    // when the log or the exchange is gone by then).
    void log(RequestResponse* exchange);

    // "access.log" in the service domain's folder of the user data folder;
    // empty (nothing is written) while the user data folder is not set.
    static QString filePath();
};

} // namespace AccessLog
