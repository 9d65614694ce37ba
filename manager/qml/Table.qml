import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Quorvex.Display
import "TableWidths.js" as TableWidths

// The case manager's data table: a header with sort icons and resize handles over
// a body of text or image cells. Widths live in the model; a column is shown at
// least as wide as its title, and wider where its texts need it and the last
// column has room (TableWidths).
// Columns wider than the view scroll sideways: the bar below shows while they
// do, and Shift with the wheel or a sideways wheel moves them.
// The table reports selection, sort requests, context requests and
// double-clicks to its host.
Flickable {
    id: table

    property int selectedRow: -1
    property var model
    property int sortIndex: 0

    signal context(real x, real y)
    signal selectionChanged(int row)
    signal sort(int col)
    signal rowDoubleClicked(int row)

    readonly property bool hasModel: !!model
    // Right to left the columns run from the right: the table is drawn mirrored
    // and the texts and pictures of its cells mirrored back, so that the first
    // column stands at the right and a column cut at the view's edge loses the
    // end of its texts, not their start.
    readonly property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft

    component Unmirrored: Scale {
        xScale: table.mirrored ? -1 : 1
    }

    function resetSelection() {
        selectedRow = -1
        selectionChanged(-1)
        bodyScrollBar.position = 0
    }

    function columns() {
        return hasModel ? model.columnCount() : 0
    }

    function storedWidth(col) {
        return model.data(model.index(0, col), Qt.SizeHintRole)
    }

    function writeWidth(col, width) {
        model.setData(model.index(0, col), width, Qt.SizeHintRole)
    }

    // A width set from the header: the columns laid out anew.
    function resizeColumn(col, width) {
        writeWidth(col, width)
        updateColumnsWidth()
        body.forceLayout()
    }

    // The width that the columns are laid out in: the view's, at least 1000.
    readonly property real layoutWidth: width > 1000 ? width : 1000

    // The width of each column as shown: the stored widths, a column not yet
    // sized taking an equal share, and the last the rest of the layout width,
    // each at least as wide as its title and widened where its texts need it
    // (TableWidths).
    function shownWidths() {
        const count = columns()
        const stored = []
        for (let i = 0; i < count - 1; ++i) {
            const width = storedWidth(i)
            stored.push(width === -1 ? layoutWidth / count : width)
        }
        return TableWidths.shownWidths(stored, neededWidths, markedColumns, layoutWidth, lastColumnMinimum,
                                       titleWidths)
    }
    // What the shown columns take together, their overlaps deducted: more than
    // the layout width where the last column's least width is more than the
    // rest, so that the content reaches the last column's end. Set, not bound:
    // the content's width never follows a model while it is destroyed.
    property real columnsWidth: 0
    function widthOf(widths) {
        return widths.reduce((sum, width) => sum + width, 0) + Math.max(0, widths.length - 1) * body.columnSpacing
    }
    function updateColumnsWidth() {
        columnsWidth = hasModel ? widthOf(shownWidths()) : 0
    }
    onLayoutWidthChanged: updateColumnsWidth()
    onNeededWidthsChanged: updateColumnsWidth()
    onTitleWidthsChanged: updateColumnsWidth()
    onMarkedColumnsChanged: updateColumnsWidth()

    // Moves the columns sideways by `step`, towards the last for a positive
    // step, within the content.
    function scrollSideways(step) {
        contentX = Math.max(0, Math.min(contentX + step, contentWidth - width))
    }

    // A click on a row selects it; one on the filler rows below the last
    // selects nothing (no empty row stands selected).
    function selectAt(row) {
        selectedRow = hasModel && row >= 0 && row < model.rowCountReal ? row : -1
        selectionChanged(selectedRow)
    }

    function alteredAt(value) {
        return value === true
    }

    // What each column's texts need, its widest cell (a mark included) with
    // the cell's margins and its title beside the sort icon; what its title
    // alone needs; and which columns hold marks: measured anew whenever the
    // rows or their texts change.
    property var neededWidths: []
    property var titleWidths: []
    property var markedColumns: []
    readonly property int lastColumnMinimum: 50

    function measureColumns() {
        const needs = []
        const titles = []
        const cells = hasModel ? model.widestTexts(cellMetrics.font) : []
        for (let column = 0; column < cells.length; ++column) {
            const title = model.headerData(column, Qt.Horizontal, Qt.DisplayRole)
            const titleNeed = Math.ceil(titleMetrics.advanceWidth(title ? String(title) : "")) + 42
            titles.push(titleNeed)
            needs.push(Math.max(cells[column] > 0 ? Math.ceil(cells[column]) + 14 : 0, titleNeed))
        }
        titleWidths = titles
        neededWidths = needs
        markedColumns = hasModel ? model.markedColumns() : []
        body.forceLayout()
    }
    function measureLater() {
        Qt.callLater(measureColumns)
    }
    // The width of a text in the cells' font, rounded up as a text's own.
    function textAdvance(text) {
        return Math.ceil(cellMetrics.advanceWidth(text))
    }
    // Where a line of the font stands centred in a row of the height: the
    // baseline of every cell, whatever the scripts of its text (a centred
    // line of Devanagari, of other metrics, stood above the others).
    function centredBaseline(height, metrics) {
        return Math.round((height + metrics.ascent - metrics.descent) / 2)
    }

    FontMetrics {
        id: cellMetrics
        font.pointSize: 9
    }
    FontMetrics {
        id: titleMetrics
        font.pointSize: 9
        font.bold: true
    }
    onModelChanged: measureLater()
    Component.onCompleted: measureLater()
    Connections {
        target: table.hasModel ? table.model : null
        function onModelReset() {
            table.measureLater()
        }
        function onRowsInserted() {
            table.measureLater()
        }
        function onRowsRemoved() {
            table.measureLater()
        }
        function onDataChanged() {
            table.measureLater()
        }
        function onHeaderDataChanged() {
            table.measureLater()
        }
        function onLayoutChanged() {
            table.measureLater()
        }
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    transform: Unmirrored {
        origin.x: table.width / 2
    }
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: Math.max(layoutWidth, columnsWidth)
    contentHeight: height

    ScrollBar.horizontal: ScrollBar {
        id: horizontalScrollBar
        parent: table.parent
        anchors.top: table.bottom
        anchors.right: table.right
        width: table.width - 10
        height: 10
        transform: Unmirrored {
            origin.x: horizontalScrollBar.width / 2
        }
        objectName: "tableHorizontalBar"
        // Shown while the columns are wider than the view, hovered, focused
        // or not: a table whose columns fit shows no sideways bar.
        policy: table.contentWidth > table.width + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        contentItem: Rectangle {
            implicitWidth: 12
            radius: 5
            color: horizontalScrollBar.hovered || horizontalScrollBar.active ? "#7FA2D0" : "#4F6F9A"
            border.width: 1
            border.color: horizontalScrollBar.hovered || horizontalScrollBar.active ? "#9CB9DE" : "#315783"
        }
        background: Rectangle {
            radius: 5
            color: "#071426"
            border.width: 1
            border.color: "#315783"
        }
    }

    Rectangle {
        width: table.contentWidth
        height: table.contentHeight
        radius: 8
        color: "#071426"
        z: -1
    }

    HorizontalHeaderView {
        id: header
        objectName: "tableHeader"
        x: 0
        y: 0
        width: body.width
        height: 32
        syncView: body
        model: table.hasModel ? table.model : null
        interactive: false
        clip: true

        delegate: Item {
            id: headerCell
            required property var model
            required property int column
            readonly property string imagePath: body.imagePathProvider(column)
            implicitHeight: 32
            clip: true

            Rectangle {
                id: plate
                anchors.fill: parent
                anchors.margins: 3
                radius: 6
                color: Style.tableHeaderBackground

                Row {
                    anchors.fill: parent
                    Item {
                        id: sortSquare
                        width: 24
                        height: 24
                        anchors.verticalCenter: parent.verticalCenter
                        x: 5

                        ColorImage {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            sourceSize: Qt.size(24, 24)
                            source: headerCell.imagePath.length > 0 ? headerCell.imagePath : ""
                            color: headerCell.imagePath.length === 0 ? "transparent"
                                   : (sortArea.containsMouse || sortArea.pressed
                                      || table.sortIndex === headerCell.column) ? "#F9C712" : "#7FA2D0"
                        }
                        MouseArea {
                            id: sortArea
                            objectName: "sortIcon"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                table.resetSelection()
                                table.sort(headerCell.column)
                                table.sortIndex = headerCell.column
                            }
                        }
                    }
                    KalventText {
                        id: headerText
                        objectName: "tableHeaderText"
                        width: plate.width - 34
                        anchors.baseline: parent.top
                        anchors.baselineOffset: table.centredBaseline(plate.height, titleMetrics)
                        transform: Unmirrored {
                            origin.x: headerText.width / 2
                        }
                        text: headerCell.model.display !== undefined ? headerCell.model.display : ""
                        font.pointSize: 9
                        font.bold: true
                        color: "#EAF2FF"
                        horizontalAlignment: Text.AlignHCenter
                        // Whether the view's edge cuts the title (the content
                        // is wider than a narrow table).
                        readonly property real contentLeft: headerCell.x + plate.x + x
                        readonly property bool cutByView: contentLeft < table.contentX
                                                          || contentLeft + width > table.contentX + table.width
                        // A title cut to its column or by the view's edge shows
                        // whole in its tool tip.
                        HoverHandler {
                            id: headerHover
                        }
                        RRToolTip {
                            objectName: "tableHeaderToolTip"
                            below: true
                            textFormat: Text.PlainText
                            text: headerText.text
                            visible: headerHover.hovered && (headerText.truncated || headerText.cutByView)
                        }
                    }
                }

                MouseArea {
                    id: resizeHandle
                    property int offset: 0
                    objectName: "resizeHandle"
                    width: 5
                    height: plate.height
                    x: plate.width - width / 2
                    enabled: table.hasModel && headerCell.column !== table.columns() - 1
                    cursorShape: enabled ? Qt.SplitHCursor : Qt.ArrowCursor
                    onPressed: function (mouse) {
                        offset = Math.floor(mouse.x)
                    }
                    onPositionChanged: function (mouse) {
                        if (!pressed)
                            return
                        cursorShape = Qt.SplitHCursor
                        table.resizeColumn(headerCell.column, plate.width + mouse.x - offset)
                    }
                    onDoubleClicked: {
                        table.resizeColumn(headerCell.column, -1)
                    }
                }
            }
        }
    }

    TableView {
        id: body
        objectName: "tableBody"
        y: 32
        x: 0
        width: table.contentWidth
        height: table.height - 32
        columnSpacing: -1
        rowSpacing: -1
        clip: true
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        model: table.hasModel ? table.model : null
        focus: true

        function imagePathProvider(col) {
            if (!table.hasModel)
                return ""
            const path = table.model.data(table.model.index(0, col), Qt.DecorationRole)
            return path ? path : ""
        }

        // The shown widths; a column not yet sized stores its equal share, and
        // the last column is stored as the rest of the layout width.
        columnWidthProvider: function (col) {
            if (!table.hasModel)
                return 0
            const last = table.columns() - 1
            if (col < last && table.storedWidth(col) === -1)
                table.writeWidth(col, table.layoutWidth / table.columns())
            if (col === last) {
                let stored = 0
                for (let i = 0; i < last; ++i) {
                    const width = table.storedWidth(i)
                    stored += width === -1 ? table.layoutWidth / table.columns() : width
                }
                table.writeWidth(col, table.layoutWidth - stored)
            }
            const shown = table.shownWidths()
            // Widths stored by another hand reach the content's width once
            // this layout is done.
            if (col === last && Math.abs(table.widthOf(shown) - table.columnsWidth) > 0.5)
                Qt.callLater(table.updateColumnsWidth)
            return shown[col]
        }

        onWidthChanged: forceLayout()

        // The body scrolls no further than its real rows and the filler row after
        // them: filler rows alone never fill the view.
        readonly property real rowsEnd: {
            if (!table.hasModel || rows <= 0)
                return 0
            return contentHeight * Math.min(table.model.rowCountReal + 1, rows) / rows
        }
        readonly property real lastContentY: originY + Math.max(0, rowsEnd - height)
        onContentYChanged: {
            if (contentY > lastContentY)
                contentY = lastContentY
        }
        onLastContentYChanged: {
            if (contentY > lastContentY)
                contentY = lastContentY
        }

        Keys.onDownPressed: {
            if (table.hasModel && table.selectedRow !== -1 && table.selectedRow < table.model.rowCountReal - 1) {
                table.selectedRow += 1
                table.selectionChanged(table.selectedRow)
            }
        }
        Keys.onUpPressed: {
            if (table.selectedRow > 0) {
                table.selectedRow -= 1
                table.selectionChanged(table.selectedRow)
            }
        }
        onActiveFocusChanged: {
            bodyScrollBar.policy = activeFocus ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ScrollBar.vertical: ScrollBar {
            id: bodyScrollBar
            parent: body
            x: table.contentX - 1
            y: 0
            width: 10
            height: body.height
            policy: ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 12
                radius: 5
                color: bodyScrollBar.hovered || bodyScrollBar.active ? "#7FA2D0" : "#4F6F9A"
                border.width: 1
                border.color: bodyScrollBar.hovered || bodyScrollBar.active ? "#9CB9DE" : "#315783"
            }
            background: Rectangle {
                radius: 5
                color: "#071426"
                border.width: 1
                border.color: "#315783"
            }
        }

        // The rows scroll with the wheel; its sideways turns have gone to the
        // table's wheel area above, and a turn without a vertical part (a
        // touchpad's start or end of a scroll) moves nothing.
        MouseArea {
            parent: body.contentItem
            width: body.contentWidth
            height: body.contentHeight
            z: -1
            acceptedButtons: Qt.NoButton
            onWheel: function (wheel) {
                if (wheel.angleDelta.y === 0) {
                    wheel.accepted = false
                    return
                }
                body.flick(0, wheel.angleDelta.y > 0 ? 500 : -500)
            }
        }

        // One delegate whose content follows the cell's kind.
        delegate: Loader {
            id: cell
            required property var model
            required property int row
            required property int column
            readonly property bool selected: table.selectedRow === row
            readonly property bool altered: table.alteredAt(model.integrityAltered)
            sourceComponent: model.type === "image" ? imageCell : textCell

            Component {
                id: textCell
                Item {
                    implicitWidth: 100
                    implicitHeight: 25
                    clip: true
                Column {
                    anchors.fill: parent
                    spacing: 1
                    Rectangle {
                        id: textBackground
                        width: parent.width
                        height: 24
                        color: cell.selected ? "#193A62" : "#0B1728"
                        // The value and, where the row carries one, the mark
                        // that ends it: a cut value keeps its start and a gap
                        // to the next column, and the mark stands whole after
                        // it (to its left right to left).
                        Item {
                            id: cellTexts
                            readonly property string whole: cell.model.display !== undefined ? cell.model.display
                                                                                               : ""
                            // A moment too wide for its column shows a shorter
                            // form of it, the whole in the tool tip.
                            readonly property var shorterForms: cell.model.shorterForms ? cell.model.shorterForms : []
                            readonly property string shown: shorterForms.length > 0
                                                            ? DisplayValues.fittingForm(whole, shorterForms,
                                                                                        cellText.font, room)
                                                            : whole
                            readonly property string mark: cell.model.integrityMark ? cell.model.integrityMark : ""
                            readonly property bool marked: mark.length > 0 && shown.endsWith(mark)
                            readonly property real room: Math.max(0, width - 12)
                            // Measured in the cells' font, not read from the mark's
                            // own text: a text of no width (a mark not shown yet, or
                            // a cell taken back from the pool) may keep the width of
                            // no text.
                            readonly property real markImplicitWidth: marked ? table.textAdvance(mark) : 0
                            readonly property real markWidth: Math.min(markImplicitWidth, room)
                            readonly property real valueWidth: Math.min(cellText.implicitWidth, room - markWidth)
                            readonly property real start: (width - valueWidth - markWidth) / 2
                            readonly property color textColor: cell.altered ? "#FF7777"
                                                               : cell.selected ? Style.slectedTableCellText
                                                                               : "#D8E5F7"
                            anchors.fill: parent
                            transform: Unmirrored {
                                origin.x: cellTexts.width / 2
                            }
                            clip: true
                            KalventText {
                                id: cellText
                                objectName: "tableCellText"
                                x: table.mirrored ? cellTexts.start + cellTexts.markWidth : cellTexts.start
                                width: cellTexts.valueWidth
                                anchors.baseline: parent.top
                                anchors.baselineOffset: table.centredBaseline(parent.height, cellMetrics)
                                visible: width > 0
                                text: cellTexts.marked ? cellTexts.shown.slice(0, cellTexts.shown.length
                                                                                  - cellTexts.mark.length)
                                                       : cellTexts.shown
                                font.pointSize: 9
                                horizontalAlignment: Text.AlignHCenter
                                color: cellTexts.textColor
                            }
                            KalventText {
                                id: cellMark
                                objectName: "tableCellMark"
                                x: table.mirrored ? cellTexts.start : cellTexts.start + cellTexts.valueWidth
                                width: cellTexts.markWidth
                                anchors.baseline: parent.top
                                anchors.baselineOffset: table.centredBaseline(parent.height, cellMetrics)
                                visible: cellTexts.marked
                                text: cellTexts.mark
                                font.pointSize: 9
                                horizontalAlignment: Text.AlignHCenter
                                color: cellTexts.textColor
                            }
                            // A value cut to its column shows whole in its tool tip.
                            HoverHandler {
                                id: cellHover
                            }
                            RRToolTip {
                                objectName: "tableCellToolTip"
                                below: true
                                textFormat: Text.PlainText
                                text: cellTexts.whole
                                visible: cellHover.hovered && (cellText.truncated || cellMark.truncated
                                                               || cellTexts.shown !== cellTexts.whole)
                            }
                        }
                        MouseArea {
                            objectName: "tableCellArea"
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onClicked: function (mouse) {
                                table.selectAt(cell.row)
                                body.forceActiveFocus()
                                if (mouse.button === Qt.RightButton) {
                                    const point = mapToItem(table, mouse.x, mouse.y)
                                    table.context(point.x, point.y)
                                }
                            }
                            onDoubleClicked: function (mouse) {
                                if (mouse.button !== Qt.LeftButton || !table.hasModel || cell.row < 0
                                        || cell.row >= table.model.rowCountReal)
                                    return
                                if (table.selectedRow !== cell.row) {
                                    table.selectedRow = cell.row
                                    table.selectionChanged(cell.row)
                                }
                                body.forceActiveFocus()
                                table.rowDoubleClicked(cell.row)
                            }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        z: 20
                        color: Style.tableCellBorder
                    }
                }
                }
            }
            Component {
                id: imageCell
                Item {
                    implicitWidth: 100
                    implicitHeight: 60
                    clip: true
                Column {
                    anchors.fill: parent
                    spacing: 1
                    Rectangle {
                        width: parent.width
                        height: 59
                        color: cell.selected ? "#193A62" : "#0B1728"
                        Image {
                            id: cellImage
                            anchors.centerIn: parent
                            width: 85
                            height: 60
                            transform: Unmirrored {
                                origin.x: cellImage.width / 2
                            }
                            fillMode: Image.PreserveAspectFit
                            source: cell.model.display !== undefined ? cell.model.display : ""
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        z: 20
                        color: Style.tableCellBorder
                    }
                }
                }
            }
        }
    }

    // Sideways turns of the wheel over the header and the rows, as a desktop's
    // lists take them: Shift with the wheel moves the columns towards the last
    // for a turn down, a sideways wheel shows what lies on its side, also
    // mirrored. Any other turn goes on to the rows.
    MouseArea {
        parent: table
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        onWheel: function (wheel) {
            const lineStep = 20 * Qt.styleHints.wheelScrollLines
            const turned = (pixels, angle) => pixels !== 0 ? pixels : angle / 120 * lineStep
            if (wheel.angleDelta.x !== 0)
                table.scrollSideways(-turned(wheel.pixelDelta.x, wheel.angleDelta.x) * (table.mirrored ? -1 : 1))
            else if ((wheel.modifiers & Qt.ShiftModifier) && wheel.angleDelta.y !== 0)
                table.scrollSideways(-turned(wheel.pixelDelta.y, wheel.angleDelta.y))
            else
                wheel.accepted = false
        }
    }
}
