import QtQuick
import "RailOpener.js" as RailOpener

// What every rail menu shares: the anchor point beside the rail, the rail
// button that opened it (opener) and a faint backdrop over the whole view. The
// pointer's entry onto a rail button opens its menu (openFrom); a click on the
// button opens it too, or holds it open when the entry already opened it, and
// the next click closes it (clickFrom). The backdrop leaves the opener out, so
// that the button keeps the pointer, its hover and its clicks while its menu
// is open: a click elsewhere on the backdrop closes the menu, and each move
// over it is reported (pointerMoved) for the menu to close by its own bounds.
// Right to left, where the rail stands at the right, centerX counts from the
// right edge (fromRail).
Item {
    id: menu

    property int centerX: 0
    property int centerY: 0
    // The rail button that opened the menu, if any.
    property Item opener: null
    // Whether a click on the opener holds the menu open: its next click closes it.
    property bool held: false
    property alias backdropName: backdropPointer.objectName

    readonly property bool mirrored: LayoutMirroring.enabled

    // The pointer at (x, y) of the menu, over the backdrop.
    signal pointerMoved(real x, real y)

    // A pointer's x as measured from the rail's side.
    function fromRail(x) {
        return mirrored ? width - x : x
    }

    // Opens the menu beside the rail button.
    function openFrom(button) {
        if (opener !== button)
            held = false
        opener = button
        centerY = RailOpener.centreY(button, menu)
        visible = true
    }

    // A click on the rail button: the menu opens, or stays open once, held.
    function clickFrom(button) {
        if (visible && opener === button && held) {
            visible = false
            return
        }
        openFrom(button)
        held = true
    }

    anchors.fill: parent
    visible: false
    onVisibleChanged: {
        if (!visible)
            held = false
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.1

        MouseArea {
            id: backdropPointer
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            // The mask stands in for the area's own bounds, which it keeps.
            containmentMask: QtObject {
                function contains(point: point): bool {
                    return point.x >= 0 && point.x <= backdropPointer.width && point.y >= 0
                            && point.y <= backdropPointer.height
                            && !RailOpener.covers(menu.opener, backdropPointer, point.x, point.y)
                }
            }
            onEntered: menu.pointerMoved(mouseX, mouseY)
            onPositionChanged: function (mouse) {
                menu.pointerMoved(mouse.x, mouse.y)
            }
            onClicked: menu.visible = false
        }
    }
}
