import QtQuick

// A read-only plain text in a rounded dark frame, scrolled vertically, with the
// Copy menu. The text never runs under its scroll bar.
Item {
    id: area

    property alias text: textEdit.text

    clip: true

    Rectangle {
        objectName: "scrolledTextFrame"
        anchors.fill: parent
        radius: 8
        color: "#071426"
        border.width: 1
        border.color: textEdit.activeFocus ? "#F9C712" : "#315783"
    }

    Flickable {
        id: flickable
        objectName: "scrolledTextFlickable"
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.leftMargin: 1
        anchors.bottomMargin: 1
        anchors.rightMargin: barRoom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: Math.max(height, textEdit.contentHeight + 6 + 6)

        // The room of the scroll bar, taken a turn after the bar shows or hides:
        // the bar follows the text's height, which follows this width.
        property real barRoom: 1
        Binding on barRoom {
            value: scrollBar.visible ? scrollBar.width + 2 : 1
            delayed: true
        }

        TextEdit {
            id: textEdit
            objectName: "scrolledTextEdit"
            width: flickable.width
            height: Math.max(flickable.height, contentHeight + topPadding + bottomPadding)
            readOnly: true
            selectByMouse: true
            persistentSelection: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
            color: "#D8E5F7"
            selectedTextColor: "#EAF2FF"
            selectionColor: "#4A90E2"
            font.pointSize: 10
            leftPadding: 8
            rightPadding: 8
            topPadding: 6
            bottomPadding: 6

            ReadOnlyCopyMenu {
                target: textEdit
            }
        }
    }

    ReviewFlickScrollBar {
        id: scrollBar
        objectName: "scrolledTextScrollBar"
        target: flickable
        orientation: Qt.Vertical
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: 3
        anchors.bottomMargin: 3
    }
}
