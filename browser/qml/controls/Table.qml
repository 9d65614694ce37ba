import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qt5Compat.GraphicalEffects
import Quorvex.Display 1.0

// The browser's data grid over a TableViewModel: a header that sorts and
// resizes columns over a grid of text and check-box cells. Widths live in the
// model. The plain style serves the mail window (a check-box column that marks
// mails); the review style the network traffic review (alternating rows,
// hover, the sorted column outlined, columns at least 50 px wide). Screenshot
// mode paints black on white. In a mirrored window the columns run from the
// right: the table is drawn mirrored, header and cells together, and the texts
// and marks of its cells mirrored back, each text from its column's start.
Item {
    id: table

    property var model
    property int selectedRow: -1
    property int sortIndex: 0
    property bool screenshotMode: false
    property bool reviewStyle: false
    property int hoveredRow: -1
    // The least width of a column that the person drags.
    readonly property int minimumColumnWidth: 50
    readonly property bool mirrored: LayoutMirroring.enabled

    signal selectionChanged(int row)
    signal sort(int col)

    function resetSelection() {
        selectedRow = -1
        selectionChanged(-1)
        grid.contentY = grid.originY
    }

    function storedWidth(column) {
        const value = Number(model.headerData(column, Qt.Horizontal, Qt.SizeHintRole))
        return isFinite(value) ? value : -1
    }

    // How wide a dragged column may grow: in the plain style, which does not
    // scroll sideways, as far as leaves the last column its least width.
    function widestFor(column) {
        if (reviewStyle || !model)
            return Infinity
        const last = model.columnCount() - 1
        let others = 0
        for (let c = 0; c < last; ++c) {
            if (c !== column)
                others += Math.max(0, storedWidth(c))
        }
        return Math.max(minimumColumnWidth, grid.width - others - minimumColumnWidth)
    }

    function select(row) {
        selectedRow = row
        selectionChanged(row)
        grid.forceActiveFocus()
    }

    function sortBy(column) {
        resetSelection()
        sort(column)
        sortIndex = column
    }

    component Unmirrored: Scale {
        xScale: table.mirrored ? -1 : 1
    }

    layer.enabled: true
    layer.smooth: true
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: table.width
            height: table.height
            radius: 8
        }
    }

    // Laid out from the left, drawn mirrored right to left: the first column
    // stands at the start, the vertical scroll bar in the margin at the end.
    Item {
        id: frame
        objectName: "tableFrame"
        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        transform: Unmirrored {
            origin.x: frame.width / 2
        }

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: 8
            color: table.screenshotMode ? "white" : "#071426"
            border.width: 1
            border.color: table.screenshotMode ? "black" : "#315783"
        }

        HorizontalHeaderView {
            id: header
            objectName: "tableHeader"
            syncView: grid
            interactive: false
            clip: true
            height: 32
            y: 1
            anchors.left: grid.left
            anchors.right: grid.right
            model: table.model

            delegate: Item {
                id: headerCell
                required property int index
                required property var display
                readonly property int column: index
                readonly property string iconPath: table.model ? String(table.model.headerData(column, Qt.Horizontal,
                                                                                                Qt.DecorationRole) || "")
                                                               : ""
                readonly property bool sorted: column === table.sortIndex

                implicitWidth: grid.widthFor(column)
                implicitHeight: 32
                clip: true

                Rectangle {
                    id: face
                    anchors.fill: parent
                    anchors.leftMargin: 3
                    anchors.rightMargin: 3
                    anchors.topMargin: table.reviewStyle ? 4 : 3
                    anchors.bottomMargin: table.reviewStyle ? 2 : 3
                    radius: 6
                    color: table.screenshotMode ? "white" : table.reviewStyle && faceClick.containsMouse
                                                            ? "#213C66" : Style.tableHeaderBackground
                    border.width: table.reviewStyle && headerCell.sorted ? 1 : 0
                    border.color: "#F9C712"

                    Row {
                        visible: !table.reviewStyle
                        spacing: 5

                        Item {
                            id: sortSquare
                            width: 34
                            height: 29
                            transform: Unmirrored {
                                origin.x: sortSquare.width / 2
                            }

                            Image {
                                id: sortIcon
                                x: 5
                                width: 24
                                height: 24
                                anchors.verticalCenter: parent.verticalCenter
                                sourceSize: Qt.size(24, 24)
                                source: headerCell.iconPath
                                visible: false
                            }
                            ColorOverlay {
                                anchors.fill: sortIcon
                                source: sortIcon
                                color: headerCell.iconPath === "" ? "transparent" : table.screenshotMode
                                                                    ? "black" : iconArea.containsMouse || iconArea.pressed
                                                                      || headerCell.sorted ? "#F9C712" : "#7FA2D0"
                            }
                            MouseArea {
                                id: iconArea
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: table.sortBy(headerCell.column)
                            }
                        }

                        KalventText {
                            id: plainTitle
                            objectName: "tableHeaderText"
                            height: 29
                            transform: Unmirrored {
                                origin.x: plainTitle.width / 2
                            }
                            text: headerCell.display === undefined ? "" : String(headerCell.display)
                            textFormat: Text.PlainText
                            font.pointSize: 9
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: table.screenshotMode ? "black" : "#EAF2FF"
                        }
                    }

                    KalventText {
                        id: reviewTitle
                        objectName: "tableHeaderText"
                        visible: table.reviewStyle
                        transform: Unmirrored {
                            origin.x: reviewTitle.width / 2
                        }
                        anchors.fill: parent
                        anchors.leftMargin: 18
                        anchors.rightMargin: 18
                        text: headerCell.display === undefined ? "" : String(headerCell.display)
                        textFormat: Text.PlainText
                        font.pointSize: 9
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: table.screenshotMode ? "black" : "#EAF2FF"
                    }

                    KalventText {
                        objectName: "tableSortArrow"
                        visible: table.reviewStyle && headerCell.sorted
                        width: 13
                        height: parent.height
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        text: headerCell.iconPath.indexOf("descending") >= 0 ? "\u2193" : "\u2191"
                        font.pointSize: 9
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: "#F9C712"
                    }

                    MouseArea {
                        id: faceClick
                        objectName: "tableHeaderClick"
                        anchors.fill: parent
                        anchors.rightMargin: 8
                        enabled: table.reviewStyle
                        hoverEnabled: true
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: table.sortBy(headerCell.column)
                    }

                    // The resize strip at the column's end, on every column of
                    // the review style and on every one but the marks of the
                    // plain style: the column follows the pointer from where
                    // the press took it, at least 50 px wide; a double click
                    // makes it automatic again.
                    MouseArea {
                        id: columnResize
                        objectName: "tableColumnResize"
                        property real pressRootX: 0
                        property real pressWidth: 0
                        z: 2
                        width: 8
                        height: parent.height
                        anchors.right: parent.right
                        enabled: !!table.model && (table.reviewStyle || headerCell.column > 0)
                        hoverEnabled: enabled
                        preventStealing: true
                        cursorShape: enabled ? Qt.SplitHCursor : Qt.ArrowCursor
                        onPressed: mouse => {
                                       pressRootX = mapToItem(frame, mouse.x, 0).x
                                       pressWidth = headerCell.width
                                   }
                        onPositionChanged: mouse => {
                                               if (!pressed || !table.model)
                                                   return
                                               const x = mapToItem(frame, mouse.x, 0).x
                                               const w = Math.max(table.minimumColumnWidth,
                                                                  Math.min(pressWidth + x - pressRootX,
                                                                           table.widestFor(headerCell.column)))
                                               table.model.setColumnWidth(headerCell.column, Math.floor(w + 0.5))
                                               grid.forceLayout()
                                           }
                        onDoubleClicked: {
                            if (!table.model)
                                return
                            table.model.setColumnWidth(headerCell.column, -1)
                            grid.forceLayout()
                        }
                    }
                }
            }
        }

        TableView {
            id: grid
            objectName: "tableGrid"

            function widthFor(column) {
                if (!table.model)
                    return 0
                const n = table.model.columnCount()
                const w = grid.width
                const stored = table.storedWidth(column)
                if (table.reviewStyle) {
                    const fallback = Math.max(50, w / Math.max(1, n))
                    let width = stored >= 50 ? stored : fallback
                    if (column === n - 1) {
                        let others = 0
                        for (let c = 0; c < n - 1; ++c) {
                            const s = table.storedWidth(c)
                            others += s >= 50 ? s : fallback
                        }
                        width = Math.max(width, w - others)
                    }
                    return Math.max(50, width)
                }
                if (column === n - 1) {
                    let others = 0
                    for (let c = 0; c < n - 1; ++c)
                        others += table.storedWidth(c)
                    const last = w - others
                    table.model.setColumnWidth(column, Math.trunc(last))
                    return last < 50 ? 50 : last
                }
                if (stored !== -1)
                    return stored
                const share = w / n
                table.model.setColumnWidth(column, Math.trunc(share))
                return share
            }

            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 14
            anchors.topMargin: 32
            anchors.bottomMargin: horizontalBar.visible ? 14 : 1
            model: table.model
            columnSpacing: -1
            rowSpacing: -1
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: null
            ScrollBar.horizontal: null
            columnWidthProvider: column => widthFor(column)
            onWidthChanged: forceLayout()

            Keys.onPressed: event => {
                                if (event.key === Qt.Key_Down) {
                                    if (table.selectedRow !== -1 && table.model
                                        && table.selectedRow < table.model.rowCountReal - 1) {
                                        table.selectedRow += 1
                                        table.selectionChanged(table.selectedRow)
                                    }
                                    event.accepted = true
                                } else if (event.key === Qt.Key_Up) {
                                    if (table.selectedRow > 0) {
                                        table.selectedRow -= 1
                                        table.selectionChanged(table.selectedRow)
                                    }
                                    event.accepted = true
                                }
                            }

            MouseArea {
                z: -1
                width: grid.contentWidth
                height: grid.contentHeight
                acceptedButtons: Qt.NoButton
                onWheel: wheel => grid.flick(0, wheel.angleDelta.y > 0 ? 500 : -500)
            }

            delegate: DelegateChooser {
                role: "type"

                DelegateChoice {
                    roleValue: "text"
                    delegate: TableCell {
                        id: textCell
                        required property var shorterForms
                        readonly property string whole: display === undefined ? "" : String(display)
                        // A moment too wide for its column shows a shorter form of
                        // it, the whole in the tool tip.
                        readonly property string shown: shorterForms && shorterForms.length > 0
                                                        ? DisplayValues.fittingForm(whole, shorterForms, cellLabel.font,
                                                                                    cellLabel.width)
                                                        : whole
                        KalventText {
                            id: cellLabel
                            objectName: "tableCellText"
                            parent: textCell.body
                            anchors.fill: parent
                            transform: Unmirrored {
                                origin.x: cellLabel.width / 2
                            }
                            clip: true
                            horizontalAlignment: table.mirrored ? Text.AlignRight : Text.AlignLeft
                            text: textCell.shown
                            textFormat: Text.PlainText
                            font.pointSize: 9
                            verticalAlignment: Text.AlignVCenter
                            color: table.screenshotMode ? "black" : !table.reviewStyle && textCell.row === table.selectedRow
                                                                  ? Style.slectedTableCellText : "#D8E5F7"
                        }
                        onActivated: table.select(row)
                        HoverHandler {
                            id: textCellHover
                        }
                        RRToolTip {
                            objectName: "tableCellToolTip"
                            below: true
                            textFormat: Text.PlainText
                            screenshotMode: table.screenshotMode
                            text: textCell.whole
                            // A shorter form or a cut text: a long subject or sender too.
                            visible: textCellHover.hovered && (textCell.shown !== textCell.whole || cellLabel.truncated)
                        }
                    }
                }

                DelegateChoice {
                    roleValue: "bool"
                    delegate: TableCell {
                        id: boolCell
                        readonly property bool ticked: String(display) === "1"
                        CheckBox {
                            id: markBox
                            parent: boolCell.body
                            anchors.fill: parent
                            anchors.leftMargin: 40
                            transform: Unmirrored {
                                origin.x: markBox.width / 2
                            }
                            // Its box at its start, the right in a mirrored window.
                            LayoutMirroring.enabled: table.mirrored
                            visible: !table.screenshotMode
                            checked: boolCell.ticked
                            enabled: false
                        }
                        Rectangle {
                            id: printedMark
                            parent: boolCell.body
                            visible: table.screenshotMode
                            anchors.centerIn: parent
                            transform: Unmirrored {
                                origin.x: printedMark.width / 2
                            }
                            width: 14
                            height: 14
                            color: "white"
                            border.width: 1
                            border.color: "black"
                            Canvas {
                                id: tick
                                anchors.fill: parent
                                anchors.margins: 2
                                onVisibleChanged: requestPaint()
                                onPaint: {
                                    const ctx = getContext("2d")
                                    ctx.clearRect(0, 0, width, height)
                                    if (!boolCell.ticked)
                                        return
                                    ctx.strokeStyle = "black"
                                    ctx.lineWidth = 2
                                    ctx.lineCap = "round"
                                    ctx.lineJoin = "round"
                                    ctx.beginPath()
                                    ctx.moveTo(0.18 * width, 0.55 * height)
                                    ctx.lineTo(0.42 * width, 0.78 * height)
                                    ctx.lineTo(0.82 * width, 0.22 * height)
                                    ctx.stroke()
                                }
                                Connections {
                                    target: boolCell
                                    function onTickedChanged() {
                                        tick.requestPaint()
                                    }
                                }
                            }
                        }
                        // The mail window's marks: the write goes to the mail
                        // list, column 0 of the clicked row.
                        onActivated: {
                            const list = kalvent.mailController ? kalvent.mailController.model : null
                            if (list && table.model)
                                list.setData(table.model.index(row, 0), !ticked)
                            table.select(row)
                        }
                    }
                }
            }
        }

        ReviewFlickScrollBar {
            objectName: "tableVerticalBar"
            target: grid
            anchors.top: grid.top
            anchors.topMargin: 2
            anchors.bottom: grid.bottom
            anchors.bottomMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 1
        }

        ReviewFlickScrollBar {
            id: horizontalBar
            target: table.reviewStyle ? grid : null
            orientation: Qt.Horizontal
            height: 12
            anchors.left: grid.left
            anchors.right: grid.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
        }
    }

    // One cell: a body over a 1 px rule, as wide as its column.
    component TableCell: Item {
        id: cell
        required property int row
        required property int column
        required property var display
        readonly property alias body: cellBody

        signal activated

        implicitHeight: table.reviewStyle ? 34 : 25
        clip: true

        Rectangle {
            id: cellBody
            y: 1
            width: parent.width
            height: parent.height - 2
            color: table.screenshotMode ? "white" : cell.row === table.selectedRow
                                          ? (table.reviewStyle ? "#29466F" : "#142A4B")
                                          : table.reviewStyle && cell.row === table.hoveredRow
                                            ? "#172D4B" : table.reviewStyle && cell.row % 2 === 1 ? "#0B1A2E" : "#071426"
        }

        Rectangle {
            z: 20
            y: parent.height - 1
            width: parent.width
            height: 1
            color: table.screenshotMode ? "transparent" : table.reviewStyle ? "#1C3557" : Style.tableCellBorder
        }

        MouseArea {
            anchors.fill: cellBody
            z: 10
            hoverEnabled: table.reviewStyle
            onEntered: table.hoveredRow = cell.row
            onExited: if (table.hoveredRow === cell.row)
                          table.hoveredRow = -1
            onClicked: cell.activated()
        }
    }
}
