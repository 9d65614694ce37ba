#pragma once

// Whether a profile object that a profile adapter matched describes the
// profile the page names, and whether a rule may read below the nested
// header user of a profile object.

#include "velmo_forensics_export.h"

#include <QJsonArray>
#include <QJsonObject>

namespace SocialMetadata {

// True when the candidate's identifier, user name and profile URL agree with
// each other and with the target (a "profile" URL classification).
VELMO_FORENSICS_EXPORT bool credibleProfile(const QJsonObject& candidate, const QJsonObject& target);

// False only for a rule path below ["header_top_row", "profile_user"] when the
// nested user's "id" is not the profile object's own string "id".
VELMO_FORENSICS_EXPORT bool nestedProfileAllowed(const QJsonObject& profile, const QJsonArray& path);

} // namespace SocialMetadata
