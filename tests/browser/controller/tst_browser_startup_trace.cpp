// The start-up trace writer and its handlers, the addresses it reduces to an
// origin, the bounded drain of the authentication shutdown, the signals that
// end a session and the hard stop of an end from outside, and the disk-space
// rule of long page shots. Records are read back from the log as the message
// handler receives them.

#include "browser/controller/BrowserShutdown.h"
#include "browser/controller/BrowserStartupTrace.h"
#include "browser/controller/CaptureDiskSpace.h"
#include "browser/controller/Kalvent.h"
#include "browser/controller/ReviewFileUtils.h"
#include "shared/programend/SessionEndSignals.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Both lists are globals because a Qt message handler is a plain function pointer and can't carry
// state of its own. A message that isn't a JSON object is still appended, as an empty object, so
// the count of records holds while the checks on its members fail.
QList<QJsonObject> capturedRecords;
// Other lines: the message type and the text.
QList<QPair<QtMsgType, QString>> capturedLines;

// While installed, this takes the place of the handler that was active before and passes nothing
// on to it, so messages logged during a test end up in the two lists only.
void captureStartupRecords(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // QByteArray compares the text of the category; comparing the two char pointers directly would
    // compare addresses.
    if (context.category && QByteArray(context.category) == "quorvex.browser.startup")
        capturedRecords.append(QJsonDocument::fromJson(message.toUtf8()).object());
    else
        capturedLines.append({type, message});
}

// Only the clock, the acquisition and the view are set here. The counters keep the values of a
// fresh trace: the tests below expect the first sequence to be 1 and the navigation number before
// any start to be 0.
QSharedPointer<BrowserStartupTrace> newTrace()
{
    auto trace = QSharedPointer<BrowserStartupTrace>::create();
    trace->elapsed.start();
    trace->acquisitionId = QStringLiteral("A-20261217-100000000UTC");
    trace->viewNumber = 1;
    return trace;
}

BrowserStartupLoad load(int status, const QVariantMap& tls = {}, int errorCode = 0)
{
    BrowserStartupLoad result;
    result.url = QUrl(QStringLiteral("https://Fixture.Test:8443/page?q=1"));
    result.status = status;
    result.errorCode = errorCode;
    result.tls = tls;
    return result;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once for each row.
class TestBrowserStartupTrace : public QObject
{
    Q_OBJECT

    QtMessageHandler m_previous = nullptr;

private slots:
    // Runs before each test and before each row of a table, so counts such as "exactly one line"
    // start from empty lists.
    void init()
    {
        capturedRecords.clear();
        capturedLines.clear();
        m_previous = qInstallMessageHandler(captureStartupRecords);
    }

    // Qt Test calls this after a failed test too, so the capturing handler doesn't stay installed
    // beyond its test.
    void cleanup() { qInstallMessageHandler(m_previous); }

    // For web and web socket addresses the scheme, host and port stay; user, password, path, query
    // and fragment go. Hosts come out in lower case and in their ASCII form, as bücher.test
    // becomes xn--bcher-kva.test. For data and file addresses only the scheme is kept.
    void sanitizedUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("logged");
        QTest::newRow("web address with everything") << "HTTPS://User:pw@Fixture.Test:8443/a?b#c"
                                                     << "https://fixture.test:8443";
        QTest::newRow("no port") << "http://Fixture.Test/a?b#c"
                                 << "http://fixture.test";
        QTest::newRow("web socket") << "WSS://Host.Test:9/x"
                                    << "wss://host.test:9";
        QTest::newRow("international host") << "https://bücher.test/x"
                                            << "https://xn--bcher-kva.test";
        // One slash after the scheme starts a path, not a host, so there is no origin to log and a
        // marker stands in its place.
        QTest::newRow("web scheme without host") << "http:/path/only"
                                                 << "http:(no-host)";
        QTest::newRow("data") << "data:text/html,<p>secret</p>"
                              << "data:(redacted)";
        QTest::newRow("file") << "file:///home/user/secret.html"
                              << "file:(redacted)";
        QTest::newRow("about:blank") << "about:blank"
                                     << "about:blank";
        // Without a scheme the whole text is replaced, since even the file name would be part of a
        // path.
        QTest::newRow("relative") << "page.html?token=1"
                                  << "(relative-url-redacted)";
        QTest::newRow("empty") << ""
                               << "(empty)";
    }

    void sanitizedUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, logged);
        QCOMPARE(BrowserStartupDiagnostics::sanitizedUrl(QUrl(url, QUrl::TolerantMode)), logged);
    }

    // The bracket of the IPv6 host is never closed, so QUrl rejects the address. The result has
    // its own marker, distinct from the one for an empty address.
    void invalidUrl()
    {
        QCOMPARE(BrowserStartupDiagnostics::sanitizedUrl(QUrl(QStringLiteral("http://[::1"))),
                 QStringLiteral("(invalid)"));
    }

    // The 64th record only says that the limit was reached; nothing follows.
    void recordsStopAtTheLimit()
    {
        const QSharedPointer<BrowserStartupTrace> trace = newTrace();
        // Of 66 calls, those with i from 0 to 62 write 63 full records, i = 63 writes the notice
        // of the limit, and the last two write nothing. Each call also passes a "sequence" of
        // 1000, which must not displace the trace's own number.
        for (int i = 0; i < 66; ++i)
            writeBrowserStartup(trace, nullptr, QStringLiteral("stage-%1").arg(i),
                                {{QStringLiteral("extra"), i}, {QStringLiteral("sequence"), 1000}});
        QCOMPARE(capturedRecords.size(), 64);
        for (int i = 0; i < 64; ++i) {
            const QJsonObject& record = capturedRecords.at(i);
            QCOMPARE(record.value(QStringLiteral("sequence")).toInt(), i + 1);
            QCOMPARE(record.value(QStringLiteral("event")).toString(), QStringLiteral("browser_startup"));
            QCOMPARE(record.value(QStringLiteral("view")).toInt(), 1);
            // With a null second argument there is no profile or current page to describe: the
            // profile gets a fixed word and the origin is left out.
            QCOMPARE(record.value(QStringLiteral("profile")).toString(), QStringLiteral("unassigned"));
            QVERIFY(!record.contains(QStringLiteral("current_origin")));
        }
        // Index 62 is the 63rd record, the last one that still carries the members its caller
        // passed.
        QCOMPARE(capturedRecords.at(62).value(QStringLiteral("extra")).toInt(), 62);
        const QJsonObject last = capturedRecords.last();
        QCOMPARE(last.value(QStringLiteral("stage")).toString(), QStringLiteral("logging-limit-reached"));
        QVERIFY(!last.contains(QStringLiteral("extra")));
        // The counter stays at 64 after the two dropped calls, so it counts written records, not
        // calls.
        QCOMPARE(trace->recordCount, 64);
    }

    // Loads are traced for the first three navigations; later ones only when they fail.
    void loadsTracedForThreeNavigations()
    {
        const QSharedPointer<BrowserStartupTrace> trace = newTrace();
        // Navigations 1 to 3 give a start and a success each, which makes the six records below.
        // The fourth is counted but writes nothing.
        for (int navigation = 1; navigation <= 4; ++navigation) {
            traceLoadingChanged(trace, nullptr, load(BrowserStartupLoad::Started));
            traceLoadingChanged(trace, nullptr, load(BrowserStartupLoad::Succeeded));
        }
        QCOMPARE(trace->navigationCount, 4);
        QCOMPARE(capturedRecords.size(), 6);
        // No new start comes before this failure, so it belongs to navigation 4 and is written
        // although that number is past the limit.
        traceLoadingChanged(trace, nullptr, load(BrowserStartupLoad::Failed, {}, -105));
        QCOMPARE(capturedRecords.size(), 7);
        const QJsonObject failed = capturedRecords.last();
        QCOMPARE(failed.value(QStringLiteral("status")).toString(), QStringLiteral("failed"));
        QCOMPARE(failed.value(QStringLiteral("status_code")).toInt(), 3);
        QCOMPARE(failed.value(QStringLiteral("navigation")).toInt(), 4);
        QCOMPARE(failed.value(QStringLiteral("requested_origin")).toString(),
                 QStringLiteral("https://fixture.test:8443"));
        QVERIFY(failed.contains(QStringLiteral("navigation_elapsed_ms")));
        // An empty TLS map gives only this flag. The members listed below are left out altogether
        // and not filled with defaults, so a reader can tell "unknown" from "false".
        QCOMPARE(failed.value(QStringLiteral("tls_info_available")).toBool(), false);
        for (const char* key : {"tls_navigation_id", "tls_net_error", "committed", "response_cached", "remote_endpoint",
                                "connection_info", "tls_version"})
            QVERIFY2(!failed.contains(QLatin1String(key)), key);
    }

    // The trace has seen no start, so its navigation timer never ran. The elapsed time is left out
    // because a QElapsedTimer that wasn't started has no meaningful value; the failure itself is
    // still recorded, under navigation 0.
    void noNavigationTimerBeforeTheFirstStart()
    {
        traceLoadingChanged(newTrace(), nullptr, load(BrowserStartupLoad::Failed));
        QCOMPARE(capturedRecords.size(), 1);
        QVERIFY(!capturedRecords.first().contains(QStringLiteral("navigation_elapsed_ms")));
        QCOMPARE(capturedRecords.first().value(QStringLiteral("navigation")).toInt(), 0);
    }

    void tlsMembersCutAndDefaulted()
    {
        const QSharedPointer<BrowserStartupTrace> trace = newTrace();
        // The texts are longer than their limits: 300 and 200 characters are cut to 128, and 40 to
        // 32. The navigation id of 2^40 doesn't fit in 32 bits, so narrowing it to an int on the
        // way would show. The error code -3 goes with a success only to make the fallback visible.
        traceLoadingChanged(trace, nullptr,
                            load(BrowserStartupLoad::Succeeded,
                                 {{QStringLiteral("remoteEndpoint"), QString(300, QLatin1Char('r'))},
                                  {QStringLiteral("connectionInfo"), QString(200, QLatin1Char('c'))},
                                  {QStringLiteral("tlsVersion"), QString(40, QLatin1Char('v'))},
                                  {QStringLiteral("navigationId"), qint64(1) << 40}},
                                 -3));
        // value(0) yields an empty object when nothing was captured, so the test fails at a
        // comparison instead of stopping on an index out of range.
        const QJsonObject record = capturedRecords.value(0);
        QCOMPARE(record.value(QStringLiteral("tls_info_available")).toBool(), true);
        QCOMPARE(record.value(QStringLiteral("remote_endpoint")).toString(), QString(128, QLatin1Char('r')));
        QCOMPARE(record.value(QStringLiteral("connection_info")).toString(), QString(128, QLatin1Char('c')));
        QCOMPARE(record.value(QStringLiteral("tls_version")).toString(), QString(32, QLatin1Char('v')));
        QCOMPARE(record.value(QStringLiteral("tls_navigation_id")).toVariant().toLongLong(), qint64(1) << 40);
        // Absent keys take the load's error code and false.
        QCOMPARE(record.value(QStringLiteral("tls_net_error")).toInt(), -3);
        // The default of true is what a missing key would return, so this passes only when the key
        // was written with the value false.
        QCOMPARE(record.value(QStringLiteral("committed")).toBool(true), false);
        QCOMPARE(record.value(QStringLiteral("response_cached")).toBool(true), false);
    }

    void terminationRecorded()
    {
        // Two different numbers are used so that a swap of termination status and exit code would
        // be noticed.
        traceRenderProcessTerminated(newTrace(), nullptr, 2, 11);
        QCOMPARE(capturedRecords.size(), 1);
        QCOMPARE(capturedRecords.first().value(QStringLiteral("stage")).toString(),
                 QStringLiteral("render-process-terminated"));
        QCOMPARE(capturedRecords.first().value(QStringLiteral("termination_status")).toInt(), 2);
        QCOMPARE(capturedRecords.first().value(QStringLiteral("exit_code")).toInt(), 11);
    }

    // Finishes at once when nothing is pending; otherwise after the time-out,
    // reporting what is still pending. Exactly one completion either way.
    void drainEndsOnce_data()
    {
        QTest::addColumn<int>("pending");
        QTest::newRow("nothing pending") << 0;
        QTest::newRow("operations stay pending") << 2;
    }

    void drainEndsOnce()
    {
        QFETCH(int, pending);
        // The three results start at values the callback must change: 0 calls, a count of -1, and
        // a flag opposite to the expected one. With 2 pending, for example, the flag starts as
        // false and must end as true.
        int calls = 0;
        int reported = -1;
        bool stillPending = !pending;
        QObject owner;
        // The callback writes to locals by reference. The drain is a child of owner, which is
        // declared after those locals and so is destroyed before them, taking a remaining drain
        // with it.
        auto* drain = new WebAuthnShutdownDrain([pending] { return pending; },
                                                [&](int count, bool still, qint64) {
                                                    ++calls;
                                                    reported = count;
                                                    stillPending = still;
                                                },
                                                300, 20, &owner);
        drain->start();
        // With nothing pending the completion must already have come inside start(), before the
        // event loop has run again.
        if (!pending)
            QCOMPARE(calls, 1);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
        // Gives a second completion the time to show up; the count is then checked once more.
        QTest::qWait(100);
        QCOMPARE(calls, 1);
        QCOMPARE(reported, pending);
        QCOMPARE(stillPending, pending > 0);
    }

    // How the drain ended is logged on the shutdown category: drained, or a
    // warning with what was still pending.
    void shutdownOutcomeLogged_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        // The quotes around the acquisition are part of the logged line, as QDebug writes a
        // QString in quotes.
        QTest::newRow("drained") << 0 << int(QtInfoMsg)
                                 << "Authentication shutdown drained acquisition \"A-1\" elapsedMs 40";
        QTest::newRow("still pending")
            << 2 << int(QtWarningMsg)
            << "Windows authentication did not finish after cancellation; continuing browser shutdown without "
               "waiting for the native worker acquisition \"A-1\" pendingNativeOperations 2 elapsedMs 40";
    }

    void shutdownOutcomeLogged()
    {
        QFETCH(int, pending);
        QFETCH(int, type);
        QFETCH(QString, line);
        BrowserShutdown::completeBrowserShutdown(QStringLiteral("A-1"), pending, pending > 0, 40);
        QCOMPARE(capturedLines.size(), 1);
        QCOMPARE(int(capturedLines.first().first), type);
        QCOMPARE(capturedLines.first().second, line);
    }

    // Each end signal reaches the interface thread, SIGTERM also when the
    // process started with it ignored; SIGHUP and SIGINT that the start ignored
    // (nohup, a background job) stay ignored, also over a library's handler put
    // in their place (Firebird's client does so at its first attach).
    void endSignalsReachTheInterfaceThread_data()
    {
        // The first column is the state set up before the start is noted, the second the signals
        // that must arrive, in the order they are raised.
        QTest::addColumn<QList<int>>("ignoredAtStart");
        QTest::addColumn<QList<int>>("received");
        QTest::newRow("none ignored") << QList<int>{} << QList<int>{SIGTERM, SIGHUP, SIGINT};
        QTest::newRow("all ignored") << QList<int>{SIGTERM, SIGHUP, SIGINT} << QList<int>{SIGTERM};
    }

    void endSignalsReachTheInterfaceThread()
    {
        QFETCH(QList<int>, ignoredAtStart);
        QFETCH(QList<int>, received);
        // Sets the dispositions as a parent process could have passed them on, for each row anew.
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            std::signal(signal, ignoredAtStart.contains(signal) ? SIG_IGN : SIG_DFL);
        // Must come before the handlers below are put in place: afterwards an ignored SIGHUP or
        // SIGINT could no longer be recognised from its current disposition.
        SessionEndSignals::noteStartDispositions();
        // Plays the library's handler. If install() left it in place, raising the signal would
        // abort the whole test program, in the row with ignored signals as well.
        for (const int signal : {SIGHUP, SIGINT})
            std::signal(signal, [](int) { std::abort(); });
        SessionEndSignals endSignals;
        QString error;
        QVERIFY2(endSignals.install(&error), qPrintable(error));
        QList<int> seen;
        // Connected before the first signal is raised, so that none can be missed.
        connect(&endSignals, &SessionEndSignals::received, this, [&seen](int signal) { seen.append(signal); });
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            QCOMPARE(std::raise(signal), 0);
        // Waits only for the number of signals; which ones came, and in what order, is compared
        // after the extra wait.
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), received.size(), 10000);
        // Nothing more comes.
        QTest::qWait(100);
        QCOMPARE(seen, received);
        // The names that the end reason stores.
        QCOMPARE(SessionEndSignals::name(SIGTERM), QStringLiteral("SIGTERM"));
        QCOMPARE(SessionEndSignals::name(SIGHUP), QStringLiteral("SIGHUP"));
        QCOMPARE(SessionEndSignals::name(SIGINT), QStringLiteral("SIGINT"));
    }

    // A process whose interface thread is held up still ends at the hard stop,
    // with the code of an end cut short.
    void hardStopEndsAHeldProcess()
    {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child never returns to an event loop, so the stop has to work without one. The
            // endless loop also keeps the child from going on with the remaining tests, since
            // pause() returns after a handled signal.
            BrowserShutdown::startHardStop(200);
            for (;;)
                ::pause();
        }
        int status = 0;
        // WNOHANG makes each poll return at once. waitpid gives the child's id a single time, when
        // it collects the ended process, and qWaitFor stops at that first success.
        const bool ended = QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 30000);
        // The child is killed and collected before the check, because a failing QVERIFY leaves the
        // function and would leave the process behind.
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        QVERIFY(ended);
        // The exit code has a meaning only after a normal exit; a child ended by a signal fails
        // here.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), BrowserShutdown::OverdueExitCode);
    }

    // Only a regular file of at least one byte is an artifact; anything else is
    // logged with its label and path.
    void nonEmptyArtifact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one byte") << "page.mhtml" << QByteArray("x") << true;
        QTest::newRow("empty file") << "empty.mhtml" << QByteArray() << false;
        QTest::newRow("folder") << "folder" << QByteArray() << false;
        QTest::newRow("missing") << "missing.mhtml" << QByteArray() << false;
    }

    void nonEmptyArtifact()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        // Each row gets a new folder, which is removed with its content when the row ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (name == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (name != QLatin1String("missing.mhtml")) {
            // The file object ends with this block, which flushes and closes it. Without that, the
            // one byte could still be in the buffer when the size is checked. For the empty row,
            // opening alone creates the file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(Kalvent::isNonEmptyArtifact(path, QStringLiteral("page archive")), accepted);
        // An accepted file must not log anything; a refused one gives exactly one critical line.
        if (accepted) {
            QVERIFY(capturedLines.isEmpty());
            return;
        }
        QCOMPARE(capturedLines.size(), 1);
        QCOMPARE(capturedLines.first().first, QtCriticalMsg);
        QCOMPARE(capturedLines.first().second, QStringLiteral("Kalvent failed to create page archive: ") + path);
    }

    void requiredDiskSpace_data()
    {
        // The requirement is three times the folder, capped at this value. 3 × 6148914691236517205
        // is exactly 2^64 - 1; one byte more would give 2^64 + 2, which would wrap round to 2 and
        // make a huge folder look tiny.
        constexpr quint64 largest = std::numeric_limits<quint64>::max();
        QTest::addColumn<quint64>("folder");
        QTest::addColumn<quint64>("required");
        QTest::newRow("empty folder") << quint64(0) << quint64(0);
        QTest::newRow("three times") << quint64(1000) << quint64(3000);
        QTest::newRow("largest that fits") << quint64(6148914691236517205ULL) << largest;
        QTest::newRow("beyond") << quint64(6148914691236517206ULL) << largest;
    }

    void requiredDiskSpace()
    {
        QFETCH(quint64, folder);
        QFETCH(quint64, required);
        QCOMPARE(CaptureDiskSpace::requiredBytesFor(folder), required);
    }

    void enoughDiskSpace()
    {
        // The members are a flag, the bytes required and the bytes available. Equal amounts are
        // enough, one byte short is not, and a false flag refuses even when nothing is required.
        QVERIFY(CaptureDiskSpace::hasEnoughSpace({true, 100, 100}));
        QVERIFY(!CaptureDiskSpace::hasEnoughSpace({true, 101, 100}));
        QVERIFY(!CaptureDiskSpace::hasEnoughSpace({false, 0, 100}));
        // A negative amount available is refused although 0 is required. Converted to unsigned
        // first, -1 would become the largest number and pass.
        QVERIFY(!CaptureDiskSpace::hasEnoughSpace({true, 0, -1}));
        // The capped requirement exceeds whatever a signed amount can hold, so it is never met.
        // Converted to signed instead, it would become -1 and pass.
        QVERIFY(!CaptureDiskSpace::hasEnoughSpace(
            {true, std::numeric_limits<quint64>::max(), std::numeric_limits<qint64>::max()}));
    }

    // File URLs are decoded, so %20 becomes a space, and backslashes become slashes. The drive
    // letter in C:\data must not be taken for a URL scheme, as an address with another scheme
    // gives an empty path.
    void localFilePath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("file URL") << "file:///data/A/Video%201.mp4"
                                  << "/data/A/Video 1.mp4";
        QTest::newRow("plain path") << "/data/A/video.mp4"
                                    << "/data/A/video.mp4";
        QTest::newRow("backslashes") << "C:\\data\\v.mp4"
                                     << "C:/data/v.mp4";
        QTest::newRow("other scheme") << "https://example.test/v.mp4"
                                      << "";
    }

    void localFilePath()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QCOMPARE(ReviewFileUtils::localFilePath(text), path);
    }
};

// Provides a main with a QCoreApplication, whose event loop the waits above rely on, and needs no
// display. The include after it brings in the meta-object code of the class, which is declared in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestBrowserStartupTrace)
#include "tst_browser_startup_trace.moc"
