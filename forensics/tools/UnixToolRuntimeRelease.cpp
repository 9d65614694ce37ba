// Release look-up of the tool runtime: the bounded HTTPS download, the
// publishers' checksum lists, the newest release of a group and the comparison
// of an installed runtime with it.

#include "forensics/tools/ToolRuntimeSupport.h"
#include "forensics/tools/UnixToolRuntime.h"

#include "core/network/NetworkUtil.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

using ToolRuntimeSupport::fetch;
using ToolRuntimeSupport::require;

// Blocks the caller in a local event loop until the reply ends, so other events of this thread are
// handled meanwhile. Returns a body of 1 to limit bytes or throws; an abort by either handler
// below surfaces as a reply error.
QByteArray ToolRuntimeSupport::fetch(const QUrl& url, qint64 limit, const UnixToolRuntime::Sources& bounds)
{
    require(url.scheme() == QLatin1String("https"), QStringLiteral("Downloads require HTTPS"));
    // One manager per request: no cache, no cookies shared with anything.
    const auto manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kalvent-runtime"));
    // Redirects are followed, but never from HTTPS down to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(bounds.transferTimeoutMs);
    NetworkUtil::TrustLoopbackServiceAuthorities(request);
    // The reply belongs to the manager and is freed with it, after the timer and loop declared
    // below are gone.
    QNetworkReply* reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
        // An announced size over the limit aborts at the first progress signal, before the body
        // has arrived. If the size is unknown, total is -1 and the received count decides.
        if (qMax(received, total) > limit)
            reply->abort();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer timeout catches a stalled connection, while this timer ends one that keeps
    // trickling.
    deadline.start(bounds.timeoutMs);
    // A reply that had already finished would not signal again, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    require(reply->error() == QNetworkReply::NoError, QStringLiteral("Download failed: ") + reply->errorString());
    const QByteArray body = reply->readAll();
    // Measured on the bytes actually read, independently of the progress signals.
    require(!body.isEmpty() && body.size() <= limit, QStringLiteral("Invalid download size"));
    return body;
}

QString UnixToolRuntime::checksum(const QByteArray& list, const QString& fileName)
{
    // Whole lines only, with the name escaped so that its dots are literal: a search for "yt-dlp"
    // does not hit the line of "yt-dlp_linux". The optional asterisk is the binary mark of
    // sha256sum.
    const QRegularExpression line(QStringLiteral("^([a-fA-F0-9]{64})\\s+\\*?") + QRegularExpression::escape(fileName) +
                                      QStringLiteral("\\r?$"),
                                  QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator matches = line.globalMatch(QString::fromUtf8(list));
    require(matches.hasNext(), QStringLiteral("Missing package checksum"));
    // Lower case is required because install compares the text with Qt's lower-case output.
    const QString digest = matches.next().captured(1).toLower();
    // A second line for the same name is refused even if its digest is equal.
    require(!matches.hasNext(), QStringLiteral("Ambiguous package checksum"));
    return digest;
}

namespace {

// What differs between the video tools; tool is the key under which the version is stored, and
// tagPattern must match the whole tag.
struct ToolReleaseSource
{
    QString tool;
    QString repository;
    QString tagPattern;
    bool dropFirst; // the version is the tag without its "v"
};

// The release of one tool of the video group: its version and its asset.
void toolRuntimeLookUp(const ToolReleaseSource& source, const QString& fileName, const QString& checksumList,
                       const UnixToolRuntime::Sources& sources, UnixToolRuntime::Release& release)
{
    // Appends one asset per call, so the order of the calls in latest fixes the order of assets
    // and payloads.
    const QUrl record(sources.releaseApi + QStringLiteral("/repos/") + source.repository +
                      QStringLiteral("/releases/latest"));
    const QJsonDocument document = QJsonDocument::fromJson(fetch(record, UnixToolRuntime::ReleaseRecordLimit, sources));
    const QString tag = document.object().value(QStringLiteral("tag_name")).toString();
    const QRegularExpression accepted(QRegularExpression::anchoredPattern(source.tagPattern));
    // Checked before the tag becomes part of an address; both patterns allow just digits and dots,
    // apart from Deno's leading "v".
    require(!tag.isEmpty() && accepted.match(tag).hasMatch(), QStringLiteral("Invalid stable release version"));
    // The closing slash is needed: without it, resolved() would replace the tag instead of adding
    // the file name after it.
    const QUrl folder(sources.releaseSite + QLatin1Char('/') + source.repository +
                      QStringLiteral("/releases/download/") + tag + QLatin1Char('/'));
    // The address keeps the full tag, the version does not: "v2.1.4" is stored as "2.1.4", the
    // form that the program's own output is checked against.
    release.versions.insert(source.tool, source.dropFirst ? tag.mid(1) : tag);
    // An empty list name means that the file has a checksum list of its own, named after it.
    const QString list = checksumList.isEmpty() ? fileName + QStringLiteral(".sha256sum") : checksumList;
    const QByteArray sums = fetch(folder.resolved(QUrl(list)), UnixToolRuntime::ChecksumListLimit, sources);
    release.assets.append({fileName, UnixToolRuntime::checksum(sums, fileName), folder.resolved(QUrl(fileName))});
}

} // namespace

UnixToolRuntime::Release UnixToolRuntime::latest(Group group, const QString& platform, const Sources& sources)
{
    Release release;
    release.group = group;
    release.platform = platform;
    if (group == Group::video) {
        // Only the Tor name at index 0 depends on the version argument, so a filler is enough
        // here.
        const QStringList names = assetNames(platform, QStringLiteral("unused"));
        toolRuntimeLookUp({QStringLiteral("yt-dlp"), QStringLiteral("yt-dlp/yt-dlp"),
                           QStringLiteral("\\d{4}\\.\\d{2}\\.\\d{2}(?:\\.\\d+)?"), false},
                          names.at(1), QStringLiteral("SHA2-256SUMS"), sources, release);
        toolRuntimeLookUp(
            {QStringLiteral("deno"), QStringLiteral("denoland/deno"), QStringLiteral("v\\d+\\.\\d+\\.\\d+"), true},
            names.at(2), QString(), sources, release);
        return release;
    }

    const QString page =
        QString::fromUtf8(fetch(QUrl(sources.torPage + QStringLiteral("/tor/")), TorPageLimit, sources));
    static const QRegularExpression stable(QStringLiteral(
        "<th\\b[^>]*>\\s*(\\d+\\.\\d+(?:\\.\\d+)*)[\\s\\x{200e}\\x{200f}]*\\(tor\\s+(\\d+\\.\\d+\\.\\d+\\.\\d+)"
        "\\)\\s*<span\\b[^>]*>\\s*Stable\\s*</span>\\s*</th>"));
    QRegularExpressionMatchIterator matches = stable.globalMatch(page);
    // Exactly one heading must match; with none or several the look-up fails rather than choosing.
    require(matches.hasNext(), QStringLiteral("Cannot find stable Tor release"));
    const QRegularExpressionMatch match = matches.next();
    require(!matches.hasNext(), QStringLiteral("Ambiguous stable Tor release"));
    const QString browserVersion = match.captured(1);
    const QString fileName = assetNames(platform, browserVersion).at(0);
    const QUrl folder(sources.torSite + QStringLiteral("/torbrowser/") + browserVersion + QLatin1Char('/'));
    release.versions.insert(QStringLiteral("tor"), match.captured(2));
    const QByteArray sums =
        fetch(folder.resolved(QUrl(QStringLiteral("sha256sums-signed-build.txt"))), ChecksumListLimit, sources);
    release.assets.append({fileName, checksum(sums, fileName), folder.resolved(QUrl(fileName))});
    return release;
}

int UnixToolRuntime::compareVersions(const QString& a, const QString& b)
{
    // Splitting an empty string would give one empty part; the empty list instead makes a missing
    // version older than any present one.
    const QStringList left = a.isEmpty() ? QStringList() : a.split(QLatin1Char('.'));
    const QStringList right = b.isEmpty() ? QStringList() : b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < qMin(left.size(), right.size()); ++i) {
        const qulonglong l = left.at(i).toULongLong();
        const qulonglong r = right.at(i).toULongLong();
        if (l != r)
            return l < r ? -1 : 1;
    }
    // Reached when all shared parts are equal: 2024.08.06 is older than 2024.08.06.1.
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

// One missing or older tool is enough for true. Tools newer than the release do not count here;
// install refuses that case itself.
bool UnixToolRuntime::needsUpdate(const Runtime& runtime, const Release& release)
{
    for (const QString& tool : tools(release.group)) {
        if (!runtime.isValid())
            return true;
        const QString installed = runtime.versions.value(tool).toString();
        if (installed.isEmpty())
            return true;
        if (compareVersions(installed, release.versions.value(tool).toString()) < 0)
            return true;
    }
    return false;
}
