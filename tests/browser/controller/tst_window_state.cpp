// The window-manager hints of the acquisition window under a real X server:
// the taskbar and pager states enter the window's state once each, however
// often they are asked for, and the states the window had stay.

#include "browser/controller/X11WindowState.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

namespace {

QString windowStates(WId window)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    void statesAddedOnce()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QWindow window;
        // Qt writes the stays-on-top state itself.
        window.setFlags(window.flags() | Qt::WindowStaysOnTopHint);
        window.resize(320, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
        QTRY_VERIFY(windowStates(window.winId()).contains(QLatin1String("_NET_WM_STATE_ABOVE")));

        for (int call = 0; call < 3; ++call)
            X11WindowState::skipTaskbarAndPager(window.winId());
        const QString states = windowStates(window.winId());
        QCOMPARE(states.count(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), 1);
        QCOMPARE(states.count(QLatin1String("_NET_WM_STATE_SKIP_PAGER")), 1);
        QCOMPARE(states.count(QLatin1String("_NET_WM_STATE_ABOVE")), 1);

        // No window: nothing is sent and nothing fails.
        X11WindowState::skipTaskbarAndPager(0);
    }
};

QTEST_MAIN(TestWindowState)
#include "tst_window_state.moc"
