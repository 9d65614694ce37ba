// The Wayback Machine's CDX answer, read as the web archive search reads it.
// A refused answer adds nothing; every capture taken has a valid UTC time and a
// plain web page URL, and a replay URL under the
// archive's replay path.

#include "fuzz/FuzzWebArchiveChecks.h"

#include "browser/information/WebArchiveModel.h"

QUORVEX_FUZZ_TARGET(fuzzWebArchiveCdx)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    WebArchiveModel::ParsedPage page;
    WebArchiveModel::Failure error;
    if (!WebArchiveModel::parseCdxJson(body, &page, &error)) {
        FUZZ_CHECK(page.captures.isEmpty() && page.resumeKey.isEmpty(), "a refused answer left captures");
        FUZZ_CHECK(!error.note.isEmpty() && !error.shown.isEmpty(), "a refused answer without a message");
        return 0;
    }
    for (const WebArchiveModel::Capture& capture : std::as_const(page.captures)) {
        FuzzWebArchive::checkCapture(capture, WebArchiveModel::Wayback);
        FUZZ_CHECK(capture.replayUrl.endsWith(QLatin1Char('/') + capture.originalUrl), "replay URL");
        FUZZ_CHECK(!WebArchiveModel::captureLess(capture, capture), "a capture before itself");
    }
    return 0;
}
