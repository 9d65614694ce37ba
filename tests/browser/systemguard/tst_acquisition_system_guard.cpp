// The acquisition system guard follows its window through a table of platform
// operations; the crash monitor switch is recognised only as a whole argument.

#include "shared/systemguard/AcquisitionSystemGuard.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

class TestAcquisitionSystemGuard : public QObject
{
    Q_OBJECT

    QStringList m_calls;

    AcquisitionSystemGuard::NativeApi recordingApi(bool accept)
    {
        return {[this, accept](quint64 id, const QString& reason) {
                    m_calls.append(QStringLiteral("register %1 %2").arg(id).arg(reason));
                    return accept;
                },
                [this](quint64 id) { m_calls.append(QStringLiteral("clear %1").arg(id)); },
                [this](const QString&) {
                    m_calls.append(QStringLiteral("power"));
                    return quint64(7);
                },
                [this](quint64 handle) { m_calls.append(QStringLiteral("release %1").arg(handle)); }};
    }

private slots:
    void init() { m_calls.clear(); }

    void builtInTableChangesNothing()
    {
        QWindow window;
        window.show();
        {
            AcquisitionSystemGuard guard;
            guard.activate(QStringLiteral("first"));
            guard.activate(QStringLiteral("second"));
            QCOMPARE(guard.reason(), QStringLiteral("first"));
            guard.setWindow(&window);
            QCOMPARE(guard.registeredWindow(), quint64(0));
            QCOMPARE(guard.powerRequest(), quint64(0));
            guard.deactivate();
            guard.deactivate();
            QVERIFY(guard.reason().isNull());
        }
    }

    void registrationFollowsTheWindow()
    {
        auto* first = new QWindow;
        first->show();
        QWindow second;
        second.show();
        AcquisitionSystemGuard guard(recordingApi(true));
        guard.setWindow(first);
        QVERIFY(m_calls.isEmpty()); // nothing before activate
        guard.activate(QStringLiteral("busy"));
        QCOMPARE(m_calls, (QStringList{QStringLiteral("register %1 busy").arg(first->winId()), "power"}));
        QCOMPARE(guard.powerRequest(), quint64(7));

        m_calls.clear();
        const quint64 firstId = first->winId();
        first->destroy(); // the native surface goes
        QCOMPARE(m_calls, QStringList{QStringLiteral("clear %1").arg(firstId)});
        m_calls.clear();
        first->create();
        QCOMPARE(m_calls, QStringList{QStringLiteral("register %1 busy").arg(first->winId())});

        m_calls.clear();
        const quint64 recreatedId = first->winId();
        guard.setWindow(&second);
        QCOMPARE(m_calls, (QStringList{QStringLiteral("clear %1").arg(recreatedId),
                                       QStringLiteral("register %1 busy").arg(second.winId())}));
        guard.setWindow(first);
        m_calls.clear();
        delete first; // its surface goes first (one withdrawal), then the registration is forgotten
        QCOMPARE(guard.registeredWindow(), quint64(0));
        QVERIFY(m_calls.size() <= 1);
        m_calls.clear();
        guard.deactivate();
        QCOMPARE(m_calls, QStringList{"release 7"});
    }

    void monitorInvocation_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("monitor");
        QTest::newRow("third argument") << QByteArrayList{"prog", "a", "--velmo-crash-monitor"} << true;
        QTest::newRow("capitals") << QByteArrayList{"prog", "--VELMO-CRASH-MONITOR"} << false;
        QTest::newRow("with a value") << QByteArrayList{"prog", "--velmo-crash-monitor=1"} << false;
        QTest::newRow("program only") << QByteArrayList{"--velmo-crash-monitor"} << false;
    }

    void monitorInvocation()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, monitor);
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        QCOMPARE(CrashReporter::isMonitorInvocation(int(argv.size()), argv.data()), monitor);
    }
};

QTEST_MAIN(TestAcquisitionSystemGuard)
#include "tst_acquisition_system_guard.moc"
