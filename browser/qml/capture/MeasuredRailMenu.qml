import QtQuick
import QtQuick.Controls
import "RailOpener.js" as RailOpener

// The frame of the rail menus whose panel is measured from its labels: a faint
// backdrop over the whole view that closes the menu on a click and on a move
// outside the panel (widened 25 px to the right), the trigger corridor from the
// rail button and the button itself (opener), and a panel beside the anchor
// point, kept 8 px inside the view, that scrolls when its rows are taller than
// the view. The rows go into the panel's column. Right to left, where the rail
// stands at the right, all of it is mirrored: centerX counts from the right
// edge and the panel opens left of that point.
Item {
    id: menu

    property int centerX: 0
    property int centerY: 0
    // The rail button that opened the menu, if any.
    property Item opener: null
    property int rectWidth: 125
    property int corridorDepth: 100
    property int corridorHalfHeight: 30
    // Natural widths of the labels that take part in the panel's width.
    property var labelWidths: []
    property string panelName: ""
    property string viewportName: ""
    readonly property int menuMargin: 8
    readonly property int rowPadding: 8
    readonly property int iconSize: 32
    readonly property int labelSpacing: 10
    readonly property real preferredMenuWidth: {
        let widest = 0
        for (let i = 0; i < labelWidths.length; ++i)
            widest = Math.max(widest, labelWidths[i])
        return Math.max(rectWidth, Math.ceil(widest) + iconSize + labelSpacing + 2 * rowPadding)
    }
    readonly property Item panel: menuPanel
    readonly property bool scrollable: menuViewport.contentHeight > menuPanel.height
    default property alias rows: menuColumn.data

    readonly property bool mirrored: LayoutMirroring.enabled
    // The panel's x as measured from the rail's side.
    readonly property real panelFromRail: Math.max(8, Math.min(centerX, width - menuPanel.width - 8))

    // A pointer's x as measured from the rail's side.
    function fromRail(x) {
        return mirrored ? width - x : x
    }

    function inKeepOpenArea(pointerX, py) {
        const px = fromRail(pointerX)
        return px >= panelFromRail && px <= panelFromRail + menuPanel.width + 25 && py >= menuPanel.y
                && py <= menuPanel.y + menuPanel.height
    }

    function inCorridor(pointerX, py) {
        const px = fromRail(pointerX)
        return px >= centerX - corridorDepth && px <= centerX && Math.abs(py - centerY) <= corridorHalfHeight
    }

    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "Black"
        opacity: 0.1

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            function follow(x, y) {
                if (!menu.inKeepOpenArea(x, y) && !menu.inCorridor(x, y)
                        && !RailOpener.covers(menu.opener, menu, x, y))
                    menu.visible = false
            }
            onEntered: follow(mouseX, mouseY)
            onPositionChanged: function (mouse) {
                follow(mouse.x, mouse.y)
            }
            onClicked: menu.visible = false
        }
    }

    Rectangle {
        id: menuPanel
        objectName: menu.panelName
        radius: 5
        color: "#142A4B"
        width: Math.min(menu.preferredMenuWidth + (menu.scrollable ? menuScrollBar.width : 0),
                        Math.max(0, menu.width - 16))
        height: Math.min(menuColumn.implicitHeight, Math.max(0, menu.height - 16))
        x: menu.mirrored ? menu.width - menu.panelFromRail - width : menu.panelFromRail
        y: Math.max(8, Math.min(menu.centerY - height / 2, menu.height - height - 8))

        // Moves over the panel never close the menu.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        Flickable {
            id: menuViewport
            objectName: menu.viewportName
            anchors.fill: parent
            clip: true
            contentWidth: width - (menu.scrollable ? menuScrollBar.width : 0)
            contentHeight: menuColumn.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: menu.scrollable

            ScrollBar.vertical: ScrollBar {
                id: menuScrollBar
                policy: menu.scrollable ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                visible: menu.scrollable
                enabled: menu.scrollable
            }

            Column {
                id: menuColumn
                width: menuViewport.contentWidth
                spacing: 0
            }
        }
    }
}
