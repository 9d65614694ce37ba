// The page guard of an autoscroll run on real pages: what counts as the same
// page on the video platform and the first social platform (served here under
// test names that resolve to the loopback server), element mode and its
// geometry, the answer deadline and the bounded event buffer.

#include "core/services/ServiceSettings.h"
#include "forensics/capture/AutoscrollGuard.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

using namespace CaptureFixture;

namespace {

constexpr const char SocialDomain[] = "facebook.test";
constexpr const char VideoDomain[] = "youtube.test";
// A script world has its own globals but shares the DOM with the page. What the guard reads from
// window, such as scrolledDiv, must therefore be set by scripts run in this world. Scripts that
// merely scroll the page or add elements can run without it.
constexpr quint32 GuardWorld = 42;

// The warnings and information lines of the capture log, as they are written.
QStringList guardLogLines;
// Kept so that messages still reach the handler installed before, and so that cleanup() can put it
// back.
QtMessageHandler guardPreviousHandler = nullptr;
void guardCollectLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    guardLogLines.append(message);
    if (guardPreviousHandler)
        guardPreviousHandler(type, context, message);
}

} // namespace

// The view is shared by all test functions, while the guard, the reported reasons and the log
// lines start fresh for each function and each data row. A test loads a page, begins a run,
// changes the page from a script and then asks for the status.
class TestForensicsGuard : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test skips the test functions, so none of them runs without an
    // open view.
    void initTestCase() { QVERIFY(m_harness.open()); }
    void init();
    void cleanup();
    void pageIdentity_data();
    void pageIdentity();
    void elementGeometry();
    void answerDeadline();
    void eventOverflowWarnedOnce();

private:
    // Swaps the host and keeps the port, path and query of the loopback server's address. The same
    // server then answers, while the page's address carries the host whose rules are under test.
    QUrl urlOn(const QString& host, const QString& pathAndQuery) const
    {
        QUrl url = m_harness.server.url(pathAndQuery);
        url.setHost(host);
        return url;
    }
    // The reasons are appended and not cleared here, so a test that begins several runs sees them
    // all in one list unless it clears the list in between.
    bool begin(bool elementMode)
    {
        return m_guard->begin(m_harness.view, elementMode, [this](const QString& reason) { m_reasons.append(reason); });
    }
    // True while the run goes on, false once it has failed; the reason is then in failure() and
    // has been passed to the callback.
    bool status() { return m_guard->evaluate(QString::fromLatin1(AutoscrollGuardScript::Status), "status"); }

    Harness m_harness;
    std::unique_ptr<AutoscrollGuard> m_guard;
    QStringList m_reasons;
};

void TestForensicsGuard::init()
{
    // Called before every data row too. A new guard also drops a response deadline that an earlier
    // test has set.
    m_guard = std::make_unique<AutoscrollGuard>();
    m_reasons.clear();
    guardLogLines.clear();
    guardPreviousHandler = qInstallMessageHandler(guardCollectLog);
}

void TestForensicsGuard::cleanup()
{
    // Runs after a failed check as well, so the handler does not stay installed beyond its test.
    // It goes back before the guard is destroyed, which keeps messages from that destruction out
    // of the collected lines.
    qInstallMessageHandler(guardPreviousHandler);
    m_guard.reset();
}

void TestForensicsGuard::pageIdentity_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("elementMode");
    QTest::addColumn<QString>("setup");  // run in the guard's world before the run begins
    QTest::addColumn<QString>("change"); // run in the guard's world during the run
    QTest::addColumn<QString>("reason"); // empty: the run goes on

    const QString video = QStringLiteral("www.") + VideoDomain;
    const QString social = QStringLiteral("www.") + SocialDomain;
    const QString player = "var p = document.createElement('ytd-watch-flexy'); p.setAttribute('video-id', 'abc');"
                           "p.style.display = 'block'; p.style.height = '20px'; document.body.prepend(p);";
    // This only defines a function; the rows append the calls to it, so definition and calls run
    // as one script. The heading and the link can then be changed separately.
    const QString dialog = "function dialog(title, link) { var d = document.createElement('div');"
                           "d.setAttribute('role', 'dialog'); d.style.cssText = 'position:fixed;top:300px;left:10px;"
                           "width:300px;height:200px;background:#fff';"
                           "d.innerHTML = '<h2>' + title + '</h2><a href=\"' + link + '\">post</a>';"
                           "document.body.appendChild(d); return d; }";
    // The 900px child in a 200px box makes the element really scrollable. Element mode finds it
    // through window.scrolledDiv. Its fixed position keeps it in place when the page scrolls.
    const QString selected = "var s = document.createElement('div'); s.id = 'selected';"
                             "s.style.cssText = 'position:fixed;top:100px;left:100px;width:200px;height:200px;"
                             "overflow:auto;background:#fff'; s.innerHTML = '<div style=\"height:900px\"></div>';"
                             "document.body.appendChild(s); window.scrolledDiv = s;";

    // pushState changes the address without loading a page, so the running guard stays in place.
    // Both addresses name the video abc, and the added t=30 does not count.
    QTest::newRow("video: other parameters, same video") << video << "/watch?v=abc" << false << ""
                                                         << "history.pushState({}, '', '/watch?v=abc&t=30')"
                                                         << "";
    // The two forms of address are compared by the video they name: /shorts/abc and /watch?v=abc
    // both give abc.
    QTest::newRow("video: a short of the same video") << video << "/shorts/abc" << false << ""
                                                      << "history.pushState({}, '', '/watch?v=abc')"
                                                      << "";
    QTest::newRow("video: another video") << video << "/watch?v=abc" << false << ""
                                          << "history.pushState({}, '', '/watch?v=def')"
                                          << "target-url-changed";
    // The address still says abc here and only the player's attribute goes from abc to xyz, hence
    // a reason different from that of a changed address.
    QTest::newRow("video: the active player changes")
        << video << "/watch?v=abc" << false << player
        << "document.querySelector('ytd-watch-flexy').setAttribute('video-id', 'xyz')"
        << "video-identity-changed";
    // The same player and the same change as in the row before; the host alone decides that the
    // attribute is ignored.
    QTest::newRow("video: a player on another host is not followed")
        << "127.0.0.1"
        << "/watch?v=abc" << false << player
        << "document.querySelector('ytd-watch-flexy').setAttribute('video-id', 'xyz')"
        << "";
    // The group path and the comment parameter do not count, since both addresses name post 123.
    QTest::newRow("social: a comment of the same post") << social << "/groups/1/posts/123" << false << ""
                                                        << "history.pushState({}, '', '/posts/123?comment_id=9')"
                                                        << "";
    QTest::newRow("social: another post") << social << "/posts/123" << false << ""
                                          << "history.pushState({}, '', '/permalink/456')"
                                          << "target-url-changed";
    // The story is told apart by story_fbid, 77 in both addresses; a change of id from 1 to 2 does
    // not end the run.
    QTest::newRow("social: story query of the same post")
        << social << "/story.php?story_fbid=77&id=1" << false << ""
        << "history.pushState({}, '', '/story.php?story_fbid=77&id=2')"
        << "";
    // The feed address names no post, so the open dialog stands for it. The link stays at /posts/1
    // here, which leaves the heading as the sole difference; the next row does the reverse.
    QTest::newRow("social: the post dialog's heading changes")
        << social << "/feed" << false << dialog + "dialog('Post A', '/posts/1');"
        << "document.querySelector('[role=dialog] h2').textContent = 'Post B'"
        << "post-heading-changed";
    QTest::newRow("social: the post dialog's post link changes")
        << social << "/feed" << false << dialog + "dialog('Post A', '/posts/1');"
        << "document.querySelector('[role=dialog] a').setAttribute('href', '/posts/2')"
        << "post-identity-changed";
    QTest::newRow("social: the post dialog closes")
        << social << "/feed" << false << dialog + "dialog('Post A', '/posts/1');"
        << "document.querySelector('[role=dialog]').remove()"
        << "post-dialog-lost";
    // With two dialogs at the start it is unclear which one holds the post. Removing the first
    // therefore does not count as losing the dialog, even though one is left.
    QTest::newRow("social: of two dialogs none is tracked")
        << social << "/feed" << false << dialog + "dialog('Post A', '/posts/1'); dialog('Post B', '/posts/2');"
        << "document.querySelector('[role=dialog]').remove()"
        << "";
    QTest::newRow("element: hidden") << "127.0.0.1"
                                     << "/page?h=2000" << true << selected
                                     << "document.getElementById('selected').style.visibility = 'hidden'"
                                     << "selected-region-hidden";
    QTest::newRow("element: removed") << "127.0.0.1"
                                      << "/page?h=2000" << true << selected
                                      << "document.getElementById('selected').remove()"
                                      << "selected-region-detached";
    // Element mode follows the selected element, so moving the page beneath it is no failure.
    QTest::newRow("element: page scrolled under it") << "127.0.0.1"
                                                     << "/page?h=2000" << true << selected << "window.scrollTo(0, 500)"
                                                     << "";
}

void TestForensicsGuard::pageIdentity()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(bool, elementMode);
    QFETCH(QString, setup);
    QFETCH(QString, change);
    QFETCH(QString, reason);

    const QUrl url = urlOn(host, path);
    QVERIFY2(m_harness.load(url), qPrintable(url.toString()));
    // The trailing 1 makes the script's result a plain number instead of whatever the row's last
    // statement yields, such as the element assigned to window.scrolledDiv.
    if (!setup.isEmpty())
        m_harness.evaluate(setup + QStringLiteral("; 1"), GuardWorld);
    QVERIFY(begin(elementMode));
    // The status is asked once before the change, so that a failure afterwards can be put down to
    // the change and not to the page as it was set up.
    QVERIFY(status());

    m_harness.evaluate(change + QStringLiteral("; 1"), GuardWorld);
    QCOMPARE(status(), reason.isEmpty());
    QCOMPARE(m_guard->failure(), reason);
    QCOMPARE(m_reasons, reason.isEmpty() ? QStringList() : QStringList{reason});

    // A later failure neither replaces the first nor reports again.
    m_guard->fail(QStringLiteral("renderer-terminated"));
    // In a row without a reason the first of these two calls is the first failure and is reported;
    // in the other rows both come too late. One reason is left either way.
    m_guard->fail(QStringLiteral("view-destroyed"));
    QCOMPARE(m_reasons.size(), 1);
    QCOMPARE(m_reasons.first(), reason.isEmpty() ? QStringLiteral("renderer-terminated") : reason);
    m_guard->stop();
}

void TestForensicsGuard::elementGeometry()
{
    // An address of its own: the engine brings an address loaded again back to
    // its old scroll position, at a moment of its own after the load.
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=2000&geometry=1"))));
    m_harness.evaluate(QStringLiteral("window.scrollTo(0, 0); 1"));
    // Page mode has no geometry; element mode without a selected element does not start.
    QVERIFY(begin(false));
    // The page-mode run is not stopped before the next begin(), which starts over on the same
    // guard.
    QVERIFY(m_guard->selectedGeometry().isEmpty());
    QVERIFY(!begin(true));
    QCOMPARE(m_guard->failure(), QStringLiteral("selected-region-detached"));
    QCOMPARE(m_reasons, QStringList{QStringLiteral("selected-region-detached")});

    // The visible part of the element, clipped by the scroll box that holds it.
    m_harness.evaluate(
        QStringLiteral("var box = document.createElement('div');"
                       "box.style.cssText = 'position:absolute;top:100px;left:50px;width:400px;height:300px;"
                       "overflow:hidden';"
                       "var s = document.createElement('div');"
                       "s.style.cssText = 'position:relative;top:200px;left:20px;width:200px;height:250px;"
                       "overflow:auto'; s.innerHTML = '<div style=\"height:900px\"></div>';"
                       "box.appendChild(s); document.body.appendChild(box); window.scrolledDiv = s; 1"),
        GuardWorld);
    // Drops the reason of the refused start above, so that the next check speaks for the new run
    // alone.
    m_reasons.clear();
    QVERIFY(begin(true));
    QVERIFY(m_reasons.isEmpty());
    // The box covers x 50 to 450 and y 100 to 400. The element starts at 50 + 20 = 70 and 100 +
    // 200 = 300 and would reach down to 550. The box cuts it at 400, so 100 of its 250 pixels in
    // height remain, while its width of 200 fits.
    const QVariantMap geometry = m_guard->selectedGeometry();
    QCOMPARE(geometry.value("x").toDouble(), 70.0);
    QCOMPARE(geometry.value("y").toDouble(), 300.0);
    QCOMPARE(geometry.value("width").toDouble(), 200.0);
    QCOMPARE(geometry.value("height").toDouble(), 100.0);
    QCOMPARE(geometry.value("viewportWidth").toDouble(), 1000.0);
    QCOMPARE(geometry.value("viewportHeight").toDouble(), 1000.0);

    // Scrolled out of the view it has no visible region, and the next status says so.
    m_harness.evaluate(QStringLiteral("window.scrollTo(0, 500); 1"));
    // The element now lies at 300 - 500 = -200, above the view. That is no failure: the status
    // stays true and just the geometry becomes empty.
    QVERIFY(status());
    QVERIFY(m_guard->selectedGeometry().isEmpty());
    m_guard->stop();
}

void TestForensicsGuard::answerDeadline()
{
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=2000"))));
    // The page holds its answer back this long.
    const QString slowStatus = QStringLiteral("(function () { var t = Date.now(); while (Date.now() - t < %1) {} "
                                              "return window.__qxvAutoscrollGuard.status(); "
                                              "})()");

    // Late, but within the deadline: accepted, and logged as recovered.
    m_guard->setResponseDeadline(6000);
    QVERIFY(begin(false));
    // The script keeps the page busy for 2100 ms, long enough to be logged as late but well below
    // the 6000 ms allowed.
    QVERIFY(m_guard->evaluate(slowStatus.arg(2100), QStringLiteral("status")));
    QVERIFY(guardLogLines.filter(QStringLiteral("Autoscroll guard response recovered")).size() == 1);

    // Past the deadline: the run fails once, and the answer that comes later is dropped.
    m_guard->setResponseDeadline(300);
    QVERIFY(begin(false));
    // The guard gives up after 300 ms while the page goes on computing until 1500 ms, so the late
    // answer is still on its way when this returns.
    QVERIFY(!m_guard->evaluate(slowStatus.arg(1500), QStringLiteral("status")));
    QCOMPARE(m_guard->failure(), QStringLiteral("guard-unresponsive"));
    QCOMPARE(m_reasons, QStringList{QStringLiteral("guard-unresponsive")});
    QCOMPARE(guardLogLines.filter(QStringLiteral("Autoscroll guard response deadline")).size(), 1);
    // The page answers a script run after it only once its late answer has come
    // back: that answer has been dropped by then.
    QCOMPARE(m_harness.evaluate(QStringLiteral("1")).toInt(), 1);
    QCOMPARE(m_guard->failure(), QStringLiteral("guard-unresponsive"));
    QCOMPARE(m_reasons.size(), 1);
    // Failing does not end the run by itself. It stays active, and refuses further statuses, until
    // stop() is called.
    QVERIFY(m_guard->isActive());
    QVERIFY(!status());
    m_guard->stop();
}

void TestForensicsGuard::eventOverflowWarnedOnce()
{
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=2000"))));
    m_harness.evaluate(QStringLiteral("var b = document.createElement('button'); b.id = 'noop'; b.textContent = 'x';"
                                      "document.body.prepend(b); 1"));
    QVERIFY(begin(false));
    // 515 guarded clicks between two polls: 512 entries kept, 3 counted as dropped.
    QCOMPARE(m_harness
                 .evaluate(QStringLiteral("var n = 0; for (var i = 0; i < 515; ++i)"
                                          " if (window.__qxvAutoscrollGuard.click(document.getElementById('noop'),"
                                          " 'expand', 'more')) ++n; n"),
                           GuardWorld)
                 .toInt(),
             515);
    QVERIFY(status());
    // The click number goes on counting past the full buffer: it is 515 although 512 entries were
    // kept.
    QCOMPARE(m_guard->lastObservedClick(), 515);
    // A second poll without new clicks must neither repeat the warning nor log the entries again;
    // the counts below cover both polls.
    QVERIFY(status());
    const QStringList warnings = guardLogLines.filter(QStringLiteral("Autoscroll action buffer overflow"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().endsWith(QLatin1String("dropped=3")), qPrintable(warnings.first()));
    // The first filter also matches the overflow warning, so the second one narrows the lines down
    // to the click entries.
    QCOMPARE(
        guardLogLines.filter(QStringLiteral("Autoscroll action")).filter(QStringLiteral("\"event\":\"click\"")).size(),
        512);
    m_guard->stop();
}

int main(int argc, char* argv[])
{
    // The platforms under test names, resolved to the loopback server by the engine.
    QTemporaryFile services;
    if (!services.open())
        return 1;
    services.write(
        QJsonDocument(QJsonObject{{QString::fromLatin1(ServiceSettings::SocialFacebookDomain), SocialDomain},
                                  {QString::fromLatin1(AutoscrollGuardScript::VideoDomainSetting), VideoDomain}})
            .toJson());
    // The file stays open until main() ends, and its content may still sit in the write buffer.
    // Without the flush, a reader opening it by name could find it empty.
    services.flush();
    qputenv(ServiceSettings::EnvironmentVariable, services.fileName().toLocal8Bit());
    prepareEngine(QByteArray("--host-resolver-rules=\"MAP *.") + SocialDomain + " 127.0.0.1, MAP *." + VideoDomain +
                  " 127.0.0.1\"");
    QGuiApplication app(argc, argv);
    // Created after the application, because its harness holds a view, and so destroyed before it.
    TestForensicsGuard test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_forensics_guard.moc"
