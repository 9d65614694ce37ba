import QtQuick
import QtQuick.Layouts
import Quorvex.Display

// What a detail panel says of the copies of its record in the case folder that
// differ from what is sealed, in the tables' altered colour and on as many
// lines as it needs; nothing while there is nothing to say. Each line runs in
// the window's direction; a copy's path and the digests stand whole on their
// line, or cut in the middle with the whole in a tool tip. It takes the width
// it is given and never widens the panel.
FittedValuesText {
    property string note: ""

    Layout.fillWidth: true
    Layout.preferredWidth: 0
    Layout.bottomMargin: 4
    visible: note.length > 0
    color: "#FF7777"
    source: Qt.application.layoutDirection === Qt.RightToLeft ? DisplayValues.rightToLeftLines(note) : note
}
