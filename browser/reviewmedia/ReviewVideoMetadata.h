#pragma once

#include <QString>

// The duration of a local video file, read by the demuxer without decoding.
class ReviewVideoMetadata
{
public:
    ReviewVideoMetadata() = delete;

    // Milliseconds (rounded up); 0 when it cannot be determined. The source is a
    // file URL or a local path. Safe on any thread.
    static qint64 durationMs(const QString& source);
};
