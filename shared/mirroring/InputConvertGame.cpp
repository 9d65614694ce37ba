/*
 * Plays a key map: in game mode, keys, buttons and mouse motion become touches at mapped places,
 * and otherwise events go to the ordinary converter. The handlers first look for the switch key,
 * then record the sizes, then dispatch on the map's node. Fingers live in the slots of
 * m_multiTouchID, where the slot index is the touch id sent to the device, so a touch must attach
 * a slot, send its events and detach, in that order. Longer gestures run as queues of points and
 * delays drained by timers, all on the object's event loop.
 */
#include "shared/mirroring/InputConvertGame.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimerEvent>
#include <QWheelEvent>

#include <cmath>
#include <optional>

namespace {

// The mouse-move finger holds its slot under this key (Qt's ExtraButton24).
constexpr int MouseMoveKey = 0x04000000;
// A mouse that rests this long lifts the look finger.
constexpr int MouseMoveIdleMs = 500;
// Distance from the picture's edge, in the units of mouse positions, at which the cursor jumps to
// the other side.
constexpr int CursorMargin = 50;
// How long each tap of a multi-click stays down.
constexpr int TapUpMs = 20;
// Both small-eyes delays count from the same moment: the finger lifts after 30 ms and returns
// after 60 ms, so it is up for about 30 ms.
constexpr int SmallEyesUpMs = 30;
constexpr int SmallEyesDownMs = 60;

// The last touch position sent by any game converter of the process.
std::optional<QPoint> g_lastTouchPosition;

// The cursor calls need a QGuiApplication; under a plain QCoreApplication the callers skip them.
bool isGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

// The steering timer is single-shot because each step sets its own delay.
InputConvertGame::InputConvertGame(Controller* controller) : InputConvertNormal(controller)
{
    m_ctrlSteerWheel_timer = new QTimer(this);
    m_ctrlSteerWheel_timer->setSingleShot(true);
    connect(m_ctrlSteerWheel_timer, &QTimer::timeout, this, &InputConvertGame::onSteerWheelTimer);
}

InputConvertGame::~InputConvertGame() = default;

void InputConvertGame::loadKeyMap(const QString& json)
{
    m_keyMap.loadKeyMap(json);
}

// Tries the switch button, then the look motion, then a mapped button, and falls back to the
// ordinary conversion for what is left. While m_needBackMouseMove is set, the mouse is handed back
// to ordinary use even though game mode is on.
void InputConvertGame::mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (!from)
        return;
    if (!m_keyMap.isSwitchOnKeyboard() && m_keyMap.getSwitchKey() == int(from->button())) {
        // Only the press switches, but the release is swallowed too, so the device never sees half
        // a click.
        if (from->type() == QEvent::MouseButtonPress && !switchGameMap())
            m_needBackMouseMove = false;
        return;
    }
    if (!m_needBackMouseMove && m_gameMap) {
        updateSize(frameSize, showSize);
        if (m_keyMap.isValidMouseMoveMap() && processMouseMove(from))
            return;
        if (processMouseClick(from))
            return;
    }
    InputConvertNormal::mouseEvent(from, frameSize, showSize);
}

void InputConvertGame::wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize)
{
    // In game mode the wheel sends nothing; the event serves only to keep the sizes current.
    if (m_gameMap) {
        updateSize(frameSize, showSize);
        return;
    }
    InputConvertNormal::wheelEvent(from, frameSize, showSize);
}

// Order matters: the switch key works in both modes, and a key that gives the mouse back must also
// be able to take it again, so it is tested before the mode. Outside game mode the event goes on
// unchanged, with its auto-repeats.
void InputConvertGame::keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (!from)
        return;
    if (m_keyMap.isSwitchOnKeyboard() && m_keyMap.getSwitchKey() == from->key()) {
        if (from->type() == QEvent::KeyPress && !switchGameMap())
            m_needBackMouseMove = false;
        return;
    }
    const KeyMap::KeyMapNode& node = m_keyMap.getKeyMapNodeKey(from->key());
    if (m_needBackMouseMove && node.type == KeyMap::KMT_CLICK && node.switchMap) {
        updateSize(frameSize, showSize);
        processKeyClick(node.binding.pos, false, node.switchMap, from);
        return;
    }
    if (!m_gameMap) {
        InputConvertNormal::keyEvent(from, frameSize, showSize);
        return;
    }
    updateSize(frameSize, showSize);
    // A held key is one long touch; each repeat would otherwise take another slot.
    if (from->isAutoRepeat())
        return;
    if (m_keyMap.isValidMouseMoveMap() && from->key() == m_keyMap.getMouseMoveMap().smallEyes.key) {
        // Set before any touch starts, because mouseMoveStartTouch() reads it to choose between
        // the small-eyes position and the normal start.
        m_ctrlMouseMove_smallEyes = from->type() == QEvent::KeyPress;
        if (from->type() == QEvent::KeyRelease) {
            mouseMoveStopTouch();
            mouseMoveStartTouch(nullptr);
        } else {
            // Motion is held off until the finger is down at its new place; otherwise a move in
            // the gap would start the touch early.
            m_processMouseMove = false;
            QTimer::singleShot(SmallEyesUpMs, this, [this] { mouseMoveStopTouch(); });
            QTimer::singleShot(SmallEyesDownMs, this, [this] {
                mouseMoveStartTouch(nullptr);
                m_processMouseMove = true;
            });
            // The idle timer belongs to the earlier motion and would lift the finger on its own
            // schedule.
            stopMouseMoveTimer();
        }
        return;
    }
    switch (node.type) {
    case KeyMap::KMT_CLICK:
        // One node may hold both a touch and an Android key; processAndroidKey() does nothing when
        // no key is set.
        processKeyClick(node.binding.pos, false, node.switchMap, from);
        processAndroidKey(node.binding.androidKey, from);
        break;
    case KeyMap::KMT_CLICK_TWICE:
        processKeyClick(node.binding.pos, true, false, from);
        processAndroidKey(node.binding.androidKey, from);
        break;
    case KeyMap::KMT_CLICK_MULTI:
        processKeyClickMulti(node.binding.clickNodes, node.binding.clickNodeCount, from);
        break;
    case KeyMap::KMT_STEER_WHEEL:
        processSteerWheel(node, from);
        break;
    case KeyMap::KMT_DRAG:
        processKeyDrag(node.binding.pos, node.binding.endPos, node.startDelay, node.dragSpeed, from);
        break;
    case KeyMap::KMT_ANDROID_KEY:
        processAndroidKey(node.binding.androidKey, from);
        break;
    default:
        break;
    }
}

// The comparison needs the old size, so it comes before the assignments. A new picture size in
// game mode asks for the cursor grab again.
void InputConvertGame::updateSize(const QSize& frameSize, const QSize& showSize)
{
    if (m_showSize != showSize && m_gameMap && m_keyMap.isValidMouseMoveMap())
        emit grabCursor(true);
    m_frameSize = frameSize;
    m_showSize = showSize;
}

// Returns the new mode, which the callers use to clear m_needBackMouseMove on leaving game mode.
// The cursor is grabbed and hidden only when the map uses mouse motion.
bool InputConvertGame::switchGameMap()
{
    m_gameMap = !m_gameMap;
    qInfo() << QStringLiteral("current keymap mode: %1")
                   .arg(m_gameMap ? QStringLiteral("custom") : QStringLiteral("normal"));
    if (!m_keyMap.isValidMouseMoveMap())
        return m_gameMap;
    emit grabCursor(m_gameMap);
    hideMouseCursor(m_gameMap);
    // Without this the look finger would stay pressed on the device after game mode ends.
    if (!m_gameMap) {
        stopMouseMoveTimer();
        mouseMoveStopTouch();
    }
    return m_gameMap;
}

// Qt keeps override cursors on a stack: a hide pushes one and a restore pops one.
void InputConvertGame::hideMouseCursor(bool hide)
{
    if (!isGuiApplication())
        return;
    if (hide)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

// Takes the lowest free slot for the key and returns its index, or -1 when all are in use. Zero
// marks a free slot, so 0 can't serve as a key. It doesn't look for a slot the key already holds.
int InputConvertGame::attachTouchID(int key)
{
    for (int i = 0; i < MaxTouch; ++i) {
        if (m_multiTouchID[i] == 0) {
            m_multiTouchID[i] = key;
            return i;
        }
    }
    return -1;
}

// Returns the first slot held by the key, or -1, which sendTouchEvent() ignores.
int InputConvertGame::getTouchID(int key)
{
    for (int i = 0; i < MaxTouch; ++i) {
        if (m_multiTouchID[i] == key)
            return i;
    }
    return -1;
}

// Call it after the up event is sent: once the slot is cleared, getTouchID() no longer finds the
// finger.
void InputConvertGame::detachTouchID(int key)
{
    for (int i = 0; i < MaxTouch; ++i) {
        if (m_multiTouchID[i] == key) {
            m_multiTouchID[i] = 0;
            return;
        }
    }
}

// Positions are fractions of the frame: (0.5, 0.25) on 1080x1920 becomes (540, 480). A move that
// rounds to the last sent pixel is dropped, since small steps often don't leave it; downs and ups
// always go out.
void InputConvertGame::sendTouchEvent(int id, QPointF pos, AndroidMotioneventAction action)
{
    // An id of -1 means there was no free slot or the key holds none.
    if (id < 0 || id >= MaxTouch)
        return;
    const QPoint absolute(int(std::round(pos.x() * m_frameSize.width())),
                          int(std::round(pos.y() * m_frameSize.height())));
    if (!g_lastTouchPosition)
        g_lastTouchPosition = absolute;
    else if (action == AMOTION_EVENT_ACTION_MOVE && *g_lastTouchPosition == absolute)
        return;
    g_lastTouchPosition = absolute;
    auto* msg = new ControlMsg(ControlMsg::CMT_INJECT_TOUCH);
    msg->setInjectTouchMsgData(quint64(id), action, AndroidMotioneventButtons(0), AndroidMotioneventButtons(0),
                               QRect(absolute, m_frameSize), action == AMOTION_EVENT_ACTION_DOWN ? 1.0f : 0.0f);
    sendControlMsg(msg);
}

void InputConvertGame::sendKeyEvent(AndroidKeyeventAction action, AndroidKeycode keyCode)
{
    auto* msg = new ControlMsg(ControlMsg::CMT_INJECT_KEYCODE);
    msg->setInjectKeycodeMsgData(action, keyCode, 0, AMETA_NONE);
    sendControlMsg(msg);
}

void InputConvertGame::processAndroidKey(AndroidKeycode androidKey, const QKeyEvent* from)
{
    if (androidKey == AKEYCODE_UNKNOWN)
        return;
    if (from->type() == QEvent::KeyPress)
        sendKeyEvent(AKEY_EVENT_ACTION_DOWN, androidKey);
    else if (from->type() == QEvent::KeyRelease)
        sendKeyEvent(AKEY_EVENT_ACTION_UP, androidKey);
}

// A plain click keeps the finger down for as long as the key is held. With clickTwice the press
// makes one full tap and the release makes another, so holding the key leaves no finger down.
void InputConvertGame::processKeyClick(const QPointF& clickPos, bool clickTwice, bool switchMap, const QKeyEvent* from)
{
    // Flipped on release only, so one press and release changes the mouse's role once. The cursor
    // shows while the mouse is given back.
    if (switchMap && from->type() == QEvent::KeyRelease) {
        m_needBackMouseMove = !m_needBackMouseMove;
        hideMouseCursor(!m_needBackMouseMove);
    }
    if (from->type() == QEvent::KeyPress) {
        const int id = attachTouchID(from->key());
        sendTouchDownEvent(id, clickPos);
        if (clickTwice) {
            sendTouchUpEvent(getTouchID(from->key()), clickPos);
            detachTouchID(from->key());
        }
    } else if (from->type() == QEvent::KeyRelease) {
        if (clickTwice) {
            const int id = attachTouchID(from->key());
            sendTouchDownEvent(id, clickPos);
        }
        sendTouchUpEvent(getTouchID(from->key()), clickPos);
        detachTouchID(from->key());
    }
}

// Schedules all taps at once on a running clock. Delays of 100 and 50 give down at 100 ms, up at
// 120, down at 170 and up at 190. Releasing the key doesn't cut the series short.
void InputConvertGame::processKeyClickMulti(const KeyMap::DelayClickNode* nodes, int count, const QKeyEvent* from)
{
    if (from->type() != QEvent::KeyPress)
        return;
    const int key = from->key();
    int time = 0;
    for (int i = 0; i < count; ++i) {
        time += nodes[i].delay;
        const QPointF pos = nodes[i].pos;
        // The key and position are captured by value, because the event and the loop variables are
        // gone when the timer fires. With this object as context, pending taps are cancelled if it
        // is destroyed.
        QTimer::singleShot(time, this, [this, key, pos] {
            const int id = attachTouchID(key);
            sendTouchDownEvent(id, pos);
        });
        time += TapUpMs;
        QTimer::singleShot(time, this, [this, key, pos] {
            sendTouchUpEvent(getTouchID(key), pos);
            detachTouchID(key);
        });
    }
}

// Splits a straight path into slightly shaken points, each with a random delay. The longer axis
// sets the count: from (0.5, 0.5) to (0.5, 0.3) with a step of 0.01 the length is 0.2, which gives
// 20 points 0.01 apart, the first near start.
void InputConvertGame::getDelayQueue(const QPointF& start, const QPointF& end, const double& distanceStep,
                                     const double& posStepconst, quint32 lowestTimer, quint32 highestTimer,
                                     QQueue<QPointF>& queuePos, QQueue<quint32>& queueTimer)
{
    queuePos.clear();
    queueTimer.clear();
    const double length = qMax(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
    const double steps = length / distanceStep;
    // A path shorter than one step leaves both queues empty, and callers have to allow for that.
    if (steps < 1.0)
        return;
    const QPointF increment = (end - start) / steps;
    QRandomGenerator* random = QRandomGenerator::global();
    for (int k = 0; k + 1 <= steps; ++k) {
        QPointF pos = start + increment * k;
        // Shifts each axis by up to posStepconst either way. The shift isn't carried into the next
        // point, so errors don't add up.
        pos.rx() += (random->generateDouble() * 2.0 - 1.0) * posStepconst;
        pos.ry() += (random->generateDouble() * 2.0 - 1.0) * posStepconst;
        queuePos.enqueue(pos);
        // The upper bound is exclusive: 2 and 8 give delays of 2 to 7 ms. The qMax keeps the range
        // at one value when both limits are equal.
        queueTimer.enqueue(lowestTimer + random->bounded(qMax<quint32>(1, highestTimer - lowestTimer)));
    }
}

// Steers with one finger for all four direction keys. Each event updates the pressed flags, sums
// their offsets into a target around the centre and replaces the path still running. The first key
// puts the finger down, and it stays down until the last key is released.
void InputConvertGame::processSteerWheel(const KeyMap::KeyMapNode& node, const QKeyEvent* from)
{
    const int key = from->key();
    const bool pressed = from->type() == QEvent::KeyPress;
    if (key == node.up.key)
        m_ctrlSteerWheel_pressedUp = pressed;
    else if (key == node.right.key)
        m_ctrlSteerWheel_pressedRight = pressed;
    else if (key == node.down.key)
        m_ctrlSteerWheel_pressedDown = pressed;
    else
        m_ctrlSteerWheel_pressedLeft = pressed;

    // Up and right together aim diagonally; opposite keys with equal offsets cancel out and aim at
    // the centre.
    QPointF offset(0.0, 0.0);
    int pressedNum = 0;
    if (m_ctrlSteerWheel_pressedRight) {
        offset.rx() += node.right.offset;
        ++pressedNum;
    }
    if (m_ctrlSteerWheel_pressedLeft) {
        offset.rx() -= node.left.offset;
        ++pressedNum;
    }
    if (m_ctrlSteerWheel_pressedDown) {
        offset.ry() += node.down.offset;
        ++pressedNum;
    }
    if (m_ctrlSteerWheel_pressedUp) {
        offset.ry() -= node.up.offset;
        ++pressedNum;
    }
    m_ctrlSteerWheel_pressedNum = pressedNum;

    // The last key is up: the rest of the path is dropped and the finger lifts where it last was.
    if (pressedNum == 0) {
        if (m_ctrlSteerWheel_timer->isActive()) {
            m_ctrlSteerWheel_timer->stop();
            m_ctrlSteerWheel_queuePos.clear();
            m_ctrlSteerWheel_queueTimer.clear();
        }
        sendTouchUpEvent(getTouchID(m_ctrlSteerWheel_touchKey), m_ctrlSteerWheel_lastPos);
        detachTouchID(m_ctrlSteerWheel_touchKey);
        return;
    }
    m_ctrlSteerWheel_timer->stop();
    m_ctrlSteerWheel_queuePos.clear();
    m_ctrlSteerWheel_queueTimer.clear();
    // A change of direction continues from the finger's present place, without lifting it.
    QPointF start = m_ctrlSteerWheel_lastPos;
    // Both conditions are needed: when up is released while right is still held, the count is 1 as
    // well, but the finger is already down. The slot keeps the first key's name even after that
    // key is released.
    if (pressedNum == 1 && pressed) {
        m_ctrlSteerWheel_touchKey = key;
        const int id = attachTouchID(key);
        sendTouchDownEvent(id, node.centerPos);
        start = node.centerPos;
    }
    getDelayQueue(start, node.centerPos + offset, 0.01f, 0.002f, 2, 8, m_ctrlSteerWheel_queuePos,
                  m_ctrlSteerWheel_queueTimer);
    // Without an argument the timer reuses its last interval, which is 0 at first, so the first
    // step comes almost at once.
    m_ctrlSteerWheel_timer->start();
}

// Sends one point per tick and arms the timer for the next. The finger stays pressed at the end of
// the path while a direction key is held.
void InputConvertGame::onSteerWheelTimer()
{
    if (m_ctrlSteerWheel_queuePos.isEmpty())
        return;
    m_ctrlSteerWheel_lastPos = m_ctrlSteerWheel_queuePos.dequeue();
    sendTouchMoveEvent(getTouchID(m_ctrlSteerWheel_touchKey), m_ctrlSteerWheel_lastPos);
    if (!m_ctrlSteerWheel_queuePos.isEmpty()) {
        m_ctrlSteerWheel_timer->start(int(m_ctrlSteerWheel_queueTimer.dequeue()));
    } else if (m_ctrlSteerWheel_pressedNum == 0) {
        sendTouchUpEvent(getTouchID(m_ctrlSteerWheel_touchKey), m_ctrlSteerWheel_lastPos);
        detachTouchID(m_ctrlSteerWheel_touchKey);
    }
}

// Only the press matters: the drag runs to its end even if the key is released early. There is one
// set of drag state, so a new drag first ends the one in progress.
void InputConvertGame::processKeyDrag(const QPointF& startPos, QPointF endPos, int startDelay, float dragSpeed,
                                      const QKeyEvent* from)
{
    if (from->type() != QEvent::KeyPress)
        return;
    if (m_dragDelayData_timer && m_dragDelayData_timer->isActive()) {
        m_dragDelayData_timer->stop();
        delete m_dragDelayData_timer;
        m_dragDelayData_timer = nullptr;
        m_dragDelayData_queuePos.clear();
        m_dragDelayData_queueTimer.clear();
        // The old finger lifts where it is and frees its slot before the new one attaches; the
        // same key may start both drags, and lookups go by key.
        sendTouchUpEvent(getTouchID(m_dragDelayData_pressKey), m_dragDelayData_currentPos);
        detachTouchID(m_dragDelayData_pressKey);
        m_dragDelayData_pressKey = 0;
        m_dragDelayData_currentPos = QPointF();
    }
    const int id = attachTouchID(from->key());
    sendTouchDownEvent(id, startPos);
    delete m_dragDelayData_timer;
    m_dragDelayData_timer = new QTimer(this);
    m_dragDelayData_timer->setSingleShot(true);
    connect(m_dragDelayData_timer, &QTimer::timeout, this, &InputConvertGame::onDragTimer);
    // Kept because the timer steps run long after the event is gone.
    m_dragDelayData_pressKey = from->key();
    m_dragDelayData_currentPos = startPos;
    m_dragDelayData_queuePos.clear();
    m_dragDelayData_queueTimer.clear();
    quint32 lowest = 1;
    quint32 highest = 2;
    // Turns speed into a delay range per step; slower drags wait longer. For 0.5, rest is 0.5,
    // lowest is 15 and highest is 4 + 15 + 1 = 20, so steps wait 15 to 19 ms. Speeds of 1 and
    // above wait 1 ms, and 0 or below 30 to 39 ms.
    if (dragSpeed > 1.0f) {
        lowest = 1;
        highest = 2;
    } else if (dragSpeed <= 0.0f) {
        lowest = 30;
        highest = 40;
    } else {
        const float rest = 1.0f - dragSpeed;
        lowest = quint32(29.0f * rest + 1.0f);
        highest = quint32(9.0f * rest) + lowest + 1;
    }
    getDelayQueue(startPos, endPos, 0.01f, 0.0005f, lowest, highest, m_dragDelayData_queuePos,
                  m_dragDelayData_queueTimer);
    // A drag shorter than one step has no path: its finger lifts at once.
    if (m_dragDelayData_queuePos.isEmpty()) {
        sendTouchUpEvent(getTouchID(m_dragDelayData_pressKey), m_dragDelayData_currentPos);
        detachTouchID(m_dragDelayData_pressKey);
        delete m_dragDelayData_timer;
        m_dragDelayData_timer = nullptr;
        m_dragDelayData_pressKey = 0;
        m_dragDelayData_currentPos = QPointF();
        return;
    }
    // Holds the finger at the start before the first step; later steps take their delays from the
    // queue.
    m_dragDelayData_timer->start(startDelay);
}

void InputConvertGame::onDragTimer()
{
    if (m_dragDelayData_queuePos.isEmpty())
        return;
    m_dragDelayData_currentPos = m_dragDelayData_queuePos.dequeue();
    sendTouchMoveEvent(getTouchID(m_dragDelayData_pressKey), m_dragDelayData_currentPos);
    if (!m_dragDelayData_queuePos.isEmpty()) {
        m_dragDelayData_timer->start(int(m_dragDelayData_queueTimer.dequeue()));
        return;
    }
    // Deferred, because this slot runs inside the timer's own signal. Clearing the pointer keeps
    // processKeyDrag() from deleting it a second time.
    m_dragDelayData_timer->deleteLater();
    m_dragDelayData_timer = nullptr;
    sendTouchUpEvent(getTouchID(m_dragDelayData_pressKey), m_dragDelayData_currentPos);
    detachTouchID(m_dragDelayData_pressKey);
    m_dragDelayData_pressKey = 0;
    m_dragDelayData_currentPos = QPointF();
}

// Returns true when the event is used up; false lets mouseEvent() pass it to the ordinary
// conversion.
bool InputConvertGame::processMouseClick(const QMouseEvent* from)
{
    const KeyMap::KeyMapNode& node = m_keyMap.getKeyMapNodeMouse(int(from->button()));
    if (node.type == KeyMap::KMT_INVALID)
        return false;
    // Qt sends a double-click event in place of the second press, so it has to count as a press or
    // quick second taps would be lost.
    if (from->type() == QEvent::MouseButtonPress || from->type() == QEvent::MouseButtonDblClick) {
        const int id = attachTouchID(int(from->button()));
        sendTouchDownEvent(id, node.binding.pos);
        return true;
    }
    if (from->type() == QEvent::MouseButtonRelease) {
        sendTouchUpEvent(getTouchID(int(from->button())), node.binding.pos);
        detachTouchID(int(from->button()));
        return true;
    }
    return false;
}

// Lets the mouse turn without end by moving the cursor from one margin to the opposite one. In a
// picture 800 wide, x = 30 jumps to 750, which is just outside the right margin and doesn't
// trigger again. One axis is corrected per event, x first.
bool InputConvertGame::checkCursorPos(const QMouseEvent* from)
{
    const QPoint position = from->position().toPoint();
    QPoint moved = position;
    const int width = m_showSize.width();
    const int height = m_showSize.height();
    if (position.x() < CursorMargin)
        moved.setX(width - CursorMargin);
    else if (position.x() > width - CursorMargin)
        moved.setX(CursorMargin);
    else if (position.y() < CursorMargin)
        moved.setY(height - CursorMargin);
    else if (position.y() > height - CursorMargin)
        moved.setY(CursorMargin);
    else
        return false;
    // The jump is worked out in picture coordinates and applied as an offset to the global
    // position.
    if (isGuiApplication())
        QCursor::setPos(from->globalPosition().toPoint() + (moved - position));
    return true;
}

// Does nothing while the finger is down, so processMouseMove() can call it for every motion. It
// resets the finger's position to the start chosen by the small-eyes flag.
void InputConvertGame::mouseMoveStartTouch(const QMouseEvent* from)
{
    Q_UNUSED(from)
    if (m_ctrlMouseMove_touching)
        return;
    const KeyMap::KeyMapNode& node = m_keyMap.getMouseMoveMap();
    const QPointF pos = m_ctrlMouseMove_smallEyes ? node.smallEyes.pos : node.startPos;
    const int id = attachTouchID(MouseMoveKey);
    sendTouchDownEvent(id, pos);
    m_ctrlMouseMove_lastConvertPos = pos;
    m_ctrlMouseMove_touching = true;
}

// Lifts the finger at its last position; harmless when it is already up, which the delayed calls
// rely on.
void InputConvertGame::mouseMoveStopTouch()
{
    if (!m_ctrlMouseMove_touching)
        return;
    sendTouchUpEvent(getTouchID(MouseMoveKey), m_ctrlMouseMove_lastConvertPos);
    detachTouchID(MouseMoveKey);
    m_ctrlMouseMove_touching = false;
}

// Restarting on each motion makes the timer fire only after the mouse has rested for the whole
// interval.
void InputConvertGame::startMouseMoveTimer()
{
    stopMouseMoveTimer();
    m_ctrlMouseMove_timer = startTimer(MouseMoveIdleMs, Qt::CoarseTimer);
}

void InputConvertGame::stopMouseMoveTimer()
{
    if (m_ctrlMouseMove_timer) {
        killTimer(m_ctrlMouseMove_timer);
        m_ctrlMouseMove_timer = 0;
    }
}

// Converts mouse travel into movement of the look finger. It uses up every move event, even those
// that send nothing; false is only for other event types.
bool InputConvertGame::processMouseMove(const QMouseEvent* from)
{
    if (from->type() != QEvent::MouseMove)
        return false;
    if (checkCursorPos(from)) {
        // (0, 0) stands for no previous position, so the cursor's jump isn't taken for motion.
        m_ctrlMouseMove_lastPos = QPointF(0.0, 0.0);
        return true;
    }
    const QPointF previous = m_ctrlMouseMove_lastPos;
    m_ctrlMouseMove_lastPos = from->position();
    // Skipped moves still update the last position above, so the next distance doesn't include
    // them.
    if (m_ctrlMouseMove_ignoreCount > 0) {
        --m_ctrlMouseMove_ignoreCount;
        return true;
    }
    if (previous == QPointF(0.0, 0.0) || !m_processMouseMove)
        return true;
    const KeyMap::KeyMapNode& node = m_keyMap.getMouseMoveMap();
    QPointF distance = from->position() - previous;
    // A larger ratio turns more slowly: 40 pixels at ratio 2 in a picture 800 wide move the finger
    // by 40 / 2 / 800 = 0.025 of the frame.
    distance.rx() /= node.speedRatio.x();
    distance.ry() /= node.speedRatio.y();
    // Has to come before the position is advanced, because a new touch sets it back to the start.
    mouseMoveStartTouch(from);
    startMouseMoveTimer();
    m_ctrlMouseMove_lastConvertPos.rx() += distance.x() / m_showSize.width();
    m_ctrlMouseMove_lastConvertPos.ry() += distance.y() / m_showSize.height();
    const QPointF& converted = m_ctrlMouseMove_lastConvertPos;
    // Near the frame's edge the finger would run out of room. It lifts here, and the next touch
    // begins at the start position, so a long turn becomes several strokes.
    if (converted.x() < 0.05 || converted.x() > 0.95 || converted.y() < 0.05 || converted.y() > 0.95) {
        if (!m_ctrlMouseMove_smallEyes) {
            mouseMoveStopTouch();
            m_ctrlMouseMove_ignoreCount = 5;
            return true;
        }
        // With small eyes the finger is lifted and set down again on the same timing as in
        // keyEvent(), and motion waits until it is back.
        m_processMouseMove = false;
        QTimer::singleShot(SmallEyesUpMs, this, [this] { mouseMoveStopTouch(); });
        QTimer::singleShot(SmallEyesDownMs, this, [this] {
            mouseMoveStartTouch(nullptr);
            m_processMouseMove = true;
        });
    }
    sendTouchMoveEvent(getTouchID(MouseMoveKey), m_ctrlMouseMove_lastConvertPos);
    return true;
}

// Handles only the idle timer, which comes from startTimer(); the QTimer objects report through
// their own signals. After the lift, the next motion starts a new touch.
void InputConvertGame::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_ctrlMouseMove_timer) {
        stopMouseMoveTimer();
        mouseMoveStopTouch();
        return;
    }
    InputConvertNormal::timerEvent(event);
}
