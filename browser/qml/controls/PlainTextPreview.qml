import QtQuick
import Quorvex.Browser.Text

// A read-only plain text of up to a few megabytes, shown in pieces of whole
// lines of at most pieceLength characters each: only the pieces in view are
// laid out, so that neither a long text nor one long line holds up the
// interface. A line longer than a piece goes on in the next piece. The
// selection is the preview's own, in offsets of the whole text: a drag selects
// across pieces (scrolling on at the edges) and Copy takes the whole
// selection. Tab-separated columns (tabColumns) line up in every piece, one
// that goes on with a long line included. Comma-separated fields (of a file
// whose name says so) each stand in an isolate of their own on a left-to-right
// line, so that right-to-left fields keep the line's order; the marks are the
// pieces' own: the text, its offsets and its copies have none.
ListView {
    id: preview

    property string text: ""
    // Wrapped at the width anywhere, or unwrapped and scrolled sideways.
    property bool wrap: true
    property color textColor: "#D8E5F7"
    property string accessibleName: ""
    property string accessibleDescription: ""
    // The widest field of each tab-separated column but the last, in
    // characters: each column starts after the widest field of the one before
    // it and tabGap. Empty: the default tab stops.
    property var tabColumns: []
    property real tabGap: 16
    // The name of the shown file: comma-separated values (a .csv file) have
    // their fields isolated as shown.
    property string fileName: ""
    // Each line laid out in the direction of its first strong letter (a mail's
    // text): a right-to-left line from the right edge, whatever the lines
    // before it. Otherwise every line of a piece takes the piece's direction.
    property bool lineDirections: false
    readonly property bool commaFields: fileName !== "" && PlainTextPieces.commaSeparated(fileName)
    // An unwrapped piece is laid out whole however little of it shows: shorter.
    readonly property int pieceLength: wrap ? 2000 : 500
    readonly property var layout: layoutOf(text)
    // The layout the pieces show: taken one turn after it is made, so that
    // splitting a long text and making the pieces in view are two turns.
    property var shownLayout: layoutOf("")
    readonly property bool piecesShown: shownLayout === layout
    readonly property var pieces: shownLayout.pieces
    // The widest unwrapped piece laid out so far, as laid out: its characters
    // may come from fallback fonts of other widths, and tabs may take more room
    // than their characters.
    property real widestPiece: 0

    // The selection, as offsets into text; the copy menu and the keys read it
    // as they read a text edit's.
    property int selectionStart: 0
    property int selectionEnd: 0
    readonly property string selectedText: text.substring(selectionStart, selectionEnd)
    readonly property bool readOnly: true
    property bool selectByMouse: true
    property bool persistentSelection: true

    // Whole lines up to pieceLength characters; the line break that ends a
    // piece is left out, a surrogate pair is never split. With each piece its
    // offset in the text and, for one that goes on with a line, where in the
    // line's tab-separated fields it starts (column and characters into the
    // field; a carriage return starts a line too) and, for comma-separated
    // fields, whether it starts inside a quoted field. Linear in the text.
    function layoutOf(value) {
        const result = {
            "pieces": [],
            "starts": [],
            "columns": [],
            "offsets": [],
            "quoted": []
        }
        const length = value.length
        let nextBreak = value.indexOf("\n")
        // The next tab and carriage return at or after the last piece that goes
        // on with its line: -2 before the first look, -1 when there is none.
        let nextTab = -2
        let nextReturn = -2
        let start = 0
        let column = 0
        let fieldStart = 0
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
            result.pieces.push(value.substring(start, end))
            result.starts.push(start)
            result.columns.push(column)
            result.offsets.push(start - fieldStart)
            if (end >= length || value.charCodeAt(end) === 10) {
                start = end + 1
                column = 0
                fieldStart = start
                continue
            }
            // The piece holds no line break: the next one goes on with its line.
            if (nextTab !== -1 && nextTab < start)
                nextTab = value.indexOf("\t", start)
            if (nextReturn !== -1 && nextReturn < start)
                nextReturn = value.indexOf("\r", start)
            while ((nextTab >= 0 && nextTab < end) || (nextReturn >= 0 && nextReturn < end)) {
                if (nextReturn < 0 || (nextTab >= 0 && nextTab < nextReturn)) {
                    column += 1
                    fieldStart = nextTab + 1
                    nextTab = value.indexOf("\t", nextTab + 1)
                } else {
                    column = 0
                    fieldStart = nextReturn + 1
                    nextReturn = value.indexOf("\r", nextReturn + 1)
                }
            }
            start = end
        }
        if (commaFields)
            result.quoted = quotedStarts(value, result.starts)
        return result
    }

    // For each start offset, whether the text's quotes leave it inside a
    // quoted field (a doubled quote inside one opens and closes again).
    function quotedStarts(value, starts) {
        const quoted = []
        let inside = false
        let at = 0
        for (let i = 0; i < starts.length; ++i) {
            for (; at < starts[i]; ++at) {
                if (value.charCodeAt(at) === 34)
                    inside = !inside
            }
            quoted.push(inside)
        }
        return quoted
    }

    // A piece of comma-separated fields as shown: each line led by a
    // left-to-right mark, each field in a first-strong isolate (a comma
    // inside quotes belongs to its field). `marks` holds, in order, the offset
    // in the piece before which each added mark stands.
    function commaFieldsShown(piece, quoted) {
        const marks = []
        const parts = []
        let inside = quoted === true
        let from = 0
        const open = function (at) {
            parts.push("\u200E\u2068")
            marks.push(at, at)
        }
        const close = function (at) {
            parts.push(piece.substring(from, at), "\u2069")
            marks.push(at)
            from = at
        }
        open(0)
        for (let i = 0; i < piece.length; ++i) {
            const code = piece.charCodeAt(i)
            if (code === 34) {
                inside = !inside
            } else if (code === 10 || code === 13) {
                close(i)
                parts.push(piece.charAt(i))
                from = i + 1
                open(i + 1)
            } else if (code === 44 && !inside) {
                close(i)
                parts.push(",\u2068")
                from = i + 1
                marks.push(i + 1)
            }
        }
        close(piece.length)
        return {
            "text": parts.join(""),
            "marks": marks
        }
    }

    function select(start, end) {
        const from = Math.max(0, Math.min(text.length, Math.min(start, end)))
        const to = Math.max(0, Math.min(text.length, Math.max(start, end)))
        selectionStart = from
        selectionEnd = to
    }

    function selectAll() {
        select(0, text.length)
    }

    function deselect() {
        select(0, 0)
    }

    function copy() {
        if (selectionStart < selectionEnd)
            PlainTextPieces.copyText(selectedText)
    }

    // The offset in text under a point of the view; above or below the pieces
    // in view, the nearest of them.
    function offsetAt(x, y) {
        if (count === 0)
            return 0
        const contentPoint = Math.min(Math.max(y + contentY, contentY), contentY + height - 1)
        let index = indexAt(1, Math.max(0, contentPoint))
        if (index < 0)
            index = contentPoint < 0 ? 0 : count - 1
        const piece = itemAtIndex(index)
        if (!piece)
            return selectionEnd
        return piece.start + piece.offsetOf(piece.positionAt(x + contentX - piece.x, y + contentY - piece.y))
    }

    function wordAt(x, y) {
        const at = offsetAt(x, y)
        for (let index = 0; index < count; ++index) {
            const piece = itemAtIndex(index)
            if (piece && at >= piece.start && at <= piece.start + piece.modelData.length) {
                piece.cursorPosition = piece.shownPosition(at - piece.start)
                piece.selectWord()
                select(piece.start + piece.offsetOf(piece.selectionStart), piece.start + piece.offsetOf(piece.selectionEnd))
                return
            }
        }
    }

    function scrollBy(dx, dy) {
        const top = originY - topMargin
        const bottom = Math.max(top, originY + contentHeight + bottomMargin - height)
        contentY = Math.max(top, Math.min(bottom, contentY + dy))
        contentX = Math.max(originX, Math.min(originX + Math.max(0, contentWidth - width), contentX + dx))
    }

    function noteWidth(pieceWidth) {
        if (!wrap && pieceWidth > widestPiece)
            widestPiece = pieceWidth
    }

    onLayoutChanged: showTimer.restart()

    function showLayout() {
        if (shownLayout === layout)
            return
        widestPiece = 0
        shownLayout = layout
        contentX = originX
        positionViewAtBeginning()
        Qt.callLater(() => {
                         for (let i = 0; i < contentItem.children.length; ++i) {
                             const piece = contentItem.children[i]
                             if (piece.noteWidth)
                                 piece.noteWidth()
                         }
                     })
    }

    onTextChanged: deselect()

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: wrap ? Flickable.VerticalFlick : Flickable.HorizontalAndVerticalFlick
    contentWidth: wrap ? width : Math.max(width, widestPiece)
    topMargin: 9
    bottomMargin: 9
    model: pieces
    reuseItems: true
    activeFocusOnTab: true
    keyNavigationEnabled: false
    // No current piece: it would take the focus, and the keys, from the view.
    currentIndex: -1
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    Keys.onPressed: event => {
                        const line = metrics.height
                        if (event.matches(StandardKey.Copy))
                            copy()
                        else if (event.matches(StandardKey.SelectAll))
                            selectAll()
                        else if (event.key === Qt.Key_Up)
                            scrollBy(0, -line)
                        else if (event.key === Qt.Key_Down)
                            scrollBy(0, line)
                        else if (event.key === Qt.Key_PageUp)
                            scrollBy(0, -Math.max(line, height - line))
                        else if (event.key === Qt.Key_PageDown)
                            scrollBy(0, Math.max(line, height - line))
                        else if (event.key === Qt.Key_Home) {
                            positionViewAtBeginning()
                            scrollBy(0, -topMargin)
                        }
                        else if (event.key === Qt.Key_End) {
                            positionViewAtEnd()
                            scrollBy(0, bottomMargin)
                        }
                        else if (event.key === Qt.Key_Left)
                            scrollBy(-4 * metrics.averageCharacterWidth, 0)
                        else if (event.key === Qt.Key_Right)
                            scrollBy(4 * metrics.averageCharacterWidth, 0)
                        else
                            return
                        event.accepted = true
                    }

    Timer {
        id: showTimer
        interval: 0
        onTriggered: preview.showLayout()
    }

    FontMetrics {
        id: metrics
        font.family: "Consolas"
        font.pixelSize: 12
    }

    // Left presses and drags select across pieces; the wheel passes on to the
    // view, right presses to the copy menu.
    property MouseArea selectionPointer: MouseArea {
        id: pointer

        property int anchorOffset: 0
        property point last: Qt.point(0, 0)
        readonly property bool outside: last.y < 0 || last.y > preview.height || last.x < 0 || last.x > preview.width

        function extendTo(x, y) {
            last = Qt.point(x, y)
            preview.select(anchorOffset, preview.offsetAt(x, y))
        }

        parent: preview
        anchors.fill: parent
        z: 999
        enabled: preview.selectByMouse
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        cursorShape: Qt.IBeamCursor
        onPressed: mouse => {
                       preview.forceActiveFocus(Qt.MouseFocusReason)
                       if (!(mouse.modifiers & Qt.ShiftModifier))
                           anchorOffset = preview.offsetAt(mouse.x, mouse.y)
                       else if (preview.selectionStart === preview.selectionEnd)
                           anchorOffset = preview.selectionStart
                       extendTo(mouse.x, mouse.y)
                   }
        onPositionChanged: mouse => extendTo(mouse.x, mouse.y)
        onDoubleClicked: mouse => {
                             preview.wordAt(mouse.x, mouse.y)
                             anchorOffset = preview.selectionStart
                         }

        // A drag past an edge scrolls on, extending the selection.
        Timer {
            interval: 40
            repeat: true
            running: pointer.pressed && pointer.outside
            onTriggered: {
                const step = metrics.height
                preview.scrollBy(pointer.last.x < 0 ? -4 * step : pointer.last.x > preview.width ? 4 * step : 0,
                                 pointer.last.y < 0 ? -step : pointer.last.y > preview.height ? step : 0)
                pointer.extendTo(pointer.last.x, pointer.last.y)
            }
        }
    }

    ReadOnlyCopyMenu {
        target: preview
    }

    delegate: TextEdit {
        id: piece
        objectName: "plainTextPiece"

        required property string modelData
        required property int index
        readonly property int start: preview.shownLayout.starts[index] ?? 0
        // The piece as shown, with the marks that the shown text adds.
        readonly property var shown: preview.commaFields
                                     ? preview.commaFieldsShown(modelData, preview.shownLayout.quoted[index] ?? false)
                                     : ({
                                            "text": modelData,
                                            "marks": []
                                        })
        readonly property int tabColumn: preview.shownLayout.columns[index] ?? 0
        readonly property int tabOffset: preview.shownLayout.offsets[index] ?? 0
        readonly property var tabColumns: preview.tabColumns
        // The part of the preview's selection in this piece.
        readonly property int selectionFrom: Math.max(0, Math.min(modelData.length, preview.selectionStart - start))
        readonly property int selectionTo: Math.max(0, Math.min(modelData.length, preview.selectionEnd - start))

        // Whether the document has tab stops of its own: a text without
        // columns asks nothing of the document.
        property bool aligned: false
        // Whether the document's lines have directions of their own.
        property bool directed: false

        function directLines() {
            if (!directed && !preview.lineDirections)
                return
            directed = preview.lineDirections
            PlainTextPieces.setLineDirections(textDocument, preview.lineDirections)
        }

        function alignTabs() {
            if (!aligned && tabColumns.length === 0)
                return
            aligned = tabColumns.length > 0
            PlainTextPieces.alignTabColumns(textDocument, tabColumns, metrics.advanceWidth("0"),
                                            preview.tabGap, tabColumn, tabOffset)
            noteWidth()
        }

        // The shown position of an offset in the piece, and the offset of a
        // shown position: the marks lie between.
        function shownPosition(offset) {
            const marks = piece.shown.marks
            let count = 0
            while (count < marks.length && marks[count] <= offset)
                ++count
            return offset + count
        }

        function offsetOf(position) {
            const marks = piece.shown.marks
            let count = 0
            while (count < marks.length && marks[count] + count < position)
                ++count
            return Math.max(0, Math.min(modelData.length, position - count))
        }

        function showSelection() {
            const from = shownPosition(piece.selectionFrom)
            const to = shownPosition(piece.selectionTo)
            if (piece.selectionStart === from && piece.selectionEnd === to)
                return
            if (piece.selectionFrom < piece.selectionTo)
                piece.select(from, to)
            else
                piece.deselect()
        }

        // Its natural width, not the laid-out one, which right-to-left text
        // fills.
        function noteWidth() {
            if (!preview.wrap)
                preview.noteWidth(implicitWidth)
        }

        width: preview.contentWidth
        text: shown.text
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        persistentSelection: true
        // A piece the view gave its focus passes the keys on to the view.
        Keys.forwardTo: [preview]
        textFormat: TextEdit.PlainText
        wrapMode: preview.wrap ? TextEdit.WrapAnywhere : TextEdit.NoWrap
        color: preview.textColor
        selectedTextColor: "#EAF2FF"
        selectionColor: "#4A90E2"
        font: metrics.font
        leftPadding: 10
        rightPadding: 10

        // Not on textChanged: the item also signals it for a new selection and
        // for the document's new tab stops.
        onShownChanged: {
            directLines()
            alignTabs()
            showSelection()
        }
        onTabColumnChanged: alignTabs()
        onTabOffsetChanged: alignTabs()
        onTabColumnsChanged: alignTabs()
        onSelectionFromChanged: showSelection()
        onSelectionToChanged: showSelection()
        onImplicitWidthChanged: noteWidth()
        Component.onCompleted: {
            directLines()
            alignTabs()
            showSelection()
            noteWidth()
        }
        ListView.onReused: {
            directLines()
            alignTabs()
            showSelection()
            noteWidth()
        }
    }
}
