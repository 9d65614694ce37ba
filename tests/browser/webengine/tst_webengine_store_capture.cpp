// A page's 100 MB response captured into a real body store while a second page
// keeps loading small responses through the same capture thread.

#include "browser/webengine/WebEngineBodyStoreSink.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <algorithm>

using namespace WebEngineTest;
using Store = RequestResponseBodyStore;

namespace {

// Loads a page with a large response in one profile and a ticking page in another, with a single
// interceptor behind both, and measures whether its hooks keep running while the store works on
// the large body. The hooks and the sink record when they run, the sink's hand-over opens the
// measured window and the store's signal closes it. All times come from one QElapsedTimer, so
// values taken on different threads can be compared. Afterwards the stored record is checked
// against the served file, and the database is validated once the store is released.
const QString BigPath = QStringLiteral("/bench-big.bin");

// Hands every body to the store and notes, on one clock, when each hook runs on
// the capture thread and when the big body was handed over.
class TimingInterceptor : public WebEngineUrlRequestInterceptor
{
public:
    // The clock is kept by reference, so it must be started before the first hook and outlive this
    // object. The store is kept weakly, so the interceptor does not hold it open when the test
    // lets go.
    TimingInterceptor(std::weak_ptr<Store> store, const QElapsedTimer& clock)
        : m_store(std::move(store)), m_clock(clock)
    {}

    void interceptRequest(WebEngineUrlRequestInfo&) override { stamp(); }

    bool interceptResponseWithCaptureId(quint64, quint64, qint64, const QString&, const QString&, const QString&,
                                        qint64, qint64, bool) override
    {
        stamp();
        return true;
    }

    // Each sink carries a raw pointer back to this interceptor, which must therefore outlive it.
    WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64 captureId, qint64 requestId, const QUrl& url,
                                                          const QByteArray&) override
    {
        return std::make_shared<Sink>(this, m_store, captureId, requestId, url);
    }

    // Returns a copy taken under the lock, so the test can walk it while the capture thread goes
    // on appending.
    QList<qint64> stamps() const
    {
        QMutexLocker lock(&m_mutex);
        return m_stamps;
    }
    // Stays -1 until the big body has been handed over.
    qint64 handedOverNs() const
    {
        QMutexLocker lock(&m_mutex);
        return m_handedOverNs;
    }
    Store::BodyKey bigKey() const
    {
        QMutexLocker lock(&m_mutex);
        return m_bigKey;
    }

private:
    class Sink : public WebEngineBodyStoreSink
    {
    public:
        Sink(TimingInterceptor* owner, std::weak_ptr<Store> store, quint64 captureId, qint64 requestId, const QUrl& url)
            : WebEngineBodyStoreSink(std::move(store), captureId, requestId), m_owner(owner), m_url(url)
        {}

        void captureWholeBody(const Event& event, const QByteArray& body, const QByteArray& sha256) override
        {
            // Time and key are recorded before the base class gets the body: the handler of
            // wholeBodyStored compares against this key and would ignore the report if it were
            // still empty. The lock ends with this block, so hooks that stamp are not held up by
            // the base call.
            if (event.direction && m_url.path() == BigPath) {
                QMutexLocker lock(&m_owner->m_mutex);
                m_owner->m_handedOverNs = m_owner->m_clock.nsecsElapsed();
                m_owner->m_bigKey = storeBodyKey(event);
            }
            WebEngineBodyStoreSink::captureWholeBody(event, body, sha256);
        }

    private:
        TimingInterceptor* m_owner;
        QUrl m_url;
    };

    void stamp()
    {
        QMutexLocker lock(&m_mutex);
        m_stamps.append(m_clock.nsecsElapsed());
    }

    std::weak_ptr<Store> m_store;
    const QElapsedTimer& m_clock;
    mutable QMutex m_mutex;
    QList<qint64> m_stamps;
    qint64 m_handedOverNs = -1;
    Store::BodyKey m_bigKey;
};

// The longest time inside [from, to] without a stamp.
qint64 longestGapNs(QList<qint64> stamps, qint64 from, qint64 to)
{
    // The list is a by-value copy, so sorting leaves the caller's stamps alone.
    std::sort(stamps.begin(), stamps.end());
    qint64 previous = from;
    qint64 longest = 0;
    for (qint64 stamp : std::as_const(stamps)) {
        if (stamp <= from || stamp >= to)
            continue;
        longest = qMax(longest, stamp - previous);
        previous = stamp;
    }
    // The silence up to the end counts too. With a window of 0 to 100 and stamps at 20 and 90 the
    // gaps are 20, 70 and 10, so the result is 70; without stamps it is the whole 100.
    return qMax(longest, to - previous);
}

} // namespace

class TestWebEngineStoreCapture : public QObject
{
    Q_OBJECT

private slots:
    // The stored body's SHA-256 is the served file's; the file passes gfix;
    // and while the store works on the body the capture thread keeps serving
    // the other page's events, never silent for 200 ms.
    void bigBodyIsStoredWhileAnotherPageRuns()
    {
        FixtureSite site;
        QString error;
        QVERIFY2(site.start(&error, {QStringLiteral("--bench")}), qPrintable(error));
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("traffic.FDB"));
        QVERIFY(QFile::copy(TestSupport::binDir() + QStringLiteral("/DATABASE.FDB"), database));
        // QFile::copy takes over the permissions of its source, so a read-only template would
        // otherwise give a database that cannot be written.
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        auto store = std::make_shared<Store>(database, FirebirdEmbedded::user(), FirebirdEmbedded::password());
        QVERIFY2(store->isReady(), qPrintable(store->lastError()));
        QElapsedTimer clock;
        clock.start();
        TimingInterceptor interceptor(store, clock);
        // When the store reports the big body, on the same clock.
        qint64 storedNs = -1;
        Store::Result bigResult;
        QObject::connect(store.get(), &Store::wholeBodyStored, this,
                         [&](const Store::BodyKey& key, const Store::Result& result) {
                             const Store::BodyKey big = interceptor.bigKey();
                             // The ticker's bodies are reported here as well. An empty capture id
                             // means the big body has not been handed over yet, so nothing can
                             // match.
                             if (!big.captureId.isEmpty() && key.captureId == big.captureId &&
                                 key.direction == Store::Direction::Response) {
                                 storedNs = clock.nsecsElapsed();
                                 bigResult = result;
                             }
                         });
        WebEngineLayer* layer = WebEngineLayer::instance();
        QWebEngineProfile bigProfile;
        QWebEngineProfile tickerProfile;
        // Without a cache, repeated loads go to the server instead of being answered locally.
        bigProfile.setHttpCacheType(QWebEngineProfile::NoCache);
        tickerProfile.setHttpCacheType(QWebEngineProfile::NoCache);
        layer->setUrlRequestInterceptor(QStringLiteral("store-big"), &interceptor);
        layer->setUrlRequestInterceptor(QStringLiteral("store-ticker"), &interceptor);
        // A failing QVERIFY returns at once, so detaching has to happen on scope exit. Being
        // declared after the interceptor and before the pages, the guard runs once the pages are
        // gone and while the interceptor still exists.
        const auto detach = qScopeGuard([layer] {
            layer->setUrlRequestInterceptor(QStringLiteral("store-big"), nullptr);
            layer->setUrlRequestInterceptor(QStringLiteral("store-ticker"), nullptr);
        });
        QWebEnginePage bigPage(&bigProfile);
        QWebEnginePage tickerPage(&tickerProfile);
        acceptFixtureCertificates(&bigPage);
        acceptFixtureCertificates(&tickerPage);
        QVERIFY(attachAndWait(&bigPage, QStringLiteral("store-big")));
        QVERIFY(attachAndWait(&tickerPage, QStringLiteral("store-ticker")));

        QVERIFY(loadAndWait(&tickerPage, site.url(QStringLiteral("/ticker.html"))));
        // The ticker must already be running steadily, or a late start would look like a blocked
        // capture thread.
        QTRY_VERIFY_WITH_TIMEOUT(interceptor.stamps().size() > 40, 30000);
        QVERIFY(loadAndWait(&bigPage, site.url(QStringLiteral("/bench.html")), 120000));
        QTRY_VERIFY_WITH_TIMEOUT(storedNs >= 0, 120000);
        const Store::BodyKey bigKey = interceptor.bigKey();
        // storedNs is set for a failed result too, so the outcome needs its own check.
        QVERIFY2(bigResult.ok() && bigResult.committed, qPrintable(bigResult.errorText));

        const qint64 from = interceptor.handedOverNs();
        const QList<qint64> stamps = interceptor.stamps();
        const qint64 during = std::count_if(stamps.cbegin(), stamps.cend(),
                                            [&](qint64 stamp) { return stamp > from && stamp < storedNs; });
        const qint64 gapMs = longestGapNs(stamps, from, storedNs) / 1000000;
        qInfo("100 MB stored in %lld ms; %lld capture-thread events meanwhile; longest gap %lld ms",
              (storedNs - from) / 1000000, during, gapMs);
        // A gap limit alone would pass for a window shorter than 200 ms with no events in it.
        QVERIFY(during >= 5);
        QVERIFY2(gapMs < 200, qPrintable(QStringLiteral("longest gap %1 ms").arg(gapMs)));

        const Store::BodyInfoResult info = store->bodyInfo(bigKey);
        QCOMPARE(info.body.state, Store::State::Complete);
        QCOMPARE(info.body.capturedSize, 100 * 1024 * 1024);
        QCOMPARE(info.body.sha256, sha256sum(site.contentFile(QStringLiteral("bench-big.bin"))));

        // Nothing reaches the store any more before it closes.
        QVERIFY(loadAndWait(&tickerPage, QUrl(QStringLiteral("about:blank"))));
        layer->setUrlRequestInterceptor(QStringLiteral("store-big"), nullptr);
        layer->setUrlRequestInterceptor(QStringLiteral("store-ticker"), nullptr);
        // Releases the test's owning pointer before the validation opens the same database file.
        store.reset();
        int exitCode = -1;
        const QString report = FirebirdTestSupport::validate(database, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }
};

// The engine is prepared before the application object exists, and the layer is shut down while
// that object is still alive.
int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestWebEngineStoreCapture test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_webengine_store_capture.moc"
