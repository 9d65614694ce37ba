// The TIMELINE tab of the review window, with the real controller and the real
// timeline model, over an acquisition of 20,000 evidence events one millisecond
// apart: the tab opening at the full range, then ten wheel steps zooming in to
// about one second. Prints the interface thread's longest stall (lateness of a
// 1 ms timer) at the full range and once fewer than 1,000 events are in view,
// and at each step of the full range's cluster table: opened by a click,
// scrolled by the wheel, the keys and its scroll bar, a row chosen by a click;
// then the view's layout of the full range against the model's eventsInRange
// for the same window called from QML, in the same run: the layout, made on the
// model's worker, timed from its request to its ticks. Then the worst of all
// those steps, against the idle event loop's longest stall measured first. The
// last line is "ratio: N.NN".

#include "bench/support/InterfaceStall.h"
#include "bench/support/ReviewBenchProcess.h"
#include "core/records/FileSystemUtil.h"
#include "tests/browser/reviewwindow/ReviewFixtures.h"
#include "tests/browser/reviewwindow/ReviewSession.h"
#include "tests/support/XInputTestSupport.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QString AcquisitionId = QStringLiteral("A-20261219-120000000UTC");
constexpr int Events = 20000;
constexpr qint64 FirstStampMs = 1797501600000;
constexpr int Repeats = 20;

QString evidenceRows()
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                          " INSERT INTO Evidence (Evidence_ID, Acquisition_ID, TimeStamp_UTC, Type, FileName, FilePath)"
                          " SELECT 'E-' || i, '%2', %3 + i, 'Screenshot', 'shot.png', '/Evidences/E-' || i ||"
                          " '/shot.png' FROM n;"
                          "UPDATE AcquisitionMeta SET CreationTime = %3, ClosureTime = %4;")
        .arg(Events - 1)
        .arg(AcquisitionId)
        .arg(FirstStampMs)
        .arg(FirstStampMs + Events);
}

// The worst of the steps: the longest stall of any one step, and its step.
class WorstStep
{
public:
    void note(const QString& step, qint64 stallMs)
    {
        if (stallMs <= m_stallMs && !m_step.isEmpty())
            return;
        m_stallMs = stallMs;
        m_step = step;
    }
    // "worst step: <step>, longest stall N ms, M ms above the idle floor".
    void print(qint64 floorMs) const
    {
        std::printf("worst step: %s, longest stall %lld ms, %lld ms above the idle floor\n", qPrintable(m_step),
                    m_stallMs, m_stallMs - floorMs);
    }

private:
    QString m_step;
    qint64 m_stallMs = 0;
};

// A wheel notch at that point of the window, stamped on the pointer's clock as
// a device stamps it: a list drops a wheel event that is not later than the
// one before it.
void sendWheel(QQuickWindow* window, QPointF at, int angle)
{
    constexpr int NotchMs = 20;
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QTest::lastMouseTimestamp += NotchMs;
    event.setTimestamp(QTest::lastMouseTimestamp);
    QCoreApplication::sendEvent(window, &event);
}

// The longest stall of each step of a cluster table, driven as a person would.
class ClusterTableStalls
{
public:
    ClusterTableStalls(QQuickWindow* window, QQuickItem* axis, WorstStep& worst)
        : m_window(window), m_axis(axis), m_worst(worst)
    {}

    bool run(int events, QQuickItem* timeline)
    {
        auto* marker = qobject_cast<QQuickItem*>(XInput::findNamed(m_axis, QStringLiteral("markerDelegate")));
        if (!marker || marker->property("eventCount").toInt() != events)
            return fail("the full range is not one cluster of every event");
        auto* button = qobject_cast<QQuickItem*>(XInput::findNamed(marker, QStringLiteral("clusterButton")));
        QObject* table = XInput::findNamed(marker, QStringLiteral("groupTablePanel"));
        auto* list = qobject_cast<QQuickItem*>(XInput::findNamed(table, QStringLiteral("groupTableList")));
        if (!button || !list)
            return fail("the cluster has no table");

        // Each step's stall, the longest of its kind printed once the kind is done.
        qint64 longest = 0;
        qint64 longestOfKind = 0;
        const auto step = [&](const char* name, auto act, auto done) {
            InterfaceStall stall;
            QSignalSpy drawn(m_window, &QQuickWindow::frameSwapped);
            qsizetype drawnBefore = 0;
            stall.start();
            act();
            stall.note();
            const bool reached = QTest::qWaitFor(
                                     [&] {
                                         drawnBefore = drawn.count();
                                         return done();
                                     },
                                     60000) &&
                                 frameShown(drawn, drawnBefore);
            stall.stop();
            if (!reached)
                return fail(name);
            longestOfKind = std::max(longestOfKind, stall.longestMs());
            longest = std::max(longest, stall.longestMs());
            m_worst.note(QStringLiteral("cluster table, %1").arg(QLatin1String(name)), stall.longestMs());
            return true;
        };
        const auto kindDone = [&](const char* kind) {
            std::printf("cluster table, %s: longest stall %lld ms\n", kind, longestOfKind);
            longestOfKind = 0;
        };

        if (!step(
                "opening", [&] { QTest::mouseClick(m_window, Qt::LeftButton, {}, centre(button)); },
                [&] {
                    return table->property("visible").toBool() && list->property("count").toInt() == events &&
                           list->hasActiveFocus();
                }))
            return false;
        kindDone("opened by a click");

        const QPoint inList = centre(list);
        // Each notch from a list at rest, done once the list has moved and
        // come to rest again.
        for (int i = 0; i < 10; ++i) {
            const double before = list->property("contentY").toDouble();
            if (!step(
                    "wheel step", [&] { sendWheel(m_window, inList, -120); },
                    [&] {
                        return list->property("contentY").toDouble() > before && !list->property("moving").toBool();
                    }))
                return false;
        }
        kindDone("10 wheel steps");
        // Down past the rows in view, from the first row.
        for (int target = 1; target <= 12; ++target) {
            if (!step(
                    "key Down", [&] { QTest::keyClick(m_window, Qt::Key_Down); },
                    [&] { return list->property("currentIndex").toInt() == target; }))
                return false;
        }
        kindDone("Down 12 times");

        auto* bar = qobject_cast<QQuickItem*>(XInput::findNamed(list, QStringLiteral("groupTableScrollBar")));
        if (!bar)
            return fail("the table has no scroll bar");
        // The handle dragged from where it is to the middle and to the end.
        const auto handleAt = [&] {
            const double position = bar->property("position").toDouble();
            const double size = bar->property("size").toDouble();
            auto* handle = qvariant_cast<QQuickItem*>(bar->property("contentItem"));
            const double y = handle ? handle->y() + handle->height() / 2 : (position + size / 2) * bar->height();
            return bar->mapToScene(QPointF(bar->width() / 2, y)).toPoint();
        };
        QPoint grip = handleAt();
        QTest::mousePress(m_window, Qt::LeftButton, {}, grip);
        for (const double fraction : {0.25, 0.5, 0.75, 1.0}) {
            const QPoint to = bar->mapToScene(QPointF(bar->width() / 2, bar->height() * fraction)).toPoint();
            const double before = list->property("contentY").toDouble();
            if (!step(
                    "scroll bar drag", [&] { QTest::mouseMove(m_window, to); },
                    [&] {
                        return list->property("contentY").toDouble() > before &&
                               (fraction < 1 || list->property("atYEnd").toBool());
                    }))
                return false;
            grip = to;
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, grip);
        kindDone("scroll bar dragged to the end");
        if (list->property("currentIndex").toInt() < 0)
            return fail("no current row");

        const QString before = timeline->property("selectedStableId").toString();
        if (!step(
                "choosing a row", [&] { QTest::mouseClick(m_window, Qt::LeftButton, {}, inList); },
                [&] {
                    return !table->property("visible").toBool() &&
                           timeline->property("selectedStableId").toString() != before &&
                           !timeline->property("selectedStableId").toString().isEmpty();
                }))
            return false;
        kindDone("a row chosen by a click");
        std::printf("cluster table of %d events: longest stall %lld ms\n", events, longest);
        return true;
    }

private:
    static bool fail(const char* step)
    {
        std::fprintf(stderr, "the cluster table did not get past: %s\n", step);
        return false;
    }
    QPoint centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // The next frame drawn after the step reached its state, so that the stall
    // includes the rows' making. A step changes what is shown, so that frame
    // comes by itself; one is asked for only when none comes: asking while the
    // step's own frame is drawn would keep the interface thread waiting for
    // that drawing, a wait of the benchmark's own making.
    bool frameShown(QSignalSpy& drawn, qsizetype drawnBefore) const
    {
        const auto shown = [&] { return drawn.count() > drawnBefore; };
        if (QTest::qWaitFor(shown, 1000))
            return true;
        m_window->update();
        return QTest::qWaitFor(shown, 10000);
    }

    QQuickWindow* m_window;
    QQuickItem* m_axis;
    WorstStep& m_worst;
};

} // namespace

int main(int argc, char* argv[])
{
    ReviewBenchProcess process(QStringLiteral("timeline-view"));
    if (!process.prepare())
        return 1;
    QApplication application(argc, argv);
    process.useHome();

    ReviewSession review(process.data(), AcquisitionId);
    if (!ReviewFixtures::database(review.databaseFile(), AcquisitionId, ReviewFixtures::Meta{}, evidenceRows())) {
        std::fprintf(stderr, "could not write the acquisition\n");
        return 1;
    }
    QQuickWindow* window = review.start();
    if (!window) {
        std::fprintf(stderr, "the review window did not open\n");
        return 1;
    }
    auto* timeline = qobject_cast<QQuickItem*>(XInput::findNamed(window, QStringLiteral("acquisitionTimeline")));
    auto* tab = qobject_cast<QQuickItem*>(XInput::findNamed(window, QStringLiteral("timelineTabButton")));
    QObject* model = review.controller()->property("acquisitionTimelineModel").value<QObject*>();
    if (!timeline || !tab || !model || model->property("count").toInt() != Events) {
        std::fprintf(stderr, "no timeline of %d events\n", Events);
        return 1;
    }
    // The floor: the idle event loop's longest stall on this machine.
    InterfaceStall idle;
    idle.start();
    QTest::qWait(2000);
    idle.stop();
    std::printf("idle event loop for 2 s (floor): longest stall %lld ms\n", idle.longestMs());

    // The tab opened and the full range laid out.
    QSignalSpy layouts(timeline, SIGNAL(tickMarksChanged()));

    InterfaceStall fullStall;
    fullStall.start();
    QTest::mouseClick(window, Qt::LeftButton, {}, tab->mapToScene(QPointF(tab->width() / 2, 15)).toPoint());
    fullStall.note();
    const bool opened = QTest::qWaitFor([&] { return timeline->isVisible(); }, 60000);
    layouts.clear();
    ReviewFixtures::call(timeline, "fitAll");
    fullStall.note();
    const bool laidOut = opened && layouts.wait(60000);
    fullStall.stop();
    if (!laidOut) {
        std::fprintf(stderr, "the timeline was not laid out\n");
        return 1;
    }
    std::printf("full range: %d events in view, longest stall %lld ms\n", timeline->property("eventsInView").toInt(),
                fullStall.longestMs());
    WorstStep worst;
    worst.note(QStringLiteral("the tab opened at the full range"), fullStall.longestMs());

    // Ten wheel steps at the middle of the axis.
    auto* axis = qobject_cast<QQuickItem*>(XInput::findNamed(timeline, QStringLiteral("timelineAxis")));
    const QPointF centre = axis->mapToScene(QPointF(axis->width() / 2, 150));
    qint64 smallStall = 0;
    bool small = false;
    for (int step = 0; step < 10; ++step) {
        InterfaceStall stall;
        stall.start();
        layouts.clear();
        sendWheel(window, centre, 120);
        stall.note();
        if (!layouts.wait(60000)) {
            std::fprintf(stderr, "wheel step %d was not laid out\n", step + 1);
            return 1;
        }
        stall.stop();
        const int inView = timeline->property("eventsInView").toInt();
        if (inView < 1000) {
            small = true;
            smallStall = std::max(smallStall, stall.longestMs());
        }
        worst.note(QStringLiteral("wheel step %1").arg(step + 1), stall.longestMs());
        std::printf("wheel step %d: window %.0f ms, %d events in view, longest stall %lld ms\n", step + 1,
                    timeline->property("visibleEndMs").toDouble() - timeline->property("visibleStartMs").toDouble(),
                    inView, stall.longestMs());
    }
    if (!small) {
        std::fprintf(stderr, "never fewer than 1000 events in view\n");
        return 1;
    }
    std::printf("below 1000 events in view: longest stall %lld ms\n", smallStall);

    // The one cluster of the full range: its table opened by a click, scrolled
    // by the wheel, the keys and the scroll bar, and a row chosen by a click.
    layouts.clear();
    ReviewFixtures::call(timeline, "fitAll");
    if (!layouts.wait(60000)) {
        std::fprintf(stderr, "the full range was not laid out again\n");
        return 1;
    }
    ClusterTableStalls table(window, axis, worst);
    if (!table.run(Events, timeline))
        return 1;

    // The layout of the full range against the query it makes, from QML.
    ReviewFixtures::call(timeline, "fitAll");
    layouts.clear();
    layouts.wait(60000);
    // A layout runs on the model's worker: timed from the request to its ticks.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repeats; ++i) {
        layouts.clear();
        ReviewFixtures::call(timeline, "rebuildView");
        if (!layouts.wait(60000)) {
            std::fprintf(stderr, "the full range was not laid out again\n");
            return 1;
        }
    }
    const double layoutMs = timer.nsecsElapsed() / 1e6 / Repeats;
    QQmlExpression query(qmlContext(timeline), timeline,
                         QStringLiteral("timelineModel.eventsInRange(Math.floor(visibleStartMs),"
                                        " Math.ceil(visibleEndMs)).length"));
    timer.restart();
    int returned = 0;
    for (int i = 0; i < Repeats; ++i)
        returned = query.evaluate().toInt();
    const double queryMs = timer.nsecsElapsed() / 1e6 / Repeats;
    if (returned != Events || timeline->property("eventsInView").toInt() != Events) {
        std::fprintf(stderr, "the full range holds %d events, not %d\n", returned, Events);
        return 1;
    }
    std::printf("full-range layout %.1f ms, eventsInRange from QML %.1f ms\n", layoutMs, queryMs);
    worst.print(idle.longestMs());
    std::printf("ratio: %.2f\n", layoutMs / queryMs);
    return 0;
}
