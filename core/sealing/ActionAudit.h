#pragma once

#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QString>

// Audit records of destructive or noteworthy operations: one-line JSON objects
// logged behind the tag "ActionAudit".
class VELMO_LIB_EXPORT ActionAudit
{
public:
    ActionAudit() = delete;

    // Adds "event", "utc" and "pid" to the details and logs the record.
    static void write(const QString& event, QJsonObject details);
    // The case, acquisition and evidence ids found in a path.
    static QJsonObject ids(const QString& path);
    // Audited removal of one file, link or folder ("storage_remove_requested" and
    // "storage_remove_finished"); true when the removal reported success.
    static bool remove(const QString& path, const QString& reason, bool recursive, const QString& origin);
};
