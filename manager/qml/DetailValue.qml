import QtQuick
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi

// One value of a detail panel, on one line and read-only. A value wider than its
// room is elided where it loses least (elide: the middle for hashes, names and
// addresses) and shows its whole text in a tool tip; a press gives the whole text
// to select, with the Copy menu on a right press. Each value runs in the
// direction of its own first letter, also inside a mirrored panel. A value that
// wraps (a description, a comment) shows whole on as many lines as it needs. An
// empty value shows the placeholder, which is never selected or copied.
Item {
    id: value

    property string text: ""
    property int elide: Text.ElideRight
    property bool wraps: false
    property color color: "#D8E5F7"
    property bool bold: false
    property string placeholder: qsTr("<empty>")
    // At least this much of a long value stays in view before the panel scrolls.
    property real leastShownWidth: 40

    readonly property bool empty: text.length === 0
    readonly property bool truncated: !empty && shown.truncated
    readonly property string toolTipText: truncated ? text : ""
    readonly property bool selecting: input.activeFocus
    readonly property alias selectedText: input.selectedText

    function selectAll() {
        input.forceActiveFocus()
        input.selectAll()
    }

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight
    // On its label's baseline in a row of a layout, whatever the scripts of
    // the two: the line of a script with other metrics (Devanagari) stood
    // above or below a Latin one's at the row's top.
    baselineOffset: shown.y + shown.baselineOffset
    Layout.fillWidth: true
    Layout.alignment: Qt.AlignBaseline
    Layout.minimumWidth: Math.min(implicitWidth, leastShownWidth)
    Layout.preferredWidth: Layout.minimumWidth

    KalventUi.KalventText {
        id: shown
        objectName: "detailValueText"
        anchors.fill: parent
        visible: !value.selecting
        verticalAlignment: Text.AlignVCenter
        elide: value.wraps ? Text.ElideNone : value.elide
        wrapMode: value.wraps ? Text.Wrap : Text.NoWrap
        textFormat: Text.PlainText
        font.bold: value.bold
        font.italic: value.empty
        color: value.empty ? "#7B8EA8" : value.color
        text: value.empty ? value.placeholder : value.text
    }

    // The whole text, laid out all the time so that a press lands on the
    // character under the pointer; shown while it has the focus.
    TextInput {
        id: input
        objectName: "detailValueInput"
        anchors.fill: parent
        opacity: value.selecting ? 1 : 0
        visible: !value.wraps
        enabled: !value.empty
        readOnly: true
        selectByMouse: true
        activeFocusOnTab: false
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: TextInput.AlignLeft
        font: shown.font
        color: value.color
        selectionColor: "#4A90E2"
        selectedTextColor: "#FFFFFF"
        text: value.text
        // The copy keeps no isolate of a shown value.
        Keys.onPressed: event => {
                            if (event.matches(StandardKey.Copy)) {
                                DisplayValues.copyShown(selectedText)
                                event.accepted = true
                            }
                        }
        onActiveFocusChanged: {
            if (!activeFocus && !persistentSelection)
                ensureVisible(0)
        }

        KalventUi.ReadOnlyCopyMenu {
            target: input
        }
    }

    HoverHandler {
        id: hover
        // The tip's own hover watch does not see the pointer over the whole
        // text's input: entering the value undoes an earlier dismissal here.
        onHoveredChanged: {
            if (hovered)
                tip.dismissedUntilNextHover = false
        }
    }

    KalventUi.RRToolTip {
        id: tip
        below: true
        maxTextWidth: 560
        textFormat: Text.PlainText
        text: value.toolTipText
        visible: hover.hovered && value.truncated && !value.selecting
    }
}
