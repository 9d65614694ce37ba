// The cookie timeline recorder driven by scripted cookie sources: exact cause
// sequences, startup snapshots and their overlap with live changes, profile
// attachment, the live list, finalisation and the continuation of a file.

#include "browser/timelines/CookieTimelineRecorder.h"
#include "tests/browser/timelines/TimelineTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrentRun>

using namespace TimelineTest;

namespace {

// The position of a name is the cause number handed to change(): OVERWRITE is 3, EXPLICIT is 1 and
// INSERTED_NO_CHANGE_OVERWRITE is 7. Tests below also pass these numbers directly, so reordering
// the list would break the agreement between the two.
const QStringList causeNames{"INSERTED", "EXPLICIT", "UNKNOWN_DELETION",  "OVERWRITE",
                             "EXPIRED",  "EVICTED",  "EXPIRED_OVERWRITE", "INSERTED_NO_CHANGE_OVERWRITE"};

// One recorder on a fresh file with its two scripted profiles.
struct Session
{
    // Members are initialised in the order of their declaration, so dir must stay before path and
    // path before recorder. The recorder comes last and is therefore destroyed first, while both
    // sources and the temporary directory still exist.
    explicit Session(int capacity = 2000)
        : path(dir.path() + QStringLiteral("/A-1-Cookies.sqlite")),
          recorder(std::make_unique<CookieTimelineRecorder>(path, nullptr, capacity))
    {}

    // Returns the recorder's own answer, so the refusal tests can use it too. The storage path and
    // the final false are what PROFILE_ATTACHED later reports as persistentStoragePath and
    // offTheRecord.
    bool attach(ScriptedCookieSource* source, const QString& id)
    {
        return recorder->attachCookieSource(source, id, QStringLiteral("/profiles/") + id, false);
    }

    // Attaches both profiles and answers their snapshots with no cookie.
    void attachBothEmpty()
    {
        // A failing QVERIFY returns from this helper only. The test is marked as failed, but its
        // caller still runs on.
        QVERIFY(attach(&main, QStringLiteral("main")));
        QVERIFY(attach(&split, QStringLiteral("split")));
        main.answer({});
        split.answer({});
        // The replies may be handled later in the event loop. Waiting here keeps the snapshots
        // from overlapping with the live changes a test sends next.
        QTRY_COMPARE(recorder->snapshotStatus(), QStringLiteral("succeeded"));
    }

    // Each returned string is one row with its columns joined by '|', which is the form the
    // expected lists use.
    QStringList query(const QString& sql) const { return rows(path, sql); }

    QTemporaryDir dir;
    QString path;
    ScriptedCookieSource main;
    ScriptedCookieSource split;
    std::unique_ptr<CookieTimelineRecorder> recorder;
};

// Reads the newest record of the type, so in a continued file SESSION_START means the start of the
// latest run. Text that holds no JSON object yields an empty object, and the lookups on it then
// fall back to their defaults.
QJsonObject controlDetails(const QString& path, const QString& controlType)
{
    return QJsonDocument::fromJson(value(path, QStringLiteral("SELECT details_json FROM timeline_records WHERE "
                                                              "control_type = '%1' ORDER BY sequence DESC LIMIT 1;")
                                                   .arg(controlType))
                                       .toUtf8())
        .object();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with the suffix _data supplies the
// rows for its namesake. Tests build their recorder and directory locally, so no state passes from
// one to the next.
class TestCookieTimelineRecorder : public QObject
{
    Q_OBJECT

private slots:
    void newRecorderStartsAndEndsAFile();
    void causeSequences_data();
    void causeSequences();
    void unpairedOverwriteIsFlushedBeforeSessionEnd();
    void snapshotKeepsNewerLiveState();
    void snapshotStatusOverProfiles();
    void destroyedProfileCanBeAttachedAgain();
    void pendingSnapshotAtFinalization();
    void attachmentRefusals_data();
    void attachmentRefusals();
    void sameProfileAttachedTwice();
    void liveListIsBounded_data();
    void liveListIsBounded();
    void liveListShowsTheCookie();
    void writerErrorsAreAnnounced();
    void finalizeOnceFromAnyThread();
    void secondRecorderContinuesTheFile();
    void deletedRowFailsFinalization();
    void futureVersionFileIsRefusedUnchanged();
};

void TestCookieTimelineRecorder::newRecorderStartsAndEndsAFile()
{
    // A negative capacity must not stop the recording. The value is stored as given in
    // guiRowCapacity, checked below.
    Session s(-5);
    QCOMPARE(s.recorder->status(), QStringLiteral("recording"));
    QCOMPARE(s.recorder->snapshotStatus(), QStringLiteral("not_started"));
    QCOMPARE(s.recorder->totalEventCount(), 0u);
    QCOMPARE(s.recorder->domains(), QStringList());
    // The description has to admit that causes are inferred, and must not claim exactness in any
    // spelling of the word.
    QVERIFY(s.recorder->captureFidelity().contains(QStringLiteral("inferred change causes")));
    QVERIFY(!s.recorder->captureFidelity().contains(QStringLiteral("exact"), Qt::CaseInsensitive));
    // The spy is created after the recorder has reached "recording", so the one change it counts
    // is the step to "finalized".
    QSignalSpy status(s.recorder.get(), &CookieTimelineRecorder::statusChanged);
    QVERIFY(s.recorder->finalize());
    QCOMPARE(status.count(), 1);
    QCOMPARE(s.recorder->status(), QStringLiteral("finalized"));
    QVERIFY(s.recorder->sqliteFinalizedSuccessfully());
    QCOMPARE(s.recorder->sqliteLastError(), QString());

    QCOMPARE(s.query(QStringLiteral("SELECT sequence, record_type, control_type FROM timeline_records ORDER BY "
                                    "sequence;")),
             (QStringList{"1|CONTROL|SESSION_START", "2|CONTROL|SESSION_END"}));
    const QJsonObject start = controlDetails(s.path, QStringLiteral("SESSION_START"));
    // The defaults here are the opposite of what is expected: a missing key would read as true, or
    // as -1 on the next line, and fail instead of passing unnoticed.
    QCOMPARE(start.value("continuedExistingFile").toBool(true), false);
    QCOMPARE(start.value("continuedFromSequence").toInteger(-1), 0);
    QCOMPARE(start.value("canonicalCookieApi").toBool(true), false);
    QCOMPARE(start.value("semanticDerivation").toString(), QStringLiteral("best-effort-qt-cookie-signals"));
    QCOMPARE(start.value("guiRowCapacity").toInteger(), -5);
    QCOMPARE(start.value("sqliteFileName").toString(), QStringLiteral("A-1-Cookies.sqlite"));
    QCOMPARE(start.value("captureFidelity").toString(), s.recorder->captureFidelity());
    QCOMPARE(sidecarsOf(s.path), QStringList());
    QVERIFY(SqliteProgram::integrityOk(s.path));
}

void TestCookieTimelineRecorder::causeSequences_data()
{
    // Steps: "profile name=value cause"; events: "TYPE profile name=value prev=... causes sources", where the
    // sources name the raw signal records of the steps (r1 for the first step).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    // An OVERWRITE carries the old value and is held back until its partner arrives. Signal r1
    // brings 1 and r2 brings 2, so a single UPDATED results with 2 as the value, 1 as the previous
    // one and both signals as sources.
    QTest::newRow("overwrite then inserted") << QStringList{"main a=1 OVERWRITE", "main a=2 INSERTED"}
                                             << QStringList{"UPDATED main a=2 prev=1 OVERWRITE+INSERTED [r1,r2]"};
    // Only one overwrite can wait for each cookie. The second one (value 2) pushes out the first
    // as a plain removal of 1, and the insertion of 3 then pairs with the second, which gives
    // prev=2.
    QTest::newRow("second overwrite before the insertion")
        << QStringList{"main a=1 OVERWRITE", "main a=2 OVERWRITE", "main a=3 INSERTED"}
        << QStringList{"REMOVED main a=1 prev=- OVERWRITE [r1]", "UPDATED main a=3 prev=2 OVERWRITE+INSERTED [r2,r3]"};
    // The profile is part of a cookie's identity, so the insertion in split does not complete the
    // overwrite in main. It is recorded at once, while the waiting removal is written only by
    // finalize(), hence the order of the events.
    QTest::newRow("overwrite and insertion in different profiles")
        << QStringList{"main a=1 OVERWRITE", "split a=2 INSERTED"}
        << QStringList{"ADDED split a=2 prev=- INSERTED [r2]", "REMOVED main a=1 prev=- OVERWRITE [r1]"};
    // A further removal of the same cookie also ends the wait. The two signals become one REMOVED
    // that takes the later cause, EXPIRED, and lists both as sources.
    QTest::newRow("overwrite then expired") << QStringList{"main a=1 OVERWRITE", "main a=1 EXPIRED"}
                                            << QStringList{"REMOVED main a=1 prev=- EXPIRED [r1,r2]"};
    // The waiting overwrite supplies prev=1 here, yet the event is UNCHANGED rather than UPDATED
    // because the inserting signal reports no change.
    QTest::newRow("overwrite then unchanged insertion")
        << QStringList{"main a=1 OVERWRITE", "main a=1 INSERTED_NO_CHANGE_OVERWRITE"}
        << QStringList{"UNCHANGED main a=1 prev=1 OVERWRITE+INSERTED_NO_CHANGE_OVERWRITE [r1,r2]"};
    // Without a waiting overwrite the previous value comes from the live state: r1 stored 1, so r2
    // shows prev=1. The removal carries its own value 9 and no previous cookie.
    QTest::newRow("unchanged insertion of a stored cookie")
        << QStringList{"main a=1 INSERTED", "main a=9 INSERTED_NO_CHANGE_OVERWRITE", "main a=9 EXPLICIT"}
        << QStringList{"ADDED main a=1 prev=- INSERTED [r1]",
                       "UNCHANGED main a=9 prev=1 INSERTED_NO_CHANGE_OVERWRITE [r2]",
                       "REMOVED main a=9 prev=- EXPLICIT [r3]"};
    // Nothing is known about the cookie beforehand, so the event is still recorded but has no
    // previous value.
    QTest::newRow("unchanged insertion of an unknown cookie")
        << QStringList{"main a=1 INSERTED_NO_CHANGE_OVERWRITE"}
        << QStringList{"UNCHANGED main a=1 prev=- INSERTED_NO_CHANGE_OVERWRITE [r1]"};
    // The known numbers run from 0 to 7, so 8 and -1 lie just outside both ends. Such a signal
    // counts as a removal with the cause UNKNOWN.
    QTest::newRow("cause numbers outside the engine's")
        << QStringList{"main a=1 INSERTED", "main a=1 8", "main b=1 INSERTED", "main b=1 -1"}
        << QStringList{"ADDED main a=1 prev=- INSERTED [r1]", "REMOVED main a=1 prev=- UNKNOWN [r2]",
                       "ADDED main b=1 prev=- INSERTED [r3]", "REMOVED main b=1 prev=- UNKNOWN [r4]"};
    // None of these cookies was seen before. A removal is recorded even when the live state has
    // nothing to remove.
    QTest::newRow("removal causes") << QStringList{"main a=1 EVICTED", "main b=1 UNKNOWN_DELETION",
                                                   "main c=1 EXPIRED_OVERWRITE"}
                                    << QStringList{"REMOVED main a=1 prev=- EVICTED [r1]",
                                                   "REMOVED main b=1 prev=- UNKNOWN_DELETION [r2]",
                                                   "REMOVED main c=1 prev=- EXPIRED_OVERWRITE [r3]"};
    // One identity whatever the case of the domain.
    QTest::newRow("domain case") << QStringList{"main a=1@Example.TEST OVERWRITE", "main a=2@example.test INSERTED"}
                                 << QStringList{"UPDATED main a=2 prev=1 OVERWRITE+INSERTED [r1,r2]"};
}

void TestCookieTimelineRecorder::causeSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);

    Session s;
    s.attachBothEmpty();
    for (const QString& step : std::as_const(steps)) {
        const QStringList parts = step.split(QLatin1Char(' '));
        // A step may name its domain after '@'. Without one, nameAt has a single part and the
        // domain is example.test.
        const QStringList nameAt = parts.at(1).split(QLatin1Char('@'));
        const QStringList pair = nameAt.first().split(QLatin1Char('='));
        const QString domain = nameAt.size() > 1 ? nameAt.last() : QStringLiteral("example.test");
        // A known name becomes its index, and other text is read as a number. "OVERWRITE" gives 3
        // and "8" gives 8, which is how a row can send causes the list does not contain.
        const int cause = causeNames.contains(parts.at(2)) ? int(causeNames.indexOf(parts.at(2))) : parts.at(2).toInt();
        ScriptedCookieSource& source = parts.first() == QLatin1String("main") ? s.main : s.split;
        source.change(cookie(pair.first().toUtf8(), pair.last().toUtf8(), domain), cause);
    }
    // Finalising flushes overwrites that are still waiting and finishes the file, so the queries
    // below see the complete run.
    QVERIFY(s.recorder->finalize());

    const QStringList raw = s.query(QStringLiteral(
        "SELECT sequence FROM timeline_records WHERE record_type = 'QT_COOKIE_SIGNAL' ORDER BY sequence;"));
    // Each step leaves exactly one raw signal record, however the signals are combined into
    // events. The replacement of r1, r2 and so on relies on this.
    QCOMPARE(raw.size(), steps.size());
    QStringList expected;
    for (QString event : std::as_const(events)) {
        // Counts down so that a long placeholder is replaced before a shorter one that begins it:
        // with ten steps, replacing r1 first would damage r10.
        for (qsizetype i = raw.size(); i >= 1; --i)
            event.replace(QStringLiteral("r%1").arg(i), raw.at(i - 1));
        expected.append(event);
    }
    // Rebuilds each event in the notation of the data rows. A missing previous cookie is NULL in
    // SQL and would make the whole joined text NULL, so coalesce turns it into '-'.
    QCOMPARE(s.query(QStringLiteral(
                 "SELECT event_type || ' ' || profile_id || ' ' || cookie_name || '=' || cookie_value || ' prev=' || "
                 "coalesce(json_extract(previous_cookie_json, '$.value'), '-') || ' ' || chromium_change_cause || ' ' "
                 "|| source_qt_signal_sequences_json FROM cookie_events WHERE raw_sequence IS NOT NULL AND "
                 "event_type != 'PRESENT_IN_STARTUP_SNAPSHOT' ORDER BY sequence;")),
             expected);
    // The cause names of each event are listed apart.
    QCOMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM cookie_events WHERE chromium_change_causes_json != "
                                    "json_array(chromium_change_cause) AND instr(chromium_change_cause, '+') = 0;")),
             QStringList{"0"});
    // A single row from DISTINCT proves that all events of the run carry the same derivation and
    // the same source layer.
    QCOMPARE(s.query(QStringLiteral("SELECT DISTINCT derivation || '|' || source_signal_layer FROM cookie_events;")),
             QStringList{"best-effort-qt-cookie-signals|QWebEngineCookieStore-public-api"});
    // Only UPDATED events raise updatedCount. UNCHANGED ones do not, though they are part of the
    // total checked below.
    const qulonglong updated = std::count_if(events.cbegin(), events.cend(),
                                             [](const QString& e) { return e.startsWith(QLatin1String("UPDATED")); });
    QCOMPARE(s.recorder->updatedCount(), updated);
    QCOMPARE(s.recorder->totalEventCount(), qulonglong(events.size()));
}

void TestCookieTimelineRecorder::unpairedOverwriteIsFlushedBeforeSessionEnd()
{
    Session s;
    s.attachBothEmpty();
    s.main.change(cookie("a", "1"), 3);
    // The overwrite is still waiting for an insertion, so it is not counted as a removal yet.
    // finalize() gives up the wait and the count becomes 1.
    QCOMPARE(s.recorder->removedCount(), 0u);
    QVERIFY(s.recorder->finalize());
    QCOMPARE(s.recorder->removedCount(), 1u);
    // The newest record comes first, so this list means that REMOVED was written directly before
    // SESSION_END, which must stay the last record of the run.
    QCOMPARE(s.query(QStringLiteral("SELECT coalesce(event_type, control_type) FROM timeline_records ORDER BY "
                                    "sequence DESC LIMIT 2;")),
             (QStringList{"SESSION_END", "REMOVED"}));
    // The removal keeps the time of its OVERWRITE signal.
    QCOMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM cookie_events e JOIN timeline_records r ON r.sequence = "
                                    "e.raw_sequence WHERE r.chromium_change_cause = 'OVERWRITE' AND "
                                    "e.observed_at_utc = r.observed_at_utc;")),
             QStringList{"1"});
}

void TestCookieTimelineRecorder::snapshotKeepsNewerLiveState()
{
    Session s;
    QVERIFY(s.attach(&s.main, QStringLiteral("main")));
    QCOMPARE(s.recorder->snapshotStatus(), QStringLiteral("pending"));
    // Live changes overtake the snapshot reply for a and b.
    s.main.change(cookie("a", "live"), 0);
    s.main.change(cookie("b", "old"), 1);
    // The reply is out of order and contains a default-constructed cookie. That one is dropped,
    // and the others are recorded as a, b, c.
    s.main.answer({cookie("c", "1"), cookie("a", "old"), WebEngineCookie(), cookie("b", "old")});
    QTRY_COMPARE(s.recorder->snapshotStatus(), QStringLiteral("succeeded"));
    // b was removed live and is not brought back; c came from the snapshot only.
    s.main.change(cookie("b", "old"), 7);
    // The only earlier knowledge of c is the snapshot, and no OVERWRITE came before this
    // insertion. It is therefore recorded as ADDED without a previous value, and its details text
    // mentions the overtaking.
    s.main.change(cookie("c", "2"), 0);
    QVERIFY(s.recorder->finalize());

    const QJsonObject completed = controlDetails(s.path, QStringLiteral("STARTUP_SNAPSHOT_COMPLETED"));
    // Four entries in the reply less the default-constructed one give 3. The overlap of 2 stands
    // for a and b, which had already changed live.
    QCOMPARE(completed.value("cookieCount").toInteger(), 3);
    QCOMPARE(completed.value("liveOverlapCount").toInteger(), 2);
    QCOMPARE(completed.value("success").toBool(), true);
    // The sequence of the request links the completion record and each snapshot item to the
    // request they answer.
    const QString requested = value(
        s.path,
        QStringLiteral("SELECT sequence FROM timeline_records WHERE control_type = 'STARTUP_SNAPSHOT_REQUESTED';"));
    QCOMPARE(completed.value("snapshotRequestSequence").toInteger(), requested.toLongLong());
    // Each snapshot item is followed by its event, in the order of the identities.
    QCOMPARE(s.query(QStringLiteral("SELECT record_type || ' ' || cookie_name || coalesce(' ' || "
                                    "snapshot_request_sequence, '') FROM timeline_records WHERE record_type = "
                                    "'COOKIE_SNAPSHOT_ITEM' OR event_type = 'PRESENT_IN_STARTUP_SNAPSHOT' ORDER BY "
                                    "sequence;")),
             (QStringList{"COOKIE_SNAPSHOT_ITEM a " + requested, "SEMANTIC_COOKIE_EVENT a",
                          "COOKIE_SNAPSHOT_ITEM b " + requested, "SEMANTIC_COOKIE_EVENT b",
                          "COOKIE_SNAPSHOT_ITEM c " + requested, "SEMANTIC_COOKIE_EVENT c"}));
    // An event from the snapshot refers to the item record written just before it, and has no Qt
    // signals to name as its source.
    QCOMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM cookie_events WHERE event_type = "
                                    "'PRESENT_IN_STARTUP_SNAPSHOT' AND raw_sequence = sequence - 1 AND "
                                    "source_snapshot_sequence = raw_sequence AND source_qt_signal_sequences_json IS "
                                    "NULL;")),
             QStringList{"3"});
    // The last column is 1 where the details text contains 'overtook'. The cookie b shows no
    // previous value on its return, which proves that the snapshot did not restore the state its
    // live removal had cleared.
    QCOMPARE(s.query(QStringLiteral("SELECT event_type || ' ' || cookie_name || ' ' || coalesce(json_extract("
                                    "previous_cookie_json, '$.value'), '-') || ' ' || (instr(details_text, "
                                    "'overtook') > 0) FROM cookie_events WHERE event_type != "
                                    "'PRESENT_IN_STARTUP_SNAPSHOT' ORDER BY sequence;")),
             (QStringList{"ADDED a - 0", "REMOVED b - 0", "UNCHANGED b - 0", "ADDED c - 1"}));
    // All three recorded items count as existing, including a and b, whose live state was newer.
    QCOMPARE(s.recorder->existingCount(), 3u);
    QCOMPARE(s.query(QStringLiteral("SELECT DISTINCT derivation || '|' || source_signal_layer FROM cookie_events "
                                    "WHERE event_type = 'PRESENT_IN_STARTUP_SNAPSHOT';")),
             QStringList{"canonical-cookie-snapshot|QWebEngineCookieStore-canonical-snapshot"});
}

void TestCookieTimelineRecorder::snapshotStatusOverProfiles()
{
    Session s;
    // Created before the first attachment so that it sees both changes: from "not_started" to
    // "pending", and from "pending" to "succeeded". Attaching the second profile adds none.
    QSignalSpy changes(s.recorder.get(), &CookieTimelineRecorder::snapshotStatusChanged);
    QVERIFY(s.attach(&s.main, QStringLiteral("main")));
    QVERIFY(s.attach(&s.split, QStringLiteral("split")));
    s.main.answer({});
    // Gives the first reply time to be handled. Without the wait, "pending" could merely mean that
    // it had not been looked at yet.
    QTest::qWait(50);
    QCOMPARE(s.recorder->snapshotStatus(), QStringLiteral("pending"));
    s.split.answer({cookie("x", "1")});
    QTRY_COMPARE(s.recorder->snapshotStatus(), QStringLiteral("succeeded"));
    QCOMPARE(changes.count(), 2);

    // A failed reply is final: a later successful one does not undo it.
    Session failing;
    QVERIFY(failing.attach(&failing.main, QStringLiteral("main")));
    QVERIFY(failing.attach(&failing.split, QStringLiteral("split")));
    // The second argument marks the reply as unsuccessful. One failure settles the common status
    // at once, though split has not answered yet.
    failing.main.answer({}, false);
    QTRY_COMPARE(failing.recorder->snapshotStatus(), QStringLiteral("failed"));
    failing.split.answer({});
    // Waiting for the completion record proves that the good reply of split was processed, so the
    // status checked next did stay "failed" in spite of it.
    QTRY_COMPARE(failing.query(QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE control_type = "
                                              "'STARTUP_SNAPSHOT_COMPLETED';")),
                 QStringList{"1"});
    QCOMPARE(failing.recorder->snapshotStatus(), QStringLiteral("failed"));
    // Live capture goes on after the failure.
    failing.main.change(cookie("y", "1"), 0);
    QCOMPARE(failing.recorder->addedCount(), 1u);
    QVERIFY(failing.recorder->finalize());
    const QJsonObject failed = controlDetails(failing.path, QStringLiteral("STARTUP_SNAPSHOT_FAILED"));
    QCOMPARE(failed.value("success").toBool(true), false);
    QVERIFY(!failed.value("reason").toString().isEmpty());
}

void TestCookieTimelineRecorder::destroyedProfileCanBeAttachedAgain()
{
    Session s;
    // Created on the heap because it has to be destroyed while the recorder is still alive.
    auto* gone = new ScriptedCookieSource;
    QVERIFY(s.attach(gone, QStringLiteral("main")));
    // Takes the callbacks out of the source so that they outlive it and can be called after its
    // destruction.
    const QList<CookieSource::SnapshotCallback> late = gone->takeRequests();
    delete gone;
    // The snapshot was still pending, and with its profile gone it can no longer succeed.
    QCOMPARE(s.recorder->snapshotStatus(), QStringLiteral("failed"));
    QTRY_COMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE control_type = "
                                        "'PROFILE_DESTROYED' AND profile_id = 'main';")),
                 QStringList{"1"});

    // Destroying the source released the id "main", so another source may take it. The failed
    // status stays even so.
    QVERIFY(s.attach(&s.main, QStringLiteral("main")));
    QCOMPARE(s.recorder->snapshotStatus(), QStringLiteral("failed"));
    // The reply meant for the destroyed profile arrives late: it is not the
    // snapshot of the profile attached now.
    for (const CookieSource::SnapshotCallback& callback : late)
        callback({cookie("stale", "1")}, true);
    // Leaves time for a wrongly accepted reply to show up. A check made at once could pass before
    // the reply was handled.
    QTest::qWait(50);
    QCOMPARE(s.recorder->existingCount(), 0u);
    s.main.answer({cookie("fresh", "1")});
    QTRY_COMPARE(s.recorder->existingCount(), 1u);
    QVERIFY(s.recorder->finalize());
    QCOMPARE(s.query(QStringLiteral("SELECT cookie_name FROM cookie_events;")), QStringList{"fresh"});
    // The new attachment received its answer and the destroyed one no longer counts as open, so
    // finalisation finds no unanswered snapshot.
    QCOMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE control_type = "
                                    "'STARTUP_SNAPSHOT_INCOMPLETE_AT_FINALIZATION';")),
             QStringList{"0"});
}

void TestCookieTimelineRecorder::pendingSnapshotAtFinalization()
{
    Session s;
    QVERIFY(s.attach(&s.main, QStringLiteral("main")));
    QVERIFY(s.attach(&s.split, QStringLiteral("split")));
    // Live changes are recorded while the snapshot is still outstanding.
    s.split.change(cookie("live", "1"), 0);
    QVERIFY(s.recorder->finalize());
    QCOMPARE(s.recorder->snapshotStatus(), QStringLiteral("failed"));
    // Newest first again: on file the order is main, split, SESSION_END. Each unanswered profile
    // gets its own record before the session ends.
    QCOMPARE(s.query(QStringLiteral("SELECT coalesce(control_type, event_type) || ' ' || coalesce(profile_id, '') "
                                    "FROM timeline_records ORDER BY sequence DESC LIMIT 3;")),
             (QStringList{"SESSION_END ", "STARTUP_SNAPSHOT_INCOMPLETE_AT_FINALIZATION split",
                          "STARTUP_SNAPSHOT_INCOMPLETE_AT_FINALIZATION main"}));
    // A reply after finalisation changes nothing.
    s.main.answer({cookie("late", "1")});
    QTest::qWait(50);
    QCOMPARE(s.recorder->existingCount(), 0u);
    QCOMPARE(s.recorder->addedCount(), 1u);
}

void TestCookieTimelineRecorder::attachmentRefusals_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    // Differs from a valid id only in its capital letter, which shows that ids are compared
    // exactly.
    QTest::newRow("id in capitals") << "Main"
                                    << "Cookie timeline profile id must be 'main' or 'split', got 'Main'";
    QTest::newRow("no profile") << "null"
                                << "Cannot attach a null WebEngine profile";
    QTest::newRow("id taken by another profile")
        << "taken"
        << "Cookie timeline profile id 'main' is already attached to another profile";
    QTest::newRow("after finalization") << "finalized"
                                        << "Cannot attach a profile after cookie timeline finalization";
}

void TestCookieTimelineRecorder::attachmentRefusals()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    Session s;
    ScriptedCookieSource other;
    // Occupies "main" in every row. The row "taken" needs this, and in the others it serves to
    // show that an existing attachment survives the refusal.
    QVERIFY(s.attach(&other, QStringLiteral("main")));
    if (situation == QLatin1String("finalized"))
        QVERIFY(s.recorder->finalize());
    QSignalSpy errors(s.recorder.get(), &CookieTimelineRecorder::writeError);
    bool attached = true;
    // The last branch serves two rows with the same call. For "taken" the id is in use, and for
    // "finalized" the end of the recording is reported first, although the id is in use there as
    // well.
    if (situation == QLatin1String("Main"))
        attached = s.attach(&s.split, situation);
    else if (situation == QLatin1String("null"))
        attached = s.recorder->attachCookieSource(nullptr, QStringLiteral("split"), QString(), false);
    else
        attached = s.attach(&s.main, QStringLiteral("main"));
    QVERIFY(!attached);
    QCOMPARE(s.recorder->lastError(), message);
    QCOMPARE(s.recorder->status(), QStringLiteral("error"));
    // A refusal is announced exactly once.
    QCOMPARE(errors.count(), 1);
    if (situation != QLatin1String("finalized")) {
        // Recording of the attached profile goes on, and a refused attachment
        // alone does not fail the file.
        other.change(cookie("kept", "1"), 0);
        QCOMPARE(s.recorder->addedCount(), 1u);
        // The status goes from "error" to "finalized", so the error left by a refusal is not a
        // lasting state.
        QVERIFY(s.recorder->finalize());
        QCOMPARE(s.recorder->status(), QStringLiteral("finalized"));
        QCOMPARE(s.query(QStringLiteral("SELECT profile_id FROM cookie_events WHERE cookie_name = 'kept';")),
                 QStringList{"main"});
    }
}

void TestCookieTimelineRecorder::sameProfileAttachedTwice()
{
    Session s;
    QVERIFY(s.attach(&s.main, QStringLiteral("main")));
    // Repeating the attachment of the same source under the same id succeeds without doing
    // anything, as the single PROFILE_ATTACHED record below confirms.
    QVERIFY(s.attach(&s.main, QStringLiteral("main")));
    QVERIFY(s.recorder->finalize());
    QCOMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE control_type = 'PROFILE_ATTACHED';")),
             QStringList{"1"});
    const QJsonObject attached = controlDetails(s.path, QStringLiteral("PROFILE_ATTACHED"));
    QCOMPARE(attached.value("persistentStoragePath").toString(), QStringLiteral("/profiles/main"));
    QCOMPARE(attached.value("offTheRecord").toBool(true), false);
}

void TestCookieTimelineRecorder::liveListIsBounded_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QStringList>("shown");
    // Three insertions into two places: when c arrives the oldest row, a, is dropped, and the rest
    // stay in order of arrival.
    QTest::newRow("capacity 2") << 2 << QStringList{"b", "c"};
    QTest::newRow("negative capacity keeps no row") << -5 << QStringList{};
}

void TestCookieTimelineRecorder::liveListIsBounded()
{
    QFETCH(int, capacity);
    QFETCH(QStringList, shown);
    Session s(capacity);
    s.attachBothEmpty();
    for (const char* name : {"a", "b", "c"})
        s.main.change(cookie(name, "1"), 0);
    QStringList names;
    for (int row = 0; row < s.recorder->rowCount(); ++row)
        names.append(s.recorder->index(row).data(CookieTimelineRecorder::NameRole).toString());
    QCOMPARE(names, shown);
    // The counters and the domain list cover the whole recording, not just the rows kept, so they
    // are the same for both capacities.
    QCOMPARE(s.recorder->totalEventCount(), 3u);
    QCOMPARE(s.recorder->addedCount(), 3u);
    QCOMPARE(s.recorder->domains(), QStringList{"example.test"});
}

void TestCookieTimelineRecorder::liveListShowsTheCookie()
{
    Session s;
    s.attachBothEmpty();
    QSignalSpy resets(s.recorder.get(), &QAbstractItemModel::modelReset);
    // Clearing an empty list must not reset the model.
    s.recorder->clearView();
    QCOMPARE(resets.count(), 0);

    // These two bytes are not valid UTF-8, so the name cannot be shown as text and appears as
    // "base64:" followed by its encoding. The length is given explicitly.
    const QByteArray invalidName("\xff\xfe", 2);
    s.main.change(cookie(invalidName, "v", QStringLiteral("Host")), 0);
    s.split.change(cookie("other", "v", QStringLiteral("host")), 0);
    // An overwrite alone adds no row. With the insertion after it there is one UPDATED row, so the
    // four signals give three rows.
    s.split.change(cookie("other", "w", QStringLiteral("host")), 3);
    s.split.change(cookie("other", "w2", QStringLiteral("host")), 0);
    // "Host" and "host" are one domain, listed in the spelling that was seen first.
    QCOMPARE(s.recorder->domains(), QStringList{"Host"});
    QCOMPARE(s.recorder->rowCount(), 3);
    const QModelIndex first = s.recorder->index(0);
    QCOMPARE(first.data(CookieTimelineRecorder::NameRole).toString(),
             QStringLiteral("base64:") + QString::fromLatin1(invalidName.toBase64()));
    QCOMPARE(first.data(CookieTimelineRecorder::PathRole).toString(), QStringLiteral("/"));
    QCOMPARE(first.data(CookieTimelineRecorder::SameSiteRole).toString(), QStringLiteral("UNSPECIFIED"));
    QCOMPARE(first.data(CookieTimelineRecorder::MetadataFidelityRole).toString(),
             QStringLiteral("reduced-qt-qnetworkcookie"));
    // A field the record names unavailable has no value in the row, whatever
    // stand-in the record stores for it; every field it names has a role.
    const QJsonObject firstCookie =
        QJsonDocument::fromJson(first.data(CookieTimelineRecorder::EvidenceRecordJsonRole).toString().toUtf8())
            .object()
            .value("cookie")
            .toObject();
    // Maps the names used in the record to roles of the model. It has sixteen entries, but this
    // cookie lists fifteen fields: its sameSite is known and was shown above as UNSPECIFIED.
    const QHash<QString, int> unavailableRoles{
        {"pathBytes", CookieTimelineRecorder::PathBase64Role},
        {"creationTime", CookieTimelineRecorder::CreationUtcRole},
        {"lastAccessTime", CookieTimelineRecorder::LastAccessUtcRole},
        {"lastUpdateTime", CookieTimelineRecorder::LastUpdateUtcRole},
        {"creationMicroseconds", CookieTimelineRecorder::CreationTimeMicrosecondsRole},
        {"expirationMicroseconds", CookieTimelineRecorder::ExpirationTimeMicrosecondsRole},
        {"lastAccessMicroseconds", CookieTimelineRecorder::LastAccessTimeMicrosecondsRole},
        {"lastUpdateMicroseconds", CookieTimelineRecorder::LastUpdateTimeMicrosecondsRole},
        {"effectiveSecure", CookieTimelineRecorder::EffectiveSecureRole},
        {"sameSite", CookieTimelineRecorder::SameSiteRole},
        {"priority", CookieTimelineRecorder::PriorityRole},
        {"sourceScheme", CookieTimelineRecorder::SourceSchemeRole},
        {"sourcePort", CookieTimelineRecorder::SourcePortRole},
        {"sourceType", CookieTimelineRecorder::SourceTypeRole},
        {"equivalenceKey", CookieTimelineRecorder::EquivalenceKeyRole},
        {"strictUniqueKey", CookieTimelineRecorder::StrictUniqueKeyRole},
    };
    const QJsonArray listed = firstCookie.value("unavailableFields").toArray();
    QCOMPARE(listed.size(), 15);
    // The stored record does hold a value for priority although the field is unavailable, so the
    // row has to go by the list and not by whether a value is present.
    QCOMPARE(firstCookie.value("priority").toString(), QStringLiteral("MEDIUM"));
    for (const QJsonValue& field : listed) {
        // The name must be checked first. For an unknown one, value() would return 0, which is
        // Qt::DisplayRole, and the next check would then look at the wrong role.
        QVERIFY2(unavailableRoles.contains(field.toString()), qPrintable(field.toString()));
        QVERIFY2(!first.data(unavailableRoles.value(field.toString())).isValid(), qPrintable(field.toString()));
    }
    QCOMPARE(first.data(Qt::DisplayRole).toString(),
             QStringLiteral("ADDED base64:") + QString::fromLatin1(invalidName.toBase64()) + QStringLiteral(" (Host)"));
    const QModelIndex updated = s.recorder->index(2);
    QCOMPARE(updated.data(CookieTimelineRecorder::EventTypeRole).toString(), QStringLiteral("UPDATED"));
    // The previous value is w, brought by the OVERWRITE signal, and not v from the earlier
    // insertion: the signal outranks the remembered state.
    QCOMPARE(updated.data(CookieTimelineRecorder::PreviousValueRole).toString(), QStringLiteral("w"));
    QCOMPARE(updated.data(CookieTimelineRecorder::ChangeCauseRole).toString(), QStringLiteral("OVERWRITE+INSERTED"));
    QCOMPARE(updated.data(CookieTimelineRecorder::ProfileIdRole).toString(), QStringLiteral("split"));
    const QJsonObject shownRecord =
        QJsonDocument::fromJson(updated.data(CookieTimelineRecorder::EvidenceRecordJsonRole).toString().toUtf8())
            .object();
    // The JSON text and the roles of a row must describe the same record.
    QCOMPARE(shownRecord.value("sequence").toInteger(),
             updated.data(CookieTimelineRecorder::SequenceRole).toLongLong());
    QCOMPARE(shownRecord.value("previousCookie").toObject().value("value").toString(), QStringLiteral("w"));
    QCOMPARE(s.recorder->roleNames().value(CookieTimelineRecorder::EvidenceRecordJsonRole),
             QByteArray("evidenceRecordJson"));
    // data() answers the display role, but the role is not published under a name.
    QVERIFY(!s.recorder->roleNames().contains(Qt::DisplayRole));

    // Clearing empties only the visible rows. The total stays 3 and the domains stay listed, and
    // later events fill the list again.
    s.recorder->clearView();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(s.recorder->rowCount(), 0);
    QCOMPARE(s.recorder->totalEventCount(), 3u);
    QCOMPARE(s.recorder->domains(), QStringList{"Host"});
    s.main.change(cookie("after", "1", QStringLiteral("Host")), 0);
    QCOMPARE(s.recorder->rowCount(), 1);

    // A removal whose SameSite nobody could tell names it unavailable too.
    WebEngineCookie gone = cookie("after", "1", QStringLiteral("Host"));
    // Unlike the first cookie, whose SameSite was shown as UNSPECIFIED, this one is marked
    // unknown, so its role has to return an invalid value.
    gone.setSameSite(WebEngineCookie::SameSiteUnknown);
    s.main.change(gone, 1);
    QCOMPARE(s.recorder->rowCount(), 2);
    const QModelIndex removed = s.recorder->index(1);
    QCOMPARE(removed.data(CookieTimelineRecorder::EventTypeRole).toString(), QStringLiteral("REMOVED"));
    QVERIFY(!removed.data(CookieTimelineRecorder::SameSiteRole).isValid());
    QCOMPARE(removed.data(CookieTimelineRecorder::ValueRole).toString(), QStringLiteral("1"));
}

void TestCookieTimelineRecorder::writerErrorsAreAnnounced()
{
    Session s;
    QSignalSpy lastError(s.recorder.get(), &CookieTimelineRecorder::lastErrorChanged);
    QSignalSpy status(s.recorder.get(), &CookieTimelineRecorder::statusChanged);
    QSignalSpy written(s.recorder.get(), &CookieTimelineRecorder::writeError);
    // Repeating a message emits writeError again but changes neither the last error nor the
    // status. The empty message is ignored altogether, which leaves the counts at 1, 1 and 2.
    s.recorder->handleWriterError(QStringLiteral("disk gone"));
    s.recorder->handleWriterError(QStringLiteral("disk gone"));
    s.recorder->handleWriterError(QString());
    QCOMPARE(lastError.count(), 1);
    QCOMPARE(status.count(), 1);
    QCOMPARE(written.count(), 2);
    QCOMPARE(s.recorder->status(), QStringLiteral("error"));
    // An error that did not come from the writer does not fail the file.
    QVERIFY(s.recorder->finalize());
    QCOMPARE(s.recorder->status(), QStringLiteral("finalized"));
}

void TestCookieTimelineRecorder::finalizeOnceFromAnyThread()
{
    Session s;
    s.attachBothEmpty();
    // Runs finalize() on a pool thread while this thread, to which the recorder belongs, waits.
    QFuture<bool> fromWorker = QtConcurrent::run([&s] { return s.recorder->finalize(); });
    // Waiting this way keeps the event loop of the recorder's thread running, so work handed over
    // to it can complete. Calling result() first would block that thread.
    QTRY_VERIFY(fromWorker.isFinished());
    QVERIFY(fromWorker.result());
    const QStringList records = s.query(QStringLiteral("SELECT sequence FROM timeline_records;"));
    QSignalSpy status(s.recorder.get(), &CookieTimelineRecorder::statusChanged);
    // A second call returns the earlier result, with no further status change and no new record.
    QVERIFY(s.recorder->finalize());
    QCOMPARE(status.count(), 0);
    // Changes that arrive after finalisation are neither counted nor written.
    s.main.change(cookie("late", "1"), 0);
    QCOMPARE(s.recorder->totalEventCount(), 0u);
    QCOMPARE(s.query(QStringLiteral("SELECT sequence FROM timeline_records;")), records);
}

void TestCookieTimelineRecorder::secondRecorderContinuesTheFile()
{
    Session s;
    s.attachBothEmpty();
    s.main.change(cookie("a", "1"), 0);
    QVERIFY(s.recorder->finalize());
    // Destroys the first recorder before another one opens the same file. The path and the
    // directory stay with the session.
    s.recorder.reset();
    const QString firstRun = QStringLiteral("SELECT * FROM timeline_records ORDER BY sequence;");
    const QStringList before = s.query(firstRun);
    const qint64 last = value(s.path, QStringLiteral("SELECT MAX(sequence) FROM timeline_records;")).toLongLong();

    CookieTimelineRecorder second(s.path, nullptr, 10);
    QVERIFY(second.finalize());
    // The rows of the first run must be the same as before in every column, so continuing a file
    // only appends to it.
    QCOMPARE(
        s.query(QStringLiteral("SELECT * FROM timeline_records WHERE sequence <= %1 ORDER BY sequence;").arg(last)),
        before);
    // Numbering goes on from the highest stored sequence: if the first run ended at n, the new
    // SESSION_START is n + 1.
    QCOMPARE(value(s.path, QStringLiteral("SELECT sequence FROM timeline_records WHERE control_type = "
                                          "'SESSION_START' ORDER BY sequence DESC LIMIT 1;"))
                 .toLongLong(),
             last + 1);
    const QJsonObject start = controlDetails(s.path, QStringLiteral("SESSION_START"));
    QCOMPARE(start.value("continuedExistingFile").toBool(), true);
    QCOMPARE(start.value("continuedFromSequence").toInteger(), last);
    QCOMPARE(s.query(QStringLiteral("SELECT COUNT(DISTINCT run_id) FROM timeline_records;")), QStringList{"2"});
    // The first run used the sequences 1 to last, and the second adds only its start and its end,
    // which makes last + 2 rows. Each has a run id of 36 characters, the length of a UUID written
    // with hyphens and without braces.
    QCOMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE length(run_id) = 36;")).first(),
             QString::number(last + 2));
    QVERIFY(second.sqliteFinalizedSuccessfully());
}

void TestCookieTimelineRecorder::deletedRowFailsFinalization()
{
    Session s;
    s.attachBothEmpty();
    s.main.change(cookie("a", "1"), 0);
    s.main.change(cookie("b", "1"), 0);
    // Rows reach the file with some delay. Both must be there before the deletion, or it would
    // find nothing to remove.
    QTRY_COMPARE(s.query(QStringLiteral("SELECT COUNT(*) FROM cookie_events;")), QStringList{"2"});
    bool ok = false;
    SqliteProgram::run(
        s.path, QStringLiteral("DELETE FROM timeline_records WHERE event_type = 'ADDED' AND cookie_name = 'a';"), &ok);
    QVERIFY(ok);
    // finalize() compares the file with what this run should have written, so a row that
    // disappeared makes it fail instead of leaving an incomplete file reported as good.
    QVERIFY(!s.recorder->finalize());
    QCOMPARE(s.recorder->status(), QStringLiteral("error"));
    QVERIFY(!s.recorder->sqliteFinalizedSuccessfully());
    const QString expected = QStringLiteral("Cookie SQLite run completeness check failed for '%1'").arg(s.path);
    // Only the start of the message is fixed here. Printing the actual text helps when the
    // comparison fails.
    QVERIFY2(s.recorder->lastError().startsWith(expected), qPrintable(s.recorder->lastError()));
    QVERIFY(s.recorder->sqliteLastError().startsWith(expected));
    QCOMPARE(sidecarsOf(s.path), QStringList());
}

void TestCookieTimelineRecorder::futureVersionFileIsRefusedUnchanged()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/A-1-Cookies.sqlite");
    bool ok = false;
    // Prepares a file whose schema version is higher than the recorder supports, with a table of
    // its own that has to survive.
    SqliteProgram::run(path, QStringLiteral("PRAGMA user_version = 2; CREATE TABLE kept(a);"), &ok);
    QVERIFY(ok);
    // The copy is taken before the recorder sees the file and serves as the reference for the
    // comparison at the end.
    QVERIFY(QFile::copy(path, path + QStringLiteral(".before")));
    {
        // The inner block destroys the recorder before the files are compared, so its closing work
        // is covered as well.
        CookieTimelineRecorder recorder(path, nullptr, 10);
        // The refusal may be reported only after the constructor has returned, so the status is
        // polled.
        QTRY_COMPARE(recorder.status(), QStringLiteral("error"));
        QCOMPARE(recorder.lastError(),
                 QStringLiteral("Cookie SQLite schema '%1' has unsupported future version 2").arg(path));
        QVERIFY(!recorder.finalize());
        QVERIFY(!recorder.sqliteFinalizedSuccessfully());
    }
    QVERIFY(identical(path, path + QStringLiteral(".before")));
    QCOMPARE(sidecarsOf(path), QStringList());
}

// Provides a main function with a QCoreApplication, which is enough for the event loop behind the
// QTRY macros and needs no display. The moc file has to be included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCookieTimelineRecorder)
#include "tst_cookie_timeline_recorder.moc"
