// yt-dlp's output as the video download reads it: the JSON objects of its
// "--dump-json" lines, the redacted text that reaches the log, and the reason
// of its failure that the records name. The log text stays bounded, holds no
// control character but the line feed, no URL and no tab-separated cookie
// row; the reason is one such line, bounded; a source URL is reduced or
// refused.

#include "fuzz/FuzzTarget.h"

#include "forensics/tools/DiagnosticLog.h"
#include "forensics/tools/YtDlpRules.h"

#include <QRegularExpression>

QUORVEX_FUZZ_TARGET(fuzzYtDlpOutput)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QJsonObject> objects = YtDlpRules::dumpedJsonObjects(bytes);
    FUZZ_CHECK(objects.size() <= bytes.count('{'), "an object needs a brace");
    for (const QJsonObject& object : objects)
        YtDlpRules::describesVideo(object);

    const QString text = DiagnosticLog::text(QString::fromUtf8(bytes));
    FUZZ_CHECK(text.size() <= DiagnosticLog::TextLimit + 24, "bounded log text");
    for (const QChar c : text)
        FUZZ_CHECK(c.unicode() > 31 || c == QLatin1Char('\n'), "no control character");
    static const QRegularExpression url(QStringLiteral("(?i)https?://[^\\s<>\"']+"));
    FUZZ_CHECK(!url.match(text).hasMatch(), "no URL in the log text");
    FUZZ_CHECK(!text.contains(QLatin1Char('\t')), "no cookie row");

    const QString reason = YtDlpRules::failureReason(bytes);
    FUZZ_CHECK(reason.size() <= YtDlpRules::ReasonLimit, "bounded reason");
    for (const QChar c : reason)
        FUZZ_CHECK(c.unicode() > 31, "a reason of one line");
    FUZZ_CHECK(!url.match(reason).hasMatch(), "no URL in the reason");
    FUZZ_CHECK(reason.isEmpty() || bytes.contains("ERROR:"), "a reason only from an error line");

    const QString source = DiagnosticLog::sourceUrl(QString::fromUtf8(bytes.left(2048)));
    FUZZ_CHECK(!source.contains(QLatin1Char('#')), "no fragment in a source URL");
    FUZZ_CHECK(!source.contains(QLatin1Char('@')) || source == QLatin1String("[invalid or local URL]") ||
                   !source.section(QLatin1Char('/'), 2, 2).contains(QLatin1Char('@')),
               "no user information in a source URL");
    return 0;
}
