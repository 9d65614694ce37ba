import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvent.Acquisition 1.0
import Quorvex.Display
import "." as KalventUi
import "PopupStack.js" as PopupStack

// Prepares a live acquisition of an Android device (mobile mode) or a recording
// of a screen, a screen region or an application window (screenCaptureMode). A
// screen start stays open until the controller reports its outcome; a failed one
// keeps the choices and the same record for a retry.
Popup {
    id: form
    objectName: "mobileAcquisitionForm"

    property bool screenCaptureMode: false
    property var captureSources: []
    property rect captureRegion: Qt.rect(0, 0, 0, 0)
    property bool screenStartPending: false
    property int labelWidth: 132
    property int formGap: 4
    property int fieldHeight: 32
    property int optionRowHeight: 26
    property int fieldWidth: screenCaptureMode ? Math.min(360, width - 548) : 360
    readonly property int recordMode: screenCaptureMode ? recordModeBox.currentIndex : 0
    readonly property var deviceList: controller.deviceManager.devices
    // Why no device could be listed (adb missing or failing), or empty.
    readonly property string deviceListError: screenCaptureMode || controller.deviceManager.listError === undefined
                                              ? "" : controller.deviceManager.listError
    readonly property bool sourceListed: sourceBox.currentIndex >= 0
                                         && sourceBox.currentIndex < (screenCaptureMode ? captureSources.length
                                                                                        : deviceList.length)
    // A window listed without its process cannot be recorded (sourceRecordable).
    readonly property bool sourceSelected: sourceListed
                                           && (!screenCaptureMode || sourceRecordable(captureSources[sourceBox.currentIndex]))
    // The chosen region in the screen's pixels, as the acquisition records it.
    readonly property rect captureRegionPixels: {
        if (captureRegion.width <= 0 || !sourceListed || !screenCaptureMode)
            return Qt.rect(0, 0, 0, 0)
        const screens = Qt.application.screens
        const index = captureSources[sourceBox.currentIndex].screenIndex
        const screen = index >= 0 && index < screens.length ? screens[index] : null
        const ratio = screen && screen.devicePixelRatio > 0 ? screen.devicePixelRatio : 1
        return Qt.rect(Math.round(captureRegion.x * ratio), Math.round(captureRegion.y * ratio),
                       Math.round(captureRegion.width * ratio), Math.round(captureRegion.height * ratio))
    }
    readonly property bool canStart: !screenStartPending
                                     && (!screenCaptureMode
                                         || (sourceSelected && (recordMode !== 1 || captureRegion.width > 0)))
    readonly property bool videoRecordingAvailable: Style.isMac || controller.screenRecordingSupported()

    // Why a window without its process id cannot be chosen.
    // The property's name in its own direction inside a right-to-left text.
    readonly property string unrecordableWindowText:
        qsTr("This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.")
        .arg(DisplayValues.leftToRight("_NET_WM_PID"))

    signal onOk

    function getAcquisition() {
        return acquisition
    }

    function mainWindow() {
        return typeof kalventWindow !== "undefined" ? kalventWindow : null
    }

    function screenStartFailed(message) {
        screenStartPending = false
        const window = mainWindow()
        if (window)
            PopupStack.giveWay(form, window.showMessage(qsTr("ACQUISITION COULD NOT START"), message))
    }

    function refreshCaptureSources() {
        // The box itself: the mode's binding may not have followed it yet.
        const windows = recordModeBox.currentIndex === 2
        captureRegion = Qt.rect(0, 0, 0, 0)
        captureSources = controller.screenCaptureSources(windows)
        sourceBox.currentIndex = windows || captureSources.length === 0 ? -1 : 0
    }

    // Monitors, and windows that name their process, can be recorded.
    function sourceRecordable(entry) {
        return !!entry && entry.recordable !== false
    }

    function sourceText(entry) {
        if (!entry)
            return ""
        if (screenCaptureMode && recordMode === 2)
            return sourceRecordable(entry) ? entry.displayName
                                           : qsTr("%1 (cannot be recorded)").arg(entry.displayName)
        return entry.name
    }

    function chooseRegion() {
        if (!sourceSelected)
            return
        const component = Qt.createComponent("qrc:/ScreenRegionSelector.qml")
        if (component.status !== Component.Ready) {
            console.warn("Failed to load ScreenRegionSelector.qml:", component.errorString())
            return
        }
        const regionSelector = component.createObject(form, {
                                                          "screenIndex": captureSources[sourceBox.currentIndex].screenIndex
                                                      })
        if (!regionSelector)
            return
        regionSelector.selected.connect(function (region) {
            form.captureRegion = region
            regionSelector.destroy()
        })
        regionSelector.cancelled.connect(function () {
            regionSelector.destroy()
        })
        regionSelector.showForSelection()
    }

    function start() {
        if (screenCaptureMode) {
            if (screenStartPending || !canStart)
                return
            if (!controller.configureScreenCapture(acquisition, recordMode, captureSources[sourceBox.currentIndex],
                                                   captureRegion)) {
                screenStartFailed(qsTr("The selected window is unavailable. Select another application."))
                return
            }
            screenStartPending = true
            onOk()
            // The start's busy pop-up takes the form's place; the form stays
            // for a start that fails, and closes once the start succeeds.
            const window = mainWindow()
            if (window && window.spinner && screenStartPending)
                PopupStack.giveWay(form, window.spinner)
            return
        }
        if (sourceBox.currentText.length === 0) {
            const window = mainWindow()
            if (window)
                PopupStack.giveWay(form, window.showMessage(qsTr("ATTENTION"),
                                                            form.deviceListError !== "" ? form.deviceListError
                                                                                        : qsTr("Please select device!")))
            return
        }
        acquisition.device = sourceBox.currentText
        controller.deviceManager.device = deviceList[sourceBox.currentIndex]
        // The form is closed first, so that what the confirmation starts (a
        // busy pop-up, a long job) never has the form open under it; the
        // handler still reads the form, which its owner destroys only later.
        close()
        onOk()
    }

    // Where the desktop cannot be recorded the unchecked box is what happens.
    Acquisition {
        id: acquisition
        type: form.screenCaptureMode ? 3 : 1
        doVideoRecording: form.screenCaptureMode || form.videoRecordingAvailable
    }

    Connections {
        target: form.screenCaptureMode ? controller : null
        ignoreUnknownSignals: true
        function onScreenAcquisitionStartupFinished(candidate, started, message) {
            if (!form.screenStartPending || candidate !== acquisition)
                return
            form.screenStartPending = false
            if (started)
                form.close()
            else
                form.screenStartFailed(message)
        }
    }

    parent: Overlay.overlay
    width: parent ? Math.min(900, parent.width - (screenCaptureMode ? 32 : 128)) : 900
    height: screenCaptureMode ? 470 : 420
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.NoAutoClose

    Component.onCompleted: {
        if (screenCaptureMode)
            refreshCaptureSources()
        else
            sourceBox.currentIndex = deviceList.length > 0 ? 0 : -1
    }
    onDeviceListChanged: {
        if (!screenCaptureMode)
            sourceBox.currentIndex = deviceList.length > 0 ? 0 : -1
    }

    background: Rectangle {
        radius: 14
        color: "#10233C"
        border.width: 1
        border.color: "#42699A"
    }

    contentItem: ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: form.formGap

        Text {
            Layout.bottomMargin: 8
            text: form.screenCaptureMode ? qsTr("NEW SCREEN ACQUISITION") : qsTr("NEW ANDROID MOBILE LIVE ACQUISITION (BETA)")
            font.pointSize: 20
            font.bold: true
            color: "#EAF2FF"
        }

        RowLayout {
            spacing: 16
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                Layout.preferredWidth: form.labelWidth + form.fieldWidth + 52
                Layout.alignment: Qt.AlignTop
                spacing: form.formGap

                RowLayout {
                    Layout.preferredHeight: form.fieldHeight + 4
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Acquisition ID")
                    }
                    KalventUi.KalventTextField {
                        objectName: "screenAcquisitionIdField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        enabled: false
                        placeholderText: qsTr("type in Acquisition ID")
                        text: acquisition.uid
                        onTextEdited: acquisition.uid = text
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight + 4
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Investigator")
                    }
                    KalventUi.KalventTextField {
                        objectName: "screenInvestigatorField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        enabled: false
                        placeholderText: qsTr("type in Investigator")
                        text: acquisition.investigator
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight + 4
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Acquisition Name")
                    }
                    KalventUi.KalventTextField {
                        objectName: "screenNameField"
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: form.fieldHeight
                        placeholderText: qsTr("type in Acquisition Name")
                        text: acquisition.name
                        onTextChanged: acquisition.name = text
                    }
                }
                RowLayout {
                    Layout.preferredHeight: 79
                    KalventUi.KalventText {
                        Layout.preferredWidth: form.labelWidth
                        Layout.alignment: Qt.AlignTop
                        text: qsTr("Description")
                    }
                    KalventUi.TextArea {
                        Layout.preferredWidth: form.fieldWidth
                        Layout.preferredHeight: 75
                        wrapMode: TextEdit.Wrap
                        placeholderText: qsTr("type in Comment")
                        text: acquisition.comment
                        onTextChanged: {
                            if (acquisition.comment !== text)
                                acquisition.comment = text
                        }
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight + 4
                    visible: form.screenCaptureMode
                    KalventUi.KalventText {
                        objectName: "screenCaptureModeLabel"
                        Layout.preferredWidth: form.labelWidth
                        text: qsTr("Record")
                    }
                    KalventUi.ComboBox {
                        id: recordModeBox
                        objectName: "screenCaptureMode"
                        Layout.minimumWidth: 100
                        Layout.fillWidth: true
                        Layout.preferredHeight: form.fieldHeight
                        model: [qsTr("Entire screen"), qsTr("Screen region"), qsTr("Application window")]
                        currentIndex: 0
                        onCurrentIndexChanged: {
                            if (form.screenCaptureMode)
                                form.refreshCaptureSources()
                        }
                    }
                    KalventUi.KalventButton {
                        objectName: "screenSelectRegionButton"
                        Layout.preferredWidth: 120
                        Layout.preferredHeight: form.fieldHeight
                        visible: form.recordMode === 1
                        enabled: form.sourceSelected
                        text: form.captureRegion.width > 0 ? qsTr("Change region") : qsTr("Select region")
                        onClicked: form.chooseRegion()
                    }
                }
                RowLayout {
                    Layout.preferredHeight: form.fieldHeight + 4
                    KalventUi.KalventText {
                        id: sourceLabel
                        objectName: "screenCaptureSourceLabel"
                        Layout.preferredWidth: form.labelWidth
                        text: form.screenCaptureMode ? qsTr("Capture source") : qsTr("Compatible mobile device")

                        // Cut by the label column: whole in a tool tip.
                        HoverHandler {
                            id: sourceLabelHover
                        }
                        KalventUi.RRToolTip {
                            objectName: "screenCaptureSourceLabelToolTip"
                            text: sourceLabel.text
                            visible: sourceLabelHover.hovered && sourceLabel.truncated
                        }
                    }
                    KalventUi.ComboBox {
                        id: sourceBox
                        objectName: "screenCaptureSource"
                        Layout.preferredWidth: form.fieldWidth - 36
                        Layout.preferredHeight: form.fieldHeight
                        model: form.screenCaptureMode ? form.captureSources : form.deviceList
                        textRole: form.screenCaptureMode && form.recordMode === 2 ? "displayName" : "name"
                        displayText: form.screenCaptureMode && form.sourceListed
                                     ? form.sourceText(form.captureSources[currentIndex]) : currentText
                        onCurrentIndexChanged: form.captureRegion = Qt.rect(0, 0, 0, 0)
                        delegate: ItemDelegate {
                            id: sourceRow
                            objectName: "screenCaptureSourceOption" + index
                            // Listed so that it is not missed, but not to be chosen.
                            readonly property bool recordable: !form.screenCaptureMode
                                                               || form.sourceRecordable(modelData)
                            width: ListView.view ? ListView.view.width : sourceBox.width
                            height: 34
                            leftPadding: 12
                            rightPadding: 12
                            hoverEnabled: true
                            enabled: recordable
                            highlighted: sourceBox.highlightedIndex === index
                            contentItem: Text {
                                text: form.sourceText(modelData)
                                textFormat: Text.PlainText
                                color: !sourceRow.recordable ? "#7B8EA8" : sourceRow.highlighted ? "#F9C712" : "#D8E5F7"
                                font.pixelSize: 12
                                font.bold: sourceRow.highlighted
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                            background: Rectangle {
                                anchors.fill: parent
                                anchors.margins: sourceRow.highlighted ? 2 : 0
                                radius: sourceRow.highlighted ? 6 : 0
                                color: sourceRow.highlighted ? "#284A79" : "transparent"
                                border.width: sourceRow.highlighted ? 1 : 0
                                border.color: "#F9C712"
                            }
                            HoverHandler {
                                id: sourceRowHover
                            }
                            KalventUi.RRToolTip {
                                objectName: "screenCaptureSourceOptionToolTip" + index
                                below: true
                                text: sourceRow.recordable ? form.sourceText(modelData)
                                                           : form.sourceText(modelData) + "\n" + form.unrecordableWindowText
                                // A disabled row keeps its tip: it says why.
                                visible: form.recordMode === 2 && (sourceRowHover.hovered || sourceRow.highlighted)
                            }
                        }
                        HoverHandler {
                            id: sourceHover
                        }
                        KalventUi.RRToolTip {
                            objectName: "screenCaptureSourceToolTip"
                            below: true
                            text: sourceBox.displayText
                            visible: form.recordMode === 2 && sourceHover.hovered && sourceBox.displayText.length > 0
                        }
                    }
                    KalventUi.CustomButton {
                        objectName: "screenCaptureRefresh"
                        Layout.preferredWidth: form.fieldHeight
                        Layout.preferredHeight: form.fieldHeight
                        isDetails: true
                        size: 18
                        colored: false
                        toolTipText: qsTr("Refresh")
                        visualImageSource: form.screenCaptureMode ? "qrc:/svg/refresh" : "qrc:/svg/phone-refresh"
                        onClicked: {
                            if (form.screenCaptureMode)
                                form.refreshCaptureSources()
                            else
                                controller.deviceManager.getDevices()
                        }
                    }
                }
                KalventUi.KalventText {
                    objectName: "screenCaptureSourceUnrecordable"
                    Layout.leftMargin: form.labelWidth + 5
                    Layout.preferredWidth: form.fieldWidth
                    visible: form.screenCaptureMode && form.sourceListed && !form.sourceSelected
                    text: form.unrecordableWindowText
                    textFormat: Text.PlainText
                    elide: Text.ElideNone
                    wrapMode: Text.Wrap
                    color: "#F9C712"
                }
                // The chosen region, as the acquisition will record it.
                KalventUi.KalventText {
                    objectName: "screenRegionChosen"
                    Layout.leftMargin: form.labelWidth + 5
                    Layout.preferredWidth: form.fieldWidth
                    visible: form.screenCaptureMode && form.recordMode === 1 && form.captureRegionPixels.width > 0
                    // Each pair of numbers in its own order, also right to left.
                    text: qsTr("Region: %1 pixels, its top left corner at %2 on the screen")
                          .arg(DisplayValues.leftToRight(form.captureRegionPixels.width + " × "
                                                         + form.captureRegionPixels.height))
                          .arg(DisplayValues.leftToRight(form.captureRegionPixels.x + ", "
                                                         + form.captureRegionPixels.y))
                    textFormat: Text.PlainText
                    elide: Text.ElideNone
                    wrapMode: Text.Wrap
                    color: "#EAF2FF"
                }
                KalventUi.KalventText {
                    objectName: "mobileDeviceListError"
                    Layout.leftMargin: form.labelWidth + 5
                    Layout.preferredWidth: form.fieldWidth
                    visible: form.deviceListError !== ""
                    text: form.deviceListError
                    textFormat: Text.PlainText
                    elide: Text.ElideNone
                    wrapMode: Text.Wrap
                    color: "#F9C712"
                }
            }

            Pane {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 300
                topPadding: 20
                leftPadding: 12
                rightPadding: 12
                bottomPadding: 12
                background: Rectangle {
                    radius: 8
                    color: "#071426"
                    border.width: 1
                    border.color: "#315783"
                    Rectangle {
                        // The title stands at the frame's start: its left, right to left its right.
                        x: LayoutMirroring.enabled ? parent.width - width - 12 : 12
                        y: -6
                        height: 20
                        width: mobileOptionsTitle.implicitWidth + 12
                        radius: 4
                        color: "#071426"
                        Text {
                            id: mobileOptionsTitle
                            anchors.centerIn: parent
                            text: qsTr("Acquisition options:")
                            font.bold: true
                            color: "#EAF2FF"
                        }
                    }
                }

                ColumnLayout {
                    width: parent.width
                    spacing: 5
                    KalventUi.CheckBox {
                        objectName: "screenVideoCheck"
                        Layout.preferredHeight: form.optionRowHeight
                        text: qsTr("Video Recording")
                        enabled: !form.screenCaptureMode && form.videoRecordingAvailable
                        checked: form.screenCaptureMode ? true : enabled ? acquisition.doVideoRecording : false
                        onCheckedChanged: {
                            if (enabled)
                                acquisition.doVideoRecording = checked
                        }
                    }
                    KalventUi.CheckBox {
                        objectName: "screenOnlineReportsCheck"
                        Layout.preferredHeight: form.optionRowHeight
                        text: qsTr("Save each Evidence Report Online")
                        Component.onCompleted: checked = acquisition.doOnlineReports
                        onCheckedChanged: acquisition.doOnlineReports = checked
                        HoverHandler {
                            id: screenOnlineHover
                        }
                        KalventUi.RRToolTip {
                            delay: 1000
                            visible: screenOnlineHover.hovered
                            text: qsTr("When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.\nThe Evidence Report includes the Evidence Owner As selected in your online user profile.\nThis option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.\nOnce the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence")
                        }
                    }
                    KalventUi.CheckBox {
                        objectName: "screenRealtimeTimestampCheck"
                        Layout.preferredHeight: form.optionRowHeight
                        text: qsTr("Realtime Evidence Timestamp")
                        checked: acquisition.doRealtimeEvidenceTimestamp
                        onCheckedChanged: acquisition.doRealtimeEvidenceTimestamp = checked
                        HoverHandler {
                            id: screenTimestampHover
                        }
                        KalventUi.RRToolTip {
                            below: true
                            visible: screenTimestampHover.hovered
                            text: qsTr("Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.")
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: !form.screenCaptureMode
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: "#D8E5F7"
                        text: qsTr("Quick Steps to Connect Android to PC via USB:\n1. Enable Developer Mode:\n• Go to Settings → About Phone → Build Number → Tap 7 times.\n• Enter password if prompted.\n2. Enable USB Debugging:\n• Go back to Settings → System → Developer Options → Toggle USB Debugging on.\n3. Connect Phone to PC:\n• Use a USB cable.\n• Tap Allow on your phone’s USB debugging prompt.")
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 36
            spacing: 12
            KalventUi.KalventButton {
                objectName: "screenCancelButton"
                Layout.preferredWidth: 180
                Layout.preferredHeight: 32
                text: qsTr("CANCEL")
                backgroundColor: Style.darkGreyBackgroundColor
                borderColor: "black"
                palette.buttonText: "white"
                enabled: !form.screenStartPending
                onClicked: form.close()
            }
            Item {
                id: screenStartHolder
                Layout.preferredWidth: Math.max(220, screenStartButton.wholeTextWidth)
                Layout.preferredHeight: 32
                KalventUi.KalventButton {
                    id: screenStartButton
                    objectName: "startAcquisitionButton"
                    anchors.fill: parent
                    text: qsTr("START NEW ACQUISITION")
                    primary: true
                    backgroundColor: "#1c365e"
                    borderColor: "black"
                    palette.buttonText: "white"
                    enabled: form.canStart
                    onClicked: form.start()
                }
                HoverHandler {
                    id: screenStartHover
                }
                KalventUi.RRToolTip {
                    objectName: "screenCaptureStartToolTip"
                    anchorItem: screenStartHolder
                    below: true
                    text: form.recordMode === 1 ? qsTr("Select the screen region to record before starting the acquisition.")
                                                : qsTr("Select the application window to record before starting the acquisition.")
                    visible: form.screenCaptureMode && form.recordMode !== 0 && !screenStartButton.enabled
                             && !form.screenStartPending && screenStartHover.hovered
                }
            }
        }
    }
}
