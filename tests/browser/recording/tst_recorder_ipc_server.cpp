// The browser's recorder channel server: the handshake and every way a
// connection is turned away, one authenticated client only, and the real
// recorder program authenticating (or failing with a wrong secret).

#include "browser/recording/RecorderIpcServer.h"
#include "shared/recorderchannel/RecorderChannelProtocol.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <memory>

namespace {

// Sixty-four lower-case characters with letters among them, so that toUpper() yields a different
// secret of the same length.
const QByteArray Secret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// A fresh UUID for each server keeps a name from colliding with one left by an earlier test or a
// parallel run.
QString serverName()
{
    return QLatin1String(RecorderIpc::ServerNamePrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// Each test builds its own server through makeServer(), whose callback appends the authenticated
// socket to m_authenticated. The tests read that list to see whether, and with which socket, the
// handshake succeeded; everything runs on one thread, so the list only changes while an event loop
// runs.
class TestRecorderIpcServer : public QObject
{
    Q_OBJECT

    QList<QLocalSocket*> m_authenticated;

    // The list is emptied first, so a socket pointer from the previous test's server, which may be
    // gone by now, is never counted. The time-out is in milliseconds; handshake() shortens it for
    // the rows that must run into it.
    std::unique_ptr<RecorderIpcServer> makeServer(int timeoutMs = 5000)
    {
        m_authenticated.clear();
        auto server = std::make_unique<RecorderIpcServer>(
            Secret, [this](QLocalSocket* socket) { m_authenticated.append(socket); }, nullptr, timeoutMs);
        // A failed listen only warns here; the test then fails at its first check that needs a
        // connection.
        if (!server->listen(serverName()))
            qWarning() << "cannot listen" << server->errorString();
        return server;
    }

    // Waits up to 5 s but leaves the outcome to the caller, which judges it by the client's later
    // state. The client has no parent, so it is never among the server's QLocalSocket children
    // that the tests count.
    static std::unique_ptr<QLocalSocket> connectClient(const RecorderIpcServer& server)
    {
        auto client = std::make_unique<QLocalSocket>();
        client->connectToServer(server.fullServerName());
        client->waitForConnected(5000);
        return client;
    }

    // The recorder program against the server, its display offscreen: with the
    // window id 0 it captures nothing and records no frames.
    static void startRecorder(QProcess& recorder, const QString& folder, const QString& server,
                              const QByteArray& secret)
    {
        // The server name travels in the environment, while the secret is passed to
        // startWithSecrets() separately from it.
        QProcessEnvironment environment = TestSupport::programEnvironment(folder);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert(RecorderIpc::ServerEnvironment, server);
        TestSupport::startWithSecrets(
            recorder, environment, {{QByteArray(RecorderIpc::SecretName), secret}},
            TestSupport::binDir() + "/quorvex-recorder",
            {folder, "x11", folder + "/A-1-Video%03d.mp4", "0", "0", "0", "320", "240", "1", ""});
    }

private slots:
    // Each row lists the pieces to write in order and the reason the server must log for turning
    // the client away.
    void handshake_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<QByteArray>("rejection"); // empty: authenticated
        const QByteArray line = RecorderIpc::handshakeLine(Secret);
        QTest::newRow("whole line") << QList<QByteArray>{line} << QByteArray();
        // Pieces of 5 bytes, 40 bytes and the rest: only the last one holds the line feed, so the
        // server has to keep what it has read until the line is complete.
        QTest::newRow("split over three reads")
            << QList<QByteArray>{line.left(5), line.mid(5, 40), line.mid(45)} << QByteArray();
        // Only the last character differs, 'f' turned into 'e', so a comparison that stopped short
        // of the end would let this secret through.
        QByteArray other = Secret;
        other[63] = 'e';
        QTest::newRow("wrong secret") << QList<QByteArray>{RecorderIpc::handshakeLine(other)}
                                      << QByteArray("invalid authentication");
        QTest::newRow("upper-case secret")
            << QList<QByteArray>{RecorderIpc::handshakeLine(Secret.toUpper())} << QByteArray("invalid authentication");
        // chopped(1) takes off the line feed, so the carriage return lands between the secret and
        // the line feed and counts as part of the line.
        QTest::newRow("carriage return") << QList<QByteArray>{line.chopped(1) + "\r\n"}
                                         << QByteArray("invalid authentication");
        QTest::newRow("wrong prefix") << QList<QByteArray>{"QXVRECORDER/2 " + Secret + "\n"}
                                      << QByteArray("invalid authentication");
        // Sixty-three characters, each of them right: a matching beginning is not enough.
        QTest::newRow("secret missing a byte")
            << QList<QByteArray>{RecorderIpc::handshakeLine(Secret.chopped(1))} << QByteArray("invalid authentication");
        // This row and the next fix the limit from both sides: 128 bytes without a line feed may
        // still be waiting for their end, while one byte more is refused for its size.
        QTest::newRow("129 bytes without a line feed")
            << QList<QByteArray>{QByteArray(129, 'a')} << QByteArray("authentication message too large");
        QTest::newRow("128 bytes without a line feed")
            << QList<QByteArray>{QByteArray(128, 'a')} << QByteArray("authentication timeout");
        // With no pieces the write loop below does not run at all, so only the server's timer can
        // end the connection.
        QTest::newRow("nothing") << QList<QByteArray>{} << QByteArray("authentication timeout");
    }

    // Plays the pieces of one row to a new server. An accepted row must use up the server: secret
    // dropped, listening ended, answer sent. A refused row must leave the secret in place and send
    // the client nothing.
    void handshake()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(QByteArray, rejection);
        // A short time-out: "128 bytes" must wait for it, not be refused at once.
        const auto server = makeServer(rejection == "authentication timeout" ? 600 : 5000);
        const auto client = connectClient(*server);
        if (!rejection.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: " + rejection);
        QElapsedTimer elapsed;
        elapsed.start();
        // The flush and 20 ms of event loop after each piece give the server the chance to read it
        // by itself; written back to back, the pieces could arrive in a single read and the split
        // row would prove nothing.
        for (const QByteArray& bytes : writes) {
            client->write(bytes);
            client->flush();
            QTest::qWait(20);
        }
        if (rejection.isEmpty()) {
            QTRY_COMPARE(m_authenticated.size(), 1);
            QVERIFY(!server->holdsSecret());
            QVERIFY(!server->isListening());
            // The answer comes through the event loop after the callback has run, so it is waited
            // for; readAll() then also shows that nothing follows it.
            QTRY_VERIFY(client->canReadLine());
            QCOMPARE(client->readAll(), QByteArray(RecorderIpc::HandshakeAnswer));
            return;
        }
        // The 600 ms time-out of the short rows ends well within the 5 s that QTRY_COMPARE waits
        // by default.
        QTRY_COMPARE(client->state(), QLocalSocket::UnconnectedState);
        // The clock starts after the client has connected, when part of the server's 600 ms may
        // already have passed; hence the lower bound of 500.
        if (rejection == "authentication timeout")
            QVERIFY2(elapsed.elapsed() >= 500, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(m_authenticated.isEmpty());
        // A refusal must not use up the secret, or a stray client could keep the real recorder
        // out; realRecorderAuthenticates() depends on this.
        QVERIFY(server->holdsSecret());
        QCOMPARE(client->readAll(), QByteArray());
    }

    // Of two pending connections the one that first sends the right line is
    // handed over, the other is turned away; then the secret is gone and the
    // server refuses every new connection.
    void oneClientOnly()
    {
        const auto server = makeServer();
        const auto first = connectClient(*server);
        const auto second = connectClient(*server);
        // Both connections must have reached the server before either one writes. Otherwise the
        // second could authenticate while the first is not yet pending, and there would be nothing
        // to turn away.
        QTRY_COMPARE(server->findChildren<QLocalSocket*>().size(), 2);
        QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: recorder already authenticated");
        // The client that connected later sends the line, which shows that the handshake decides
        // and not the order of connecting.
        second->write(RecorderIpc::handshakeLine(Secret));
        QTRY_COMPARE(m_authenticated.size(), 1);
        QTRY_COMPARE(first->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(second->state(), QLocalSocket::ConnectedState);
        QVERIFY(!server->holdsSecret());
        QLocalSocket late;
        late.connectToServer(server->fullServerName());
        QVERIFY(!late.waitForConnected(1000));
    }

    // A fifth simultaneous pending connection is refused at once.
    void fifthPendingConnection()
    {
        const auto server = makeServer();
        std::vector<std::unique_ptr<QLocalSocket>> clients;
        for (int i = 0; i < 4; ++i)
            clients.push_back(connectClient(*server));
        // The fifth client may connect only once the server holds all four; before that, it could
        // itself be taken as one of the first four.
        QTRY_COMPARE(server->findChildren<QLocalSocket*>().size(), 4);
        QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: extra connection");
        const auto fifth = connectClient(*server);
        QTRY_COMPARE(fifth->state(), QLocalSocket::UnconnectedState);
        // The refusal concerns the newcomer alone, and the clients already pending keep their
        // places.
        for (const auto& client : clients)
            QCOMPARE(client->state(), QLocalSocket::ConnectedState);
    }

    // Calls reject() directly on a pending socket instead of provoking it with bad input. The
    // server's end is found as its only QLocalSocket child.
    void rejectAbortsAndDeletes()
    {
        const auto server = makeServer();
        const auto client = connectClient(*server);
        QTRY_COMPARE(server->findChildren<QLocalSocket*>().size(), 1);
        QPointer<QLocalSocket> socket = server->findChildren<QLocalSocket*>().first();
        QVERIFY(server->isPending(socket));
        QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: invalid authentication");
        server->reject(socket, "invalid authentication");
        // The socket stops being pending at once, although the object itself lives on until the
        // event loop deletes it.
        QVERIFY(!server->isPending(socket));
        QVERIFY(socket); // deleted on the event loop, not at once
        QTRY_VERIFY(socket.isNull());
        QTRY_COMPARE(client->state(), QLocalSocket::UnconnectedState);
    }

    // Clients with a wrong or an upper-case secret are turned away while the
    // real recorder still authenticates; it answers stop with its duration and
    // ends with 0 after exit.
    void realRecorderAuthenticates()
    {
        QTemporaryDir folder;
        const auto server = makeServer();
        // Here the first character differs, while the "wrong secret" row of handshake_data()
        // changes the last.
        QByteArray wrong = Secret;
        wrong[0] = '1';
        // Each round waits until its client is disconnected, so each announced warning belongs to
        // one refusal and the real recorder later meets no leftover pending client.
        for (const QByteArray& secret : {wrong, Secret.toUpper()}) {
            QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: invalid authentication");
            const auto rogue = connectClient(*server);
            rogue->write(RecorderIpc::handshakeLine(secret));
            QTRY_COMPARE(rogue->state(), QLocalSocket::UnconnectedState);
        }
        QProcess recorder;
        startRecorder(recorder, folder.path(), server->fullServerName(), Secret);
        // A real program has to load and connect first, which may take longer than the default
        // wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_authenticated.size(), 1, 15000);
        QLocalSocket* socket = m_authenticated.first();
        // The server has handed the socket over, so the test now plays the browser's part and
        // writes the action lines to it directly.
        socket->write(RecorderIpc::actionLine(RecorderIpc::StopAction));
        QTRY_VERIFY_WITH_TIMEOUT(socket->canReadLine(), 15000);
        // Stopped before it recorded anything: a recording without a frame.
        QCOMPARE(socket->readLine(), RecorderIpc::stopReplyLine(0, nullptr, true));
        socket->write(RecorderIpc::actionLine(RecorderIpc::ExitAction));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.state(), QProcess::NotRunning, 15000);
        QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
        QCOMPARE(recorder.exitCode(), 0);
    }

    // A recorder whose secret is not the server's is turned away; it says so and
    // ends with 2 within the channel's 5 s.
    void recorderWithWrongSecret()
    {
        QTemporaryDir folder;
        const auto server = makeServer();
        // The character at index 10 goes from 'a' to 'f'. Length and alphabet stay right, so only
        // the comparison with the server's secret can refuse it.
        QByteArray wrong = Secret;
        wrong[10] = 'f';
        QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: invalid authentication");
        QProcess recorder;
        QElapsedTimer elapsed;
        startRecorder(recorder, folder.path(), server->fullServerName(), wrong);
        QVERIFY(recorder.waitForStarted(10000));
        // Started once the process runs, so the time needed to launch it does not count towards
        // the 5 s bound.
        elapsed.start();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.state(), QProcess::NotRunning, 15000);
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(recorder.exitCode(), RecorderIpc::ExitAuthenticationFailed);
        QVERIFY(recorder.readAllStandardError().contains("Recorder control channel authentication failed"));
        QVERIFY(m_authenticated.isEmpty());
    }
};

// Local sockets need only an event loop, so the test runs without a display; the recorder gets its
// offscreen platform from startRecorder().
QTEST_GUILESS_MAIN(TestRecorderIpcServer)
#include "tst_recorder_ipc_server.moc"
