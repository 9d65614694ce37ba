import QtQuick
import Quorvex.Display

// For a read-only wrapped text (a TextEdit or TextArea, its parent) that shows
// `text`: `source` with each value in a left-to-right isolate (a path, a
// name) whole on its line, or, wider than the line, cut in the middle; the
// whole value of a cut one shows in a tool tip under its line while hovered,
// and copy() copies the selection with every cut value it touches whole, the
// text that copied() gives.
Item {
    id: fitted
    objectName: "fittedValues"

    property Item target: parent
    property string source: ""
    // A digest stays whole, wrapping where its line is narrower.
    property bool digestsWhole: false
    readonly property alias text: fit.text
    // The shown position under the pointer, -1 while it is elsewhere.
    readonly property int hoveredPosition: hover.hovered && target
                                           ? target.positionAt(hover.point.position.x, hover.point.position.y) : -1
    readonly property string hoveredValue: hoveredPosition >= 0 ? fit.cutValueAt(hoveredPosition) : ""

    function copy() {
        if (target && target.selectionStart !== target.selectionEnd)
            fit.copy(target.selectionStart, target.selectionEnd)
    }

    function copied() {
        return target ? fit.copied(target.selectionStart, target.selectionEnd) : ""
    }

    anchors.fill: parent

    FittedValues {
        id: fit
        source: fitted.source
        digestsWhole: fitted.digestsWhole
        font: fitted.target ? fitted.target.font : Qt.font({})
        width: fitted.target ? Math.max(0, fitted.target.width - fitted.target.leftPadding
                                            - fitted.target.rightPadding) : 0
    }

    // On the text itself, which takes the pointer's hover for its cursor.
    HoverHandler {
        id: hover
        parent: fitted.target
    }

    // As tall as the hovered line, so that the tip stands right under it.
    Item {
        id: hoveredLine
        readonly property rect line: fitted.hoveredPosition >= 0 && fitted.target
                                     ? fitted.target.positionToRectangle(fitted.hoveredPosition) : Qt.rect(0, 0, 0, 0)
        y: line.y
        width: fitted.width
        height: line.height

        RRToolTip {
            objectName: "fittedValueToolTip"
            below: true
            // On one line as long as the window is wide enough.
            maxTextWidth: 4000
            textFormat: Text.PlainText
            text: fitted.hoveredValue
            visible: fitted.hoveredValue !== ""
        }
    }
}
