// The cookie timeline of real web views on a loopback HTTPS site: cookies set by
// header and by script (one HttpOnly), overwritten, removed and expired, the
// startup snapshot of a profile that holds cookies, and a second run on the
// same file.

#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TimelineFilterModel.h"
#include "browser/webengine/WebEngineLayer.h"
#include "tests/browser/timelines/TimelineTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickWebEngineProfile>
#include <QTemporaryDir>
#include <QTest>

using namespace TimelineTest;

// Drives two QML web views, each with its own profile, through pages that change cookies, and
// compares the recorder's live rows and its SQLite file with exact expected lists. The two test
// slots form one sequence, which Qt Test runs in declaration order: the first fills the file and
// the profiles, then stores the last sequence number and all rows in members; the second opens a
// new recorder on the same file and profile and checks that it continues from there. Running the
// second alone fails at its first check.
class TestCookieTimelineSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void changesOfAPageSession();
    void secondRunSnapshotsTheProfile();

private:
    // Looks a view up by its objectName below the first root object and gives null when there is
    // none. The list of root objects must not be empty, which initTestCase checks before the first
    // call.
    QObject* view(const char* name) const
    {
        return m_engine->rootObjects().first()->findChild<QObject*>(QLatin1String(name));
    }
    QQuickWebEngineProfile* profile(const char* name) const
    {
        return m_engine->rootObjects().first()->findChild<QQuickWebEngineProfile*>(QLatin1String(name));
    }
    // The page reports through its title that its script has finished, so the wait is for the
    // title and not for the end of loading. A view whose title is already "done" would pass at
    // once; each view therefore goes through here only once.
    bool loadCookiePage(QObject* view)
    {
        view->setProperty("url", m_site.url(QStringLiteral("/cookies.html")));
        return QTest::qWaitFor([view] { return view->property("title").toString() == QLatin1String("done"); }, 60000);
    }

    // Empties the recorder's rows as its last step, so anything that reads live rows has to run
    // before it.
    void checkLivePanel(CookieTimelineRecorder* recorder);

    WebEngineTest::FixtureSite m_site;
    // Has the test object as parent, but cleanupTestCase deletes it earlier, because the test
    // object itself outlives the WebEngineLayer::shutdown() call in main.
    QQmlApplicationEngine* m_engine = nullptr;
    QTemporaryDir m_dir;
    // The one database both test slots write to; the second slot depends on it being the same
    // file.
    QString m_path;
    // Stays 0 unless the first slot reaches its end, which lets the second slot detect that it has
    // nothing to continue.
    qint64 m_lastSequence = 0;
    QStringList m_firstRun;
};

void TestCookieTimelineSession::initTestCase()
{
    QString error;
    QVERIFY2(m_site.start(&error), qPrintable(error));
    // The test creates only the temporary directory, not the A-1 directory inside it.
    m_path = m_dir.path() + QStringLiteral("/A-1/A-1-Cookies.sqlite");
    // QML types must be registered before a document that imports them is loaded.
    TimelineFilterModel::registerQmlType();
    m_engine = new QQmlApplicationEngine(this);
    m_engine->load(QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("timelines/views.qml"))));
    // A document that fails to load leaves no root object, and view() and profile() take the first
    // one, so the count is checked before they are used.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    QVERIFY(view("main") && view("split") && profile("mainProfile") && profile("splitProfile"));
}

void TestCookieTimelineSession::cleanupTestCase()
{
    // The views go before the site they load from is stopped.
    delete m_engine;
    m_site.stop();
}

void TestCookieTimelineSession::changesOfAPageSession()
{
    CookieTimelineRecorder recorder(m_path, nullptr, 2000);
    // As the controller does: the profiles are attached when they are made,
    // before their views are; the snapshot waits for a page of the profile.
    QVERIFY(recorder.attachProfile(profile("mainProfile"), QStringLiteral("main")));
    QVERIFY(recorder.attachProfile(profile("splitProfile"), QStringLiteral("split")));
    QCOMPARE(recorder.snapshotStatus(), QStringLiteral("pending"));
    WebEngineLayer* layer = WebEngineLayer::instance();
    layer->attachPage(view("main"), QStringLiteral("timeline-main"));
    layer->attachPage(view("split"), QStringLiteral("timeline-split"));
    QTRY_VERIFY_WITH_TIMEOUT(layer->isAttached(view("main")) && layer->isAttached(view("split")), 30000);
    // The snapshot has to be complete before the first cookie page loads. The cookies set below
    // then arrive as live ADDED events, which the expected lists require, and not as part of the
    // snapshot.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.snapshotStatus(), QStringLiteral("succeeded"), 20000);

    QVERIFY(loadCookiePage(view("main")));
    QVERIFY(loadCookiePage(view("split")));
    // Cookies with each SameSite attribute, in the split profile.
    view("split")->setProperty("url", m_site.url(QStringLiteral("/samesite.html")));
    // This title differs from the "done" that the previous page left in the same view, so the wait
    // cannot end on the old title.
    QTRY_COMPARE_WITH_TIMEOUT(view("split")->property("title").toString(), QStringLiteral("samesite done"), 60000);
    // Both profiles: two removals and two updates each.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.removedCount() >= 4 && recorder.updatedCount() >= 5, 20000);
    // The counts above are lower bounds: 2 profiles with 2 removals make 4, and 2 with 2 updates,
    // plus the one of ss_change, make 5. The pause gives surplus events time to arrive, so that
    // the exact comparisons below would show them.
    QTest::qWait(500);
    // The live rows carry the attribute the server or the script set.
    QStringList live;
    // roleNames() maps numbers to names; key() searches it backwards for the number that data()
    // needs.
    const int nameRole = recorder.roleNames().key("name");
    const int sameSiteRole = recorder.roleNames().key("sameSite");
    const int typeRole = recorder.roleNames().key("eventType");
    for (int row = 0; row < recorder.rowCount(); ++row) {
        const QModelIndex index = recorder.index(row, 0);
        if (index.data(nameRole).toString().startsWith(QLatin1String("ss_")))
            live.append(index.data(typeRole).toString() + QLatin1Char(' ') + index.data(nameRole).toString() +
                        QLatin1Char(' ') + index.data(sameSiteRole).toString());
    }
    // Sorted because the comparison is about which rows exist, not about when each arrived.
    live.sort();
    // Seven rows for six cookies, since ss_change is added as LAX and then updated to STRICT. The
    // list is in sorted order because it is compared with the sorted live rows here and with an
    // ORDER BY query further down.
    const QStringList sameSites{"ADDED ss_change LAX",     "ADDED ss_lax LAX",       "ADDED ss_none NONE",
                                "ADDED ss_script STRICT",  "ADDED ss_strict STRICT", "ADDED ss_unset UNSPECIFIED",
                                "UPDATED ss_change STRICT"};
    QCOMPARE(live, sameSites);
    // Runs after the loop above because it clears the live rows. The queries below then also show
    // that clearing the view left the records in the file.
    checkLivePanel(&recorder);
    // Everything below reads the file, so the recorder has to finish writing first.
    QVERIFY(recorder.finalize());
    QVERIFY(recorder.sqliteFinalizedSuccessfully());
    QCOMPARE(recorder.status(), QStringLiteral("finalized"));

    QCOMPARE(value(m_path, "SELECT COUNT(*) FROM timeline_records WHERE NOT json_valid(evidence_json);"),
             QStringLiteral("0"));
    // IS NOT treats NULL as a value: a domain present on one side only counts as a mismatch,
    // whereas != would give NULL and drop the row from the count.
    QCOMPARE(value(m_path, "SELECT COUNT(*) FROM timeline_records WHERE cookie_json IS NOT NULL AND "
                           "json_extract(evidence_json, '$.cookie.domain') IS NOT cookie_domain;"),
             QStringLiteral("0"));
    // Keeps the zero counts from passing on an empty table. The events expected below come to 9
    // for each profile plus 7 for the SameSite page, 25 in all.
    QVERIFY(value(m_path, "SELECT COUNT(*) FROM timeline_records WHERE cookie_json IS NOT NULL;").toInt() > 10);
    for (const char* profileId : {"main", "split"}) {
        // In SQL, joining text with NULL gives NULL, so coalesce turns a missing previous value
        // into empty text. An update reads "UPDATED hdr_change=new after old http-only=0", while
        // added and removed cookies have no "after" part.
        QStringList events =
            rows(m_path, QStringLiteral("SELECT event_type || ' ' || cookie_name || '=' || cookie_value "
                                        "|| coalesce(' after ' || json_extract(previous_cookie_json, "
                                        "'$.value'), '') || ' http-only=' || cookie_http_only FROM "
                                        "cookie_events WHERE profile_id = '%1' AND cookie_name NOT LIKE 'ss_%';")
                             .arg(QLatin1String(profileId)));
        events.sort();
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE(events,
                 (QStringList{"ADDED hdr_change=old http-only=0", "ADDED hdr_keep=1 http-only=1",
                              "ADDED hdr_remove=x http-only=0", "ADDED js_cookie=first http-only=0",
                              "ADDED js_gone=soon http-only=0", "REMOVED hdr_remove=x http-only=0",
                              "REMOVED js_gone=soon http-only=0", "UPDATED hdr_change=new after old http-only=0",
                              "UPDATED js_cookie=second after first http-only=0"}));
    }
    // The record holds the attribute as set, and the one it replaced.
    QCOMPARE(rows(m_path, "SELECT event_type || ' ' || cookie_name || ' ' || cookie_same_site FROM cookie_events "
                          "WHERE cookie_name LIKE 'ss_%' ORDER BY 1;"),
             sameSites);
    QCOMPARE(rows(m_path, "SELECT json_extract(evidence_json, '$.cookie.sameSite') || ' after ' || "
                          "json_extract(previous_cookie_json, '$.sameSite') FROM cookie_events WHERE event_type = "
                          "'UPDATED' AND cookie_name = 'ss_change';"),
             QStringList{"STRICT after LAX"});
    // json_each yields one row for each entry of the cookie's list of unavailable fields, so the
    // count is 0 only if sameSite is in none of them.
    QCOMPARE(value(m_path, "SELECT COUNT(*) FROM cookie_events, json_each(cookie_unavailable_fields_json) WHERE "
                           "cookie_name LIKE 'ss_%' AND value = 'sameSite';"),
             QStringLiteral("0"));
    // The header sets cookies from HTTP, the script from script.
    QCOMPARE(rows(m_path, "SELECT DISTINCT cookie_name || ' ' || cookie_source_type FROM cookie_events WHERE "
                          "event_type = 'ADDED' ORDER BY 1;"),
             (QStringList{"hdr_change HTTP", "hdr_keep HTTP", "hdr_remove HTTP", "js_cookie SCRIPT", "js_gone SCRIPT",
                          "ss_change HTTP", "ss_lax HTTP", "ss_none HTTP", "ss_script SCRIPT", "ss_strict HTTP",
                          "ss_unset HTTP"}));
    // Every cookie says that it is reduced and what it lacks.
    QCOMPARE(value(m_path, "SELECT COUNT(*) FROM timeline_records WHERE cookie_json IS NOT NULL AND "
                           "(cookie_metadata_fidelity IS NOT 'reduced-qt-qnetworkcookie' OR NOT EXISTS (SELECT 1 FROM "
                           "json_each(cookie_unavailable_fields_json) WHERE value = 'creationTime') OR "
                           "json_extract(cookie_json, '$.pathBytesFidelity') != 'qt-string-reencoded-utf8' OR "
                           "json_type(cookie_json, '$.creationTimeMicrosecondsSinceUnixEpoch') != 'null');"),
             QStringLiteral("0"));
    const QJsonObject start = QJsonDocument::fromJson(value(m_path, "SELECT details_json FROM timeline_records WHERE "
                                                                    "control_type = 'SESSION_START';")
                                                          .toUtf8())
                                  .object();
    // The default of true makes a missing key fail the check; with the usual default of false it
    // would pass unnoticed.
    QCOMPARE(start.value("canonicalCookieApi").toBool(true), false);
    QCOMPARE(start.value("semanticDerivation").toString(), QStringLiteral("best-effort-qt-cookie-signals"));
    QVERIFY(SqliteProgram::integrityOk(m_path));
    QCOMPARE(sidecarsOf(m_path), QStringList());

    // Handed to the second slot: the number its run must continue from, and the rows it must find
    // unchanged.
    m_lastSequence = value(m_path, "SELECT MAX(sequence) FROM timeline_records;").toLongLong();
    m_firstRun = rows(m_path, "SELECT * FROM timeline_records ORDER BY rowid;");
}

// The live panel over the recorder lists every row in the recorder's order: the
// cookies set by the page's header before those set by its script.
void TestCookieTimelineSession::checkLivePanel(CookieTimelineRecorder* recorder)
{
    // The panel is destroyed when this method returns, while the recorder it shows is still alive
    // in the caller.
    const std::unique_ptr<QObject> panel = livePanel(m_engine, QStringLiteral("CookieTimeline.qml"), recorder);
    QVERIFY(panel);
    // Inside this method the name hides the rows() helper that queries the database elsewhere in
    // the test.
    auto* rows = panel->property("filteredTimeline").value<QAbstractItemModel*>();
    QVERIFY(rows);
    QTRY_COMPARE(rows->rowCount(), recorder->rowCount());
    const QHash<int, QByteArray> roles = recorder->roleNames();
    const int name = roles.key("name");
    const int type = roles.key("eventType");
    const int profileRole = roles.key("profileId");
    QStringList added;
    for (int row = 0; row < rows->rowCount(); ++row) {
        QCOMPARE(rows->index(row, 0).data(name), recorder->index(row, 0).data(name));
        // Only the main profile is collected, because the split profile adds the same names again.
        if (rows->index(row, 0).data(type).toString() == QLatin1String("ADDED") &&
            rows->index(row, 0).data(profileRole).toString() == QLatin1String("main"))
            added.append(rows->index(row, 0).data(name).toString());
    }
    // hdr_change, hdr_keep, hdr_remove, js_cookie and js_gone; the updates of two of them are not
    // counted again.
    QCOMPARE(added.size(), 5);
    QVERIFY2(added.indexOf(QStringLiteral("hdr_keep")) < added.indexOf(QStringLiteral("js_cookie")),
             qPrintable(added.join(QLatin1Char(' '))));
    // The search and the event filter of the panel.
    panel->findChild<QObject*>(QStringLiteral("searchField"))->setProperty("text", QStringLiteral(" REMOVED split "));
    // Both words must match, in different fields of a row, and the spaces around them do not
    // matter. That leaves hdr_remove and js_gone of the split profile.
    QTRY_COMPARE(rows->rowCount(), 2);
    // The panel lives in this thread, so the call is direct and its effects can be compared
    // without waiting. It empties the recorder's own list, not just the panel's filtered one.
    QMetaObject::invokeMethod(panel.get(), "clearView");
    QCOMPARE(recorder->rowCount(), 0);
    QCOMPARE(panel->findChild<QObject*>(QStringLiteral("statusText"))->property("text").toString(),
             QStringLiteral("View cleared. The append-only evidence timeline was not deleted."));
}

void TestCookieTimelineSession::secondRunSnapshotsTheProfile()
{
    // A failed check returns from the first slot before it stores this number, so the test stops
    // here and not at a confusing difference later.
    QVERIFY(m_lastSequence > 0);
    CookieTimelineRecorder recorder(m_path, nullptr, 2000);
    QVERIFY(recorder.attachProfile(profile("mainProfile"), QStringLiteral("main")));
    // No page is loaded in this run: the views still exist from the first one, and the profile
    // still holds its cookies.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.snapshotStatus(), QStringLiteral("succeeded"), 20000);
    QVERIFY(recorder.finalize());
    QVERIFY(recorder.sqliteFinalizedSuccessfully());

    // The old rows must be an unchanged prefix of the table; the second run may only append after
    // them.
    QCOMPARE(rows(m_path, "SELECT * FROM timeline_records ORDER BY rowid;").mid(0, m_firstRun.size()), m_firstRun);
    // The row added last belongs to the newest run, so its run_id selects the second run's
    // records.
    const QString secondRun =
        QStringLiteral("run_id = (SELECT run_id FROM timeline_records ORDER BY rowid DESC LIMIT 1)");
    // Sequence numbers continue across runs without a gap or a restart at 1.
    QCOMPARE(value(m_path, "SELECT MIN(sequence) FROM timeline_records WHERE " + secondRun + ";").toLongLong(),
             m_lastSequence + 1);
    QCOMPARE(value(m_path, "SELECT COUNT(DISTINCT run_id) FROM timeline_records;"), QStringLiteral("2"));
    const QJsonObject start = QJsonDocument::fromJson(value(m_path, "SELECT details_json FROM timeline_records WHERE "
                                                                    "control_type = 'SESSION_START' AND " +
                                                                        secondRun + ";")
                                                          .toUtf8())
                                  .object();
    QCOMPARE(start.value("continuedExistingFile").toBool(), true);
    QCOMPARE(start.value("continuedFromSequence").toInteger(), m_lastSequence);
    // The complete list of the profile, the HttpOnly cookie included.
    QCOMPARE(rows(m_path, "SELECT cookie_name || '=' || cookie_value || ' ' || cookie_http_only FROM cookie_events "
                          "WHERE event_type = 'PRESENT_IN_STARTUP_SNAPSHOT' AND " +
                              secondRun + " ORDER BY 1;"),
             (QStringList{"hdr_change=new 0", "hdr_keep=1 1", "js_cookie=second 0"}));
    const QJsonObject completed = QJsonDocument::fromJson(value(m_path, "SELECT details_json FROM timeline_records "
                                                                        "WHERE control_type = "
                                                                        "'STARTUP_SNAPSHOT_COMPLETED' AND " +
                                                                            secondRun + ";")
                                                              .toUtf8())
                                      .object();
    // Five cookies were added to the main profile and two removed, which leaves three.
    QCOMPARE(completed.value("cookieCount").toInteger(), 3);
    QCOMPARE(completed.value("liveOverlapCount").toInteger(), 0);
    QVERIFY(SqliteProgram::integrityOk(m_path));
    QCOMPARE(sidecarsOf(m_path), QStringList());
}

int main(int argc, char* argv[])
{
    // Qt WebEngine has to be set up before the application object is constructed.
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestCookieTimelineSession test;
    const int result = QTest::qExec(&test, argc, argv);
    // By now cleanupTestCase has deleted the views, and the application object still exists.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_cookie_timeline_session.moc"
