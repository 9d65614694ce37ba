// Takes a full page shot of a 30,000 px page (tiles, captions, PDF, callbacks)
// and, in the same run, grabs the same scroll positions once each with
// grabToImage and saves them as PNG. Prints both times, the peak memory after
// each phase and the ratio of the shot's time to the plain grabs' time.

#include "core/library/SessionVariables.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItemGrabResult>

#include <cstdio>

using namespace CaptureFixture;

namespace {

constexpr int kPageHeight = 30000;
constexpr int kTile = 3000;
constexpr int kStep = 2950;

// Peak resident memory of the process so far, in kB.
long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool scrollTo(Harness& harness, int y)
{
    harness.evaluate(QStringLiteral("window.scrollTo(0, %1); window.scrollY").arg(y));
    return QTest::qWaitFor([&] { return harness.evaluate(QStringLiteral("window.scrollY")).toInt() == y; }, 30000);
}

qint64 plainGrabs(Harness& harness, const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    harness.view->setHeight(kTile);
    int index = 0;
    for (int y = 0;; y += kStep, ++index) {
        const int target = qMin(y, kPageHeight - kTile);
        if (!scrollTo(harness, target))
            return -1;
        QTest::qWait(50); // let the new position reach the frame
        const QSharedPointer<QQuickItemGrabResult> grab =
            harness.view->grabToImage(WebEngineViewGeometry::grabSize(harness.view));
        if (!grab || !QTest::qWaitFor([&] { return !grab->image().isNull(); }, 10000))
            return -1;
        grab->image().save(QStringLiteral("%1/plain-%2.png").arg(folder).arg(index));
        if (target != y)
            break;
    }
    harness.view->setHeight(1000);
    return timer.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QUORVEX_SOURCE_DIR", QUORVEX_SOURCE_TREE);
    qputenv(EngineVariables::DisableSandbox, "1");
    prepareEngine();
    QGuiApplication app(argc, argv);
    int result = 1;
    {
        Harness harness;
        if (!harness.open() || !harness.load(harness.server.url(QStringLiteral("/page?h=%1").arg(kPageHeight)))) {
            std::fprintf(stderr, "bench-pageshot: the fixture page did not open\n");
        } else {
            const long startPeak = peakMemoryKb();
            const qint64 plainMs = plainGrabs(harness, harness.data.path());
            const long plainPeak = peakMemoryKb();
            scrollTo(harness, 0);
            harness.engine->resetCaptureContext();
            QElapsedTimer timer;
            timer.start();
            harness.engine->pageshot_v2(harness.storage.get(), nullptr, nullptr, harness.ratio(), false, false);
            const qint64 shotMs = timer.elapsed();
            const long shotPeak = peakMemoryKb();
            std::printf("images: %lld\n", static_cast<long long>(recorded.shots.size()));
            std::printf("plain grabs: %lld ms, peak %ld kB (from %ld kB)\n", static_cast<long long>(plainMs), plainPeak,
                        startPeak);
            std::printf("page shot: %lld ms, peak %ld kB\n", static_cast<long long>(shotMs), shotPeak);
            if (plainMs > 0 && !recorded.shots.isEmpty()) {
                std::printf("ratio: %.2f\n", double(shotMs) / double(plainMs));
                result = 0;
            }
        }
    }
    WebEngineLayer::shutdown();
    return result;
}
