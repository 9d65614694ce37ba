// The user-interface audit: one "ui_action" record per press, double click,
// command key and close of a Qt Quick window, with the control under the
// pointer or in focus, merged into the context; nothing for other keys, repeats
// or objects that are no Qt Quick window, and no event consumed.

#include "shared/uiaudit/UiActionAudit.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// Reads the audit through the log: a Qt message handler picks out the audit's messages, parses
// each into this list, and the tests count and compare the entries. Events are sent synchronously
// to a small QML window while the audit is installed as an event filter on the application, so a
// record is there as soon as the send returns. The list is shared by all tests and has to be empty
// before each of them.
QList<QJsonObject> auditRecords;
// The handler that was replaced. It receives the messages that are not audit records and is put
// back at the end. Null until initTestCase() has stored it, hence the check before the call.
QtMessageHandler previousHandler = nullptr;

// Audit messages are kept here and not passed on. Text that is not valid JSON still appends an
// empty object, so the count stays right and the value comparisons fail instead.
void collectAuditRecords(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString tag = QStringLiteral("ActionAudit ");
    if (message.startsWith(tag))
        auditRecords.append(QJsonDocument::fromJson(message.mid(tag.size()).toUtf8()).object());
    else if (previousHandler)
        previousHandler(type, context, message);
}

// A window with a button-like rectangle, a focused text input and a chain of 40
// nested items whose 32nd level is a Rectangle and whose 33rd is a Text.
QByteArray fixtureQml()
{
    // The chain is built from the inside out. This leaf comes first and each pass wraps the text
    // so far in one more item, so level 1 is wrapped last and is the outermost.
    QByteArray chain = "Item { x: 0; y: 0; width: 10; height: 10 }";
    for (int level = 40; level >= 1; --level) {
        const QByteArray type = level == 32 ? "Rectangle" : level == 33 ? "Text" : "Item";
        // Only the outermost item is moved to (300, 300). The others sit at their parent's corner,
        // so the point (305, 305) lies inside every level.
        const QByteArray place = level == 1 ? "objectName: \"chain\"; x: 300; y: 300; " : "x: 0; y: 0; ";
        chain = type + " { " + place + "width: 20; height: 20; " + chain + " }";
    }
    return "import QtQuick\n"
           "Window {\n"
           "  width: 400; height: 400; visible: true\n"
           "  Rectangle { objectName: \"button\"; x: 10; y: 10; width: 100; height: 40 }\n"
           "  TextInput { objectName: \"input\"; x: 10; y: 100; width: 100; height: 20; focus: true }\n"
           "  " +
           chain + "\n}\n";
}

// The one position serves as local, scene and global position. sendEvent() runs the application's
// event filters before the receiver and returns when both are done, so the event may live on the
// stack.
void sendMouse(QObject* receiver, QEvent::Type type, QPointF position, Qt::MouseButton button)
{
    QMouseEvent event(type, position, position, position, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
}

// Sends a press without a release and lets the caller set the auto-repeat flag, which
// QTest::keyClick() does not offer.
bool sendKey(QObject* receiver, int key, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(receiver, &event);
    return event.isAccepted();
}

} // namespace

// One window and one audit serve all tests: initTestCase() creates them, init() empties the record
// list, and cleanupTestCase() removes the audit before the message handler is restored.
class TestUiActionAudit : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Declared after the engine and therefore destroyed before it, as objects created by a QML
    // engine should be.
    std::unique_ptr<QQuickWindow> m_window;
    // Deleting the audit also takes it out of the application's event filters.
    std::unique_ptr<UiActionAudit> m_audit;
    // "action" and "origin" collide with keys of the record on purpose: the tests can then see
    // which side wins the merge. The other two must come through unchanged.
    QJsonObject m_context{{QStringLiteral("application"), QStringLiteral("test")},
                          {QStringLiteral("caseId"), QStringLiteral("C-20261217-100000000UTC")},
                          {QStringLiteral("action"), QStringLiteral("from the provider")},
                          {QStringLiteral("origin"), QStringLiteral("from the provider")}};

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(collectAuditRecords);
        QQmlComponent component(&m_engine);
        // The file need not exist, since the source is given here. The URL matters for its last
        // part, which the records show as "component".
        component.setData(fixtureQml(), QUrl(QStringLiteral("file:///fixtures/AuditFixture.qml")));
        // The cast gives null when the QML failed to load or its root is no window; the next check
        // then prints the component's errors.
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), 30000));
        m_window->requestActivate();
        // An item has active focus only in an active window, and the key tests need the text input
        // to have it.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The provider captures the test object, so the audit must not outlive it.
        m_audit = std::make_unique<UiActionAudit>([this] { return m_context; });
        qApp->installEventFilter(m_audit.get());
    }

    void cleanupTestCase()
    {
        m_audit.reset();
        qInstallMessageHandler(previousHandler);
    }

    // Qt Test calls this before each test function and each data row, so a count of 1 refers to
    // that row's event alone.
    void init() { auditRecords.clear(); }

    void pressesAndDoubleClicks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("controlType");
        QTest::addColumn<QString>("component");
        // The fractions show that the position is not rounded to whole pixels. Both 0.5 and 0.25
        // are exact in binary, so they survive the way through JSON unchanged.
        QTest::newRow("left press on the rectangle")
            << int(QEvent::MouseButtonPress) << QPointF(20.5, 30.25) << int(Qt::LeftButton) << "mouse_press"
            << "QQuickRectangle"
            << "AuditFixture.qml";
        QTest::newRow("right double click on the rectangle")
            << int(QEvent::MouseButtonDblClick) << QPointF(50, 20) << int(Qt::RightButton) << "double_click"
            << "QQuickRectangle"
            << "AuditFixture.qml";
        // No child there: the window's own content item, which no QML document made.
        QTest::newRow("press on an empty part")
            << int(QEvent::MouseButtonPress) << QPointF(250, 50) << int(Qt::MiddleButton) << "mouse_press"
            << "QQuickRootItem"
            << "";
        // The walk stops after 32 levels, on the Rectangle, above the Text.
        QTest::newRow("press on a deep chain")
            << int(QEvent::MouseButtonPress) << QPointF(305, 305) << int(Qt::LeftButton) << "mouse_press"
            << "QQuickRectangle"
            << "AuditFixture.qml";
    }

    void pressesAndDoubleClicks()
    {
        QFETCH(int, type);
        QFETCH(QPointF, position);
        QFETCH(int, button);
        QFETCH(QString, action);
        QFETCH(QString, controlType);
        QFETCH(QString, component);
        sendMouse(m_window.get(), QEvent::Type(type), position, Qt::MouseButton(button));
        QCOMPARE(auditRecords.size(), 1);
        const QJsonObject record = auditRecords.first();
        QCOMPARE(record.value("action").toString(), action);
        QCOMPARE(record.value("button").toInt(), button);
        QCOMPARE(record.value("x").toDouble(), position.x());
        QCOMPARE(record.value("y").toDouble(), position.y());
        QCOMPARE(record.value("controlType").toString(), controlType);
        // A missing key also reads as an empty string, so the comparison below could not tell a
        // missing "component" from an empty one.
        QCOMPARE(record.contains("component"), !component.isEmpty());
        QCOMPARE(record.value("component").toString(), component);
        // The context comes along; the event's keys and "origin" win over it.
        QCOMPARE(record.value("application").toString(), QStringLiteral("test"));
        QCOMPARE(record.value("caseId").toString(), QStringLiteral("C-20261217-100000000UTC"));
        QCOMPARE(record.value("origin").toString(), QStringLiteral("user_input"));
        QCOMPARE(record.value("event").toString(), QStringLiteral("ui_action"));
        QVERIFY(record.contains("utc"));
        QCOMPARE(record.value("pid").toInteger(), QCoreApplication::applicationPid());
    }

    void commandKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false << true;
        // A held-down key writes one record, not one per repetition.
        QTest::newRow("Return repeated") << int(Qt::Key_Return) << true << false;
        QTest::newRow("A") << int(Qt::Key_A) << false << false;
        // Space and Backspace edit text, so they go unrecorded like a letter.
        QTest::newRow("Space") << int(Qt::Key_Space) << false << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << false;
    }

    void commandKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, recorded);
        // Sent to the window, not to the input: the expected control is the one in focus.
        sendKey(m_window.get(), key, autoRepeat);
        QCOMPARE(auditRecords.size(), recorded ? 1 : 0);
        if (!recorded)
            return;
        const QJsonObject record = auditRecords.first();
        QCOMPARE(record.value("action").toString(), QStringLiteral("command_key"));
        QCOMPARE(record.value("key").toInt(), key);
        QCOMPARE(record.value("controlType").toString(), QStringLiteral("QQuickTextInput"));
        QCOMPARE(record.value("component").toString(), QStringLiteral("AuditFixture.qml"));
        QVERIFY(!record.contains("button"));
    }

    // A key repeat that Qt did not flag: its release and press share one time.
    // A new press at another time is the user's own.
    void unflaggedRepeatIsRecognisedByItsTime()
    {
        // The auto-repeat flag stays false in every event, which leaves the time as the only sign
        // of a repeat.
        const auto send = [this](QEvent::Type type, quint64 time) {
            QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QString(), false);
            event.setTimestamp(time);
            QCoreApplication::sendEvent(m_window.get(), &event);
        };
        // Only the press at 1000 counts: the presses at 1500 and 1530 each carry the time of the
        // release just before them.
        send(QEvent::KeyPress, 1000);
        send(QEvent::KeyRelease, 1500);
        send(QEvent::KeyPress, 1500);
        send(QEvent::KeyRelease, 1530);
        send(QEvent::KeyPress, 1530);
        QCOMPARE(auditRecords.size(), 1);
        // Released at 1600 and pressed at 2400: the times differ, so this is a second record.
        send(QEvent::KeyRelease, 1600);
        send(QEvent::KeyPress, 2400);
        QCOMPARE(auditRecords.size(), 2);
    }

    void eventsReachTheirReceivers()
    {
        // The filter records but never consumes: the text input still gets its key.
        auto* input = m_window->findChild<QQuickItem*>(QStringLiteral("input"));
        QVERIFY(input);
        // Without active focus the key would not reach the input, and the text check below would
        // fail for a reason unrelated to the filter.
        QVERIFY(input->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_X);
        QCOMPARE(input->property("text").toString(), QStringLiteral("x"));
        QVERIFY(auditRecords.isEmpty());
    }

    void closesOfWindowsOnly()
    {
        QQuickWindow dialog;
        dialog.setTitle(QStringLiteral("dialog"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, 30000));
        // Drops whatever showing the dialog may have recorded, so the count below belongs to the
        // close alone.
        auditRecords.clear();
        dialog.close();
        QCOMPARE(auditRecords.size(), 1);
        QCOMPARE(auditRecords.first().value("action").toString(), QStringLiteral("window_close"));
        QVERIFY(!auditRecords.first().contains("controlType"));

        // Items and the application object are no windows.
        auditRecords.clear();
        // An item inside the audited window gets its events directly here. Qt Quick also passes
        // window events on to items, so recording both receivers would count one press twice.
        auto* button = m_window->findChild<QQuickItem*>(QStringLiteral("button"));
        QVERIFY(button);
        sendMouse(button, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
        sendKey(button, Qt::Key_Escape, false);
        QCloseEvent close;
        QCoreApplication::sendEvent(qApp, &close);
        sendKey(qApp, Qt::Key_Return, false);
        QVERIFY(auditRecords.isEmpty());
    }
};

// Windows need a QGuiApplication and a platform to show them on, so the guiless main would not do.
QTEST_MAIN(TestUiActionAudit)
#include "tst_ui_action_audit.moc"
