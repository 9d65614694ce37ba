import QtQuick

Text {
    // Set, so that a mirrored (right-to-left) window aligns every text to its
    // right, whatever the script of the text itself.
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
    font.pointSize: Style.defaultTextPointSize
    color: "#D8E5F7"
}
