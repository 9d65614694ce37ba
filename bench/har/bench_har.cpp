// Two measures of the HAR capture in one run. The page: the benchmark page
// (200 images and a 100 MB body) loaded per round in a page whose bodies go to
// a discarding sink and in one captured by the request interceptor with its
// body store and HAR recorder, timed until the HAR file is written (best of
// three rounds each). The file: finalising a recorder whose store holds 1 GiB
// in 1,000 bodies, against base64 -w0 of the same bytes to a file plus
// sha256sum of that file; beside it the store read alone as the floor. Prints
// both ratios; the last line is the larger one as "ratio: N.NN".

#include "WebEngineTestSupport.h"
#include "bench/support/TimedProcess.h"
#include "browser/network/InterceptorCaptureState.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "tests/browser/network/HarTestSupport.h"
#include "tests/browser/network/InterceptorTestSupport.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <atomic>
#include <cstdio>
#include <unistd.h>

using namespace WebEngineTest;
using Store = RequestResponseBodyStore;

namespace {

constexpr int Rounds = 3;
// Both loads wait until at least this many bodies have arrived, so a page that serves fewer runs
// into the timeout and yields no time at all.
constexpr int PageBodies = 202; // the page, 200 images, the 100 MB body
constexpr int WaitMs = 300000;
constexpr int FileBodies = 1000;
constexpr qint64 FileBytes = qint64(1) << 30;

// The paths that PageBodies counts: /res/7.png is one, /res/7.css is not. Bodies of other requests
// are dropped without bringing the end of the wait nearer.
bool isPagePath(const QString& path)
{
    return path == QLatin1String("/bench.html") || path == QLatin1String("/bench-big.bin") ||
           (path.startsWith(QLatin1String("/res/")) && path.endsWith(QLatin1String(".png")));
}

// Takes every body and drops its bytes, counting the page's finished responses.
class DiscardingSink : public WebEngineBodyCaptureSink
{
public:
    // The counter stays with the interceptor and is only pointed to, so the interceptor has to
    // outlive every sink it made.
    DiscardingSink(std::atomic<int>* finished, bool pageBody) : m_finished(finished), m_pageBody(pageBody) {}
    bool captureStarted(const Event&) override { return true; }
    bool captureChunk(const Event&, const QByteArray&) override { return true; }
    // Chunks are not counted, only the end of a response body that came through complete. A body
    // that breaks off leaves the count short, and the load fails instead of reporting a time for
    // less work.
    void captureFinished(const Event& event, FinishStatus, qint64, quint64, bool complete, const QString&) override
    {
        if (event.direction && complete && m_pageBody)
            ++*m_finished;
    }
    void captureWholeBody(const Event& event, const QByteArray&, const QByteArray&) override
    {
        if (event.direction && m_pageBody)
            ++*m_finished;
    }

private:
    std::atomic<int>* m_finished;
    bool m_pageBody;
};

// The baseline: bodies take the way through a capture sink, but nothing is hashed, stored or
// recorded here, so the ratio shows what the HAR path adds to that.
class DiscardingInterceptor : public WebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(WebEngineUrlRequestInfo&) override {}
    WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64, qint64, const QUrl& url, const QByteArray&) override
    {
        return std::make_shared<DiscardingSink>(&finished, isPagePath(url.path()));
    }
    std::atomic<int> finished{0};
};

// The load until every page body reached the discarding sink; -1 on failure.
qint64 discardedLoad(QWebEnginePage* page, const QUrl& url, DiscardingInterceptor& sink)
{
    // The counter is not set back between rounds. With 202 bodies a round, the second one starts
    // at 202 and ends its wait at 404.
    const int before = sink.finished;
    QElapsedTimer timer;
    timer.start();
    // The page can report itself done before its last bodies have reached the sink, hence the
    // third wait.
    if (!loadAndWait(page, url, WaitMs) || !QTest::qWaitFor([&] { return fixturePageDone(page); }, WaitMs) ||
        !QTest::qWaitFor([&] { return sink.finished - before >= PageBodies; }, WaitMs))
        return -1;
    return timer.elapsed();
}

// The load with a fresh acquisition until its HAR file is written; -1 on failure.
qint64 harLoad(QWebEnginePage* page, const QUrl& url, const QString& storageName)
{
    InterceptorTest::Options options;
    options.deepCollection = false;
    InterceptorTest::Harness h(options);
    h.attach();
    const std::shared_ptr<Store> store = h.database->trafficBodyStore();
    if (!store || !h.interceptor->startHarCapture(h.dir.filePath(QStringLiteral("bench.har")), QStringLiteral("1")))
        return -1;
    int stored = 0;
    // With qApp as the context object the slot runs in the main thread, the one that waits below,
    // so a plain int will do.
    QObject::connect(store.get(), &Store::wholeBodyStored, qApp,
                     [&](const Store::BodyKey& key, const Store::Result& result) {
                         // The condition adds 1 or 0: a request body, an error or a body that was
                         // not committed leaves the count as it is.
                         stored += key.direction == Store::Direction::Response && result.ok() && result.committed;
                     });
    WebEngineLayer::instance()->setUrlRequestInterceptor(storageName, h.interceptor.get());
    QElapsedTimer timer;
    timer.start();
    const bool loaded = loadAndWait(page, url, WaitMs) &&
                        QTest::qWaitFor([&] { return fixturePageDone(page); }, WaitMs) &&
                        QTest::qWaitFor([&] { return stored >= PageBodies; }, WaitMs);
    // Runs even when the load failed, so the capture is closed before the interceptor is detached.
    // It lies inside the timed span, so writing the file counts towards the HAR path.
    const HarRecorder::FinalizeResult har = h.interceptor->finalizeHarCapture();
    const qint64 elapsed = timer.elapsed();
    // The harness goes away on return, and the layer was handed a bare pointer to its interceptor,
    // so it must be taken out first.
    WebEngineLayer::instance()->setUrlRequestInterceptor(storageName, nullptr);
    if (!loaded || !har.success || har.stats.completeResponseBodies < PageBodies) {
        std::fprintf(stderr, "HAR capture: loaded %d, %s, %lld complete response bodies\n", int(loaded),
                     qPrintable(har.error), static_cast<long long>(har.stats.completeResponseBodies));
        return -1;
    }
    return elapsed;
}

// Ratio of the page captured with the HAR path to the discarding sink; -1 on failure.
double pageRatio()
{
    FixtureSite site;
    QString error;
    if (!site.start(&error, {QStringLiteral("--bench")})) {
        std::fprintf(stderr, "fixture site: %s\n", qPrintable(error));
        return -1;
    }
    const QString discardName = QStringLiteral("bench-discard");
    const QString harName = QStringLiteral("bench-har");
    DiscardingInterceptor discarding;
    WebEngineLayer* layer = WebEngineLayer::instance();
    layer->setUrlRequestInterceptor(discardName, &discarding);
    QWebEngineProfile discardProfile; // off the record: nothing on disk
    QWebEngineProfile harProfile;
    // With a cache, rounds after the first could take bodies from it instead of the site, and the
    // two sides would no longer move the same bytes.
    discardProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    harProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    double ratio = -1;
    {
        // Pages must be destroyed before their profiles; the block also ends them before the
        // discarding interceptor is detached.
        QWebEnginePage discardPage(&discardProfile);
        QWebEnginePage harPage(&harProfile);
        acceptFixtureCertificates(&discardPage);
        acceptFixtureCertificates(&harPage);
        const bool attached = attachAndWait(&discardPage, discardName) && attachAndWait(&harPage, harName);
        const QUrl url = site.url(QStringLiteral("/bench.html"));
        qint64 bestDiscarded = -1;
        qint64 bestHar = -1;
        // The two sides take turns, so a slow spell of the machine is less likely to fall on one
        // of them alone.
        for (int round = 1; round <= Rounds && attached; ++round) {
            const qint64 discardedMs = discardedLoad(&discardPage, url, discarding);
            const qint64 harMs = harLoad(&harPage, url, harName);
            if (discardedMs < 0 || harMs < 0) {
                std::fprintf(stderr, "round %d did not finish\n", round);
                // One failed round voids the earlier ones as well: bestHar is what decides below
                // whether a ratio is worked out.
                bestHar = -1;
                break;
            }
            std::printf("round %d: discarding sink %lld ms, HAR path %lld ms\n", round,
                        static_cast<long long>(discardedMs), static_cast<long long>(harMs));
            std::fflush(stdout);
            // A negative best means no round yet. Times of 2100, 1900 and 2000 ms give 1900; the
            // two minima may come from different rounds.
            bestDiscarded = bestDiscarded < 0 ? discardedMs : qMin(bestDiscarded, discardedMs);
            bestHar = bestHar < 0 ? harMs : qMin(bestHar, harMs);
        }
        if (!attached)
            std::fprintf(stderr, "the pages could not be attached\n");
        if (bestHar >= 0) {
            std::printf("page with 200 images and a 100 MB body: discarding sink %lld ms, HAR path %lld ms\n",
                        static_cast<long long>(bestDiscarded), static_cast<long long>(bestHar));
            // The lower bound of 1 ms keeps the division defined. Bests of 2000 and 2600 ms give
            // 1.30.
            ratio = double(bestHar) / double(qMax<qint64>(bestDiscarded, 1));
        }
    }
    layer->setUrlRequestInterceptor(discardName, nullptr);
    return ratio;
}

// Ratio of finalising a recorder over 1 GiB in 1,000 stored bodies to
// base64 -w0 plus sha256sum of the same bytes; -1 on failure.
double fileRatio()
{
    QByteArray bytes(FileBytes, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run. 1 GiB is a multiple of four, so filling
    // whole 32-bit words leaves no byte uninitialised.
    QRandomGenerator(42).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    // 1,073,741,824 / 1000 gives 1,073,741 bytes; the 824 left over make the last body 1,074,565
    // bytes long.
    const qint64 bodyBytes = FileBytes / FileBodies; // the last body takes the rest

    InterceptorTest::Options options;
    options.deepCollection = false;
    InterceptorTest::Harness h(options);
    const std::shared_ptr<Store> store = h.database->trafficBodyStore();
    if (!store) {
        std::fprintf(stderr, "no body store\n");
        return -1;
    }
    int stored = 0;
    bool failed = false;
    QObject::connect(store.get(), &Store::wholeBodyStored, qApp,
                     [&](const Store::BodyKey& key, const Store::Result& result) {
                         // Failures count as well, so the wait below ends once every body has been
                         // answered, and the flag then tells whether any went wrong.
                         ++stored;
                         if (!result.ok() || !result.committed) {
                             failed = true;
                             std::fprintf(stderr, "body %s not stored: %s\n", qPrintable(key.captureId),
                                          qPrintable(result.errorText));
                         }
                     });
    HarRecorder recorder(h.dir.filePath(QStringLiteral("bench.har")), QStringLiteral("1"));
    const auto reader = std::make_shared<AcquisitionBodyChunkReader>(h.database);
    recorder.setBodyChunkReader(reader);
    QList<HarRecorder::BodyKey> keys;
    for (int i = 0; i < FileBodies; ++i) {
        const qint64 offset = i * bodyBytes;
        // A view into bytes, not a copy, so bytes has to stay alive and unchanged until the store
        // has answered for all bodies.
        const QByteArray body =
            QByteArray::fromRawData(bytes.constData() + offset, i + 1 < FileBodies ? bodyBytes : FileBytes - offset);
        const QString id = QString::number(i + 1);
        const QString sha256 = HarTest::sha256Hex(body);
        Store::BodyKey key;
        key.captureId = id;
        key.direction = Store::Direction::Response;
        store->storeWholeBody(key, QStringLiteral("client"), body, sha256.toLatin1());

        HarRecorder::BodyReference reference = HarTest::responseBody(id);
        reference.capturedSize = reference.totalSize = body.size();
        reference.sha256 = sha256;
        recorder.recordRequest(HarTest::request(id, 0, quint64(i + 1)));
        recorder.recordResponse(HarTest::response(id, 0, quint64(i + 1)));
        recorder.recordResponseBody(quint64(i + 1), 1000, 2000, reference);
        keys.append(reference.key());
    }
    store->flush();
    // The answers are counted while this wait keeps the event loop running; finalising earlier
    // could meet bodies that are not stored yet.
    if (!QTest::qWaitFor([&] { return stored >= FileBodies; }, WaitMs) || failed) {
        std::fprintf(stderr, "%d of %d bodies stored\n", stored, FileBodies);
        return -1;
    }
    const QString input = h.dir.filePath(QStringLiteral("bodies.bin"));
    {
        QFile file(input);
        // On disk before any timing, so that its write-back is charged to no one.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
            ::fsync(file.handle()) != 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(input));
            return -1;
        }
    }
    // Must not move above the wait, since the bodies handed to the store are views into this
    // buffer. Here it gives back 1 GiB of memory before the clock starts.
    bytes = QByteArray();

    QElapsedTimer timer;
    timer.start();
    const HarRecorder::FinalizeResult har = recorder.finalize();
    const double harSeconds = timer.elapsed() / 1000.0;
    // Exactly 1,000 here: with fewer bodies written the time would cover less work than the tools
    // do.
    if (!har.success || har.stats.completeResponseBodies != FileBodies) {
        std::fprintf(stderr, "finalise failed: %s (%lld complete bodies)\n", qPrintable(har.error),
                     static_cast<long long>(har.stats.completeResponseBodies));
        return -1;
    }
    QFile::remove(har.outputPath);

    const QString encoded = h.dir.filePath(QStringLiteral("bodies.b64"));
    const double base64Seconds = timedProcessSeconds(QStringLiteral("base64"), {QStringLiteral("-w0"), input}, encoded);
    const double shaSeconds = timedProcessSeconds(QStringLiteral("sha256sum"), {encoded});
    if (base64Seconds < 0 || shaSeconds < 0)
        return -1;

    // The floor: every body read back out of the store, nothing written.
    timer.restart();
    for (const HarRecorder::BodyKey& key : std::as_const(keys)) {
        // The step is set by what came back, not by what was asked for, so short chunks are fine;
        // only finished ends a body.
        for (qint64 offset = 0;;) {
            const HarRecorder::BodyChunk chunk =
                reader->readChunk(key, offset, WebEngineBodyCaptureSink::MaximumChunkBytes);
            if (!chunk.error.isEmpty()) {
                std::fprintf(stderr, "read failed: %s\n", qPrintable(chunk.error));
                return -1;
            }
            offset = chunk.offset + chunk.data.size();
            if (chunk.finished)
                break;
        }
    }
    const double readSeconds = timer.elapsed() / 1000.0;
    const double toolSeconds = base64Seconds + shaSeconds;
    std::printf("1 GiB in 1,000 stored bodies: finalise %.2f s (%lld bytes), base64 -w0 %.2f s + sha256sum %.2f s\n",
                harSeconds, static_cast<long long>(har.bytesWritten), base64Seconds, shaSeconds);
    std::printf("floor, the store read alone: %.2f s (%.2f of the tools)\n", readSeconds,
                readSeconds / qMax(toolSeconds, 0.001));
    // For example, 7.5 s against 2.0 s + 1.0 s gives 2.50. The floor does not enter the ratio.
    return harSeconds / qMax(toolSeconds, 0.001);
}

} // namespace

int main(int argc, char* argv[])
{
    // Values from the caller's environment win; an unset or empty variable gets the one built in.
    if (qEnvironmentVariableIsEmpty("QUORVEX_SOURCE_DIR"))
        qputenv("QUORVEX_SOURCE_DIR", QUORVEX_SOURCE_TREE);
    if (qEnvironmentVariableIsEmpty(FirebirdEmbedded::SeedVariable))
        qputenv(FirebirdEmbedded::SeedVariable, QUORVEX_BENCH_SEED);
    // Qt WebEngine needs its setup done before the application object exists.
    prepareEngine();
    QGuiApplication app(argc, argv);

    const double page = pageRatio();
    // pageRatio has destroyed its pages and profiles by now. The check comes after, so the layer
    // is shut down on failure too.
    WebEngineLayer::shutdown();
    if (page < 0)
        return 1;
    std::printf("HAR page ratio: %.2f (target 1.4)\n", page);
    std::fflush(stdout);
    const double file = fileRatio();
    if (file < 0)
        return 1;
    std::printf("HAR file ratio: %.2f (target 3)\n", file);
    // The targets are only printed: 1.30 and 2.50 give a last line of 2.50 and exit code 0, as
    // would a pair above both targets.
    std::printf("ratio: %.2f\n", qMax(page, file));
    return 0;
}
