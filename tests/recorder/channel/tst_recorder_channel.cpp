// The recorder's end of the control channel against a python3 stand-in for
// the browser: the handshake it sends (its secret handed over, never in the
// recorder's environment block), the answers it refuses, the commands it reads (in the
// same packet as the answer, split, malformed, too long) and the exit codes.
// The recorder runs offscreen without a window: it records nothing, which is
// all the channel needs.

#include "tests/recorder/support/RecorderTestSupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using RecorderTest::FakeBrowser;
using RecorderTest::RecorderOptions;
using RecorderTest::RecorderRun;

namespace {

// The stop answer of a recording that holds no frame, as every one here.
const QByteArray EmptyStop = RecorderIpc::stopReplyLine(0, nullptr, true);

RecorderOptions offscreen()
{
    RecorderOptions options;
    options.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return options;
}

constexpr int ExitTimeoutMs = 20000;

} // namespace

class TestRecorderChannel : public QObject
{
    Q_OBJECT

private slots:
    // The handshake is exactly "QXVRECORDER/1 " + secret + line feed; commands
    // sent with the answer are handled; "STOP" is not "stop"; a command split
    // over two reads counts; stop is answered with the duration once; exit ends
    // the program with 0 a second later.
    void handshakeThenCommands()
    {
        QTemporaryDir folder;
        FakeBrowser browser;
        QVERIFY(browser.start(RecorderTest::socketPath()));
        RecorderRun recorder;
        RecorderOptions productExit = offscreen();
        productExit.exitDelayMs = -1; // the product's pause after "exit"
        recorder.start(folder.path(), browser.path(), RecorderTest::Secret, productExit);
        QVERIFY(browser.waitForConnection());
        QVERIFY(browser.waitForBytes("\n", 0, 15000));
        QCOMPARE(browser.received(), "QXVRECORDER/1 " + RecorderTest::Secret + "\n");
        const qsizetype handshake = browser.received().size();
        QCOMPARE(handshake, 79);
        // The secret came over the hand-over: the block /proc shows for the
        // recorder's life never held it.
        const QByteArray block =
            TestSupport::readBytes(QStringLiteral("/proc/%1/environ").arg(recorder.process().processId()));
        QVERIFY(block.contains(QByteArray(SessionVariables::SecretsDescriptor) + '='));
        QVERIFY(!block.contains(QByteArray(RecorderIpc::SecretName) + '='));
        QVERIFY(!block.contains(RecorderTest::Secret));

        browser.send(QByteArray(RecorderIpc::HandshakeAnswer) + RecorderIpc::actionLine(RecorderIpc::PauseAction) +
                     "{\"action\":\"STOP\"}\n|5|6\n");
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.logLines("Recorder mouse click received").isEmpty(), 15000);
        QVERIFY(recorder.logLines("Recorder Stop received").isEmpty());
        QCOMPARE(recorder.logLines("Recorder mouse click received").first().contains("global QPointF(5,6)"), true);

        browser.send("{\"action\":\"st");
        browser.waitFor([] { return false; }, 50); // two reads, not one
        browser.send("op\"}\n");
        QVERIFY(browser.waitForBytes(EmptyStop, handshake, 15000));
        const QByteArray answered = browser.received();
        QCOMPARE(answered.mid(handshake), EmptyStop);

        browser.send(RecorderIpc::actionLine(RecorderIpc::StopAction));
        QElapsedTimer exit;
        exit.start();
        browser.send(RecorderIpc::actionLine(RecorderIpc::ExitAction));
        QCOMPARE(recorder.waitForExit(ExitTimeoutMs), 0);
        QVERIFY2(exit.elapsed() >= 900, qPrintable(QString::number(exit.elapsed())));
        browser.waitFor([&] { return browser.peerClosed(); }, 5000);
        QCOMPARE(browser.received(), answered); // the second stop sent nothing
        QCOMPARE(recorder.logLines("Recorder Stop received").size(), 1);
    }

    void answers_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("minimumMs"); // the least time to the end (a time-out is the point)
        QTest::addColumn<int>("maximumMs");
        QTest::newRow("split over two reads") << QList<QByteArray>{"QXVREC", "ORDER/1 OK\n"} << false << true << 0 << 0;
        QTest::newRow("carriage return") << QList<QByteArray>{"QXVRECORDER/1 OK\r\n"} << false << false << 0 << 4000;
        QTest::newRow("another answer") << QList<QByteArray>{"QXVRECORDER/1 NO\n"} << false << false << 0 << 4000;
        QTest::newRow("129 bytes without a line feed")
            << QList<QByteArray>{QByteArray(129, 'Q')} << false << false << 0 << 4000;
        QTest::newRow("128 bytes without a line feed")
            << QList<QByteArray>{QByteArray(128, 'Q')} << false << false << 4500 << 15000;
        QTest::newRow("browser closes") << QList<QByteArray>{} << true << false << 0 << 4000;
    }

    // Everything but the exact answer ends the program with 2 and the warning;
    // 128 bytes without a line feed wait for the 5 s time-out, 129 do not.
    void answers()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(bool, close);
        QFETCH(bool, accepted);
        QFETCH(int, minimumMs);
        QFETCH(int, maximumMs);
        QTemporaryDir folder;
        FakeBrowser browser;
        QVERIFY(browser.start(RecorderTest::socketPath()));
        RecorderRun recorder;
        recorder.start(folder.path(), browser.path(), RecorderTest::Secret, offscreen());
        QVERIFY(browser.waitForBytes("\n", 0, 15000));
        QElapsedTimer elapsed;
        elapsed.start();
        for (const QByteArray& bytes : writes) {
            browser.send(bytes);
            browser.waitFor([] { return false; }, 50); // two reads, not one
        }
        if (close)
            browser.closeConnection();
        if (accepted) {
            browser.send(RecorderIpc::actionLine(RecorderIpc::StopAction));
            QVERIFY(browser.waitForBytes(EmptyStop, 79, 15000));
            browser.send(RecorderIpc::actionLine(RecorderIpc::ExitAction));
            QCOMPARE(recorder.waitForExit(ExitTimeoutMs), 0);
            return;
        }
        QCOMPARE(recorder.waitForExit(ExitTimeoutMs), RecorderIpc::ExitAuthenticationFailed);
        QVERIFY2(elapsed.elapsed() >= minimumMs && elapsed.elapsed() <= maximumMs,
                 qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(recorder.logLines("Recorder control channel authentication failed").size(), 1);
        QVERIFY(recorder.logLines("FFmpeg recorder using video encoder").isEmpty()); // nothing else started
    }

    void malformedCredentials_data()
    {
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<bool>("serverNamed");
        QTest::addColumn<QByteArray>("secretName");
        const QByteArray name(RecorderIpc::SecretName);
        QTest::newRow("upper-case secret") << RecorderTest::Secret.toUpper() << true << name;
        QTest::newRow("63 characters") << RecorderTest::Secret.chopped(1) << true << name;
        QTest::newRow("no server name") << RecorderTest::Secret << false << name;
        QTest::newRow("no secret hand-over") << RecorderTest::Secret << true << QByteArray();
        QTest::newRow("secret handed under another name") << RecorderTest::Secret << true << QByteArray("VELMO_TOKEN");
    }

    // Refused before any connection attempt.
    void malformedCredentials()
    {
        QFETCH(QByteArray, secret);
        QFETCH(bool, serverNamed);
        QFETCH(QByteArray, secretName);
        QTemporaryDir folder;
        FakeBrowser browser;
        QVERIFY(browser.start(RecorderTest::socketPath()));
        RecorderRun recorder;
        RecorderOptions options = offscreen();
        options.secretName = secretName;
        recorder.start(folder.path(), serverNamed ? browser.path() : QString(), secret, options);
        QCOMPARE(recorder.waitForExit(ExitTimeoutMs), RecorderIpc::ExitAuthenticationFailed);
        QCOMPARE(recorder.logLines("Recorder control channel authentication failed").size(), 1);
        browser.waitFor([] { return false; }, 100);
        QCOMPARE(browser.connections(), 0);
    }

    // A command that grows beyond 64 KiB without a line feed is dropped, the
    // recorder goes on and reads the next line; the browser closing its end
    // does not stop the recorder.
    void longCommandAndClosedChannel()
    {
        QTemporaryDir folder;
        FakeBrowser browser;
        QVERIFY(browser.start(RecorderTest::socketPath()));
        RecorderRun recorder;
        recorder.start(folder.path(), browser.path(), RecorderTest::Secret, offscreen());
        QVERIFY(browser.authenticate());
        browser.send(QByteArray(RecorderIpc::MaximumCommandLineBytes + 4096, '{'));
        browser.send("\n" + RecorderIpc::actionLine(RecorderIpc::StopAction));
        QVERIFY(browser.waitForBytes(EmptyStop, 79, 15000));
        browser.closeConnection();
        QVERIFY(!recorder.process().waitForFinished(1000));
        QCOMPARE(recorder.process().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestRecorderChannel)
#include "tst_recorder_channel.moc"
