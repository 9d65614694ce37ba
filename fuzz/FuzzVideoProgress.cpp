// yt-dlp's output as the video download reads it: the last percentage of its
// "[download]" lines is 0 to 100, or -1 when none reports one.

#include "fuzz/FuzzTarget.h"

#include "forensics/tools/Video.h"

QUORVEX_FUZZ_TARGET(fuzzVideoProgress)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int percent = Video::lastProgress(bytes);
    FUZZ_CHECK(percent >= -1 && percent <= 100, "a percentage outside 0 to 100");
    return 0;
}
