// The window close requests of the X11 test support under an X server with
// openbox: every request reaches the window as a close event, also when many
// are made at once, each on a connection of its own.

#include "tests/support/X11TestSupport.h"

#include <QCloseEvent>
#include <QRasterWindow>
#include <QTest>

namespace {

// A window that counts the closes it is asked for and stays open.
class CountingWindow : public QRasterWindow
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->ignore();
    }
};

} // namespace

class TestWindowCloseRequest : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

private slots:
    void initTestCase() { QUORVEX_START_WINDOW_MANAGER(m_windowManager); }

    void cleanupTestCase() { m_windowManager.stop(); }

    void everyRequestArrives()
    {
        CountingWindow window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
        // A request made before openbox took the window is dropped by openbox:
        // the count starts once one has arrived.
        QVERIFY(QTest::qWaitFor(
            [&window] {
                TestSupport::requestWindowClose(window.winId());
                return QTest::qWaitFor([&window] { return window.closes > 0; }, 500);
            },
            30000));
        const int before = window.closes;
        constexpr int Requests = 100;
        for (int i = 0; i < Requests; ++i)
            TestSupport::requestWindowClose(window.winId());
        // At least these; one more of the first round may still come.
        QTRY_VERIFY2_WITH_TIMEOUT(window.closes - before >= Requests,
                                  qPrintable(QString::number(window.closes - before)), 30000);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TestWindowCloseRequest)
#include "tst_window_close_request.moc"
