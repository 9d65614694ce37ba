// The post parsers of the social scraper: candidate elements cut out of
// Facebook, Instagram and TikTok pages, validated and kept by post id, with
// the thumbnails of Instagram and TikTok posts downloaded within a bound.

#include "forensics/scraper/Scrapper.h"

#include "core/network/NetworkUtil.h"
#include "core/services/ServiceSettings.h"
#include "core/util/Util.h"

#include <QCryptographicHash>
#include <QDebug>

#include <algorithm>
#include <functional>

namespace {

QString scrapperPlatformAddress(const char* setting)
{
    return QStringLiteral("https://www.") + ServiceSettings::value(setting);
}

// The value after the first "src=\"" at or after `from`; empty without one.
QString scrapperSource(const QString& post, qsizetype from)
{
    if (from < 0)
        return QString();
    const QString marker = QStringLiteral("src=\"");
    const qsizetype at = post.indexOf(marker, from);
    if (at < 0)
        return QString();
    const qsizetype start = at + marker.size();
    const qsizetype quote = post.indexOf(QLatin1Char('"'), start);
    return Util::fromHtmlEscaped(quote < 0 ? post.mid(start) : post.mid(start, quote - start));
}

// The balanced element of the tag that starts at `from`; 0 when none.
int scrapperElementEnd(const QString& html, qsizetype from, const QString& tag)
{
    int end = 0;
    Scrapper::fixTag(QStringView(html).mid(from), tag, end);
    return end;
}

// Links relative to the platform's root made absolute.
QString scrapperAbsoluteLinks(QString element, const QString& address)
{
    element.replace(QStringLiteral("href=\"/"), QStringLiteral("href=\"") + address + QLatin1Char('/'));
    return element;
}

// Every balanced element of the tag that starts at the last "<" at or before
// an occurrence of the marker, each searched after the previous element and
// after its own marker (an element that ends before its marker would find the
// same marker again); the scan ends at the first occurrence without such an
// element.
void scrapperEachElement(const QString& html, const QString& marker, const QString& tag,
                         const std::function<void(const QString&)>& visit)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype found = html.indexOf(marker, from);
        if (found < 0)
            return;
        const qsizetype lt = html.lastIndexOf(QLatin1Char('<'), found);
        if (lt < 0)
            return;
        const int end = scrapperElementEnd(html, lt, tag);
        if (end == 0)
            return;
        visit(html.mid(lt, end));
        from = std::max(lt + end, found + marker.size());
    }
}

} // namespace

QByteArray Scrapper::fetchThumbnail(const QString& source) const
{
    const QUrl url(source, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        qWarning() << "Scrapper thumbnail refused (not a web address):" << url.toDisplayString(QUrl::RemoveUserInfo);
        return QByteArray();
    }
    if (m_thumbnailFetcher)
        return m_thumbnailFetcher(url);
    bool ok = false;
    int timeoutMs = ServiceSettings::value(ServiceSettings::SocialThumbnailTimeoutMs).toInt(&ok);
    if (!ok || timeoutMs < 0)
        timeoutMs = 15000;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    const QByteArray body = NetworkUtil::GetResponse(url.toString(), error, timeoutMs, NetworkUtil::Absence::Fault,
                                                     nullptr, m_requestAgent ? m_requestAgent(url) : QString());
    if (error != QNetworkReply::NoError) {
        qWarning() << "Scrapper thumbnail not fetched:" << url.toDisplayString(QUrl::RemoveUserInfo) << error;
        return QByteArray();
    }
    return body;
}

void Scrapper::scrapFacebookPosts(const QString& html)
{
    const QString feedMarker = QStringLiteral("role=\"feed\"");
    const QString div = QStringLiteral("<div>");
    const qsizetype first = html.indexOf(feedMarker);
    if (first >= 0) {
        const qsizetype second = html.indexOf(feedMarker, first + feedMarker.size());
        const qsizetype start = first + feedMarker.size();
        QString feed = second < 0 ? html.mid(start) : html.mid(start, second - start);
        feed.remove(QStringLiteral("<!--$-->"));
        const qsizetype open = feed.indexOf(div);
        if (open < 0)
            return;
        feed = feed.mid(open + div.size());
        if (feed.startsWith(QLatin1String("<div"))) {
            const qsizetype plain = feed.indexOf(div);
            if (plain < 0)
                return;
            const QString separator = feed.left(plain + div.size());
            const QStringList pieces = feed.split(separator);
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                QString candidate = separator + pieces.at(i);
                if (i == pieces.size() - 1) {
                    const int end = scrapperElementEnd(candidate, 0, QStringLiteral("div"));
                    candidate = candidate.left(end);
                }
                validateFacebookPost(candidate);
            }
            return;
        }
    }
    scrapperEachElement(html, QStringLiteral("role=\"article\""), QStringLiteral("div"),
                        [this](const QString& element) { validateFacebookPost(element); });
}

bool Scrapper::validateFacebookPost(const QString& post)
{
    const QStringList pieces = post.split(QStringLiteral("\" role=\"link\" tabindex="));
    if (pieces.size() < 2)
        return false;
    QString link;
    QString id;
    for (const QString& piece : pieces) {
        const qsizetype quote = piece.lastIndexOf(QLatin1Char('"'));
        if (quote < 0)
            continue;
        link = piece.mid(quote + 1);
        link.replace(QStringLiteral("multi_permalinks="), QStringLiteral("post_id="));
        if (link.contains(QLatin1String("/posts/")) || link.contains(QLatin1String("post_id=")))
            id = idFromUrl(link, QStringLiteral("posts/"));
        if (!id.isEmpty())
            break;
    }
    if (!id.isEmpty()) {
        m_posts.insert(id, SocialPost::data{id, link, post, QByteArray()});
    } else {
        const QString key =
            QString::fromLatin1(QCryptographicHash::hash(post.toUtf8(), QCryptographicHash::Md5).toHex());
        m_posts.insert(key, SocialPost::data{QString(QLatin1String("")), link, post, QByteArray()});
    }
    return true;
}

void Scrapper::scrapInstaPosts(const QString& html)
{
    const QString address = scrapperPlatformAddress(ServiceSettings::SocialInstagramDomain);
    const QString article = QStringLiteral("<article class=");
    const auto validate = [this, &address](const QString& element) {
        validateInstaPost(scrapperAbsoluteLinks(element, address));
    };
    if (html.contains(article))
        scrapperEachElement(html, article, QStringLiteral("article"), validate);
    else
        scrapperEachElement(html, QStringLiteral("href=\"/p/"), QStringLiteral("a"), validate);
}

bool Scrapper::validateInstaPost(const QString& post)
{
    const QString address = scrapperPlatformAddress(ServiceSettings::SocialInstagramDomain);
    const QStringList pieces = post.split(QStringLiteral("href=\"") + address + QStringLiteral("/p/"));
    if (pieces.size() < 2)
        return false;
    const qsizetype slash = pieces.at(1).indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    const QString id = pieces.at(1).left(slash);
    if (m_posts.contains(id))
        return true;
    const QString url = address + QStringLiteral("/p/") + id;
    const QString source = scrapperSource(post, post.indexOf(QLatin1String("<img ")));
    qDebug() << "Scrapper Instagram thumbnail" << source;
    const QByteArray thumb = source.isEmpty() ? QByteArray() : fetchThumbnail(source);
    m_posts.insert(id, SocialPost::data{id, url, post, thumb});
    return true;
}

void Scrapper::scrapTikTokPosts(const QString& html)
{
    const QString address = scrapperPlatformAddress(ServiceSettings::SocialTiktokDomain);
    QString marker = QStringLiteral("recommend-list-item-container");
    bool profileLayout = false;
    if (!html.contains(marker)) {
        marker = QStringLiteral("DivItemContainerV2");
        profileLayout = true;
        if (!html.contains(marker))
            return;
    }
    scrapperEachElement(html, marker, QStringLiteral("div"), [&](const QString& element) {
        validateTikTokPost(scrapperAbsoluteLinks(element, address), profileLayout);
    });
}

bool Scrapper::validateTikTokPost(const QString& post, const bool& profileLayout)
{
    const QString address = scrapperPlatformAddress(ServiceSettings::SocialTiktokDomain);
    const QString href = QStringLiteral("href=\"");
    QString base;
    QStringList pieces;
    if (profileLayout) {
        const QString own = href + address + QLatin1Char('/');
        const qsizetype at = post.indexOf(own);
        if (at >= 0) {
            const qsizetype start = at + own.size();
            const qsizetype quote = post.indexOf(QLatin1Char('"'), start);
            base = quote < 0 ? post.mid(start) : post.mid(start, quote - start);
        }
        pieces = post.split(QStringLiteral("/video/"));
        if (pieces.size() < 2)
            return false;
    } else {
        pieces = post.split(QStringLiteral("xgwrapper-0-"));
        if (pieces.size() < 2) {
            pieces = post.split(href + address + QStringLiteral("/music/"));
            if (pieces.size() < 2)
                return false;
            base = address + QStringLiteral("/music/");
        }
    }
    const qsizetype quote = pieces.at(1).indexOf(QLatin1Char('"'));
    if (quote < 0)
        return false;
    const QString id = pieces.at(1).left(quote);
    if (base.isEmpty() && post.contains(href)) {
        const qsizetype start = post.indexOf(href) + href.size();
        const qsizetype end = post.indexOf(QLatin1Char('"'), start);
        base = (end < 0 ? post.mid(start) : post.mid(start, end - start)) + QStringLiteral("/video/");
    }
    if (m_posts.contains(id))
        return true;
    const QString url = base + id;
    const QString source = scrapperSource(post, post.lastIndexOf(QLatin1String("<img ")));
    const QByteArray thumb = source.isEmpty() ? QByteArray() : fetchThumbnail(source);
    m_posts.insert(id, SocialPost::data{id, url, post, thumb});
    return true;
}
