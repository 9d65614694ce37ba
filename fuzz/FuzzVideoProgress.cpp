// yt-dlp's standard output as the video download reads it: in pieces (the
// first byte sets their size), the progress taken from every complete line.
// A percentage is 0 to 100, and what waits for a line end stays bounded.

#include "fuzz/FuzzTarget.h"

#include "forensics/tools/Video.h"

QUORVEX_FUZZ_TARGET(fuzzVideoProgress)
{
    if (size < 1)
        return 0;
    const qsizetype piece = data[0] > 0 ? data[0] * 64 : 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray pending;
    bool skipping = false;
    for (qsizetype offset = 0; offset < bytes.size(); offset += piece) {
        pending += bytes.mid(offset, piece);
        const int percent = Video::takeProgress(&pending, &skipping);
        FUZZ_CHECK(percent >= -1 && percent <= 100, "a percentage outside 0 to 100");
        FUZZ_CHECK(!pending.contains('\n'), "a complete line left unread");
        FUZZ_CHECK(pending.size() <= Video::MaximumLineBytes, "an unfinished line kept beyond its bound");
    }
    return 0;
}
