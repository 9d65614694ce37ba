import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts

// The advanced dialog of the selected-text security tools: the text to work
// on, the options of one of six modes and the result of the chosen option,
// computed again at every change. OK copies the result; with "Extract
// Indicators" the indicators can be copied or exported to a CSV file. Every
// result comes from the facade; outcomes are reported by signals.
Popup {
    id: dialog

    required property var securityTools
    property var dialogDesign: null
    property bool dialogDarkTheme: true
    property string transformMode: "copy"
    property alias sourceText: sourceArea.text
    property string resultText: ""
    property bool resultValid: true
    property bool timeInputValid: true
    property int selectedOption: 0
    property string timeLocale: Qt.locale().name
    property int dateOrderOverride: 0
    property bool timeOptionAuto: true
    property bool suppressSourceRefresh: false
    property var timeInfo: ({})
    property var analysisResult: ({})

    readonly property var currentTimeFormatIds: [5, 0, 6, 1, 2, 7, 3, 4]
    readonly property int currentTimeFormatId: selectedOption >= 0 && selectedOption < 8
                                               ? currentTimeFormatIds[selectedOption] : -1
    readonly property bool currentTimeShowsMilliseconds: [0, 1, 2, 4, 7].indexOf(currentTimeFormatId) >= 0
    readonly property bool showDateOrderChoices: transformMode === "time" && timeInfo.valid === true
                                                 && timeInfo.inputKind === "dateTime"
                                                 && timeInfo.dateOrderAmbiguous === true
    readonly property bool extractIndicatorsSelected: transformMode === "analyze" && selectedOption === 0
    readonly property bool indicatorActionsReady: extractIndicatorsSelected && resultValid
                                                  && Number(analysisResult.count || 0) > 0
    readonly property string effectiveMode: ["copy", "time", "decode", "currentTime", "analyze"].indexOf(
                                                transformMode) >= 0 ? transformMode : "hash"
    readonly property var optionLabels: ({
            "copy": [qsTr("Copy Defanged"), qsTr("Copy Refanged"), qsTr("Copy Normalized"),
                qsTr("Copy Without Spaces")],
            "time": [qsTr("Unix Seconds → Local Time"), qsTr("Unix Seconds → UTC"),
                qsTr("Unix Milliseconds → Local Time"), qsTr("Unix Milliseconds → UTC"),
                qsTr("Date/Time → Unix Seconds"), qsTr("Date/Time → Unix Milliseconds"), qsTr("Convert to UTC"),
                qsTr("Convert to Local Time")],
            "decode": [qsTr("Decode Base64"), qsTr("Encode Base64"), qsTr("URL Decode"), qsTr("URL Encode"),
                qsTr("Decode Hex"), qsTr("Encode Hex")],
            "currentTime": [qsTr("Local Date/Time"), qsTr("Local Date/Time with Milliseconds"),
                qsTr("UTC Date/Time"), qsTr("UTC Date/Time with Milliseconds"), qsTr("ISO 8601 UTC"),
                qsTr("ISO 8601 Local"), qsTr("Unix Seconds"), qsTr("Unix Milliseconds")],
            "analyze": [qsTr("Extract Indicators"), qsTr("Identify Text Type"), qsTr("Decode JWT")],
            "hash": [qsTr("Copy MD5"), qsTr("Copy SHA-1"), qsTr("Copy SHA-256"), qsTr("Copy SHA-512")]
        })[effectiveMode]
    readonly property string dialogTitle: ({
            "copy": qsTr("Copy Advanced"),
            "time": qsTr("Time Advanced"),
            "decode": qsTr("Decode / Encode Advanced"),
            "currentTime": qsTr("Current Time Advanced"),
            "analyze": qsTr("Analyze Advanced"),
            "hash": qsTr("Hash Advanced")
        })[effectiveMode]
    readonly property string sourceLabel: effectiveMode === "copy" || effectiveMode === "time"
                                          ? qsTr("Selected text")
                                          : effectiveMode === "currentTime" ? "" : qsTr("Input text")
    readonly property bool hasSourceInput: transformMode !== "currentTime"

    signal copySucceeded
    signal actionSucceeded(string message)
    signal actionErrorRequested(string message)

    width: parent ? Math.min(620, parent.width - 32) : 620
    height: parent ? Math.min(560, parent.height - 32) : 560
    x: parent ? Math.max(16, (parent.width - width) / 2) : 0
    y: parent ? Math.max(16, (parent.height - height) / 2) : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    function textSnapshot(text) {
        return text === undefined || text === null ? "" : String(text)
    }

    function reportError(message, fallbackMessage) {
        actionErrorRequested(message === undefined || message === null || String(message) === ""
                             ? fallbackMessage : String(message))
    }

    // The mode's operation on the source text with an option index.
    function modeOperation(option) {
        switch (effectiveMode) {
        case "copy":
            return securityTools.securityTextTransformResult(sourceText, option)
        case "decode":
            return securityTools.securityDecodeEncodeTransform(sourceText, option)
        case "analyze":
            return securityTools.securityAnalyzeTransform(sourceText, option)
        default:
            return securityTools.securityHashTransform(sourceText, option)
        }
    }

    function timeOperation(text, option, dateOrder) {
        return securityTools.securityTimeTransform(text, option, timeLocale, dateOrder)
    }

    function refreshResult() {
        timeInfo = {}
        analysisResult = {}
        let answer
        if (effectiveMode === "currentTime") {
            timeInputValid = true
            resultText = textSnapshot(securityTools.securityCurrentTime(currentTimeFormatId))
            resultValid = resultText !== ""
            return
        }
        if (effectiveMode === "time") {
            answer = timeOperation(sourceText, selectedOption, dateOrderOverride)
            timeInputValid = !!answer && answer.valid === true
            if (!timeInputValid && !(answer && answer.errorCode === "selection_too_large")) {
                for (let operation = 0; operation < 8; ++operation) {
                    const probe = timeOperation(sourceText, operation, dateOrderOverride)
                    if (probe && probe.valid === true) {
                        timeInputValid = true
                        break
                    }
                }
            }
            if (answer && answer.valid === true)
                timeInfo = answer
        } else {
            timeInputValid = true
            answer = modeOperation(selectedOption)
            if (effectiveMode === "analyze" && answer && typeof answer === "object")
                analysisResult = answer
        }
        if (answer && typeof answer === "object" && answer.valid !== undefined) {
            resultValid = answer.valid === true
            resultText = textSnapshot(resultValid ? answer.result : answer.error)
        } else {
            resultValid = answer !== undefined && answer !== null
            resultText = textSnapshot(answer)
        }
    }

    function suggestedTimeOption(text) {
        const probe = operation => timeOperation(text, operation, 0)
        if (probe(4).valid === true)
            return 4
        const seconds = probe(0)
        if (seconds.valid === true && seconds.recommended === true)
            return 0
        const milliseconds = probe(2)
        if (milliseconds.valid === true && milliseconds.recommended === true)
            return 2
        if (seconds.valid === true && milliseconds.valid === true
                && (seconds.unixUnitAmbiguous === true || milliseconds.unixUnitAmbiguous === true)) {
            let digits = textSnapshot(text).trim()
            if (digits.startsWith("+") || digits.startsWith("-"))
                digits = digits.substring(1)
            return digits.length >= 11 ? 2 : 0
        }
        if (seconds.valid === true)
            return 0
        if (milliseconds.valid === true)
            return 2
        return -1
    }

    function refreshEditedSource() {
        if (suppressSourceRefresh)
            return
        if (transformMode === "time" && timeOptionAuto) {
            const suggestion = suggestedTimeOption(sourceText)
            if (suggestion >= 0)
                selectedOption = suggestion
        }
        refreshResult()
    }

    function timeInformationText() {
        const info = timeInfo
        if (info.valid !== true)
            return ""
        const text = key => textSnapshot(info[key])
        const parts = []
        parts.push((info.inputKind === "dateTime" ? qsTr("Interpreted as %1") : qsTr("Detected %1"))
                   .arg(text("interpretation")))
        if (text("detectedFormat") !== "" && text("detectedFormat") !== text("interpretation"))
            parts.push(qsTr("Format %1").arg(text("detectedFormat")))
        if (info.localeRelevant === true && text("locale") !== "")
            parts.push(qsTr("Locale %1").arg(text("locale")))
        if (text("dateOrder") !== "")
            parts.push(text("dateOrder"))
        if (text("timeZone") !== "")
            parts.push(qsTr("Time zone %1").arg(text("timeZone")))
        if (text("alternatives") !== "" && (info.dateOrderAmbiguous === true || info.unixUnitAmbiguous === true
                                            || info.timeTransitionAmbiguous === true))
            parts.push(text("alternatives"))
        return parts.join("  \u00B7  ")
    }

    // Focus requests wait for the next turn of the event loop, in order.
    property var pendingFocus: []
    function requestOptionFocus(index) {
        pendingFocus.push(index)
        focusTimer.restart()
    }

    function openMode(mode, text) {
        transformMode = mode
        sourceText = textSnapshot(text)
        selectedOption = 0
        refreshResult()
        open()
        requestOptionFocus(0)
    }

    function openCopy(text) {
        openMode("copy", text)
    }

    function openDecode(text) {
        openMode("decode", text)
    }

    function openHash(text) {
        openMode("hash", text)
    }

    function openAnalyze(text) {
        openMode("analyze", text)
    }

    function openCurrentTime() {
        openMode("currentTime", "")
    }

    function openTime(text, localeName) {
        transformMode = "time"
        timeLocale = localeName === undefined || localeName === null ? Qt.locale().name : String(localeName)
        dateOrderOverride = 0
        timeOptionAuto = true
        suppressSourceRefresh = true
        sourceText = textSnapshot(text)
        const suggestion = suggestedTimeOption(sourceText)
        selectedOption = suggestion >= 0 ? suggestion : 0
        suppressSourceRefresh = false
        refreshResult()
        open()
        requestOptionFocus(selectedOption)
    }

    function openPreset(mode, text, option, localeName) {
        const name = mode === undefined || mode === null ? "" : String(mode)
        switch (name) {
        case "copy":
            openCopy(text)
            break
        case "time":
            openTime(text, localeName)
            break
        case "decode":
            openDecode(text)
            break
        case "hash":
            openHash(text)
            break
        case "analyze":
            openAnalyze(text)
            break
        default:
            return false
        }
        let index = Math.floor(Number(option))
        if (!isFinite(index) || index < 0 || index >= optionLabels.length)
            index = 0
        selectedOption = index
        if (name === "time")
            timeOptionAuto = false
        refreshResult()
        requestOptionFocus(index)
        return true
    }

    function copyToClipboard(text) {
        if (securityTools.setClipboardText(text)) {
            close()
            copySucceeded()
        } else {
            actionErrorRequested(qsTr("Unable to copy the result to the clipboard."))
        }
    }

    function acceptResult() {
        if (!resultValid) {
            reportError(resultText, qsTr("The Security action failed."))
            return
        }
        if (!securityTools.canCopy) {
            actionErrorRequested(qsTr("Clipboard access is disabled by policy."))
            return
        }
        copyToClipboard(resultText)
    }

    function copyIndicatorResult(fieldName) {
        const none = qsTr("No indicators are available to copy.")
        if (!indicatorActionsReady) {
            reportError(resultText, none)
            return
        }
        if (!securityTools.canCopy) {
            actionErrorRequested(qsTr("Clipboard access is disabled by policy."))
            return
        }
        const value = textSnapshot(analysisResult[fieldName])
        if (value === "") {
            actionErrorRequested(none)
            return
        }
        copyToClipboard(value)
    }

    function beginIndicatorsCsvExport() {
        if (!indicatorActionsReady) {
            reportError(resultText, qsTr("No indicators are available to export."))
            return
        }
        const proposed = securityTools.securityIndicatorsExportDefaultUrl()
        const folder = String(proposed).replace(/\/[^/]*$/, "")
        if (folder !== "")
            saveDialog.currentFolder = folder
        saveDialog.selectedFile = proposed
        saveDialog.open()
    }

    function finishIndicatorsCsvExport(destination) {
        const answer = securityTools.securitySaveIndicatorsCsv(sourceText, destination)
        if (answer && answer.valid === true) {
            close()
            actionSucceeded(qsTr("Exported"))
            return
        }
        reportError(answer ? answer.error : "", qsTr("Unable to export the CSV file."))
    }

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
                if (button)
                    button.forceActiveFocus()
            }
        }
    }

    Timer {
        id: currentTimeTimer
        running: dialog.visible && dialog.transformMode === "currentTime"
        repeat: true
        interval: dialog.currentTimeShowsMilliseconds ? 100 : 1000
        onTriggered: dialog.refreshResult()
    }

    FileDialog {
        id: saveDialog
        objectName: "indicatorsSaveDialog"
        title: qsTr("Export Indicators CSV")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: [qsTr("CSV files (*.csv)"), qsTr("All files (*)")]
        onAccepted: dialog.finishIndicatorsCsvExport(selectedFile)
        onRejected: Qt.callLater(() => exportButton.forceActiveFocus())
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
                text: dialog.dialogTitle
                color: colours.titleTextColor
                font.pixelSize: 17
                font.bold: true
                elide: Text.ElideRight
            }

            Text {
                Layout.fillWidth: true
                visible: dialog.hasSourceInput
                text: dialog.sourceLabel
                color: colours.labelTextColor
                font.pixelSize: 12
                font.bold: true
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 86
                visible: dialog.hasSourceInput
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
                id: timeInformation
                objectName: "timeInformation"
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                visible: dialog.transformMode === "time"
                text: !dialog.timeInputValid ? qsTr("Unrecognized date/time format")
                                             : dialog.timeInfo.valid === true ? dialog.timeInformationText() : ""
                opacity: text === "" ? 0 : 1
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.pixelSize: dialog.timeInputValid ? 11 : 12
                font.bold: !dialog.timeInputValid
                color: !dialog.timeInputValid ? colours.errorColor
                     : (dialog.timeInfo.dateOrderAmbiguous === true || dialog.timeInfo.unixUnitAmbiguous === true
                        || dialog.timeInfo.timeTransitionAmbiguous === true) ? colours.warningColor
                     : colours.mutedTextColor
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                visible: dialog.showDateOrderChoices
                spacing: 10

                Text {
                    text: qsTr("Date order")
                    color: colours.labelTextColor
                    font.pixelSize: 11
                    font.bold: true
                }

                ButtonGroup {
                    id: dateOrderGroup
                }

                Repeater {
                    model: [qsTr("Auto"), qsTr("DD/MM"), qsTr("MM/DD")]
                    delegate: VelmoSecurityRadioButton {
                        required property int index
                        required property string modelData
                        objectName: "dateOrder" + index
                        dialogPalette: colours
                        ringSize: 16
                        dotSize: 7
                        captionGap: 8
                        captionPixelSize: 11
                        Layout.preferredHeight: 28
                        text: modelData
                        ButtonGroup.group: dateOrderGroup
                        checked: dialog.dateOrderOverride === index
                        onClicked: {
                            dialog.dateOrderOverride = index
                            dialog.refreshResult()
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            Text {
                text: qsTr("Transformation")
                color: colours.labelTextColor
                font.pixelSize: 12
                font.bold: true
            }

            ButtonGroup {
                id: optionGroup
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 2

                Repeater {
                    id: optionRepeater
                    model: dialog.optionLabels
                    delegate: VelmoSecurityRadioButton {
                        required property int index
                        required property string modelData
                        objectName: "option" + index
                        dialogPalette: colours
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 30
                        text: modelData
                        ButtonGroup.group: optionGroup
                        checked: dialog.selectedOption === index
                        onClicked: {
                            if (dialog.transformMode === "time")
                                dialog.timeOptionAuto = false
                            dialog.selectedOption = index
                            dialog.refreshResult()
                        }
                    }
                }
            }

            Text {
                text: qsTr("Result")
                color: colours.labelTextColor
                font.pixelSize: 12
                font.bold: true
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 86
                radius: 8
                color: colours.inputBackgroundColor
                border.width: 1
                border.color: dialog.resultValid ? colours.inputBorderColor : colours.errorColor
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
                    color: dialog.resultValid ? colours.inputTextColor : colours.errorColor
                    backgroundColor: "transparent"
                    design: dialog.dialogDesign
                    darkTheme: dialog.dialogDarkTheme
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                visible: dialog.extractIndicatorsSelected
                spacing: 8

                VelmoSecurityDialogButton {
                    id: copyAllButton
                    objectName: "copyAllButton"
                    dialogPalette: colours
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    captionPixelSize: 11
                    text: qsTr("COPY ALL")
                    enabled: dialog.indicatorActionsReady && dialog.securityTools.canCopy
                    onClicked: dialog.copyIndicatorResult("copyAll")
                }
                VelmoSecurityDialogButton {
                    objectName: "copyDefangedButton"
                    dialogPalette: colours
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    captionPixelSize: 11
                    text: qsTr("COPY DEFANGED")
                    enabled: dialog.indicatorActionsReady && dialog.securityTools.canCopy
                    onClicked: dialog.copyIndicatorResult("copyDefanged")
                }
                VelmoSecurityDialogButton {
                    id: exportButton
                    objectName: "exportButton"
                    dialogPalette: colours
                    primary: true
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    captionPixelSize: 11
                    text: qsTr("EXPORT CSV...")
                    enabled: dialog.indicatorActionsReady
                    onClicked: dialog.beginIndicatorsCsvExport()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                spacing: 8

                Text {
                    objectName: "policyNote"
                    Layout.fillWidth: true
                    text: dialog.securityTools.canCopy ? ""
                        : dialog.extractIndicatorsSelected
                          ? qsTr("Clipboard access is disabled; CSV export remains available.")
                          : qsTr("Clipboard access is disabled by policy.")
                    color: colours.mutedTextColor
                    font.pixelSize: 11
                    elide: Text.ElideRight
                }
                VelmoSecurityDialogButton {
                    objectName: "cancelButton"
                    dialogPalette: colours
                    text: qsTr("CANCEL")
                    onClicked: dialog.close()
                }
                VelmoSecurityDialogButton {
                    id: okButton
                    objectName: "okButton"
                    dialogPalette: colours
                    primary: true
                    visible: !dialog.extractIndicatorsSelected
                    text: qsTr("OK")
                    enabled: visible && dialog.resultValid && dialog.securityTools.canCopy
                    onClicked: dialog.acceptResult()
                }
            }
        }

        // Inside the dialog: window shortcuts outside a modal pop-up are blocked.
        Shortcut {
            sequence: "Return"
            enabled: dialog.visible && okButton.enabled && !sourceArea.editor.activeFocus && !saveDialog.visible
            onActivated: dialog.acceptResult()
        }
        Shortcut {
            sequence: "Enter"
            enabled: dialog.visible && okButton.enabled && !sourceArea.editor.activeFocus && !saveDialog.visible
            onActivated: dialog.acceptResult()
        }
        Shortcut {
            sequence: "Return"
            enabled: dialog.visible && dialog.extractIndicatorsSelected && copyAllButton.enabled
                     && !sourceArea.editor.activeFocus && !saveDialog.visible
            onActivated: dialog.copyIndicatorResult("copyAll")
        }
        Shortcut {
            sequence: "Enter"
            enabled: dialog.visible && dialog.extractIndicatorsSelected && copyAllButton.enabled
                     && !sourceArea.editor.activeFocus && !saveDialog.visible
            onActivated: dialog.copyIndicatorResult("copyAll")
        }
    }
}
