import QtQuick
import QtQuick.Controls

// A scrollable, word-wrapping text field with the security text menu and
// scroll bar, whose copying (with cutting) and pasting can each be switched
// off, for the keys and the menu alike.
Flickable {
    id: area

    property alias readOnly: textArea.readOnly
    property alias textFormat: textArea.textFormat
    property alias font: textArea.font
    property alias leftPadding: textArea.leftPadding
    property alias color: textArea.color
    property alias placeholderText: textArea.placeholderText
    property alias wrapMode: textArea.wrapMode
    property alias text: textArea.text
    property alias textDocument: textArea.textDocument
    property alias backgroundColor: textBackground.color
    property real backgroundRadius: 0
    property bool clipboardCopyAllowed: true
    property bool clipboardPasteAllowed: true
    property var design: null
    property bool darkTheme: true
    // The inner text area, for focus and selection.
    readonly property alias editor: textArea
    readonly property alias contextMenu: contextMenu

    readonly property bool designed: design !== null && design !== undefined

    // Copy and Cut while copying is off; Paste while pasting is off.
    function clipboardShortcutBlocked(event) {
        if (!clipboardCopyAllowed && (event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut)))
            return true
        return !clipboardPasteAllowed && event.matches(StandardKey.Paste)
    }

    function openContextMenu(mouse) {
        const start = textArea.selectionStart
        const end = textArea.selectionEnd
        const cursor = textArea.cursorPosition
        const point = textArea.mapToItem(contextMenu.parent, mouse.x, mouse.y)
        contextMenu.popup(point)
        textArea.cursorPosition = cursor
        textArea.select(start, end)
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    TextArea.flickable: TextArea {
        id: textArea

        width: area.width
        renderType: Text.NativeRendering
        font.pointSize: 8
        color: "#DCEBFF"
        placeholderTextColor: area.designed ? area.design.placeholder : "#8FA4C3"
        selectionColor: area.designed ? area.design.selectionBackground : "#5477A5"
        selectedTextColor: area.designed ? area.design.selectionText : "#FFFFFF"
        selectByMouse: true
        leftPadding: 5
        topPadding: 6
        bottomPadding: 10
        rightPadding: scrollBar.visible ? scrollBar.width + 14 : 8
        wrapMode: TextEdit.Wrap

        background: Rectangle {
            id: textBackground
            color: "#071426"
            radius: area.backgroundRadius
        }

        Keys.onShortcutOverride: event => event.accepted = area.clipboardShortcutBlocked(event)
        Keys.onPressed: event => {
            if (area.clipboardShortcutBlocked(event))
                event.accepted = true
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: mouse => area.openContextMenu(mouse)
        }

        VelmoSecurityTextContextMenu {
            id: contextMenu
            textControl: textArea
            copyAllowed: area.clipboardCopyAllowed
            pasteAllowed: area.clipboardPasteAllowed
            menuDesign: area.design
            menuDarkTheme: area.darkTheme
        }
    }

    VelmoSecurityScrollBar {
        id: scrollBar
        target: area
        parent: area
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.topMargin: Math.max(1, area.backgroundRadius)
        anchors.bottomMargin: Math.max(1, area.backgroundRadius)
        trackColor: area.designed ? area.design.scrollTrack : "#071426"
        trackBorderColor: area.designed ? area.design.scrollTrackBorder : "#315783"
        thumbColor: area.designed ? area.design.scrollThumb : "#4F6F9A"
        thumbHoverColor: area.designed ? area.design.scrollThumbHover : "#7FA2D0"
        thumbPressedColor: area.designed ? area.design.active : "#F9C712"
        thumbBorderColor: area.designed ? area.design.scrollTrackBorder : "#315783"
        thumbHoverBorderColor: area.designed ? area.design.hover : "#9CB9DE"
        thumbPressedBorderColor: area.designed ? area.design.activeBorder : "#FFE066"
    }
}
