// The crawler's walk over a site, driven as the controller and the window drive
// it: every address handed out is "loaded" and then handled with `next`.

#include "forensics/capture/Crawler.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

// Drives a Crawler without a browser: CrawlDriver answers each address the crawler hands out by
// ending its wait and calling `next`, so whole crawls run on event-loop timers alone. Each test
// fills the queue, starts with `crawl` or `click`, calls `next` once for the page already in view,
// then spins the event loop until crawling ends. The tests then compare the addresses handed out,
// the counters and the end reason. The last two tests need no crawl: they check how addresses are
// reduced to a site and filtered by it.
constexpr const char Start[] = "http://site.test/";
constexpr const char PageA[] = "http://site.test/a";
constexpr const char PageB[] = "http://site.test/b";

// Loads what the crawler names: the page arrives (the wait ends) and, after its
// shot, the crawl moves on; a page named in `silent` never arrives.
struct CrawlDriver
{
    // The lambdas keep this driver's address, so it must stay in place for as long as the crawler
    // can emit `onNext`.
    explicit CrawlDriver(Crawler* crawler) : crawler(crawler)
    {
        QObject::connect(crawler, &Crawler::onNext, crawler, [this](const QString& url) {
            loaded.append(url);
            // A silent address is still recorded in `loaded`, which therefore lists what was
            // handed out, not what arrived.
            if (silent.contains(url))
                return;
            // The zero timer lets the call that emitted `onNext` return before the wait ends and
            // `next` runs, as with a real load; a direct call would re-enter the crawler.
            QTimer::singleShot(0, this->crawler, [this] {
                this->crawler->setIsWaiting(false);
                // Runs between the arrival and `next`, where the page's capture would be, so a
                // test can change the crawler's state mid-page.
                if (onLoaded)
                    onLoaded();
                this->crawler->next();
            });
        });
    }
    Crawler* crawler;
    QStringList loaded;
    QStringList silent;
    std::function<void()> onLoaded;
};

} // namespace

class TestForensicsCrawler : public QObject
{
    Q_OBJECT

private slots:
    void oneLevelVisitsEachLinkOnce();
    void pageThatDoesNotLoadEndsCrawl();
    void cancelTakesEffectAtNextPage();
    void clickerThenCollectedLinks();
    void startIsSetWhenCrawlingBegins();
    void stopNamesWhyItEnded_data();
    void stopNamesWhyItEnded();
    void rootDomain_data();
    void rootDomain();
    void sameSiteLinksOfThePage();
};

void TestForensicsCrawler::oneLevelVisitsEachLinkOnce()
{
    Crawler crawler;
    CrawlDriver driver(&crawler);
    // The start page links to A, B, A's fragment and itself.
    crawler.addVisitedUrl(Start);
    crawler.addUrls({PageA, PageB, QStringLiteral("http://site.test/a#top"), Start});
    // The fragment is dropped, so `/a#top` merges with A. The start page stays queued although it
    // was visited; it is skipped later, when its turn comes.
    QCOMPARE(crawler.queue(), QStringList({PageA, PageB, Start}));
    crawler.crawl(Start);
    QVERIFY(crawler.isCrawling());
    // Start plus A and B make 3; the queued copy of the start page is not counted, and the start
    // page itself is already number 1.
    QCOMPARE(crawler.total(), 3);
    QCOMPARE(crawler.current(), 1);
    QCOMPARE(crawler.currentUrl(), QString::fromLatin1(Start));

    crawler.next(); // the start page's shot is stored
    QTRY_VERIFY(!crawler.isCrawling());
    // The start page is never handed out through `onNext`, which is why the test makes the first
    // `next` call itself.
    QCOMPARE(driver.loaded, QStringList({PageA, PageB}));
    QCOMPARE(crawler.current(), 3);
    QCOMPARE(crawler.currentUrl(), QString::fromLatin1(PageB));
    QVERIFY(crawler.queue().isEmpty());
    QCOMPARE(crawler.endReason(), Crawler::End::Finished);
    QVERIFY(!crawler.isCanceled());
}

void TestForensicsCrawler::pageThatDoesNotLoadEndsCrawl()
{
    Crawler crawler;
    // Must stay well below the QTRY timeout of five seconds, or the expiry would not be seen.
    crawler.setWaitLimit(300);
    CrawlDriver driver(&crawler);
    driver.silent = QStringList{PageA};
    crawler.addUrls({PageA, PageB});
    crawler.crawl(Start);
    // Created after `crawl`, so it counts just the changes that follow: the wait for A begins,
    // then expires, which makes 2.
    QSignalSpy waiting(&crawler, &Crawler::isWaitingChanged);
    crawler.next();
    QVERIFY(crawler.isWaiting());
    QTRY_VERIFY(!crawler.isCrawling());
    QVERIFY(!crawler.isWaiting());
    QCOMPARE(waiting.size(), 2);
    // One page that never comes ends the whole crawl: B is dropped from the queue, not tried next.
    QCOMPARE(driver.loaded, QStringList{PageA});
    QVERIFY(crawler.queue().isEmpty());
    QCOMPARE(crawler.endReason(), Crawler::End::PageDidNotCome);
    QCOMPARE(crawler.currentUrl(), QString::fromLatin1(PageA));

    // A second "true" changes nothing, and a wait ended in time does not expire.
    Crawler again;
    again.setWaitLimit(300);
    again.setIsCrawling(true);
    again.setIsWaiting(true);
    // If this repeated call started a second timer, the single "false" below would leave one
    // running, and it would end the crawl during the pause.
    again.setIsWaiting(true);
    again.setIsWaiting(false);
    // Twice the wait limit, so a timer left over would have fired by now.
    QTest::qWait(600);
    QVERIFY(again.isCrawling());
}

void TestForensicsCrawler::cancelTakesEffectAtNextPage()
{
    Crawler crawler;
    CrawlDriver driver(&crawler);
    // The user stops while A is being captured.
    driver.onLoaded = [&crawler] { crawler.setIsCanceled(true); };
    crawler.addUrls({PageA, PageB});
    crawler.crawl(Start);
    crawler.next();
    QTRY_VERIFY(!crawler.isCrawling());
    QCOMPARE(driver.loaded, QStringList{PageA});
    QVERIFY(crawler.queue().isEmpty());
    QCOMPARE(crawler.endReason(), Crawler::End::Cancelled);
}

void TestForensicsCrawler::clickerThenCollectedLinks()
{
    Crawler crawler;
    crawler.setWaitLimit(300);
    CrawlDriver driver(&crawler);
    QSignalSpy clicks(&crawler, &Crawler::onClick);
    // Both modes are set before `click`: one makes `next` ask for clicks, the other has the links
    // found on the way followed once the clicking is over.
    crawler.setIsClicker(true);
    crawler.setCollectUrls(true);
    crawler.click(Start, QStringLiteral("pager next"), QStringLiteral("Next"));
    // Only the start page is known yet; how many pages the clicks will lead to cannot be counted
    // ahead.
    QCOMPARE(crawler.total(), 1);

    // Each handled page asks for the next click and takes nothing from the queue.
    crawler.addVisitedUrl(Start);
    crawler.addUrls({PageA, Start});
    crawler.next();
    QCOMPARE(clicks.size(), 1);
    // The two strings given to `click` come back unchanged and in the same order.
    QCOMPARE(clicks.first(), QVariantList({QStringLiteral("pager next"), QStringLiteral("Next")}));
    QVERIFY(driver.loaded.isEmpty());

    // The click led nowhere: the wait expires and the collected links follow.
    crawler.addUrls({PageB});
    // Stands for the wait after a click. Nothing ends it, so it runs out after 300 ms.
    crawler.setIsWaiting(true);
    QTRY_VERIFY(!crawler.isCrawling());
    QVERIFY(!crawler.isClicker());
    QCOMPARE(driver.loaded, QStringList({PageA, PageB}));
    // The count is taken anew for the collected links: A and B make 2, and the visited start page
    // is left out.
    QCOMPARE(crawler.total(), 2);
    QCOMPARE(clicks.size(), 1);
    // In clicker mode an expired wait is the normal end of the paging, so the reason is not
    // `PageDidNotCome` as it is for a page that was handed out.
    QCOMPARE(crawler.endReason(), Crawler::End::Finished);
}

// Whoever follows the crawl's start reads its start page and count then: the
// controller records them.
void TestForensicsCrawler::startIsSetWhenCrawlingBegins()
{
    Crawler crawler;
    QStringList seen;
    // Reads the state inside the signal: values set only after `isCrawling` turned true would show
    // up here as stale ones.
    connect(&crawler, &Crawler::isCrawlingChanged, &crawler, [&] {
        if (crawler.isCrawling())
            seen << QStringLiteral("%1 %2/%3 %4")
                        .arg(crawler.currentUrl())
                        .arg(crawler.current())
                        .arg(crawler.total())
                        .arg(crawler.isCanceled());
    });
    // A cancel left from before must not reach the new crawl; the final 0 in the expected text
    // shows that starting clears it.
    crawler.setIsCanceled(true);
    crawler.addUrls({PageA, PageB});
    crawler.crawl(Start);
    QCOMPARE(crawler.endReason(), Crawler::End::None);
    crawler.stop(Crawler::End::Stopped);
    crawler.click(PageA, QStringLiteral("next"), QStringLiteral("Next"));
    // The first crawl counts the start page and two links, 1/3. `stop` emptied the queue, so the
    // second begins at 1/1, again with the cancel cleared.
    QCOMPARE(seen, QStringList({QStringLiteral("%1 1/3 0").arg(Start), QStringLiteral("%1 1/1 0").arg(PageA)}));
}

// How a crawl ended: a multipage crawl without a next page, a stop from
// outside (which cancels what waits on it), the session's end, and either
// after the person cancelled, which stays the person's stop.
void TestForensicsCrawler::stopNamesWhyItEnded_data()
{
    QTest::addColumn<bool>("clicker");
    QTest::addColumn<bool>("cancelledFirst");
    QTest::addColumn<int>("stop");
    QTest::addColumn<Crawler::End>("reason");
    // Lies outside the values of `End` and selects `finishClicker`; `None` in the same column
    // selects a plain `setIsCrawling(false)`.
    const int noStop = -1;
    QTest::newRow("no next page") << true << false << noStop << Crawler::End::NoNextPage;
    QTest::newRow("stopped") << false << false << int(Crawler::End::Stopped) << Crawler::End::Stopped;
    QTest::newRow("session ended") << false << false << int(Crawler::End::SessionEnded) << Crawler::End::SessionEnded;
    QTest::newRow("stopped after the person's cancel")
        << false << true << int(Crawler::End::Stopped) << Crawler::End::Cancelled;
    QTest::newRow("no next page after the person's cancel") << true << true << noStop << Crawler::End::Cancelled;
    // Ending the crawl through the property gives no reason, so it is reported as `Stopped`.
    QTest::newRow("ended from outside") << false << false << int(Crawler::End::None) << Crawler::End::Stopped;
}

void TestForensicsCrawler::stopNamesWhyItEnded()
{
    QFETCH(bool, clicker);
    QFETCH(bool, cancelledFirst);
    QFETCH(int, stop);
    QFETCH(Crawler::End, reason);
    Crawler crawler;
    crawler.setIsClicker(clicker);
    if (clicker)
        crawler.click(Start, QStringLiteral("next"), QStringLiteral("Next"));
    else
        crawler.crawl(Start);
    // Puts the crawler in the middle of a wait, so that the checks below show the ending closes
    // the wait too.
    crawler.setIsWaiting(true);
    if (cancelledFirst)
        crawler.setIsCanceled(true);
    if (stop < 0)
        crawler.finishClicker();
    else if (Crawler::End(stop) == Crawler::End::None)
        crawler.setIsCrawling(false);
    else
        crawler.stop(Crawler::End(stop));
    QVERIFY(!crawler.isCrawling());
    // The row that ends through the property is left out: this test sets no rule for its wait.
    if (stop != int(Crawler::End::None))
        QVERIFY(!crawler.isWaiting());
    QCOMPARE(crawler.endReason(), reason);
    // `stop` sets the cancel flag itself; the other two ways of ending leave it as the person had
    // it.
    const bool outside = stop == int(Crawler::End::Stopped) || stop == int(Crawler::End::SessionEnded);
    QCOMPARE(crawler.isCanceled(), cancelledFirst || outside);
}

// The first label is dropped when there are more than two, so `a.b.example.com` gives
// `b.example.com`, not the registrable domain. For `alpha.co.uk` that would leave the public
// suffix `co.uk`, so the full name is kept. The port stays attached, and an address without a host
// gives an empty string.
void TestForensicsCrawler::rootDomain_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("root");
    QTest::newRow("two-labels") << "http://example.com/a"
                                << "example.com";
    QTest::newRow("three-labels") << "https://www.example.com/"
                                  << "example.com";
    QTest::newRow("four-labels") << "https://a.b.example.com/"
                                 << "b.example.com";
    QTest::newRow("port-in-the-last-label") << "http://www.example.com:8080/"
                                            << "example.com:8080";
    QTest::newRow("one-label") << "http://localhost:81/"
                               << "localhost:81";
    // A site that is a public suffix gives way to the registrable domain.
    QTest::newRow("under-a-public-suffix") << "http://alpha.co.uk/"
                                           << "alpha.co.uk";
    QTest::newRow("other-site-same-suffix") << "http://beta.co.uk:8443/x"
                                            << "beta.co.uk:8443";
    QTest::newRow("deep-under-a-public-suffix") << "http://www.alpha.co.uk/"
                                                << "alpha.co.uk";
    QTest::newRow("suffix-itself") << "http://co.uk/"
                                   << "co.uk";
    QTest::newRow("upper-case") << "http://WWW.Example.COM/"
                                << "example.com";
    // Numeric addresses get no special treatment: the first of four parts is dropped as a label
    // would be.
    QTest::newRow("address-kept-as-computed") << "http://127.0.0.1:9/"
                                              << "0.0.1:9";
    QTest::newRow("no-host") << "mailto:someone@example.com"
                             << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
}

void TestForensicsCrawler::rootDomain()
{
    QFETCH(QString, url);
    QFETCH(QString, root);
    QCOMPARE(Crawler::rootDomain(QUrl(url)), root);
}

void TestForensicsCrawler::sameSiteLinksOfThePage()
{
    const Crawler crawler;
    // Two entries belong to the site. The others differ in suffix owner, port or domain, are not
    // strings, or are a malformed or empty address; each of them yields nothing, and the order of
    // the rest is kept.
    const QVariantList links{QStringLiteral("http://alpha.co.uk/1"),
                             QStringLiteral("http://www.alpha.co.uk/2"),
                             QStringLiteral("http://beta.co.uk/3"),
                             QStringLiteral("http://alpha.co.uk:81/4"),
                             QStringLiteral("http://other.test/5"),
                             QVariant(42),
                             QVariantMap{{QStringLiteral("href"), QStringLiteral("http://alpha.co.uk/6")}},
                             QStringLiteral("http://alpha.co.uk/%zz"),
                             QStringLiteral("")};
    QCOMPARE(crawler.sameSiteLinks(QStringLiteral("http://alpha.co.uk/start"), links),
             QStringList({QStringLiteral("http://alpha.co.uk/1"), QStringLiteral("http://www.alpha.co.uk/2")}));
    // The page has no host, hence an empty root, which must match no link at all.
    QVERIFY(crawler.sameSiteLinks(QStringLiteral("about:blank"), links).isEmpty());
}

// A core application is enough: the timers need an event loop, but no window or page is opened.
QTEST_GUILESS_MAIN(TestForensicsCrawler)
#include "tst_forensics_crawler.moc"
