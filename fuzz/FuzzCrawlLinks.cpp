// The links a crawled page answers: the first line is the page's address, the
// others its links. The crawler keeps, in order, only links of the page's own
// site, each one of the page's links; a site is never empty.

#include "fuzz/FuzzTarget.h"

#include "forensics/capture/Crawler.h"

#include <QUrl>

QUORVEX_FUZZ_TARGET(fuzzCrawlLinks)
{
    const QString text = QString::fromUtf8(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString page = lines.value(0);
    QVariantList links;
    for (qsizetype i = 1; i < lines.size(); ++i)
        links.append(lines.at(i));
    const Crawler crawler;
    const QStringList kept = crawler.sameSiteLinks(page, links);
    const QString site = Crawler::rootDomain(QUrl(page));
    FUZZ_CHECK(site.isEmpty() ? kept.isEmpty() : true, "links kept for a page without a site");
    qsizetype from = 1;
    for (const QString& link : kept) {
        while (from < lines.size() && lines.at(from) != link)
            ++from;
        FUZZ_CHECK(from < lines.size(), "a kept link that the page did not give, or out of order");
        ++from;
        FUZZ_CHECK(!site.isEmpty() && Crawler::rootDomain(QUrl(link, QUrl::StrictMode)) == site,
                   "a link of another site kept");
    }
    return 0;
}
