import QtQuick
import Quorvex.Display

// A table cell of the live timeline panels: plain text cut at its end that
// shows its full text in a tool tip while hovered when it does not fit. A value
// it cuts keeps its start, and the ellipsis stands at the end of the line in
// either direction (DisplayValues.elidedAtEnd); a cell that ends in a digest
// (cutInMiddle) cuts that digest in its middle instead.
Item {
    id: cell

    required property ForensicPanelTheme theme
    property bool screenshotMode: theme.screenshotMode
    property string text
    property string toolTipText: text
    property color color: theme.secondaryText
    property alias font: shown.font
    property real leftPadding: 10
    property real rightPadding: 8
    property bool cutInMiddle: false
    // Whatever its text, it stands at the line's start: the right of a
    // mirrored row, beside the cell before it.
    property bool alignToStart: false
    readonly property bool truncated: whole.implicitWidth > width

    implicitWidth: whole.implicitWidth
    implicitHeight: 25
    height: 25

    // The whole text, laid out as the cell would lay it out uncut: its width
    // tells whether the cell cuts it.
    Text {
        id: whole
        visible: false
        text: cell.text
        textFormat: Text.PlainText
        font: shown.font
        leftPadding: cell.leftPadding
        rightPadding: cell.rightPadding
    }

    Text {
        id: shown
        objectName: "elidedCellText"
        anchors.fill: parent
        leftPadding: cell.leftPadding
        rightPadding: cell.rightPadding
        color: cell.color
        font.pixelSize: 11
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        clip: true
        readonly property real room: Math.max(0, cell.width - cell.leftPadding - cell.rightPadding)
        text: !cell.truncated ? cell.text
                              : cell.cutInMiddle ? DisplayValues.elidedValueInMiddle(cell.text, font, room)
                                                 : DisplayValues.elidedAtEnd(cell.text, font, room)
    }

    Binding {
        target: shown
        property: "horizontalAlignment"
        value: Text.AlignLeft
        when: cell.alignToStart
    }

    HoverHandler {
        id: hover
    }

    RRToolTip {
        visible: hover.hovered && cell.toolTipText !== "" && cell.truncated
        text: cell.toolTipText
        // A digest that the cell cuts is one run on one line.
        maxTextWidth: cell.cutInMiddle ? 4000 : 320
        // Page data, never markup.
        textFormat: Text.PlainText
        screenshotMode: cell.screenshotMode
    }
}
