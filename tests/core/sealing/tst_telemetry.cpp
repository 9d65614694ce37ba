// Usage events posted to the stand-in's telemetry endpoint.

#include "core/sealing/Telemetry.h"
#include "tests/core/sealing/SealingTestSupport.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Event
{
    // A list of pairs keeps the order of arrival, which eventHeadersByAction compares too.
    QList<QPair<QString, QString>> headers;
    QJsonObject body;

    QStringList names() const
    {
        QStringList list;
        for (const auto& header : headers)
            if (header.first.startsWith("X-"))
                list << header.first;
        return list;
    }
    QString value(const QString& name) const
    {
        for (const auto& header : headers)
            if (header.first == name)
                return header.second;
        return {};
    }
};

} // namespace

class TestTelemetry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StandinServer m_standin;

    QList<Event> events()
    {
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(m_standin.url("telemetry/events"))));
        QEventLoop loop;
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // finished may already have been emitted, and a loop entered after that would wait for
        // good.
        if (!reply->isFinished())
            loop.exec();
        QList<Event> list;
        // Expects an array of objects whose headers are [name, value] pairs. An answer that is not
        // such an array gives an empty list.
        for (const QJsonValue& value : QJsonDocument::fromJson(reply->readAll()).array()) {
            Event event;
            for (const QJsonValue& header : value.toObject().value("headers").toArray())
                event.headers.append({header.toArray().at(0).toString(), header.toArray().at(1).toString()});
            event.body = value.toObject().value("body").toObject();
            list << event;
        }
        return list;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(SealingTest::startServices(m_dir.path(), m_standin, &error), qPrintable(error));
    }

    void eventHeadersByAction()
    {
        Telemetry telemetry(true, "main-hash", "browser-hash", "", "1.2.3", "machine-1", "");
        // A UUID in braces: 36 characters and the two braces.
        QCOMPARE(telemetry.sessionId.size(), 38);
        QVERIFY(telemetry.sessionId.startsWith('{'));
        QCOMPARE(telemetry.domainCode, QStringLiteral("QZCOM"));

        const qsizetype before = events().size();
        telemetry.send(Enums::TelemetryActionTypes::Start, {}, {}, false);
        telemetry.send(Enums::TelemetryActionTypes::Close, "bye", {}, false);
        telemetry.send(Enums::TelemetryActionTypes::NewCase, "case", "crash", false);
        telemetry.send(Enums::TelemetryActionTypes::NewTimestamp, "stamp", {}, true);
        QList<Event> received;
        // Events may still be under way after send, so the list is fetched until it has grown by
        // four.
        QTRY_VERIFY_WITH_TIMEOUT((received = events()).size() == before + 4, 10000);
        // With 3 earlier events and 7 now, entries 3 to 6 remain, in sending order.
        received = received.mid(before);

        QCOMPARE(received.at(0).names(),
                 QStringList({"X-apiauthkey", "X-domain", "X-uhwid", "X-SessionID", "X-version", "X-Hash_Launcher",
                              "X-Hash_Browser", "X-Hash_Main", "X-Action_type"}));
        QCOMPARE(received.at(0).value("X-apiauthkey"), SealingTest::TelemetryKey);
        QCOMPARE(received.at(0).value("X-SessionID"), telemetry.sessionId);
        QCOMPARE(received.at(0).value("X-Action_type"), QStringLiteral("Start"));
        QVERIFY(received.at(0).body.isEmpty());
        // Close leaves out the version and the three hashes that Start carries; NewCase below
        // drops the session id as well.
        QCOMPARE(received.at(1).names(),
                 QStringList({"X-apiauthkey", "X-domain", "X-uhwid", "X-SessionID", "X-Action_type"}));
        QCOMPARE(received.at(1).body, QJsonObject({{"X-Action_Details", "bye"}}));
        QCOMPARE(received.at(2).names(), QStringList({"X-apiauthkey", "X-domain", "X-uhwid", "X-Action_type"}));
        // The crash field joins the body when a crash text was given; the Close event above has
        // none.
        QCOMPARE(received.at(2).body, QJsonObject({{"X-Action_Details", "case"}, {"X-Crash_Details", "crash"}}));
        QCOMPARE(received.at(3).value("X-Action_type"), QStringLiteral("NewTimestamp"));
    }

    void disabledSendsNothing()
    {
        Telemetry telemetry(false, {}, {}, {}, {}, {}, "session");
        const qsizetype before = events().size();
        telemetry.send(Enums::TelemetryActionTypes::Start, {}, {}, false);
        QCOMPARE(events().size(), before);
        QCOMPARE(telemetry.sessionId, QStringLiteral("session"));
    }

    void unreachableServiceIsLogged()
    {
        QTcpServer closed;
        // Listening makes the system pick a free port. Once closed, nobody answers there and a
        // connection is refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString endpoint = SystemVars::GetInstance()->telemetryEndpoint;
        SystemVars::GetInstance()->telemetryEndpoint =
            QStringLiteral("http://127.0.0.1:%1/telemetry").arg(closed.serverPort());
        closed.close();
        Telemetry telemetry(true, {}, {}, {}, {}, {}, {});
        // A warning: usage telemetry holds nothing of an acquisition.
        QTest::ignoreMessage(QtWarningMsg, "Telemetry error ConnectionRefusedError");
        telemetry.send(Enums::TelemetryActionTypes::NewCase, {}, {}, false);
        SystemVars::GetInstance()->telemetryEndpoint = endpoint;
    }

    void domainCodes()
    {
        QCOMPARE(Telemetry::domainCodeFor(0), QStringLiteral("DRCOM"));
        QCOMPARE(Telemetry::domainCodeFor(1), QStringLiteral("KVCOM"));
        QCOMPARE(Telemetry::domainCodeFor(7), QStringLiteral("KVCOM"));
        // Without a session id passed in, each object makes a new one.
        QCOMPARE(Telemetry(true, {}, {}, {}, {}, {}, {}).sessionId == Telemetry(true, {}, {}, {}, {}, {}, {}).sessionId,
                 false);
    }
};

// The network code needs an event loop but no display.
QTEST_GUILESS_MAIN(TestTelemetry)
#include "tst_telemetry.moc"
