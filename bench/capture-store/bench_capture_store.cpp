// Loads the benchmark page (200 images and a 100 MB body) per round in two
// pages of one process: one captured into the hashing sink of bench-capture,
// and one whose bodies go into a real body store, timed until the store has
// reported every body of the page on disk. Prints the ratio of the stored
// load to the hashed one (best of three rounds each); the last line is
// "ratio: N.NN".

#include "WebEngineTestSupport.h"
#include "browser/webengine/WebEngineBodyStoreSink.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/firebird/FirebirdEmbedded.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

using namespace WebEngineTest;
using Store = RequestResponseBodyStore;

namespace {

constexpr int Rounds = 3;
constexpr int PageBodies = 202; // the page, 200 images, the 100 MB body
// Each wait gets this budget for itself: storedLoad has three in a row, so a stuck load can take
// up to 540 s before it fails.
constexpr int WaitMs = 180000;
const QString BigPath = QStringLiteral("/bench-big.bin");

// Looks at the path alone, without host or query: "/res/7.png" counts, "/favicon.ico" does not.
bool isPagePath(const QString& path)
{
    return path == QLatin1String("/bench.html") || path == BigPath ||
           (path.startsWith(QLatin1String("/res/")) && path.endsWith(QLatin1String(".png")));
}

// Hands every body to the store and notes which capture ids are the page's
// own requests (the engine's favicon request does not stand in for one).
class StoreInterceptor : public WebEngineUrlRequestInterceptor
{
public:
    // Only a weak pointer is kept, so the interceptor does not prolong the store's life; main
    // holds the shared one and releases it last.
    explicit StoreInterceptor(std::weak_ptr<Store> store) : m_store(std::move(store)) {}

    // Requests outside the page leave no entry, which is how pathOf later tells them apart. The
    // mutex lets this run on another thread than the lookups.
    void interceptRequest(WebEngineUrlRequestInfo& info) override
    {
        QMutexLocker lock(&m_mutex);
        if (isPagePath(info.requestUrl().path()))
            m_paths.insert(info.captureId(), info.requestUrl().path());
    }
    WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64 captureId, qint64 requestId, const QUrl&,
                                                          const QByteArray&) override
    {
        return std::make_shared<WebEngineBodyStoreSink>(m_store, captureId, requestId);
    }
    // An id that was never noted gives an empty string, which storedLoad takes as "not one of the
    // page's requests".
    QString pathOf(quint64 captureId) const
    {
        QMutexLocker lock(&m_mutex);
        return m_paths.value(captureId);
    }

private:
    std::weak_ptr<Store> m_store;
    mutable QMutex m_mutex;
    QHash<quint64, QString> m_paths;
};

bool isPageBody(const Body& body)
{
    return body.direction && isPagePath(body.url.path());
}

// The load until every page body reached the hashing sink's finish; -1 on failure.
qint64 hashedLoad(QWebEnginePage* page, const QUrl& url, RecordingInterceptor& capture, const QByteArray& served)
{
    // The interceptor's list grows over all rounds, so only entries from this index on belong to
    // this load. If round one left 203 bodies, round two starts counting at index 203.
    const qsizetype before = capture.bodies().size();
    QElapsedTimer timer;
    timer.start();
    // The same page object serves every round, so its done mark is asked for only after the new
    // load has come through.
    if (!loadAndWait(page, url, WaitMs) || !QTest::qWaitFor([&] { return fixturePageDone(page); }, WaitMs))
        return -1;
    const bool finished = QTest::qWaitFor(
        [&] {
            // One copy serves both the size and the indexing, so bodies arriving meanwhile cannot
            // shift the count.
            const QList<Body> bodies = capture.bodies();
            qsizetype finishedBodies = 0;
            for (qsizetype i = before; i < bodies.size(); ++i)
                finishedBodies += isPageBody(bodies[i]) && bodies[i].finishCount > 0;
            return finishedBodies >= PageBodies;
        },
        WaitMs);
    // Read before the digest is compared, so the check does not count towards the load time.
    const qint64 elapsed = timer.elapsed();
    const QList<Body> bodies = capture.bodies();
    for (qsizetype i = before; i < bodies.size(); ++i) {
        // The first large body of this round decides the result: the time counts only if all page
        // bodies finished and this one is complete with the served digest. Without a large body
        // the load fails.
        if (bodies[i].direction && bodies[i].url.path() == BigPath)
            return finished && bodies[i].complete && bodies[i].sha256 == served ? elapsed : -1;
    }
    return -1;
}

// The load until the store reported every page body on disk; -1 on failure.
qint64 storedLoad(QWebEnginePage* page, const QUrl& url, Store& store, const StoreInterceptor& interceptor,
                  const QList<quint64>& storedIds, const QByteArray& served)
{
    // storedIds is main's own list, seen through a reference. It grows while the waits below run
    // the event loop, and entries before this index come from earlier rounds.
    const qsizetype before = storedIds.size();
    auto pageBodies = [&] {
        int count = 0;
        // A stored favicon has no noted path and adds 0, so it cannot make up for a missing image.
        for (qsizetype i = before; i < storedIds.size(); ++i)
            count += !interceptor.pathOf(storedIds.at(i)).isEmpty();
        return count;
    };
    QElapsedTimer timer;
    timer.start();
    if (!loadAndWait(page, url, WaitMs) || !QTest::qWaitFor([&] { return fixturePageDone(page); }, WaitMs) ||
        !QTest::qWaitFor([&] { return pageBodies() >= PageBodies; }, WaitMs))
        return -1;
    const qint64 elapsed = timer.elapsed();
    for (qsizetype i = before; i < storedIds.size(); ++i) {
        if (interceptor.pathOf(storedIds.at(i)) != BigPath)
            continue;
        Store::BodyKey key;
        // The decimal form mirrors the toULongLong conversion in main's slot, so the id finds the
        // same body again.
        key.captureId = QString::number(storedIds.at(i));
        const Store::BodyInfoResult info = store.bodyInfo(key);
        // The signal alone is not enough: the store must also give the body back as complete, with
        // the digest of the served file.
        return info.result.ok() && info.body.state == Store::State::Complete && info.body.sha256 == served ? elapsed
                                                                                                           : -1;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QUORVEX_SOURCE_DIR"))
        qputenv("QUORVEX_SOURCE_DIR", QUORVEX_SOURCE_TREE);
    prepareEngine();
    QGuiApplication app(argc, argv);

    FixtureSite site;
    QString error;
    if (!site.start(&error, {QStringLiteral("--bench")})) {
        std::fprintf(stderr, "fixture site: %s\n", qPrintable(error));
        return 1;
    }
    // The store's file beside the build, on the disk acquisitions would use.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-capture-store-XXXXXX"));
    const QString database = dir.filePath(QStringLiteral("traffic.FDB"));
    // Without the environment variable the seed path built into the program is used.
    const QString seed = qEnvironmentVariableIsEmpty(FirebirdEmbedded::SeedVariable)
                             ? QStringLiteral(QUORVEX_BENCH_SEED)
                             : FirebirdEmbedded::seedDatabase();
    if (!dir.isValid() || !QFile::copy(seed, database)) {
        std::fprintf(stderr, "no seed database at %s\n", qPrintable(seed));
        return 1;
    }
    // QFile::copy carries the seed's permissions over, so a read-only seed would leave a database
    // that cannot be written.
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    auto store = std::make_shared<Store>(database, FirebirdEmbedded::user(), FirebirdEmbedded::password());
    if (!store->isReady()) {
        std::fprintf(stderr, "store not ready: %s\n", qPrintable(store->lastError()));
        return 1;
    }
    // The response bodies the store reported on disk, in order.
    QList<quint64> storedIds;
    bool storeFailed = false;
    // With app as context the slot runs on the main thread, whichever thread emits. That is why
    // storedIds and storeFailed need no lock.
    QObject::connect(store.get(), &Store::wholeBodyStored, &app,
                     [&](const Store::BodyKey& key, const Store::Result& result) {
                         if (key.direction != Store::Direction::Response)
                             return;
                         if (!result.ok() || !result.committed) {
                             storeFailed = true;
                             std::fprintf(stderr, "body %s not stored: %s\n", qPrintable(key.captureId),
                                          qPrintable(result.errorText));
                         }
                         // A failed body is listed too, so the waiting load reaches its count and
                         // the round fails through storeFailed instead of running into the
                         // timeout.
                         storedIds.append(key.captureId.toULongLong());
                     });

    RecordingInterceptor hashing;
    StoreInterceptor storing(store);
    WebEngineLayer* layer = WebEngineLayer::instance();
    QWebEngineProfile hashingProfile; // off the record: nothing on disk
    QWebEngineProfile storeProfile;
    // With a cache, rounds after the first could be served without fetching the bodies again.
    hashingProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    storeProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    layer->setUrlRequestInterceptor(QStringLiteral("bench-hashing"), &hashing);
    layer->setUrlRequestInterceptor(QStringLiteral("bench-store"), &storing);
    int exitCode = 0;
    {
        // The pages live in this inner block so that they are gone before their profiles, and
        // before the interceptors are taken out and the layer stops.
        QWebEnginePage hashingPage(&hashingProfile);
        QWebEnginePage storePage(&storeProfile);
        acceptFixtureCertificates(&hashingPage);
        acceptFixtureCertificates(&storePage);
        if (!attachAndWait(&hashingPage, QStringLiteral("bench-hashing")) ||
            !attachAndWait(&storePage, QStringLiteral("bench-store"))) {
            std::fprintf(stderr, "the pages could not be attached\n");
            exitCode = 1;
        }
        const QUrl url = site.url(QStringLiteral("/bench.html"));
        const QByteArray served = sha256sum(site.contentFile(QStringLiteral("bench-big.bin")));
        qint64 bestHashed = -1;
        qint64 bestStored = -1;
        // A failed attach has already set exitCode, so no round runs then.
        for (int round = 1; round <= Rounds && exitCode == 0; ++round) {
            const qint64 hashedMs = hashedLoad(&hashingPage, url, hashing, served);
            const qint64 storedMs = storedLoad(&storePage, url, *store, storing, storedIds, served);
            if (hashedMs < 0 || storedMs < 0 || storeFailed) {
                std::fprintf(stderr, "round %d did not finish, or a 100 MB body differs from what was served\n", round);
                exitCode = 1;
                break;
            }
            std::printf("round %d: hashing sink %lld ms, body store %lld ms\n", round, static_cast<long long>(hashedMs),
                        static_cast<long long>(storedMs));
            std::fflush(stdout);
            // -1 means no time yet. Rounds of 900, 850 and 870 ms leave 900, 850 and 850 here.
            bestHashed = bestHashed < 0 ? hashedMs : qMin(bestHashed, hashedMs);
            bestStored = bestStored < 0 ? storedMs : qMin(bestStored, storedMs);
        }
        if (exitCode == 0) {
            std::printf("page with 200 images and a 100 MB body: hashing sink %lld ms, body store %lld ms "
                        "(target 1.3)\n",
                        static_cast<long long>(bestHashed), static_cast<long long>(bestStored));
            // The lower bound of 1 avoids a division by zero. Best times of 2000 ms hashed and
            // 2500 ms stored print 1.25.
            std::printf("ratio: %.2f\n", double(bestStored) / double(qMax<qint64>(bestHashed, 1)));
        }
    }
    // The order matters: the layer lets go of both interceptors, which live on this stack, then
    // stops, and only then is the store released. Its temporary directory goes last, when main
    // returns.
    layer->setUrlRequestInterceptor(QStringLiteral("bench-hashing"), nullptr);
    layer->setUrlRequestInterceptor(QStringLiteral("bench-store"), nullptr);
    WebEngineLayer::shutdown();
    store.reset();
    return exitCode;
}
