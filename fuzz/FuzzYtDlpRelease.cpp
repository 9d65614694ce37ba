// The release service's answer for yt-dlp and the program's own version text:
// the version read from either, and the comparison that decides whether an
// update is offered, which must be an order.

#include "fuzz/FuzzTarget.h"

#include "forensics/tools/YtDlpUpdater.h"

QUORVEX_FUZZ_TARGET(fuzzYtDlpRelease)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString latest;
    if (YtDlpUpdater::readReleaseAnswer(bytes, &latest))
        FUZZ_CHECK(latest == latest.trimmed(), "a version with spaces around it");
    const QString text = QString::fromUtf8(bytes);
    const QString current = YtDlpUpdater::extractVersionFromText(text);
    FUZZ_CHECK(current.isEmpty() || current.size() == 10, "a version that is not a date");

    for (const QString& version : {latest, current, text}) {
        FUZZ_CHECK(YtDlpUpdater::compareVersions(version, version) == 0, "a version unequal to itself");
        for (const QString& other : {QStringLiteral("2025.01.15"), latest, current}) {
            const int forward = YtDlpUpdater::compareVersions(version, other);
            FUZZ_CHECK(forward >= -1 && forward <= 1 && forward == -YtDlpUpdater::compareVersions(other, version),
                       "a comparison that is not an order");
        }
    }
    return 0;
}
