import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Controls.impl
import QtQuick.Layouts
import Quorvex.Display
import Quorvex.Ui 1.0
import "." as KalventUi
import "PopupStack.js" as PopupStack

// Verifies a sealed case or one acquisition through the controller's verifier
// and shows its progress, log and results. It decides nothing itself: every
// state, count and text comes from the verifier.
Controls.Popup {
    id: dialog

    property var controller: null
    readonly property var verifier: controller ? controller.integrity : null
    property bool wholeCase: false
    property bool passwordNeeded: false
    property bool started: false
    // The password typed last did not open the case package: it is asked again.
    property bool passwordRefused: false
    // The case package needs a password and none was typed: it is asked for.
    property bool passwordMissing: false
    property string targetName: ""
    property string startError: ""
    readonly property bool running: verifier !== null && verifier.busy

    parent: Controls.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(760, parent.width - 32) : 760
    height: parent ? Math.min(620, parent.height - 32) : 620
    padding: 18
    modal: true
    focus: true
    closePolicy: running ? Controls.Popup.NoAutoClose : Controls.Popup.CloseOnEscape

    background: Rectangle {
        color: "#10233C"
        border.color: "#42699A"
        border.width: 1
        radius: 8
    }

    function stateText(state) {
        if (state === "pending")
            return qsTr("Pending")
        if (state === "checking")
            return qsTranslate("KalventController", "Checking...")
        if (state === "not-checked")
            return qsTr("Not checked")
        if (state === "altered")
            return qsTr("Altered")
        if (state === "verified")
            return qsTr("Verified")
        if (state === "untrusted")
            return qsTr("Untrusted authority")
        if (state === "unstamped")
            return qsTr("No time stamp")
        if (state === "cancelled")
            return qsTr("Cancelled")
        return qsTr("Incomplete")
    }

    function stateColor(state) {
        if (state === "altered")
            return "#FF7777"
        if (state === "verified")
            return "#7DD3A6"
        if (state === "checking")
            return "#F9C712"
        if (state === "incomplete" || state === "untrusted" || state === "unstamped")
            return "#FFB76B"
        return "#A5B7CD"
    }

    // Each line in the window's direction, the identifier in its own: in a
    // mirrored window the first line reads "id: state" from the right too.
    function resultText(id, state, files, details) {
        let text = DisplayValues.leftToRight(id) + ": " + stateText(state) + "\n" + qsTr("Files checked: %1").arg(files)
        if (details && details.length > 0)
            text += "\n" + details
        return content.mirrored ? DisplayValues.rightToLeftLines(text) : text
    }

    function show(whole, target, closedCase) {
        wholeCase = whole
        targetName = target
        passwordNeeded = closedCase
        started = false
        passwordRefused = false
        passwordMissing = false
        startError = ""
        password.text = ""
        resultDetails.close()
        fileLog.clear()
        open()
        if (!passwordNeeded)
            verify()
    }

    function verify() {
        startError = ""
        passwordRefused = false
        passwordMissing = false
        fileLog.clear()
        started = controller ? controller.verifyIntegrity(wholeCase, password.text) : false
        password.text = ""
        if (!started)
            startError = qsTr("Verification could not start. Close any active acquisition or review and try again.")
        else if (!wholeCase)
            fileLog.text = verifier.logText()
    }

    // The copy keeps no mark of the shown text, and a cut path whole.
    function copyShown(event, fitted) {
        if (!event.matches(StandardKey.Copy))
            return
        fitted.copy()
        event.accepted = true
    }

    // Return and Enter close the dialog once nothing runs, as Escape does,
    // wherever the keyboard is; in the password field they verify with what
    // was typed, and close it only once a run ended and the field is empty.
    function closeOnReturn(event) {
        event.accepted = true
        if (!running)
            close()
    }

    function passwordEntered(event) {
        event.accepted = true
        if (running)
            return
        if (password.text === "" && started)
            close()
        else
            verify()
    }

    function showResultDetails(id, state, files, details) {
        resultDetails.recordText = resultText(id, state, files, details)
        resultDetails.open()
    }

    KalventUi.KeyboardKeeper {
        popup: dialog
        field: password
    }

    // A closed case's password is typed at once: the field has the focus.
    onOpened: {
        if (passwordNeeded)
            password.forceActiveFocus()
    }
    onClosed: {
        password.text = ""
        resultDetails.close()
    }

    Connections {
        target: dialog.verifier
        ignoreUnknownSignals: true

        // A wrong or missing password ends the run at once: the dialog asks for
        // it, its field empty and focused, and shows nothing of the run.
        function onFinished() {
            if (!dialog.started || !dialog.passwordNeeded
                    || !(dialog.verifier.passwordRefused || dialog.verifier.passwordRequired))
                return
            dialog.started = false
            dialog.passwordRefused = dialog.verifier.passwordRefused
            dialog.passwordMissing = dialog.verifier.passwordRequired
            fileLog.clear()
            password.text = ""
            password.forceActiveFocus()
        }

        function onLogReset() {
            logScroll.placing = false
            fileLog.clear()
            logScroll.contentY = 0
        }

        function onLogAppended(text) {
            if (!dialog.started || dialog.wholeCase)
                return
            const bottomBefore = Math.max(0, logScroll.contentHeight - logScroll.height)
            const follow = logScroll.contentY >= bottomBefore - 1 && fileLog.selectionStart === fileLog.selectionEnd
                           && !logScroll.dragging
            logScroll.keptY = logScroll.contentY
            logScroll.followsEnd = follow
            logScroll.placing = true
            const selectionStart = fileLog.selectionStart
            const selectionEnd = fileLog.selectionEnd
            fileLog.append(text)
            if (selectionStart !== selectionEnd)
                fileLog.select(selectionStart, selectionEnd)
            Qt.callLater(logScroll.place)
        }
    }

    ColumnLayout {
        id: content
        objectName: "integrityContent"
        readonly property bool mirrored: LayoutMirroring.enabled
        anchors.fill: parent
        spacing: 12
        focus: true
        Keys.onReturnPressed: event => dialog.closeOnReturn(event)
        Keys.onEnterPressed: event => dialog.closeOnReturn(event)

        KalventText {
            Layout.fillWidth: true
            text: qsTr("Integrity verification")
            font.bold: true
            font.pointSize: 14
        }

        KalventText {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: dialog.targetName
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }

        KalventTextField {
            id: password
            objectName: "integrityPassword"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Archive password (if required)")
            visible: dialog.passwordNeeded && (!dialog.started || (dialog.verifier !== null && !dialog.verifier.busy))
            Keys.onReturnPressed: event => dialog.passwordEntered(event)
            Keys.onEnterPressed: event => dialog.passwordEntered(event)
        }

        KalventText {
            objectName: "integrityPasswordNotice"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            visible: (dialog.passwordRefused || dialog.passwordMissing) && password.visible
            text: dialog.passwordMissing
                  ? qsTr("The case package is protected by a password: type it to verify the case.")
                  : qsTranslate("Welcome", "The password was wrong. Type it again.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            color: Style.redTextColor
        }

        KalventText {
            objectName: "integrityAcquisitionProgress"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            visible: dialog.started && dialog.wholeCase && dialog.verifier !== null
                     && (dialog.verifier.busy || dialog.verifier.acquisitionIndex > 0)
            text: !dialog.verifier ? ""
                  : dialog.verifier.acquisitionIndex > 0
                    ? qsTr("Acquisition %1 of %2: %3").arg(dialog.verifier.acquisitionIndex)
                      .arg(dialog.verifier.acquisitionCount).arg(dialog.verifier.acquisitionId)
                    : qsTr("Preparing verification: %1").arg(dialog.targetName)
        }

        Controls.ProgressBar {
            id: progressBar
            objectName: "integrityProgress"
            Layout.fillWidth: true
            from: 0
            to: 100
            implicitHeight: 8
            padding: 0
            visible: dialog.verifier !== null && (dialog.verifier.busy || (dialog.started && dialog.wholeCase))
            value: dialog.verifier ? Math.max(0, Math.min(100, dialog.verifier.progress)) : 0
            background: Rectangle {
                implicitHeight: 8
                radius: 4
                color: Style.inputBackgroundColor
                border.color: Style.tableCellBorder
                border.width: 1
            }
            contentItem: Item {
                implicitHeight: 8
                clip: true
                // From the leading edge: the right one when mirrored.
                Rectangle {
                    objectName: "integrityProgressFill"
                    height: parent.height
                    width: parent.width * progressBar.position
                    x: progressBar.mirrored ? parent.width - width : 0
                    radius: 4
                    color: Style.greenButtonColor
                }
            }
        }

        KalventText {
            objectName: "integrityAcquisitionCount"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            visible: dialog.started && dialog.wholeCase && dialog.verifier !== null
            text: dialog.verifier ? qsTr("Acquisitions checked: %1 of %2").arg(dialog.verifier.completedAcquisitions)
                                    .arg(dialog.verifier.acquisitionCount) : ""
        }

        KalventText {
            objectName: "integrityOutcome"
            Layout.fillWidth: true
            font.bold: true
            visible: dialog.started && dialog.verifier !== null && !dialog.verifier.busy
            text: dialog.verifier ? dialog.stateText(dialog.verifier.outcome) : ""
            color: dialog.verifier && dialog.verifier.outcome === "altered" ? "#FF7777" : "#EAF2FF"
        }

        KalventText {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            color: "#FFB76B"
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            text: dialog.startError.length > 0 ? dialog.startError
                  : dialog.started && dialog.verifier ? dialog.verifier.warning : ""
            visible: text.length > 0
        }

        Rectangle {
            objectName: "integrityLogFrame"
            visible: !dialog.wholeCase
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 80
            radius: 8
            color: Style.inputBackgroundColor
            border.color: Style.tableCellBorder
            border.width: 1

            Flickable {
                id: logScroll
                objectName: "integrityLogScroll"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: width
                contentHeight: fileLog.height

                // Where the last append leaves the view: at the end, or where
                // it was. The text may be laid out after the append's next
                // turn of the event loop, so the place is taken again as the
                // height changes, until the user moves the view.
                property bool placing: false
                property bool followsEnd: true
                property real keptY: 0
                function place() {
                    if (!placing)
                        return
                    const bottom = Math.max(0, contentHeight - height)
                    contentY = followsEnd ? bottom : Math.min(keptY, bottom)
                }
                onContentHeightChanged: place()
                onMovementStarted: placing = false
                Controls.ScrollBar.vertical: KalventUi.ResultScrollBar {
                    id: logBar
                    objectName: "integrityLogBar"
                }

                KalventUi.TextArea {
                    id: fileLog
                    objectName: "integrityFileLog"
                    width: Math.max(0, logScroll.width - logBar.width)
                    height: Math.max(logScroll.height, implicitHeight)
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    background: null
                    // The copy keeps no mark of the shown names and paths.
                    Keys.onPressed: event => {
                                        if (!event.matches(StandardKey.Copy))
                                            return
                                        DisplayValues.copyShown(fileLog.selectedText)
                                        event.accepted = true
                                    }
                }
            }
        }

        // What is checked now; the log takes it with its verdict.
        KalventText {
            objectName: "integrityCheckingLine"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            visible: !dialog.wholeCase && dialog.running && text.length > 0
            text: dialog.verifier ? dialog.verifier.checkingLine : ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: "#F9C712"
        }

        DialogTableFrame {
            id: caseResultsFrame
            objectName: "integrityCaseResultsFrame"
            visible: dialog.wholeCase
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 80

            Rectangle {
                objectName: "integrityCaseResultsHeader"
                Layout.fillWidth: true
                Layout.preferredHeight: caseResultsFrame.minimumHeaderHeight
                color: caseResultsFrame.headerColor

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: caseResultsFrame.cellPadding
                    anchors.rightMargin: caseResultsFrame.cellPadding + 12
                    spacing: caseResultsFrame.columnSpacing

                    KalventText {
                        objectName: "integrityCaseResultsNumberHeader"
                        text: "#"
                        font.bold: true
                        Layout.preferredWidth: 32
                    }
                    KalventText {
                        objectName: "integrityCaseResultsIdHeader"
                        text: qsTranslate("AcquisitionTable", "ID")
                        font.bold: true
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 0
                    }
                    KalventText {
                        objectName: "integrityCaseResultsStatusHeader"
                        text: qsTranslate("CaseTable", "Status")
                        font.bold: true
                        Layout.preferredWidth: 112
                    }
                    Item {
                        Layout.preferredWidth: 32
                    }
                }
            }

            ListView {
                id: caseResults
                objectName: "integrityCaseResults"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dialog.started && dialog.verifier ? dialog.verifier.tableResults : null
                Controls.ScrollBar.vertical: KalventUi.ResultScrollBar {
                    objectName: "integrityCaseResultsBar"
                }

                delegate: Rectangle {
                    id: resultRow
                    objectName: "integrityCaseResultRow"
                    required property int index
                    required property string recordId
                    required property int rowNumber
                    required property string kind
                    required property string resultState
                    required property var checkedFiles
                    required property string details

                    width: caseResults.width - 12
                    height: Math.max(44, rowId.implicitHeight + 2 * caseResultsFrame.cellPadding,
                                     rowStatus.implicitHeight + 2 * caseResultsFrame.cellPadding)
                    color: index % 2 === 0 ? caseResultsFrame.evenRowColor : caseResultsFrame.oddRowColor

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: caseResultsFrame.cellPadding
                        anchors.rightMargin: caseResultsFrame.cellPadding
                        spacing: caseResultsFrame.columnSpacing

                        KalventText {
                            Layout.preferredWidth: 32
                            text: resultRow.rowNumber > 0 ? resultRow.rowNumber : ""
                        }
                        KalventText {
                            id: rowId
                            objectName: "integrityCaseResultId"
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            Layout.preferredWidth: 0
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            text: resultRow.kind === "case"
                                  ? qsTranslate("CaseDetail", "Case Package") + ": " + resultRow.recordId
                                  : resultRow.recordId
                        }
                        KalventText {
                            id: rowStatus
                            objectName: "integrityCaseResultStatus"
                            Layout.preferredWidth: 112
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            text: dialog.stateText(resultRow.resultState)
                            color: dialog.stateColor(resultRow.resultState)
                        }
                        KalventButton {
                            id: detailsButton
                            objectName: "integrityCaseResultDetails"
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            enabled: resultRow.resultState !== "pending" && resultRow.resultState !== "checking"
                                     && resultRow.resultState !== "not-checked"
                            Accessible.name: qsTr("Details")
                            activeFocusOnTab: true
                            contentItem: Item {
                                ColorImage {
                                    anchors.centerIn: parent
                                    width: 20
                                    height: 20
                                    sourceSize: Qt.size(40, 40)
                                    source: Qt.resolvedUrl("svg/info.svg")
                                    color: detailsButton.visualHovered || detailsButton.down ? "#F9C712" : "#D8E5F7"
                                }
                            }
                            RRToolTip {
                                text: qsTr("Details")
                                visible: detailsButton.visualHovered
                            }
                            onClicked: dialog.showResultDetails(resultRow.recordId, resultRow.resultState,
                                                                resultRow.checkedFiles, resultRow.details)
                        }
                    }
                }
            }
        }

        Flickable {
            id: resultsScroll
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(140, contentHeight)
            visible: !dialog.wholeCase && dialog.started && dialog.verifier !== null && !dialog.verifier.busy
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: resultsContent.implicitHeight
            Controls.ScrollBar.vertical: Basic.ScrollBar {}

            Column {
                id: resultsContent
                // Beside the scroll bar, which a mirrored window puts on the left.
                x: content.mirrored ? 12 : 0
                width: Math.max(0, resultsScroll.width - 12)
                spacing: 12

                Repeater {
                    objectName: "integrityResults"
                    model: resultsScroll.visible ? dialog.verifier.results : []

                    delegate: TextEdit {
                        id: resultEntry
                        required property var modelData
                        width: resultsContent.width
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        font.pointSize: Style.defaultTextPointSize
                        selectionColor: "#315783"
                        selectedTextColor: "#EAF2FF"
                        color: modelData.state === "altered" ? "#FF7777" : "#EAF2FF"
                        text: resultFit.text
                        Keys.onPressed: event => dialog.copyShown(event, resultFit)
                        ReadOnlyCopyMenu {
                            target: resultEntry
                            copy: () => resultFit.copy()
                            copied: () => resultFit.copied()
                        }
                        // Its paths whole on their lines, or cut in the middle.
                        KalventUi.FittedValuesTip {
                            id: resultFit
                            source: dialog.resultText(resultEntry.modelData.id, resultEntry.modelData.state,
                                                      resultEntry.modelData.checkedFiles,
                                                      resultEntry.modelData.details)
                        }
                    }
                }
            }
        }

        // As in every dialog: what leaves or stops first, the action after it.
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            KalventButton {
                objectName: "integrityCancel"
                text: qsTranslate("CaseManager", "Cancel")
                visible: dialog.running
                onClicked: dialog.verifier.cancel()
            }
            KalventButton {
                objectName: "integrityClose"
                text: qsTranslate("CaseManager", "Close")
                visible: !dialog.running
                onClicked: dialog.close()
            }
            KalventButton {
                objectName: "integrityVerify"
                primary: true
                text: qsTr("Verify")
                visible: !dialog.running
                onClicked: dialog.verify()
            }
        }
    }

    Controls.Popup {
        id: resultDetails
        objectName: "integrityResultDetails"
        onAboutToShow: PopupStack.giveWay(dialog, resultDetails)

        property string recordText: ""

        parent: Controls.Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(680, parent.width - 48) : 680
        height: parent ? Math.min(440, parent.height - 48) : 440
        padding: 16
        modal: true
        focus: true
        closePolicy: Controls.Popup.CloseOnEscape | Controls.Popup.CloseOnPressOutside

        background: Rectangle {
            color: "#10233C"
            border.color: "#42699A"
            border.width: 1
            radius: 8
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            // Return and Enter close it, as Escape does.
            focus: true
            Keys.onReturnPressed: resultDetails.close()
            Keys.onEnterPressed: resultDetails.close()

            KalventText {
                Layout.fillWidth: true
                text: qsTr("Details")
                font.bold: true
            }
            Controls.ScrollView {
                id: detailsScroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: availableWidth
                Controls.ScrollBar.horizontal.policy: Controls.ScrollBar.AlwaysOff
                Controls.ScrollBar.vertical: KalventUi.ResultScrollBar {
                    parent: detailsScroll
                    x: detailsScroll.width - width
                    height: detailsScroll.availableHeight
                }

                // Sized by the scroll view it sits in (a width of its own would
                // feed its height back into it); the scroll bar keeps its own
                // room at the right.
                KalventUi.TextArea {
                    id: resultDetailsText
                    objectName: "integrityResultDetailsText"
                    rightInset: 12
                    rightPadding: 24
                    text: resultDetailsFit.text
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: true
                    wrapMode: TextEdit.Wrap
                    readOnlyCopy: () => resultDetailsFit.copy()
                    readOnlyCopied: () => resultDetailsFit.copied()
                    Keys.onPressed: event => dialog.copyShown(event, resultDetailsFit)

                    // Its paths whole on their lines, or cut in the middle.
                    KalventUi.FittedValuesTip {
                        id: resultDetailsFit
                        source: resultDetails.recordText
                    }
                }

                // The wheel scrolls it, open over the modal dialog as it is.
                PopupWheelRelay {
                    target: detailsScroll
                    active: resultDetails.visible
                }
            }
            KalventButton {
                objectName: "integrityResultDetailsClose"
                Layout.alignment: Qt.AlignRight
                text: qsTranslate("CaseManager", "Close")
                onClicked: resultDetails.close()
            }
        }
    }
}
