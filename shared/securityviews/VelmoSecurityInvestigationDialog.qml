import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// "Investigate Advanced": the selected text, one of eleven investigations and
// what will be done. A search is never opened here: OPEN closes the dialog and
// hands the prepared link to the host by openRequested. A DNS look-up runs in
// place, asynchronously, and is given up after lookupTimeoutMs.
Popup {
    id: dialog

    required property var securityTools
    property var dialogDesign: null
    property bool dialogDarkTheme: true
    property alias sourceText: sourceArea.text
    property int selectedOption: 0
    property bool suppressSourceRefresh: false
    property bool inputValid: false
    property bool resultError: false
    property bool busy: false
    property int activeRequestId: -1
    property string resultText: ""
    property string lookupQuery: ""
    property string openUrl: ""
    property string previewAction: ""
    property string statusText: ""
    property bool statusError: false
    // How long a DNS look-up may run before the dialog gives it up.
    property int lookupTimeoutMs: 10000

    readonly property bool dnsOperation: selectedOption === 2 || selectedOption === 3
    readonly property var investigationOptions: [
        { "operation": 0, "label": qsTr("Search VirusTotal"), "provider": qsTr("VirusTotal") },
        { "operation": 4, "label": qsTr("Search AbuseIPDB"), "provider": qsTr("AbuseIPDB") },
        { "operation": 5, "label": qsTr("Search URLScan"), "provider": qsTr("URLScan") },
        { "operation": 10, "label": qsTr("Open in Browserling"), "provider": qsTr("Browserling") },
        { "operation": 6, "label": qsTr("Search GreyNoise"), "provider": qsTr("GreyNoise") },
        { "operation": 7, "label": qsTr("Search Shodan"), "provider": qsTr("Shodan") },
        { "operation": 8, "label": qsTr("Search AlienVault OTX"), "provider": qsTr("AlienVault OTX") },
        { "operation": 9, "label": qsTr("Search Hybrid Analysis"), "provider": qsTr("Hybrid Analysis") },
        { "operation": 1, "label": qsTr("Search Google"), "provider": qsTr("Google") },
        { "operation": 2, "label": qsTr("DNS Lookup"), "provider": "" },
        { "operation": 3, "label": qsTr("Reverse DNS"), "provider": "" }
    ]
    readonly property var selectedOptionDefinition: optionForOperation(selectedOption)
    readonly property bool actionEnabled: inputValid && !busy && (dnsOperation ? lookupQuery !== "" : openUrl !== "")

    signal openRequested(string url)

    width: parent ? Math.min(620, parent.width - 32) : 620
    height: parent ? Math.min(712, parent.height - 32) : 712
    x: parent ? Math.max(16, (parent.width - width) / 2) : 0
    y: parent ? Math.max(16, (parent.height - height) / 2) : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    function textSnapshot(text) {
        return text === undefined || text === null ? "" : String(text)
    }

    function valueFrom(object, key) {
        if (object === undefined || object === null)
            return ""
        const value = object[key]
        return value === undefined || value === null ? "" : String(value)
    }

    function optionIndexForOperation(operation) {
        const code = Math.floor(Number(operation))
        if (!isFinite(code))
            return -1
        return investigationOptions.findIndex(option => option.operation === code)
    }

    function optionForOperation(operation) {
        const index = optionIndexForOperation(operation)
        return index >= 0 ? investigationOptions[index] : null
    }

    function ensureOptionVisible(index) {
        const button = optionRepeater.itemAt(index)
        if (!button || optionFlickable.height <= 0)
            return
        const top = button.mapToItem(optionFlickable.contentItem, 0, 0).y
        const bottom = top + button.height
        const largest = Math.max(0, optionFlickable.contentHeight - optionFlickable.height)
        if (top < optionFlickable.contentY)
            optionFlickable.contentY = Math.max(0, top)
        else if (bottom > optionFlickable.contentY + optionFlickable.height)
            optionFlickable.contentY = Math.min(largest, bottom - optionFlickable.height)
    }

    function cancelActiveLookup() {
        lookupTimer.stop()
        busy = false
        if (activeRequestId < 0)
            return
        const requestId = activeRequestId
        activeRequestId = -1
        securityTools.cancelSecurityDnsLookup(requestId)
    }

    function showError(message) {
        resultError = true
        resultText = message
        statusError = true
        statusText = message
    }

    function refreshPreview() {
        cancelActiveLookup()
        openUrl = ""
        lookupQuery = ""
        previewAction = ""
        resultError = false
        statusError = false
        if (sourceText.trim() === "") {
            inputValid = false
            resultError = true
            resultText = qsTr("Enter text to investigate.")
            statusError = true
            statusText = qsTr("Input cannot be empty.")
            return
        }
        const preview = securityTools.securityInvestigationPreview(sourceText, selectedOption)
        if (preview === undefined || preview === null || typeof preview !== "object") {
            inputValid = false
            showError(qsTr("Unable to prepare this investigation."))
            return
        }
        inputValid = preview.valid === true
        previewAction = valueFrom(preview, "action")
        lookupQuery = valueFrom(preview, "query")
        if (!inputValid) {
            const error = valueFrom(preview, "error")
            showError(error !== "" ? error : qsTr("Enter a valid value for this investigation."))
            return
        }
        resultText = valueFrom(preview, "result")
        if (dnsOperation) {
            if (resultText === "")
                resultText = lookupQuery
            statusText = qsTr("DNS queries send this value to the configured resolver.")
            return
        }
        openUrl = resultText
        const provider = selectedOptionDefinition ? selectedOptionDefinition.provider : ""
        if (selectedOption === 10)
            statusText = qsTr("Opening sends this URL to Browserling, whose remote browser may request the target.")
        else if (provider !== "")
            statusText = qsTr("Opening sends this value to %1.").arg(provider)
        else
            statusText = qsTr("Opening sends this value to the selected provider.")
    }

    function refreshEditedSource() {
        if (!suppressSourceRefresh)
            refreshPreview()
    }

    // Focus requests wait for the next turn of the event loop, in order.
    property var pendingFocus: []
    function requestOptionFocus(index) {
        pendingFocus.push(index)
        focusTimer.restart()
    }

    function openInvestigation(text) {
        cancelActiveLookup()
        optionFlickable.contentY = 0
        suppressSourceRefresh = true
        selectedOption = 0
        sourceText = textSnapshot(text)
        suppressSourceRefresh = false
        refreshPreview()
        open()
        requestOptionFocus(0)
    }

    function openPreset(text, option) {
        openInvestigation(text)
        let code = Math.floor(Number(option))
        let index = isFinite(code) ? optionIndexForOperation(code) : -1
        if (index < 0) {
            code = 0
            index = optionIndexForOperation(0)
        }
        selectedOption = code
        refreshPreview()
        requestOptionFocus(index)
        return true
    }

    function runLookup() {
        if (!actionEnabled || !dnsOperation)
            return
        cancelActiveLookup()
        resultError = false
        statusError = false
        statusText = qsTr("DNS lookup in progress...")
        const requestId = Number(securityTools.securityDnsLookup(lookupQuery, selectedOption === 3))
        if (!isFinite(requestId) || requestId < 0) {
            activeRequestId = -1
            busy = false
            showError(qsTr("Unable to start DNS lookup."))
            return
        }
        activeRequestId = requestId
        busy = true
        lookupTimer.restart()
    }

    function finishLookup(requestId, result) {
        if (activeRequestId < 0 || Number(requestId) !== activeRequestId)
            return
        lookupTimer.stop()
        activeRequestId = -1
        busy = false
        const valid = result !== undefined && result !== null && typeof result === "object" && result.valid === true
        inputValid = true
        resultError = !valid
        statusError = !valid
        const text = valueFrom(result, valid ? "result" : "error")
        resultText = text !== "" ? text : valid ? qsTr("No DNS records found.") : qsTr("DNS lookup failed.")
        statusText = valid ? qsTr("DNS lookup completed. Queries are sent to the configured resolver.")
                           : qsTr("DNS lookup failed. You can correct the input and run it again.")
    }

    function activatePrimaryAction() {
        if (!actionEnabled)
            return
        if (dnsOperation) {
            runLookup()
            return
        }
        const url = openUrl
        close()
        openRequested(url)
    }

    onClosed: cancelActiveLookup()

    VelmoSecurityDialogPalette {
        id: colours
        design: dialog.dialogDesign
        darkTheme: dialog.dialogDarkTheme
    }

    Timer {
        id: focusTimer
        interval: 0
        onTriggered: {
            const requests = dialog.pendingFocus
            dialog.pendingFocus = []
            for (const index of requests) {
                const button = optionRepeater.itemAt(index)
                if (button) {
                    button.forceActiveFocus()
                    dialog.ensureOptionVisible(index)
                }
            }
        }
    }

    Timer {
        id: lookupTimer
        interval: dialog.lookupTimeoutMs
        repeat: false
        onTriggered: {
            if (dialog.activeRequestId < 0)
                return
            const requestId = dialog.activeRequestId
            dialog.activeRequestId = -1
            dialog.busy = false
            dialog.securityTools.cancelSecurityDnsLookup(requestId)
            dialog.resultError = true
            dialog.resultText = qsTr("DNS lookup timed out.")
            dialog.statusError = true
            dialog.statusText = qsTr("DNS lookup timed out. You can run it again.")
        }
    }

    Connections {
        target: dialog.securityTools
        function onSecurityDnsLookupFinished(requestId, result) {
            dialog.finishLookup(requestId, result)
        }
    }

    Overlay.modal: Rectangle {
        color: colours.overlayColor
        radius: 14
        antialiasing: true
    }

    background: Rectangle {
        radius: 14
        color: colours.backgroundColor
        border.width: 1
        border.color: colours.borderColor
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 18
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: qsTr("Investigate Advanced")
                color: colours.titleTextColor
                font.pixelSize: 17
                font.bold: true
                elide: Text.ElideRight
            }

            Text {
                text: qsTr("Selected text")
                color: colours.labelTextColor
                font.pixelSize: 12
                font.bold: true
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 86
                radius: 8
                color: colours.inputBackgroundColor
                border.width: 1
                border.color: sourceArea.editor.activeFocus ? colours.activeBorderColor : colours.inputBorderColor
                clip: true

                VelmoSecurityTextArea {
                    id: sourceArea
                    objectName: "sourceArea"
                    anchors.fill: parent
                    anchors.margins: 1
                    clipboardCopyAllowed: dialog.securityTools.canCopy
                    clipboardPasteAllowed: dialog.securityTools.canPaste
                    color: colours.inputTextColor
                    backgroundColor: "transparent"
                    design: dialog.dialogDesign
                    darkTheme: dialog.dialogDarkTheme
                    onTextChanged: dialog.refreshEditedSource()
                }
            }

            Text {
                objectName: "statusLine"
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                text: dialog.statusText
                opacity: text === "" ? 0 : 1
                font.pixelSize: 11
                font.bold: dialog.statusError
                color: dialog.statusError ? colours.errorColor : dialog.busy ? colours.warningColor
                                                                             : colours.mutedTextColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Text {
                text: qsTr("Investigation")
                color: colours.labelTextColor
                font.pixelSize: 12
                font.bold: true
            }

            Item {
                id: optionViewport
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: optionGrid.implicitHeight
                Layout.maximumHeight: optionGrid.implicitHeight
                Layout.minimumHeight: 30
                clip: true

                Flickable {
                    id: optionFlickable
                    objectName: "optionFlickable"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: optionScrollBar.visible ? optionScrollBar.left : parent.right
                    anchors.rightMargin: optionScrollBar.visible ? 2 : 0
                    contentWidth: width
                    contentHeight: optionGrid.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    boundsMovement: Flickable.StopAtBounds
                    flickableDirection: Flickable.VerticalFlick
                    interactive: contentHeight > height + 1
                    clip: true

                    ButtonGroup {
                        id: optionGroup
                    }

                    GridLayout {
                        id: optionGrid
                        width: optionFlickable.width
                        columns: 2
                        columnSpacing: 12
                        rowSpacing: 2

                        Repeater {
                            id: optionRepeater
                            model: dialog.investigationOptions
                            delegate: VelmoSecurityRadioButton {
                                required property int index
                                required property var modelData
                                objectName: "option" + modelData.operation
                                dialogPalette: colours
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 30
                                text: modelData.label
                                ButtonGroup.group: optionGroup
                                checked: dialog.selectedOption === modelData.operation
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        Qt.callLater(dialog.ensureOptionVisible, index)
                                }
                                onClicked: {
                                    dialog.selectedOption = modelData.operation
                                    dialog.refreshPreview()
                                }
                            }
                        }
                    }
                }

                VelmoSecurityScrollBar {
                    id: optionScrollBar
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    target: optionFlickable
                    trackColor: colours.scrollTrackColor
                    trackBorderColor: colours.scrollTrackBorderColor
                    thumbColor: colours.scrollThumbColor
                    thumbHoverColor: colours.scrollThumbHoverColor
                    thumbPressedColor: colours.radioAccentColor
                    thumbBorderColor: colours.scrollTrackBorderColor
                    thumbHoverBorderColor: colours.activeBorderColor
                    thumbPressedBorderColor: colours.activeBorderColor
                }
            }

            Text {
                text: qsTr("Preview / Result")
                color: colours.labelTextColor
                font.pixelSize: 12
                font.bold: true
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 86
                Layout.preferredHeight: 86
                radius: 8
                color: colours.inputBackgroundColor
                border.width: 1
                border.color: dialog.resultError ? colours.errorColor : colours.inputBorderColor
                clip: true

                VelmoSecurityTextArea {
                    id: resultArea
                    objectName: "resultArea"
                    anchors.fill: parent
                    anchors.margins: 1
                    readOnly: true
                    text: dialog.resultText
                    clipboardCopyAllowed: dialog.securityTools.canCopy
                    clipboardPasteAllowed: false
                    color: dialog.resultError ? colours.errorColor : colours.inputTextColor
                    backgroundColor: "transparent"
                    design: dialog.dialogDesign
                    darkTheme: dialog.dialogDarkTheme
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }
                VelmoSecurityDialogButton {
                    objectName: "cancelButton"
                    dialogPalette: colours
                    text: qsTr("CANCEL")
                    onClicked: dialog.close()
                }
                VelmoSecurityDialogButton {
                    id: actionButton
                    objectName: "actionButton"
                    dialogPalette: colours
                    primary: true
                    text: dialog.dnsOperation ? qsTr("RUN") : qsTr("OPEN")
                    enabled: dialog.actionEnabled
                    onClicked: dialog.activatePrimaryAction()
                }
            }
        }

        // Inside the dialog: window shortcuts outside a modal pop-up are blocked.
        // The editable source field keeps Return and Enter as line breaks.
        Shortcut {
            sequence: "Return"
            enabled: dialog.visible && actionButton.enabled && !sourceArea.editor.activeFocus
            onActivated: dialog.activatePrimaryAction()
        }
        Shortcut {
            sequence: "Enter"
            enabled: dialog.visible && actionButton.enabled && !sourceArea.editor.activeFocus
            onActivated: dialog.activatePrimaryAction()
        }
    }
}
