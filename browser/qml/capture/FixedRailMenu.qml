import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts

// The rail menus with a fixed box of three rows beside the anchor point: the
// frame of the rail menus (RailMenu), closed by a move left of the box outside
// the corridor from the rail button (100 px deep, 30 px either side of
// centerY), more than 25 px right of the box or more than 100 px above or below
// centerY. Each row is {text, icon, name}; a left click on a row calls choose
// with its index. Right to left all of it is mirrored: the box opens left of
// the anchor point.
RailMenu {
    id: menu

    property int rectHeight: 50
    property int rectWidth: 125
    property var entries: []
    property string panelName: ""
    // The first row's content is inset by this much on every side.
    property int firstRowInset: 0

    signal chosen(int index)

    function outside(pointerX, y) {
        const x = fromRail(pointerX)
        return x < centerX - 100 || (x < centerX && (y > centerY + 30 || y < centerY - 30))
                || x > centerX + rectWidth + 25 || y > centerY + 2 * rectHeight || y < centerY - 2 * rectHeight
    }

    onPointerMoved: function (x, y) {
        if (menu.outside(x, y))
            menu.visible = false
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
