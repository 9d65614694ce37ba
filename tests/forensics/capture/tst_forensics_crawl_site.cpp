// The crawler over a small site on a real view, driven as the window and the
// controller drive it: each address it names is loaded, its page shot taken,
// and then the crawl moves on; the server's log tells what was fetched.

#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/Crawler.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QGuiApplication>
#include <QSignalSpy>

using namespace CaptureFixture;

class TestForensicsCrawlSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_harness.open()); }
    void init();
    void startPageLinksVisitedOnce();
    void pageThatDoesNotLoadEndsCrawl();
    void cancelTakesEffectAtNextPage();

private:
    QString page(const QString& name) const
    {
        return m_harness.server.url(QStringLiteral("/page?h=800&site=%1").arg(name)).toString();
    }
    // Loads the start page, gives it links to these addresses and starts the
    // crawl over the page's own links, as the window collects them.
    void startAt(const QStringList& links)
    {
        QVERIFY(m_harness.load(QUrl(page(QStringLiteral("s")))));
        QString anchors;
        for (const QString& link : links)
            anchors += QStringLiteral("<a href=\"%1\">x</a>").arg(link);
        m_harness.evaluate(QStringLiteral("document.body.insertAdjacentHTML('beforeend', %1); 1")
                               .arg(AutoscrollGuardScript::stringLiteral(anchors)));
        const QStringList found =
            m_harness
                .evaluate(QStringLiteral("Array.prototype.map.call(document.links, function (a) { return a.href; })"
                                         ".filter(function (h) { return h.indexOf('site=') > 0; })"))
                .toStringList();
        QCOMPARE(found.size(), links.size());
        m_crawler->addVisitedUrl(page(QStringLiteral("s")));
        m_crawler->addUrls(found);
        m_crawler->crawl(page(QStringLiteral("s")));
        shoot();
    }
    // The page shot of the page in view, then the crawl goes on.
    void shoot()
    {
        m_harness.engine->setWebViews(QVariant::fromValue<QObject*>(m_harness.view), QVariant());
        m_harness.engine->resetCaptureContext();
        m_harness.engine->pageshot_v2(m_harness.storage.get(), nullptr, nullptr, m_harness.ratio(), false, false);
        m_crawler->next();
    }
    int fetched(const QString& name) const
    {
        return int(m_harness.server.requests(QStringLiteral("/page?h=800&site=%1").arg(name).toLatin1()).size());
    }

    Harness m_harness;
    std::unique_ptr<Crawler> m_crawler;
};

void TestForensicsCrawlSite::init()
{
    recorded = Recorded();
    m_crawler = std::make_unique<Crawler>();
    // The tab: a page the crawler waits for has loaded; shoot it and go on.
    connect(m_crawler.get(), &Crawler::onNext, m_crawler.get(),
            [this](const QString& url) { m_harness.view->setUrl(QUrl(url)); });
    connect(m_harness.view, &QQuickWebEngineView::loadingChanged, m_crawler.get(),
            [this](const QWebEngineLoadingInfo& info) {
                if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus || !m_crawler->isWaiting())
                    return;
                QTimer::singleShot(0, m_crawler.get(), [this] {
                    m_crawler->setIsWaiting(false);
                    if (m_crawler->isCanceled())
                        m_crawler->next();
                    else
                        shoot();
                });
            });
}

void TestForensicsCrawlSite::startPageLinksVisitedOnce()
{
    const QString a = page(QStringLiteral("a"));
    startAt({a, page(QStringLiteral("b")), a + QStringLiteral("#top"), page(QStringLiteral("s"))});
    QCOMPARE(m_crawler->total(), 3);
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!m_crawler->isCrawling(), 60000);
    QCOMPARE(fetched(QStringLiteral("s")), 1);
    QCOMPARE(fetched(QStringLiteral("a")), 1);
    QCOMPARE(fetched(QStringLiteral("b")), 1);
    QCOMPARE(recorded.shots.size(), 3);
    QCOMPARE(m_crawler->current(), 3);
}

void TestForensicsCrawlSite::pageThatDoesNotLoadEndsCrawl()
{
    // The first link's server never answers; the crawl ends ten seconds on.
    QSignalSpy ended(m_crawler.get(), &Crawler::isCrawlingChanged);
    startAt({m_harness.server.url(QStringLiteral("/hang?site=h")).toString(), page(QStringLiteral("c"))});
    QVERIFY(m_crawler->isWaiting());
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!m_crawler->isCrawling(), 30000);
    QVERIFY(!m_crawler->isWaiting());
    QCOMPARE(m_harness.server.requests("/hang").size(), 1);
    QCOMPARE(fetched(QStringLiteral("c")), 0);
    QVERIFY(m_crawler->queue().isEmpty());
    m_harness.view->stop();
}

void TestForensicsCrawlSite::cancelTakesEffectAtNextPage()
{
    // The user stops while the first linked page is being shot.
    recorded.onShot = [this](const Recorded::Shot&) {
        if (recorded.shots.size() == 2)
            m_crawler->setIsCanceled(true);
    };
    startAt({page(QStringLiteral("d")), page(QStringLiteral("e"))});
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!m_crawler->isCrawling(), 60000);
    QCOMPARE(fetched(QStringLiteral("d")), 1);
    QCOMPARE(fetched(QStringLiteral("e")), 0);
    QCOMPARE(recorded.shots.size(), 2);
}

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestForensicsCrawlSite test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_forensics_crawl_site.moc"
