// The RESOURCES tab of the review window, with the real controller, over an
// acquisition of 100,000 stored exchanges and a 100,000-entry application HAR.
// Prints the interface thread's longest stall (lateness of a 1 ms timer) while
// the tab opens, while the exchanges fill it, while the HAR loads with its view
// shown, and per change of the search text with either view shown (one text
// filters both views, as in the window); then the HAR load with the view
// shown, until its first rows are drawn, against HarReviewModel::load alone on
// the same file in the same run. The last line is "ratio: N.NN".

#include "bench/support/InterfaceStall.h"
#include "bench/support/ReviewBenchProcess.h"
#include "browser/network/HarReviewModel.h"
#include "core/records/FileSystemUtil.h"
#include "shared/tables/TableViewModel.h"
#include "tests/browser/reviewwindow/ReviewFixtures.h"
#include "tests/browser/reviewwindow/ReviewSession.h"
#include "tests/browser/reviewwindow/ReviewTraffic.h"
#include "tests/support/XInputTestSupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const QString AcquisitionId = QStringLiteral("A-20261218-100000000UTC");
constexpr int Exchanges = 100000;
constexpr int Entries = 100000;
constexpr qint64 FirstStampMs = 1797588000000;
constexpr int WaitMs = 600000;
// Texts typed into the search field: a host (1 % of the rows), a method (a
// seventh), and the field emptied again.
const QStringList Filters = {QStringLiteral("host-42."), QStringLiteral("POST"), QString()};

// Reads the file once, so that both loads find it in the page cache.
bool warm(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.read(1 << 20).isEmpty()) {
    }
    return file.error() == QFileDevice::NoError;
}

// Turns the event loop until the condition holds; false when the time ran out.
// A 1 ms timer keeps the loop turning without sleeping.
bool turnUntil(const std::function<bool()>& done, int timeoutMs = WaitMs)
{
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The window's swapped frames, counted on the interface thread.
class FrameCount
{
public:
    explicit FrameCount(QQuickWindow* window) : m_window(window)
    {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &m_receiver, [this] { ++m_frames; }, Qt::QueuedConnection);
    }

    // Waits until two frames asked for after this call were shown: whatever
    // the window held at the call is then on the screen.
    bool drawn()
    {
        for (int i = 0; i < 2; ++i) {
            const int before = m_frames;
            m_window->update();
            if (!turnUntil([&] { return m_frames > before; }))
                return false;
        }
        return true;
    }

private:
    QQuickWindow* m_window;
    QObject m_receiver;
    int m_frames = 0;
};

class Bench
{
public:
    Bench(QQuickWindow* window, Kalvent* controller) : m_window(window), m_controller(controller), m_frames(window) {}

    QObject* named(const QString& name) const { return XInput::findNamed(m_window->contentItem(), name); }

    void click(const QString& name)
    {
        auto* item = qobject_cast<QQuickItem*>(named(name));
        if (item)
            QTest::mouseClick(m_window, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // The tab shown and drawn (its longest stall in *shownMs), then every
    // exchange listed as the worker hands them over and the table drawn (the
    // longest stall meanwhile in *fillMs).
    bool openTab(qint64* shownMs, qint64* fillMs, double* seconds)
    {
        QElapsedTimer timer;
        timer.start();
        auto* raw = qobject_cast<QQuickItem*>(named(QStringLiteral("rrRaw")));
        TableViewModel* model = m_controller->rrModel();
        {
            InterfaceStall stall;
            stall.start();
            click(QStringLiteral("resourcesTabButton"));
            stall.note();
            const bool shown = raw && turnUntil([raw] { return raw->isVisible(); }) && m_frames.drawn();
            stall.stop();
            *shownMs = stall.longestMs();
            if (!shown)
                return false;
        }
        InterfaceStall stall;
        stall.start();
        const bool listed = turnUntil([model] { return !model->loading(); }) && m_frames.drawn();
        stall.stop();
        *fillMs = stall.longestMs();
        *seconds = timer.elapsed() / 1000.0;
        return listed && m_controller->rrModel()->rowCountReal() == Exchanges;
    }

    // A change of the search text until both views filtered by it (each on
    // its worker) and the shown one is drawn; the longest stall.
    bool filter(const QString& text, qint64* stallMs)
    {
        QObject* search = named(QStringLiteral("resourceSearch"));
        QObject* har = m_controller->harReviewModel();
        if (!search || !har)
            return false;
        InterfaceStall stall;
        stall.start();
        search->setProperty("text", text);
        stall.note();
        const bool done = turnUntil([&] {
                              return m_controller->rrModel()->shownFilter() == text &&
                                     har->property("filter").toString() == text &&
                                     !har->property("rowsPending").toBool();
                          }) &&
                          m_frames.drawn();
        stall.stop();
        *stallMs = stall.longestMs();
        return done;
    }

    // The HAR view chosen, loaded and its first rows drawn; the longest stall.
    bool showHar(qint64* stallMs, double* seconds)
    {
        QObject* har = m_controller->harReviewModel();
        InterfaceStall stall;
        QElapsedTimer timer;
        timer.start();
        stall.start();
        click(QStringLiteral("resourceHarButton"));
        stall.note();
        const bool loaded = turnUntil([har] { return har->property("loaded").toBool(); }) && m_frames.drawn();
        stall.stop();
        *seconds = timer.elapsed() / 1000.0;
        *stallMs = stall.longestMs();
        return loaded && har->property("totalRequestCount").toInt() == Entries &&
               named(QStringLiteral("harStatusCell"));
    }

private:
    QQuickWindow* m_window;
    Kalvent* m_controller;
    FrameCount m_frames;
};

// HarReviewModel::load alone until it finished; the seconds, or -1.
double modelLoadSeconds(const QString& path)
{
    HarReviewModel model;
    QElapsedTimer timer;
    timer.start();
    model.load(path);
    if (!turnUntil([&model] { return !model.loading(); }) || !model.loaded() || model.totalRequestCount() != Entries) {
        std::fprintf(stderr, "HarReviewModel::load failed: %s\n", qPrintable(model.errorString()));
        return -1;
    }
    return timer.elapsed() / 1000.0;
}

void printStall(const QString& what, qint64 stallMs)
{
    std::printf("%-52s longest stall %lld ms\n", qPrintable(what), static_cast<long long>(stallMs));
}

QString quoted(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("emptied") : QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

int main(int argc, char* argv[])
{
    ReviewBenchProcess process(QStringLiteral("reviewtraffic"));
    if (qEnvironmentVariableIsEmpty(FirebirdEmbedded::SeedVariable))
        qputenv(FirebirdEmbedded::SeedVariable, QUORVEX_BENCH_SEED);
    if (!process.prepare())
        return 1;
    QApplication application(argc, argv);
    process.useHome();

    ReviewSession review(process.data(), AcquisitionId);
    const QString harFile = review.storage().ArtifactsNetworkApplicationHarFile();
    if (!ReviewFixtures::database(review.databaseFile(), AcquisitionId, ReviewFixtures::Meta{}) ||
        !ReviewTraffic::storeExchanges(review.databaseFile(), AcquisitionId, Exchanges, FirstStampMs) ||
        !ReviewTraffic::writeHar(harFile, Entries, FirstStampMs) || !warm(harFile)) {
        std::fprintf(stderr, "could not write the acquisition\n");
        return 1;
    }
    std::printf("%d stored exchanges, HAR of %d entries (%.1f MB)\n", Exchanges, Entries,
                QFileInfo(harFile).size() / 1e6);

    QElapsedTimer opening;
    opening.start();
    QQuickWindow* window = review.start();
    if (!window) {
        std::fprintf(stderr, "the review window did not open\n");
        return 1;
    }
    std::printf("review window opened: %.3f s\n", opening.elapsed() / 1000.0);
    Bench bench(window, review.controller());
    qint64 stall = 0;
    qint64 fill = 0;
    double seconds = 0;
    if (!bench.openTab(&stall, &fill, &seconds)) {
        std::fprintf(stderr, "the RESOURCES tab did not show the exchanges\n");
        return 1;
    }
    printStall(QStringLiteral("RESOURCES opened:"), stall);
    printStall(QStringLiteral("exchanges listed while loading (%1 s):").arg(seconds, 0, 'f', 3), fill);
    for (const QString& text : Filters) {
        if (!bench.filter(text, &stall))
            return 1;
        printStall(QStringLiteral("exchanges filtered, %1 (%2 rows):")
                       .arg(quoted(text))
                       .arg(review.controller()->rrModel()->rowCountReal()),
                   stall);
    }

    const double alone = modelLoadSeconds(harFile);
    if (alone <= 0)
        return 1;
    double shown = 0;
    if (!bench.showHar(&stall, &shown)) {
        std::fprintf(stderr, "the HAR view did not show its requests\n");
        return 1;
    }
    printStall(QStringLiteral("HAR loaded with its view shown:"), stall);
    QObject* har = review.controller()->harReviewModel();
    for (const QString& text : Filters) {
        if (!bench.filter(text, &stall))
            return 1;
        printStall(QStringLiteral("HAR filtered, %1 (%2 requests):")
                       .arg(quoted(text))
                       .arg(har->property("visibleRequestCount").toInt()),
                   stall);
    }
    std::printf("HAR load with the view shown, to its first rows: %.3f s\n", shown);
    std::printf("HarReviewModel::load alone:                      %.3f s\n", alone);
    std::printf("ratio: %.2f\n", shown / alone);
    return 0;
}
