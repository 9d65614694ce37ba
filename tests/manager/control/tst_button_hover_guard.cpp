// The hover guard of the case manager's buttons, on a real Qt Quick window with
// pointer events delivered through the window system interface.

#include "manager/control/ButtonHoverGuard.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The vocabulary of run(): four values stand for pointer events sent to the window, three call the
// guard directly and the last deletes the button. The switch in run() has no default branch, so a
// new value needs its own case there or the step does nothing.
enum class Step { MoveInside, MoveOutside, MoveWithin, LeaveWindow, Hover, Unhover, Suppress, DeleteTarget };

// Records every event that reaches the window past the guard's filter.
class EventRecorder : public QObject
{
public:
    // In order of arrival with repeats kept, so that count() can tell two moves from one.
    QList<QEvent::Type> seen;

protected:
    // Qt calls the filter installed last first, so this one sees an event only when the filters
    // added after it have returned false. Returning false here passes the event on to the window
    // in turn.
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen.append(event->type());
        return false;
    }
};

} // namespace

// The list travels through QVariant between addColumn and QFETCH, which needs the type declared.
// The macro specialises a Qt template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestButtonHoverGuard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickWindow> m_window;
    // Becomes null by itself when the item is deleted, be it by DeleteTarget or together with the
    // window that owns it.
    QPointer<QQuickItem> m_button;
    std::unique_ptr<ButtonHoverGuard> m_guard;

    // init() places the button at (50, 50) with size 100 by 40, so it covers x from 50 to 150 and
    // y from 50 to 90.
    static constexpr QPoint Inside{60, 60};
    // Close to the opposite corner, yet still on the button: 140 is below 150 and 80 is below 90.
    // It differs from Inside, so going there is a real move.
    static constexpr QPoint InsideElsewhere{140, 80};
    // Left of the button and below it, but still within the 240 by 200 window, so going there is a
    // move and not a leave.
    static constexpr QPoint Outside{20, 150};

    // Plays the steps in order on the current window and guard. Nothing here connects the button's
    // real hover to the guard, so moving the pointer never changes the hovered flag; a row has to
    // say Hover or Unhover itself.
    void run(const QList<Step>& steps)
    {
        for (Step step : steps) {
            switch (step) {
            case Step::MoveInside:
                QTest::mouseMove(m_window.get(), Inside);
                break;
            case Step::MoveOutside:
                QTest::mouseMove(m_window.get(), Outside);
                break;
            case Step::MoveWithin:
                QTest::mouseMove(m_window.get(), InsideElsewhere);
                break;
            case Step::LeaveWindow: {
                // sendEvent() delivers at once and does not take ownership, so an event on the
                // stack is enough.
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(m_window.get(), &leave);
                break;
            }
            case Step::Hover:
                m_guard->setHovered(true);
                break;
            case Step::Unhover:
                m_guard->setHovered(false);
                break;
            case Step::Suppress:
                m_guard->suppress();
                break;
            case Step::DeleteTarget:
                // Deleted directly and not with deleteLater(), so the item is already gone when
                // the next step runs.
                delete m_button.data();
                break;
            }
        }
    }

    // Both windows of followsTheTargetsWindow() come from here, so Inside and Outside mean the
    // same place in either. The window need not be exposed yet on return; callers wait for that
    // before sending pointer events.
    std::unique_ptr<QQuickWindow> makeWindow()
    {
        auto window = std::make_unique<QQuickWindow>();
        window->resize(240, 200);
        window->show();
        return window;
    }

private slots:
    // Runs before each test function and each data row, so no hover, suppression or pointer
    // position carries over.
    void init()
    {
        m_window = makeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The content item becomes both the visual parent and the owner, so the button is deleted
        // with the window.
        m_button = new QQuickItem(m_window->contentItem());
        m_button->setPosition(QPointF(50, 50));
        m_button->setSize(QSizeF(100, 40));
        m_guard = std::make_unique<ButtonHoverGuard>();
        m_guard->setTarget(m_button);
    }

    // The guard goes first, while the window and the button it watches still exist.
    void cleanup()
    {
        m_guard.reset();
        m_window.reset();
    }

    // Each row gives the steps and the value that suppressed() must have after the last one;
    // states in between are not checked.
    void suppression_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<bool>("suppressed");

        // A modal window opening over the button takes the hover away while the
        // pointer rests on it.
        QTest::newRow("hover lost under a resting pointer")
            << QList<Step>{Step::Hover, Step::MoveInside, Step::Unhover} << true;
        QTest::newRow("hover lost before any pointer position was seen")
            << QList<Step>{Step::Hover, Step::Unhover} << true;
        QTest::newRow("pointer moved off the button")
            << QList<Step>{Step::Hover, Step::MoveInside, Step::MoveOutside, Step::Unhover} << false;
        QTest::newRow("pointer left the window")
            << QList<Step>{Step::Hover, Step::MoveInside, Step::LeaveWindow, Step::Unhover} << false;
        // Leaving its window, the item ends the observation before it is gone:
        // the hover loss that follows is unexplained.
        QTest::newRow("target gone after the pointer was seen")
            << QList<Step>{Step::Hover, Step::MoveInside, Step::DeleteTarget, Step::Unhover} << true;
        // The leave of an earlier hover is forgotten when the observation ends.
        QTest::newRow("leave of an earlier hover does not count")
            << QList<Step>{Step::Hover, Step::LeaveWindow, Step::Unhover, Step::Hover, Step::Unhover} << true;

        // Activation, then what ends it.
        QTest::newRow("activation") << QList<Step>{Step::Hover, Step::Suppress} << true;
        QTest::newRow("activation, moves within the button")
            << QList<Step>{Step::Hover,   Step::MoveInside, Step::Suppress, Step::MoveInside,
                           Step::Unhover, Step::MoveWithin, Step::Hover}
            << true;
        // There is no Unhover step: the move off the button ends the suppression by itself, while
        // the guard is still told that it is hovered.
        QTest::newRow("activation, pointer moved off the button")
            << QList<Step>{Step::Hover, Step::MoveInside, Step::Suppress, Step::MoveOutside} << false;
        QTest::newRow("activation, pointer left the window")
            << QList<Step>{Step::Hover, Step::Suppress, Step::LeaveWindow} << false;
        QTest::newRow("activation, dialog took the hover, pointer moved off after it closed")
            << QList<Step>{Step::Hover, Step::MoveInside, Step::Suppress,   Step::Unhover,
                           Step::Hover, Step::MoveInside, Step::MoveOutside}
            << false;
        // Suppressed without hover: the guard keeps watching for the way out.
        QTest::newRow("suppressed while not hovered, pointer moved off")
            << QList<Step>{Step::Suppress, Step::MoveInside, Step::MoveOutside} << false;
    }

    void suppression()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(bool, suppressed);
        run(steps);
        QCOMPARE(m_guard->suppressed(), suppressed);
    }

    // The hovered flag goes to true and back to false, which makes two signals; the repeated true
    // adds none. The second suppress() is silent too, and losing the hover does not lift the
    // suppression, so that signal comes once.
    void signalsOnRealChangesOnly()
    {
        QSignalSpy suppressedSpy(m_guard.get(), &ButtonHoverGuard::suppressedChanged);
        QSignalSpy hoveredSpy(m_guard.get(), &ButtonHoverGuard::hoveredChanged);
        QSignalSpy targetSpy(m_guard.get(), &ButtonHoverGuard::targetChanged);
        m_guard->setHovered(true);
        m_guard->setHovered(true);
        m_guard->suppress();
        m_guard->suppress();
        m_guard->setHovered(false);
        m_guard->setTarget(m_button);
        QCOMPARE(hoveredSpy.count(), 2);
        QCOMPARE(suppressedSpy.count(), 1);
        QCOMPARE(targetSpy.count(), 0);
        // Null is accepted as a target and counts as a change, unlike the repeated m_button above.
        m_guard->setTarget(nullptr);
        QCOMPARE(targetSpy.count(), 1);
        QCOMPARE(m_guard->target(), nullptr);
    }

    // The filter never consumes an event: the window still gets every one.
    void eventsContinueToTheWindow()
    {
        EventRecorder recorder;
        m_window->installEventFilter(&recorder);
        m_guard->setHovered(true);
        m_guard->suppress();
        QTest::mouseMove(m_window.get(), Inside);
        QTest::mouseMove(m_window.get(), Outside);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.get(), &leave);
        // The move to Outside also ends the suppression, so the events are counted while the guard
        // acts on them and after it has.
        QCOMPARE(recorder.seen.count(QEvent::MouseMove), 2);
        QCOMPARE(recorder.seen.count(QEvent::Leave), 1);
        m_window->removeEventFilter(&recorder);
    }

    // After a new target or a move into another window only that window counts.
    void followsTheTargetsWindow_data()
    {
        QTest::addColumn<bool>("moveItem");
        QTest::newRow("new target in another window") << false;
        QTest::newRow("target moved into another window") << true;
    }

    void followsTheTargetsWindow()
    {
        QFETCH(bool, moveItem);
        // Destroyed when this function returns, before cleanup() resets the guard, so the guard
        // outlives the window it watched last.
        const auto other = makeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        QQuickItem* otherButton = m_button;
        if (moveItem) {
            // Changes only the visual parent; the item is still owned by the first window's
            // content item.
            m_button->setParentItem(other->contentItem());
        } else {
            otherButton = new QQuickItem(other->contentItem());
            otherButton->setPosition(QPointF(50, 50));
            otherButton->setSize(QSizeF(100, 40));
        }
        m_guard->setHovered(true);
        // With moveItem set this is the target the guard already has, which is no change to it, so
        // the guard has to notice the new window by the item's move alone.
        m_guard->setTarget(otherButton);
        m_guard->suppress();
        // Moves in the first window no longer count.
        QTest::mouseMove(m_window.get(), Outside);
        QVERIFY(m_guard->suppressed());
        // A move inside the button comes first to show that the new window's events do not lift
        // the suppression just by arriving.
        QTest::mouseMove(other.get(), Inside);
        QVERIFY(m_guard->suppressed());
        QTest::mouseMove(other.get(), Outside);
        QVERIFY(!m_guard->suppressed());
    }
};

QTEST_MAIN(TestButtonHoverGuard)
#include "tst_button_hover_guard.moc"
