// The live request list: its filtered lists, blocking with the alert, the
// renderer bookkeeping, the tree of request URLs under model checks and 1,000
// random operations, exchanges destroyed while listed, the hand-over from
// other threads and the access log.

#include "core/logging/AccessLog.h"
#include "core/objects/Alerts.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"
#include "core/records/SystemVars.h"
#include "core/rules/RRLive.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrentRun>

namespace {

// The caller owns the result until it is passed to RRLive::addRequest(); from then on flush()
// disposes of it. The id is also the last part of the URL, so each id has its own address.
RequestResponse* exchange(quint32 id, qint32 resourceType = 1, quint32 renderer = 0)
{
    auto* made =
        new RequestResponse(id, QStringLiteral("GET / HTTP/1.1\r\n"), resourceType, 0, QStringLiteral("GET"),
                            QUrl(QStringLiteral("https://site.test/%1").arg(id)), QUrl(), QUrl(), 0, 0, {}, {});
    made->setRenderId(renderer);
    return made;
}

// Keeps the order of the list, so a comparison checks the newest-first order as well as the
// contents.
QList<quint32> ids(const QList<RequestResponse*>& list)
{
    QList<quint32> numbers;
    for (const RequestResponse* one : list)
        numbers << one->id();
    return numbers;
}

// flush() only schedules deletions. These tests do not return to an event loop at that point, so
// the pending deletions are delivered by hand; nullptr means every receiver living in this thread.
void disposeDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every item of the model, below the invisible root.
void collectItems(QStandardItem* item, QSet<QStandardItem*>* items)
{
    // Recursion covers nested rows at any depth. The pointers serve for membership tests, so the
    // set must be rebuilt after each change to the model.
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        items->insert(child);
        collectItems(child, items);
    }
}

} // namespace

// Each slot builds its own RRLive, so no list contents carry over between tests. Slots that add
// exchanges flush the list and deliver the deferred deletions themselves.
class TestRRLive : public QObject
{
    Q_OBJECT

private slots:
    void filters_data()
    {
        QTest::addColumn<bool>("showPassed");
        QTest::addColumn<bool>("showBlocked");
        QTest::addColumn<QList<quint32>>("expected");
        // filters() adds the exchanges 1 to 4 and leaves 2 and 3 blocked, hence the split in the
        // rows below.
        QTest::newRow("both") << true << true << QList<quint32>{4, 3, 2, 1};
        QTest::newRow("blocked only") << false << true << QList<quint32>{3, 2};
        QTest::newRow("passed only") << true << false << QList<quint32>{4, 1};
        QTest::newRow("none") << false << false << QList<quint32>{};
    }

    // Newest first; an exchange blocked later moves from the passed list to
    // the front of the blocked list.
    void filters()
    {
        QFETCH(bool, showPassed);
        QFETCH(bool, showBlocked);
        QFETCH(QList<quint32>, expected);
        RRLive live(nullptr);
        RequestResponse* second = exchange(2);
        // Blocked before it is added, so it enters the blocked list directly; the third one is
        // blocked afterwards and has to change lists.
        second->setBlocked(true);
        RequestResponse* third = exchange(3);
        for (RequestResponse* one : {exchange(1), second, third, exchange(4)})
            live.addRequest(one);
        live.markRequestBlocked(third, QStringLiteral("response"));
        QCOMPARE(third->blockedReason(), QStringLiteral("response"));
        // The spies start after the list is filled, so they count only what the filter setters
        // emit.
        QSignalSpy changed(&live, &RRLive::requestsChanged);
        QSignalSpy passedChanged(&live, &RRLive::showPassedChanged);
        // Both filters are on from the start; setting the same value again must emit nothing.
        live.setShowPassed(true);
        live.setShowBlocked(true);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(passedChanged.size(), 0);
        live.setShowPassed(showPassed);
        live.setShowBlocked(showBlocked);
        // One signal per filter that really changes: "blocked only" gives 1, "none" gives 2,
        // "both" gives 0.
        QCOMPARE(changed.size(), int(!showPassed) + int(!showBlocked));
        QCOMPARE(ids(live.requests()), expected);
        live.flush();
        QVERIFY(live.requests().isEmpty());
        disposeDeferred();
    }

    void blockingRaisesAlerts()
    {
        QObject owner;
        Alerts alerts;
        // On the heap with a parent, so owner deletes it. That parent also becomes the parent of
        // the alerts, as checked below.
        auto* live = new RRLive(&alerts, &owner);
        RequestResponse* passed = exchange(1);
        live->addRequest(passed);
        QCOMPARE(alerts.alerts().size(), 0);
        passed->setBlockedReason(QStringLiteral("request"));
        live->blockRequest(passed);
        QCOMPARE(alerts.alerts().size(), 1);
        const Alert* alert = alerts.alerts().first();
        QCOMPARE(alert->type(), QStringLiteral("request/response"));
        QCOMPARE(alert->action(), QStringLiteral("blocked"));
        QCOMPARE(alert->details(), QStringLiteral("rule"));
        QCOMPARE(alert->parent(), &owner);
        // The time itself cannot be predicted, so only its format is checked by parsing it back.
        QVERIFY(QDateTime::fromString(alert->timeStamp(), "yyyy-MM-dd HH:mm:ss.zzz").isValid());
        QCOMPARE(alerts.notification()->title(), QStringLiteral("NOTIFICATION"));
        QCOMPARE(alerts.notification()->text(), QStringLiteral("You have new alerts!"));
        QVERIFY(passed->blocked());
        // With passed exchanges hidden, seeing id 1 proves that blocking moved it to the blocked
        // list.
        live->setShowPassed(false);
        QCOMPARE(ids(live->requests()), QList<quint32>{1});
        // Blocking again raises another alert, but the exchange must not be listed twice.
        live->blockRequest(passed);
        QCOMPARE(alerts.alerts().size(), 2);
        QCOMPARE(ids(live->requests()), QList<quint32>{1});

        // Blocked when added: one alert with its row, none without raiseAlert.
        RequestResponse* blocked = exchange(2);
        blocked->setBlocked(true);
        live->addRequest(blocked);
        RequestResponse* quiet = exchange(3);
        quiet->setBlocked(true);
        // false suppresses the alert, so the total goes from 2 to 3 for the two exchanges added
        // here.
        live->addRequest(quiet, false);
        QCOMPARE(alerts.alerts().size(), 3);

        // Blocked without being added: listed as blocked only, not disposed of.
        QPointer<RequestResponse> outside(exchange(4));
        live->blockRequest(outside);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE(ids(live->requests()), (QList<quint32>{4, 3, 2, 1}));
        live->setShowPassed(true);
        // With both filters on, the view holds exchanges that were added, so 4 is absent although
        // it is blocked.
        QCOMPARE(ids(live->requests()), (QList<quint32>{3, 2, 1}));
        live->flush();
        disposeDeferred();
        QVERIFY(outside);
        // It was never added, so flush() leaves it alone and the test has to delete it.
        delete outside;

        // Without alerts, blocking still marks.
        RRLive silent(nullptr);
        RequestResponse* marked = exchange(5);
        silent.blockRequest(marked);
        QVERIFY(marked->blocked());
        delete marked;
    }

    void lookUpAndRenderers()
    {
        RRLive live(nullptr);
        RequestResponse* older = exchange(7, 0);
        RequestResponse* synthetic = exchange(7, 0);
        // The property makes getRequest() pass over this exchange: the look-up of id 7 returns the
        // older one, although this one was added later.
        synthetic->setProperty("zolt_synthetic_blocked_navigation", true);
        live.addRequest(older);
        live.addRequest(synthetic);
        QCOMPARE(live.getRequest(7), older);
        // 7 + 2^32 cut to 32 bits would be 7 again and find an exchange; the look-up must compare
        // the full 64-bit id.
        QCOMPARE(live.getRequest(quint64(7) + (quint64(1) << 32)), nullptr);
        RequestResponse* newer = exchange(7);
        live.addRequest(newer);
        // Among ordinary exchanges with the same id the latest one wins, while all three stay
        // listed.
        QCOMPARE(live.getRequest(7), newer);
        QCOMPARE(live.requests().size(), 3);

        // Renderer 1 has no main frame yet, so there is nothing to carry over to renderer 2.
        live.renderProcessIdChanged(1, 2);
        QCOMPARE(live.getRenderersMainFrame(2), nullptr);
        live.setRenderersMainFrame(1, older, true);
        // The new id gets the main frame and the old id keeps it as well; resetting renderer 3
        // then clears the entry of 3.
        live.renderProcessIdChanged(1, 3);
        QCOMPARE(live.getRenderersMainFrame(3), older);
        QCOMPARE(live.getRenderersMainFrame(1), older);
        live.resetResourceForRenderer(3);
        QCOMPARE(live.getRenderersMainFrame(3), nullptr);

        // A new main frame adopts the previous one and the frames under it.
        RequestResponse* child = exchange(8, 0);
        child->setParent(older);
        live.addRequest(child);
        RequestResponse* replacement = exchange(9, 0);
        live.addRequest(replacement);
        // false replaces the main frame without adopting the previous one, so older stays without
        // a parent. The next call puts older back, so that the change with true starts from the
        // same state.
        live.setRenderersMainFrame(1, replacement, false);
        QCOMPARE(older->parent(), nullptr);
        live.setRenderersMainFrame(1, older, false);
        live.setRenderersMainFrame(1, replacement, true);
        QCOMPARE(older->parent(), replacement);
        // The child was under older and moves up to the replacement, so both end up as its direct
        // children.
        QCOMPARE(child->parent(), replacement);
        live.flush();
        disposeDeferred();
    }

    // The rows nest under the parent exchange's row; a renderer that learns
    // its parent renderer moves its main frames' rows under the parent's.
    void treeRows()
    {
        RRLive live(nullptr);
        // Checks the model's consistency on its signals and reports violations as test failures,
        // so it has to be attached before the first row is added.
        QAbstractItemModelTester tester(live.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy treeChanged(&live, &RRLive::treeModelChanged);
        RequestResponse* top = exchange(1, 0, 10);
        live.addRequest(top);
        live.setRenderersMainFrame(10, top, false);
        RequestResponse* frame = exchange(2, 0, 20);
        live.addRequest(frame);
        RequestResponse* image = exchange(3);
        image->setParent(frame);
        live.addRequest(image);
        QCOMPARE(treeChanged.size(), 3);
        // The image is nested under the frame, so only top and frame are at root level.
        QCOMPARE(live.treeModel()->rowCount(), 2);
        QCOMPARE(frame->treeItem->child(0), image->treeItem);
        QCOMPARE(image->treeParentItem, frame->treeItem);

        // Renderer 20 learns that 10 is its parent, so its main frame goes under top, the main
        // frame of renderer 10, and one root row remains.
        live.renderProcessIdAchieved(20, 10);
        QCOMPARE(frame->parent(), top);
        QCOMPARE(live.treeModel()->rowCount(), 1);
        QCOMPARE(top->treeItem->rowCount(), 1);
        QCOMPARE(top->treeItem->child(0), frame->treeItem);
        QCOMPARE(frame->treeItem->text(), frame->requestUrl().toString());
        // The image's row went with the frame's old row: no reference is left to it.
        QCOMPARE(image->treeItem, nullptr);
        QCOMPARE(image->treeParentItem, nullptr);
        // Its parent, the image, no longer has a row, so the new row falls back to the root level.
        RequestResponse* late = exchange(4);
        late->setParent(image);
        live.addRequest(late);
        QCOMPARE(late->treeParentItem, live.treeModel()->invisibleRootItem());

        QSignalSpy current(&live, &RRLive::currentRequestChanged);
        live.flush();
        QCOMPARE(current.size(), 1);
        QCOMPARE(live.treeModel()->rowCount(), 0);
        // The exchange still exists here because its deletion is only scheduled; flush() must
        // already have cleared its reference to the removed row.
        QCOMPARE(top->treeItem, nullptr);
        disposeDeferred();
    }

    // Random adds, blocks, renderer changes, deletions and flushes: the model
    // stays consistent and every tree reference of a live exchange points
    // into it (an ASan build runs this too).
    void randomOperations()
    {
        RRLive live(nullptr);
        QAbstractItemModelTester tester(live.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The fixed seed lets a failing step be reproduced by running the test again.
        QRandomGenerator random(99);
        QList<QPointer<RequestResponse>> made;
        quint32 next = 1;
        for (int step = 0; step < 1000; ++step) {
            const int operation = random.bounded(100);
            // Null while nothing has been made or when the chosen exchange is already destroyed,
            // so the calls below get null pointers too.
            RequestResponse* any = made.isEmpty() ? nullptr : made.at(random.bounded(int(made.size()))).data();
            // The thresholds are shares of 100: 40 adds, 15 parent renderers, 10 main frames, 10
            // blocks, 10 deletions, 5 current requests, 3 flushes, 7 id changes.
            if (operation < 40) {
                RequestResponse* added = exchange(next++, random.bounded(2) == 0 ? 0 : 3, random.bounded(6));
                added->setParent(any);
                added->setBlocked(random.bounded(4) == 0);
                made.append(added);
                live.addRequest(added, random.bounded(2) == 0);
            } else if (operation < 55) {
                live.renderProcessIdAchieved(random.bounded(6), random.bounded(6));
            } else if (operation < 65) {
                live.setRenderersMainFrame(random.bounded(6), any, random.bounded(2) == 0);
            } else if (operation < 75) {
                live.markRequestBlocked(any, QStringLiteral("request"));
            } else if (operation < 85) {
                // Deleting null does nothing. Otherwise the QPointer in made turns null, and the
                // list has to drop the exchange by itself.
                delete any; // destroyed by other code while listed
            } else if (operation < 90) {
                live.setCurrentRequest(any);
            } else if (operation < 93) {
                live.flush();
                disposeDeferred();
            } else {
                live.renderProcessIdChanged(random.bounded(6), random.bounded(6));
            }
            QSet<QStandardItem*> items;
            collectItems(live.treeModel()->invisibleRootItem(), &items);
            for (const QPointer<RequestResponse>& one : std::as_const(made)) {
                if (!one)
                    continue;
                // The stored pointer is compared but not followed, so a reference to a removed row
                // shows up as a failed check and not as a read of freed memory.
                QVERIFY(!one->treeItem || items.contains(one->treeItem));
                // The invisible root is allowed separately because collectItems() does not include
                // it.
                QVERIFY(!one->treeParentItem || one->treeParentItem == live.treeModel()->invisibleRootItem() ||
                        items.contains(one->treeParentItem));
            }
            // Destroyed entries of made are null, so a listed exchange that no longer exists is
            // not found there and fails the check.
            for (RequestResponse* listed : live.requests())
                QVERIFY(made.contains(listed));
        }
        live.flush();
        disposeDeferred();
        // Deletes what is still alive after the flush; entries that are already gone are null and
        // cost nothing.
        for (const QPointer<RequestResponse>& one : std::as_const(made))
            delete one.data();
    }

    // Added from a worker thread: the row and the alert follow on the owner
    // thread; a list that has lost an exchange does not dispose of it again.
    void otherThreadsAndDestroyedExchanges()
    {
        Alerts alerts;
        RRLive live(&alerts);
        QSignalSpy treeChanged(&live, &RRLive::treeModelChanged);
        RequestResponse* blocked = exchange(1);
        blocked->setBlocked(true);
        QThread worker;
        QObject workerContext;
        // The worker's event loop must run before the blocking calls below, because each waits
        // until that loop has executed it.
        worker.start();
        blocked->moveToThread(&worker);
        workerContext.moveToThread(&worker);
        // Returns once addRequest() has finished in the worker. The zero signals checked next show
        // that the row was not made there but is queued for this thread.
        QMetaObject::invokeMethod(
            blocked, [&live, blocked] { live.addRequest(blocked); }, Qt::BlockingQueuedConnection);
        QCOMPARE(treeChanged.size(), 0);
        // Runs the event loop until the queued work arrives.
        QTRY_COMPARE(treeChanged.size(), 1);
        QCOMPARE(alerts.alerts().size(), 1);
        QCOMPARE(live.treeModel()->rowCount(), 1);
        // The exchange now belongs to the worker thread, so it is deleted there. A separate object
        // serves as context, since the exchange is destroyed by the call itself.
        QMetaObject::invokeMethod(
            &workerContext, [blocked] { delete blocked; }, Qt::BlockingQueuedConnection);
        // An object can only be moved away by the thread it lives in, so the worker sends the
        // context back before it stops; it is then destroyed in this thread.
        QMetaObject::invokeMethod(
            &workerContext, [&workerContext] { workerContext.moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        worker.quit();
        // A QThread must not be destroyed while it is running, so the test waits for it to end.
        worker.wait();
        QVERIFY(live.requests().isEmpty());
        // The exchange is gone already; flushing must not schedule a second deletion for it.
        live.flush();
        alerts.clear(); // the alert has no parent: the list disposes of it
        disposeDeferred();
    }

    // The access log writes one line per exchange, however often it is asked.
    void accessLog()
    {
        QTemporaryDir folder;
        // A static setting that decides where the log file is written; it points into the
        // temporary folder for this test and is cleared at the end.
        FileSystemUtil::UserDataDir = folder.path();
        SystemVars::GetInstance()->domain = QStringLiteral("zolt");
        RRLive live(nullptr);
        RequestResponse* one = exchange(1);
        one->setBlocked(true);
        one->setBlockedReason(QStringLiteral("request"));
        live.log(one);
        live.log(one);
        live.log(nullptr);
        // The log is written on the global thread pool, so reading the file before the pool is
        // idle could miss the line.
        QThreadPool::globalInstance()->waitForDone();
        const QList<QByteArray> lines = TestSupport::readBytes(AccessLog::Logger::filePath()).split('\n');
        // One line ending in a newline splits into two parts, the record and an empty rest. A
        // second record would give 3, so the repeated and the null call wrote nothing.
        QCOMPARE(lines.size(), 2);
        const QJsonObject record = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(record.value("res_url_full").toString(), QStringLiteral("https://site.test/1"));
        QCOMPARE(record.value("security_rule_impacted").toString(), QStringLiteral("blocked by request"));
        QCOMPARE(record.value("log_type").toString(), QStringLiteral("web-traffic"));
        // It was logged but never added to the list, so the test still owns it.
        delete one;
        FileSystemUtil::UserDataDir.clear();
    }
};

// A QCoreApplication is enough: it provides the event loop for queued calls and deferred
// deletions, and needs no display.
QTEST_GUILESS_MAIN(TestRRLive)

#include "tst_rr_live.moc"
