import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.impl
import QtQuick.Templates as T
import QtQuick.Layouts
import QtQuick.Dialogs
import Quorvex.Display
import Quorvex.Ui 1.0
import "." as KalventUi
import "PopupStack.js" as PopupStack

// The files attached to the selected case: a sortable list with open, time-stamp
// and delete actions per file, adding by file dialog or drop one file at a time
// with a comment, progress with cancel, and a feedback line. Every change goes
// through the case files model (fileStore).
Item {
    id: panel

    property var fileStore: null
    property bool readOnly: false
    // The pop-up that holds the panel: each prompt of the panel takes its place.
    property var hostPopup: null
    readonly property bool busy: fileStore !== null && fileStore !== undefined && fileStore.busy
    readonly property bool canWrite: !readOnly && fileStore !== null && fileStore !== undefined && fileStore.canWrite
                                     && !busy
    property string sortColumn: ""
    property bool sortAscending: true
    readonly property var fileRows: sortedRows(fileStore ? fileStore.files : [], sortColumn, sortAscending)

    property var pendingUrls: []
    property url currentSource
    property var removeCandidate: null
    property string localError: ""
    property string completionMessage: ""

    signal copyRequested(string text)

    component CaseScrollBar: T.ScrollBar {
        id: scrollBar
        implicitWidth: 12
        implicitHeight: 12
        minimumSize: 0.08
        padding: 3
        policy: T.ScrollBar.AsNeeded
        visible: size < 1
        hoverEnabled: true
        contentItem: Rectangle {
            implicitWidth: 6
            implicitHeight: 28
            radius: 4
            color: scrollBar.pressed ? "#F9C712" : scrollBar.hovered ? "#7FA2D0" : "#4F6F9A"
        }
        background: Rectangle {
            color: "#071426"
            radius: 6
        }
    }

    component PlainTip: KalventUi.RRToolTip {
        id: tip
        maxTextWidth: 440
        contentItem: Text {
            text: tip.text
            textFormat: Text.PlainText
            color: "#EAF2FF"
            font.pixelSize: 12
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }

    component SortHeader: Rectangle {
        id: header
        property string label
        property bool activeSort: false
        property bool ascending: true
        signal clicked()

        color: "transparent"
        Layout.fillHeight: true
        Layout.minimumWidth: 0
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.description: activeSort ? (ascending ? qsTr("Sorted ascending") : qsTr("Sorted descending"))
                                           : qsTr("Click to sort ascending")
        Accessible.onPressAction: header.clicked()
        Keys.onReturnPressed: header.clicked()
        Keys.onEnterPressed: header.clicked()
        Keys.onSpacePressed: header.clicked()

        Rectangle {
            id: headerInner
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            color: headerMouse.containsMouse ? "#213C66" : "#142A4B"
            border.width: header.activeSort || header.activeFocus ? 1 : 0
            border.color: header.activeSort ? "#F9C712" : "#4A90E2"

            KalventUi.KalventText {
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: header.activeSort ? 19 : 5
                text: header.label
                textFormat: Text.PlainText
                color: "#EAF2FF"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            KalventUi.KalventText {
                objectName: "caseFilesSortArrow"
                width: 12
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                visible: header.activeSort
                text: header.ascending ? "↑" : "↓"
                textFormat: Text.PlainText
                color: "#F9C712"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        MouseArea {
            id: headerMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                header.forceActiveFocus()
                header.clicked()
            }
        }
    }

    // ---- list, sorting and row actions

    function isUnavailable(file) {
        return file !== null && file !== undefined && file.available === false
    }

    function sortValue(file, column) {
        if (column === "sizeBytes") {
            const size = Number(file.sizeBytes)
            return isFinite(size) && size >= 0 && !isUnavailable(file) ? size : NaN
        }
        if (!file.addedAt)
            return NaN
        return Date.parse(String(file.addedAt))
    }

    function sortedRows(rows, column, ascending) {
        if (!column)
            return rows
        const pairs = []
        for (let i = 0; i < rows.length; ++i)
            pairs.push({row: rows[i], position: i})
        const numeric = column === "sizeBytes" || column === "addedAt"
        const key = column === "comment" ? "comment" : "fileName"
        pairs.sort(function (left, right) {
            let result = 0
            if (numeric) {
                const a = sortValue(left.row, column)
                const b = sortValue(right.row, column)
                const knownA = isFinite(a)
                const knownB = isFinite(b)
                if (knownA !== knownB)
                    return knownA ? -1 : 1
                if (knownA)
                    result = a < b ? -1 : a > b ? 1 : 0
            } else {
                const a = (left.row[key] ? String(left.row[key]) : "").toLocaleLowerCase()
                const b = (right.row[key] ? String(right.row[key]) : "").toLocaleLowerCase()
                result = a.localeCompare(b)
            }
            if (result !== 0)
                return ascending ? result : -result
            return left.position - right.position
        })
        return pairs.map(function (pair) { return pair.row })
    }

    function sortFiles(column) {
        if (["fileName", "comment", "sizeBytes", "addedAt"].indexOf(column) < 0)
            return
        sortAscending = column === sortColumn ? !sortAscending : true
        sortColumn = column
        if (!scrollReset.pending) {
            scrollReset.pending = true
            Qt.callLater(showSortedStart)
        }
    }

    function showSortedStart() {
        scrollReset.pending = false
        fileList.cancelFlick()
        fileList.positionViewAtBeginning()
    }

    function sizeText(bytes) {
        if (typeof bytes !== "number" || !isFinite(bytes) || bytes < 0)
            return qsTr("Unavailable")
        return DisplayValues.binarySize(bytes)
    }

    function commentLine(text) {
        return text ? String(text).replace(/\r\n/g, " ").replace(/[\r\n\u2028\u2029]/g, " ") : ""
    }

    // When a file was added, as every moment of the window reads; a text that
    // is no moment as it is.
    function addedText(addedAt) {
        return addedAt ? DisplayValues.moment(String(addedAt)) : "—"
    }

    function requestOpen(file) {
        if (!fileStore || busy || !file || !file.id || isUnavailable(file))
            return
        localError = ""
        if (!fileStore.openFile(file.id))
            localError = fileStore.errorText ? fileStore.errorText : qsTr("The file archive could not be shown in its folder.")
    }

    function showTimestamp(file) {
        if (!fileStore || busy || !file || !file.id)
            return
        timestampDialog.showFile(file)
    }

    // ---- adding and removing

    function isLocalFiles(urls) {
        if (!urls || urls.length === 0)
            return false
        for (let i = 0; i < urls.length; ++i) {
            if (!String(urls[i]).toLowerCase().startsWith("file:"))
                return false
        }
        return true
    }

    function enqueueFiles(urls) {
        if (!canWrite || importPrompt.visible || !isLocalFiles(urls))
            return false
        localError = ""
        completionMessage = ""
        const queue = []
        for (let i = 0; i < urls.length; ++i)
            queue.push(urls[i])
        pendingUrls = queue
        nextFile()
        return true
    }

    function openFilePicker() {
        if (canWrite && !importPrompt.visible) {
            filePicker.currentFolder = DialogFolder.start()
            filePicker.open()
            PopupStack.giveWay(panel.hostPopup, filePicker)
        }
    }

    function acceptFileDrag(drag) {
        drag.accepted = canWrite && !importPrompt.visible && isLocalFiles(drag.urls)
        if (drag.accepted)
            drag.accept(Qt.CopyAction)
    }

    function acceptFileDrop(drop) {
        if (enqueueFiles(drop.urls))
            drop.accept(Qt.CopyAction)
    }

    function nextFile() {
        if (busy || pendingUrls.length === 0)
            return
        const queue = pendingUrls.slice()
        currentSource = queue.shift()
        pendingUrls = queue
        importComment.text = ""
        importPrompt.open()
    }

    function submitFile() {
        if (!canWrite)
            return
        localError = ""
        if (!fileStore.addFile(currentSource, importComment.text, false)) {
            localError = fileStore.errorText ? fileStore.errorText : qsTr("The file could not be imported.")
            return
        }
        importPrompt.close()
    }

    function requestRemoval(file) {
        if (!canWrite)
            return
        removeCandidate = file
        removePrompt.open()
    }

    function confirmRemoval() {
        localError = ""
        if (!fileStore || !removeCandidate || !fileStore.removeFile(removeCandidate.id))
            localError = fileStore && fileStore.errorText ? fileStore.errorText
                                                          : qsTr("The case file could not be removed.")
        removePrompt.close()
    }

    function displayName(url) {
        const pieces = String(url).split(/[\/\\]/)
        const last = pieces[pieces.length - 1]
        try {
            return decodeURIComponent(last)
        } catch (error) {
            return last
        }
    }

    onVisibleChanged: {
        if (!visible)
            timestampDialog.close()
    }
    onFileStoreChanged: timestampDialog.close()

    Connections {
        target: panel.fileStore
        ignoreUnknownSignals: true
        function onFilesChanged() {
            timestampDialog.close()
        }
        function onOperationFinished(success, message) {
            panel.completionMessage = message ? message : ""
            if (success)
                Qt.callLater(panel.nextFile)
            else
                panel.pendingUrls = []
        }
    }

    QtObject {
        id: scrollReset
        property bool pending: false
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        KalventUi.KalventText {
            objectName: "caseFilesExportWarning"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            visible: !panel.readOnly
            text: qsTr("Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.")
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            elide: Text.ElideNone
            color: "#F9C712"
        }

        RowLayout {
            Layout.fillWidth: true

            KalventUi.KalventText {
                Layout.fillWidth: true
                text: panel.readOnly ? qsTr("Read-only. Open shows the file archive in its folder.")
                                     : qsTr("File changes are saved immediately.")
                textFormat: Text.PlainText
                color: "#7FA2D0"
            }

            KalventUi.KalventButton {
                objectName: "caseFilesAdd"
                Layout.preferredWidth: Math.max(130, wholeTextWidth)
                Layout.preferredHeight: 25
                visible: !panel.readOnly
                enabled: panel.canWrite
                text: qsTr("ADD FILES")
                onClicked: panel.openFilePicker()
            }
        }

        Rectangle {
            id: listFrame
            objectName: "caseFilesFrame"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 130
            color: "#071426"
            border.width: 1
            border.color: dropArea.containsDrag ? "#F9C712" : "#315783"
            radius: 8

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 0

                Rectangle {
                    objectName: "caseFilesHeaderBand"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    color: "transparent"

                    RowLayout {
                        objectName: "caseFilesHeaderRow"
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 16
                        spacing: 12

                        SortHeader {
                            objectName: "caseFilesSortName"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            label: qsTr("FILE")
                            activeSort: panel.sortColumn === "fileName"
                            ascending: panel.sortAscending
                            onClicked: panel.sortFiles("fileName")
                        }
                        SortHeader {
                            objectName: "caseFilesSortComment"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            label: qsTr("COMMENT")
                            activeSort: panel.sortColumn === "comment"
                            ascending: panel.sortAscending
                            onClicked: panel.sortFiles("comment")
                        }
                        SortHeader {
                            objectName: "caseFilesSortSize"
                            Layout.preferredWidth: 90
                            label: qsTr("SIZE")
                            activeSort: panel.sortColumn === "sizeBytes"
                            ascending: panel.sortAscending
                            onClicked: panel.sortFiles("sizeBytes")
                        }
                        SortHeader {
                            objectName: "caseFilesSortAdded"
                            Layout.preferredWidth: 135
                            label: qsTr("ADDED")
                            activeSort: panel.sortColumn === "addedAt"
                            ascending: panel.sortAscending
                            onClicked: panel.sortFiles("addedAt")
                        }
                        Item { Layout.preferredWidth: 32 }
                        Item { Layout.preferredWidth: 32 }
                        Item {
                            Layout.preferredWidth: 32
                            visible: !panel.readOnly
                        }
                    }
                }

                ListView {
                    id: fileList
                    objectName: "caseFilesList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: panel.fileRows
                    Controls.ScrollBar.vertical: CaseScrollBar {
                        objectName: "caseFilesScrollBar"
                    }

                    delegate: Rectangle {
                        id: fileRow
                        objectName: "caseFileRow"

                        required property var modelData
                        required property int index
                        readonly property bool unavailable: panel.isUnavailable(modelData)

                        width: fileList.width - 12
                        height: 40
                        color: index % 2 === 0 ? "#0B1728" : "#071426"

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 4
                            spacing: 12

                            KalventUi.KalventText {
                                objectName: "caseFileName"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                Layout.minimumWidth: 0
                                text: fileRow.modelData.fileName ? String(fileRow.modelData.fileName) : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                color: fileRow.unavailable ? "#E4AD68" : "#EAF2FF"
                            }

                            KalventUi.KalventText {
                                objectName: "caseFileComment"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                Layout.minimumWidth: 0
                                text: panel.commentLine(fileRow.modelData.comment)
                                textFormat: Text.PlainText
                                color: "#7FA2D0"
                            }

                            KalventUi.KalventText {
                                Layout.preferredWidth: 90
                                text: panel.sizeText(fileRow.unavailable ? -1 : Number(fileRow.modelData.sizeBytes))
                            }

                            // A shorter form where the column is narrow, the
                            // whole in its tool tip.
                            KalventUi.KalventText {
                                id: addedCell
                                objectName: "caseFileAdded"
                                readonly property string whole: panel.addedText(fileRow.modelData.addedAt)
                                Layout.preferredWidth: 135
                                text: DisplayValues.fittingForm(
                                          whole, DisplayValues.shorterMoments(String(fileRow.modelData.addedAt)),
                                          font, width)
                                textFormat: Text.PlainText

                                HoverHandler {
                                    id: addedHover
                                }
                                PlainTip {
                                    objectName: "caseFileAddedToolTip"
                                    text: addedCell.whole
                                    visible: addedHover.hovered && (addedCell.text !== addedCell.whole
                                                                    || addedCell.truncated)
                                }
                            }

                            KalventUi.KalventButton {
                                id: openButton
                                objectName: "caseFileOpen"
                                Layout.preferredWidth: 32
                                Layout.preferredHeight: 32
                                padding: 0
                                activeFocusOnTab: true
                                Accessible.name: qsTr("Show file archive in folder")
                                enabled: panel.fileStore !== null && !panel.busy && !fileRow.unavailable
                                contentItem: Item {
                                    ColorImage {
                                        objectName: "caseFileOpenIcon"
                                        anchors.centerIn: parent
                                        width: 20
                                        height: 20
                                        source: Qt.resolvedUrl("svg/open.svg")
                                        sourceSize.width: 40
                                        sourceSize.height: 40
                                        fillMode: Image.PreserveAspectFit
                                        color: openButton.visualHovered || openButton.down ? "#F9C712" : "#D8E5F7"
                                    }
                                }
                                onClicked: panel.requestOpen(fileRow.modelData)
                                PlainTip {
                                    objectName: "caseFileOpenToolTip"
                                    text: openButton.Accessible.name
                                    visible: openButton.visualHovered
                                }
                            }

                            KalventUi.KalventButton {
                                id: timestampButton
                                objectName: "caseFileTimestamp"
                                Layout.preferredWidth: 32
                                Layout.preferredHeight: 32
                                padding: 0
                                activeFocusOnTab: true
                                Accessible.name: qsTr("Timestamp info")
                                enabled: panel.fileStore !== null && !panel.busy && !!fileRow.modelData.id
                                contentItem: Item {
                                    ColorImage {
                                        objectName: "caseFileTimestampIcon"
                                        anchors.centerIn: parent
                                        width: 20
                                        height: 20
                                        source: Qt.resolvedUrl("svg/info.svg")
                                        sourceSize.width: 40
                                        sourceSize.height: 40
                                        fillMode: Image.PreserveAspectFit
                                        color: timestampButton.visualHovered || timestampButton.down ? "#F9C712"
                                                                                                     : "#D8E5F7"
                                    }
                                }
                                onClicked: panel.showTimestamp(fileRow.modelData)
                                PlainTip {
                                    objectName: "caseFileTimestampToolTip"
                                    text: timestampButton.Accessible.name
                                    visible: timestampButton.visualHovered && !timestampDialog.visible
                                }
                            }

                            KalventUi.KalventButton {
                                id: removeButton
                                objectName: "caseFileRemove"
                                Layout.preferredWidth: 32
                                Layout.preferredHeight: 32
                                padding: 0
                                activeFocusOnTab: true
                                visible: !panel.readOnly
                                Accessible.name: qsTr("Delete file")
                                enabled: panel.canWrite
                                contentItem: Item {
                                    ColorImage {
                                        objectName: "caseFileDeleteIcon"
                                        anchors.centerIn: parent
                                        width: 20
                                        height: 20
                                        source: Qt.resolvedUrl("svg/bin.svg")
                                        sourceSize.width: 40
                                        sourceSize.height: 40
                                        fillMode: Image.PreserveAspectFit
                                        color: removeButton.visualHovered || removeButton.down ? "#FF9696" : "#E46C6C"
                                    }
                                }
                                onClicked: panel.requestRemoval(fileRow.modelData)
                                PlainTip {
                                    objectName: "caseFileDeleteToolTip"
                                    text: removeButton.Accessible.name
                                    visible: removeButton.visualHovered
                                }
                            }
                        }
                    }
                }
            }

            KalventUi.KalventText {
                objectName: "caseFilesEmpty"
                anchors.centerIn: parent
                width: listFrame.width - 40
                visible: fileList.count === 0
                text: panel.canWrite ? qsTr("No files added yet. Drop files here or choose ADD FILES.")
                                     : qsTr("No files added.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: "#7FA2D0"
            }

            DropArea {
                id: dropArea
                objectName: "caseFilesDropArea"
                anchors.fill: parent
                enabled: panel.canWrite && !importPrompt.visible
                onEntered: drag => panel.acceptFileDrag(drag)
                onDropped: drop => panel.acceptFileDrop(drop)
            }
        }

        ColumnLayout {
            objectName: "caseFilesProgress"
            Layout.fillWidth: true
            spacing: 6
            visible: panel.busy

            RowLayout {
                Layout.fillWidth: true

                KalventUi.KalventText {
                    objectName: "caseFilesStatus"
                    Layout.fillWidth: true
                    text: panel.fileStore ? panel.fileStore.statusText : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                }

                KalventUi.KalventButton {
                    objectName: "caseFilesCancelOperation"
                    text: qsTr("CANCEL")
                    onClicked: {
                        panel.pendingUrls = []
                        if (panel.fileStore)
                            panel.fileStore.cancel()
                    }
                }

                KalventUi.KalventText {
                    objectName: "caseFilesPercent"
                    Layout.preferredWidth: 42
                    horizontalAlignment: Text.AlignRight
                    color: "#F9C712"
                    visible: panel.fileStore !== null && panel.fileStore.progress >= 0
                    text: panel.fileStore ? Math.max(0, Math.min(100, panel.fileStore.progress)) + "%" : ""
                }
            }

            T.ProgressBar {
                id: progressBar
                objectName: "caseFilesProgressBar"
                Layout.fillWidth: true
                implicitHeight: 8
                from: 0
                to: 100
                value: panel.fileStore ? Math.max(0, panel.fileStore.progress) : 0
                indeterminate: !panel.fileStore || panel.fileStore.progress < 0

                background: Rectangle {
                    radius: 4
                    color: "#071426"
                    border.color: "#315783"
                }

                contentItem: Item {
                    clip: true

                    Rectangle {
                        id: progressFill
                        height: parent.height
                        radius: 4
                        color: "#F9C712"
                        width: progressBar.width * (progressBar.indeterminate
                                                    ? 0.25 : Math.max(0, Math.min(1, progressBar.position)))
                        onWidthChanged: {
                            if (!progressBar.indeterminate)
                                x = 0
                        }

                        SequentialAnimation on x {
                            // Not while its window is not seen (the main window's "resting").
                            running: progressBar.indeterminate && panel.busy
                                     && !(progressFill.Window.window && progressFill.Window.window.resting)
                            loops: Animation.Infinite
                            NumberAnimation {
                                from: 0
                                to: progressBar.width * 0.75
                                duration: 850
                            }
                            NumberAnimation {
                                from: progressBar.width * 0.75
                                to: 0
                                duration: 850
                            }
                        }
                    }
                }
            }
        }

        KalventUi.KalventText {
            id: feedbackText
            objectName: "caseFilesMessage"
            Layout.fillWidth: true
            Layout.maximumHeight: 46
            visible: text.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            readonly property string storeError: panel.fileStore && panel.fileStore.errorText ? panel.fileStore.errorText : ""
            readonly property string storeWarning: panel.fileStore && panel.fileStore.warningText
                                                   ? panel.fileStore.warningText : ""
            text: panel.localError || storeError || storeWarning || panel.completionMessage
            color: panel.localError.length > 0 || storeError.length > 0 ? "#F0B16E" : "#7FA2D0"

            HoverHandler {
                id: feedbackHover
            }
            PlainTip {
                text: feedbackText.text
                visible: feedbackHover.hovered
            }
        }
    }

    KalventUi.CaseFileTimestampDialog {
        id: timestampDialog
        objectName: "caseFileTimestampDialog"
        onAboutToShow: PopupStack.giveWay(panel.hostPopup, timestampDialog)
        onCopyRequested: text => panel.copyRequested(text)
    }

    FileDialog {
        id: filePicker
        objectName: "caseFilesPicker"
        title: qsTr("Add case files")
        fileMode: FileDialog.OpenFiles
        onAccepted: {
            if (selectedFiles.length > 0)
                DialogFolder.remember(selectedFiles[0])
            panel.enqueueFiles(selectedFiles)
        }
    }

    Controls.Popup {
        id: importPrompt
        objectName: "caseFileImportPrompt"
        onAboutToShow: PopupStack.giveWay(panel.hostPopup, importPrompt)
        parent: Controls.Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(740, parent.width - 32) : 740
        height: 330
        padding: 18
        modal: true
        focus: true
        closePolicy: Controls.Popup.NoAutoClose

        background: Rectangle {
            color: "#10233C"
            border.color: "#42699A"
            border.width: 1
            radius: 14
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            KalventUi.KalventText {
                text: qsTr("ADD CASE FILE")
                font.bold: true
                font.pointSize: 15
            }

            KalventUi.KalventText {
                id: importName
                objectName: "caseFileImportName"
                Layout.fillWidth: true
                text: panel.displayName(panel.currentSource)
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: "#F9C712"

                HoverHandler {
                    id: importNameHover
                }
                PlainTip {
                    text: panel.currentSource.toString()
                    visible: importNameHover.hovered
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true

                KalventUi.KalventText {
                    text: qsTr("Comment")
                }

                Controls.ScrollView {
                    id: commentScroll
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentWidth: availableWidth
                    Controls.ScrollBar.horizontal.policy: Controls.ScrollBar.AlwaysOff
                    Controls.ScrollBar.vertical: CaseScrollBar {
                        parent: commentScroll
                        x: commentScroll.width - width
                        height: commentScroll.availableHeight
                    }

                    KalventUi.TextArea {
                        id: importComment
                        objectName: "caseFileImportComment"
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        placeholderText: qsTr("Optional comment")
                    }
                }
            }

            KalventUi.KalventText {
                Layout.fillWidth: true
                Layout.maximumHeight: 42
                visible: text.length > 0
                text: panel.localError
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "#F0B16E"
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight

                KalventUi.KalventButton {
                    objectName: "caseFileImportCancel"
                    text: qsTr("CANCEL")
                    onClicked: {
                        panel.pendingUrls = []
                        importPrompt.close()
                    }
                }

                KalventUi.KalventButton {
                    objectName: "caseFileImportAccept"
                    primary: true
                    text: qsTr("IMPORT")
                    enabled: panel.canWrite
                    onClicked: panel.submitFile()
                }
            }
        }
    }

    Controls.Popup {
        id: removePrompt
        objectName: "caseFileRemovePrompt"
        onAboutToShow: PopupStack.giveWay(panel.hostPopup, removePrompt)
        parent: Controls.Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(540, parent.width - 32) : 540
        height: 210
        padding: 18
        modal: true
        focus: true
        closePolicy: Controls.Popup.CloseOnEscape

        background: Rectangle {
            color: "#10233C"
            border.color: "#42699A"
            border.width: 1
            radius: 14
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            // DELETE has the keyboard when the prompt opens: Return and the
            // keypad's Enter press the button that has it, as Space does.
            Keys.onReturnPressed: event => removeButtons.pressFocused(event)
            Keys.onEnterPressed: event => removeButtons.pressFocused(event)

            KalventUi.KalventText {
                text: qsTr("DELETE CASE FILE")
                font.bold: true
                font.pointSize: 15
            }

            // The file name whole on its line, or cut in the middle.
            KalventUi.FittedValuesText {
                objectName: "caseFileRemoveDescription"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 0
                source: qsTr("Permanently delete the case copy of \"%1\"? The original source file is not affected.")
                        .arg(panel.removeCandidate && panel.removeCandidate.fileName
                             ? DisplayValues.leftToRight(panel.removeCandidate.fileName) : "")
            }

            RowLayout {
                id: removeButtons
                Layout.alignment: Qt.AlignRight

                function pressFocused(event) {
                    event.accepted = true
                    if (removeCancel.activeFocus)
                        removePrompt.close()
                    else if (removeAccept.enabled)
                        panel.confirmRemoval()
                }

                KalventUi.KalventButton {
                    id: removeCancel
                    objectName: "caseFileRemoveCancel"
                    text: qsTr("CANCEL")
                    onClicked: removePrompt.close()
                }

                KalventUi.KalventButton {
                    id: removeAccept
                    objectName: "caseFileRemoveAccept"
                    primary: true
                    focus: true
                    text: qsTr("DELETE")
                    enabled: panel.canWrite
                    onClicked: panel.confirmRemoval()
                }
            }
        }
    }
}
