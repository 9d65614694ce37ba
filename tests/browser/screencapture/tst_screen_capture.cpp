// Screens and windows of an X server (Xvfb with openbox and client windows of
// other processes): the sources offered for capture with their fields, the
// geometry and state of targets, bringing a minimised window back, the window
// under a point, and a target carried through the environment.

#include "shared/screencapture/ScreenCapture.h"
#include "tests/support/OpenboxWait.h"
#include "tests/support/TestSupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <memory>

using namespace ScreenCapture;

namespace {

// Checks the Native functions and the Target type against a live X server, using small windows
// that run as their own processes. The helpers fetch a window by title from two sides: sourceNamed
// asks the code under test, windowIdByTitle asks xwininfo independently. windowTarget then turns a
// listed source into the Target that the tests query. The windows are started once and shared by
// the tests, so they must exist before the first lookup. An unknown name gives an empty map, which
// the tests read as "not listed".
QVariantMap sourceNamed(const QString& name)
{
    for (const QVariantMap& source : Native::sources(true)) {
        if (source.value(QStringLiteral("name")).toString() == name)
            return source;
    }
    return {};
}

// The client window of that title, as xwininfo reports the window tree.
quint64 windowIdByTitle(const QString& title)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(5000);
    for (const QByteArray& line : xwininfo.readAllStandardOutput().split('\n')) {
        // The tree is indented by depth, so without trimming the first field of the line would be
        // empty instead of the id.
        const QByteArray trimmed = line.trimmed();
        // The quotes belong to the match: a window titled "Alphabet" does not pass for "Alpha".
        // The line starts with the id in hexadecimal, so 0x1400003 is read in base 16, prefix
        // included.
        if (trimmed.contains("\"" + title.toUtf8() + "\""))
            return trimmed.split(' ').first().toULongLong(nullptr, 16);
    }
    // 0 stands for "no such window"; callers poll or check for it before they use the id.
    return 0;
}

// Replaces the whole type list of a window, so the types given here are the only ones left. The
// format 32a makes xprop store them as atoms. The call blocks until xprop has ended.
void setWindowTypes(quint64 id, const QString& types)
{
    QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("-f"),
                                                QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("32a"),
                                                QStringLiteral("-set"), QStringLiteral("_NET_WM_WINDOW_TYPE"), types});
}

// Builds the target from the map's own values. Missing keys become 0 or an empty title while the
// mode stays "window", so a source that was not found does not fail here but at the valid() checks
// of the tests.
Target windowTarget(const QVariantMap& source)
{
    Target target;
    target.mode = QStringLiteral("window");
    target.id = source.value(QStringLiteral("id")).toString().toULongLong();
    target.processId = source.value(QStringLiteral("processId")).toUInt();
    target.title = source.value(QStringLiteral("name")).toString();
    return target;
}

} // namespace

// The slots run in the order of their declaration and share one set of windows. applicationWindows
// expects exactly three names, so a test that opens another window has to close it again. Delta
// has to stay minimised until minimisedWindowComesBack.
class TestScreenCapture : public QObject
{
    Q_OBJECT

    QProcess m_windowManager;
    // In start order: Beta is 0, Alpha is 1, and applicationWindows relies on that index. Holding
    // pointers keeps each QProcess at its address when the vector grows.
    std::vector<std::unique_ptr<QProcess>> m_windows;

    // The returned pointer is borrowed; m_windows owns the process and it stays valid as long as
    // its entry does.
    QProcess* startWindow(const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->start(TestSupport::binDir() + QStringLiteral("/screen-capture-test-window"), arguments);
        // Started means that the process runs, not that its window is on the screen. Callers
        // therefore poll for the window afterwards.
        process->waitForStarted();
        m_windows.push_back(std::move(process));
        return m_windows.back().get();
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all test functions of the class, so none of them has to
        // check the platform again.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        // Comes before the windows because minimising is a request that a window manager has to
        // carry out.
        QVERIFY(TestSupport::startOpenbox(m_windowManager));
        // Beta starts before Alpha, so the sorted list expected later cannot come from the start
        // order. The slots 0 to 3 put the windows at (40,40), (300,40), (40,240) and (300,240); at
        // 200 x 120 each, their client areas do not overlap and the centre of one belongs to it
        // alone.
        startWindow({QStringLiteral("Beta"), QStringLiteral("0")});
        startWindow({QStringLiteral("Alpha"), QStringLiteral("1")});
        // The wait below looks for Gamma through xwininfo, since the list of sources is not
        // expected to offer a utility window.
        startWindow({QStringLiteral("Gamma"), QStringLiteral("2"), QStringLiteral("tool")});
        startWindow({QStringLiteral("Delta"), QStringLiteral("3"), QStringLiteral("minimized")});
        // Every window is up (the minimised one last, on a loaded machine) before
        // the tests look at them.
        QTRY_VERIFY_WITH_TIMEOUT(
            !sourceNamed(QStringLiteral("Alpha")).isEmpty() && !sourceNamed(QStringLiteral("Beta")).isEmpty() &&
                !sourceNamed(QStringLiteral("Delta")).isEmpty() && windowIdByTitle(QStringLiteral("Gamma")) != 0,
            60000);
    }

    // Waiting after each kill lets the process end before its QProcess object is destroyed.
    void cleanupTestCase()
    {
        for (auto& process : m_windows) {
            process->kill();
            process->waitForFinished();
        }
        m_windowManager.kill();
        m_windowManager.waitForFinished();
    }

    void monitors()
    {
        const QList<QVariantMap> monitors = Native::sources(false);
        QCOMPARE(monitors.size(), 1);
        const QVariantMap monitor = monitors.first();
        QScreen* screen = QGuiApplication::screens().first();
        QCOMPARE(monitor.value(QStringLiteral("monitorName")).toString(), screen->name());
        QCOMPARE(monitor.value(QStringLiteral("screenIndex")).toInt(), 0);
        QCOMPARE(monitor.value(QStringLiteral("processId")).toInt(), 0);
        // A screen called "screen" of 1280 x 1024 is listed as "screen (1280 x 1024)".
        QCOMPARE(monitor.value(QStringLiteral("name")).toString(), QStringLiteral("%1 (%2 x %3)")
                                                                       .arg(screen->name())
                                                                       .arg(screen->geometry().width())
                                                                       .arg(screen->geometry().height()));
        QVERIFY(!monitor.contains(QStringLiteral("processName")));

        Target target;
        target.mode = QStringLiteral("screen");
        // The map carries the id as decimal text, unlike the hexadecimal ids that xwininfo prints.
        target.id = monitor.value(QStringLiteral("id")).toString().toULongLong();
        QVERIFY(target.valid());
        QCOMPARE(Native::bounds(target), screen->geometry());
        QVERIFY(Native::available(target));
        QVERIFY(Native::prepare(target));
        QCOMPARE(Native::screenIndex(target.id), 0);
        // An id that belongs to no monitor gives -1, which cannot be mistaken for the first
        // screen, index 0.
        QCOMPARE(Native::screenIndex(target.id + 12345), -1);
    }

    void regions_data()
    {
        QTest::addColumn<QRect>("region"); // relative to the monitor; empty: the whole monitor
        QTest::addColumn<bool>("beyondRightEdge");
        QTest::addColumn<bool>("available");
        QTest::newRow("inside") << QRect(10, 20, 100, 50) << false << true;
        QTest::newRow("whole monitor") << QRect() << false << true;
        QTest::newRow("beyond the right edge") << QRect(0, 0, 100, 50) << true << false;
        // The region is moved to start 50 pixels before the right edge. On a screen 1280 wide, 50
        // pixels cover columns 1230 to 1279 and just fit; 51 would reach column 1280, which does
        // not exist.
        QTest::newRow("to the right edge") << QRect(0, 0, 50, 50) << true << true;
        QTest::newRow("one pixel beyond the right edge") << QRect(0, 0, 51, 50) << true << false;
    }

    void regions()
    {
        QFETCH(QRect, region);
        QFETCH(bool, beyondRightEdge);
        QFETCH(bool, available);
        const QRect screen = QGuiApplication::screens().first()->geometry();
        Target target;
        target.mode = QStringLiteral("region");
        target.id = Native::sources(false).first().value(QStringLiteral("id")).toString().toULongLong();
        // A null rectangle in the row stands for the whole monitor, whose size is known only at
        // run time.
        target.region = region.isNull() ? QRect(QPoint(0, 0), screen.size()) : region;
        if (beyondRightEdge)
            target.region.moveLeft(screen.width() - 50);
        // Holds in every row, even beyond the edge: valid() accepts the target by its own fields,
        // while available() compares it with the monitor.
        QVERIFY(target.valid());
        QCOMPARE(Native::available(target), available);
        QCOMPARE(Native::prepare(target), available);
        const QRectF logical = Native::logicalBounds(target);
        // The region is relative to its monitor, so the expected bounds are shifted by the
        // monitor's corner. A region that does not fit gives empty bounds; it is not clipped to
        // the part that does.
        QCOMPARE(logical, available ? QRectF(target.region.translated(screen.topLeft())) : QRectF(0, 0, 0, 0));
        QCOMPARE(target.captureBounds(), available ? target.region.translated(screen.topLeft()) : QRect());
    }

    // What apply writes, fromEnvironment reads back; a target without a mode
    // leaves none of the five variables.
    void applyWritesWhatIsReadBack()
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
        Target region;
        region.mode = QStringLiteral("region");
        region.id = 42;
        region.region = QRect(10, 20, 300, 200);
        // The comma also separates the numbers of the region, so this title shows that it is not
        // split on the way back.
        region.title = QStringLiteral("Monitor, left");
        region.apply(environment);
        QCOMPARE(environment.value(QLatin1String(RegionKey)), QStringLiteral("10,20,300,200"));
        const Target read = Target::fromEnvironment(environment);
        QCOMPARE(read.mode, region.mode);
        QCOMPARE(read.id, region.id);
        QCOMPARE(read.region, region.region);
        QCOMPARE(read.title, region.title);

        Target none;
        // An id alone does not count: without a mode, apply removes what the first call left in
        // the same environment and keeps unrelated entries such as PATH.
        none.id = 7;
        none.apply(environment);
        for (const char* key : {ModeKey, TargetKey, ProcessKey, RegionKey, TitleKey})
            QVERIFY(!environment.contains(QLatin1String(key)));
        QCOMPARE(environment.value(QStringLiteral("PATH")), QStringLiteral("/usr/bin"));
    }

    void applicationWindows()
    {
        // A window whose types are all others (a utility window) is not offered.
        const quint64 gamma = windowIdByTitle(QStringLiteral("Gamma"));
        // Gamma must exist at this point, otherwise its absence from the list below would prove
        // nothing.
        QVERIFY(gamma != 0);
        setWindowTypes(gamma, QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY"));
        const QList<QVariantMap> sources = Native::sources(true);
        QStringList names;
        for (const QVariantMap& source : sources)
            names.append(source.value(QStringLiteral("name")).toString());
        QCOMPARE(names, (QStringList{"Alpha", "Beta", "Delta"})); // sorted; no utility window, not ours

        const QVariantMap alpha = sourceNamed(QStringLiteral("Alpha"));
        QCOMPARE(alpha.value(QStringLiteral("processId")).toLongLong(), m_windows.at(1)->processId());
        QCOMPARE(alpha.value(QStringLiteral("processName")).toString(), QStringLiteral("screen-capture-test-window"));
        QCOMPARE(alpha.value(QStringLiteral("displayName")).toString(),
                 QStringLiteral("screen-capture-test-window - Alpha"));
        QCOMPARE(alpha.value(QStringLiteral("screenIndex")).toInt(), 0);

        const Target target = windowTarget(alpha);
        QVERIFY(target.valid());
        const QRect bounds = Native::bounds(target);
        QCOMPARE(bounds.size(), QSize(200, 120)); // the client area, without the frame
        QVERIFY(Native::available(target));
        QVERIFY(!Native::minimized(target));
        QCOMPARE(Native::logicalBounds(target), QRectF(bounds));
        QCOMPARE(Native::windowAt(QPointF(bounds.center())), target.id);

        Target reused = target; // same id, another process
        // The X server may give the id of a closed window to a new one. The process id tells them
        // apart, so a mismatch makes the target unavailable instead of capturing a stranger's
        // window.
        reused.processId = target.processId + 1;
        QVERIFY(Native::bounds(reused).isNull());
        QVERIFY(!Native::available(reused));
        QVERIFY(!Native::prepare(reused));
    }

    // A window that names no process (a Tk window sets no "_NET_WM_PID") is
    // listed by its title, marked as one that cannot be recorded: no target
    // names it. It was left out without a word.
    void windowWithoutItsProcessIsListedUnrecordable()
    {
        // Slot 4 opens a third row at (40,440), clear of the four windows already there.
        startWindow({QStringLiteral("Epsilon"), QStringLiteral("4")});
        quint64 epsilon = 0;
        // The id is assigned inside the condition, so each retry looks it up again until both
        // xwininfo and the list know the window.
        QTRY_VERIFY_WITH_TIMEOUT((epsilon = windowIdByTitle(QStringLiteral("Epsilon"))) != 0 &&
                                     !sourceNamed(QStringLiteral("Epsilon")).isEmpty(),
                                 60000);
        // Recordable before the property is removed, so the false found afterwards is the effect
        // of the removal.
        QVERIFY(sourceNamed(QStringLiteral("Epsilon")).value(QLatin1String(RecordableKey)).toBool());
        QCOMPARE(QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(epsilon),
                                                             QStringLiteral("-remove"), QStringLiteral("_NET_WM_PID")}),
                 0);
        // This also holds for a window that is not listed at all, as an empty map reads as 0; the
        // comparison of the id below rules that case out.
        QTRY_VERIFY_WITH_TIMEOUT(
            sourceNamed(QStringLiteral("Epsilon")).value(QStringLiteral("processId")).toUInt() == 0, 10000);
        const QVariantMap listed = sourceNamed(QStringLiteral("Epsilon"));
        QCOMPARE(listed.value(QStringLiteral("id")).toString().toULongLong(), epsilon);
        QCOMPARE(listed.value(QLatin1String(RecordableKey)).toBool(), false);
        QCOMPARE(listed.value(QStringLiteral("processName")).toString(), QString());
        QCOMPARE(listed.value(QStringLiteral("displayName")).toString(), QStringLiteral("Epsilon"));
        const Target target = windowTarget(listed);
        QVERIFY(!target.valid());
        QVERIFY(!Native::available(target));
        QVERIFY(Native::bounds(target).isNull());
        // The others still name theirs.
        QVERIFY(sourceNamed(QStringLiteral("Alpha")).value(QLatin1String(RecordableKey)).toBool());
        // Epsilon was started last, so it is the back of the list. It has to be gone before later
        // tests look at the sources.
        m_windows.back()->kill();
        m_windows.back()->waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(sourceNamed(QStringLiteral("Epsilon")).isEmpty(), 10000);
    }

    void minimisedWindowComesBack()
    {
        const Target target = windowTarget(sourceNamed(QStringLiteral("Delta")));
        QVERIFY(target.valid());
        QVERIFY(Native::minimized(target));
        // A minimised window is available although it has no bounds, so empty bounds alone do not
        // mean that the target is lost.
        QVERIFY(Native::available(target));
        QVERIFY(Native::bounds(target).isNull());
        QVERIFY(Native::prepare(target));
        // prepare() may return before the window manager has restored the window, so state and
        // bounds are polled.
        QTRY_VERIFY_WITH_TIMEOUT(!Native::minimized(target), 5000);
        QTRY_VERIFY(!Native::bounds(target).isNull());
    }

    // Each thread talks over its own connection and sees the same.
    void otherThread()
    {
        const Target target = windowTarget(sourceNamed(QStringLiteral("Alpha")));
        QRect fromThread;
        qint64 before = Native::captureClock100ns();
        QThread* thread = QThread::create([&] { fromThread = Native::bounds(target); });
        thread->start();
        // fromThread is written by the other thread and may be read only once wait() has returned.
        // The caller owns a thread made by QThread::create, hence the delete.
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(fromThread, Native::bounds(target));
        QVERIFY(Native::captureClock100ns() > before);
        QCOMPARE(Native::processName(0), QString());
    }

    // The case manager writes the five variables; the browser and the recorder
    // read the same target back.
    void targetThroughEnvironment()
    {
        const Target chosen = windowTarget(sourceNamed(QStringLiteral("Beta")));
        QProcessEnvironment environment;
        environment.insert(QLatin1String(ModeKey), chosen.mode);
        environment.insert(QLatin1String(TargetKey), QString::number(chosen.id));
        environment.insert(QLatin1String(ProcessKey), QString::number(chosen.processId));
        // A window target with an all-zero region must still be valid: the region matters only in
        // region mode.
        environment.insert(QLatin1String(RegionKey), QStringLiteral("0,0,0,0"));
        environment.insert(QLatin1String(TitleKey), chosen.title);
        const Target read = Target::fromEnvironment(environment);
        QCOMPARE(read.mode, chosen.mode);
        QCOMPARE(read.id, chosen.id);
        QCOMPARE(read.processId, chosen.processId);
        QCOMPARE(read.title, QStringLiteral("Beta"));
        QVERIFY(read.valid());
        QCOMPARE(Native::bounds(read), Native::bounds(chosen));
    }

    // On the X server only a Wayland session refuses capture; a plain X server
    // (Xvfb, startx without a display manager) leaves the session type unset.
    void sourcesFollowTheSessionType_data()
    {
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("supported");
        QTest::newRow("unset") << QByteArray() << true;
        QTest::newRow("x11") << QByteArray("x11") << true;
        QTest::newRow("tty") << QByteArray("tty") << true;
        QTest::newRow("wayland") << QByteArray("wayland") << false;
    }

    void sourcesFollowTheSessionType()
    {
        QFETCH(QByteArray, session);
        QFETCH(bool, supported);
        // Null, not merely empty, selects the unset case: qputenv with an empty value would be a
        // different environment from a missing variable.
        session.isNull() ? qunsetenv("XDG_SESSION_TYPE") : qputenv("XDG_SESSION_TYPE", session);
        // Runs even when a comparison below fails and returns early, so "wayland" cannot leak into
        // the next row or test.
        const auto restore = qScopeGuard([] { qunsetenv("XDG_SESSION_TYPE"); });
        QCOMPARE(Native::supported(), supported);
        QCOMPARE(Native::sources(false).isEmpty(), !supported);
    }

    void targetFromEnvironment_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QRect>("expectedRegion");
        QTest::addColumn<bool>("valid");
        QTest::newRow("region") << "region"
                                << ""
                                << "5,6,30,40" << QRect(5, 6, 30, 40) << true;
        // The text is read correctly, as the expected rectangle shows, but a width of 1 is too
        // small for a valid target.
        QTest::newRow("region one pixel wide") << "region"
                                               << ""
                                               << "5,6,1,40" << QRect(5, 6, 1, 40) << false;
        // Too few parts, too many or a part that is no number leave the region null; no partly
        // read rectangle survives.
        QTest::newRow("three parts") << "region"
                                     << ""
                                     << "5,6,30" << QRect() << false;
        QTest::newRow("five parts") << "region"
                                    << ""
                                    << "5,6,30,40,1" << QRect() << false;
        QTest::newRow("not a number") << "region"
                                      << ""
                                      << "5,x,30,40" << QRect() << false;
        // 4294967296 is 2^32, one more than an unsigned 32-bit number holds. It must make the
        // target invalid and not wrap round to 0 or another process.
        QTest::newRow("process too large") << "window"
                                           << "4294967296"
                                           << "" << QRect() << false;
        QTest::newRow("process not a number") << "window"
                                              << "12a"
                                              << "" << QRect() << false;
        QTest::newRow("window") << "window"
                                << "77"
                                << "" << QRect() << true;
        // Modes are compared with their case: "screen" is a mode, "Screen" is none.
        QTest::newRow("mode in capitals") << "Screen"
                                          << ""
                                          << "" << QRect() << false;
    }

    void targetFromEnvironment()
    {
        QFETCH(QString, mode);
        QFETCH(QString, process);
        QFETCH(QString, region);
        QFETCH(QRect, expectedRegion);
        QFETCH(bool, valid);
        QProcessEnvironment environment;
        environment.insert(QLatin1String(ModeKey), mode);
        environment.insert(QLatin1String(TargetKey), QStringLiteral("42"));
        // An empty column leaves the variable out altogether, so the rows cover missing variables,
        // not empty ones.
        if (!process.isEmpty())
            environment.insert(QLatin1String(ProcessKey), process);
        if (!region.isEmpty())
            environment.insert(QLatin1String(RegionKey), region);
        const Target target = Target::fromEnvironment(environment);
        QCOMPARE(target.region, expectedRegion);
        QCOMPARE(target.valid(), valid);
    }
};

// Creates the application object before the test class runs; platformName() and screens() depend
// on it.
QTEST_MAIN(TestScreenCapture)
#include "tst_screen_capture.moc"
