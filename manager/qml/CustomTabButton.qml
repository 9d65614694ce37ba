import QtQuick
import QtQuick.Controls

TabButton {
    id: control

    // As wide as the text needs to stand whole in bold, as the chosen tab
    // shows it, with its margins: a fixed width that a longer language's
    // text exceeds takes this instead.
    readonly property real wholeTextWidth: Math.ceil(boldText.advanceWidth) + leftPadding + rightPadding + 8

    width: implicitWidth
    height: implicitHeight
    hoverEnabled: true
    font.bold: checked

    TextMetrics {
        id: boldText
        font.family: control.contentItem.font.family
        font.pointSize: control.contentItem.font.pointSize
        font.bold: true
        text: control.text
    }

    background: Rectangle {
        radius: 8
        border.width: 1
        color: control.checked ? "#F9C712" : control.hovered ? "#284A79" : "#19345A"
        border.color: control.checked ? "#FFE066" : control.hovered ? "#7FA2D0" : "#42699A"
    }

    contentItem: KalventText {
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.bold: control.font.bold
        font.pointSize: Style.isMac ? Style.tabTextPointSize : 8
        color: control.checked ? "#071426" : "#EAF2FF"
    }
}
