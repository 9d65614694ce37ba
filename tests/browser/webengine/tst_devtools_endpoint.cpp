// The capture layer's DevTools endpoint without an engine: another program of
// this kind answering on the chosen port (its engine bound it first) lists its
// own pages at marker addresses; the layer must never take one for its page.
// A target the layer cannot connect to fails its page's attach, and an attached
// target's ids are taken only in a form that names a socket path.

#include "browser/webengine/DevToolsTargetList.h"
#include "browser/webengine/WebEngineLayer.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

class TestDevToolsEndpoint : public QObject
{
    Q_OBJECT

private slots:
    void foreignPagesAreNeverAttached()
    {
        const quint16 port = WebEngineLayer::prepareEngineStart();
        QVERIFY(port != 0);
        // Another process's engine on the port: its pages have the markers a
        // process numbering its pages from 1 gives them.
        QTcpServer foreign;
        QVERIFY(foreign.listen(QHostAddress::LocalHost, port));
        QStringList paths;
        connect(&foreign, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = foreign.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [&paths, socket, port] {
                    const QByteArray request = socket->readAll();
                    paths << QString::fromLatin1(request).section(QLatin1Char(' '), 1, 1);
                    QByteArray list = "[";
                    for (const char* marker : {"1", "2", "0-1", "ab-1"}) {
                        list += QByteArray(list.size() > 1 ? "," : "") + "{\"id\":\"F" + marker +
                                "\",\"type\":\"page\",\"url\":\"about:blank#quorvex-target-" + marker +
                                "\",\"webSocketDebuggerUrl\":\"ws://127.0.0.1:" + QByteArray::number(port) +
                                "/devtools/page/F" + marker + "\"}";
                    }
                    list += "]";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(list.size()) + "\r\nConnection: close\r\n\r\n" + list);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });

        WebEngineLayer* layer = WebEngineLayer::instance();
        QSignalSpy attached(layer, &WebEngineLayer::pageAttached);
        QObject page;
        page.setProperty("url", QUrl());
        layer->attachPage(&page, QStringLiteral("quorvex-endpoint"));
        const QString marker = page.property("url").toUrl().toString();
        QCOMPARE(WebEngineLayer::withoutMarker(marker), QStringLiteral("about:blank"));
        QTRY_VERIFY_WITH_TIMEOUT(paths.size() >= 5 || !paths.filter(QStringLiteral("/devtools/")).isEmpty(), 10000);
        QCOMPARE(paths.filter(QStringLiteral("/devtools/")), QStringList());
        QVERIFY(!layer->isAttached(&page));
        QCOMPARE(attached.count(), 0);
        WebEngineLayer::shutdown();
    }

    // A page whose target is listed but whose DevTools connection cannot be
    // opened is a failed attach, at once: the page goes on without capture
    // instead of waiting for an attach that never comes.
    void unopenableTargetFailsTheAttach_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("connection refused") << false;
        QTest::newRow("upgrade refused") << true;
    }

    void unopenableTargetFailsTheAttach()
    {
        QFETCH(bool, listening);
        const quint16 port = WebEngineLayer::prepareEngineStart();
        QVERIFY(port != 0);
        quint16 socketPort = port;
        if (!listening) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            socketPort = closed.serverPort();
        }
        QObject page;
        page.setProperty("url", QUrl());
        // The engine's endpoint: lists the page's target and refuses every
        // WebSocket upgrade.
        QTcpServer endpoint;
        QVERIFY(endpoint.listen(QHostAddress::LocalHost, port));
        connect(&endpoint, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = endpoint.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [&page, socket, socketPort] {
                    const QByteArray request = socket->readAll();
                    QByteArray body = "not found";
                    QByteArray status = "404 Not Found";
                    if (request.startsWith("GET /json/list ")) {
                        status = "200 OK";
                        body = "[{\"id\":\"P1\",\"type\":\"page\",\"url\":\"" +
                               page.property("url").toUrl().toString().toUtf8() +
                               "\",\"webSocketDebuggerUrl\":\"ws://127.0.0.1:" + QByteArray::number(socketPort) +
                               "/devtools/page/P1\"}]";
                    }
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });

        WebEngineLayer* layer = WebEngineLayer::instance();
        QSignalSpy attached(layer, &WebEngineLayer::pageAttached);
        QSignalSpy failed(layer, &WebEngineLayer::pageAttachFailed);
        layer->attachPage(&page, QStringLiteral("quorvex-endpoint"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 15000);
        QCOMPARE(failed.first().value(0).value<QObject*>(), &page);
        QVERIFY2(failed.first().value(1).toString().contains(QLatin1String("closed before its traffic was observed")),
                 qPrintable(failed.first().value(1).toString()));
        QCOMPARE(attached.count(), 0);
        QVERIFY(!layer->isAttached(&page));
        WebEngineLayer::shutdown();
    }

    // Only a marker is shown as the blank page it stands for.
    void markersReadAsBlank_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("marker") << "about:blank#quorvex-target-9f3a-12"
                                << "about:blank";
        QTest::newRow("no key") << "about:blank#quorvex-target-9f3a-"
                                << "about:blank#quorvex-target-9f3a-";
        QTest::newRow("without token") << "about:blank#quorvex-target-12"
                                       << "about:blank";
        QTest::newRow("words") << "about:blank#quorvex-target-note-1"
                               << "about:blank#quorvex-target-note-1";
        QTest::newRow("title") << "Quarterly report"
                               << "Quarterly report";
    }

    void markersReadAsBlank()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(WebEngineLayer::withoutMarker(text), shown);
    }

    // An attached target's ids name its socket path: only ASCII letters,
    // digits and "-" are taken.
    void attachedIdsNameASocketPath_data()
    {
        QTest::addColumn<QString>("targetId");
        QTest::addColumn<bool>("taken");
        QTest::newRow("engine id") << "9F3A0C2E41B7D6A85E1F0B2C3D4E5F60" << true;
        QTest::newRow("128 characters") << QString(128, QLatin1Char('a')) << true;
        QTest::newRow("129 characters") << QString(129, QLatin1Char('a')) << false;
        QTest::newRow("slash") << "../browser" << false;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("P\u0663") << false;
        QTest::newRow("fullwidth digit") << QStringLiteral("P\uFF11") << false;
    }

    void attachedIdsNameASocketPath()
    {
        QFETCH(QString, targetId);
        QFETCH(bool, taken);
        const DevToolsTargetList::Attached target = DevToolsTargetList::attached(
            {{QStringLiteral("sessionId"), QStringLiteral("S-1")},
             {QStringLiteral("targetInfo"), QJsonObject{{QStringLiteral("targetId"), targetId}}}});
        QCOMPARE(target.valid(), taken);
        QCOMPARE(DevToolsTargetList::pageSocketUrl(9222, targetId).isEmpty(), !taken);
    }
};

QTEST_GUILESS_MAIN(TestDevToolsEndpoint)
#include "tst_devtools_endpoint.moc"
