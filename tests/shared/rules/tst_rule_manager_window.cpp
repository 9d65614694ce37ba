// The rule manager view in a frameless window of our own under openbox, used
// through the X server: dragging the header moves the window and the corner
// zones resize it (xwininfo before and after); in embedded mode neither
// happens and the window buttons are gone; the close button closes the window.
// Screenshots (ImageMagick's import) go to QUORVEX_SCREENSHOT_DIR when set.

#include "RuleViewTestHelper.h"

#include "tests/support/OpenboxWait.h"
#include "tests/support/XInputTestSupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

using namespace XInput;

namespace {

// The window's frame on the screen as xwininfo reports it.
QRect xGeometry(WId window)
{
    const QString info = QString::fromUtf8(runTool(QStringLiteral("xwininfo"), {"-id", QString::number(window)}));
    auto number = [&](const char* label) {
        const QRegularExpression pattern(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

// A left-button drag through the X server, in small steps.
bool drag(QPoint from, QPoint by)
{
    if (!movePointer(from) || runTool(QStringLiteral("xdotool"), {"mousedown", "1"}).isNull())
        return false;
    QTest::qWait(150); // the window manager takes the pointer after the press
    for (int step = 1; step <= 8; ++step) {
        if (!movePointer(from + by * step / 8))
            return false;
        QTest::qWait(30);
    }
    return !runTool(QStringLiteral("xdotool"), {"mouseup", "1"}).isNull();
}

} // namespace

class TestRuleManagerWindow : public QObject
{
    Q_OBJECT

    QProcess m_windowManager;
    RuleViewTestHelper m_helper;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    void screenshot(const QString& name)
    {
        const QString path = m_helper.screenshotPath(name);
        if (!path.isEmpty())
            runTool(QStringLiteral("import"), {"-window", QString::number(m_window->winId()), path});
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(TestSupport::startOpenbox(m_windowManager));

        QVERIFY(m_helper.writeFile(QStringLiteral("rules.json"),
                                   QStringLiteral(R"({"rules":[{"id":"shown","name":"Shown rule","scope":"Request",
                                      "direction":"Outbound","conditions":{"in":["login",{"var":"request_url"}]},
                                      "actions":[{"type":"Log"},{"type":"Block"}]}]})")));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->setInitialProperties(
            {{QStringLiteral("manager"), QVariant::fromValue(m_helper.backend(QStringLiteral("rules.json")))}});
        m_window =
            showWindow(*m_engine, TestSupport::sourceDir() + QStringLiteral("/tests/shared/rules/RuleManagerHost.qml"));
        QVERIFY(m_window);
        QTRY_VERIFY_WITH_TIMEOUT(xGeometry(m_window->winId()).width() == 980, 10000);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        if (m_windowManager.state() != QProcess::NotRunning) {
            m_windowManager.kill();
            m_windowManager.waitForFinished();
        }
    }

    void headerMovesAndCornersResize()
    {
        screenshot(QStringLiteral("rule-manager-window"));
        const QRect before = xGeometry(m_window->winId());
        QVERIFY(itemNamed(m_window, QStringLiteral("minimizeButton"))->isVisible());
        QVERIFY(itemNamed(m_window, QStringLiteral("closeButton"))->isVisible());

        // A press on the header away from its buttons.
        QVERIFY(drag(before.topLeft() + QPoint(300, 25), QPoint(120, 70)));
        QTRY_COMPARE_WITH_TIMEOUT(xGeometry(m_window->winId()).topLeft(), before.topLeft() + QPoint(120, 70), 10000);
        const QRect moved = xGeometry(m_window->winId());
        QCOMPARE(moved.size(), before.size());

        QVERIFY(drag(moved.bottomRight() - QPoint(2, 2), QPoint(80, 60)));
        QTRY_COMPARE_WITH_TIMEOUT(xGeometry(m_window->winId()).size(), moved.size() + QSize(80, 60), 10000);
        QCOMPARE(xGeometry(m_window->winId()).topLeft(), moved.topLeft());

        const QRect grown = xGeometry(m_window->winId());
        QVERIFY(drag(grown.topLeft() + QPoint(2, 2), QPoint(-40, -30)));
        QTRY_COMPARE_WITH_TIMEOUT(xGeometry(m_window->winId()).topLeft(), grown.topLeft() - QPoint(40, 30), 10000);
        QCOMPARE(xGeometry(m_window->winId()).bottomRight(), grown.bottomRight());
        screenshot(QStringLiteral("rule-manager-window-resized"));
    }

    void embeddedModeNeitherMovesNorResizes()
    {
        QObject* view = findNamed(m_window, QStringLiteral("ruleManagerView"));
        QVERIFY(view);
        QVERIFY(m_window->setProperty("embedded", true));
        QTRY_VERIFY(!itemNamed(m_window, QStringLiteral("minimizeButton"))->isVisible());
        QVERIFY(!itemNamed(m_window, QStringLiteral("closeButton"))->isVisible());
        QCOMPARE(view->property("radius").toInt(), 6);
        QTest::qWait(200);
        screenshot(QStringLiteral("rule-manager-embedded"));

        const QRect before = xGeometry(m_window->winId());
        QVERIFY(drag(before.topLeft() + QPoint(300, 25), QPoint(120, 70)));
        QVERIFY(drag(before.bottomRight() - QPoint(2, 2), QPoint(80, 60)));
        QTest::qWait(500); // what must not happen would have happened by now
        QCOMPARE(xGeometry(m_window->winId()), before);
        QVERIFY(m_window->setProperty("embedded", false));
    }

    // A scope picked with the pointer and keys on a rule with conditions asks
    // first; Cancel keeps the rule as it was.
    void scopeChangeThroughThePointer()
    {
        QQuickItem* scope = itemNamed(m_window, QStringLiteral("scopeCombo"));
        QVERIFY(scope);
        QVERIFY(clickAt(globalCentre(scope), 1));
        QTest::qWait(300);
        screenshot(QStringLiteral("rule-manager-scope-list"));
        QVERIFY(pressKey(QStringLiteral("Up")));
        QVERIFY(pressKey(QStringLiteral("Return")));
        QObject* warning = findNamed(m_window, QStringLiteral("scopeChangeWarning"));
        QVERIFY(warning);
        QTRY_VERIFY_WITH_TIMEOUT(warning->property("opened").toBool(), 10000);
        QTest::qWait(300); // drawn for the screenshot
        screenshot(QStringLiteral("rule-manager-scope-warning"));
        QQuickItem* cancel = itemNamed(m_window, QStringLiteral("scopeCancelButton"));
        QVERIFY(cancel);
        QVERIFY(clickAt(globalCentre(cancel), 1));
        QObject* status = findNamed(m_window, QStringLiteral("statusLabel"));
        QTRY_COMPARE_WITH_TIMEOUT(status->property("text").toString(), QStringLiteral("Scope change cancelled"), 10000);
        QCOMPARE(scope->property("currentText").toString(), QStringLiteral("Request"));

        // The save menu offers Save As.
        QQuickItem* menuPart = itemNamed(m_window, QStringLiteral("saveMenuPart"));
        QVERIFY(clickAt(globalCentre(menuPart), 1));
        QObject* menu = findNamed(m_window, QStringLiteral("saveMenu"));
        QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), 10000);
        QTest::qWait(300); // drawn for the screenshot
        screenshot(QStringLiteral("rule-manager-save-menu"));
        QVERIFY(pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!menu->property("visible").toBool(), 10000);
    }

    void closeButtonClosesTheWindow()
    {
        QTRY_VERIFY(itemNamed(m_window, QStringLiteral("closeButton"))->isVisible());
        QVERIFY(clickAt(globalCentre(itemNamed(m_window, QStringLiteral("closeButton"))), 1));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 10000);
    }
};

QTEST_MAIN(TestRuleManagerWindow)
#include "tst_rule_manager_window.moc"
