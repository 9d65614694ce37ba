// The acquisition window as start-up window: one per engine, its error state
// with Retry, and closing it cancels the start-up check, also during a fetch.

#include "FakeHttpServer.h"

#include "browser/startup/StartupAttempt.h"
#include "browser/startup/WebAcquisitionWindow.h"

#include <QElapsedTimer>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QTest>
#include <QTimer>
#include <QWindow>

class PropertyWatch : public QObject
{
    Q_OBJECT

public:
    explicit PropertyWatch(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

public slots:
    void changed() { m_onChange(); }

private:
    std::function<void()> m_onChange;
};

class TestStartupWindow : public QObject
{
    Q_OBJECT

private slots:
    void onePerEngine()
    {
        QQmlApplicationEngine engine;
        QWindow* first = WebAcquisitionWindow::getOrCreate(&engine, 0, QStringLiteral("Tor"));
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("webAcquisitionWindow"));
        QCOMPARE(first->property("route").toString(), QStringLiteral("Tor"));
        QCOMPARE(first->property("canCancel").toBool(), true);
        QCOMPARE(WebAcquisitionWindow::getOrCreate(&engine, 1, QStringLiteral("I2P")), first);
        QCOMPARE(first->property("route").toString(), QStringLiteral("Tor"));

        // A window of that name that is not a direct child of the engine does not count.
        QQmlApplicationEngine other;
        QObject holder;
        static_cast<QObject*>(first)->setParent(&holder);
        QWindow* second = WebAcquisitionWindow::getOrCreate(&engine, 0, QString());
        QVERIFY(second && second != first);
    }

    // A failed attempt shows the error with Retry; Retry runs a whole new attempt;
    // closing the window ends the check without a result.
    void retryThenClose()
    {
        FakeHttpServer server;
        server.routes[QStringLiteral("/domain_info.json")] = {500, "{}"};
        QQmlApplicationEngine engine;
        QWindow* window = WebAcquisitionWindow::getOrCreate(&engine, 0, QStringLiteral("SOCKS5"));
        QVERIFY(window);
        window->show();
        StartupEndpointCheck::Cancellation cancellation;
        StartupAttempt::cancelWhenHidden(window, &cancellation);
        StartupAttempt attempt(window, nullptr, &cancellation, QStringLiteral("standin.test"),
                               server.url(QStringLiteral("/domain_info.json")));

        QStringList shown;
        const auto onError = [&] {
            const QString message = window->property("errorMessage").toString();
            if (message.isEmpty())
                return;
            shown.append(message);
            if (shown.size() == 1) {
                QTimer::singleShot(0, window, [window] { QMetaObject::invokeMethod(window, "retryRequested"); });
            } else {
                window->setProperty("canCancel", false);
                QTimer::singleShot(0, window, [window] { window->close(); }); // refused while canCancel is false
                QTimer::singleShot(50, window, [window] {
                    window->setProperty("canCancel", true);
                    window->close();
                });
            }
        };
        // Every change of the property, as the window announces it.
        PropertyWatch watch(onError);
        const QMetaProperty property =
            window->metaObject()->property(window->metaObject()->indexOfProperty("errorMessage"));
        QObject::connect(window, property.notifySignal(), &watch,
                         watch.metaObject()->method(watch.metaObject()->indexOfSlot("changed()")));

        const auto result = StartupEndpointCheck::runWithRetry(
            [&attempt] { return attempt.run(); }, [&attempt](const QString& error) { return attempt.retry(error); });
        QVERIFY(!result);
        QVERIFY(cancellation.cancelRequested);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QStringLiteral("Could not load startup configuration from 127.0.0.1: HTTP error 500."));
        QCOMPARE(server.requests.size(), 2);
    }

    void closingDuringFetchCancelsAtOnce()
    {
        FakeHttpServer server;
        server.routes[QStringLiteral("/domain_info.json")] = {200, {}, -1, true};
        QQmlApplicationEngine engine;
        QWindow* window = WebAcquisitionWindow::getOrCreate(&engine, 0, QStringLiteral("Tor"));
        QVERIFY(window);
        window->show();
        StartupEndpointCheck::Cancellation cancellation;
        StartupAttempt::cancelWhenHidden(window, &cancellation);
        StartupAttempt attempt(window, nullptr, &cancellation, QStringLiteral("standin.test"),
                               server.url(QStringLiteral("/domain_info.json")));
        QTimer::singleShot(300, window, [window] { window->close(); });
        QElapsedTimer clock;
        clock.start();
        const auto result = StartupEndpointCheck::runWithRetry(
            [&attempt] { return attempt.run(); }, [&attempt](const QString& error) { return attempt.retry(error); });
        QVERIFY(!result);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(window->property("errorMessage").toString(), QString()); // no prompt
    }
};

QTEST_MAIN(TestStartupWindow)
#include "tst_startup_window.moc"
