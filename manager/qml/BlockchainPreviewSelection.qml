import QtQuick

// The one open inline explorer preview of a panel; every transaction row of the
// panel shares it, so at most one explorer page is open among them.
QtObject {
    id: selection

    property Item current: null
    property bool visible: false
    property url viewerSource: Qt.resolvedUrl("Bchain.qml")

    onCurrentChanged: visible = current !== null
    onVisibleChanged: {
        if (!visible)
            current = null
    }
}
