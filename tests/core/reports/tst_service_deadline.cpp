// The deadline of a service request, against loopback sockets: one that never
// answers, one that answers at once and a port that refuses the connection.

#include "core/reports/ServiceRequestDeadline.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// Accepts connections and reads them; answers only when asked to.
class DeadlineTestServer : public QTcpServer
{
public:
    explicit DeadlineTestServer(bool answer) : m_answer(answer)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (m_answer)
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort())); }

private:
    bool m_answer;
};

QString deadlineText(QNetworkReply* reply)
{
    return reply->property(ServiceRequestDeadline::ErrorProperty).toString();
}

bool waitFinished(QNetworkReply* reply, int milliseconds)
{
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(milliseconds);
}

} // namespace

class TestServiceDeadline : public QObject
{
    Q_OBJECT

private slots:
    void propertyName() { QCOMPARE(QByteArray(ServiceRequestDeadline::ErrorProperty), "velmoServiceDeadlineError"); }

    // A silent service: the reply is aborted at its deadline, the message is on
    // the reply and in the log.
    void silentServiceTimesOut()
    {
        DeadlineTestServer server(false);
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url())));
        QTest::ignoreMessage(QtWarningMsg, "Telemetry request timed out after 300 ms");
        ServiceRequestDeadline::arm(reply.get(), 300, QStringLiteral("Telemetry"));
        QVERIFY(waitFinished(reply.get(), 10000));
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(deadlineText(reply.get()), QStringLiteral("Telemetry request timed out after 300 ms"));
    }

    // Replies that finish in time, with an answer or with another network error,
    // carry no deadline message, and their timer never fires afterwards.
    void finishedInTimeIsNotMarked_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("answered") << false;
        QTest::newRow("connection refused") << true;
    }

    void finishedInTimeIsNotMarked()
    {
        QFETCH(bool, refused);
        DeadlineTestServer server(true);
        QUrl url = server.url();
        if (refused) {
            server.close();
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            url.setPort(probe.serverPort());
            probe.close();
        }
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        ServiceRequestDeadline::arm(reply.get(), 400, QStringLiteral("Cloud report"));
        QVERIFY(waitFinished(reply.get(), 10000));
        QCOMPARE(reply->error() == QNetworkReply::NoError, !refused);
        QTest::qWait(600);
        QVERIFY(deadlineText(reply.get()).isEmpty());
        const auto timers = reply->findChildren<QTimer*>();
        for (QTimer* timer : timers)
            QVERIFY(!timer->isActive());
    }

    // Arming a finished reply creates nothing; a reply deleted before its
    // deadline takes its timer with it.
    void finishedAndDeletedReplies()
    {
        DeadlineTestServer server(true);
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> done(manager.get(QNetworkRequest(server.url())));
        QVERIFY(waitFinished(done.get(), 10000));
        const qsizetype timersBefore = done->findChildren<QTimer*>().size();
        ServiceRequestDeadline::arm(done.get(), 10, QStringLiteral("Cloud report"));
        QCOMPARE(done->findChildren<QTimer*>().size(), timersBefore);

        DeadlineTestServer silent(false);
        QPointer<QNetworkReply> pending(manager.get(QNetworkRequest(silent.url())));
        const QList<QTimer*> own = pending->findChildren<QTimer*>();
        ServiceRequestDeadline::arm(pending, 200, QStringLiteral("Cloud report"));
        QPointer<QTimer> timer;
        for (QTimer* child : pending->findChildren<QTimer*>()) {
            if (!own.contains(child))
                timer = child;
        }
        QVERIFY(timer && timer->isActive() && timer->interval() == 200);
        pending->abort();
        delete pending;
        QVERIFY(!timer);
        QTest::qWait(400); // a timer that outlived its reply would fire here and crash
        ServiceRequestDeadline::arm(nullptr, 10, QStringLiteral("Cloud report"));
    }
};

QTEST_GUILESS_MAIN(TestServiceDeadline)
#include "tst_service_deadline.moc"
