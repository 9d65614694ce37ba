// A key-map script as the game converter loads it: any bytes load without
// failing, every look-up gives a node, and a click-sequence node never counts
// more timed taps than it holds.

#include "fuzz/FuzzTarget.h"

#include "shared/mirroring/KeyMap.h"

QUORVEX_FUZZ_TARGET(fuzzKeyMap)
{
    KeyMap map;
    map.loadKeyMap(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (int key : {int(Qt::Key_Q), int(Qt::Key_W), int(Qt::Key_Space), int(Qt::LeftButton), int(Qt::RightButton),
                    map.getSwitchKey()}) {
        const KeyMap::KeyMapNode& node = map.getKeyMapNode(key);
        FUZZ_CHECK(node.binding.clickNodeCount >= 0 && node.binding.clickNodeCount <= KeyMap::MaxClickNodes,
                   "more timed taps than a node holds");
    }
    if (map.isValidMouseMoveMap())
        FUZZ_CHECK(map.getMouseMoveMap().type == KeyMap::KMT_MOUSE_MOVE, "a mouse-move node of another type");
    return 0;
}
