#pragma once

// Waits that keep this thread's event loop running for a web engine of the
// test's own process. QTest::qWait, QTest::qWaitFor and the QTRY_ macros sleep
// 10 ms between their rounds of events, and the engine's tasks on this thread
// answer one another across threads: under them a page load takes about a
// second instead of some milliseconds. These wait in an event loop, woken by
// each event, and look at their condition every 10 ms.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace TestSupport {

// True once the predicate holds, false when it did not within the time-out.
template <typename Predicate> bool waitUntil(const Predicate& predicate, int timeoutMs)
{
    if (predicate())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(10);
    QElapsedTimer clock;
    clock.start();
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        met = predicate();
        if (met || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return met;
}

// Runs this thread's events for the time given.
inline void runEventsFor(int ms)
{
    (void)waitUntil([] { return false; }, ms);
}

} // namespace TestSupport

// The QTRY_ macros' checks over such a wait.
#define QUORVEX_TRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                                                 \
    QVERIFY2(TestSupport::waitUntil([&] { return bool(expr); }, timeout), #expr)

#define QUORVEX_TRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)                                             \
    QVERIFY2(TestSupport::waitUntil([&] { return bool(expr); }, timeout), messageExpression)

#define QUORVEX_TRY_COMPARE_WITH_TIMEOUT(actual, expected, timeout)                                                    \
    do {                                                                                                               \
        (void)TestSupport::waitUntil([&] { return (actual) == (expected); }, timeout);                                 \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)

#define QUORVEX_TRY_VERIFY(expr) QUORVEX_TRY_VERIFY_WITH_TIMEOUT(expr, 5000)

#define QUORVEX_TRY_COMPARE(actual, expected) QUORVEX_TRY_COMPARE_WITH_TIMEOUT(actual, expected, 5000)
