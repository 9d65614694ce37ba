import QtQuick

// A read-only plain text of up to a few megabytes, shown in pieces of whole
// lines of at most pieceLength characters each: only the pieces in view are
// laid out, so that neither a long text nor one long line holds up the
// interface. A line longer than a piece goes on in the next piece. A selection
// and its Copy menu stay inside one piece.
ListView {
    id: preview

    property string text: ""
    // Wrapped at the width anywhere, or unwrapped and scrolled sideways.
    property bool wrap: true
    property color textColor: "#D8E5F7"
    property string accessibleName: ""
    property string accessibleDescription: ""
    // An unwrapped piece is laid out whole however little of it shows: shorter.
    readonly property int pieceLength: wrap ? 2000 : 500
    readonly property int longestPiece: longestOf(pieces)
    readonly property var pieces: piecesOf(text)

    // Whole lines up to pieceLength characters; the line break that ends a
    // piece is left out, a surrogate pair is never split. Linear in the text.
    function piecesOf(value) {
        const result = []
        const length = value.length
        let nextBreak = value.indexOf("\n")
        let start = 0
        while (start < length) {
            let end = Math.min(length, start + pieceLength)
            let lineEnd = -1
            while (nextBreak >= 0 && nextBreak < end) {
                lineEnd = nextBreak
                nextBreak = value.indexOf("\n", nextBreak + 1)
            }
            if (end === length && lineEnd === length - 1) {
                end = lineEnd
            } else if (end < length) {
                if (lineEnd >= start)
                    end = lineEnd
                else if (value.charCodeAt(end) >= 0xDC00 && value.charCodeAt(end) <= 0xDFFF)
                    end -= 1
            }
            result.push(value.substring(start, end))
            start = end < length && value.charCodeAt(end) === 10 ? end + 1 : end
        }
        return result
    }

    function longestOf(list) {
        let longest = 0
        for (let i = 0; i < list.length; ++i)
            longest = Math.max(longest, list[i].length)
        return longest
    }

    function deselect() {
        for (let i = 0; i < contentItem.children.length; ++i) {
            const piece = contentItem.children[i]
            if (piece.deselect)
                piece.deselect()
        }
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: wrap ? Flickable.VerticalFlick : Flickable.HorizontalAndVerticalFlick
    contentWidth: wrap ? width : Math.max(width, longestPiece * metrics.maximumCharacterWidth + 20)
    topMargin: 9
    bottomMargin: 9
    model: pieces
    reuseItems: true
    activeFocusOnTab: true
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    FontMetrics {
        id: metrics
        font.family: "Consolas"
        font.pixelSize: 12
    }

    delegate: TextEdit {
        id: piece

        required property string modelData

        width: preview.contentWidth
        text: modelData
        readOnly: true
        selectByMouse: true
        persistentSelection: true
        textFormat: TextEdit.PlainText
        wrapMode: preview.wrap ? TextEdit.WrapAnywhere : TextEdit.NoWrap
        color: preview.textColor
        selectedTextColor: "#EAF2FF"
        selectionColor: "#4A90E2"
        font: metrics.font
        leftPadding: 10
        rightPadding: 10

        // The Copy menu is made at the first right press: a menu for every piece
        // in view would cost more than the pieces themselves.
        MouseArea {
            anchors.fill: parent
            z: 1000
            acceptedButtons: Qt.RightButton
            enabled: !copyMenu.active
            onPressed: mouse => {
                           copyMenu.active = true
                           copyMenu.item.openAt(mouse.x, mouse.y)
                       }
        }
        Loader {
            id: copyMenu
            active: false
            sourceComponent: ReadOnlyCopyMenu {
                target: piece
            }
        }
    }
}
