#pragma once

#include "velmo_forensics_export.h"

#include <QJsonObject>
#include <QString>

// Social post metadata of captured pages. So far only the classification of a
// page address by platform: every address on a social platform's web domain
// counts as a direct post address.
class VELMO_FORENSICS_EXPORT SocialPostMetadata
{
public:
    SocialPostMetadata() = delete;

    // {"status": "direct", "platform", "url"} for an http(s) address without user
    // information on one of the three platforms' web domains (settings), else
    // {"status": "unsupported"}. Pure; safe on any thread.
    static QJsonObject classifyUrl(const QString& url);
};
