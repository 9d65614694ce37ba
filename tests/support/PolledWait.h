#pragma once

// A wait for a condition that is answered by a program of its own (sqlite3,
// import, xdotool): each look starts a process, so it looks four times a
// second (or at the interval given) instead of the 10 to 50 ms of Qt Test's waits, which keep a core busy
// starting processes for as long as they wait.

#include <QDeadlineTimer>
#include <QTest>

namespace TestSupport {

// True once the condition holds, false when it did not within the time-out.
template <typename Condition> bool pollUntil(const Condition& condition, int timeoutMs, int intervalMs = 250)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // The pause between two looks, never past the deadline.
        QTest::qWait(int(qMin<qint64>(intervalMs, deadline.remainingTime())));
    }
}

} // namespace TestSupport

// The QTRY_ checks over such a wait.
#define QUORVEX_POLL_VERIFY(expr, timeout) QVERIFY2(TestSupport::pollUntil([&] { return bool(expr); }, timeout), #expr)
#define QUORVEX_POLL_COMPARE(actual, expected, timeout)                                                                \
    do {                                                                                                               \
        (void)TestSupport::pollUntil([&] { return (actual) == (expected); }, timeout);                                 \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)
