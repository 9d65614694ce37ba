// Loads a fixture page with 200 resources and a 100 MB body three times per
// round: in a page that nothing observes, in one whose every body a DevTools
// client takes from the engine and discards (the engine's own cost of handing
// the bodies over: the floor of any capture), and in one whose every request,
// response and body the layer captures into a hashing sink. Prints the floor's
// ratio and, last, the ratio of the captured load time to the plain one (best of
// three rounds each).

#include "DiscardingDevToolsClient.h"
#include "WebEngineTestSupport.h"
#include "browser/webengine/DevToolsTargetList.h"
#include "browser/webengine/WebEngineLayer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

using namespace WebEngineTest;

namespace {

constexpr int kRounds = 3;
constexpr int kBodies = 202; // page, 200 images, the 100 MB body

bool isPageBody(const Body& body)
{
    return body.direction && DiscardingDevToolsClient::countsBody(body.url.path());
}

qint64 timedLoad(QWebEnginePage* page, const QUrl& url, RecordingInterceptor* capture,
                 DiscardingDevToolsClient* floor = nullptr)
{
    const qsizetype before = capture ? capture->bodies().size() : 0;
    const int floorBefore = floor ? floor->bodiesAnswered() : 0;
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
    if (floor && !QTest::qWaitFor([&] { return floor->bodiesAnswered() - floorBefore >= kBodies; }, 120000))
        return -1;
    return timer.elapsed();
}

// The page shows a marker address of its own, by which its DevTools target is
// found in the engine's list.
QUrl pageTargetSocket(QWebEnginePage* page)
{
    const QString marker = QStringLiteral("about:blank#quorvex-bench-floor");
    if (!loadAndWait(page, QUrl(marker)))
        return {};
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QNetworkReply* reply = network.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(WebEngineLayer::debuggingPort()))));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        reply->deleteLater();
        if (!reply->isFinished()) {
            reply->abort();
            continue;
        }
        const DevToolsTargetList::Found found = DevToolsTargetList::find(reply->readAll(), marker);
        if (found.present)
            return found.socketUrl;
        QTest::qWait(100);
    }
    return {};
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
    QWebEngineProfile floorProfile;
    QWebEngineProfile capturedProfile;
    plainProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    floorProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    capturedProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    QWebEnginePage plain(&plainProfile);
    QWebEnginePage floorPage(&floorProfile);
    QWebEnginePage captured(&capturedProfile);
    acceptFixtureCertificates(&plain);
    acceptFixtureCertificates(&floorPage);
    acceptFixtureCertificates(&captured);

    DiscardingDevToolsClient floor;
    const QUrl floorSocket = pageTargetSocket(&floorPage);
    if (!floorSocket.isValid() || !floor.attach(floorSocket, 30000)) {
        std::fprintf(stderr, "the floor's DevTools client could not be attached\n");
        return 1;
    }

    RecordingInterceptor capture;
    // The layer stops before the interceptor on this stack goes away, on every path.
    const auto stopLayer = qScopeGuard([] { WebEngineLayer::shutdown(); });
    WebEngineLayer::instance()->setUrlRequestInterceptor(QStringLiteral("bench-captured"), &capture);
    if (!attachAndWait(&captured, QStringLiteral("bench-captured"))) {
        std::fprintf(stderr, "the captured page could not be attached\n");
        return 1;
    }

    const QUrl url = site.url(QStringLiteral("/bench.html"));
    qint64 bestPlain = -1, bestFloor = -1, bestCaptured = -1;
    const auto best = [](qint64 sofar, qint64 now) { return sofar < 0 ? now : qMin(sofar, now); };
    for (int round = 0; round < kRounds; ++round) {
        const qint64 plainMs = timedLoad(&plain, url, nullptr);
        const qint64 floorMs = timedLoad(&floorPage, url, nullptr, &floor);
        const qint64 capturedMs = timedLoad(&captured, url, &capture);
        if (plainMs < 0 || floorMs < 0 || capturedMs < 0) {
            std::fprintf(stderr, "a load did not finish\n");
            return 1;
        }
        std::printf("round %d: plain %lld ms, floor %lld ms, captured %lld ms\n", round + 1,
                    static_cast<long long>(plainMs), static_cast<long long>(floorMs),
                    static_cast<long long>(capturedMs));
        std::fflush(stdout);
        bestPlain = best(bestPlain, plainMs);
        bestFloor = best(bestFloor, floorMs);
        bestCaptured = best(bestCaptured, capturedMs);
    }
    if (floor.bodiesRefused() > 0) {
        std::fprintf(stderr, "the engine refused %d bodies to the floor's client\n", floor.bodiesRefused());
        return 1;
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
    const double plainMs = double(qMax<qint64>(bestPlain, 1));
    std::printf("page with 200 resources and a 100 MB body: plain %lld ms, floor %lld ms, captured %lld ms\n",
                static_cast<long long>(bestPlain), static_cast<long long>(bestFloor),
                static_cast<long long>(bestCaptured));
    std::printf("floor (the engine handing every body to a client that discards it): %.2f\n", bestFloor / plainMs);
    std::printf("captured against the floor: %.2f\n", double(bestCaptured) / double(qMax<qint64>(bestFloor, 1)));
    // What the layer adds beyond the engine's own cost, against the bare load.
    std::printf("our part (plain plus what the capture adds to the floor): %.2f\n",
                double(bestPlain + qMax<qint64>(bestCaptured - bestFloor, 0)) / plainMs);
    std::printf("ratio: %.2f\n", bestCaptured / plainMs);
    return 0;
}
