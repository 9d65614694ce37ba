import QtQuick
import QtQuick.Layouts

// The status bar of a live timeline panel: the recorder's error in the error
// colours, else the panel's short action message; hidden while both are empty.
Rectangle {
    id: bar

    required property ForensicPanelTheme theme
    property string errorText: ""
    property string messageText: ""
    property bool toolTipWhenElided: true
    readonly property bool hasError: errorText !== ""
    readonly property alias statusText: statusText

    visible: errorText !== "" || messageText !== ""
    Layout.fillWidth: true
    Layout.preferredHeight: visible ? 34 : 0
    radius: 7
    color: hasError ? theme.errorBackground : theme.translucentSurface
    border.width: 1
    border.color: hasError ? theme.errorBorder : theme.divider

    Text {
        id: statusText
        objectName: "statusText"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        text: bar.hasError ? bar.errorText : bar.messageText
        color: bar.hasError ? bar.theme.errorTextBright : bar.theme.faintText
        font.pixelSize: 10
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        textFormat: Text.PlainText

        HoverHandler {
            id: statusHover
        }
        RRToolTip {
            visible: bar.toolTipWhenElided && statusHover.hovered && statusText.implicitWidth > statusText.width
            text: statusText.text
            // Page data, never markup.
            textFormat: Text.PlainText
            screenshotMode: bar.theme.screenshotMode
        }
    }
}
