// The course of a web crawl in the chain of custody: its start with its mode
// (or why, once asked for, it did not begin), each page it captured as an
// evidence of its own, and its end with the pages it captured and why it
// ended. An end before its last page (the person's stop, a page that did not
// come or could not be captured, the session's end) also goes to the errors
// file, and is told in the window unless the session ends.

#include "browser/controller/Kalvent.h"

#include "browser/controller/CaptureProblemNotices.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QHash>

namespace {

// The mode as the crawler options name it.
QString crawlMode(const Crawler& crawler)
{
    if (!crawler.isClicker())
        return QLatin1String(CustodyText::CrawlModeLinks);
    return QLatin1String(crawler.collectUrls() ? CustodyText::CrawlModeProducts : CustodyText::CrawlModeMultipage);
}

// Why a crawl did not begin, by the key the view names it with.
const char* crawlNotStartedReason(const QString& key)
{
    static const QHash<QString, const char*> reasons{
        {QStringLiteral("nothing-picked"), CustodyText::CrawlNothingPicked},
        {QStringLiteral("options-cancelled"), CustodyText::CrawlOptionsCancelled},
        {QStringLiteral("options-unavailable"), CustodyText::CrawlOptionsUnavailable},
        {QStringLiteral("comment-cancelled"), CustodyText::CrawlCommentCancelled},
        {QStringLiteral("no-page"), CustodyText::CrawlNoPage},
        {QStringLiteral("other-capture"), CustodyText::CrawlOtherCapture}};
    return reasons.value(key, nullptr);
}

} // namespace

void Kalvent::crawlNotStarted(const QString& reason, const QVariant& web)
{
    const char* why = crawlNotStartedReason(reason);
    if (!why) {
        qWarning().noquote() << "A crawl that did not begin names no known reason:" << reason;
        return;
    }
    const auto* view = qobject_cast<const QQuickWebEngineView*>(web.value<QObject*>());
    const QString url = view ? view->url().toString() : QString();
    recordEvent(new Event(Enums::EventType::System,
                          QString::fromLatin1(CustodyText::CrawlNotStarted).arg(QLatin1String(why)), url, QString(),
                          QString(), QString(), QString(), QString(), Enums::EvidenceType::Unknown),
                false);
}

void Kalvent::crawlingChanged()
{
    const bool crawling = m_crawler->isCrawling();
    if (crawling)
        recordCrawlStart();
    setIsBusy(crawling);
    setIsScreenshot(crawling);
    callView(crawling ? "openCrawlerProgress" : "closeCrawlerProgress");
    if (!crawling)
        recordCrawlEnd();
}

void Kalvent::recordCrawlStart()
{
    m_crawlMode = crawlMode(*m_crawler);
    m_crawlPages = 0;
    m_crawlStopReason.clear();
    const QString start = m_crawler->currentUrl();
    const QString description =
        m_crawler->isClicker()
            ? QString::fromLatin1(CustodyText::CrawlStartedClicking)
                  .arg(m_crawlMode, start, m_crawler->clickClassName(), m_crawler->clickText())
            : QString::fromLatin1(CustodyText::CrawlStarted).arg(m_crawlMode, start).arg(m_crawler->total() - 1);
    recordEvent(new Event(Enums::EventType::System, description, start, QString(), QString(), QString(), QString(),
                          QString(), Enums::EvidenceType::Unknown),
                false);
}

void Kalvent::recordCrawlPage(const QString& evidenceId, const QString& url)
{
    ++m_crawlPages;
    recordEvent(
        new Event(Enums::EventType::System,
                  QString::fromLatin1(CustodyText::CrawlPageTaken).arg(m_crawlPages).arg(m_crawlMode, evidenceId), url,
                  QString(), QString(), QString(), QString(), QString(), Enums::EvidenceType::Unknown),
        false);
}

void Kalvent::stopCrawl(const QString& pageUrl, const QString& reason)
{
    if (!m_crawler || !m_crawler->isCrawling())
        return;
    if (m_crawlStopReason.isEmpty())
        m_crawlStopReason = QString::fromLatin1(CustodyText::CrawlPageNotCaptured).arg(pageUrl, reason);
    m_crawler->stop(Crawler::End::Stopped);
}

void Kalvent::recordCrawlEnd()
{
    const QString page = m_crawler->currentUrl();
    QString how;
    switch (m_crawler->endReason()) {
    case Crawler::End::None:
    case Crawler::End::Finished:
        how = QLatin1String(CustodyText::CrawlNothingLeft);
        break;
    case Crawler::End::NoNextPage:
        how = QLatin1String(CustodyText::CrawlNoNextPage);
        break;
    case Crawler::End::PageDidNotCome:
        how = QString::fromLatin1(CustodyText::CrawlPageDidNotLoad).arg(page).arg(m_crawler->waitLimit() / 1000);
        break;
    case Crawler::End::Cancelled:
        how = QLatin1String(CustodyText::CrawlStoppedByUser);
        break;
    case Crawler::End::Stopped:
        how = m_crawlStopReason.isEmpty() ? QString::fromLatin1(CustodyText::CrawlPageNotCaptured)
                                                .arg(page, QStringLiteral("the crawl could not go on"))
                                          : m_crawlStopReason;
        break;
    case Crawler::End::SessionEnded:
        how = QLatin1String(CustodyText::CrawlSessionEnded);
        break;
    }
    m_crawlStopReason.clear();
    const QString note = QString::fromLatin1(CustodyText::CrawlEnded).arg(m_crawlMode).arg(m_crawlPages).arg(how);
    const Crawler::End end = m_crawler->endReason();
    const bool early = end != Crawler::End::None && end != Crawler::End::Finished && end != Crawler::End::NoNextPage;
    if (early && m_captureProblems) {
        m_captureProblems->crawlEndedEarly(note, page, end != Crawler::End::SessionEnded && !m_closing);
        return;
    }
    recordEvent(new Event(Enums::EventType::System, note, page, QString(), QString(), QString(), QString(), QString(),
                          Enums::EvidenceType::Unknown),
                false);
}
