// Turning a recorder connection away.

#include "browser/recording/RecorderIpcServer.h"

#include <QLocalSocket>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

class TestRecorderIpcReject : public QObject
{
    Q_OBJECT

private slots:
    void rejectAbortsAndDeletes()
    {
        // QSignalSpy keeps signal arguments as QVariant, so the socket pointer type is registered
        // before the spy on connectionWaiting is built.
        qRegisterMetaType<QLocalSocket*>();
        RecorderIpcServer server;
        QVERIFY(server.listen("qxv-test-" + QUuid::createUuid().toString(QUuid::Id128)));
        QSignalSpy waiting(&server, &RecorderIpcServer::connectionWaiting);

        QLocalSocket client;
        client.connectToServer(server.fullServerName());
        QVERIFY(client.waitForConnected(5000));
        QTRY_COMPARE(waiting.count(), 1);
        // This is the server's end of the connection. The QPointer turns null when the socket
        // object is destroyed, which lets the test tell a deferred deletion from an immediate one.
        QPointer<QLocalSocket> socket = waiting.first().first().value<QLocalSocket*>();
        QVERIFY(server.isWaitingForAuthentication(socket));

        // Announced before the call because reject() logs while it runs; an announced message that
        // never comes fails the test.
        QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: invalid authentication");
        server.reject(socket, "invalid authentication");
        QVERIFY(!server.isWaitingForAuthentication(socket));
        QVERIFY(socket); // deleted on the event loop, not at once

        // A second call for a socket no longer waiting still logs once more and aborts.
        QTest::ignoreMessage(QtWarningMsg, "Recorder IPC connection rejected: extra connection");
        server.reject(socket, "extra connection");

        // QTRY_VERIFY runs the event loop, which carries out the deferred deletion; the client
        // then sees its connection closed.
        QTRY_VERIFY(socket.isNull());
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    }
};

QTEST_GUILESS_MAIN(TestRecorderIpcReject)
#include "tst_recorder_ipc_reject.moc"
