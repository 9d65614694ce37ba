/*
 * Turns a JSON script into a list of key map nodes and finds the node bound to a key or mouse
 * button. loadKeyMap() checks each item with the check methods, reads it with the get methods and
 * appends the result to m_keyMapNodes. makeReverseMap() then fills two hashes with pointers into
 * that list, so it has to run after the last append. The lookups read those hashes and answer with
 * a reference, using m_invalidNode for "not bound" so that callers test a type and not a null
 * pointer.
 */
#include "shared/mirroring/KeyMap.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A script's number as an int or a float, held to the type's range: a number
// beyond it would not convert.
int boundedInt(double value)
{
    // std::clamp would hand NaN straight back, because every comparison with it is false, and
    // converting NaN to int is undefined.
    if (std::isnan(value))
        return 0;
    // Both int limits are exact as doubles, so the cast stays in range. 3000000000 becomes
    // 2147483647, and a fraction is cut off, 2.9 becoming 2.
    return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

float boundedFloat(double value)
{
    if (std::isnan(value))
        return 0.0f;
    // lowest() is the most negative float. min() is the smallest positive normal one and would
    // turn every negative number into a tiny positive one.
    return float(
        std::clamp(value, double(std::numeric_limits<float>::lowest()), double(std::numeric_limits<float>::max())));
}

} // namespace

KeyMap::KeyMap(QObject* parent) : QObject(parent)
{
    // The backquote key is the switch key until a script supplies its own.
    m_switchKey.type = AT_KEY;
    m_switchKey.key = Qt::Key_QuoteLeft;
    // These tables translate the enum names written in a script, such as "Key_W" or "LeftButton",
    // into their values.
    m_metaEnumKey = QMetaEnum::fromType<Qt::Key>();
    m_metaEnumMouseButtons = QMetaEnum::fromType<Qt::MouseButtons>();
    m_metaEnumKeyMapType = QMetaEnum::fromType<KeyMap::KeyMapType>();
}

KeyMap::~KeyMap() = default;

// Loads a script with two grades of failure. A fault in the JSON, switchKey or mouseMoveMap, or a
// key map entry that is no object or has no type string, sets errorString and ends the load. Other
// faults in an entry are logged and only that entry is skipped. An empty errorString afterwards
// means success.
void KeyMap::loadKeyMap(const QString& json)
{
    QString errorString;
    // Being a lambda, it can return from any depth and still reach the common ending that builds
    // or clears the lookup hashes.
    const auto load = [&]() {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            errorString = QStringLiteral("json error: %1").arg(parseError.errorString());
            return;
        }
        // A top-level array gives an empty object here, so it is turned down by the switchKey
        // check that follows.
        const QJsonObject root = document.object();
        if (!checkItemString(root, QStringLiteral("switchKey"))) {
            errorString = QStringLiteral("json error: no find switchKey");
            return;
        }
        const Key switchKey = getItemKey(root, QStringLiteral("switchKey"));
        if (switchKey.type == AT_INVALID) {
            errorString = QStringLiteral("json error: switchKey invalid");
            return;
        }
        // The type is stored with the value because a switch key may also be a mouse button, and
        // the number alone does not tell which.
        m_switchKey.type = switchKey.type;
        m_switchKey.key = switchKey.value;

        // The block is optional, and a mouseMoveMap that is not an object counts as absent.
        if (checkItemObject(root, QStringLiteral("mouseMoveMap"))) {
            const QJsonObject mouseMoveMap = getItemObject(root, QStringLiteral("mouseMoveMap"));
            KeyMapNode node;
            node.type = KMT_MOUSE_MOVE;
            bool ratioFound = false;
            if (checkItemDouble(mouseMoveMap, QStringLiteral("speedRatio"))) {
                const float ratio = boundedFloat(getItemDouble(mouseMoveMap, QStringLiteral("speedRatio")));
                // One ratio sets both axes, and the separate settings below can then replace
                // either. A speedRatio of 4.5 gives (4.5, 2.0); with speedRatioY 3 as well, the
                // result is (4.5, 3.0).
                node.speedRatio = QPointF(ratio, ratio / 2.25f);
                ratioFound = true;
            }
            if (checkItemDouble(mouseMoveMap, QStringLiteral("speedRatioX"))) {
                node.speedRatio.setX(boundedFloat(getItemDouble(mouseMoveMap, QStringLiteral("speedRatioX"))));
                ratioFound = true;
            }
            if (checkItemDouble(mouseMoveMap, QStringLiteral("speedRatioY"))) {
                node.speedRatio.setY(boundedFloat(getItemDouble(mouseMoveMap, QStringLiteral("speedRatioY"))));
                ratioFound = true;
            }
            if (!ratioFound) {
                errorString = QStringLiteral("json error: speedRatio setting is missing in mouseMoveMap!");
                return;
            }
            // The comparison is made in double. 0.001 rounded to float lies slightly above 0.001,
            // so a script giving exactly the minimum passes.
            if (node.speedRatio.x() < 0.001) {
                errorString = QStringLiteral("json error: Minimum speedRatio is 0.001");
                return;
            }
            if (!checkItemObject(mouseMoveMap, QStringLiteral("startPos"))) {
                errorString = QStringLiteral("json error: mouseMoveMap on find startPos");
                return;
            }
            const QJsonObject startPos = getItemObject(mouseMoveMap, QStringLiteral("startPos"));
            // The startPos object is required, but each coordinate is optional and leaves the
            // node's initial value in place when it is missing.
            if (checkItemDouble(startPos, QStringLiteral("x")))
                node.startPos.setX(getItemDouble(startPos, QStringLiteral("x")));
            if (checkItemDouble(startPos, QStringLiteral("y")))
                node.startPos.setY(getItemDouble(startPos, QStringLiteral("y")));
            // This is optional too, but once present, any fault in it ends the whole load.
            // checkForClick() also demands a switchMap flag here, though only the key and the
            // position are taken over.
            if (checkItemObject(mouseMoveMap, QStringLiteral("smallEyes"))) {
                const QJsonObject smallEyes = getItemObject(mouseMoveMap, QStringLiteral("smallEyes"));
                if (!checkItemString(smallEyes, QStringLiteral("type"))) {
                    errorString = QStringLiteral("json error: smallEyes no find node type");
                    return;
                }
                if (getItemKeyMapType(smallEyes, QStringLiteral("type")) != KMT_CLICK) {
                    errorString = QStringLiteral("json error: smallEyes just support KMT_CLICK");
                    return;
                }
                if (!checkForClick(smallEyes)) {
                    errorString = QStringLiteral("json error: smallEyes node format error");
                    return;
                }
                const Key key = getItemKey(smallEyes, QStringLiteral("key"));
                if (key.type == AT_INVALID) {
                    errorString = QStringLiteral("json error: keyMapNodes node invalid key: %1")
                                      .arg(getItemString(smallEyes, QStringLiteral("key")));
                    return;
                }
                node.smallEyes.type = key.type;
                node.smallEyes.key = key.value;
                node.smallEyes.pos = getItemPos(smallEyes, QStringLiteral("pos"));
            }
            m_keyMapNodes.append(node);
            // An index stays right when later appends move the list's storage, which a pointer
            // would not.
            m_idxMouseMove = int(m_keyMapNodes.size()) - 1;
        }

        // A script without a keyMapNodes array is still valid, for instance one with only a switch
        // key and mouse movement. errorString stays empty, so the load succeeds.
        if (!root.value(QStringLiteral("keyMapNodes")).isArray())
            return;
        const QJsonArray nodes = root.value(QStringLiteral("keyMapNodes")).toArray();
        for (const QJsonValue& value : nodes) {
            if (!value.isObject()) {
                errorString = QStringLiteral("json error: keyMapNodes node must be json object");
                return;
            }
            const QJsonObject object = value.toObject();
            if (!checkItemString(object, QStringLiteral("type"))) {
                errorString = QStringLiteral("json error: keyMapNodes no find node type");
                return;
            }
            const KeyMapType type = getItemKeyMapType(object, QStringLiteral("type"));
            bool formatOk = false;
            // The format is checked before anything is read, because the get methods quietly
            // return 0, false or an empty string for a missing item.
            switch (type) {
            case KMT_CLICK:
                formatOk = checkForClick(object);
                break;
            case KMT_CLICK_TWICE:
                formatOk = checkForClickTwice(object);
                break;
            case KMT_CLICK_MULTI:
                formatOk = checkForClickMulti(object);
                break;
            case KMT_STEER_WHEEL:
                formatOk = checkForSteerWhell(object);
                break;
            case KMT_DRAG:
                formatOk = checkForDrag(object);
                break;
            case KMT_ANDROID_KEY:
                formatOk = checkForAndroidKey(object);
                break;
            // KMT_MOUSE_MOVE lands here as well, since that node is built only from mouseMoveMap.
            // The continue belongs to the enclosing loop, so the next entry is tried.
            default:
                qWarning().noquote() << "json error: keyMapNodes invalid node type:"
                                     << getItemString(object, QStringLiteral("type"));
                continue;
            }
            if (!formatOk) {
                qWarning() << "json error: keyMapNodes node format error";
                continue;
            }
            KeyMapNode node;
            node.type = type;
            // Steering is finished separately because it has four keys with offsets around one
            // centre, where the other types have a single binding.
            if (type == KMT_STEER_WHEEL) {
                const Key left = getItemKey(object, QStringLiteral("leftKey"));
                const Key right = getItemKey(object, QStringLiteral("rightKey"));
                const Key up = getItemKey(object, QStringLiteral("upKey"));
                const Key down = getItemKey(object, QStringLiteral("downKey"));
                bool keysOk = true;
                // All four keys are looked at before the entry is dropped, so one load reports
                // every bad name.
                for (const auto& [key, name] :
                     {std::pair{left, QStringLiteral("leftKey")}, std::pair{right, QStringLiteral("rightKey")},
                      std::pair{up, QStringLiteral("upKey")}, std::pair{down, QStringLiteral("downKey")}}) {
                    if (key.type == AT_INVALID) {
                        qWarning().noquote()
                            << "json error: keyMapNodes node invalid key: " + getItemString(object, name);
                        keysOk = false;
                    }
                }
                if (!keysOk)
                    continue;
                const auto bind = [](KeyBinding& binding, const Key& key, double offset) {
                    binding.type = key.type;
                    binding.key = key.value;
                    binding.offset = offset;
                };
                bind(node.left, left, getItemDouble(object, QStringLiteral("leftOffset")));
                bind(node.right, right, getItemDouble(object, QStringLiteral("rightOffset")));
                bind(node.up, up, getItemDouble(object, QStringLiteral("upOffset")));
                bind(node.down, down, getItemDouble(object, QStringLiteral("downOffset")));
                node.centerPos = getItemPos(object, QStringLiteral("centerPos"));
                m_keyMapNodes.append(node);
                // With several steering entries, the index ends up on the last one accepted.
                m_idxSteerWheel = int(m_keyMapNodes.size()) - 1;
                continue;
            }
            const Key key = getItemKey(object, QStringLiteral("key"));
            if (key.type == AT_INVALID) {
                qWarning().noquote() << "json error: keyMapNodes node invalid key: " +
                                            getItemString(object, QStringLiteral("key"));
                continue;
            }
            node.binding.type = key.type;
            node.binding.key = key.value;
            switch (type) {
            case KMT_CLICK:
                node.binding.pos = getItemPos(object, QStringLiteral("pos"));
                node.switchMap = getItemBool(object, QStringLiteral("switchMap"));
                // checkForClick() does not ask for androidKey, so a script may omit it, and the
                // missing number then reads as key code 0.
                node.binding.androidKey =
                    AndroidKeycode(boundedInt(getItemDouble(object, QStringLiteral("androidKey"))));
                break;
            case KMT_CLICK_TWICE:
                node.binding.pos = getItemPos(object, QStringLiteral("pos"));
                node.binding.androidKey =
                    AndroidKeycode(boundedInt(getItemDouble(object, QStringLiteral("androidKey"))));
                break;
            case KMT_CLICK_MULTI: {
                const QJsonArray clickNodes = object.value(QStringLiteral("clickNodes")).toArray();
                int count = 0;
                for (const QJsonValue& click : clickNodes) {
                    // clickNodes is filled by index up to MaxClickNodes, so this test has to come
                    // before the write. Surplus clicks are dropped with a message, while the entry
                    // itself is kept with the first MaxClickNodes.
                    if (count >= MaxClickNodes) {
                        qInfo() << "clickNodes too much, up to " << MaxClickNodes;
                        break;
                    }
                    const QJsonObject clickObject = click.toObject();
                    node.binding.clickNodes[count].delay =
                        boundedInt(getItemDouble(clickObject, QStringLiteral("delay")));
                    node.binding.clickNodes[count].pos = getItemPos(clickObject, QStringLiteral("pos"));
                    ++count;
                }
                node.binding.clickNodeCount = count;
                break;
            }
            case KMT_DRAG:
                node.binding.pos = getItemPos(object, QStringLiteral("startPos"));
                node.binding.endPos = getItemPos(object, QStringLiteral("endPos"));
                // Delay and speed are optional and default to 0 and 1.0. A value of the wrong JSON
                // type, such as "200" in quotes, counts as missing.
                node.startDelay = checkItemDouble(object, QStringLiteral("startDelay"))
                                      ? boundedInt(getItemDouble(object, QStringLiteral("startDelay")))
                                      : 0;
                node.dragSpeed = checkItemDouble(object, QStringLiteral("dragSpeed"))
                                     ? boundedFloat(getItemDouble(object, QStringLiteral("dragSpeed")))
                                     : 1.0f;
                break;
            case KMT_ANDROID_KEY:
                node.binding.androidKey =
                    AndroidKeycode(boundedInt(getItemDouble(object, QStringLiteral("androidKey"))));
                break;
            default:
                break;
            }
            m_keyMapNodes.append(node);
        }
    };
    load();
    if (errorString.isEmpty()) {
        // Called only now that the list is complete: the hashes hold addresses of its elements,
        // and a later append could move them.
        makeReverseMap();
        qInfo() << "Script updated, current keymap mode:normal, Press ~ key to switch keymap mode";
    } else {
        // With both hashes empty, each key or button lookup after a failed load answers with
        // m_invalidNode.
        m_rmapKey.clear();
        m_rmapMouse.clear();
        qWarning().noquote() << errorString;
    }
}

// Rebuilds both hashes from the whole node list. Keys and buttons are kept apart because their
// numbers overlap.
void KeyMap::makeReverseMap()
{
    m_rmapKey.clear();
    m_rmapMouse.clear();
    const auto enter = [this](const KeyBinding& binding, const KeyMapNode* node) {
        // Any type other than AT_KEY goes to the mouse hash. That holds because loadKeyMap()
        // appends no node whose key came out as AT_INVALID.
        QMultiHash<int, const KeyMapNode*>& map = binding.type == AT_KEY ? m_rmapKey : m_rmapMouse;
        map.insert(binding.key, node);
    };
    // The loop variable must stay a reference: its address is stored, and the address of a copy
    // would dangle after each round.
    for (const KeyMapNode& node : m_keyMapNodes) {
        switch (node.type) {
        case KMT_CLICK:
        case KMT_CLICK_TWICE:
        case KMT_CLICK_MULTI:
        case KMT_DRAG:
        case KMT_ANDROID_KEY:
            enter(node.binding, &node);
            break;
        // Four entries lead to the same node, so a caller must compare its key with left, right,
        // up and down to learn the direction.
        case KMT_STEER_WHEEL:
            enter(node.left, &node);
            enter(node.right, &node);
            enter(node.up, &node);
            enter(node.down, &node);
            break;
        // Mouse movement has no key of its own and is reached through getMouseMoveMap().
        default:
            break;
        }
    }
}

// The reference points into the node list or at m_invalidNode, so it should not be kept across
// another load.
const KeyMap::KeyMapNode& KeyMap::getKeyMapNodeKey(int key) const
{
    // QMultiHash::value gives the value inserted last.
    const KeyMapNode* node = m_rmapKey.value(key, nullptr);
    return node ? *node : m_invalidNode;
}

const KeyMap::KeyMapNode& KeyMap::getKeyMapNodeMouse(int key) const
{
    const KeyMapNode* node = m_rmapMouse.value(key, nullptr);
    return node ? *node : m_invalidNode;
}

// Looks among the keys first, and a key wins where the numbers coincide. Qt::Key_Space and
// Qt::ExtraButton3 are both 0x20, so with both bound this returns the Space node. A caller that
// knows its source should use the specific lookup.
const KeyMap::KeyMapNode& KeyMap::getKeyMapNode(int key) const
{
    const KeyMapNode& keyNode = getKeyMapNodeKey(key);
    if (keyNode.type != KMT_INVALID)
        return keyNode;
    return getKeyMapNodeMouse(key);
}

const KeyMap::KeyMapNode& KeyMap::getMouseMoveMap() const
{
    // A negative index means that no mouseMoveMap has been taken in.
    return m_idxMouseMove >= 0 ? m_keyMapNodes.at(m_idxMouseMove) : m_invalidNode;
}

// Tries the text as a Qt key name, then as a mouse button name. "Key_W" gives AT_KEY with 0x57,
// "LeftButton" gives AT_MOUSE with 1. A missing item reads as empty text and, like an unknown
// name, returns the untouched Key, which callers recognise by AT_INVALID.
KeyMap::Key KeyMap::getItemKey(const QJsonObject& node, const QString& name) const
{
    const QByteArray text = getItemString(node, name).toUtf8();
    Key key;
    bool ok = false;
    const int keyValue = m_metaEnumKey.keyToValue(text.constData(), &ok);
    if (ok && !text.isEmpty()) {
        key.type = AT_KEY;
        key.value = keyValue;
        return key;
    }
    const int buttonValue = m_metaEnumMouseButtons.keysToValue(text.constData(), &ok);
    // keysToValue() also accepts combined flags: "LeftButton|RightButton" would give 3, which
    // matches no single button. The test for '|' keeps a binding to one button.
    if (ok && !text.isEmpty() && !text.contains('|')) {
        key.type = AT_MOUSE;
        key.value = buttonValue;
    }
    return key;
}

// Scripts name the type by its enumerator, such as "KMT_CLICK". Unknown or missing names become
// KMT_INVALID, which loadKeyMap() handles in its default case.
KeyMap::KeyMapType KeyMap::getItemKeyMapType(const QJsonObject& node, const QString& name) const
{
    const QByteArray text = getItemString(node, name).toUtf8();
    bool ok = false;
    const int value = m_metaEnumKeyMapType.keyToValue(text.constData(), &ok);
    return ok ? KeyMapType(value) : KMT_INVALID;
}

// The check methods test the exact JSON type and convert nothing, so the number 5 is not a string
// and "5" is not a number.
bool KeyMap::checkItemString(const QJsonObject& node, const QString& name)
{
    return node.contains(name) && node.value(name).isString();
}

bool KeyMap::checkItemDouble(const QJsonObject& node, const QString& name)
{
    return node.contains(name) && node.value(name).isDouble();
}

bool KeyMap::checkItemBool(const QJsonObject& node, const QString& name)
{
    return node.contains(name) && node.value(name).isBool();
}

bool KeyMap::checkItemObject(const QJsonObject& node, const QString& name)
{
    return node.contains(name) && node.value(name).isObject();
}

// Both coordinates must be numbers, since getItemPos() would read a missing one as 0 and put the
// touch at the edge.
bool KeyMap::checkItemPos(const QJsonObject& node, const QString& name)
{
    if (!checkItemObject(node, name))
        return false;
    const QJsonObject pos = node.value(name).toObject();
    return checkItemDouble(pos, QStringLiteral("x")) && checkItemDouble(pos, QStringLiteral("y"));
}

QString KeyMap::getItemString(const QJsonObject& node, const QString& name)
{
    return node.value(name).toString();
}

// Returns 0 for a missing or non-numeric item. Where that differs from a real 0, call
// checkItemDouble() first, as the drag settings do.
double KeyMap::getItemDouble(const QJsonObject& node, const QString& name)
{
    return node.value(name).toDouble();
}

bool KeyMap::getItemBool(const QJsonObject& node, const QString& name)
{
    return node.value(name).toBool(false);
}

QJsonObject KeyMap::getItemObject(const QJsonObject& node, const QString& name)
{
    return node.value(name).toObject();
}

QPointF KeyMap::getItemPos(const QJsonObject& node, const QString& name)
{
    const QJsonObject pos = node.value(name).toObject();
    return QPointF(pos.value(QStringLiteral("x")).toDouble(), pos.value(QStringLiteral("y")).toDouble());
}

// A click needs all that a double click needs, plus an explicit switchMap flag, so tightening
// checkForClickTwice() tightens this too.
bool KeyMap::checkForClick(const QJsonObject& node)
{
    return checkForClickTwice(node) && checkItemBool(node, QStringLiteral("switchMap"));
}

bool KeyMap::checkForClickTwice(const QJsonObject& node)
{
    return checkItemString(node, QStringLiteral("key")) && checkItemPos(node, QStringLiteral("pos"));
}

// Logs its own reason for a bad click list before loadKeyMap() adds the general format message. A
// single bad click rejects the entry, even one beyond the MaxClickNodes that would be kept.
bool KeyMap::checkForClickMulti(const QJsonObject& node)
{
    if (!node.contains(QStringLiteral("clickNodes")) || !node.value(QStringLiteral("clickNodes")).isArray()) {
        qWarning() << "json error: no find clickNodes";
        return false;
    }
    const QJsonArray clickNodes = node.value(QStringLiteral("clickNodes")).toArray();
    if (clickNodes.isEmpty()) {
        qWarning() << "json error: clickNodes is empty";
        return false;
    }
    for (const QJsonValue& click : clickNodes) {
        if (!click.isObject()) {
            qWarning() << "json error: clickNodes node must be json object";
            return false;
        }
        if (!checkForDelayClickNode(click.toObject()))
            return false;
    }
    return checkItemString(node, QStringLiteral("key"));
}

bool KeyMap::checkForDelayClickNode(const QJsonObject& node)
{
    return checkItemPos(node, QStringLiteral("pos")) && checkItemDouble(node, QStringLiteral("delay"));
}

// Requires four key strings, four numeric offsets and a centre. It only sees that the keys are
// strings; whether they name real keys is settled later by getItemKey().
bool KeyMap::checkForSteerWhell(const QJsonObject& node)
{
    for (const char* name : {"leftKey", "rightKey", "upKey", "downKey"}) {
        if (!checkItemString(node, QLatin1String(name)))
            return false;
    }
    for (const char* name : {"leftOffset", "rightOffset", "upOffset", "downOffset"}) {
        if (!checkItemDouble(node, QLatin1String(name)))
            return false;
    }
    return checkItemPos(node, QStringLiteral("centerPos"));
}

// startDelay and dragSpeed are not required here because loadKeyMap() has defaults for them.
bool KeyMap::checkForDrag(const QJsonObject& node)
{
    return checkItemString(node, QStringLiteral("key")) && checkItemPos(node, QStringLiteral("startPos")) &&
           checkItemPos(node, QStringLiteral("endPos"));
}

// Here androidKey is compulsory, unlike in a click, because the key code is all that this type of
// node carries besides its binding.
bool KeyMap::checkForAndroidKey(const QJsonObject& node)
{
    return checkItemString(node, QStringLiteral("key")) && checkItemDouble(node, QStringLiteral("androidKey"));
}
