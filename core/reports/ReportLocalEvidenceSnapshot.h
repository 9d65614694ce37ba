#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

class SessionInfo;
class Storage;

// What the acquisition database tells of one evidence for its local report.
struct LocalEvidenceSnapshot
{
    // "title", "url", "userAgent" (or "left" and "right"), "comment", "downloads",
    // "errorPages" (the rows of its pictures of the engine's error page).
    QJsonObject details;
    // The first stored capture that decodes, fitted into 1600 x 1600.
    QImage previewImage;
    // The acquisition's operator when its meta rows name exactly one.
    QString investigator;
    bool mobileAcquisition = false;
};

// One read-only read inside one transaction. Never fails: each problem is logged
// as a warning beginning "Local evidence report:" and what was gathered is kept.
VELMO_LIB_EXPORT LocalEvidenceSnapshot localEvidenceSnapshot(Storage* storage, SessionInfo* session,
                                                             Enums::EvidenceType evidenceType);
