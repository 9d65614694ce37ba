import QtQuick
import QtQuick.Shapes
import QtQuick.Layouts
import QtQuick.Controls.impl

// Radial menu of three support actions on a half-disc that opens to the right of
// a centre point. The sector under the pointer is highlighted; a click reports it
// through ok and hides the menu; the pointer leaving the half-disc hides it too.
Item {
    id: menu

    property string imageSupportTicketPath: "qrc:/svg/support_ticket"
    property string imageFeaturePath: "qrc:/svg/feature"
    property string imageBugPath: "qrc:/svg/bug"
    property int restrictedHeigth: 30
    property int rectHeight: 300
    property int centerX: 0
    property int centerY: 0
    property alias mouseX: pointer.mouseX
    property alias mouseY: pointer.mouseY
    property bool containsMouse: false

    readonly property real radius: rectHeight / 2

    signal ok(string title)

    QtObject {
        id: top
        property bool selected: false
        property bool pressed: false
    }
    QtObject {
        id: middle
        property bool selected: false
        property bool pressed: false
    }
    QtObject {
        id: bottom
        property bool selected: false
        property bool pressed: false
    }

    // The sector flags, for the holder and the tests.
    function sectorState(name) {
        const sector = name === "top" ? top : name === "middle" ? middle : bottom
        return {
            "selected": sector.selected,
            "pressed": sector.pressed
        }
    }

    function clearSectors() {
        for (const sector of [top, middle, bottom]) {
            sector.selected = false
            sector.pressed = false
        }
    }

    function select(chosen) {
        for (const sector of [top, middle, bottom]) {
            if (sector === chosen) {
                sector.selected = true
            } else {
                sector.selected = false
                sector.pressed = false
            }
        }
    }

    function hitTest(x2, y2) {
        const x1 = centerX
        const y1 = centerY
        if (x2 < x1 && (y2 > y1 + restrictedHeigth || y2 < y1 - restrictedHeigth))
            menu.visible = false
        if ((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) >= radius * radius) {
            clearSectors()
            menu.visible = false
            return false
        }
        if (x2 < x1) {
            clearSectors()
            return false
        }
        const angle = Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI
        if (angle > -45 && angle < 45)
            select(middle)
        else if (angle > -90 && angle < 0)
            select(top)
        else if (angle > 0 && angle < 90)
            select(bottom)
        return true
    }

    function updateHit() {
        containsMouse = hitTest(pointer.mouseX, pointer.mouseY)
    }

    onCenterXChanged: updateHit()
    onCenterYChanged: updateHit()
    onRectHeightChanged: updateHit()
    onRestrictedHeigthChanged: updateHit()

    layer.enabled: true
    layer.samples: 8

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.1
    }

    MouseArea {
        id: pointer
        objectName: "supportOptionsPointer"
        anchors.fill: parent
        hoverEnabled: true
        onMouseXChanged: menu.updateHit()
        onMouseYChanged: menu.updateHit()
        onPressedChanged: {
            for (const sector of [top, bottom, middle]) {
                if (sector.selected) {
                    sector.pressed = pressed
                    break
                }
            }
        }
        onClicked: {
            if (top.selected)
                menu.ok(qsTr("Open Support Ticket"))
            if (bottom.selected)
                menu.ok(qsTr("Report Bug"))
            if (middle.selected)
                menu.ok(qsTr("Request new Feature"))
            menu.visible = false
        }
    }

    component Sector: Shape {
        id: shape
        property var sector
        property real startX
        property real startY
        property real endX
        property real endY
        anchors.fill: parent
        ShapePath {
            strokeWidth: 1
            strokeColor: "black"
            fillColor: shape.sector.selected ? "#F9C712" : "#1c365e"
            startX: menu.centerX
            startY: menu.centerY
            PathLine { x: shape.startX; y: shape.startY }
            PathArc {
                x: shape.endX
                y: shape.endY
                radiusX: menu.radius
                radiusY: menu.radius
                direction: PathArc.Clockwise
            }
            PathLine { x: menu.centerX; y: menu.centerY }
        }
    }

    Sector {
        sector: top
        startX: menu.centerX
        startY: menu.centerY - menu.radius
        endX: menu.centerX + 106
        endY: menu.centerY - 106
    }
    Sector {
        sector: middle
        startX: menu.centerX + 106
        startY: menu.centerY - 106
        endX: menu.centerX + 106
        endY: menu.centerY + 106
    }
    Sector {
        sector: bottom
        startX: menu.centerX + 106
        startY: menu.centerY + 106
        endX: menu.centerX
        endY: menu.centerY + menu.radius
    }

    component SectorLabel: KalventText {
        property var sector
        Layout.alignment: Qt.AlignHCenter
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideNone
        font.pointSize: 9
        color: sector.pressed ? "white" : sector.selected ? "#1c365e" : "white"
    }
    component SectorIcon: ColorImage {
        property var sector
        Layout.alignment: Qt.AlignHCenter
        sourceSize.width: 32
        sourceSize.height: 32
        color: sector.pressed ? "white" : sector.selected ? "#1c365e" : "white"
    }

    ColumnLayout {
        x: menu.centerX + 10
        y: menu.centerY - 120
        width: 150
        height: 150
        SectorLabel {
            sector: top
            text: qsTr("Support\nTicket")
        }
        SectorIcon {
            sector: top
            source: menu.imageSupportTicketPath + ".svg"
        }
    }
    RowLayout {
        x: menu.centerX + 40
        y: menu.centerY - 20
        width: 150
        height: 150
        SectorIcon {
            sector: middle
            source: menu.imageFeaturePath + ".svg"
        }
        SectorLabel {
            sector: middle
            text: qsTr("New\nFeature\nRequest")
        }
    }
    ColumnLayout {
        x: menu.centerX + 10
        y: menu.centerY + 40
        width: 150
        height: 150
        SectorIcon {
            sector: bottom
            source: menu.imageBugPath + ".svg"
        }
        SectorLabel {
            sector: bottom
            text: qsTr("Report\na Bug")
        }
    }
}
