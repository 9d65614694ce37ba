// The button hover guard: a button keeps its highlight off after a press, a
// dialog or a hover lost while the pointer rests on it, until the pointer moves
// off the button or leaves the window; it follows the button to another window.

#include "manager/controls/ButtonHoverGuard.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

const QPointF OnButton(60, 60);
const QPointF OffButton(10, 10);

void movePointer(QWindow* window, QPointF position)
{
    QMouseEvent event(QEvent::MouseMove, position, position, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void leaveWindow(QWindow* window)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

class TestButtonHoverGuard : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<int>("suppressedChanges");
        // Pressing a button that opens a modal dialog: the hover goes and comes back
        // without the pointer moving; moves within the button keep the highlight off.
        QTest::newRow("dialog over the button") << "hover in suppress unhover hover in" << true << 1;
        QTest::newRow("dialog closed, pointer moves off") << "hover in suppress unhover hover in out" << false << 2;
        QTest::newRow("pointer leaves the window") << "hover in suppress leave" << false << 2;
        QTest::newRow("ordinary leave") << "hover in out unhover" << false << 0;
        QTest::newRow("hover lost before any move") << "hover unhover" << true << 1;
        QTest::newRow("hover lost on the button") << "hover in unhover" << true << 1;
        QTest::newRow("hover lost after the pointer left the window") << "hover in leave unhover" << false << 0;
        QTest::newRow("suppressed without hover") << "suppress in in" << true << 1;
        QTest::newRow("suppressed, then off the button") << "suppress in out" << false << 2;
        QTest::newRow("suppress twice") << "suppress suppress" << true << 1;
    }

    void sequences()
    {
        QFETCH(QString, steps);
        QFETCH(bool, suppressed);
        QFETCH(int, suppressedChanges);
        QQuickWindow window;
        window.resize(300, 200);
        QQuickItem button(window.contentItem());
        button.setPosition(QPointF(50, 50));
        button.setSize(QSizeF(100, 40));
        ButtonHoverGuard guard;
        guard.setTarget(&button);
        QSignalSpy changes(&guard, &ButtonHoverGuard::suppressedChanged);

        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("hover"))
                guard.setHovered(true);
            else if (step == QLatin1String("unhover"))
                guard.setHovered(false);
            else if (step == QLatin1String("in"))
                movePointer(&window, OnButton);
            else if (step == QLatin1String("out"))
                movePointer(&window, OffButton);
            else if (step == QLatin1String("leave"))
                leaveWindow(&window);
            else if (step == QLatin1String("suppress"))
                guard.suppress();
        }
        QCOMPARE(guard.suppressed(), suppressed);
        QCOMPARE(changes.count(), suppressedChanges);
    }

    void positionSeenBeforeObservationIsForgotten()
    {
        // Neither hovered nor suppressed: the window is not observed, so what the
        // pointer did then is not taken for a known position later.
        QQuickWindow window;
        QQuickItem button(window.contentItem());
        button.setPosition(QPointF(50, 50));
        button.setSize(QSizeF(100, 40));
        ButtonHoverGuard guard;
        guard.setTarget(&button);
        movePointer(&window, OffButton);
        guard.setHovered(true);
        guard.setHovered(false);
        QVERIFY(guard.suppressed());
    }

    void followsTheButtonToAnotherWindow()
    {
        QQuickWindow first;
        QQuickWindow second;
        QQuickItem button(first.contentItem());
        button.setPosition(QPointF(50, 50));
        button.setSize(QSizeF(100, 40));
        ButtonHoverGuard guard;
        guard.setTarget(&button);
        guard.setHovered(true);
        movePointer(&first, OffButton);

        button.setParentItem(second.contentItem());
        // The position seen in the first window is forgotten: losing the hover now
        // suppresses.
        guard.setHovered(false);
        QVERIFY(guard.suppressed());
        // Only the second window's events count now.
        movePointer(&first, OffButton);
        leaveWindow(&first);
        QVERIFY(guard.suppressed());
        movePointer(&second, OffButton);
        QVERIFY(!guard.suppressed());
    }

    void targetChangesOnce()
    {
        QQuickWindow window;
        QQuickItem button(window.contentItem());
        ButtonHoverGuard guard;
        QSignalSpy changes(&guard, &ButtonHoverGuard::targetChanged);
        guard.setTarget(&button);
        guard.setTarget(&button);
        QCOMPARE(changes.count(), 1);
        guard.setTarget(nullptr);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(guard.target(), nullptr);
    }

    void destroyedWindowOrTargetIsHarmless()
    {
        auto* window = new QQuickWindow;
        auto* button = new QQuickItem(window->contentItem());
        ButtonHoverGuard guard;
        guard.setTarget(button);
        guard.suppress();
        delete window; // takes the button with it
        QCOMPARE(guard.target(), nullptr);
        guard.setHovered(true);
        guard.setHovered(false);
    }
};

QTEST_MAIN(TestButtonHoverGuard)
#include "tst_button_hover_guard.moc"
