import QtQuick
import QtQuick.Controls.impl

// One row of a measured rail menu: a tinted 32 px icon and a wrapping label
// whose natural width the menu measures, both anchored so that a right-to-left
// window puts the icon at the row's start. The row's colours follow the pointer
// and whether its option is on; a left click emits clicked.
Rectangle {
    id: row

    property string iconSource: ""
    property string text: ""
    property string labelName: ""
    property bool on: false
    property alias mouseArea: pointer
    property alias labelItem: label
    property alias iconItem: icon
    readonly property bool selected: pointer.containsMouse
    readonly property bool pressed: pointer.pressed
    readonly property real naturalWidth: label.naturalWidth
    property color backgroundColor: selected ? "#284A79" : "#142A4B"
    property color iconColor: pressed || selected || on ? "#F9C712" : "#D8E5F7"
    property color labelColor: selected || on ? "#F9C712" : "#D8E5F7"
    property int labelAlignment: Text.AlignLeft

    signal clicked

    width: parent ? parent.width : 0
    height: visible ? Math.max(50, label.implicitHeight + 16) : 0
    radius: 5
    color: backgroundColor

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.clicked()
    }

    ColorImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        sourceSize.width: 32
        sourceSize.height: 32
        fillMode: Image.PreserveAspectFit
        smooth: true
        source: row.iconSource
        color: row.iconColor
    }

    Text {
        id: label
        objectName: row.labelName

        readonly property real naturalWidth: {
            const font = label.font // recomputed when the font changes
            const lines = text.split(/\r\n|\r|\n/)
            let widest = 0
            for (let i = 0; i < lines.length; ++i)
                widest = Math.max(widest, metrics.advanceWidth(lines[i]))
            return text === "" ? 0 : widest
        }

        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: row.labelColor
        horizontalAlignment: row.labelAlignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere

        FontMetrics {
            id: metrics
            font: label.font
        }
    }
}
