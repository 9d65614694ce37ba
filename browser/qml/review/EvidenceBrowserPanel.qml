import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "EvidenceBrowserLogic.js" as Logic

// The EVIDENCES tab: the evidences of the reviewed acquisition above the files of
// the selected one, and on the right that evidence's URL and comment, the
// selected file's header with "Save file" and its preview. The model owns the
// evidence selection; the panel keeps the file selection by the file's identity,
// so neither a re-sort nor a new list of the same files reloads the preview.
Item {
    id: panel
    objectName: "evidenceBrowserPanel"

    property var reviewModel: null
    property Component previewComponent: null
    property bool active: false
    readonly property var selectedEvidence: sourceEvidence(modelEvidenceId)
    readonly property var selectedFile: sourceFile(selectedFileKey)
    readonly property color surfaceColor: "#071426"
    readonly property color headerColor: "#142A4B"
    readonly property color borderColor: "#315783"
    readonly property color textColor: "#D8E5F7"
    readonly property color mutedTextColor: "#8AA0BF"
    readonly property color accentColor: "#F9C712"
    property string evidenceSortColumn: ""
    property bool evidenceSortAscending: true
    property string fileSortColumn: "name"
    property bool fileSortAscending: true
    readonly property var sourceEvidenceRows: reviewModel && reviewModel.evidences ? reviewModel.evidences : []
    readonly property var sourceFileRows: reviewModel && reviewModel.files ? reviewModel.files : []
    readonly property var evidenceRows: sortedRows(sourceEvidenceRows, evidenceSortColumn, evidenceSortAscending, true)
    readonly property var fileRows: sortedRows(sourceFileRows, fileSortColumn, fileSortAscending, false)
    readonly property string modelEvidenceId: reviewModel && reviewModel.selectedEvidenceId
                                              ? String(reviewModel.selectedEvidenceId) : ""
    readonly property bool modelLoading: reviewModel ? reviewModel.loading === true : false
    readonly property string modelError: reviewModel && reviewModel.lastError ? String(reviewModel.lastError) : ""
    readonly property int selectedEvidenceIndex: evidenceIndex(modelEvidenceId)
    readonly property var visibleFiles: !changingEvidence && !modelLoading && selectedEvidence !== null ? fileRows : []
    // The size column shows the widest size of the list whole, in the window's
    // language (its unit words are longer in some).
    readonly property real fileSizeColumnWidth: {
        let widest = 72
        for (let i = 0; i < visibleFiles.length; ++i)
            widest = Math.max(widest, Math.ceil(sizeMetrics.advanceWidth(field(visibleFiles[i], "sizeDisplay"))) + 2)
        return widest
    }
    readonly property real fileFixedColumnsWidth: 58 + fileSizeColumnWidth

    FontMetrics {
        id: sizeMetrics
        font.pixelSize: 11
    }
    readonly property int selectedFileIndex: fileIndex(selectedFileKey)
    property string selectedFileKey: ""
    property bool changingEvidence: false
    property bool componentReady: false

    signal downloadRequested(string path)

    implicitWidth: 1150
    implicitHeight: 680

    function field(row, key) {
        return Logic.text(row, key)
    }

    function fileListedName(row) {
        return Logic.fileListedName(row)
    }

    function evidenceIndex(uid) {
        if (!uid)
            return -1
        for (let i = 0; i < evidenceRows.length; ++i) {
            if (field(evidenceRows[i], "uid") === uid)
                return i
        }
        return -1
    }

    function fileKey(row) {
        return Logic.fileKey(row)
    }

    function fileType(row) {
        return Logic.fileType(row)
    }

    function fileIndex(key) {
        if (!key)
            return -1
        for (let i = 0; i < visibleFiles.length; ++i) {
            if (fileKey(visibleFiles[i]) === key)
                return i
        }
        return -1
    }

    function sourceEvidence(uid) {
        if (!uid)
            return null
        for (const row of sourceEvidenceRows) {
            if (field(row, "uid") === uid)
                return row
        }
        return null
    }

    function sourceFile(key) {
        if (!key || changingEvidence || modelLoading || selectedEvidence === null)
            return null
        for (const row of sourceFileRows) {
            if (fileKey(row) === key)
                return row
        }
        return null
    }

    function sortedRows(rows, column, ascending, evidence) {
        return Logic.sortedRows(rows, column, ascending, evidence)
    }

    function revealSortedSelection(evidence) {
        if (!componentReady)
            return
        const list = evidence ? evidenceList : fileList
        const row = evidence ? selectedEvidenceIndex : selectedFileIndex
        list.cancelFlick()
        if (row >= 0 && row < list.count)
            list.positionViewAtIndex(row, ListView.Contain)
    }

    function revealEvidenceSelection() {
        revealSortedSelection(true)
    }

    function revealFileSelection() {
        revealSortedSelection(false)
    }

    function sortEvidences(column) {
        if (column !== "uid" && column !== "type")
            return
        if (evidenceSortColumn === column) {
            evidenceSortAscending = !evidenceSortAscending
        } else {
            evidenceSortColumn = column
            evidenceSortAscending = true
        }
        Qt.callLater(revealEvidenceSelection)
    }

    function sortFiles(column) {
        if (column !== "name" && column !== "type" && column !== "sizeBytes")
            return
        if (fileSortColumn === column) {
            fileSortAscending = !fileSortAscending
        } else {
            fileSortColumn = column
            fileSortAscending = true
        }
        Qt.callLater(revealFileSelection)
    }

    function resetFiles() {
        selectedFileKey = ""
        if (!componentReady)
            return
        syncFileListCurrentIndex()
        fileList.cancelFlick()
        fileList.positionViewAtBeginning()
        fileList.contentX = 0
    }

    function selectEvidenceAt(row) {
        if (!reviewModel || row < 0 || row >= evidenceRows.length)
            return
        const uid = field(evidenceRows[row], "uid")
        if (uid === "" || uid === modelEvidenceId)
            return
        changingEvidence = true
        resetFiles()
        try {
            reviewModel.selectEvidence(uid)
        } finally {
            changingEvidence = false
        }
        ensureFileSelection()
    }

    function ensureEvidenceSelection() {
        if (!componentReady || !active || changingEvidence || !reviewModel)
            return
        if (selectedEvidenceIndex === -1 && evidenceRows.length > 0)
            selectEvidenceAt(0)
    }

    function preferredFileIndex() {
        return Logic.preferredIndex(visibleFiles)
    }

    function ensureFileSelection() {
        if (!componentReady || changingEvidence || modelLoading)
            return
        if (selectedFileKey !== "" && fileIndex(selectedFileKey) >= 0)
            return
        if (visibleFiles.length === 0) {
            resetFiles()
            return
        }
        if (active)
            selectFileAt(preferredFileIndex())
    }

    function selectFileAt(row) {
        if (row < 0 || row >= visibleFiles.length)
            return
        const key = fileKey(visibleFiles[row])
        if (key === "")
            return
        selectedFileKey = key
        syncFileListCurrentIndex()
    }

    function syncFileListCurrentIndex() {
        if (!componentReady)
            return
        fileList.currentIndex = selectedFileIndex >= 0 && selectedFileIndex < fileList.count ? selectedFileIndex : -1
    }

    function navigateList(event, list, count, evidence) {
        if (count <= 0)
            return
        const current = evidence ? list.currentIndex : selectedFileIndex
        const rowHeight = evidence ? 62 : 32
        const page = Math.max(1, Math.floor(list.height / rowHeight))
        const target = Logic.navigationTarget(event.key, current, count, page)
        if (target < 0)
            return
        if (evidence)
            selectEvidenceAt(target)
        else
            selectFileAt(target)
        list.positionViewAtIndex(target, ListView.Contain)
        event.accepted = true
    }

    function resetInformationRows() {
        urlRow.resetPosition()
        commentRow.resetPosition()
    }

    onReviewModelChanged: {
        resetFiles()
        ensureEvidenceSelection()
        ensureFileSelection()
    }
    onEvidenceRowsChanged: {
        if (selectedEvidenceIndex === -1)
            resetFiles()
        ensureEvidenceSelection()
    }
    onModelEvidenceIdChanged: {
        resetFiles()
        if (componentReady)
            resetInformationRows()
    }
    onFileRowsChanged: ensureFileSelection()
    onVisibleFilesChanged: {
        ensureFileSelection()
        Qt.callLater(syncFileListCurrentIndex)
    }
    onSelectedFileIndexChanged: {
        syncFileListCurrentIndex()
        Qt.callLater(syncFileListCurrentIndex)
    }
    onModelLoadingChanged: {
        if (modelLoading) {
            resetFiles()
        } else {
            ensureEvidenceSelection()
            ensureFileSelection()
        }
    }
    onActiveChanged: {
        if (active) {
            ensureEvidenceSelection()
            ensureFileSelection()
        }
    }
    Component.onCompleted: {
        componentReady = true
        ensureEvidenceSelection()
        ensureFileSelection()
        syncFileListCurrentIndex()
        Qt.callLater(syncFileListCurrentIndex)
    }

    // From the start of its place, the right in a mirrored window, whatever the
    // text's own direction: an identifier or a file name beside its title.
    component CellText: Text {
        color: panel.textColor
        textFormat: Text.PlainText
        font.pixelSize: 12
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    component SortHeader: FocusScope {
        id: header

        property string label: ""
        property bool activeSort: false
        property bool ascending: true

        signal clicked

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.description: activeSort ? (ascending ? qsTr("Sorted ascending") : qsTr("Sorted descending"))
                                           : qsTr("Click to sort ascending")
        Accessible.onPressAction: header.clicked()
        Keys.onPressed: event => {
                            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                || event.key === Qt.Key_Space) {
                                header.clicked()
                                event.accepted = true
                            }
                        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            color: headerPointer.containsMouse ? "#213C66" : panel.headerColor
            border.width: header.activeSort || header.activeFocus ? 1 : 0
            border.color: header.activeSort ? panel.accentColor : "#4A90E2"
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: header.activeSort ? 19 : 5
            text: header.label
            textFormat: Text.PlainText
            color: "#EAF2FF"
            font.pixelSize: 11
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            objectName: "evidenceBrowserSortArrow"
            visible: header.activeSort
            width: 12
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: header.ascending ? "\u2191" : "\u2193"
            color: panel.accentColor
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea {
            id: headerPointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                header.forceActiveFocus()
                header.clicked()
            }
        }
    }

    // Only the top corners are rounded: a square strip covers the lower ones.
    component PaneTitle: Item {
        id: paneTitle

        property string title: ""
        property string detail: ""

        height: 38

        Rectangle {
            anchors.fill: parent
            radius: 7
            color: panel.headerColor
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 7
            color: panel.headerColor
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8

            CellText {
                objectName: "paneTitleText"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: paneTitle.title
                font.bold: true
            }
            CellText {
                Layout.fillHeight: true
                text: paneTitle.detail
                color: panel.mutedTextColor
            }
        }
    }

    // A label and its value, on one line that scrolls sideways; a row that
    // `wraps` (a sentence with an address and a reason) shows its value whole
    // on as many lines as it takes.
    component EvidenceInfoRow: Item {
        id: infoRow

        property string label: ""
        property string value: ""
        property string valueObjectName: ""
        property real labelWidth: 58
        property bool wraps: false
        readonly property real labelImplicitWidth: Math.ceil(infoLabel.implicitWidth)

        function resetPosition() {
            valueField.deselect()
            valueField.cursorPosition = 0
        }

        readonly property real rowHeight: wraps ? Math.max(22, Math.ceil(wrappedField.implicitHeight)) : 22
        implicitHeight: rowHeight
        Layout.preferredHeight: rowHeight
        Layout.minimumHeight: rowHeight

        RowLayout {
            anchors.fill: parent
            spacing: 8

            CellText {
                id: infoLabel
                objectName: infoRow.valueObjectName + "Label"
                Layout.preferredWidth: infoRow.labelWidth
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignTop
                text: infoRow.label
                color: panel.mutedTextColor
                font.pixelSize: 11
                font.bold: true
            }
            TextEdit {
                id: wrappedField
                objectName: infoRow.wraps ? infoRow.valueObjectName : ""
                visible: infoRow.wraps
                // As wide as the row leaves it, never as its own text: it
                // wraps there.
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
                Layout.fillHeight: true
                text: infoRow.wraps ? infoRow.value : ""
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: true
                selectByMouse: true
                persistentSelection: true
                topPadding: 3
                bottomPadding: 3
                color: panel.textColor
                selectedTextColor: "#EAF2FF"
                selectionColor: "#4A90E2"
                font.pixelSize: 12
                horizontalAlignment: TextEdit.AlignLeft
                Accessible.name: infoRow.label

                // Its values stand in isolates that keep them whole.
                ReadOnlyCopyMenu {
                    marked: true
                }
            }
            TextInput {
                id: valueField
                objectName: infoRow.wraps ? "" : infoRow.valueObjectName
                visible: !infoRow.wraps
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.fillHeight: true
                text: Logic.oneLine(infoRow.value)
                readOnly: true
                selectByMouse: true
                persistentSelection: true
                autoScroll: true
                clip: true
                color: panel.textColor
                selectedTextColor: "#EAF2FF"
                selectionColor: "#4A90E2"
                font.pixelSize: 12
                // Beside its label, as a left-to-right address stands in a mirrored window too.
                horizontalAlignment: TextInput.AlignLeft
                verticalAlignment: TextInput.AlignVCenter
                Accessible.name: infoRow.label
                onTextChanged: infoRow.resetPosition()

                ReadOnlyCopyMenu {}
            }
        }
        HoverHandler {
            id: rowHover
        }
        RRToolTip {
            objectName: infoRow.valueObjectName + "ToolTip"
            anchorItem: infoRow
            text: infoRow.value
            textFormat: Text.PlainText
            maxTextWidth: 480
            visible: rowHover.hovered && infoRow.visible && infoRow.value !== "" && !infoRow.wraps
        }
    }

    // A list pane: title, column headers, the list with its scroll bar and the
    // empty text. Its list takes the keys through navigateList.
    component ListPane: Rectangle {
        id: listPane

        property alias title: paneTitle.title
        property alias detail: paneTitle.detail
        property alias headers: headerStrip.data
        property alias emptyText: emptyLabel.text
        property alias emptyObjectName: emptyLabel.objectName
        property bool empty: true
        property ListView list: null
        readonly property Item listHolder: listArea

        color: panel.surfaceColor
        radius: 8
        clip: true
        border.width: 1
        border.color: list && list.activeFocus ? "#4A90E2" : panel.borderColor

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 1
            anchors.bottomMargin: 8
            spacing: 0

            PaneTitle {
                id: paneTitle
                Layout.fillWidth: true
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 28
                color: "#10213A"

                RowLayout {
                    id: headerStrip
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 22
                    spacing: 10
                }
            }
            Item {
                id: listArea
                Layout.fillWidth: true
                Layout.fillHeight: true

                Text {
                    id: emptyLabel
                    anchors.centerIn: parent
                    width: Math.max(0, listArea.width - 32)
                    visible: listPane.empty
                    textFormat: Text.PlainText
                    color: panel.mutedTextColor
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: errorText.implicitHeight + 18
            visible: panel.modelError !== ""
            color: "#3A1825"
            border.width: 1
            border.color: "#8D3E52"
            radius: 6

            Text {
                id: errorText
                objectName: "evidenceBrowserError"
                anchors.fill: parent
                anchors.margins: 9
                text: panel.modelError
                textFormat: Text.PlainText
                color: "#FFB4AB"
                font.pixelSize: 12
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }

        SplitView {
            id: mainSplit
            objectName: "evidenceBrowserMainSplit"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Horizontal
            handle: ReviewSplitHandle {}
            // The split view lays its items out from the left in any language: a
            // mirrored window has the lists on the right, as the other tabs have.
            Component.onCompleted: if (LayoutMirroring.enabled)
                                       moveItem(0, 1)

            SplitView {
                id: leftSplit
                objectName: "evidenceBrowserLeftSplit"
                SplitView.preferredWidth: Math.max(300, mainSplit.width * 0.4)
                SplitView.minimumWidth: 300
                orientation: Qt.Vertical
                handle: Item {
                    objectName: "evidenceBrowserFilesSplitHandle"
                    implicitWidth: 12
                    implicitHeight: 12
                    clip: true

                    Rectangle {
                        objectName: "evidenceBrowserFilesSplitBackground"
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 4
                        color: panel.surfaceColor
                    }
                    Rectangle {
                        objectName: "evidenceBrowserFilesSplitLine"
                        anchors.centerIn: parent
                        width: Math.max(0, parent.width - 8)
                        height: parent.SplitHandle.hovered || parent.SplitHandle.pressed ? 4 : 2
                        radius: height / 2
                        color: parent.SplitHandle.pressed ? panel.accentColor
                                                          : parent.SplitHandle.hovered ? "#4A90E2" : panel.borderColor
                    }
                }

                ListPane {
                    id: evidencePane
                    objectName: "evidenceBrowserEvidencePane"
                    emptyObjectName: "evidenceBrowserEvidenceEmpty"
                    SplitView.preferredHeight: leftSplit.height / 2
                    SplitView.minimumHeight: 130
                    title: qsTr("EVIDENCES")
                    detail: String(panel.evidenceRows.length)
                    list: evidenceList
                    empty: panel.evidenceRows.length === 0
                    emptyText: panel.modelLoading ? qsTr("Loading evidence...") : qsTr("No evidence in this acquisition.")
                    headers: [
                        SortHeader {
                            objectName: "evidenceBrowserSortId"
                            Layout.preferredWidth: (parent.width - parent.spacing) * 0.62
                            Layout.fillHeight: true
                            label: qsTr("ID")
                            activeSort: panel.evidenceSortColumn === "uid"
                            ascending: panel.evidenceSortAscending
                            onClicked: panel.sortEvidences("uid")
                        },
                        SortHeader {
                            objectName: "evidenceBrowserSortEvidenceType"
                            Layout.preferredWidth: (parent.width - parent.spacing) * 0.38
                            Layout.fillHeight: true
                            label: qsTr("TYPE")
                            activeSort: panel.evidenceSortColumn === "type"
                            ascending: panel.evidenceSortAscending
                            onClicked: panel.sortEvidences("type")
                        }
                    ]

                    ListView {
                        id: evidenceList
                        objectName: "evidenceBrowserEvidenceList"
                        parent: evidencePane.listHolder
                        anchors.fill: parent
                        model: panel.evidenceRows
                        currentIndex: panel.selectedEvidenceIndex
                        keyNavigationEnabled: false
                        activeFocusOnTab: true
                        clip: true
                        flickableDirection: Flickable.VerticalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        Accessible.name: qsTr("Evidences")
                        Keys.onPressed: event => panel.navigateList(event, evidenceList, evidenceList.count, true)

                        delegate: Rectangle {
                            id: evidenceRow

                            required property var modelData
                            required property int index
                            readonly property bool selected: index === panel.selectedEvidenceIndex
                            readonly property string toolTipText: Logic.evidenceToolTip(modelData)

                            objectName: "evidenceBrowserEvidenceRow"
                            // Beside the scroll bar, which stands on the left in a mirrored window.
                            x: evidenceList.effectiveLayoutDirection === Qt.RightToLeft ? 12 : 0
                            width: ListView.view.width - 12
                            height: 62
                            color: selected ? "#213C66" : evidencePointer.containsMouse ? "#172D4B"
                                                                                       : index % 2 === 0 ? panel.surfaceColor : "#0B1A2E"
                            Accessible.name: toolTipText

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 10
                                anchors.topMargin: 9
                                anchors.bottomMargin: 9
                                spacing: 10

                                Column {
                                    Layout.preferredWidth: (parent.width - parent.spacing) * 0.62
                                    spacing: 5
                                    CellText {
                                        width: parent.width
                                        text: panel.field(evidenceRow.modelData, "uid")
                                        color: evidenceRow.selected ? panel.accentColor : panel.textColor
                                    }
                                    CellText {
                                        width: parent.width
                                        text: panel.field(evidenceRow.modelData, "timeStamp")
                                        color: panel.mutedTextColor
                                        font.pixelSize: 11
                                    }
                                }
                                Column {
                                    Layout.preferredWidth: (parent.width - parent.spacing) * 0.38
                                    spacing: 5
                                    CellText {
                                        width: parent.width
                                        text: panel.field(evidenceRow.modelData, "type")
                                        color: evidenceRow.selected ? panel.accentColor : panel.textColor
                                    }
                                    CellText {
                                        width: parent.width
                                        text: panel.field(evidenceRow.modelData, "domain")
                                        color: panel.mutedTextColor
                                        font.pixelSize: 11
                                    }
                                }
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 1
                                color: "#1C3557"
                            }
                            MouseArea {
                                id: evidencePointer
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: {
                                    evidenceList.forceActiveFocus()
                                    panel.selectEvidenceAt(evidenceRow.index)
                                }
                            }
                            RRToolTip {
                                objectName: "evidenceBrowserEvidenceToolTip"
                                textFormat: Text.PlainText
                                maxTextWidth: 480
                                text: evidenceRow.toolTipText
                                visible: evidencePointer.containsMouse
                            }
                        }

                        ReviewFlickScrollBar {
                            objectName: "evidenceBrowserEvidenceScrollBar"
                            target: evidenceList
                            width: 12
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                        }
                    }
                }

                ListPane {
                    id: filePane
                    objectName: "evidenceBrowserFilesPane"
                    emptyObjectName: "evidenceBrowserFileEmpty"
                    SplitView.fillHeight: true
                    SplitView.minimumHeight: 130
                    title: qsTr("FILES")
                    detail: String(panel.visibleFiles.length)
                    list: fileList
                    empty: panel.visibleFiles.length === 0
                    emptyText: panel.modelLoading || panel.changingEvidence
                               ? qsTr("Loading files...")
                               : panel.selectedEvidence === null ? qsTr("Select evidence to see its files.")
                                                                 : qsTr("No files are available for this evidence.")
                    headers: [
                        SortHeader {
                            objectName: "evidenceBrowserSortFileName"
                            Layout.preferredWidth: Math.max(0, parent.width - panel.fileFixedColumnsWidth - 2 * parent.spacing)
                            Layout.fillHeight: true
                            label: qsTr("FILE")
                            activeSort: panel.fileSortColumn === "name"
                            ascending: panel.fileSortAscending
                            onClicked: panel.sortFiles("name")
                        },
                        SortHeader {
                            objectName: "evidenceBrowserSortFileType"
                            Layout.preferredWidth: 58
                            Layout.fillHeight: true
                            label: qsTr("TYPE")
                            activeSort: panel.fileSortColumn === "type"
                            ascending: panel.fileSortAscending
                            onClicked: panel.sortFiles("type")
                        },
                        SortHeader {
                            objectName: "evidenceBrowserSortFileSize"
                            Layout.preferredWidth: panel.fileSizeColumnWidth
                            Layout.fillHeight: true
                            label: qsTr("SIZE")
                            activeSort: panel.fileSortColumn === "sizeBytes"
                            ascending: panel.fileSortAscending
                            onClicked: panel.sortFiles("sizeBytes")
                        }
                    ]

                    ListView {
                        id: fileList
                        objectName: "evidenceBrowserFileList"
                        parent: filePane.listHolder
                        anchors.fill: parent
                        model: panel.visibleFiles
                        currentIndex: -1
                        keyNavigationEnabled: false
                        activeFocusOnTab: true
                        clip: true
                        flickableDirection: Flickable.VerticalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        Accessible.name: qsTr("Evidence files")
                        Keys.onPressed: event => panel.navigateList(event, fileList, fileList.count, false)
                        onModelChanged: Qt.callLater(panel.syncFileListCurrentIndex)
                        onCountChanged: Qt.callLater(panel.syncFileListCurrentIndex)

                        delegate: Rectangle {
                            id: fileRow

                            required property var modelData
                            required property int index
                            readonly property bool selected: index === panel.selectedFileIndex
                            readonly property bool unavailable: modelData && modelData.available === false
                            readonly property string toolTipText: panel.fileListedName(modelData)
                                                                  + (unavailable ? "\n" + qsTr("File is not available.") : "")

                            objectName: "evidenceBrowserFileRow"
                            x: fileList.effectiveLayoutDirection === Qt.RightToLeft ? 12 : 0
                            width: ListView.view.width - 12
                            height: 32
                            color: selected ? "#213C66" : filePointer.containsMouse ? "#172D4B"
                                                                                   : index % 2 === 0 ? panel.surfaceColor : "#0B1A2E"
                            Accessible.name: toolTipText

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 10
                                spacing: 10

                                CellText {
                                    objectName: "evidenceBrowserFileName"
                                    Layout.preferredWidth: Math.max(0, parent.width - panel.fileFixedColumnsWidth - 2 * parent.spacing)
                                    Layout.fillHeight: true
                                    text: panel.fileListedName(fileRow.modelData)
                                    color: fileRow.selected ? panel.accentColor : fileRow.unavailable ? "#FFB4AB" : panel.textColor
                                }
                                CellText {
                                    Layout.preferredWidth: 58
                                    Layout.fillHeight: true
                                    text: panel.fileType(fileRow.modelData)
                                    color: panel.mutedTextColor
                                    font.pixelSize: 11
                                }
                                CellText {
                                    objectName: "evidenceBrowserFileSize"
                                    Layout.preferredWidth: panel.fileSizeColumnWidth
                                    Layout.fillHeight: true
                                    text: panel.field(fileRow.modelData, "sizeDisplay")
                                    color: panel.mutedTextColor
                                    font.pixelSize: 11
                                    horizontalAlignment: Text.AlignRight
                                }
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 1
                                color: "#1C3557"
                            }
                            MouseArea {
                                id: filePointer
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                onClicked: mouse => {
                                               const path = panel.field(fileRow.modelData, "path")
                                               const available = fileRow.modelData.available === true
                                               fileList.forceActiveFocus()
                                               panel.selectFileAt(fileRow.index)
                                               if (mouse.button === Qt.RightButton)
                                                   fileMenu.openForFile(path, available, fileRow, mouse.x, mouse.y)
                                           }
                            }
                            RRToolTip {
                                objectName: "evidenceBrowserFileToolTip"
                                textFormat: Text.PlainText
                                maxTextWidth: 480
                                text: fileRow.toolTipText
                                visible: filePointer.containsMouse && !fileMenu.visible
                            }
                        }

                        ReviewFlickScrollBar {
                            objectName: "evidenceBrowserFileScrollBar"
                            target: fileList
                            width: 12
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                        }
                    }
                }
            }

            Rectangle {
                id: previewPane
                objectName: "evidenceBrowserPreviewPane"
                SplitView.fillWidth: true
                SplitView.minimumWidth: 260
                color: panel.surfaceColor
                border.width: 1
                border.color: panel.borderColor
                radius: 8
                clip: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 1
                    spacing: 0

                    PaneTitle {
                        objectName: "evidenceBrowserPreviewTitle"
                        Layout.fillWidth: true
                        title: panel.selectedEvidence ? panel.field(panel.selectedEvidence, "uid") : qsTr("EVIDENCES")
                    }

                    Rectangle {
                        objectName: "evidenceBrowserEvidenceInfo"
                        Layout.fillWidth: true
                        Layout.preferredHeight: infoRows.implicitHeight + 20
                        visible: panel.selectedEvidence !== null
                        color: "#10213A"

                        ColumnLayout {
                            id: infoRows
                            anchors.fill: parent
                            anchors.topMargin: 10
                            anchors.bottomMargin: 10
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 4

                            // The labels take the width of the widest, so that the values align.
                            readonly property real labelWidth: Math.max(58, urlRow.labelImplicitWidth,
                                                                        errorPageRow.labelImplicitWidth,
                                                                        commentRow.labelImplicitWidth)

                            EvidenceInfoRow {
                                id: urlRow
                                labelWidth: infoRows.labelWidth
                                objectName: "evidenceBrowserEvidenceUrlRow"
                                Layout.fillWidth: true
                                label: qsTr("URL:")
                                valueObjectName: "evidenceBrowserEvidenceUrl"
                                value: {
                                    const url = panel.field(panel.selectedEvidence, "url")
                                    return url !== "" ? url : "\u2014"
                                }
                            }
                            // A picture of the engine's error page says so, in its row's words.
                            EvidenceInfoRow {
                                id: errorPageRow
                                labelWidth: infoRows.labelWidth
                                objectName: "evidenceBrowserEvidenceErrorPageRow"
                                Layout.fillWidth: true
                                label: qsTr("Error page:")
                                valueObjectName: "evidenceBrowserEvidenceErrorPage"
                                value: panel.field(panel.selectedEvidence, "errorPage")
                                visible: value !== ""
                                wraps: true
                            }
                            EvidenceInfoRow {
                                id: commentRow
                                labelWidth: infoRows.labelWidth
                                objectName: "evidenceBrowserEvidenceCommentRow"
                                Layout.fillWidth: true
                                label: qsTr("Comment:")
                                valueObjectName: "evidenceBrowserEvidenceComment"
                                value: panel.field(panel.selectedEvidence, "comment")
                                visible: panel.selectedEvidence !== null && Logic.commentShown(panel.selectedEvidence)
                            }
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: panel.borderColor
                        }
                    }

                    Rectangle {
                        id: fileHeader
                        Layout.fillWidth: true
                        Layout.preferredHeight: 42
                        color: "#10213A"

                        CellText {
                            objectName: "evidenceBrowserPreviewFileInfo"
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.topMargin: 9
                            anchors.bottomMargin: 9
                            anchors.rightMargin: saveButton.visible ? saveButton.width + 24 : 12
                            text: panel.selectedFile ? panel.fileListedName(panel.selectedFile) : ""
                            color: panel.accentColor
                            font.bold: true
                        }

                        Rectangle {
                            id: saveButton
                            objectName: "evidenceBrowserSaveFile"

                            readonly property bool saveEnabled: panel.selectedFile !== null
                                                                && panel.selectedFile.available === true
                                                                && panel.field(panel.selectedFile, "path") !== ""
                                                                && !panel.modelLoading

                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            visible: panel.field(panel.selectedFile, "kind") !== "image"
                            width: Math.max(84, saveLabel.implicitWidth + 24)
                            height: 30
                            radius: 6
                            enabled: saveEnabled
                            opacity: enabled ? 1 : 0.6
                            color: saveArea.pressed ? "#213C66" : saveArea.containsMouse ? "#172D4B" : panel.surfaceColor
                            border.width: 1
                            border.color: enabled ? panel.borderColor : "#203957"

                            Text {
                                id: saveLabel
                                anchors.centerIn: parent
                                text: qsTr("Save file")
                                font.bold: true
                                color: saveButton.enabled ? panel.textColor : panel.mutedTextColor
                            }
                            MouseArea {
                                id: saveArea
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: saveButton.enabled
                                onClicked: panel.downloadRequested(panel.field(panel.selectedFile, "path"))
                            }
                        }

                        HoverHandler {
                            id: headerHover
                        }
                        RRToolTip {
                            objectName: "evidenceBrowserPreviewFileToolTip"
                            anchorItem: fileHeader
                            textFormat: Text.PlainText
                            maxTextWidth: 480
                            text: panel.selectedFile ? panel.fileListedName(panel.selectedFile)
                                                       + (panel.selectedFile.available === false
                                                          ? "\n" + qsTr("File is not available.") : "") : ""
                            visible: headerHover.hovered && panel.selectedFile !== null && !fileMenu.visible
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Loader {
                            id: previewLoader
                            objectName: "evidenceBrowserPreviewLoader"
                            anchors.fill: parent
                            active: panel.active && panel.selectedFile !== null && panel.previewComponent !== null
                            sourceComponent: panel.previewComponent
                        }
                        Text {
                            objectName: "evidenceBrowserPreviewEmpty"
                            anchors.centerIn: parent
                            width: Math.max(0, parent.width - 40)
                            visible: !previewLoader.active
                            textFormat: Text.PlainText
                            color: panel.mutedTextColor
                            font.pixelSize: 13
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            text: panel.modelLoading || panel.changingEvidence
                                  ? qsTr("Loading evidence files...")
                                  : panel.selectedFile !== null ? qsTr("Preview is not available.")
                                                                : qsTr("Select a file to preview.")
                        }
                    }
                }
            }
        }
    }

    ReviewFileMenu {
        id: fileMenu
        objectName: "evidenceBrowserFileMenu"
        fileExists: path => kalvent.fileExist(path)
        onDownloadRequested: path => panel.downloadRequested(path)
    }
}
