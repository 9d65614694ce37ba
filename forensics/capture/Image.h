#pragma once

#include "velmo_forensics_export.h"

#include <QImage>
#include <QString>

class SessionInfo;

// The caption band of page-shot images.
class VELMO_FORENSICS_EXPORT Image
{
public:
    Image() = delete;

    // A copy of `image` 30 rows taller whose white band on top reads, in black
    // "courier", "<evidence id> Page <number + 1>" (followed by " - Last Image"
    // for the last image) and under it `caption`. The input stays unchanged; a
    // null input gives a null image.
    static QImage addImageMeta(QImage& image, const bool& isLast, const int& number, SessionInfo* session,
                               const QString& caption);

    static constexpr int CaptionHeight = 30;
};
