// The browser's side of the review close channel against a local server in this
// process, as the case manager holds it: only the exact line closes, once.

#include "shared/reviewwindow/ReviewWindowProtocol.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

// Runs the client side of ReviewWindowProtocol against a QLocalServer in the same process and
// counts how often its close callback fires. initTestCase publishes the server's name in an
// environment variable; a test then connects, writes raw bytes through the accepted peer and
// compares m_closes. The server and that variable are shared by the tests, so the variable has to
// be set again after a test clears it.
class TestReviewCloseChannel : public QObject
{
    Q_OBJECT

    QLocalServer m_server;
    // Owned by m_server, whose child a socket from nextPendingConnection() is, so it is not
    // deleted here.
    QLocalSocket* m_peer = nullptr;
    std::unique_ptr<QObject> m_context;
    int m_closes = 0;

    // Connects a client through the environment and accepts it.
    void connectClient()
    {
        // Replacing the pointer destroys the previous connection's context before the count
        // restarts at 0.
        m_context = std::make_unique<QObject>();
        m_closes = 0;
        ReviewWindowProtocol::connectClient(true, m_context.get(), [this] { ++m_closes; });
        QVERIFY(m_server.waitForNewConnection(5000));
        m_peer = m_server.nextPendingConnection();
        QVERIFY(m_peer);
    }

    void send(const QByteArray& bytes)
    {
        m_peer->write(bytes);
        m_peer->flush();
        // Turns the event loop that client and server share: without it a row expecting 0 would
        // pass before the client had read anything. It also keeps successive pieces apart.
        QTest::qWait(200);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen(QStringLiteral("qxv-review-test-") + QUuid::createUuid().toString(QUuid::Id128)));
        qputenv(ReviewWindowProtocol::ServerEnvironmentVariable, m_server.fullServerName().toLocal8Bit());
    }

    void onlyTheExactLineCloses_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<int>("closes");
        QTest::newRow("the command") << QList<QByteArray>{"close-review\n"} << 1;
        QTest::newRow("the command in two pieces") << QList<QByteArray>{"close-", "review\n"} << 1;
        QTest::newRow("without its line feed") << QList<QByteArray>{"close-review"} << 0;
        QTest::newRow("ended by CR LF") << QList<QByteArray>{"close-review\r\n"} << 0;
        QTest::newRow("another line") << QList<QByteArray>{"close\n"} << 0;
        // 67 filler bytes plus the 13 of the command with its line feed make 80: ending in the
        // command is not enough.
        QTest::newRow("a line of 80 bytes") << QList<QByteArray>{QByteArray(67, 'x') + "close-review\n"} << 0;
        QTest::newRow("the command twice") << QList<QByteArray>{"close-review\n", "close-review\n"} << 1;
    }

    void onlyTheExactLineCloses()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(int, closes);
        connectClient();
        for (const QByteArray& piece : pieces)
            send(piece);
        QCOMPARE(m_closes, closes);
        if (closes > 0)
            QTRY_COMPARE(m_peer->state(), QLocalSocket::UnconnectedState);
    }

    // Two lines in one delivery: the second waits for the next arrival of data.
    void aFurtherLineWaitsForMoreData()
    {
        connectClient();
        send("unknown\nclose-review\n");
        QCOMPARE(m_closes, 0);
        // This byte ends no line; its arrival makes the client read on, and the count goes from 0
        // to 1.
        send("x");
        QCOMPARE(m_closes, 1);
    }

    void nothingWithoutServerOrWhenDisabled()
    {
        QObject context;
        int closes = 0;
        ReviewWindowProtocol::connectClient(false, &context, [&closes] { ++closes; });
        // The variable is still set here, so the false argument alone keeps the client from
        // connecting.
        QVERIFY(!m_server.waitForNewConnection(300));
        const QByteArray name = qgetenv(ReviewWindowProtocol::ServerEnvironmentVariable);
        qunsetenv(ReviewWindowProtocol::ServerEnvironmentVariable);
        ReviewWindowProtocol::connectClient(true, &context, [&closes] { ++closes; });
        QVERIFY(context.findChildren<QLocalSocket*>().isEmpty());
        qputenv(ReviewWindowProtocol::ServerEnvironmentVariable, name);
        QCOMPARE(closes, 0);
    }
};

QTEST_MAIN(TestReviewCloseChannel)
#include "tst_review_close_channel.moc"
