#include "forensics/tools/DiagnosticLog.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QRegularExpression& ansi()
{
    static const QRegularExpression pattern(QStringLiteral("\x1b\\[[0-?]*[ -/]*[@-~]"));
    return pattern;
}

const QRegularExpression& secrets()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?i)(?:^|[\\s\"'{};,])(?:cookie|set-cookie|authorization|proxy-authorization|password|passwd|access_token|"
        "refresh_token|token|secret|c_user|xs|sessionid|session_key|api[-_]?key)[\"']?\\s*[:=]|"
        "--(?:password|username|add-header)\\b"));
    return pattern;
}

const QRegularExpression& cookieRow()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\S+\\t(?:TRUE|FALSE)\\t[^\\t]*\\t(?:TRUE|FALSE)\\t\\d+\\t"));
    return pattern;
}

const QRegularExpression& urlPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(?i)https?://[^\\s<>\"']+"));
    return pattern;
}

const QRegularExpression& publicId()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,128}$"));
    return pattern;
}

} // namespace

QString DiagnosticLog::text(QString output)
{
    output.remove(ansi());
    QStringList lines = output.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (secrets().match(line).hasMatch() || cookieRow().match(line).hasMatch()) {
            line = QStringLiteral("[authentication details redacted]");
            continue;
        }
        line.replace(urlPattern(), QStringLiteral("[URL redacted]"));
        for (QChar& c : line) {
            if (c.unicode() <= 31)
                c = QLatin1Char(' ');
        }
    }
    QString result = lines.join(QLatin1Char('\n')).trimmed();
    if (result.size() > TextLimit)
        result = QStringLiteral("[diagnostics truncated]\n") + result.right(TextLimit);
    return result;
}

QString DiagnosticLog::sourceUrl(const QString& url)
{
    QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host(QUrl::FullyDecoded).isEmpty())
        return QStringLiteral("[invalid or local URL]");
    const QUrlQuery original(parsed);
    QUrlQuery kept;
    for (const QString& key : {QStringLiteral("v"), QStringLiteral("video_id")}) {
        if (!original.hasQueryItem(key))
            continue;
        const QString value = original.queryItemValue(key, QUrl::FullyDecoded);
        if (publicId().match(value).hasMatch())
            kept.addQueryItem(key, value);
    }
    parsed.setUserInfo(QString());
    parsed.setFragment(QString());
    if (kept.isEmpty())
        parsed.setQuery(QString());
    else
        parsed.setQuery(kept);
    return parsed.toString(QUrl::FullyEncoded);
}
