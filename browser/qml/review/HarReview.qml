import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "HarReviewLogic.js" as Logic
import "TextDirection.js" as TextDirection
import "RecordWords.js" as RecordWords

// The requests of the acquisition's application HAR: a filterable, sortable
// list with a waterfall over the selected request's headers, timings and raw
// response. It never opens the file: the model loads, filters, sorts and reads
// bodies; the controller saves them.
Item {
    id: root

    property var harModel: null
    property string filterText: ""
    property int selectedRow: -1
    property int detailMode: 0
    property var selectedEntry: ({})
    readonly property var defaultColumnWidths: [155, 72, 78, 190, 90, 65, 65, 105]
    property var columnWidths: defaultColumnWidths.slice()

    readonly property color panelColor: "#10213A"
    readonly property color surfaceColor: "#071426"
    readonly property color headerColor: "#142A4B"
    readonly property color borderColor: "#315783"
    readonly property color textColor: "#D8E5F7"
    readonly property color mutedTextColor: "#8AA0BF"
    readonly property color accentColor: "#F9C712"
    readonly property int minimumColumnWidth: 50
    readonly property int columnSpacing: 8
    readonly property int tableSideMargins: 24

    readonly property real fixedColumnsWidth: {
        let sum = 0
        for (const index of [0, 1, 2, 4, 5, 6, 7])
            sum += storedColumnWidth(index)
        return sum
    }
    readonly property real tableViewportWidth: Math.max(0, tableHorizontalFlick.width - tableSideMargins)
    readonly property real effectiveUrlColumnWidth: Math.max(minimumColumnWidth, storedColumnWidth(3),
                                                             tableViewportWidth - fixedColumnsWidth - 7 * columnSpacing)
    readonly property real tableContentWidth: fixedColumnsWidth + effectiveUrlColumnWidth + 7 * columnSpacing
    readonly property bool modelLoaded: harModel !== null && harModel.loaded === true

    function storedColumnWidth(index) {
        const value = Number(columnWidths[index])
        return isFinite(value) ? Math.max(minimumColumnWidth, value) : minimumColumnWidth
    }

    function effectiveColumnWidth(index) {
        return index === 3 ? effectiveUrlColumnWidth : storedColumnWidth(index)
    }

    function resizeColumn(index, width) {
        if (index < 0 || index > 7)
            return
        const copy = columnWidths.slice()
        copy[index] = Math.max(minimumColumnWidth, Math.floor(Number(width) + 0.5))
        columnWidths = copy
    }

    function resetColumnWidth(index) {
        if (index < 0 || index > 7)
            return
        const copy = columnWidths.slice()
        copy[index] = defaultColumnWidths[index]
        columnWidths = copy
    }

    function formatBytes(value) {
        return Logic.formatBytes(value)
    }

    function formatDuration(value) {
        return Logic.formatDuration(value)
    }

    function clampRatio(value) {
        return Logic.clampRatio(value)
    }

    function clearSelection() {
        selectedRow = -1
        selectedEntry = {}
        if (harModel && typeof harModel.clearRawResponse === "function")
            harModel.clearRawResponse()
    }

    function selectEntry(row) {
        if (!harModel || row === selectedRow)
            return
        const entry = harModel.get(row)
        if (!entry || Object.keys(entry).length === 0) {
            clearSelection()
            return
        }
        selectedRow = row
        selectedEntry = entry
        if (typeof harModel.loadRawResponse === "function")
            harModel.loadRawResponse(row)
    }

    function entryText(key) {
        if (selectedRow < 0 || !selectedEntry)
            return ""
        const value = selectedEntry[key]
        return value === undefined || value === null ? "" : String(value)
    }

    onHarModelChanged: clearSelection()
    onFilterTextChanged: {
        clearSelection()
        filterDelay.restart()
    }

    Timer {
        id: filterDelay
        interval: 200
        repeat: false
        onTriggered: {
            if (root.harModel)
                root.harModel.filter = root.filterText
        }
    }

    Connections {
        target: root.harModel
        enabled: root.harModel !== null
        ignoreUnknownSignals: true
        function onModelReset() {
            root.clearSelection()
        }
        function onSourceChanged() {
            root.clearSelection()
        }
        function onLoadingChanged() {
            if (root.harModel.loading)
                root.clearSelection()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Rectangle {
            id: tablePanel
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 190
            radius: 8
            color: root.surfaceColor
            border.width: 1
            border.color: root.borderColor
            clip: true

            Flickable {
                id: tableHorizontalFlick
                anchors.fill: parent
                anchors.bottomMargin: tableHorizontalBar.visible ? 13 : 0
                contentHeight: height
                contentWidth: Math.max(width, root.tableContentWidth + root.tableSideMargins)
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    width: tableHorizontalFlick.contentWidth
                    height: tableHorizontalFlick.height

                    Row {
                        id: harTableHeaderRow
                        objectName: "harTableHeaderRow"
                        height: 32
                        // The 14 beside the scroll bar, at the left in a mirrored window.
                        leftPadding: root.LayoutMirroring.enabled ? 14 : 10
                        rightPadding: root.LayoutMirroring.enabled ? 10 : 14
                        spacing: root.columnSpacing

                        TableHeaderCell { label: qsTr("Timestamp"); sortColumn: 0 }
                        TableHeaderCell { label: qsTr("Status"); sortColumn: 1 }
                        TableHeaderCell { label: qsTr("Method"); sortColumn: 2 }
                        TableHeaderCell { label: qsTr("URL"); sortColumn: 3 }
                        TableHeaderCell { label: qsTr("Type"); sortColumn: 4 }
                        TableHeaderCell { label: qsTr("Size"); sortColumn: 5 }
                        TableHeaderCell { label: qsTr("Time"); sortColumn: 6 }
                        TableHeaderCell { label: qsTr("Waterfall"); sortColumn: 7 }
                    }

                    Rectangle {
                        id: harNoticeBanner
                        objectName: "harNoticeBanner"
                        width: parent.width
                        height: 25
                        visible: root.modelLoaded && (root.harModel.truncated
                                                      || root.harModel.visibleRequestCount !== root.harModel.totalRequestCount)
                        color: root.harModel && root.harModel.truncated ? "#3B2E18" : "#102B43"

                        Text {
                            objectName: "harNoticeText"
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.pointSize: 8
                            textFormat: Text.PlainText
                            color: root.harModel && root.harModel.truncated ? "#FFD166" : root.mutedTextColor
                            text: !root.harModel ? "" : (root.harModel.truncated
                                                         ? qsTr("Some display fields were limited. Showing %1 of %2 requests.")
                                                         : qsTr("Showing %1 of %2 requests."))
                                                        .arg(root.harModel.visibleRequestCount)
                                                        .arg(root.harModel.totalRequestCount)
                        }
                    }

                    ListView {
                        id: requestList
                        objectName: "harRequestList"
                        width: parent.width
                        height: parent.height - harTableHeaderRow.height - (harNoticeBanner.visible ? harNoticeBanner.height : 0)
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: root.harModel
                        currentIndex: root.selectedRow
                        interactive: false

                        MouseArea {
                            z: -1
                            width: requestList.width
                            height: Math.max(requestList.height, requestList.contentHeight)
                            acceptedButtons: Qt.NoButton
                            onWheel: wheel => requestList.flick(0, wheel.angleDelta.y > 0 ? 500 : -500)
                        }

                        delegate: Rectangle {
                            id: requestRow
                            required property int index
                            required property string startedDateTime
                            required property string method
                            required property string url
                            required property int status
                            required property bool failed
                            required property string mimeType
                            required property double transferSize
                            required property double durationMs
                            required property double waterfallStartRatio
                            required property double waterfallWidthRatio

                            width: requestList.width
                            height: 34
                            color: index === root.selectedRow ? "#29466F" : rowMouse.containsMouse
                                                                ? "#172D4B" : index % 2 === 0 ? root.surfaceColor : "#0B1A2E"

                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: "#1C3557"
                            }

                            Row {
                                objectName: "harRowCells"
                                // Clear of the scroll bar, which a mirrored window draws at the left.
                                x: root.LayoutMirroring.enabled ? 14 : 10
                                height: parent.height
                                spacing: root.columnSpacing

                                CellText {
                                    column: 0
                                    text: TextDirection.leftToRight(RecordWords.moment(requestRow.startedDateTime))
                                    font.pointSize: 8
                                }
                                CellText {
                                    objectName: "harStatusCell"
                                    column: 1
                                    text: Logic.statusText(requestRow.status)
                                    font.pointSize: 9
                                    font.bold: true
                                    elide: Text.ElideNone
                                    color: Logic.statusColour(requestRow.status, requestRow.failed)
                                }
                                CellText {
                                    column: 2
                                    text: TextDirection.leftToRight(requestRow.method)
                                    font.pointSize: 9
                                    font.bold: true
                                }
                                CellText {
                                    column: 3
                                    text: TextDirection.leftToRight(requestRow.url)
                                    font.pointSize: 9
                                    elide: Text.ElideMiddle
                                }
                                CellText {
                                    column: 4
                                    text: TextDirection.leftToRight(requestRow.mimeType)
                                    font.pointSize: 8
                                    color: root.mutedTextColor
                                }
                                CellText {
                                    column: 5
                                    text: root.formatBytes(requestRow.transferSize)
                                    font.pointSize: 8
                                    horizontalAlignment: Text.AlignRight
                                }
                                CellText {
                                    column: 6
                                    text: TextDirection.leftToRight(root.formatDuration(requestRow.durationMs))
                                    font.pointSize: 8
                                    horizontalAlignment: Text.AlignRight
                                }
                                Item {
                                    id: waterfall
                                    objectName: "waterfall"
                                    readonly property var bar: Logic.barGeometry(requestRow.waterfallStartRatio,
                                                                                 requestRow.waterfallWidthRatio, width)
                                    width: root.effectiveColumnWidth(7)
                                    height: 18
                                    anchors.verticalCenter: parent.verticalCenter
                                    clip: true

                                    Rectangle {
                                        width: parent.width
                                        height: 4
                                        radius: 2
                                        color: "#19304E"
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Rectangle {
                                        x: waterfall.bar.x
                                        width: waterfall.bar.width
                                        height: 8
                                        radius: 3
                                        anchors.verticalCenter: parent.verticalCenter
                                        color: requestRow.failed ? "#E57373" : root.accentColor
                                    }
                                }
                            }

                            MouseArea {
                                id: rowMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: root.selectEntry(requestRow.index)
                            }
                        }
                    }
                }
            }

            ReviewFlickScrollBar {
                id: requestVerticalBar
                target: requestList
                anchors.right: parent.right
                anchors.rightMargin: 1
                anchors.top: parent.top
                anchors.topMargin: harNoticeBanner.visible ? 59 : 34
                anchors.bottom: tableHorizontalFlick.bottom
                anchors.bottomMargin: 2
            }

            ReviewFlickScrollBar {
                id: tableHorizontalBar
                target: tableHorizontalFlick
                orientation: Qt.Horizontal
                height: 12
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1
            }

            Column {
                objectName: "harStateMessage"
                anchors.centerIn: parent
                width: Math.min(520, tablePanel.width - 40)
                spacing: 6
                visible: !root.modelLoaded || requestList.count === 0

                Text {
                    objectName: "harStateText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pointSize: 11
                    font.bold: true
                    textFormat: Text.PlainText
                    color: root.harModel && root.harModel.errorString !== "" ? "#FF8A80" : root.mutedTextColor
                    text: {
                        if (root.harModel && root.harModel.loading)
                            return qsTr("Loading HAR...")
                        if (root.harModel && root.harModel.errorString !== "")
                            return root.harModel.errorString
                        if (root.modelLoaded)
                            return qsTr("No matching requests")
                        return qsTr("HAR is not available")
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 210
            Layout.minimumHeight: 150
            radius: 8
            color: root.panelColor
            border.width: 1
            border.color: root.borderColor

            SplitView {
                anchors.fill: parent
                anchors.margins: 6
                orientation: Qt.Horizontal
                handle: ReviewSplitHandle {}

                ColumnLayout {
                    SplitView.minimumWidth: 420
                    SplitView.preferredWidth: 560
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 26
                        Layout.minimumHeight: 26
                        Layout.maximumHeight: 26
                        Layout.leftMargin: 5
                        Layout.rightMargin: 5
                        spacing: 6

                        Text {
                            Layout.preferredWidth: 70
                            text: qsTr("Headers")
                            color: root.textColor
                            verticalAlignment: Text.AlignVCenter
                        }
                        DetailToggle {
                            objectName: "harRequestToggle"
                            label: qsTr("REQUEST")
                            checked: root.detailMode === 0
                            onClicked: root.detailMode = 0
                        }
                        DetailToggle {
                            objectName: "harResponseToggle"
                            label: qsTr("RESPONSE")
                            checked: root.detailMode === 1
                            onClicked: root.detailMode = 1
                        }
                        DetailToggle {
                            objectName: "harTimingsToggle"
                            label: qsTr("TIMINGS")
                            checked: root.detailMode === 2
                            onClicked: root.detailMode = 2
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }

                    StackLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.rightMargin: 5
                        currentIndex: root.detailMode

                        ScrolledTextArea {
                            objectName: "harRequestHeaders"
                            text: root.entryText("requestHeaders")
                        }
                        ScrolledTextArea {
                            objectName: "harResponseHeaders"
                            text: root.entryText("responseHeaders")
                        }
                        ScrolledTextArea {
                            objectName: "harTimings"
                            text: root.entryText("timings")
                        }
                    }
                }

                ColumnLayout {
                    SplitView.minimumWidth: 250
                    SplitView.fillWidth: true
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 26
                        Layout.minimumHeight: 26
                        Layout.maximumHeight: 26
                        Layout.leftMargin: 5
                        Layout.rightMargin: 5
                        spacing: 6

                        Text {
                            text: qsTr("Raw Response")
                            color: root.textColor
                            verticalAlignment: Text.AlignVCenter
                        }
                        CustomButton {
                            objectName: "harDownloadButton"
                            visualImageSource: "qrc:/svg/download.svg"
                            toolTipText: qsTr("Download raw response")
                            size: 18
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            Layout.alignment: Qt.AlignVCenter
                            enabled: root.harModel !== null && root.harModel.rawResponseDownloadAvailable === true
                                     && !root.harModel.rawResponseLoading
                            disabledToolTipText: root.harModel !== null && root.harModel.rawResponseLoading
                                                 ? qsTr("The response is being read.")
                                                 : qsTr("The body of this response was not stored.")
                            onClicked: kalvent.saveHarRawResponse(root.selectedRow)
                        }
                        Text {
                            objectName: "harRequestLine"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideMiddle
                            font.pointSize: 9
                            textFormat: Text.PlainText
                            color: root.selectedRow >= 0 ? root.textColor : root.mutedTextColor
                            text: root.selectedRow >= 0 ? TextDirection.leftToRight(root.entryText("method") + "  "
                                                                                   + root.entryText("url"))
                                                        : qsTr("Select a request")
                        }
                    }

                    ScrolledTextArea {
                        objectName: "harRawResponse"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.leftMargin: 5
                        text: {
                            if (root.selectedRow < 0 || !root.harModel)
                                return ""
                            if (root.harModel.rawResponseLoading)
                                return qsTr("Loading raw response...")
                            if (root.harModel.rawResponseError !== "")
                                return root.harModel.rawResponseError
                            return (root.harModel.rawResponseTruncated ? qsTr("[Response preview truncated]") + "\n\n" : "")
                                    + (root.harModel.rawResponseText || "")
                        }
                    }
                }
            }
        }
    }

    // From its column's start in either direction: the right in a mirrored window.
    component CellText: Text {
        property int column: 0
        width: root.effectiveColumnWidth(column)
        height: 34
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: root.textColor
    }

    component TableHeaderCell: Item {
        id: headerCell
        property string label: ""
        property int sortColumn: -1
        property real fixedWidth: root.effectiveColumnWidth(sortColumn)
        readonly property bool activeSort: root.harModel !== null && root.harModel.sortColumn === sortColumn

        width: fixedWidth
        height: 32

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 3
            anchors.rightMargin: 3
            anchors.topMargin: 5
            anchors.bottomMargin: 1
            radius: 6
            color: headerClick.containsMouse ? "#213C66" : root.headerColor
            border.width: headerCell.activeSort ? 1 : 0
            border.color: root.accentColor
        }

        Text {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: headerCell.activeSort ? 18 : 8
            anchors.topMargin: 4
            text: headerCell.label
            textFormat: Text.PlainText
            font.pointSize: 9
            font.bold: true
            color: "#EAF2FF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        Text {
            objectName: "harSortArrow"
            width: 13
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: 9
            font.bold: true
            color: root.accentColor
            text: !headerCell.activeSort ? "" : root.harModel.sortOrder === Qt.AscendingOrder ? "\u2191" : "\u2193"
        }

        MouseArea {
            id: headerClick
            anchors.fill: parent
            anchors.rightMargin: 8
            enabled: root.modelLoaded
            hoverEnabled: true
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.harModel.sortByColumn(headerCell.sortColumn)
        }

        MouseArea {
            id: headerResizeHandle
            property real pressRootX: 0
            property real pressWidth: 0
            z: 2
            width: 8
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            cursorShape: Qt.SplitHCursor
            preventStealing: true
            onPressed: mouse => {
                           pressRootX = mapToItem(root, mouse.x, 0).x
                           pressWidth = headerCell.width
                       }
            onPositionChanged: mouse => {
                                   if (pressed)
                                       root.resizeColumn(headerCell.sortColumn,
                                                         pressWidth + mapToItem(root, mouse.x, 0).x - pressRootX)
                               }
            onDoubleClicked: root.resetColumnWidth(headerCell.sortColumn)
        }
    }

    component DetailToggle: Rectangle {
        id: toggle
        property string label: ""
        property bool checked: false
        signal clicked

        Layout.preferredWidth: Math.max(112, labelText.implicitWidth + 24)
        Layout.preferredHeight: 24
        radius: 6
        border.width: 1
        color: checked ? root.accentColor : toggleMouse.containsMouse ? "#213C66" : root.headerColor
        border.color: checked ? "#FFE066" : toggleMouse.containsMouse ? "#4A90E2" : root.borderColor

        Text {
            id: labelText
            anchors.centerIn: parent
            text: toggle.label
            textFormat: Text.PlainText
            font.pointSize: 8
            font.bold: true
            color: toggle.checked ? "#06111F" : root.textColor
        }
        MouseArea {
            id: toggleMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: toggle.clicked()
        }
    }
}
