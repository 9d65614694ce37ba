import QtQuick
import "." as KalventUi

// A read-only text on as many lines as it needs, in the panels' look, that shows
// `source` with each value in a left-to-right isolate (a path, a file name, a
// hash) whole on its line or, wider than the line, cut in the middle with the
// whole value in a tool tip while hovered. A selectable one copies its
// selection with every cut value it touches whole and without the marks that
// keep its values whole: by the Copy key, the menu and the system's selection.
// It is as wide as its layout or its user makes it, never as its own text: a
// width that followed the text would follow every fit of it.
TextEdit {
    id: shown

    property string source: ""
    property bool selectable: false
    // A digest stays whole, wrapping where its line is narrower.
    property bool digestsWhole: false

    width: 0
    readOnly: true
    selectByMouse: selectable
    activeFocusOnPress: selectable
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    // Set, so that a mirrored window aligns it to its right, as KalventText.
    horizontalAlignment: TextEdit.AlignLeft
    font.pointSize: Style.defaultTextPointSize
    color: "#D8E5F7"
    selectionColor: "#315783"
    selectedTextColor: "#EAF2FF"
    text: fit.text
    Keys.onPressed: event => {
                        if (selectable && event.matches(StandardKey.Copy)) {
                            fit.copy()
                            event.accepted = true
                        }
                    }

    KalventUi.ReadOnlyCopyMenu {
        target: shown
        copy: () => fit.copy()
        copied: () => fit.copied()
    }
    KalventUi.FittedValuesTip {
        id: fit
        source: shown.source
        digestsWhole: shown.digestsWhole
    }
}
