import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display
import "TextDirection.js" as TextDirection

// The "Chain of Custody" box of the view's footer: the session's chain of
// custody, live and newest first, in six resizable columns whose widths live in
// the model; and, exactly over the table, the host of the progress pop-ups.
GroupBox {
    id: controlChain
    objectName: "controlChain"

    property var eventModel: null
    // A window whose captures picture only its pages keeps its colours: it sets this false.
    property bool screenshotMode: kalvent.isScreenshot
    // Right to left the columns run from the right: the table is drawn mirrored
    // and the texts of its cells mirrored back.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
    // The time stamp, hash, file name and URL columns of the model.
    readonly property var valueColumns: [0, 1, 4, 5]
    // The hash, file name and URL columns: a value that its column cuts keeps
    // its start and its end, the whole in the cell's tool tip.
    readonly property var middleCutColumns: [1, 4, 5]
    readonly property alias progressHost: acquisitionProgressHost
    readonly property alias table: tableView

    // The table's rule for the width of a column; the last one takes the rest,
    // short of the scroll bar's margin, so that the end of a value that it cuts
    // is never under the scroll bar.
    function columnWidth(column) {
        const model = tableView.model
        if (!model)
            return 0
        const count = model.columnCount()
        const hint = model.data(model.index(0, column), Qt.SizeHintRole)
        if (column === count - 1) {
            let others = 0
            for (let i = 0; i < count - 1; ++i)
                others += shownWidth(i)
            const rest = tableView.width - tableView.rightMargin - others
            model.setData(model.index(0, column), rest, Qt.SizeHintRole)
            return Math.max(50, rest)
        }
        return shownWidth(column)
    }

    // A column is never narrower than its title, in every language.
    function shownWidth(column) {
        const model = tableView.model
        const hint = model.data(model.index(0, column), Qt.SizeHintRole)
        if (hint === undefined || hint === null)
            return 0
        const title = Math.ceil(headerMetrics.advanceWidth(model.headerData(column, Qt.Horizontal))) + 12
        if (hint !== -1)
            return Math.max(hint, title)
        const automatic = Math.max(tableView.width / model.columnCount(), title)
        model.setData(model.index(0, column), automatic, Qt.SizeHintRole)
        return automatic
    }

    function setColumnWidth(column, width) {
        const model = tableView.model
        if (!model)
            return
        model.setData(model.index(0, column), width, Qt.SizeHintRole)
        tableView.forceLayout()
    }

    // The box's top edge runs through the middle of the title's band.
    topPadding: Math.round(titleBand.height / 2) + 5
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 0

    background: Rectangle {
        y: controlChain.topPadding - 5
        width: controlChain.width
        height: controlChain.height - y
        color: controlChain.screenshotMode ? "white" : "#0A1628"
        border.width: 1
        border.color: controlChain.screenshotMode ? "black" : "#315783"
        radius: 8
    }

    // The band holds its title whole, in every language.
    label: Rectangle {
        id: titleBand
        objectName: "custodyTitleBand"
        x: Math.round((controlChain.width - width) / 2)
        width: Math.ceil(titleText.implicitWidth) + 16
        height: Math.ceil(titleText.implicitHeight) + 4
        color: controlChain.screenshotMode ? "white" : "#10233C"
        border.width: 1
        border.color: controlChain.screenshotMode ? "black" : "#315783"

        Text {
            id: titleText
            objectName: "custodyTitleText"
            anchors.centerIn: parent
            text: qsTr("Chain of Custody")
            font.bold: true
            color: controlChain.screenshotMode ? "black" : "#EAF2FF"
        }
    }

    Item {
        id: acquisitionProgressHost
        objectName: "acquisitionProgressHost"
        anchors.fill: parent
        anchors.margins: 5
    }

    component Unmirrored: Scale {
        xScale: controlChain.rightToLeft ? -1 : 1
    }

    FontMetrics {
        id: headerMetrics
        font.pointSize: 9
        font.bold: true
    }

    Item {
        id: eventTableContainer
        objectName: "eventTableContainer"
        anchors.fill: parent
        anchors.margins: 5
        // Laid out from the left, drawn mirrored right to left: the first
        // column stands at the start, the scroll bar in the margin at the end.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        transform: Unmirrored {
            origin.x: eventTableContainer.width / 2
        }

        HorizontalHeaderView {
            id: horizontalHeader
            objectName: "horizontalHeader"
            syncView: tableView
            implicitHeight: 25
            interactive: false
            clip: true
            anchors.left: tableView.left
            anchors.bottom: tableView.top

            delegate: Rectangle {
                id: headerCell

                required property var display
                required property int column

                implicitWidth: controlChain.columnWidth(column)
                implicitHeight: 24
                clip: true
                color: controlChain.screenshotMode ? "white" : "#10233C"
                border.width: controlChain.screenshotMode ? 0 : 1
                border.color: "#315783"

                // From the line's start, as the cells below it; a
                // title cut by its column's width shows whole in a tool tip.
                KalventText {
                    id: headerText
                    objectName: "columnHeaderText"
                    anchors.left: parent.left
                    anchors.leftMargin: 5
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    transform: Unmirrored {
                        origin.x: headerText.width / 2
                    }
                    horizontalAlignment: controlChain.rightToLeft ? Text.AlignRight : Text.AlignLeft
                    text: headerCell.display !== undefined ? headerCell.display : ""
                    textFormat: Text.PlainText
                    font.pointSize: 9
                    font.bold: true
                    color: controlChain.screenshotMode ? "black" : "#EAF2FF"

                    HoverHandler {
                        id: headerHover
                    }
                    RRToolTip {
                        objectName: "columnHeaderToolTip"
                        text: headerText.text
                        textFormat: Text.PlainText
                        below: true
                        screenshotMode: controlChain.screenshotMode
                        visible: headerHover.hovered && headerText.truncated
                    }
                }

                MouseArea {
                    id: resizeHandle
                    objectName: "columnResizeHandle"

                    property real offset: 0
                    readonly property bool resizable: !!tableView.model
                                                      && headerCell.column < tableView.model.columnCount() - 1

                    x: headerCell.width - width / 2 - 0.5
                    width: 5
                    height: headerCell.height
                    enabled: resizable
                    cursorShape: resizable ? Qt.SplitHCursor : Qt.ArrowCursor
                    onPressed: function (mouse) {
                        offset = mouse.x
                    }
                    onPositionChanged: function (mouse) {
                        if (pressed)
                            controlChain.setColumnWidth(headerCell.column, headerCell.width + mouse.x - offset)
                    }
                    onDoubleClicked: controlChain.setColumnWidth(headerCell.column, -1)
                }
            }
        }

        TableView {
            id: tableView
            objectName: "eventTable"
            anchors.fill: parent
            anchors.topMargin: 35
            leftMargin: 0
            rightMargin: 12
            model: controlChain.eventModel
            columnSpacing: 0
            rowSpacing: 2
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            focus: true
            columnWidthProvider: function (column) {
                return controlChain.columnWidth(column)
            }
            onWidthChanged: forceLayout()

            delegate: Rectangle {
                id: cell

                required property var display
                required property var tooltip
                required property int row
                required property int column
                readonly property string shown: display !== undefined && display !== null ? display : ""

                implicitHeight: 25
                clip: true
                color: controlChain.screenshotMode ? "white" : row % 2 === 0 ? "#0B1B32" : "#071426"

                KalventText {
                    id: cellText
                    objectName: "eventCellText"
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    anchors.rightMargin: 5
                    transform: Unmirrored {
                        origin.x: cellText.width / 2
                    }
                    horizontalAlignment: controlChain.rightToLeft ? Text.AlignRight : Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    // Times, hashes, file names and addresses read left to right.
                    text: controlChain.middleCutColumns.indexOf(cell.column) >= 0
                          ? DisplayValues.elidedValueInMiddle(TextDirection.leftToRight(cell.shown), font, width)
                          : controlChain.valueColumns.indexOf(cell.column) >= 0 ? TextDirection.leftToRight(cell.shown)
                                                                                : cell.shown
                    textFormat: Text.PlainText
                    color: controlChain.screenshotMode ? "black" : "#EAF2FF"
                }

                MouseArea {
                    id: cellHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }

                // The model's tool tip (a whole hash, path or address), one run
                // on one line as wide as the window allows; else the text
                // itself when the column cuts it, its addresses never parted by
                // the tip's wrapped lines.
                RRToolTip {
                    objectName: "eventCellToolTip"
                    readonly property bool wholeValue: cell.tooltip !== undefined && cell.tooltip !== null
                                                       && cell.tooltip !== ""
                    text: wholeValue ? DisplayValues.unbrokenValue(cell.tooltip)
                                     : cellText.truncated ? DisplayValues.unbrokenValues(cell.shown) : ""
                    maxTextWidth: wholeValue ? 4000 : 320
                    textFormat: Text.PlainText
                    below: true
                    visible: cellHover.containsMouse && text !== ""
                }
            }

        }

        // Each wheel turn is a flick: towards the newest rows when turned away.
        MouseArea {
            objectName: "eventTableWheel"
            anchors.fill: tableView
            acceptedButtons: Qt.NoButton
            onWheel: function (wheel) {
                tableView.flick(0, wheel.angleDelta.y > 0 ? 500 : -500)
            }
        }

        RRScrollBar {
            objectName: "custodyScrollBar"
            target: tableView
            anchors.top: tableView.top
            anchors.bottom: tableView.bottom
            anchors.right: tableView.right
        }
    }
}
