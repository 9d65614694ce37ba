import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import "RailOpener.js" as RailOpener

// The frame of the rail menus with a fixed box of three rows beside the anchor
// point: a faint backdrop that closes the menu on a click, and on a move left of
// the box outside the corridor from the rail button (100 px deep, 30 px either
// side of centerY), more than 25 px right of the box or more than 100 px above
// or below centerY, unless on the rail button that opened it (opener). Each
// row is {text, icon, name}; a left click on a row calls choose with its index.
// Right to left, where the rail stands at the right, all of it is mirrored:
// centerX counts from the right edge and the box opens left of that point.
Item {
    id: menu

    property int rectHeight: 50
    property int rectWidth: 125
    property int centerX: 0
    property int centerY: 0
    // The rail button that opened the menu, if any.
    property Item opener: null
    property var entries: []
    property string panelName: ""
    // The first row's content is inset by this much on every side.
    property int firstRowInset: 0

    signal chosen(int index)

    readonly property bool mirrored: LayoutMirroring.enabled

    // A pointer's x as measured from the rail's side.
    function fromRail(x) {
        return mirrored ? width - x : x
    }

    function outside(pointerX, y) {
        const x = fromRail(pointerX)
        return (x < centerX - 100 || (x < centerX && (y > centerY + 30 || y < centerY - 30))
                || x > centerX + rectWidth + 25 || y > centerY + 2 * rectHeight || y < centerY - 2 * rectHeight)
                && !RailOpener.covers(opener, menu, pointerX, y)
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
            onEntered: {
                if (menu.outside(mouseX, mouseY))
                    menu.visible = false
            }
            onPositionChanged: function (mouse) {
                if (menu.outside(mouse.x, mouse.y))
                    menu.visible = false
            }
            onClicked: menu.visible = false
        }
    }

    Rectangle {
        objectName: menu.panelName
        x: menu.mirrored ? menu.width - menu.centerX - width : menu.centerX
        y: menu.centerY - 1.5 * menu.rectHeight
        width: menu.rectWidth
        height: 3 * menu.rectHeight
        radius: 5
        color: "#142A4B"
        border.width: 0
        border.color: "#315783"

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: menu.entries

                Rectangle {
                    id: entry

                    readonly property bool selected: pointer.containsMouse
                    readonly property bool pressed: pointer.pressed
                    readonly property int inset: index === 0 ? menu.firstRowInset : 0

                    objectName: modelData.name
                    Layout.preferredWidth: menu.rectWidth
                    Layout.preferredHeight: menu.rectHeight
                    radius: 5
                    color: selected ? "#284A79" : "#142A4B"

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: entry.inset
                        anchors.leftMargin: entry.inset > 0 ? entry.inset : 5

                        ColorImage {
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            Layout.alignment: Qt.AlignVCenter
                            sourceSize.width: 32
                            sourceSize.height: 32
                            source: modelData.icon
                            color: entry.pressed || entry.selected ? "#F9C712" : "#D8E5F7"
                        }
                        Text {
                            Layout.alignment: Qt.AlignVCenter
                            Layout.fillWidth: true
                            text: modelData.text
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            verticalAlignment: Text.AlignVCenter
                            color: entry.selected ? "#F9C712" : "#D8E5F7"
                        }
                    }

                    MouseArea {
                        id: pointer
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: menu.chosen(index)
                    }
                }
            }
        }
    }
}
