/*
 * Keeps the state needed to replay Qt mouse, wheel and key events as finger touches placed by a
 * KeyMap. The three event overrides are the way in, and m_gameMap records which mode is current.
 * Mouse following, steering and dragging each last longer than one event, so each has its own
 * group of fields. Steering and dragging pair a timer with two queues, one of positions and one of
 * delays. All touches share one table of MaxTouch slots.
 */
#pragma once

#include "shared/mirroring/InputConvert.h"
#include "shared/mirroring/KeyMap.h"

#include <QPointF>
#include <QQueue>
#include <QTimer>

// Game input through a key map: in its custom mode the bound keys and mouse
// buttons become touches of up to ten fingers (taps, double taps, timed tap
// sequences, a steering stick, drags, a finger that follows the mouse); the
// key map's switch key toggles between that mode and ordinary input.
class InputConvertGame : public InputConvertNormal
{
    Q_OBJECT

public:
    static constexpr int MaxTouch = 10;

    explicit InputConvertGame(Controller* controller);
    ~InputConvertGame() override;

    void mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize) override;
    void wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize) override;
    void keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize) override;
    // Reports the mode flag itself, so the answer changes as soon as the switch key toggles it.
    bool isCurrentCustomKeymap() override { return m_gameMap; }

    void loadKeyMap(const QString& json);

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void onSteerWheelTimer();
    void onDragTimer();

private:
    void updateSize(const QSize& frameSize, const QSize& showSize);
    bool switchGameMap();
    void hideMouseCursor(bool hide);

    int attachTouchID(int key);
    int getTouchID(int key);
    void detachTouchID(int key);
    void sendTouchEvent(int id, QPointF pos, AndroidMotioneventAction action);
    // The three wrappers differ only in the action they pass on. One finger's down, moves and up
    // belong together only if they carry the same id.
    void sendTouchDownEvent(int id, QPointF pos) { sendTouchEvent(id, pos, AMOTION_EVENT_ACTION_DOWN); }
    void sendTouchMoveEvent(int id, QPointF pos) { sendTouchEvent(id, pos, AMOTION_EVENT_ACTION_MOVE); }
    void sendTouchUpEvent(int id, QPointF pos) { sendTouchEvent(id, pos, AMOTION_EVENT_ACTION_UP); }
    void sendKeyEvent(AndroidKeyeventAction action, AndroidKeycode keyCode);
    void processAndroidKey(AndroidKeycode androidKey, const QKeyEvent* from);

    void processKeyClick(const QPointF& clickPos, bool clickTwice, bool switchMap, const QKeyEvent* from);
    void processKeyClickMulti(const KeyMap::DelayClickNode* nodes, int count, const QKeyEvent* from);
    void processSteerWheel(const KeyMap::KeyMapNode& node, const QKeyEvent* from);
    void processKeyDrag(const QPointF& startPos, QPointF endPos, int startDelay, float dragSpeed,
                        const QKeyEvent* from);
    bool processMouseClick(const QMouseEvent* from);
    bool processMouseMove(const QMouseEvent* from);
    bool checkCursorPos(const QMouseEvent* from);
    void mouseMoveStartTouch(const QMouseEvent* from);
    void mouseMoveStopTouch();
    void startMouseMoveTimer();
    void stopMouseMoveTimer();
    // Results come back through the two queue references, positions in one and times in the other,
    // the same pairing as the steering and drag queues below.
    void getDelayQueue(const QPointF& start, const QPointF& end, const double& distanceStep, const double& posStepconst,
                       quint32 lowestTimer, quint32 highestTimer, QQueue<QPointF>& queuePos,
                       QQueue<quint32>& queueTimer);

    // QSize(-1, -1) is invalid in Qt's sense, so isValid() is false until real sizes are stored.
    QSize m_frameSize = QSize(-1, -1);
    QSize m_showSize = QSize(-1, -1);
    bool m_gameMap = false;
    bool m_needBackMouseMove = false;
    int m_multiTouchID[MaxTouch] = {0};
    // Held by value, so node references obtained from it must not outlive this object.
    KeyMap m_keyMap;

    bool m_processMouseMove = true;
    bool m_ctrlMouseMove_touching = false;
    QPointF m_ctrlMouseMove_lastConvertPos;
    QPointF m_ctrlMouseMove_lastPos = QPointF(0.0, 0.0);
    // A plain QObject timer id, served by timerEvent(), while steering and dragging use QTimer
    // objects with slots. Qt never gives a running timer the id 0.
    int m_ctrlMouseMove_timer = 0;
    bool m_ctrlMouseMove_smallEyes = false;
    int m_ctrlMouseMove_ignoreCount = 0;

    int m_ctrlSteerWheel_touchKey = Qt::Key_unknown;
    bool m_ctrlSteerWheel_pressedUp = false;
    bool m_ctrlSteerWheel_pressedDown = false;
    bool m_ctrlSteerWheel_pressedLeft = false;
    bool m_ctrlSteerWheel_pressedRight = false;
    QPointF m_ctrlSteerWheel_lastPos;
    QTimer* m_ctrlSteerWheel_timer = nullptr;
    QQueue<QPointF> m_ctrlSteerWheel_queuePos;
    QQueue<quint32> m_ctrlSteerWheel_queueTimer;
    int m_ctrlSteerWheel_pressedNum = 0;

    QPointF m_dragDelayData_currentPos;
    QTimer* m_dragDelayData_timer = nullptr;
    QQueue<QPointF> m_dragDelayData_queuePos;
    QQueue<quint32> m_dragDelayData_queueTimer;
    int m_dragDelayData_pressKey = 0;
};
