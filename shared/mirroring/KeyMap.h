#pragma once

#include "shared/mirroring/ControlMsg.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QMultiHash>
#include <QObject>
#include <QPointF>
#include <QString>

// A key-map script: JSON that binds computer keys and mouse buttons to
// touches on the mirrored screen at fractions of the device frame. Problems
// are logged; a script with an error binds nothing.
class KeyMap : public QObject
{
    Q_OBJECT

public:
    enum KeyMapType {
        KMT_INVALID = -1,
        KMT_CLICK = 0,
        KMT_CLICK_TWICE,
        KMT_CLICK_MULTI,
        KMT_STEER_WHEEL,
        KMT_DRAG,
        KMT_MOUSE_MOVE,
        KMT_ANDROID_KEY,
    };
    Q_ENUM(KeyMapType)

    enum ActionType {
        AT_INVALID = -1,
        AT_KEY = 0,
        AT_MOUSE = 1,
    };
    Q_ENUM(ActionType)

    static constexpr int MaxClickNodes = 50;

    struct DelayClickNode
    {
        int delay = 0;
        QPointF pos;
    };

    struct KeyBinding
    {
        ActionType type = AT_INVALID;
        int key = Qt::Key_unknown;
        QPointF pos;
        QPointF endPos;
        double offset = 0.0;
        DelayClickNode clickNodes[MaxClickNodes];
        int clickNodeCount = 0;
        AndroidKeycode androidKey = AKEYCODE_UNKNOWN;
    };

    struct KeyMapNode
    {
        KeyMapType type = KMT_INVALID;
        // Click, double click, click sequence, drag, Android key.
        KeyBinding binding;
        bool switchMap = false;
        // Steering.
        QPointF centerPos;
        KeyBinding left;
        KeyBinding right;
        KeyBinding up;
        KeyBinding down;
        // Drag.
        int startDelay = 0;
        float dragSpeed = 1.0f;
        // Mouse move.
        QPointF startPos;
        QPointF speedRatio;
        KeyBinding smallEyes;
    };

    explicit KeyMap(QObject* parent = nullptr);
    ~KeyMap() override;

    void loadKeyMap(const QString& json);
    const KeyMapNode& getKeyMapNodeKey(int key) const;
    const KeyMapNode& getKeyMapNodeMouse(int key) const;
    const KeyMapNode& getKeyMapNode(int key) const;
    bool isSwitchOnKeyboard() const { return m_switchKey.type == AT_KEY; }
    int getSwitchKey() const { return m_switchKey.key; }
    bool isValidMouseMoveMap() const { return m_idxMouseMove != -1; }
    bool isValidSteerWheelMap() const { return m_idxSteerWheel != -1; }
    const KeyMapNode& getMouseMoveMap() const;

private:
    struct Key
    {
        ActionType type = AT_INVALID;
        int value = -1;
    };

    void makeReverseMap();
    Key getItemKey(const QJsonObject& node, const QString& name) const;
    KeyMapType getItemKeyMapType(const QJsonObject& node, const QString& name) const;

    static bool checkItemString(const QJsonObject& node, const QString& name);
    static bool checkItemDouble(const QJsonObject& node, const QString& name);
    static bool checkItemBool(const QJsonObject& node, const QString& name);
    static bool checkItemObject(const QJsonObject& node, const QString& name);
    static bool checkItemPos(const QJsonObject& node, const QString& name);
    static QString getItemString(const QJsonObject& node, const QString& name);
    static double getItemDouble(const QJsonObject& node, const QString& name);
    static bool getItemBool(const QJsonObject& node, const QString& name);
    static QJsonObject getItemObject(const QJsonObject& node, const QString& name);
    static QPointF getItemPos(const QJsonObject& node, const QString& name);
    static bool checkForClick(const QJsonObject& node);
    static bool checkForClickTwice(const QJsonObject& node);
    static bool checkForClickMulti(const QJsonObject& node);
    static bool checkForDelayClickNode(const QJsonObject& node);
    static bool checkForSteerWhell(const QJsonObject& node);
    static bool checkForDrag(const QJsonObject& node);
    static bool checkForAndroidKey(const QJsonObject& node);

    QList<KeyMapNode> m_keyMapNodes;
    KeyBinding m_switchKey;
    KeyMapNode m_invalidNode;
    int m_idxSteerWheel = -1;
    int m_idxMouseMove = -1;
    QMetaEnum m_metaEnumKey;
    QMetaEnum m_metaEnumMouseButtons;
    QMetaEnum m_metaEnumKeyMapType;
    QMultiHash<int, const KeyMapNode*> m_rmapKey;
    QMultiHash<int, const KeyMapNode*> m_rmapMouse;
};
