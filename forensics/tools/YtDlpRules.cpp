/*
 * Holds the decisions around a yt-dlp run: which program is used, how a page address is tidied,
 * which items count as video and what its output means. The functions keep no state beyond
 * compiled patterns and can be called in any order. describesVideo judges JSON objects in this
 * process, while videoDownloadFilter hands yt-dlp a related test to apply itself; both use the
 * same extension pattern.
 */
#include "forensics/tools/YtDlpRules.h"

#include "forensics/tools/DiagnosticLog.h"
#include "forensics/tools/ToolSettings.h"
#include "forensics/tools/UnixToolRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString ToolFolder = QStringLiteral("YT-DLP");
const QString ProgramName = QStringLiteral("yt-dlp");
const QString MainDomain = QStringLiteral("youtube.com");
const QString ShortDomain = QStringLiteral("youtu.be");
const QString NoCookieDomain = QStringLiteral("youtube-nocookie.com");
// This text is compiled by Qt and also placed inside single quotes in yt-dlp's filter. It must
// therefore stay valid in both regular expression dialects and hold no single quote; the inline
// "(?i)" carries the case rule to both.
const QString NonVideoExtension =
    QStringLiteral("(?i)^(css|js|mjs|html?|json|xml|txt|map|woff2?|ttf|otf|svg|png|jpe?g|webp|gif|ico|pdf)$");

const QRegularExpression& nonVideoExtension()
{
    static const QRegularExpression pattern(NonVideoExtension);
    return pattern;
}

const QRegularExpression& videoExtension()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(mp4|m4v|webm|mkv|mov|avi|flv|f4v|ts|mts|m2ts|mpeg|mpg|3gp|3g2|ogv|wmv|asf|vob)$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool isDomainOrSub(const QString& host, const QString& domain)
{
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

} // namespace

QString YtDlpRules::bundledYtDlpPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/') + ToolFolder +
                                    QLatin1Char('/') + ProgramName);
}

QString YtDlpRules::ytDlpPath()
{
    if (UnixToolRuntime::enabled()) {
        // With the runtime enabled its answer is final: an invalid selection gives an empty path
        // and does not fall back to the choices below.
        const UnixToolRuntime::Runtime runtime = UnixToolRuntime::select(
            UnixToolRuntime::paths(UnixToolRuntime::Group::video), UnixToolRuntime::Group::video, false);
        return runtime.isValid() ? QDir::toNativeSeparators(runtime.executable) : QString();
    }
    if (!qEnvironmentVariableIsEmpty(ToolSettings::YtDlpProgramVariable))
        return QDir::toNativeSeparators(ToolSettings::ytDlpProgram());
    const QString bundled = bundledYtDlpPath();
    const QFileInfo file(bundled);
    if (file.exists() && file.isFile())
        return bundled;
    return QDir::toNativeSeparators(ToolSettings::ytDlpProgram());
}

QString YtDlpRules::ytDlpToolPathPrefix(const QString& program)
{
    QStringList entries;
    if (!program.isEmpty())
        entries << QFileInfo(program).absolutePath();
    entries << QDir(QCoreApplication::applicationDirPath()).filePath(ToolFolder);
    // When the bundled program is the one that runs, both entries name the same folder.
    entries.removeDuplicates();
    return entries.join(QLatin1Char(':'));
}

QString YtDlpRules::normalizedYouTubeVideoUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return url;
    QString host = parsed.host(QUrl::FullyDecoded).toLower();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    QString id;
    if (host == ShortDomain) {
        id = parsed.path(QUrl::FullyDecoded);
        if (id.startsWith(QLatin1Char('/')))
            id.remove(0, 1);
        const qsizetype slash = id.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            id.truncate(slash);
    } else if (isDomainOrSub(host, MainDomain) || isDomainOrSub(host, NoCookieDomain)) {
        id = QUrlQuery(parsed).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    }
    // Without an id the text goes back untouched, so a channel or playlist page keeps its address.
    if (id.isEmpty())
        return url;
    QUrl canonical;
    canonical.setScheme(parsed.scheme().isEmpty() ? QStringLiteral("https") : parsed.scheme());
    canonical.setHost(QStringLiteral("www.") + MainDomain);
    canonical.setPath(QStringLiteral("/watch"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), id);
    canonical.setQuery(query);
    return canonical.toString();
}

bool YtDlpRules::describesVideo(const QJsonObject& object)
{
    const QString ext = object.value(QStringLiteral("ext")).toString();
    const QString vcodec = object.value(QStringLiteral("vcodec")).toString();
    // The order of these tests decides. A page-resource extension refuses even an object that
    // names a codec, and a codec of "none" refuses audio stored in an mp4.
    if (nonVideoExtension().match(ext).hasMatch())
        return false;
    if (vcodec.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return false;
    if (!vcodec.isEmpty())
        return true;
    if (videoExtension().match(ext).hasMatch())
        return true;
    // The last resort for objects with neither a codec nor a known extension: a height of 720 is
    // accepted, a missing one reads as 0 and is refused.
    return object.value(QStringLiteral("height")).toDouble(0) > 0;
}

QString YtDlpRules::videoDownloadFilter()
{
    // The "?" after each operator lets an item pass when yt-dlp does not know that field, so only
    // a known mismatch is filtered out.
    return QStringLiteral("ext !~=? '%1' & vcodec !=? none").arg(NonVideoExtension);
}

QList<QJsonObject> YtDlpRules::dumpedJsonObjects(const QByteArray& output)
{
    QList<QJsonObject> objects;
    for (const QByteArray& part : output.split('\n')) {
        QByteArray line = part.trimmed();
        if (line.isEmpty())
            continue;
        // Text in front of the first brace is dropped, so a prefixed object is still read. An
        // array such as [{"a":1}] turns into {"a":1}], which fails to parse because of the
        // trailing bracket and is skipped.
        const qsizetype brace = line.indexOf('{');
        if (brace > 0)
            line.remove(0, brace);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            objects.append(document.object());
    }
    return objects;
}

QString YtDlpRules::failureReason(const QByteArray& standardError)
{
    // "[generic] None: ", "[youtube] dQw4w9WgXcQ: ": the extractor and the item it was at.
    static const QRegularExpression tag(QStringLiteral("^\\[[^\\]]*\\]\\s*(?:[^\\s:]+:\\s+)?"));
    // A progress line ends in a carriage return, a message in a line feed.
    const QList<QByteArray> lines = QByteArray(standardError).replace('\r', '\n').split('\n');
    // Searching from the end finds the last error first. If nothing is left of that line after the
    // cuts, the result is empty and earlier errors are not tried.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray trimmed = line->trimmed();
        if (!trimmed.startsWith("ERROR:"))
            continue;
        QString reason = QString::fromUtf8(trimmed.mid(6)).trimmed();
        // Traced through the steps, "ERROR: [youtube] abc: Video unavailable (caused by X)" loses
        // its prefix, then "[youtube] abc: ", then everything from " (caused by ", leaving "Video
        // unavailable".
        reason.remove(tag);
        for (const QLatin1String tail : {QLatin1String("; please report this issue"), QLatin1String(" (caused by ")}) {
            const qsizetype at = reason.indexOf(tail);
            if (at >= 0)
                reason.truncate(at);
        }
        // DiagnosticLog::text runs before the shortening so that it sees whole words and
        // addresses, not pieces cut at the limit.
        reason = DiagnosticLog::text(reason).simplified();
        if (reason.size() > ReasonLimit) {
            // Normally 499 code units and the ellipsis make up the 500. If the unit at index 498
            // opens a surrogate pair, only 498 are kept so that the pair is not split.
            const qsizetype kept = reason.at(ReasonLimit - 2).isHighSurrogate() ? ReasonLimit - 2 : ReasonLimit - 1;
            reason = reason.left(kept) + QChar(0x2026);
        }
        return reason;
    }
    return QString();
}
