#pragma once

// What a social-media page URL names: a post, a share link, a profile or
// nothing supported (SocialPostMetadata::classifyUrl), and the profile user
// name syntax of each platform.

#include "velmo_forensics_export.h"

#include <QString>

namespace SocialMetadata {

// True when the text is an acceptable profile user name on the platform.
VELMO_FORENSICS_EXPORT bool profileUsername(const QString& name, const QString& platform);

} // namespace SocialMetadata
