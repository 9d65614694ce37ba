import QtQuick
import "." as KalventUi

// A read-only text on as many lines as it needs, in the panels' look, that shows
// `source` with each value in a left-to-right isolate (a path, a file name, a
// hash) whole on its line or, wider than the line, cut in the middle with the
// whole value in a tool tip while hovered. Nothing in it is selected or edited.
TextEdit {
    id: shown

    property string source: ""

    readOnly: true
    selectByMouse: false
    activeFocusOnPress: false
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    // Set, so that a mirrored window aligns it to its right, as KalventText.
    horizontalAlignment: TextEdit.AlignLeft
    font.pointSize: Style.defaultTextPointSize
    color: "#D8E5F7"
    text: fit.text

    KalventUi.FittedValuesTip {
        id: fit
        source: shown.source
    }
}
