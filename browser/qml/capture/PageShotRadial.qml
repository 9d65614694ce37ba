import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects

// A small menu with the two autoscroll captures, "Page" and "Element", laid
// over its host beside a rail button at (centerX, centerY). An entry hides the
// menu and then emits page() or frame(); a left click beside the entries, or
// the pointer leaving the panel and the corridor toward the button, hides it.
Item {
    id: menu
    objectName: "pageShotRadial"

    property string imagePagePath: "qrc:/svg/autoscroll_screenshot"
    property string imageFramePath: "qrc:/svg/autoscroll_screenshot"
    property int rectHeight: 50
    property int rectWidth: 125
    property int centerX: 0
    property int centerY: 0

    signal page
    signal frame

    // Whether a pointer at (x, y) has left the panel and the corridor; the
    // limits themselves keep the menu open.
    function outside(x, y) {
        return x < centerX - 100 || (x < centerX && (y > centerY + 30 || y < centerY - 30))
                || x > centerX + rectWidth + 25 || y > centerY + 1.5 * rectHeight || y < centerY - 1.5 * rectHeight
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
            acceptedButtons: Qt.LeftButton
            onClicked: menu.visible = false
            onPositionChanged: function (mouse) {
                if (menu.outside(mouse.x, mouse.y))
                    menu.visible = false
            }
        }
    }

    component Entry: Rectangle {
        id: entry

        property string label: ""
        property string iconSource: ""
        readonly property bool selected: entryMouse.containsMouse
        readonly property bool pressed: entryMouse.pressed
        readonly property color contentColor: selected ? "#1c365e" : "white"

        signal activated

        Layout.preferredWidth: menu.rectWidth
        Layout.preferredHeight: menu.rectHeight
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 5
        color: selected ? "#F9C712" : "#1c365e"

        RowLayout {
            anchors.fill: parent

            Item {
                Layout.leftMargin: 5
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignVCenter

                Image {
                    id: entryIcon
                    anchors.fill: parent
                    source: entry.iconSource
                    sourceSize.width: 32
                    sourceSize.height: 32
                    visible: false
                }
                ColorOverlay {
                    objectName: entry.objectName + "Icon"
                    anchors.fill: entryIcon
                    source: entryIcon
                    color: entry.selected && entry.pressed ? "white" : entry.contentColor
                }
            }
            Text {
                objectName: entry.objectName + "Label"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: entry.label
                color: entry.contentColor
                font.pixelSize: 12
            }
        }

        MouseArea {
            id: entryMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            onClicked: entry.activated()
        }
    }

    Rectangle {
        objectName: "pageShotRadialPanel"
        x: menu.centerX
        y: menu.centerY - menu.rectHeight
        width: menu.rectWidth
        height: 2 * menu.rectHeight
        radius: 5
        color: "#1c365e"

        ColumnLayout {
            anchors.fill: parent

            Entry {
                objectName: "pageShotRadialPage"
                label: qsTr("Page")
                iconSource: menu.imagePagePath
                onActivated: {
                    menu.visible = false
                    menu.page()
                }
            }
            Entry {
                objectName: "pageShotRadialElement"
                label: qsTr("Element")
                iconSource: menu.imageFramePath
                onActivated: {
                    menu.visible = false
                    menu.frame()
                }
            }
        }
    }
}
