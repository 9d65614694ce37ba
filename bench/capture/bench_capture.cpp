// Loads a fixture page with 200 resources and a 100 MB body twice per round: in
// a page that the layer does not observe and in one whose every request,
// response and body it captures into a hashing sink. Prints the ratio of the
// captured load time to the plain one (best of three rounds each).

#include "WebEngineTestSupport.h"
#include "browser/webengine/WebEngineLayer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

using namespace WebEngineTest;

namespace {

constexpr int kRounds = 3;
constexpr int kBodies = 202; // page, 200 images, the 100 MB body

bool isPageBody(const Body& body)
{
    const QString path = body.url.path();
    return body.direction && (path == QLatin1String("/bench.html") || path == QLatin1String("/bench-big.bin") ||
                              (path.startsWith(QLatin1String("/res/")) && path.endsWith(QLatin1String(".png"))));
}

qint64 timedLoad(QWebEnginePage* page, const QUrl& url, RecordingInterceptor* capture)
{
    const qsizetype before = capture ? capture->bodies().size() : 0;
    QElapsedTimer timer;
    timer.start();
    if (!loadAndWait(page, url, 120000))
        return -1;
    if (!QTest::qWaitFor([&] { return fixturePageDone(page); }, 120000))
        return -1;
    if (capture) {
        // Captured means every body of the page reached the sink's finish; the
        // engine's other requests (a favicon) do not stand in for one of them.
        const bool finished = QTest::qWaitFor(
            [&] {
                const QList<Body> bodies = capture->bodies();
                qsizetype finishedBodies = 0;
                for (qsizetype i = before; i < bodies.size(); ++i)
                    finishedBodies += isPageBody(bodies[i]) && bodies[i].finishCount > 0;
                return finishedBodies >= kBodies;
            },
            120000);
        if (!finished)
            return -1;
    }
    return timer.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    // As the browser program runs: scripts/run-benchmarks.sh starts this program
    // with the memory tunable that whoever starts the browser sets.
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
    QWebEngineProfile plainProfile; // off the record: nothing on disk
    QWebEngineProfile capturedProfile;
    plainProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    capturedProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    QWebEnginePage plain(&plainProfile);
    QWebEnginePage captured(&capturedProfile);
    acceptFixtureCertificates(&plain);
    acceptFixtureCertificates(&captured);

    RecordingInterceptor capture;
    // The layer stops before the interceptor on this stack goes away, on every path.
    const auto stopLayer = qScopeGuard([] { WebEngineLayer::shutdown(); });
    WebEngineLayer::instance()->setUrlRequestInterceptor(QStringLiteral("bench-captured"), &capture);
    if (!attachAndWait(&captured, QStringLiteral("bench-captured"))) {
        std::fprintf(stderr, "the captured page could not be attached\n");
        return 1;
    }

    const QUrl url = site.url(QStringLiteral("/bench.html"));
    qint64 bestPlain = -1, bestCaptured = -1;
    for (int round = 0; round < kRounds; ++round) {
        const qint64 plainMs = timedLoad(&plain, url, nullptr);
        const qint64 capturedMs = timedLoad(&captured, url, &capture);
        if (plainMs < 0 || capturedMs < 0) {
            std::fprintf(stderr, "a load did not finish\n");
            return 1;
        }
        std::printf("round %d: plain %lld ms, captured %lld ms\n", round + 1, static_cast<long long>(plainMs),
                    static_cast<long long>(capturedMs));
        bestPlain = bestPlain < 0 ? plainMs : qMin(bestPlain, plainMs);
        bestCaptured = bestCaptured < 0 ? capturedMs : qMin(bestCaptured, capturedMs);
    }
    const QByteArray served = sha256sum(site.contentFile(QStringLiteral("bench-big.bin")));
    int bigBodies = 0;
    for (const Body& body : capture.bodies()) {
        if (!body.direction || body.url.path() != QLatin1String("/bench-big.bin"))
            continue;
        ++bigBodies;
        if (body.sha256 != served || !body.complete) {
            std::fprintf(stderr, "a captured 100 MB body differs from what was served\n");
            return 1;
        }
    }
    if (bigBodies != kRounds) {
        std::fprintf(stderr, "%d captured 100 MB bodies instead of %d\n", bigBodies, kRounds);
        return 1;
    }
    std::printf("page with 200 resources and a 100 MB body: plain %lld ms, captured %lld ms\n",
                static_cast<long long>(bestPlain), static_cast<long long>(bestCaptured));
    std::printf("ratio: %.2f\n", double(bestCaptured) / double(qMax<qint64>(bestPlain, 1)));
    return 0;
}
