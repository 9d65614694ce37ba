import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvex.Display
import Quorvex.Review
import "TextDirection.js" as TextDirection

// What the cookie and the certificate review tabs share: a search field and
// three filter combos over a split view of a paged event list and the details
// pane of the selected record, in one fixed dark palette. The tab names its
// model's fourth filter list, how a record is identified and reported, its row
// delegate and every text. Only reads: the model's file is opened and closed by
// the controller, and the one outside effect is the clipboard. COPY ALL copies
// every record that the list holds under its filters, not only the loaded
// pages, in the list's order.
Item {
    id: view

    property var reviewModel: null
    property var selectedRecord: ({})
    property string selectedIdentity: ""
    property string selectedDetailText: ""
    property string actionMessage: ""

    // Set by the tab.
    property string keysProperty: "domains"
    property bool keepsChosenKey: false
    property string selectionField: "sequenceText"
    property var identityOf: function (record) {
        return ""
    }
    property var detailTextOf: function (record) {
        return ""
    }
    // What COPY ALL copies of each record; by default the shown text without
    // its direction marks.
    property var copyTextOf: function (record) {
        return TextDirection.withoutIsolates(detailTextOf(record))
    }
    // What COPY ALL says it copied: `count` records, `incomplete` of them
    // without their complete record, which could not be read.
    property var copiedMessageOf: function (count, incomplete) {
        return ""
    }
    property var eventEntries: []
    property var profileEntries: []
    property string allKeysLabel: ""
    property string searchPlaceholder: ""
    property string searchAccessibleName: ""
    property string clearSearchAccessibleName: ""
    property string keyFilterName: ""
    property string keyCaption: ""
    property string keyAccessibleName: ""
    property int keyFilterWidth: 260
    property string eventCaption: ""
    property string eventAccessibleName: ""
    property string profileCaption: ""
    property string profileAccessibleName: ""
    property bool certificateStyle: false

    property string listName: ""
    property int listPreferredWidth: 350
    property int listMinimumWidth: 280
    property int listMaximumWidth: 520
    property bool reuseRows: false
    property Component rowDelegate: null
    property string listAccessibleName: ""
    property string captionText: ""
    property bool listShown: false
    property string emptyTitle: ""
    property string emptyDescription: ""
    property color emptyTitleColor: "#8AA0BF"
    property int emptyMinimumWidth: 120
    property int emptyMargin: 40
    property bool emptyAccessible: false

    property int detailsMinimumWidth: 420
    property int wideGridWidth: 560
    property bool wrapsValues: false
    property string detailTitle: ""
    property string detailIdentity: ""
    // Label and value pairs: {label, value, consolas, color, elide}.
    property var summaryFields: []
    property string sectionTitle: ""
    property string hintTitle: ""
    property string hintDescription: ""
    property int hintMinimumWidth: 140
    property string copyLabel: ""
    property string copyAccessibleName: ""
    property string textAccessibleName: ""
    property bool copyRingOnVisualFocus: false
    property int actionMessageDuration: 4000

    readonly property string eventFilterValue: filterValue(eventFilter)
    readonly property string profileFilterValue: filterValue(profileFilter)
    readonly property string keyFilterValue: filterValue(keyFilter)
    readonly property bool filtersActive: searchField.text.trim() !== "" || eventFilterValue !== ""
                                          || profileFilterValue !== "" || keyFilterValue !== ""
    readonly property bool artifactExists: !!reviewModel && reviewModel.artifactExists === true
    readonly property bool modelAvailable: !!reviewModel && reviewModel.available === true
    readonly property bool hasSelection: !!selectedRecord && selectedRecord[selectionField] !== undefined
                                         && selectedRecord[selectionField] !== null
                                         && String(selectedRecord[selectionField]) !== ""
    // A COPY ALL under way: {total, row, texts, incomplete}; null otherwise.
    // The filters wait for it.
    property var copyRun: null
    readonly property bool copyingAll: copyRun !== null

    readonly property alias searchField: searchField
    readonly property alias clearSearchButton: searchField.clearButton
    readonly property alias keyFilter: keyFilter
    readonly property alias eventFilter: eventFilter
    readonly property alias profileFilter: profileFilter
    readonly property alias filterApplyTimer: filterApplyTimer
    readonly property alias eventFilterModel: eventFilterModel
    readonly property alias profileFilterModel: profileFilterModel
    readonly property alias keyFilterModel: keyFilterModel
    readonly property alias list: list
    readonly property alias copyAllButton: copyAllButton
    readonly property alias copyAllTimer: copyAllTimer
    readonly property alias detailsFlick: detailsFlick
    readonly property alias detailsTextEdit: detailsTextEdit
    readonly property alias actionMessageTimer: actionMessageTimer
    readonly property alias summaryGrid: summaryGrid
    readonly property alias listPane: listPane
    readonly property alias detailsPane: detailsPane

    // The model's property as a number, or the fallback when there is no model
    // or the property is missing or null.
    function modelNumber(propertyName, fallbackValue) {
        if (!reviewModel)
            return fallbackValue
        const value = reviewModel[propertyName]
        return value === undefined || value === null ? fallbackValue : Number(value)
    }

    function filterValue(combo) {
        const value = combo.currentValue
        return value === undefined || value === null ? "" : String(value)
    }

    function clearSelection() {
        selectedRecord = {}
        selectedIdentity = ""
        selectedDetailText = ""
        actionMessage = ""
        resetDetailViewport()
    }

    function selectRow(row) {
        if (!reviewModel || row < 0 || row >= modelNumber("count", 0)) {
            clearSelection()
            return
        }
        const record = reviewModel.get(row)
        if (record === undefined || record === null) {
            clearSelection()
            return
        }
        const identity = identityOf(record)
        const changed = identity !== selectedIdentity
        selectedRecord = record
        selectedIdentity = identity
        selectedDetailText = detailTextOf(record)
        actionMessage = ""
        if (changed)
            resetDetailViewport()
    }

    function ensureSelection() {
        const count = modelNumber("count", 0)
        if (!modelAvailable || count <= 0) {
            list.currentIndex = -1
            clearSelection()
            return
        }
        if (list.currentIndex < 0 || list.currentIndex >= count)
            list.currentIndex = 0
        if (!hasSelection)
            selectRow(list.currentIndex)
    }

    function applyFilters() {
        filterApplyTimer.stop()
        list.currentIndex = -1
        clearSelection()
        if (reviewModel && typeof reviewModel.setFilters === "function")
            reviewModel.setFilters(searchField.text, eventFilterValue, profileFilterValue, keyFilterValue)
        list.positionViewAtBeginning()
        Qt.callLater(ensureSelection)
    }

    // Refills the fourth filter's list from the model, in the model's order; the
    // chosen entry stays only where the tab keeps it and it is listed again.
    function rebuildKeyFilterModel() {
        const remembered = keyFilterValue
        keyFilterModel.clear()
        keyFilterModel.append({
                                  "label": allKeysLabel,
                                  "value": ""
                              })
        const keys = reviewModel && reviewModel[keysProperty] ? reviewModel[keysProperty] : []
        for (let i = 0; i < keys.length; ++i)
            keyFilterModel.append({
                                      "label": String(keys[i]),
                                      "value": String(keys[i])
                                  })
        keyFilter.currentIndex = 0
        if (!keepsChosenKey)
            return
        for (let row = 1; row < keyFilterModel.count; ++row) {
            if (keyFilterModel.get(row).value === remembered) {
                keyFilter.currentIndex = row
                return
            }
        }
    }

    function fillList(target, entries, combo) {
        target.clear()
        for (let i = 0; i < entries.length; ++i)
            target.append({
                              "label": entries[i].label,
                              "value": entries[i].value
                          })
        combo.currentIndex = 0
    }

    function afterModelChange() {
        rebuildKeyFilterModel()
        applyFilters()
    }

    function resetDetailViewport() {
        Qt.callLater(resetViewportNow)
    }

    function resetViewportNow() {
        detailsTextEdit.deselect()
        detailsTextEdit.cursorPosition = 0
        detailsFlick.contentY = 0
    }

    // Every record of the list under its filters, whatever the user had
    // selected, each as copyTextOf gives it (without the marks that keep its
    // values in their own direction on the screen), one blank line between
    // two; a record whose complete form could not be read as far as it was,
    // followed by the reason. Read a few at a time, the further pages too, so
    // that the window keeps answering; the clipboard is written once, when
    // every record was read, and not at all when one could not be.
    function copyAllDetails() {
        const total = modelNumber("filteredTotalCount", 0)
        if (!modelAvailable || total <= 0 || copyingAll)
            return
        detailsTextEdit.forceActiveFocus()
        detailsTextEdit.deselect()
        copyRun = {
            "total": total,
            "row": 0,
            "texts": [],
            "incomplete": 0
        }
        actionMessageTimer.stop()
        actionMessage = qsTr("Copying record %1 of %2…").arg(0).arg(total)
        copyAllTimer.start()
    }

    function endCopyAll(message) {
        copyAllTimer.stop()
        copyRun = null
        actionMessage = message
        actionMessageTimer.restart()
    }

    function copyAllStep() {
        const run = copyRun
        if (!run)
            return
        // A record that cannot be read ends the copy before the clipboard is written.
        const unread = function () {
            endCopyAll(qsTr("Nothing was copied: %1 of %2 records could be read.").arg(run.row).arg(run.total))
        }
        if (!reviewModel || !modelAvailable) {
            unread()
            return
        }
        const until = Date.now() + 25
        while (run.row < run.total && Date.now() < until) {
            if (run.row >= modelNumber("count", 0)) {
                const loaded = modelNumber("count", 0)
                const parent = reviewModel.index(-1, 0)
                if (reviewModel.canFetchMore(parent))
                    reviewModel.fetchMore(parent)
                if (modelNumber("count", 0) <= loaded || !modelAvailable) {
                    unread()
                    return
                }
            }
            const record = reviewModel.get(run.row)
            if (record === undefined || record === null) {
                unread()
                return
            }
            let text = copyTextOf(record)
            if (record.detailAvailable !== true) {
                run.incomplete += 1
                const reason = record.detailError === undefined || record.detailError === null
                             ? "" : String(record.detailError)
                text += "\n\n" + qsTr("Complete record unavailable: %1").arg(reason)
            }
            run.texts.push(text)
            run.row += 1
        }
        if (run.row < run.total) {
            actionMessage = qsTr("Copying record %1 of %2…").arg(run.row).arg(run.total)
            return
        }
        DisplayValues.copyText(run.texts.join("\n\n"))
        endCopyAll(copiedMessageOf(run.total, run.incomplete))
    }

    onReviewModelChanged: {
        if (copyingAll)
            endCopyAll("")
        clearSelection()
        Qt.callLater(afterModelChange)
    }
    Component.onCompleted: {
        fillList(eventFilterModel, eventEntries, eventFilter)
        fillList(profileFilterModel, profileEntries, profileFilter)
        rebuildKeyFilterModel()
        Qt.callLater(applyFilters)
    }

    Connections {
        target: view.reviewModel
        ignoreUnknownSignals: true
        function onCountChanged() {
            Qt.callLater(view.ensureSelection)
        }
        function onDomainsChanged() {
            if (view.keysProperty === "domains")
                view.rebuildKeyFilterModel()
        }
        function onHostsChanged() {
            if (view.keysProperty === "hosts")
                view.rebuildKeyFilterModel()
        }
    }

    Timer {
        id: filterApplyTimer
        objectName: "filterApplyTimer"
        interval: 220
        repeat: false
        onTriggered: view.applyFilters()
    }
    Timer {
        id: actionMessageTimer
        objectName: "actionMessageTimer"
        interval: view.actionMessageDuration
        repeat: false
        onTriggered: view.actionMessage = ""
    }

    // A Timer of no interval that repeats does not fire.
    Timer {
        id: copyAllTimer
        objectName: "copyAllTimer"
        interval: 1
        repeat: true
        onTriggered: view.copyAllStep()
    }

    // The list reads the next page only when it reaches the end of the loaded rows.
    ReviewPageGate {
        id: pagedRows
        source: view.reviewModel
    }

    ListModel {
        id: eventFilterModel
    }
    ListModel {
        id: profileFilterModel
    }
    ListModel {
        id: keyFilterModel
    }

    // A fixed palette: the colours the live panels show outside screenshot mode.
    ForensicPanelTheme {
        id: reviewPalette
        screenshotMode: false
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "#10213A"
        border.width: 1
        border.color: "#315783"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 42
            spacing: 8

            TimelineSearchField {
                id: searchField
                objectName: "searchField"
                theme: reviewPalette
                Layout.fillWidth: true
                Layout.minimumWidth: 220
                Layout.preferredWidth: 360
                Layout.preferredHeight: 34
                Layout.alignment: Qt.AlignBottom
                enabled: !view.copyingAll
                font.pixelSize: 12
                placeholderText: view.searchPlaceholder
                Accessible.name: view.searchAccessibleName
                clearAccessibleName: view.clearSearchAccessibleName
                onTextChanged: filterApplyTimer.restart()
                Keys.onEscapePressed: event => {
                                          if (text.length > 0) {
                                              clear()
                                              event.accepted = true
                                          } else {
                                              event.accepted = false
                                          }
                                      }
            }
            FilterCombo {
                id: keyFilter
                objectName: view.keyFilterName
                Layout.minimumWidth: 150
                Layout.preferredWidth: view.keyFilterWidth
                model: keyFilterModel
                placeholderText: view.keyCaption
                Accessible.name: view.keyAccessibleName
                enabled: view.modelAvailable && keyFilterModel.count > 1 && !view.copyingAll
            }
            FilterCombo {
                id: eventFilter
                objectName: "eventFilter"
                model: eventFilterModel
                placeholderText: view.eventCaption
                Accessible.name: view.eventAccessibleName
            }
            FilterCombo {
                id: profileFilter
                objectName: "profileFilter"
                model: profileFilterModel
                placeholderText: view.profileCaption
                Accessible.name: view.profileAccessibleName
            }
        }

        SplitView {
            objectName: "reviewSplit"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Horizontal
            handle: ReviewSplitHandle {}
            // The split view lays its items out from the left in any language: a
            // mirrored window has the list on the right.
            Component.onCompleted: if (LayoutMirroring.enabled)
                                       moveItem(0, 1)

            Rectangle {
                id: listPane
                objectName: "listPane"
                SplitView.preferredWidth: view.listPreferredWidth
                SplitView.minimumWidth: view.listMinimumWidth
                SplitView.maximumWidth: view.listMaximumWidth
                SplitView.fillHeight: true
                radius: 8
                color: "#071426"
                border.width: 1
                border.color: "#315783"
                clip: true

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 28

                        Text {
                            objectName: "listCaption"
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            verticalAlignment: Text.AlignVCenter
                            text: view.captionText
                            textFormat: Text.PlainText
                            color: "#8AA0BF"
                            font.pixelSize: 10
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: "#315783"
                    }
                    Item {
                        id: listArea
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ListView {
                            id: list
                            objectName: view.listName
                            // Beside the scroll bar, also where a mirrored window puts it on the left.
                            anchors.left: parent.left
                            anchors.top: parent.top
                            // Never negative: a list of negative height makes
                            // every row, and so asks for the next page at once.
                            width: Math.max(0, parent.width - 12)
                            height: Math.max(0, parent.height - 6)
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            visible: view.listShown
                            model: pagedRows
                            delegate: view.rowDelegate
                            reuseItems: view.reuseRows
                            currentIndex: -1
                            highlight: null
                            highlightMoveDuration: 0
                            keyNavigationEnabled: true
                            keyNavigationWraps: false
                            activeFocusOnTab: true
                            Accessible.role: Accessible.List
                            Accessible.name: view.listAccessibleName
                            onCurrentIndexChanged: view.selectRow(currentIndex)
                        }
                        ReviewFlickScrollBar {
                            objectName: "listScrollBar"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 6
                            width: 12
                            target: list
                        }
                        Column {
                            objectName: "emptyState"
                            anchors.centerIn: parent
                            width: Math.max(view.emptyMinimumWidth, listArea.width - view.emptyMargin)
                            spacing: 8
                            visible: !list.visible
                            Accessible.role: view.emptyAccessible ? Accessible.StaticText : Accessible.NoRole
                            Accessible.name: view.emptyAccessible ? view.emptyTitle + ". " + view.emptyDescription : ""

                            Text {
                                objectName: "emptyTitle"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: view.emptyTitle
                                color: view.emptyTitleColor
                                font.pixelSize: 13
                                font.bold: true
                            }
                            Text {
                                objectName: "emptyDescription"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: view.emptyDescription
                                color: "#8AA0BF"
                                font.pixelSize: 10
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: detailsPane
                objectName: "detailsPane"
                SplitView.minimumWidth: view.detailsMinimumWidth
                SplitView.fillWidth: true
                SplitView.fillHeight: true
                radius: 8
                color: "#071426"
                border.width: 1
                border.color: "#315783"
                clip: true

                ColumnLayout {
                    objectName: "detailsContent"
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6
                    visible: view.hasSelection

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            // At the start of the line in either direction, whatever
                            // the value's own.
                            Text {
                                objectName: "detailTitle"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: view.detailTitle
                                textFormat: Text.PlainText
                                color: "#D8E5F7"
                                font.pixelSize: 15
                                font.bold: true
                                elide: view.wrapsValues ? Text.ElideNone : Text.ElideMiddle
                                wrapMode: view.wrapsValues ? Text.WrapAnywhere : Text.NoWrap
                            }
                            Text {
                                objectName: "detailIdentity"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: view.detailIdentity
                                textFormat: Text.PlainText
                                color: "#8AA0BF"
                                font.pixelSize: 10
                                elide: view.wrapsValues ? Text.ElideNone : Text.ElideRight
                                wrapMode: view.wrapsValues ? Text.WrapAnywhere : Text.NoWrap
                            }
                        }
                        Basic.Button {
                            id: copyAllButton
                            objectName: "copyAllButton"
                            // As wide as its label needs; where the pane is too narrow the
                            // label ends in "…" and the tool tip shows it whole.
                            Layout.preferredWidth: Math.max(104, Math.ceil(copyAllLabel.implicitWidth) + 24)
                            Layout.minimumWidth: 60
                            Layout.preferredHeight: 30
                            Layout.alignment: Qt.AlignTop
                            focusPolicy: Qt.StrongFocus
                            hoverEnabled: true
                            enabled: view.modelAvailable && view.modelNumber("filteredTotalCount", 0) > 0
                                     && !view.copyingAll
                            Accessible.role: Accessible.Button
                            Accessible.name: view.copyAccessibleName
                            onClicked: view.copyAllDetails()
                            contentItem: Text {
                                id: copyAllLabel
                                objectName: "copyAllLabel"
                                text: view.copyLabel
                                color: "#071426"
                                font.pixelSize: 12
                                font.bold: true
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                            background: Rectangle {
                                readonly property bool ring: view.copyRingOnVisualFocus ? copyAllButton.visualFocus
                                                                                        : copyAllButton.activeFocus
                                radius: 8
                                opacity: copyAllButton.enabled ? 1 : 0.55
                                color: copyAllButton.down ? "#D9AD0F" : copyAllButton.hovered ? "#FFE066" : "#F9C712"
                                border.width: ring ? 2 : 1
                                border.color: ring ? "#FFFFFF" : "#FFE066"
                            }

                            RRToolTip {
                                objectName: "copyAllToolTip"
                                anchorItem: copyAllButton
                                text: view.copyLabel
                                textFormat: Text.PlainText
                                visible: copyAllButton.hovered && copyAllLabel.truncated
                            }
                        }
                    }

                    GridLayout {
                        id: summaryGrid
                        objectName: "summaryGrid"
                        Layout.fillWidth: true
                        columns: width >= view.wideGridWidth ? 4 : 2
                        columnSpacing: 8
                        rowSpacing: 2

                        Repeater {
                            model: view.summaryFields.length * 2

                            Text {
                                required property int index
                                readonly property var field: view.summaryFields[Math.floor(index / 2)]
                                readonly property bool isValue: index % 2 === 1
                                objectName: isValue ? "summaryValue" : "summaryLabel"
                                Layout.fillWidth: isValue
                                Layout.minimumWidth: isValue ? 0 : implicitWidth
                                Layout.preferredWidth: isValue ? 1 : implicitWidth
                                text: field ? (isValue ? field.value : field.label) : ""
                                textFormat: Text.PlainText
                                // Beside its label in either direction, whatever
                                // the value's own.
                                horizontalAlignment: Text.AlignLeft
                                font.pixelSize: 10
                                font.family: isValue && field && field.consolas ? "Consolas" : Qt.application.font.family
                                color: !isValue ? "#8AA0BF" : field && field.color ? field.color : "#D8E5F7"
                                elide: isValue && !view.wrapsValues && field && field.elide !== undefined ? field.elide
                                                                                                          : Text.ElideNone
                                wrapMode: isValue && view.wrapsValues ? Text.WrapAnywhere : Text.NoWrap
                            }
                        }
                    }

                    // The status beside the title goes on to further lines
                    // rather than cutting what it says (a translated message
                    // of COPY ALL is longer than the English).
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(18, detailStatus.implicitHeight)
                        spacing: 8

                        Text {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredHeight: 18
                            verticalAlignment: Text.AlignVCenter
                            text: view.sectionTitle
                            color: "#8AA0BF"
                            font.pixelSize: 10
                            font.bold: true
                        }
                        Text {
                            id: detailStatus
                            readonly property string detailError: view.selectedRecord
                                                                  && view.selectedRecord.detailError
                                                                  ? String(view.selectedRecord.detailError) : ""
                            objectName: "detailStatus"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            topPadding: 2
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            text: detailError !== "" ? detailError : view.actionMessage
                            color: detailError !== "" ? "#FF7B72" : "#4DBD8B"
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Flickable {
                            id: detailsFlick
                            objectName: "detailsFlick"
                            anchors.fill: parent
                            anchors.rightMargin: 12
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            contentWidth: width
                            contentHeight: Math.max(height, detailsTextEdit.contentHeight + detailsTextEdit.topPadding
                                                    + detailsTextEdit.bottomPadding)

                            TextEdit {
                                id: detailsTextEdit
                                objectName: "detailsTextEdit"
                                width: detailsFlick.width
                                height: Math.max(detailsFlick.height, contentHeight + topPadding + bottomPadding)
                                text: view.selectedDetailText
                                readOnly: true
                                selectByMouse: true
                                persistentSelection: true
                                textFormat: TextEdit.PlainText
                                // A long value (a path) breaks after one of its parts, not inside a word.
                                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                                color: "#D8E5F7"
                                selectionColor: "#4A90E2"
                                selectedTextColor: "#EAF2FF"
                                font.family: "Consolas"
                                font.pixelSize: 11
                                leftPadding: 10
                                rightPadding: 10
                                topPadding: 8
                                bottomPadding: 8
                                Accessible.name: view.textAccessibleName

                                // Its values stand in isolates of their own direction.
                                ReadOnlyCopyMenu {
                                    marked: true
                                }
                            }
                        }
                        ReviewFlickScrollBar {
                            objectName: "detailsScrollBar"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            width: 12
                            target: detailsFlick
                        }
                    }
                }

                Column {
                    objectName: "selectionHint"
                    anchors.centerIn: parent
                    width: Math.max(view.hintMinimumWidth, detailsPane.width - 60)
                    spacing: 8
                    visible: !view.hasSelection

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: view.wrapsValues ? Text.WordWrap : Text.NoWrap
                        text: view.hintTitle
                        color: "#8AA0BF"
                        font.pixelSize: 14
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.hintDescription
                        color: "#8AA0BF"
                        font.pixelSize: 10
                    }
                }
            }
        }
    }

    component FilterCombo: KalventCombo {
        id: combo
        Layout.fillWidth: true
        Layout.minimumWidth: 125
        Layout.preferredWidth: 180
        Layout.preferredHeight: 42
        textRole: "label"
        valueRole: "value"
        currentIndex: 0
        enabled: !view.copyingAll
        delegate: Component {
            CompactFilterItem {
                theme: reviewPalette
                filterControl: combo
                certificateStyle: view.certificateStyle
                followsComboHover: true
            }
        }
        onActivated: view.applyFilters()
    }
}
