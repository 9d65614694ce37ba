// The blocking GET and its reply time-out guard.

#include "core/network/NetworkUtil.h"
#include "core/network/ReplyTimeout.h"
#include "tests/support/StandinServer.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrentRun>

namespace {

// Accepts connections and answers after a delay (never when negative).
class SlowServer : public QTcpServer
{
public:
    explicit SlowServer(int delayMs) : m_delayMs(delayMs)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The socket stays open and silent as a child of the server, so the client sees a
                // connection but no byte until the server is destroyed.
                if (m_delayMs < 0)
                    continue;
                // The socket is the timer's context: if the server, and with it the socket, goes
                // away before the delay is over, the lambda is dropped instead of writing to a
                // deleted object. The delay counts from the accepted connection, and the request
                // itself is not read.
                QTimer::singleShot(m_delayMs, socket, [socket] {
                    socket->write("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nlate");
                    socket->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    int m_delayMs;
};

} // namespace

class TestGetResponse : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started with
    // still exists.
    StandinServer m_standin;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_standin.start(m_dir.filePath("standin"), &error), qPrintable(error));
    }

    // A level of -1 means that no log message is expected; otherwise it is the QtMsgType of the
    // one line that the call must log. The body only has to be contained in the answer.
    void answers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<int>("absence");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("level");
        const int fault = int(NetworkUtil::Absence::Fault);
        QTest::newRow("no bound") << "" << -1 << fault << int(QNetworkReply::NoError) << QByteArray("OK") << -1;
        QTest::newRow("bounded") << "" << 10000 << fault << int(QNetworkReply::NoError) << QByteArray("OK") << -1;
        // An HTTP error status still returns the body that the server sent.
        QTest::newRow("HTTP 404") << "missing" << -1 << fault << int(QNetworkReply::ContentNotFoundError)
                                  << QByteArray("\"error\": \"not found\"") << int(QtWarningMsg);
        // A document that a site need not have (its robots file): no fault.
        QTest::newRow("HTTP 404, absence normal")
            << "robots.txt" << 10000 << int(NetworkUtil::Absence::Normal) << int(QNetworkReply::ContentNotFoundError)
            << QByteArray("\"error\": \"not found\"") << int(QtInfoMsg);
    }

    void answers()
    {
        QFETCH(QString, path);
        QFETCH(int, timeoutMs);
        QFETCH(int, absence);
        QFETCH(int, error);
        QFETCH(QByteArray, body);
        QFETCH(int, level);
        // Starts with a value that no row expects, so a call that leaves it unset fails the
        // comparison.
        QNetworkReply::NetworkError received = QNetworkReply::UnknownNetworkError;
        // An expected message that does not come fails the test. The two 404 rows differ in the
        // level only through the absence argument: Fault gives a warning, Normal an info line.
        if (level >= 0)
            QTest::ignoreMessage(QtMsgType(level), QRegularExpression("^Network request failed; host=127.0.0.1 "
                                                                      "networkError=ContentNotFoundError path=/" +
                                                                      QRegularExpression::escape(path) + "$"));
        // Turns each other non-empty warning into a failure. Messages matched by ignoreMessage are
        // swallowed before this check, so the expected warning of the plain 404 row does not trip
        // it.
        QTest::failOnWarning(QRegularExpression("."));
        const QByteArray answer = NetworkUtil::GetResponse(m_standin.url(path).toString(), received, timeoutMs,
                                                           NetworkUtil::Absence(absence));
        QCOMPARE(int(received), error);
        QVERIFY2(answer.contains(body), answer.constData());
    }

    void timeouts_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<int>("error");
        // 0 is a real bound that ends the call at once, unlike -1, which waits as long as the
        // answer takes.
        QTest::newRow("time-out 0 on a slow server") << 2000 << 0 << int(QNetworkReply::OperationCanceledError);
        QTest::newRow("never answers, bounded") << -1 << 300 << int(QNetworkReply::OperationCanceledError);
        QTest::newRow("late answer without bound") << 300 << -1 << int(QNetworkReply::NoError);
    }

    void timeouts()
    {
        QFETCH(int, delayMs);
        QFETCH(int, timeoutMs);
        QFETCH(int, error);
        // The server lives on this thread, so the late answer can only be sent if GetResponse lets
        // events run while it waits.
        SlowServer server(delayMs);
        QNetworkReply::NetworkError received = QNetworkReply::NoError;
        QElapsedTimer timer;
        timer.start();
        // A host that does not answer is a fault also where absence is normal.
        if (error != QNetworkReply::NoError)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("networkError=OperationCanceledError"));
        const QByteArray answer =
            NetworkUtil::GetResponse(server.url(), received, timeoutMs, NetworkUtil::Absence::Normal);
        QCOMPARE(int(received), error);
        if (error == QNetworkReply::NoError)
            QCOMPARE(answer, "late");
        else
            QVERIFY(timer.elapsed() < 1500);
    }

    // Each call has its own manager, so it runs on pool threads too.
    void onWorkerThread()
    {
        // The URL is worked out here and captured by value, so the pool thread does not touch
        // m_standin.
        QFuture<QByteArray> future = QtConcurrent::run([url = m_standin.url().toString()] {
            QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
            const QByteArray body = NetworkUtil::GetResponse(url, error, 5000);
            return error == QNetworkReply::NoError ? body : QByteArray();
        });
        // Keeps this thread's events running while the worker is busy; result() is then read
        // without blocking.
        QTRY_VERIFY(future.isFinished());
        QCOMPARE(future.result(), "OK");
    }

    void guardCloseMode()
    {
        // This server never answers, so only the guard can end the reply.
        SlowServer server(-1);
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(server.url())));
        auto* guard = new ReplyTimeout(reply, 50, ReplyTimeout::Close);
        QSignalSpy timedOut(guard, &ReplyTimeout::timedout);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(timedOut.wait(5000));
        QVERIFY(guard->isTimedOut());
        // The reply may finish later than the guard's signal, hence the retrying check.
        QTRY_VERIFY(reply->isFinished());
        delete reply;
    }
};

QTEST_GUILESS_MAIN(TestGetResponse)
#include "tst_getresponse.moc"
