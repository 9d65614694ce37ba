// The TIMELINE tab of the real review window with the real controller and the
// real timeline model in this process, under an X server with openbox, driven
// with xdotool: an acquisition written at chosen times (evidence with pictures,
// a text over the preview limit and a video, a cookie and a TLS timeline made
// with sqlite3, a 60 s ffmpeg recording with its start and end marks), so that
// events lie at exact pixel distances once the axis is 1024 px wide. Tick
// labels are checked against date, copied reports against xclip, jq and
// sqlite3. Pictures go to SCREENSHOT_FOLDER.

#include "ReviewFixtures.h"
#include "ReviewSession.h"

#include "browser/review/AcquisitionTimelineClusterModel.h"
#include "browser/review/AcquisitionTimelineModel.h"
#include "core/records/FileSystemUtil.h"
#include "tests/browser/review/TimelineFixtures.h"
#include "tests/support/X11TestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using XInput::findNamed;

namespace {

// Names the database (id plus "-DB.sqlite") and the recording (id plus "-Video.mp4") and fills
// Acquisition_ID in the evidence rows. initTestCase checks that the session's database file ends
// with it.
const QString AcquisitionId = QStringLiteral("A-20261219-110000000UTC");
constexpr qint64 T0 = 1797501600000; // 2026-12-17T10:00:00.000Z, the recorded creation
// The start mark of the recording lies one minute after the creation and the end mark 60 s later,
// so the recording covers T0 + 60000 to T0 + 120000.
constexpr qint64 RecordingStart = T0 + 60000;
constexpr qint64 ShotTime = RecordingStart + 30000; // 30 s into the recording
// Also inside the recording, so that this event, which has a video of its own, is offered the
// event video too.
constexpr qint64 VideoEvidenceTime = RecordingStart + 40000;
constexpr qint64 MismatchTime = T0 + 200000;
constexpr qint64 LongTextTime = T0 + 300000;
constexpr qint64 SharedTime = T0 + 400000; // a cookie, a certificate and an evidence
// A file name longer than the cluster table's event column.
constexpr const char* LongWhoisName =
    "whois-record-of-the-acquired-site-with-its-registrar-contacts-and-name-servers.txt";
// On an axis of one pixel per millisecond the gaps are 51, 449 and 52 px, so one pair lies just
// inside the merging distance and the other just outside it.
constexpr qint64 PairTime = T0 + 500000;  // then +51 ms, +500 ms and +552 ms
constexpr qint64 BurstTime = T0 + 560000; // more events in one millisecond than a table shows
constexpr int BurstEvents = 10;

// Gives the digest as lower-case hexadecimal text, the form in which the evidence rows store it.
QString sha256Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The cookie and certificate databases take their times as text, while the evidence rows take
// milliseconds. SharedTime becomes 2026-12-17T10:06:40.000Z, which must name the same millisecond
// in both forms for the three events to share a marker.
QString isoUtc(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// Builds one INSERT for the acquisition database. The id matters to the tests, because row 5 is
// later looked up as the stable id "evidence:5". The path it stores follows the folder layout in
// which writeAcquisition puts the files.
QString evidenceRow(qint64 id, const QString& evidenceId, qint64 time, const QString& type, const QString& fileName,
                    const QString& sha256)
{
    // The values are pasted between quotes without escaping, so they must hold no single quote.
    // Each arg call fills the lowest place markers still left, so the calls have to stay in the
    // order %1, %2 and %3, %4, then %5 to %7. A value with a marker of its own would be filled by
    // a later call.
    return QStringLiteral("INSERT INTO Evidence (ID, Evidence_ID, Case_ID, Acquisition_ID, TimeStamp_UTC, Type,"
                          " Description, FileName, FilePath, SHA2_256) VALUES (%1, '%2', 'C-1', '%3', %4, '%5',"
                          " 'Evidence %2', '%6', '/Evidences/%2/%6', '%7');")
        .arg(id)
        .arg(evidenceId, AcquisitionId)
        .arg(time)
        .arg(type, fileName, sha256);
}

} // namespace

// All tests share one window, one model and one acquisition, and each test leaves its zoom,
// selection and window size to the next. A test therefore sets the visible window it needs before
// it looks for markers. The pointers to window, timeline and model are borrowed and are not
// deleted here.
class TestReviewTimelineView : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;
    // Declared before the session, so that the folder is removed after the session is gone even
    // when cleanupTestCase did not run to its end.
    QTemporaryDir m_home;
    // Created in initTestCase, once the data directories are set, and released in cleanupTestCase
    // before the window manager stops.
    std::unique_ptr<ReviewSession> m_review;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_timeline = nullptr;
    // The controller's real model, kept as a plain QObject and read through its properties.
    // unavailableStates takes it off the timeline and uses this pointer to put it back.
    QObject* m_model = nullptr;

    // Searches below the timeline unless a root is given. Parts that occur once per marker, such
    // as "countBadge" or "clusterButton", need their marker as the root, or the search could end
    // in another marker. The result is null when nothing is found or the object found is no item.
    QQuickItem* item(const QString& name, QObject* root = nullptr) const
    {
        return qobject_cast<QQuickItem*>(findNamed(root ? root : m_timeline, name));
    }
    // Reads a property of the timeline's root item, where the view keeps its visible window,
    // selection, messages and source flags.
    QVariant state(const char* name) const { return m_timeline->property(name); }
    double visibleStart() const { return state("visibleStartMs").toDouble(); }
    double visibleEnd() const { return state("visibleEndMs").toDouble(); }
    // Calls a function of the timeline's root item directly. Tests use it to set up a state
    // exactly, and real pointer and key input where the input itself is under test.
    QVariant call(const char* function, const QVariantList& arguments = {}) const
    {
        return ReviewFixtures::call(m_timeline, function, arguments);
    }
    // The laid out clusters as maps with keys such as count, pixelX, exactTimestamp and clusterId,
    // in the order of the axis.
    QVariantList clusters() const { return state("displayClusters").toList(); }
    // Makes the request and waits for the layout that follows it.
    template <typename Request> bool laidOutAfter(Request request)
    {
        // The wait counts signals that arrive after it has begun. A layout finished inside the
        // request itself would not be seen and the result would be false after 10 s, so this suits
        // requests whose layout follows in a later turn of the event loop.
        QSignalSpy layouts(m_timeline, SIGNAL(tickMarksChanged()));
        request();
        return layouts.wait(10000);
    }
    // Returns once the markers belong to the new window. Looking for a marker earlier could find
    // one of the previous layout.
    bool showWindow(double start, double end)
    {
        return laidOutAfter([&] { call("setVisibleWindow", {start, end}); });
    }
    bool fitAll()
    {
        return laidOutAfter([&] { call("fitAll"); });
    }
    QString accessibleName(QQuickItem* item) const
    {
        // Accessible is an attached type, so its name can be resolved only with the QML context of
        // the item.
        return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item)).read().toString();
    }

    // Every item of that name below the root.
    static void collect(QObject* root, const QString& name, QList<QQuickItem*>& found)
    {
        // Walks the tree of visual children, in which delegates are found whatever their QObject
        // parent is, depth first. It is static so that a lambda can use it without capturing the
        // test object.
        if (auto* item = qobject_cast<QQuickItem*>(root)) {
            // Items kept but hidden are left out, so a marker or row that is not shown cannot be
            // taken for a current one.
            if (root->objectName() == name && item->isVisible())
                found.append(item);
            for (QQuickItem* child : item->childItems())
                collect(child, name, found);
        }
    }
    // Reads the axis anew at each call, because a layout may replace the delegates. A list kept
    // across a zoom could point to items that are gone.
    QList<QQuickItem*> markers() const
    {
        QList<QQuickItem*> found;
        collect(item(QStringLiteral("timelineAxis")), QStringLiteral("markerDelegate"), found);
        return found;
    }
    // Finds the marker whose cluster holds the event, alone or among others, by asking the view's
    // own clusterContains. It returns null while no such marker is shown, which lets callers retry
    // until the layout has made it.
    QQuickItem* markerWith(const QString& stableId) const
    {
        for (QQuickItem* marker : markers()) {
            if (call("clusterContains", {marker->property("cluster"), stableId}).toBool())
                return marker;
        }
        return nullptr;
    }
    QQuickItem* buttonOf(QQuickItem* marker) const { return item(QStringLiteral("clusterButton"), marker); }
    // Returned as a plain QObject, since the tests reach the panel through properties such as
    // visible, x and contentItem.
    QObject* tableOf(QQuickItem* marker) const { return findNamed(marker, QStringLiteral("groupTablePanel")); }

    // Shows a short window around the event and clicks its marker.
    void clickEvent(const QString& stableId, qint64 time)
    {
        // The window of 100 ms is the narrowest the view allows and puts the event in the middle
        // of the axis. A failed check here leaves this helper but not the calling test, which then
        // goes on with its own checks.
        QVERIFY(showWindow(time - 50, time + 50));
        QQuickItem* marker = nullptr;
        QTRY_VERIFY((marker = markerWith(stableId)));
        QVERIFY(XInput::clickAt(XInput::globalCentre(buttonOf(marker)), 1));
        // The selection is the sign that the click arrived. Callers may read the details of this
        // event afterwards, though its preview can still be loading.
        QTRY_COMPARE(state("selectedStableId").toString(), stableId);
    }

    void screenshot(const QString& name)
    {
        const QString target = QStringLiteral(SCREENSHOT_FOLDER);
        QDir().mkpath(target);
        // Lets events already posted be handled before the picture is taken.
        QTest::qWait(0);
        m_window->grabWindow().save(target + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Widens or narrows the window until the axis is exactly the width.
    bool makeAxisWide(int width)
    {
        // Window and axis differ by the room of the parts beside the axis, so the window is
        // changed by what the axis lacks. With a window of 1300 px and an axis of 1100 px, a
        // wanted axis of 1024 px asks for a window of 1224 px. The loop repeats this in case those
        // parts change their width with the window.
        QQuickItem* axis = item(QStringLiteral("timelineAxis"));
        for (int attempt = 0; attempt < 6 && axis->width() != width; ++attempt) {
            const int wanted = m_window->width() + width - int(axis->width());
            // The layout may already have come while the inner wait ran, so its result is not
            // used. The width of the axis, read again by the loop condition and the return,
            // decides.
            m_window->resize(wanted, m_window->height());
            (void)laidOutAfter([&] { (void)QTest::qWaitFor([&] { return m_window->width() == wanted; }, 5000); });
        }
        return axis->width() == width;
    }

    // Needs the session for its paths and must run before the session's window is started, since
    // the model reads these files. It returns false as soon as one file or database could not be
    // made.
    bool writeAcquisition();

private slots:
    // Qt Test calls this first, then the test slots in the order of their declaration, and
    // cleanupTestCase last.
    void initTestCase();
    void cleanupTestCase();

    // Has to stay the first test, because it checks the window that the view chose by itself
    // before anything zoomed it.
    void firstWindowAndKeys();
    void wheelAndDrag();
    void sameMillisecondShareOneMarker();
    void collisionDistance();
    void tenSecondTicks();
    void clusterTableByPointerAndKeys();
    void wheelBehindTheOpeningClick();
    void copyAllGivesTheReport();
    void artifactPreviews();
    void eventVideo();
    void videoEvidenceGetsItsVideoBack();
    void longerGestureHintStandsWhole();
    void sourceToggles();
    void quickSelectionsKeepTheLast();
    // Stands last because it takes the model away from the timeline and must put it back.
    void unavailableStates();
};

bool TestReviewTimelineView::writeAcquisition()
{
    const QString folder = m_review->folder();
    const QByteArray shot = ReviewFixtures::png(320, 200);
    const QByteArray otherShot = ReviewFixtures::png(200, 320);
    // Lines of a page source, the last one beyond the preview limit.
    QByteArray longText;
    // Ends with the first line that passes 1048576 bytes, so the file is a little longer than the
    // preview limit. Each line carries its own offset, which makes a shifted excerpt differ from
    // the right one. The text is plain ASCII, so a cut at any byte splits no character.
    while (longText.size() <= 1048576)
        longText += QByteArray("<div class=\"row\">") + QByteArray::number(longText.size()) + "</div>\n";
    // The path is kept because the hash of this clip can be taken only after the file has been
    // made.
    const QString video = folder + QStringLiteral("/Evidences/E-VID/clip.mp4");
    if (!ReviewFixtures::writeFile(folder + QStringLiteral("/Evidences/E-SHOT/shot.png"), shot) ||
        !ReviewFixtures::writeFile(folder + QStringLiteral("/Evidences/E-BAD/bad.png"), otherShot) ||
        !ReviewFixtures::writeFile(folder + QStringLiteral("/Evidences/E-LONG/source.txt"), longText) ||
        !ReviewFixtures::recording(video, 8) ||
        !ReviewFixtures::recording(folder + QLatin1Char('/') + AcquisitionId + QStringLiteral("-Video.mp4"), 60))
        return false;
    // The recorded duration of 60000 ms agrees with the distance between the two marks and with
    // the 60 s file written above.
    QString sql = QStringLiteral("INSERT INTO ChainOfCustody (ID, TimeStamp_UTC, Event_Type, Event_Description) VALUES"
                                 " (1, %1, 'System', 'Recording Started'), (2, %2, 'System', 'Recording Ended');"
                                 "UPDATE AcquisitionMeta SET VideoDuration = 60000;")
                      .arg(RecordingStart)
                      .arg(RecordingStart + 60000);
    // Stores the true hash of the picture on disk, which makes this the verified case.
    sql += evidenceRow(1, QStringLiteral("E-SHOT"), ShotTime, QStringLiteral("Screenshot"), QStringLiteral("shot.png"),
                       sha256Of(shot));
    // The file holds the 200 by 320 picture while the row stores the hash of the 320 by 200 one,
    // so the integrity check has to fail although the file exists and is a readable picture.
    sql += evidenceRow(2, QStringLiteral("E-BAD"), MismatchTime, QStringLiteral("Screenshot"),
                       QStringLiteral("bad.png"), sha256Of(shot));
    // The hash is that of the whole file, not of the part within the preview limit.
    sql += evidenceRow(3, QStringLiteral("E-LONG"), LongTextTime, QStringLiteral("PageSource"),
                       QStringLiteral("source.txt"), sha256Of(longText));
    // Reads the clip back from disk, since its bytes are known only after the recording was made.
    sql += evidenceRow(4, QStringLiteral("E-VID"), VideoEvidenceTime, QStringLiteral("Video"),
                       QStringLiteral("clip.mp4"), sha256Of(ReviewFixtures::readFile(video)));
    // Has an empty hash and no file on disk. The row serves as one of the three events at
    // SharedTime and carries the long name that the table has to cut.
    sql += evidenceRow(5, QStringLiteral("E-SAME"), SharedTime, QStringLiteral("Whois"),
                       QString::fromLatin1(LongWhoisName), QString());
    const qint64 pair[] = {PairTime, PairTime + 51, PairTime + 500, PairTime + 552};
    // These rows get the ids 10 to 13, which the expected cluster id in collisionDistance names.
    for (int i = 0; i < 4; ++i)
        sql += evidenceRow(10 + i, QStringLiteral("E-P%1").arg(i), pair[i], QStringLiteral("Robots"),
                           QStringLiteral("robots.txt"), QString());
    // Ids 20 to 29, all at one millisecond, so no zoom can part them and the first can be used to
    // find their marker.
    for (int i = 0; i < BurstEvents; ++i)
        sql += evidenceRow(20 + i, QStringLiteral("E-B%1").arg(i), BurstTime, QStringLiteral("Robots"),
                           QStringLiteral("robots.txt"), QString());
    if (!ReviewFixtures::database(m_review->databaseFile(), AcquisitionId, ReviewFixtures::Meta{0, true, true}, sql))
        return false;

    using namespace TimelineFixtures;
    // The run id and sequence give the event its stable id "cookie:run:1". The value is written as
    // markup on purpose: it must reach the copied report as the same characters and not be taken
    // for formatting.
    const QString cookie =
        QStringLiteral("INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc,"
                       " profile_id, event_type, cookie_name, cookie_domain, cookie_path, evidence_json) VALUES"
                       " ('run', 1, 1, 'SEMANTIC_COOKIE_EVENT', '%1', 'main', 'ADDED', 'sid', 'site.test', '/',"
                       " json_object('cookie', json_object('name', 'sid', 'domain', 'site.test', 'value', '<b>v</b>'),"
                       " 'derivation', 'cookie-store-change'));")
            .arg(isoUtc(SharedTime));
    // The certificate gets the same millisecond as the cookie and evidence row 5, which completes
    // the group of three.
    return make(m_review->cookiesFile(), cookieSchema() + cookie) &&
           make(m_review->certificatesFile(),
                certificateSchema() +
                    certificateObservation(QStringLiteral("run"), 1, isoUtc(SharedTime), QStringLiteral("site.test"),
                                           QStringLiteral("https://site.test/"), QStringLiteral("443"), 0));
}

void TestReviewTimelineView::initTestCase()
{
    // A skip in initTestCase skips all tests of the class, so nothing below has to ask for the
    // platform again.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    // The window has to become active to receive the keys that xdotool sends, and the window
    // manager is what grants that.
    QVERIFY(m_windowManager.start());
    // Both directories are set before the session is created, so that whatever it reads or writes
    // through them stays in the temporary folder.
    FileSystemUtil::AppDataDir = m_home.path();
    FileSystemUtil::UserDataDir = m_home.path();
    m_review = std::make_unique<ReviewSession>(m_home.filePath(QStringLiteral("data")), AcquisitionId);
    QVERIFY(m_review->databaseFile().endsWith(AcquisitionId + QStringLiteral("-DB.sqlite")));
    // All files must be complete before start, as the checks below expect the opened model to hold
    // every event at once.
    QVERIFY(writeAcquisition());
    m_window = m_review->start();
    QVERIFY(m_window);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_model = m_review->controller()->property("acquisitionTimelineModel").value<QObject*>();
    QVERIFY(m_model && m_model->property("available").toBool());
    // The 13 are five single evidence rows, four rows of the pairs, the cookie, the certificate
    // and the two marks of the recording. With the ten events of the burst the model holds 23, so
    // a source that failed to load shows here and not in a later test.
    QCOMPARE(m_model->property("count").toInt(), 13 + BurstEvents);
    QVERIFY(m_model->property("videoAvailable").toBool());
    QQuickItem* tab = qobject_cast<QQuickItem*>(findNamed(m_window, QStringLiteral("timelineTabButton")));
    QVERIFY(tab);
    // Clicks at a height of 15 px from the tab's top instead of its centre.
    QVERIFY(XInput::clickAt(XInput::global(tab, QPointF(tab->width() / 2, 15)), 1));
    QTRY_VERIFY(tab->property("checked").toBool());
    m_timeline = qobject_cast<QQuickItem*>(findNamed(m_window, QStringLiteral("acquisitionTimeline")));
    QVERIFY(m_timeline);
    // The markers appear with the first layout after the tab is shown, so the clusters are waited
    // for as well as the visibility.
    QTRY_VERIFY(m_timeline->isVisible() && !clusters().isEmpty());
    screenshot(QStringLiteral("timeline"));
}

void TestReviewTimelineView::cleanupTestCase()
{
    // The session goes while the window manager and the temporary folder still exist.
    m_review.reset();
    m_windowManager.stop();
}

// The first window is the model's range; "+" zooms 1.5 times about the
// centre down to 100 ms, Home shows everything, Left then Right returns.
void TestReviewTimelineView::firstWindowAndKeys()
{
    QCOMPARE(visibleStart(), m_model->property("acquisitionStartUtcMs").toDouble());
    QCOMPARE(visibleEnd(), m_model->property("acquisitionEndUtcMs").toDouble());
    QQuickItem* axis = item(QStringLiteral("timelineAxis"));
    // The click at the top of the axis gives the timeline the focus, without which the keys below
    // would not reach it.
    QVERIFY(XInput::clickAt(XInput::global(axis, QPointF(axis->width() / 2, 20)), 1));
    QTRY_VERIFY(m_timeline->hasActiveFocus());

    const double span = visibleEnd() - visibleStart();
    const double centre = (visibleEnd() + visibleStart()) / 2;
    QVERIFY(XInput::pressKey(QStringLiteral("plus")));
    // With a span of 600000 ms one step leaves 400000 ms. The tolerance allows for the rounding of
    // the division and for nothing more.
    QTRY_VERIFY(qAbs((visibleEnd() - visibleStart()) - span / 1.5) < 0.01);
    QVERIFY(qAbs((visibleEnd() + visibleStart()) / 2 - centre) < 0.01);
    QVERIFY(XInput::pressKey(QStringLiteral("Left")));
    // After the zoom the window begins at the centre minus a third of the old span, so any start
    // before that proves a move to earlier times.
    QTRY_VERIFY(visibleStart() < centre - span / 3);
    QVERIFY(XInput::pressKey(QStringLiteral("Right")));
    QTRY_VERIFY(qAbs((visibleEnd() + visibleStart()) / 2 - centre) < 0.01);

    // The zoom bar fills from its start, which a right-to-left window puts at
    // its right (filled from the left, a mirrored bar read the other zoom).
    QQuickItem* zoom = item(QStringLiteral("zoomSlider"));
    // Looked up within the slider, whose track is the parent of the fill.
    QQuickItem* fill = item(QStringLiteral("zoomSliderFill"), zoom);
    QVERIFY(zoom && fill);
    call("setZoomPosition", {0.4});
    QTRY_VERIFY(qAbs(zoom->property("position").toDouble() - 0.4) < 0.01);
    // Reads the position the slider really took, so that the widths below are compared with it and
    // not with the 0.4 that was asked for.
    const double position = zoom->property("position").toDouble();
    const double track = fill->parentItem()->width();
    QVERIFY(qAbs(fill->width() - position * track) < 0.5);
    QCOMPARE(fill->x(), 0.0);
    // Mirrors this slider alone instead of the whole application, through the attached property,
    // which needs the item's context to be found.
    QQmlProperty mirroring(zoom, QStringLiteral("LayoutMirroring.enabled"), qmlContext(zoom));
    QVERIFY(mirroring.write(true));
    QTRY_VERIFY(zoom->property("mirrored").toBool());
    QVERIFY(qAbs(fill->width() - position * track) < 0.5);
    // When mirrored, the right edge of the fill must meet the right edge of the track. Its width
    // stays the same, since the zoom has not changed.
    QVERIFY(qAbs(fill->x() + fill->width() - track) < 0.5);
    QVERIFY(mirroring.write(false));
    QTRY_VERIFY(!zoom->property("mirrored").toBool());

    // Thirty steps are more than enough. From ten minutes to 100 ms is a factor of 6000, and 22
    // steps already give about 7480. The steps left over show that the span stops at exactly 100
    // ms.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(m_window, Qt::Key_Plus);
    QTRY_COMPARE(visibleEnd() - visibleStart(), 100.0);
    // Position 1 is the narrowest window, so zooming in further must be switched off.
    QCOMPARE(call("zoomPosition").toDouble(), 1.0);
    QVERIFY(!item(QStringLiteral("zoomInButton"), m_timeline)->isEnabled());
    QVERIFY(XInput::pressKey(QStringLiteral("Home")));
    QTRY_COMPARE(visibleStart(), m_model->property("acquisitionStartUtcMs").toDouble());
    QCOMPARE(visibleEnd(), m_model->property("acquisitionEndUtcMs").toDouble());
    QVERIFY(!item(QStringLiteral("zoomOutButton"))->isEnabled());
}

// A wheel step zooms 1.35 times keeping the instant under the pointer; with the
// whole range visible a drag pans nothing.
void TestReviewTimelineView::wheelAndDrag()
{
    QVERIFY(fitAll());
    QQuickItem* axis = item(QStringLiteral("timelineAxis"));
    const QPointF at(axis->width() * 0.25, 150);
    const double before = visibleStart();
    // The drag below moves relative to where the pointer is, so the pointer has to be placed
    // first.
    QVERIFY(XInput::movePointer(XInput::global(axis, at)));
    // Presses, moves in two halves and releases in one run of the tool, so that movement is seen
    // while the button is down. The "--" keeps a negative distance from being read as an option. A
    // null output stands for a failed run.
    const auto drag = [&](double dx) {
        return !XInput::runTool(QStringLiteral("xdotool"),
                                {QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove_relative"),
                                 QStringLiteral("--"), QString::number(dx / 2), QStringLiteral("0"),
                                 QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(dx / 2),
                                 QStringLiteral("0"), QStringLiteral("mouseup"), QStringLiteral("1")})
                    .isNull();
    };
    QVERIFY(drag(120));
    // Gives the timeline a turn to handle the drag before checking that nothing moved. There is no
    // change to wait for in this case.
    QTest::qWait(0);
    QCOMPARE(visibleStart(), before);

    const double span = visibleEnd() - visibleStart();
    // The pointer stands on whole screen pixels, so its share of the axis is computed back from
    // that position. Using the plain 0.25 would put the rounding into the comparison of the
    // instant.
    const QPoint pointer = XInput::global(axis, at);
    const double relative = axis->mapFromGlobal(QPointF(pointer)).x() / axis->width();
    const double instant = visibleStart() + relative * span;
    QVERIFY(XInput::movePointer(pointer));
    QVERIFY(XInput::click(4)); // wheel away from the user
    QTRY_VERIFY(qAbs((visibleEnd() - visibleStart()) - span / 1.35) < 0.01);
    // The instant under the pointer is recomputed from the new window and may differ by less than
    // 1 ms.
    QVERIFY(qAbs(visibleStart() + relative * (visibleEnd() - visibleStart()) - instant) < 1);
    // Zoomed, the same drag moves the window to earlier times.
    const double zoomedStart = visibleStart();
    // Pulling the axis 100 px to the left brings later times into view, so the start of the window
    // grows.
    QVERIFY(drag(-100));
    QTRY_VERIFY(visibleStart() > zoomedStart);
    QVERIFY(fitAll());
}

// Three events of one millisecond are one marker with the badge "3" at every
// zoom.
void TestReviewTimelineView::sameMillisecondShareOneMarker()
{
    // The time in the accessible name stands between the isolates U+2066 and U+2069, which keep
    // its direction apart from the surrounding text.
    const QString name =
        QStringLiteral("3 events, \u2066%1\u2069").arg(call("formatUtc", {double(SharedTime), true}).toString());
    // A span of 0 stands for the whole range. The others put the event a third of the way in, for
    // 10000 ms from about 3333 ms before it to 6667 ms after it, down to the narrowest window.
    for (const double span : {0.0, 200000.0, 10000.0, 100.0}) {
        QVERIFY(span == 0 ? fitAll() : showWindow(SharedTime - span / 3, SharedTime + span * 2 / 3));
        QQuickItem* marker = markerWith(QStringLiteral("evidence:5"));
        QVERIFY(marker);
        const QVariantMap cluster = marker->property("cluster").toMap();
        QCOMPARE(cluster.value(QStringLiteral("count")).toInt(), 3);
        // True because all three events have the same time. A cluster merged from different times
        // has false here, as collisionDistance checks.
        QVERIFY(cluster.value(QStringLiteral("exactTimestamp")).toBool());
        QQuickItem* badge = item(QStringLiteral("countBadge"), marker);
        QVERIFY(badge && badge->isVisible());
        QCOMPARE(badge->childItems().constFirst()->property("text").toString(), QStringLiteral("3"));
        QCOMPARE(accessibleName(buttonOf(marker)), name);
    }
    screenshot(QStringLiteral("timeline-same-millisecond"));
}

// On a 1024 px axis over 1024 ms, events 51 px apart merge at their midpoint,
// 52 px apart stay two.
void TestReviewTimelineView::collisionDistance()
{
    QVERIFY(showWindow(PairTime - 200, PairTime + 824));
    // Resizing changes the scale, so the window of time is set again below. It is first moved by 1
    // ms and then back, which makes each call a real change and the last layout one for the final
    // width.
    QVERIFY(makeAxisWide(1024));
    QVERIFY(showWindow(PairTime - 201, PairTime + 823));
    QVERIFY(showWindow(PairTime - 200, PairTime + 824));
    QCOMPARE(visibleEnd() - visibleStart(), 1024.0);
    const QVariantList laid = clusters();
    // The four events fall on the pixels 200, 251, 700 and 752. The first two are 51 px apart and
    // become one cluster, the last two stay apart.
    QCOMPARE(laid.size(), 3);
    const QVariantMap merged = laid.at(0).toMap();
    QCOMPARE(merged.value(QStringLiteral("count")).toInt(), 2);
    // Halfway between the pixels 200 and 251.
    QCOMPARE(merged.value(QStringLiteral("pixelX")).toDouble(), 225.5);
    QVERIFY(!merged.value(QStringLiteral("exactTimestamp")).toBool());
    // The id is made of the first and last time, the first and last stable id and the number of
    // events, so the same group has the same id in every layout.
    QCOMPARE(merged.value(QStringLiteral("clusterId")).toString(),
             QStringLiteral("%1:%2:evidence:10:evidence:11:2").arg(PairTime).arg(PairTime + 51));
    QCOMPARE(laid.at(1).toMap().value(QStringLiteral("pixelX")).toDouble(), 700.0);
    QCOMPARE(laid.at(2).toMap().value(QStringLiteral("pixelX")).toDouble(), 752.0);
    // Counts events and not markers, so the merged pair counts twice.
    QCOMPARE(state("eventsInView").toInt(), 4);
    screenshot(QStringLiteral("timeline-collision"));
}

// A 10 s window: ticks at whole multiples of one step, each label the time
// that date gives for its instant.
void TestReviewTimelineView::tenSecondTicks()
{
    // The odd 3217 ms make the window start between round times, at a time ending in 783 ms. Ticks
    // counted from the window's edge instead of from round times would fail below.
    const double start = ShotTime - 3217;
    QVERIFY(showWindow(start, start + 10000));
    const QVariantList ticks = state("tickMarks").toList();
    QVERIFY(ticks.size() >= 2);
    const qint64 first = ticks.at(0).toMap().value(QStringLiteral("timestamp")).toLongLong();
    const qint64 step = ticks.at(1).toMap().value(QStringLiteral("timestamp")).toLongLong() - first;
    // One step of the list: the first at least the span over the tick count
    // that the label width allows.
    const int target = qMax(
        2, int(item(QStringLiteral("timelineAxis"))->width() / qMax(120.0, state("tickLabelWidth").toDouble() + 20)));
    // On an axis of 1024 px with labels of at most 100 px the target is 8 ticks, so a step needs
    // at least 1250 ms and the first candidate to reach that is 2000.
    const QList<qint64> steps{100, 200, 500, 1000, 2000, 5000, 10000};
    qint64 expected = 0;
    for (const qint64 candidate : steps) {
        if (expected == 0 && candidate >= 10000.0 / target)
            expected = candidate;
    }
    QCOMPARE(step, expected);
    // Asks the view's own function with the same span and target, so that a wrong choice of step
    // can be told from a wrong placing of ticks.
    QCOMPARE(call("niceTickStep", {10000.0, double(target)}).toLongLong(), expected);
    for (const QVariant& tick : ticks) {
        const QVariantMap map = tick.toMap();
        const qint64 instant = map.value(QStringLiteral("timestamp")).toLongLong();
        // Ticks are multiples of the step counted from the epoch, which keeps them on the same
        // instants while the window is moved.
        QCOMPARE(instant % step, 0);
        QVERIFY(instant >= start && instant <= start + 10000);
        // The milliseconds are padded to three digits, because 5 ms must be given to date as
        // ".005" and not ".5".
        const QString expected =
            ReviewFixtures::run(
                QStringLiteral("date"),
                {QStringLiteral("-u"), QStringLiteral("-d"),
                 QStringLiteral("@%1.%2").arg(instant / 1000).arg(instant % 1000, 3, 10, QLatin1Char('0')),
                 QStringLiteral("+%H:%M:%S.%3N UTC")})
                .trimmed();
        QCOMPARE(map.value(QStringLiteral("label")).toString(), expected);
    }
    screenshot(QStringLiteral("timeline-ten-seconds"));
}

// Hovering opens the table at once; a click gives its first row the focus,
// Up, Down and Return pick; Escape closes and keeps the selection, a second
// Escape clears it; zooming closes an open table.
void TestReviewTimelineView::clusterTableByPointerAndKeys()
{
    QVERIFY(showWindow(SharedTime - 3000, SharedTime + 7000));
    QQuickItem* marker = markerWith(QStringLiteral("evidence:5"));
    QVERIFY(marker);
    QObject* table = tableOf(marker);
    QVERIFY(XInput::movePointer(XInput::globalCentre(buttonOf(marker))));
    QTRY_VERIFY(table->property("visible").toBool());
    // Opening by pointer must not take the focus, or merely passing over a marker would redirect
    // the keys.
    QVERIFY(!table->property("keyboardMode").toBool());
    auto* list = qobject_cast<QQuickItem*>(findNamed(table, QStringLiteral("groupTableList")));
    QVERIFY(list && !list->hasActiveFocus());
    screenshot(QStringLiteral("timeline-cluster-table"));

    // The pointer already rests on the button, so this click changes the hovered table into one
    // that is used by keys.
    QVERIFY(XInput::click(1));
    QTRY_VERIFY(list->hasActiveFocus());
    QCOMPARE(list->property("currentIndex").toInt(), 0);
    QVERIFY(XInput::pressKey(QStringLiteral("Down")));
    QVERIFY(XInput::pressKey(QStringLiteral("Down")));
    QVERIFY(XInput::pressKey(QStringLiteral("Down")));
    // Two steps reach the last of the three rows, and the third must neither wrap round nor leave
    // the list.
    QTRY_COMPARE(list->property("currentIndex").toInt(), 2);
    QVERIFY(XInput::pressKey(QStringLiteral("Up")));
    QTRY_COMPARE(list->property("currentIndex").toInt(), 1);
    // The table's rows, read from the model as the table shows them.
    auto* events = qobject_cast<AcquisitionTimelineClusterModel*>(marker->property("events").value<QObject*>());
    QVERIFY(events);
    QCOMPARE(events->count(), 3);
    // Row 1 is where the keys stopped. Its id is read before Return, because the table closes on
    // the choice.
    const QString picked = events->get(1).value(QStringLiteral("stableId")).toString();
    QVERIFY(!picked.isEmpty());
    QVERIFY(XInput::pressKey(QStringLiteral("Return")));
    QTRY_COMPARE(state("selectedStableId").toString(), picked);
    QTRY_VERIFY(!table->property("visible").toBool());
    // The focus goes back to the marker, so the keys that follow still reach the timeline.
    QTRY_VERIFY(buttonOf(marker)->hasActiveFocus());

    // Open again by hover: Escape closes the table and keeps the selection.
    QVERIFY(XInput::movePointer(XInput::global(item(QStringLiteral("timelineAxis")), QPointF(5, 150))));
    // The pointer was moved off to the axis first, so this is a new entry into the button and
    // opens the table again.
    QVERIFY(XInput::movePointer(XInput::globalCentre(buttonOf(marker))));
    QTRY_VERIFY(table->property("visible").toBool());
    // Escape acts in steps: while a table is open it closes that, and the selection is left for
    // the next press.
    QVERIFY(XInput::pressKey(QStringLiteral("Escape")));
    QTRY_VERIFY(!table->property("visible").toBool());
    QCOMPARE(state("selectedStableId").toString(), picked);
    QVERIFY(XInput::pressKey(QStringLiteral("Escape")));
    QTRY_COMPARE(state("selectedStableId").toString(), QString());

    // Zooming while it is open closes it.
    QVERIFY(XInput::movePointer(XInput::global(item(QStringLiteral("timelineAxis")), QPointF(5, 150))));
    QVERIFY(XInput::movePointer(XInput::globalCentre(buttonOf(marker))));
    // The root remembers the open cluster by id, so waiting for this id shows that the table was
    // open before the zoom.
    QTRY_COMPARE(state("expandedClusterId").toString(),
                 marker->property("cluster").toMap().value(QStringLiteral("clusterId")).toString());
    QVERIFY(XInput::pressKey(QStringLiteral("plus")));
    QTRY_COMPARE(state("expandedClusterId").toString(), QString());

    // A cluster at the left end of the axis: its table stays over the
    // timeline, off the window's rail beside it.
    QVERIFY(showWindow(SharedTime - 100, SharedTime + 9900));
    // At 100 ms of 10000 the event lies 1 % along the axis, about 10 px at 1024. The layout may
    // have made new markers, so the marker and its table are looked up again.
    QTRY_VERIFY((marker = markerWith(QStringLiteral("evidence:5"))));
    table = tableOf(marker);
    QVERIFY(XInput::movePointer(XInput::global(item(QStringLiteral("timelineAxis")), QPointF(5, 150))));
    QVERIFY(XInput::movePointer(XInput::globalCentre(buttonOf(marker))));
    QTRY_VERIFY(table->property("visible").toBool());
    // The table's x is compared in coordinates of the window's scene, so the timeline's left edge
    // is mapped to them first.
    const qreal left = m_timeline->mapToScene(QPointF(0, 0)).x();
    QVERIFY2(left > 8, "the timeline lies beside the rail");
    // Centred on its marker the table would pass the edge, so it is held 8 px inside the timeline
    // on the left, and the next check asks for the same margin on the right.
    QCOMPARE(table->property("x").toReal(), left + 8);
    QVERIFY(table->property("x").toReal() + table->property("width").toReal() <= left + m_timeline->width() - 8);
    screenshot(QStringLiteral("timeline-cluster-table-left"));

    // An event cell cut by its column shows its two lines whole in a tool tip.
    const auto longWhoisCell = [&table]() -> QQuickItem* {
        // Collected anew at each try, as the rows may appear some time after the panel has become
        // visible.
        QList<QQuickItem*> cells;
        collect(qobject_cast<QQuickItem*>(table->property("contentItem").value<QObject*>()),
                QStringLiteral("eventCell"), cells);
        for (QQuickItem* cell : std::as_const(cells)) {
            if (cell->property("second").toString() == QLatin1String(LongWhoisName))
                return cell;
        }
        return nullptr;
    };
    QQuickItem* cutCell = nullptr;
    QTRY_VERIFY((cutCell = longWhoisCell()));
    QTRY_VERIFY(cutCell->property("cut").toBool());
    QObject* tip = findNamed(cutCell, QStringLiteral("cellToolTip"));
    // The tip must still be hidden here, so that its showing below is the result of the pointer
    // reaching the cell.
    QVERIFY(tip && !tip->property("visible").toBool());
    QVERIFY(XInput::movePointer(XInput::globalCentre(cutCell)));
    QTRY_VERIFY(tip->property("visible").toBool());
    QCOMPARE(tip->property("text").toString(),
             cutCell->property("first").toString() + QLatin1Char('\n') + QLatin1String(LongWhoisName));
    screenshot(QStringLiteral("timeline-cluster-cell-tooltip"));
    QVERIFY(XInput::movePointer(XInput::global(item(QStringLiteral("timelineAxis")), QPointF(5, 150))));
    // Closes the table by the view's function after the pointer has left it, so that the next test
    // starts without an open table.
    call("closeCluster");
    QTRY_VERIFY(!table->property("visible").toBool());
}

// A wheel notch that comes right behind the click that opens a table, in the
// same turn (as a busy machine hands over the events queued behind a click),
// scrolls the table; the click still gives the first row the focus.
void TestReviewTimelineView::wheelBehindTheOpeningClick()
{
    QVERIFY(showWindow(BurstTime - 5000, BurstTime + 5000));
    QQuickItem* marker = markerWith(QStringLiteral("evidence:20"));
    QVERIFY(marker);
    QCOMPARE(marker->property("eventCount").toInt(), BurstEvents);
    QObject* table = tableOf(marker);
    auto* list = qobject_cast<QQuickItem*>(findNamed(table, QStringLiteral("groupTableList")));
    // The table must start closed, otherwise the click below would not be the one that opens it.
    QVERIFY(list && !table->property("visible").toBool());
    QQuickItem* button = buttonOf(marker);
    const QPointF onButton = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    // sendEvent handles the event before it returns, so no turn of the event loop comes between
    // click and wheel. The timestamps go on from Qt Test's own counter in steps of 20 ms, which
    // keeps the events in order for the input handling.
    const auto send = [&](QInputEvent&& event) {
        QTest::lastMouseTimestamp += 20;
        event.setTimestamp(QTest::lastMouseTimestamp);
        QCoreApplication::sendEvent(m_window, &event);
    };
    send(QMouseEvent(QEvent::MouseButtonPress, onButton, m_window->mapToGlobal(onButton), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier));
    send(QMouseEvent(QEvent::MouseButtonRelease, onButton, m_window->mapToGlobal(onButton), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier));
    // Checked without a retry on purpose. A retry would run the event loop and end the single turn
    // that this test is about.
    QVERIFY(table->property("visible").toBool());
    QCOMPARE(list->property("count").toInt(), BurstEvents);
    // The content has to be higher than the list, or the wheel would have nothing to scroll.
    QVERIFY(list->property("contentHeight").toDouble() > list->height());
    const QPointF inList = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    // An angle of -120 is one notch towards the user, which scrolls down.
    send(QWheelEvent(inList, m_window->mapToGlobal(inList), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false));
    // Only now may the event loop run: the focus is given and the scrolling comes to rest.
    QTRY_VERIFY(list->hasActiveFocus() && !list->property("moving").toBool());
    QVERIFY(list->property("contentY").toDouble() > 0);
    // Giving the first row the focus must not undo the scrolling, and the scrolling must not
    // change the current row.
    QCOMPARE(list->property("currentIndex").toInt(), 0);
    screenshot(QStringLiteral("timeline-cluster-table-wheel"));
    call("closeCluster");
    QTRY_VERIFY(!table->property("visible").toBool());
}

// COPY ALL puts exactly the report on the clipboard and says so for 3,200 ms;
// the report's JSON is the stored record.
void TestReviewTimelineView::copyAllGivesTheReport()
{
    QVERIFY(showWindow(SharedTime - 2000, SharedTime + 8000));
    QQuickItem* marker = markerWith(QStringLiteral("evidence:5"));
    QVERIFY(marker);
    QVERIFY(XInput::clickAt(XInput::globalCentre(buttonOf(marker)), 1));
    QObject* table = tableOf(marker);
    QTRY_VERIFY(table->property("visible").toBool());
    QList<QQuickItem*> rows;
    // The rows are below the panel's content item, which is the root from which visible items can
    // be collected.
    collect(qobject_cast<QQuickItem*>(table->property("contentItem").value<QObject*>()),
            QStringLiteral("groupTableRow"), rows);
    QQuickItem* cookieRow = nullptr;
    for (QQuickItem* row : rows) {
        if (row->property("source") == QLatin1String("cookie"))
            cookieRow = row;
    }
    QVERIFY(cookieRow);
    QVERIFY(XInput::clickAt(XInput::globalCentre(cookieRow), 1));
    QTRY_COMPARE(state("selectedStableId").toString(), QStringLiteral("cookie:run:1"));
    QQuickItem* copy = item(QStringLiteral("copyButton"));
    QTRY_VERIFY(copy->isEnabled());
    // Puts a known other text on the clipboard, so that a copy that did nothing cannot pass with
    // something left over.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(XInput::clickAt(XInput::globalCentre(copy), 1));
    QTRY_COMPARE(state("actionMessage").toString(),
                 QStringLiteral("Complete timeline event details copied to clipboard."));
    QObject* timer = findNamed(m_timeline, QStringLiteral("actionMessageTimer"));
    QCOMPARE(timer->property("interval").toInt(), 3200);
    QVERIFY(timer->property("running").toBool());
    // Read by another program through the X server, which proves that other applications get the
    // text too.
    const QString report = XInput::clipboardFromXclip();
    // The stored text, without the isolates that keep the shown values in their own direction.
    QString shown = state("selectedDetailText").toString();
    // Makes sure that the shown text does hold isolates. Without this check, removing them below
    // could prove nothing.
    QVERIFY(shown.contains(QChar(0x2066)));
    shown.remove(QChar(0x2066)).remove(QChar(0x2069));
    QCOMPARE(report, shown);
    QVERIFY(!report.contains(QChar(0x2066)) && !report.contains(QChar(0x2069)));
    // The cookie record of the live panel and the COOKIES tab, to its last line feed.
    QVERIFY(report.endsWith(QStringLiteral("}\n")));
    screenshot(QStringLiteral("timeline-copied"));
    const QString heading =
        QStringLiteral("EVIDENCE RECORD JSON (FORMATTED)\n") + QString(32, QLatin1Char('=')) + QLatin1Char('\n');
    QVERIFY(report.contains(heading));
    // Takes everything after the heading to the end of the report, so any text following the JSON
    // would make jq fail or differ.
    const QString json = report.mid(report.indexOf(heading) + heading.size());
    const QString stored =
        SqliteProgram::run(m_review->cookiesFile(), QStringLiteral("SELECT evidence_json FROM timeline_records WHERE"
                                                                   " run_id = 'run' AND sequence = 1;"));
    const QString jq = QStringLiteral("jq");
    // Both sides go through jq with sorted keys, so indentation and key order do not count and
    // just the content is compared.
    const QString sorted = ReviewFixtures::run(jq, {"-S", "."}, stored.toUtf8());
    QVERIFY(sorted.contains(QStringLiteral("<b>v</b>")));
    QCOMPARE(ReviewFixtures::run(jq, {"-S", "."}, json.toUtf8()), sorted);
    // The message goes away by its timer of 3200 ms, for which the usual 5 s of a retry would
    // leave little room on a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(state("actionMessage").toString(), QString(), 10000);
}

// A matching SHA-256 shows the picture and "HASH VERIFIED"; a mismatch shows
// nothing of the artifact under the red title; a long text is truncated.
void TestReviewTimelineView::artifactPreviews()
{
    clickEvent(QStringLiteral("evidence:1"), ShotTime);
    QQuickItem* image = item(QStringLiteral("artifactPreviewImage"));
    // Being visible is not enough, as the picture is loaded separately, so its status has to say
    // that it is ready.
    QTRY_VERIFY(image->isVisible() && image->property("status").toInt() == 1); // Image.Ready
    QVERIFY(item(QStringLiteral("hashVerifiedBadge"))->isVisible());
    QCOMPARE(item(QStringLiteral("hashVerifiedLabel"))->property("text").toString(), QStringLiteral("HASH VERIFIED"));
    QVERIFY(!item(QStringLiteral("previewStatus"))->isVisible());
    screenshot(QStringLiteral("timeline-verified-image"));

    clickEvent(QStringLiteral("evidence:2"), MismatchTime);
    QQuickItem* title = item(QStringLiteral("previewStatusTitle"));
    // The texts of the previous selection may stand until the check of the new file is done, so
    // the title is waited for. The checks after it can then read at once.
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("ARTIFACT INTEGRITY MISMATCH"));
    QVERIFY(title->isVisible());
    QCOMPARE(title->property("color").value<QColor>(), QColor(QStringLiteral("#FF9B96")));
    QCOMPARE(item(QStringLiteral("previewStatusDetail"))->property("text").toString(),
             QStringLiteral("Evidence preview SHA2-256 integrity check failed"));
    // The picture of the event selected before must be gone too, or it would seem to belong to the
    // artifact that failed.
    QVERIFY(!image->isVisible());
    QVERIFY(!item(QStringLiteral("hashVerifiedBadge"))->isVisible());
    screenshot(QStringLiteral("timeline-mismatch"));

    clickEvent(QStringLiteral("evidence:3"), LongTextTime);
    QTRY_VERIFY(item(QStringLiteral("truncatedBadge"))->isVisible());
    QCOMPARE(item(QStringLiteral("truncatedLabel"))->property("text").toString(), QStringLiteral("TRUNCATED"));
    // Retried because the editor may be made some time after the badge is shown.
    QQuickItem* editor = nullptr;
    QTRY_VERIFY((editor = item(QStringLiteral("previewEditor"))));
    // Compared as bytes, since the limit is one of bytes: the preview is the first 1048576 of the
    // file and nothing added.
    QCOMPARE(
        editor->property("text").toString().toUtf8(),
        ReviewFixtures::readFile(m_review->folder() + QStringLiteral("/Evidences/E-LONG/source.txt")).left(1048576));
    screenshot(QStringLiteral("timeline-truncated"));
}

// VIDEO for the event 30 s into the recording plays 27.5 to 32.5 s and pauses
// there; Space plays the clip again from its start.
void TestReviewTimelineView::eventVideo()
{
    const QString recording = m_review->folder() + QLatin1Char('/') + AcquisitionId + QStringLiteral("-Video.mp4");
    // Whole seconds are compared, so a file of 60023 ms counts as 60. Containers seldom end on an
    // exact millisecond.
    QCOMPARE(ReviewFixtures::probedDurationMs(recording) / 1000, 60);
    clickEvent(QStringLiteral("evidence:1"), ShotTime);
    QQuickItem* videoButton = item(QStringLiteral("videoButton"));
    QTRY_VERIFY(videoButton->isVisible());
    QVERIFY(XInput::clickAt(XInput::globalCentre(videoButton), 1));
    QObject* dialog = findNamed(m_timeline, QStringLiteral("eventVideoDialog"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QObject* player = findNamed(dialog, QStringLiteral("eventVideoPlayer"));
    QVERIFY(player);
    // The clip reaches 2.5 s to each side of the event: 30 s gives 0:27.500 to 0:32.500.
    QVERIFY(findNamed(dialog, QStringLiteral("videoContextDescription"))
                ->property("text")
                .toString()
                .contains(QStringLiteral("clip 0:27.500–0:32.500")));
    // The range is set some time after the dialog has opened, so its ends can be read only once it
    // is active.
    QTRY_VERIFY_WITH_TIMEOUT(player->property("rangeActive").toBool(), 15000);
    QCOMPARE(player->property("rangeStartMs").toDouble(), 27500.0);
    QCOMPARE(player->property("rangeEndMs").toDouble(), 32500.0);
    QTRY_VERIFY_WITH_TIMEOUT(player->property("isPlaying").toBool(), 10000);
    screenshot(QStringLiteral("timeline-video"));
    // The clip takes 5 s to play, and the longer limit leaves time for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!player->property("isPlaying").toBool(), 20000);
    // The pause comes by a position check and not on an exact frame, so 15 ms too early and 250 ms
    // too late are accepted.
    QVERIFY(player->property("playbackPositionMs").toDouble() >= 32500 - 15);
    QVERIFY(player->property("playbackPositionMs").toDouble() <= 32500 + 250);

    QVERIFY(XInput::pressKey(QStringLiteral("space")));
    QTRY_VERIFY_WITH_TIMEOUT(player->property("isPlaying").toBool(), 10000);
    // The position was near 32500, so a value under 31000 can come only from a jump back. The
    // lower bound is then checked against the start of the clip.
    QTRY_VERIFY_WITH_TIMEOUT(player->property("playbackPositionMs").toDouble() < 31000, 5000);
    QVERIFY(player->property("playbackPositionMs").toDouble() >= 27500 - 15);
    QVERIFY(XInput::pressKey(QStringLiteral("Escape")));
    QTRY_VERIFY(!dialog->property("opened").toBool());
    // Closing has to unload the file as well, so that no player keeps the recording open behind a
    // closed dialog.
    QCOMPARE(player->property("currentFile").toString(), QString());
}

// A video evidence's own preview is emptied while the dialog plays and gets
// its video back, stopped, after Escape.
void TestReviewTimelineView::videoEvidenceGetsItsVideoBack()
{
    clickEvent(QStringLiteral("evidence:4"), VideoEvidenceTime);
    // This is the player within the details, apart from the one in the dialog.
    QObject* inline_ = findNamed(m_timeline, QStringLiteral("artifactPreviewVideo"));
    QTRY_VERIFY(inline_->property("currentFile").toString().endsWith(QLatin1String("clip.mp4")));
    // Selecting an event loads its video but must not start it.
    QVERIFY(!inline_->property("isPlaying").toBool());
    QVERIFY(item(QStringLiteral("hashVerifiedBadge"))->isVisible());
    screenshot(QStringLiteral("timeline-video-evidence"));
    QQuickItem* videoButton = item(QStringLiteral("videoButton"));
    QTRY_VERIFY(videoButton->isVisible());
    QVERIFY(XInput::clickAt(XInput::globalCentre(videoButton), 1));
    QObject* dialog = findNamed(m_timeline, QStringLiteral("eventVideoDialog"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    // Checked at once after the dialog has opened, so the inline player must have been emptied by
    // then and not later.
    QCOMPARE(inline_->property("currentFile").toString(), QString());
    QVERIFY(XInput::pressKey(QStringLiteral("Escape")));
    QTRY_VERIFY(!dialog->property("opened").toBool());
    // The file returns when the dialog has closed, perhaps a turn later, so it is waited for.
    QTRY_VERIFY(inline_->property("currentFile").toString().endsWith(QLatin1String("clip.mp4")));
    QVERIFY(!inline_->property("isPlaying").toBool());
}

// Switching a source off takes its events off the axis at the next layout;
// the toggle follows the root's flag.
// The hint of the gestures stands whole in the review's window of its first
// size in a longer language (French: "molette pour zoomer · glisser …" was
// cut), on two lines of the toolbar's height.
void TestReviewTimelineView::longerGestureHintStandsWhole()
{
    QQuickItem* hint = item(QStringLiteral("gestureHint"));
    const QString shown = hint->property("text").toString();
    const QSize size = m_window->size();
    // A failed check returns from the test early, so text and size are put back by a guard. The
    // guard is set before the first change.
    const auto restore = qScopeGuard([&] {
        hint->setProperty("text", shown);
        m_window->resize(size);
    });
    // Laid out on one line in a wide window first, as the window first shows it.
    hint->setProperty("text", QStringLiteral("molette pour zoomer · glisser pour déplacer"));
    // Starting from one uncut line makes the next resize a real change from one line to two.
    m_window->resize(1800, 700);
    QTRY_VERIFY(hint->property("lineCount").toInt() == 1 && !hint->property("truncated").toBool());
    m_window->resize(1100, 700);
    QTRY_COMPARE(hint->property("lineCount").toInt(), 2);
    QTRY_VERIFY(!hint->property("truncated").toBool());
    // The two lines must fit into the toolbar, with 1 px for rounding, and the toolbar must not
    // have grown from its 32 px to make room.
    QVERIFY(hint->height() <= item(QStringLiteral("timelineToolbar"))->height() + 1);
    QCOMPARE(item(QStringLiteral("timelineToolbar"))->height(), 32.0);
}

void TestReviewTimelineView::sourceToggles()
{
    QVERIFY(showWindow(SharedTime - 2000, SharedTime + 8000));
    QQuickItem* toggle = item(QStringLiteral("evidenceToggle"));
    QVERIFY(toggle->isEnabled() && toggle->property("checked").toBool());
    screenshot(QStringLiteral("timeline-toggles"));
    QVERIFY(XInput::clickAt(XInput::globalCentre(toggle), 1));
    QTRY_VERIFY(!state("showEvidence").toBool());
    // The flag changes first and the markers follow with the next layout, so the two are waited
    // for one after the other.
    QTRY_VERIFY(!markerWith(QStringLiteral("evidence:5")));
    QQuickItem* marker = markerWith(QStringLiteral("cookie:run:1"));
    QVERIFY(marker);
    // The cookie and the certificate of the same millisecond remain, and their marker stays with a
    // count of 2 instead of 3.
    QCOMPARE(marker->property("eventCount").toInt(), 2);
    QVERIFY(!markerWith(QStringLiteral("evidence:5")));
    QCOMPARE(state("eventsInView").toInt(), 2);
    screenshot(QStringLiteral("timeline-evidence-hidden"));
    // Sets the flag on the root and not by a click, which shows that the toggle follows the flag
    // and does not keep a state of its own.
    QVERIFY(laidOutAfter([&] { m_timeline->setProperty("showEvidence", true); }));
    QVERIFY(toggle->property("checked").toBool());
    QTRY_VERIFY(markerWith(QStringLiteral("evidence:5")));
}

// Two selections in one turn: only the second gets an editor and a preview.
void TestReviewTimelineView::quickSelectionsKeepTheLast()
{
    // Asks the model for the events of a single millisecond and takes the first. Both times used
    // here have one event each; with none the result would be an invalid variant.
    const auto summary = [&](qint64 time) {
        QVariantList events;
        QMetaObject::invokeMethod(m_model, "eventsInRange", Q_RETURN_ARG(QVariantList, events), Q_ARG(qint64, time),
                                  Q_ARG(qint64, time));
        return events.value(0);
    };
    call("selectEvent", {summary(ShotTime)});
    // Follows the first selection with no turn of the event loop between, so the work started for
    // the screenshot is already out of date when it could finish.
    call("selectEvent", {summary(LongTextTime)});
    QCOMPARE(state("selectedStableId").toString(), QStringLiteral("evidence:3"));
    // The loader's editor, made anew: the earlier one goes later.
    QObject* loader = findNamed(m_timeline, QStringLiteral("detailsEditorLoader"));
    QObject* editor = nullptr;
    // The loader makes the editor later, so its item is null at first.
    QTRY_VERIFY((editor = loader->property("item").value<QObject*>()));
    QCOMPARE(editor->property("text").toString(), state("selectedDetailText").toString());
    QVERIFY(editor->property("text").toString().contains(QStringLiteral("Stable ID: \u2066evidence:3\u2069")));
    QTRY_COMPARE(state("selectedPreviewKind").toString(), QStringLiteral("text"));
    // The picture of the first selection must not appear, even if its loading ended after the
    // text's.
    QVERIFY(!item(QStringLiteral("artifactPreviewImage"))->isVisible());
    call("clearSelection");
    QCOMPARE(state("selectedStableId").toString(), QString());
    // Checked without waiting: clearing the selection takes the editor away at once.
    QVERIFY(!loader->property("item").value<QObject*>());
    QVERIFY(item(QStringLiteral("detailsEmptyState"))->isVisible());
}

// Without a model and with one that could not open the acquisition.
void TestReviewTimelineView::unavailableStates()
{
    QQuickItem* message = item(QStringLiteral("timelineUnavailable"));
    QVERIFY(!message->isVisible());
    // Null stands for a timeline that was given no model, which shows the general message, as
    // there is no model to ask for an error.
    QVERIFY(m_timeline->setProperty("timelineModel", QVariant::fromValue<QObject*>(nullptr)));
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(item(QStringLiteral("timelineUnavailableDetail"))->property("text").toString(),
             QStringLiteral("The acquisition evidence database could not be read."));
    // Ticks and markers of the former model have to go as well, or they would stand behind the
    // message.
    QTRY_VERIFY(state("tickMarks").toList().isEmpty() && clusters().isEmpty());
    QQuickItem* cookies = item(QStringLiteral("cookieToggle"));
    QVERIFY(!cookies->isEnabled());
    // The disabled source says why under the pointer.
    QObject* tip = findNamed(cookies, QStringLiteral("sourceUnavailableTip"));
    QVERIFY(tip);
    QVERIFY(XInput::movePointer(XInput::globalCentre(cookies)));
    // The second move by one pixel makes sure that there is movement over the toggle, even if the
    // pointer was there already.
    QVERIFY(XInput::movePointer(XInput::globalCentre(cookies) + QPoint(1, 0)));
    QTRY_VERIFY(tip->property("opened").toBool());
    QCOMPARE(tip->property("text").toString(), QStringLiteral("No events available for this source"));
    // Beside the toggle in the toggles' row: clear of the title of the panel
    // that the toggles filter, which it covered below them.
    const QRectF tipArea(cookies->mapToGlobal(QPointF(tip->property("x").toReal(), tip->property("y").toReal())),
                         QSizeF(tip->property("width").toReal(), tip->property("height").toReal()));
    QQuickItem* title = item(QStringLiteral("timelinePanelTitle"));
    QQuickItem* toolbar = item(QStringLiteral("timelineToolbar"));
    const QRectF titleArea(title->mapToGlobal(QPointF(0, 0)), title->size());
    const QRectF row(toolbar->mapToGlobal(QPointF(0, 0)), toolbar->size());
    // Puts both rectangles into the failure message, since a bare failed comparison would not tell
    // in which direction the tip is off.
    const QString placed = QStringLiteral("tip %1,%2 %3x%4, row %5,%6 %7x%8")
                               .arg(tipArea.x())
                               .arg(tipArea.y())
                               .arg(tipArea.width())
                               .arg(tipArea.height())
                               .arg(row.x())
                               .arg(row.y())
                               .arg(row.width())
                               .arg(row.height());
    // The tip must stay clear of the title and within the height of the row, with 1 px for
    // rounding.
    QVERIFY2(!tipArea.intersects(titleArea) && tipArea.top() >= row.top() - 1 && tipArea.bottom() <= row.bottom() + 1,
             qPrintable(placed));
    QVERIFY(XInput::movePointer(XInput::global(item(QStringLiteral("timelineAxis")), QPointF(5, 150))));
    screenshot(QStringLiteral("timeline-no-model"));

    // Lives on the stack while the timeline holds just a pointer to it, so the real model has to
    // be put back before this function ends.
    AcquisitionTimelineModel broken;
    // The file does not exist, so open fails and leaves an error text, which the view must show
    // word for word in place of its general message.
    QVERIFY(!broken.open(m_home.filePath(QStringLiteral("missing-DB.sqlite")), QString(), QString()));
    QVERIFY(!broken.error().isEmpty());
    QVERIFY(m_timeline->setProperty("timelineModel", QVariant::fromValue<QObject*>(&broken)));
    QTRY_COMPARE(item(QStringLiteral("timelineUnavailableDetail"))->property("text").toString(), broken.error());
    screenshot(QStringLiteral("timeline-unavailable"));
    QVERIFY(m_timeline->setProperty("timelineModel", QVariant::fromValue(m_model)));
    QTRY_VERIFY(!message->isVisible());
    // The markers return without a new zoom or selection, which shows that the view lays itself
    // out again when its model changes.
    QTRY_VERIFY(!clusters().isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, as the last line does.
int main(int argc, char* argv[])
{
    return reviewTestMain<TestReviewTimelineView>(argc, argv);
}

#include "tst_review_timeline_view.moc"
