import QtQuick
import QtQuick.Controls

// The rail menus whose panel is measured from its labels: the frame of the
// rail menus (RailMenu), closed by a move outside the panel (widened 25 px to
// the right) and the trigger corridor from the rail button, and a panel beside
// the anchor point, kept 8 px inside the view, that scrolls when its rows are
// taller than the view. The rows go into the panel's column. Right to left all
// of it is mirrored: the panel opens left of the anchor point.
RailMenu {
    id: menu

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

    // The panel's x as measured from the rail's side.
    readonly property real panelFromRail: Math.max(8, Math.min(centerX, width - menuPanel.width - 8))

    function inKeepOpenArea(pointerX, py) {
        const px = fromRail(pointerX)
        return px >= panelFromRail && px <= panelFromRail + menuPanel.width + 25 && py >= menuPanel.y
                && py <= menuPanel.y + menuPanel.height
    }

    function inCorridor(pointerX, py) {
        const px = fromRail(pointerX)
        return px >= centerX - corridorDepth && px <= centerX && Math.abs(py - centerY) <= corridorHalfHeight
    }

    onPointerMoved: function (x, y) {
        if (!menu.inKeepOpenArea(x, y) && !menu.inCorridor(x, y))
            menu.visible = false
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
