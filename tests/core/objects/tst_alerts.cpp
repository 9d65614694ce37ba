// Alert lines and their banner, also with lines added from several threads.

#include "core/objects/Alerts.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <vector>

class TestAlerts : public QObject
{
    Q_OBJECT

private slots:
    void addDismissClear()
    {
        Alerts alerts;
        Notification* banner = alerts.notification();
        QVERIFY(!banner->exist());
        QSignalSpy changed(&alerts, &Alerts::alertsChanged);
        QSignalSpy exist(banner, &Notification::existChanged);

        auto* alert = new Alert(QStringLiteral("2024-01-01 00:00:00.000"), QStringLiteral("request/response"),
                                QStringLiteral("blocked"), QStringLiteral("rule"));
        QPointer<Alert> guard(alert);
        alerts.add(alert, QStringLiteral("NOTIFICATION"), QStringLiteral("You have new alerts!"));
        QCOMPARE(alerts.alerts().size(), 1);
        QCOMPARE(banner->title(), QStringLiteral("NOTIFICATION"));
        QCOMPARE(banner->text(), QStringLiteral("You have new alerts!"));
        QVERIFY(banner->exist());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(alert->image(), QString());
        QCOMPARE(alert->action(), QStringLiteral("blocked"));

        banner->dismiss();
        QVERIFY(!banner->exist());
        QCOMPARE(alerts.alerts().size(), 1);

        alerts.clear();
        QCOMPARE(alerts.alerts().size(), 0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(banner->title(), QStringLiteral("NOTIFICATION"));
        QVERIFY(!banner->exist());
        QTRY_VERIFY(guard.isNull()); // deleted later
        QCOMPARE(exist.count(), 2);
    }

    void notificationSignalsOnlyOnChange()
    {
        Notification banner;
        QSignalSpy title(&banner, &Notification::titleChanged);
        banner.setTitle(QStringLiteral("t"));
        banner.setTitle(QStringLiteral("t"));
        QCOMPARE(title.count(), 1);
        banner.dismiss();
        QVERIFY(!banner.exist());
    }

    void addFromSeveralThreads()
    {
        constexpr int Threads = 8;
        constexpr int PerThread = 200;
        Alerts alerts;
        std::atomic<int> changed{0};
        connect(
            &alerts, &Alerts::alertsChanged, &alerts, [&changed] { ++changed; }, Qt::DirectConnection);
        std::atomic<int> reads{0};

        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back(QThread::create([&alerts, &reads, t] {
                for (int i = 0; i < PerThread; ++i) {
                    auto* alert =
                        new Alert(QString::number(i), QStringLiteral("alert"), QString::number(t), QStringLiteral("d"));
                    alert->moveToThread(alerts.thread());
                    alerts.add(alert, QStringLiteral("title %1").arg(t), QStringLiteral("text %1").arg(t));
                    reads += int(alerts.alerts().size() > 0);
                }
            }));
            threads.back()->start();
        }
        for (auto& thread : threads)
            QVERIFY(thread->wait(30000));

        const QList<Alert*> all = alerts.alerts();
        QCOMPARE(all.size(), Threads * PerThread);
        QCOMPARE(reads.load(), Threads * PerThread);
        QCOMPARE(changed.load(), Threads * PerThread);
        // Each thread's lines keep their order.
        QList<int> next(Threads, 0);
        for (const Alert* alert : all) {
            const int t = alert->action().toInt();
            QCOMPARE(alert->timeStamp().toInt(), next[t]++);
        }
        // The banner is raised on its own thread with the texts of one of the adds.
        QTRY_VERIFY(alerts.notification()->exist());
        const QString title = alerts.notification()->title();
        QVERIFY(title.startsWith(QLatin1String("title ")));
        QCOMPARE(alerts.notification()->text(), QStringLiteral("text ") + title.mid(6));

        alerts.clear();
        QCOMPARE(alerts.alerts().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAlerts)
#include "tst_alerts.moc"
