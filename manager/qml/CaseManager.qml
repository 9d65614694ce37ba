import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi

// The case manager page: the cases, the acquisitions of the selected case and the
// evidence of the selected acquisition, with the details of the item last
// selected and the commands on them. It acts only through the controller.
Item {
    id: caseManagerTab

    property int caseRow: -1
    property int acqRow: -1

    readonly property bool viewer: typeof QXV_VIEWER !== "undefined" && QXV_VIEWER === true
    readonly property bool caseOpen: !!controller && controller.canCloseCase
    readonly property bool canOpenCaseForm: !!controller && !!controller.selectedCase && (viewer || caseOpen)
    readonly property bool canAddCaseFiles: !viewer && canOpenCaseForm && !!controller.caseFiles
                                            && controller.caseFiles.canWrite
    readonly property bool canVerifyIntegrity: !!controller && !!controller.integrity && !!controller.selectedCase
                                               && !controller.integrity.busy && !controller.reviewCleanupInProgress
    readonly property var integrityController: controller
    readonly property string caseVerificationText: !!controller && !!controller.selectedCase
                                                   && controller.selectedCase.state === "Closed"
                                                   ? qsTr("Verify case and acquisitions") : qsTr("Verify all acquisitions")
    readonly property bool acquisitionSelected: !!controller && !!controller.selectedAcquisition
    // Why the buttons that need an open case are disabled.
    readonly property string openCaseReason: caseOpen ? "" : !!controller && !!controller.selectedCase
                                                             ? qsTr("The selected case is closed: only an open case takes new acquisitions.")
                                                             : qsTr("Select an open case first.")
    readonly property string verificationReason: canVerifyIntegrity ? ""
                                                 : qsTr("A verification or the clean-up after a review is running.")
    readonly property bool canDownloadEvidence: !viewer && !!controller && !!controller.selectedEvidence
                                                && !!controller.selectedAcquisition
                                                && !controller.evidenceExportInProgress

    enabled: !controller || (!controller.reviewCleanupInProgress && !controller.evidenceExportInProgress
                             && (!controller.integrity || !controller.integrity.busy))
    // Why the page takes no command now: its disabled icons say it.
    readonly property string disabledReason: enabled ? "" : !!controller && controller.evidenceExportInProgress
                                                            ? qsTr("An evidence export is running.")
                                                            : qsTr("A verification or the clean-up after a review is running.")

    // The main window's functions, when it offers them.
    function mainWindow() {
        return typeof kalventWindow !== "undefined" ? kalventWindow : null
    }

    function callWindow(name, argument) {
        const window = mainWindow()
        if (window && typeof window[name] === "function")
            return argument === undefined ? window[name]() : window[name](argument)
        return undefined
    }

    function createPopup(file, properties) {
        const component = Qt.createComponent("qrc:/" + file)
        if (component.status !== Component.Ready) {
            console.warn("Unable to create " + file + ": " + component.errorString())
            return null
        }
        const popup = component.createObject(mainWindow() ? mainWindow() : caseManagerTab, properties || {})
        // Not while the page is being destroyed with the window: the engine
        // destroys the pop-up then.
        if (popup)
            popup.closed.connect(function () {
                if (caseManagerTab)
                    popup.destroy()
            })
        return popup
    }

    function investigatorName() {
        return typeof session !== "undefined" && session ? session.userName + " " + session.userSurname : ""
    }

    // --- Selection ---

    function selChange() {
        if (!controller)
            return
        casedetail.bchainVisible = false
        caseRow = caseModelTable.selectedRow
        acquisitionTable.resetSelection()
        evidenceTable.resetSelection()
        controller.caseChanged(caseModelTable.selectedRow)
        detail.currentIndex = caseModelTable.selectedRow !== -1 && !!controller.selectedCase ? 1 : 0
    }

    function acqSelChange() {
        if (!controller)
            return
        acqdetail.bchainVisible = false
        acqRow = acquisitionTable.selectedRow
        evidenceTable.resetSelection()
        controller.acquisitionChanged(acquisitionTable.selectedRow)
        detail.currentIndex = acquisitionTable.selectedRow !== -1 && !!controller.selectedAcquisition
                ? 2 : (caseRow !== -1 && !!controller.selectedCase ? 1 : 0)
    }

    function evidenceSelChange(row) {
        evdetail.bchainVisible = false
        if (!controller)
            return
        controller.evidenceChanged(row)
        detail.currentIndex = row !== -1 && !!controller.selectedEvidence
                ? 3 : acqRow !== -1 && !!controller.selectedAcquisition
                  ? 2 : caseRow !== -1 && !!controller.selectedCase ? 1 : 0
    }

    // --- Commands ---

    function newCase() {
        if (!controller.check())
            return
        const form = createPopup("CaseForm.qml")
        if (!form)
            return
        form.getCase().owner = typeof session !== "undefined" && session ? session.userEmail : ""
        form.onOk.connect(function () {
            const record = form.getCase()
            record.batchUrls = controller.setBatch(record.batchUrls)
            controller.addCase(record)
            if (record.batch)
                openAcquisitionForm("AcquisitionForm.qml", {isBatch: true}, function (acquisition) {
                    startAcquisition(function () {
                        controller.startBrowser(acquisition)
                    })
                })
        })
        form.open()
    }

    function editCase(openAddFiles) {
        if (!canOpenCaseForm)
            return
        const form = createPopup("CaseForm.qml", {
                                     editableCase: controller.selectedCase,
                                     fileStore: controller.caseFiles,
                                     readOnly: viewer,
                                     openAddFilesOnOpen: !!openAddFiles
                                 })
        if (!form)
            return
        callWindow("trackModalPopup", form)
        form.onOk.connect(function () {
            if (!viewer)
                controller.updateCase()
        })
        form.onContinueBulk.connect(function () {
            if (viewer)
                return
            controller.setBatch(controller.selectedCase.batchUrls)
            openAcquisitionForm("AcquisitionForm.qml", {isBatch: true}, function (acquisition) {
                startAcquisition(function () {
                    controller.continueBatch(acquisition)
                })
            })
        })
        form.open()
    }

    function addCaseFiles() {
        if (canAddCaseFiles)
            editCase(true)
    }

    function confirmDeletion(prompt, text, remove, clearSelection) {
        controller.auditAction(prompt, "opened")
        const confirmation = createPopup("Confirmation2.qml", {
                                             confirmationTitle: qsTr("CONFIRMATION"),
                                             okTitle: qsTr("OK"),
                                             cancelTitle: qsTr("Cancel"),
                                             confirmationText: text
                                         })
        if (!confirmation)
            return
        confirmation.ok.connect(function () {
            remove()
            clearSelection()
            detail.currentIndex = 0
        })
        confirmation.closed.connect(function () {
            if (!confirmation.okChosen)
                controller.auditAction(prompt, "cancelled")
        })
        confirmation.open()
    }

    function deleteCase() {
        const selected = controller.selectedCase
        if (!selected)
            return
        confirmDeletion("delete_case_prompt",
                        // Named by its name and its id, each kept whole.
                        qsTr("Delete the case \"%1\" (%2) with its acquisitions and case files?")
                        .arg(DisplayValues.firstStrong(String(selected.internalName)))
                        .arg(DisplayValues.leftToRight(String(selected.internalId))), function () {
            controller.deleteCase("user")
        }, function () {
            // The table's own selection too: its row now holds the next case or none.
            caseModelTable.resetSelection()
        })
    }

    function deleteAcq() {
        const selected = controller.selectedAcquisition
        if (!selected)
            return
        confirmDeletion("delete_acquisition_prompt",
                        qsTr("Delete the acquisition \"%1\" (%2) with its evidence?")
                        .arg(DisplayValues.firstStrong(DisplayValues.acquisitionName(String(selected.name))))
                        .arg(DisplayValues.leftToRight(String(selected.uid))), function () {
            controller.deleteAcquistition("user")
        }, function () {
            acquisitionTable.resetSelection()
        })
    }

    function startAcquisition(start) {
        controller.status = qsTr("Taking Acquisition")
        callWindow("openSpinner")
        start()
    }

    function openAcquisitionForm(file, properties, onOk) {
        const form = createPopup(file, properties)
        if (!form)
            return null
        form.getAcquisition().investigator = investigatorName()
        form.onOk.connect(function () {
            onOk(form.getAcquisition())
        })
        form.open()
        return form
    }

    function newWebAcquisition() {
        if (!controller.check())
            return
        openAcquisitionForm("AcquisitionForm.qml", {}, function (acquisition) {
            startAcquisition(function () {
                controller.startBrowser(acquisition)
            })
        })
    }

    function newMobileAcquisition() {
        if (!controller.check())
            return
        controller.deviceManager.getDevices()
        openAcquisitionForm("MobileAcquisitionForm.qml", {}, function (acquisition) {
            startAcquisition(function () {
                controller.startBrowser(acquisition)
            })
        })
    }

    function newScreenAcquisition() {
        if (!controller.check())
            return
        openAcquisitionForm("MobileAcquisitionForm.qml", {screenCaptureMode: true}, function (acquisition) {
            startAcquisition(function () {
                controller.startScreenAcquisition(acquisition)
            })
        })
    }

    function newMailAcquisition() {
        if (!controller.check())
            return
        openAcquisitionForm("MailAcquisitionForm.qml", {}, function (acquisition) {
            startAcquisition(function () {
                controller.startBrowser(acquisition)
            })
        })
    }

    function verifySelection(wholeCase) {
        if (!canVerifyIntegrity || (!wholeCase && !controller.selectedAcquisition))
            return
        integrityDialog.show(wholeCase, wholeCase ? controller.selectedCase.internalId
                                                  : controller.selectedAcquisition.uid,
                             controller.selectedCase.state === "Closed")
    }

    function viewSelectedAcquisition() {
        if (!controller || !controller.selectedAcquisition || controller.selectedAcquisition.corrupted)
            return
        controller.status = qsTr("Preparing Acquisition Review")
        callWindow("openReviewSpinner")
        controller.openAcuisition("")
    }

    function closeSelectedCase() {
        callWindow("closeSelectedCase")
    }

    KalventUi.IntegrityDialog {
        id: integrityDialog
        objectName: "caseManagerIntegrityDialog"
        controller: caseManagerTab.integrityController
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "#071426"
        border.width: 1
        border.color: "#315783"
    }

    // A title with its buttons right-aligned beside it. Where the two do not fit
    // side by side (the narrow detail pane), the buttons take a row of their own
    // under the title, so that no button covers it.
    component TitleBar: Rectangle {
        id: bar
        property alias title: titleText.text
        property alias titleItem: titleText
        default property alias buttons: buttonRow.data
        readonly property int rowHeight: 40
        // The title's whole width from its metrics: the title's own implicit
        // width is laid out anew when the room that this decides changes.
        readonly property bool stacked: width > 0 && buttonRow.width > 0
                                        && titleText.anchors.leftMargin + Math.ceil(titleMetrics.advanceWidth) + 5
                                           + buttonRow.width + buttonRow.anchors.rightMargin > width
        // Where the content below the bar may begin, in the bar's parent.
        readonly property real contentTop: y + height
        implicitHeight: stacked ? 2 * rowHeight : rowHeight
        height: implicitHeight
        radius: 5
        color: Style.tableHeaderBackground
        TextMetrics {
            id: titleMetrics
            font: titleText.font
            text: titleText.text
        }
        KalventText {
            id: titleText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.top
            anchors.verticalCenterOffset: bar.rowHeight / 2
            anchors.leftMargin: 10
            anchors.rightMargin: bar.stacked ? 5 : buttonRow.width + buttonRow.anchors.rightMargin + 5
            elide: Text.ElideRight
            color: "#EAF2FF"
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: (bar.stacked ? bar.rowHeight : 0) + (bar.rowHeight - height) / 2
            spacing: 10
        }
    }

    component ListBox: Rectangle {
        radius: 8
        color: "#071426"
        border.width: 1
        border.color: "#315783"
        clip: true
    }

    component DetailButton: CustomButton {
        isDetails: true
        width: 35
        height: 40
    }

    SplitView {
        id: splitter
        objectName: "caseManagerSplitter"

        // The split view lays its items out from the left in either direction:
        // right to left the details go first, so that they stand at the left.
        readonly property bool detailsFirst: LayoutMirroring.enabled
        function placeDetails() {
            const wanted = detailsFirst ? 0 : 1
            const current = itemAt(0) === detailPane ? 0 : 1
            if (current !== wanted)
                moveItem(current, wanted)
        }
        Component.onCompleted: placeDetails()
        onDetailsFirstChanged: placeDetails()

        anchors.fill: parent
        orientation: Qt.Horizontal

        handle: Rectangle {
            implicitWidth: 8
            implicitHeight: 12
            color: "#0B1728"
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: 2
                anchors.bottomMargin: 2
                width: SplitHandle.hovered || SplitHandle.pressed ? 4 : 2
                radius: width / 2
                color: SplitHandle.pressed ? "#F9C712" : SplitHandle.hovered ? "#4A90E2" : "#315783"
            }
        }

        Rectangle {
            id: listsPane
            SplitView.fillWidth: true
            SplitView.minimumWidth: 750
            color: "#0B1728"
            radius: 8
            clip: true

            Rectangle {
                anchors.right: parent.right
                width: 10
                height: parent.height
                color: "#0B1728"
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 5
                anchors.rightMargin: 0
                spacing: 10

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: (caseManagerTab.height - 60) / 3
                    spacing: 0
                    TitleBar {
                        Layout.fillWidth: true
                        title: qsTr("CASES LIST")
                        CustomButton {
                            id: editButton
                            objectName: "newCaseButton"
                            visible: !caseManagerTab.viewer
                            width: 112
                            height: 36
                            isDetails: true
                            buttonText: qsTr("New\nCase")
                            toolTipText: buttonText.replace(/\n/g, " ")
                            fontPointSize: 8
                            visualImageSource: "qrc:/svg/new_case"
                            onClicked: caseManagerTab.newCase()
                        }
                        CustomButton {
                            id: importButton
                            objectName: "importCaseButton"
                            visible: !caseManagerTab.viewer
                            width: 122
                            height: 36
                            isDetails: true
                            buttonText: qsTr("Import\nCase")
                            toolTipText: buttonText.replace(/\n/g, " ")
                            fontPointSize: 8
                            visualImageSource: "qrc:/svg/new_case"
                            onClicked: caseManagerTab.callWindow("doImport", "")
                        }
                    }
                    ListBox {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        KalventUi.Menu {
                            id: caseContextMenu
                            objectName: "caseContextMenu"
                            KalventUi.MenuItem {
                                objectName: "caseVerifyMenuItem"
                                text: caseManagerTab.caseVerificationText
                                enabled: caseManagerTab.canVerifyIntegrity
                                onTriggered: { caseContextMenu.dismiss(); caseManagerTab.verifySelection(true) }
                            }
                            KalventUi.MenuItem {
                                objectName: "caseEditMenuItem"
                                text: qsTr("Edit")
                                enabled: caseManagerTab.canOpenCaseForm
                                onTriggered: { caseContextMenu.dismiss(); caseManagerTab.editCase() }
                            }
                            KalventUi.MenuItem {
                                objectName: "caseAddFilesMenuItem"
                                text: qsTr("Add files")
                                visible: !caseManagerTab.viewer
                                height: visible ? implicitHeight : 0
                                enabled: caseManagerTab.canAddCaseFiles
                                onTriggered: { caseContextMenu.dismiss(); caseManagerTab.addCaseFiles() }
                            }
                            KalventUi.MenuItem {
                                objectName: "caseCloseMenuItem"
                                text: qsTr("Close")
                                visible: !caseManagerTab.viewer
                                height: visible ? implicitHeight : 0
                                enabled: !caseManagerTab.viewer && caseManagerTab.caseOpen
                                onTriggered: { caseContextMenu.dismiss(); caseManagerTab.closeSelectedCase() }
                            }
                            KalventUi.MenuItem {
                                objectName: "caseDownloadMenuItem"
                                text: qsTr("Export")
                                visible: !caseManagerTab.viewer
                                height: visible ? implicitHeight : 0
                                enabled: !caseManagerTab.caseOpen
                                onTriggered: { caseContextMenu.dismiss(); controller.downloadCase() }
                            }
                            KalventUi.MenuItem {
                                objectName: "caseOpenMenuItem"
                                text: qsTr("Open")
                                visible: !caseManagerTab.viewer
                                height: visible ? implicitHeight : 0
                                enabled: caseManagerTab.caseOpen
                                onTriggered: { caseContextMenu.dismiss(); controller.openCaseDir() }
                            }
                            KalventUi.MenuItem {
                                objectName: "caseDeleteMenuItem"
                                text: qsTr("Delete")
                                visible: !caseManagerTab.viewer
                                height: visible ? implicitHeight : 0
                                onTriggered: { caseContextMenu.dismiss(); caseManagerTab.deleteCase() }
                            }
                        }
                        KalventUi.Table {
                            id: caseModelTable
                            objectName: "caseModelTable"
                            property int selectedRowForced: controller ? controller.selectedCaseRow : 0
                            anchors.fill: parent
                            anchors.bottomMargin: 10
                            model: controller ? controller.caseModel : 0
                            onSelectionChanged: caseManagerTab.selChange()
                            onSort: function (col) {
                                controller.sort(caseModelTable.model, col)
                            }
                            onContext: function (x, y) {
                                if (controller && controller.selectedCase)
                                    caseContextMenu.popup(caseModelTable, x, y)
                            }
                            onSelectedRowForcedChanged: {
                                if (!controller || selectedRowForced === -1)
                                    return
                                selectedRow = controller.selectedCaseRow
                                caseManagerTab.selChange()
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: (caseManagerTab.height - 60) / 3
                    spacing: 0
                    TitleBar {
                        Layout.fillWidth: true
                        title: qsTr("ACQUISITIONS CONTAINED IN THE SELECTED CASE")
                        CustomButton {
                            id: newAcqButton
                            objectName: "newAcqButton"
                            visible: !caseManagerTab.viewer
                            available: !caseManagerTab.viewer && caseManagerTab.caseOpen
                            disabledToolTipText: caseManagerTab.openCaseReason
                            width: 40
                            height: 36
                            isDetails: true
                            toolTipText: qsTr("New Web\nAcquisition")
                            visualImageSource: "qrc:/svg/new_aquisition"
                            onClicked: caseManagerTab.newWebAcquisition()
                        }
                        CustomButton {
                            id: newMobileAcqButton
                            objectName: "newMobileAcqButton"
                            visible: !caseManagerTab.viewer
                            available: !caseManagerTab.viewer && caseManagerTab.caseOpen
                            disabledToolTipText: caseManagerTab.openCaseReason
                            width: 40
                            height: 36
                            isDetails: true
                            toolTipText: qsTr("Live Mobile\nAcquisition")
                            visualImageSource: "qrc:/svg/phone-add"
                            onClicked: caseManagerTab.newMobileAcquisition()
                        }
                        CustomButton {
                            id: newScreenAcqButton
                            objectName: "newScreenAcqButton"
                            visible: !caseManagerTab.viewer && !!controller
                                     && (Style.isMac || controller.screenRecordingSupported())
                            available: caseManagerTab.caseOpen
                            disabledToolTipText: caseManagerTab.openCaseReason
                            width: 40
                            height: 36
                            isDetails: true
                            toolTipText: qsTr("Screen Acquisition")
                            visualImageSource: "qrc:/svg/screen_acquisition"
                            onClicked: caseManagerTab.newScreenAcquisition()
                        }
                        CustomButton {
                            id: newMailAcqButton
                            objectName: "newMailAcqButton"
                            visible: !caseManagerTab.viewer
                            available: !caseManagerTab.viewer && caseManagerTab.caseOpen
                            disabledToolTipText: caseManagerTab.openCaseReason
                            width: 40
                            height: 36
                            isDetails: true
                            toolTipText: qsTr("New Mail\nAcquisition")
                            visualImageSource: "qrc:/svg/mail-add"
                            onClicked: caseManagerTab.newMailAcquisition()
                        }
                    }
                    ListBox {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        KalventUi.Menu {
                            id: acqContextMenu
                            objectName: "acqContextMenu"
                            KalventUi.MenuItem {
                                objectName: "acquisitionVerifyMenuItem"
                                text: qsTr("Verify integrity")
                                enabled: caseManagerTab.canVerifyIntegrity && caseManagerTab.acquisitionSelected
                                onTriggered: { acqContextMenu.dismiss(); caseManagerTab.verifySelection(false) }
                            }
                            KalventUi.MenuItem {
                                objectName: "acquisitionDeleteMenuItem"
                                text: qsTr("Delete")
                                enabled: !caseManagerTab.viewer && caseManagerTab.caseOpen
                                onTriggered: { acqContextMenu.dismiss(); caseManagerTab.deleteAcq() }
                            }
                            KalventUi.MenuItem {
                                objectName: "acquisitionDownloadMenuItem"
                                text: qsTr("Export")
                                enabled: caseManagerTab.acquisitionSelected && controller.selectedAcquisition.uid !== ""
                                onTriggered: { acqContextMenu.dismiss(); controller.downloadAcquisition("", "") }
                            }
                            KalventUi.MenuItem {
                                objectName: "acquisitionViewMenuItem"
                                text: qsTr("View")
                                enabled: caseManagerTab.acquisitionSelected && !controller.selectedAcquisition.corrupted
                                onTriggered: { acqContextMenu.dismiss(); caseManagerTab.viewSelectedAcquisition() }
                            }
                        }
                        KalventUi.Table {
                            id: acquisitionTable
                            objectName: "acquisitionTable"
                            property int selectedRowForced: controller ? controller.selectedAcqRow : 0
                            anchors.fill: parent
                            anchors.bottomMargin: 10
                            model: typeof acquisitionModel !== "undefined" ? acquisitionModel : null
                            onSelectionChanged: caseManagerTab.acqSelChange()
                            onSort: function (col) {
                                controller.sort(acquisitionTable.model, col)
                            }
                            onContext: function (x, y) {
                                if (controller && controller.selectedAcquisition)
                                    acqContextMenu.popup(acquisitionTable, x, y)
                            }
                            onRowDoubleClicked: caseManagerTab.viewSelectedAcquisition()
                            onSelectedRowForcedChanged: {
                                if (!controller || selectedRowForced === -1)
                                    return
                                selectedRow = controller.selectedAcqRow
                                caseManagerTab.acqSelChange()
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: (caseManagerTab.height - 60) / 3
                    spacing: 0
                    TitleBar {
                        Layout.fillWidth: true
                        title: qsTr("EVIDENCE CONTAINED IN THE SELECTED ACQUISITION")
                    }
                    KalventText {
                        objectName: "mailsCountLine"
                        readonly property int mailCount: caseManagerTab.acquisitionSelected
                                                         ? controller.selectedAcquisition.mails.length : 0
                        Layout.preferredHeight: 20
                        Layout.leftMargin: 15
                        visible: mailCount > 0
                        font.pointSize: 9
                        // The detail texts' colour: it reads on the page's dark ground.
                        color: "#D8E5F7"
                        text: visible ? qsTr("Email Evidences Collected:") + " " + mailCount : ""
                    }
                    ListBox {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        KalventUi.Menu {
                            id: evidenceContextMenu
                            objectName: "evidenceContextMenu"
                            KalventUi.MenuItem {
                                id: evidenceDownloadMenuItem
                                objectName: "evidenceDownloadMenuItem"
                                text: qsTr("Export")
                                enabled: caseManagerTab.canDownloadEvidence
                                onTriggered: { evidenceContextMenu.dismiss(); controller.downloadEvidence() }
                            }
                        }
                        KalventUi.Table {
                            id: evidenceTable
                            objectName: "evidenceTable"
                            anchors.fill: parent
                            anchors.bottomMargin: 10
                            model: typeof evidenceModel !== "undefined" ? evidenceModel : null
                            onSelectionChanged: function (row) {
                                caseManagerTab.evidenceSelChange(row)
                            }
                            onSort: function (col) {
                                controller.sort(evidenceTable.model, col)
                            }
                            onContext: function (x, y) {
                                if (evidenceDownloadMenuItem.enabled)
                                    evidenceContextMenu.popup(evidenceTable, x, y)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: detailPane
            objectName: "detailPane"
            // Wide enough for a package's name and hash on their lines, with
            // only the room that a window wider than its least width gives:
            // the lists never get narrower than at the least width; at least
            // 350. Its width follows the window, not the shown values: a
            // longer value is elided with its tool tip.
            readonly property real extraRoom: Window.window ? Math.max(0, Window.window.width
                                                                       - Window.window.minimumWidth) : 0
            SplitView.preferredWidth: Math.max(350, Math.min(acqdetail.packageLineWidth, 350 + extraRoom,
                                                             splitter.width - 750 - 8))
            SplitView.minimumWidth: 350
            color: "#0B1728"
            radius: 8
            clip: true

            Rectangle {
                anchors.left: parent.left
                width: 10
                height: parent.height
                color: "#0B1728"
            }

            StackLayout {
                id: detail
                objectName: "detailStack"
                anchors.fill: parent
                anchors.topMargin: 5
                anchors.rightMargin: 5
                anchors.bottomMargin: 5
                currentIndex: 0

                Rectangle {
                    radius: 8
                    color: "#10233C"
                    border.width: 1
                    border.color: "#315783"
                }

                Rectangle {
                    radius: 8
                    color: "#10233C"
                    border.width: 1
                    border.color: "#315783"
                    CaseDetail {
                        id: casedetail
                        objectName: "caseDetail"
                        anchors.fill: parent
                        anchors.topMargin: caseTitleBar.contentTop + 4
                        anchors.rightMargin: 4
                    }
                    TitleBar {
                        id: caseTitleBar
                        objectName: "caseTitleBar"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.topMargin: 4
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        title: qsTr("CASE DETAILS")
                        DetailButton {
                            objectName: "caseEditButton"
                            toolTipText: qsTr("Edit")
                            visualImageSource: "qrc:/svg/edit"
                            available: caseManagerTab.canOpenCaseForm
                            disabledToolTipText: qsTr("A closed case is sealed and cannot be edited.")
                            onClicked: caseManagerTab.editCase()
                        }
                        DetailButton {
                            objectName: "caseVerifyButton"
                            toolTipText: caseManagerTab.caseVerificationText
                            visualImageSource: "qrc:/svg/verify"
                            available: caseManagerTab.canVerifyIntegrity
                            disabledToolTipText: caseManagerTab.verificationReason
                            onClicked: caseManagerTab.verifySelection(true)
                        }
                        DetailButton {
                            objectName: "caseAddFilesButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Add files")
                            visualImageSource: "qrc:/svg/plus"
                            available: caseManagerTab.canAddCaseFiles
                            disabledToolTipText: caseManagerTab.caseOpen ? qsTr("The files of this case cannot be written.")
                                                                      : qsTr("A closed case is sealed: files are added to an open case.")
                            onClicked: caseManagerTab.addCaseFiles()
                        }
                        DetailButton {
                            objectName: "caseCloseButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Close")
                            visualImageSource: "qrc:/svg/close_case"
                            available: caseManagerTab.caseOpen
                            disabledToolTipText: qsTr("The case is closed already.")
                            onClicked: caseManagerTab.closeSelectedCase()
                        }
                        DetailButton {
                            id: downloadButton
                            objectName: "downloadButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Export")
                            visualImageSource: "qrc:/svg/download"
                            available: !caseManagerTab.caseOpen
                            disabledToolTipText: qsTr("An open case has no sealed package yet: close the case first.")
                            onClicked: controller.downloadCase()
                        }
                        DetailButton {
                            id: openButton
                            objectName: "openButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Open")
                            visualImageSource: "qrc:/svg/open"
                            available: caseManagerTab.caseOpen
                            disabledToolTipText: qsTr("A closed case is sealed in its package: export the package instead.")
                            onClicked: controller.openCaseDir()
                        }
                        DetailButton {
                            objectName: "caseDeleteButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Delete")
                            visualImageSource: "qrc:/svg/bin"
                            onClicked: caseManagerTab.deleteCase()
                        }
                    }
                }

                Rectangle {
                    radius: 8
                    color: "#10233C"
                    border.width: 1
                    border.color: "#315783"
                    AcquisitionDetail {
                        id: acqdetail
                        objectName: "acquisitionDetail"
                        anchors.fill: parent
                        anchors.topMargin: acquisitionTitleBar.contentTop + 8
                        anchors.rightMargin: 4
                    }
                    TitleBar {
                        id: acquisitionTitleBar
                        objectName: "acquisitionTitleBar"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.topMargin: 4
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        title: qsTr("ACQUISITION DETAILS")
                        DetailButton {
                            objectName: "acqDeleteButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Delete")
                            visualImageSource: "qrc:/svg/bin"
                            available: caseManagerTab.caseOpen
                            disabledToolTipText: qsTr("A closed case is sealed: its acquisitions cannot be deleted.")
                            onClicked: caseManagerTab.deleteAcq()
                        }
                        DetailButton {
                            objectName: "acqDownloadButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Export")
                            visualImageSource: "qrc:/svg/download"
                            available: caseManagerTab.acquisitionSelected && controller.selectedAcquisition.uid !== ""
                            disabledToolTipText: qsTr("This acquisition has no identifier to export it by.")
                            onClicked: controller.downloadAcquisition("", "")
                        }
                        DetailButton {
                            objectName: "acqOpenButton"
                            toolTipText: qsTr("View")
                            visualImageSource: "qrc:/svg/view-circle"
                            available: caseManagerTab.acquisitionSelected && !controller.selectedAcquisition.corrupted
                            disabledToolTipText: qsTr("This acquisition is corrupted and cannot be reviewed.")
                            onClicked: caseManagerTab.viewSelectedAcquisition()
                        }
                        DetailButton {
                            objectName: "acquisitionVerifyButton"
                            toolTipText: qsTr("Verify integrity")
                            visualImageSource: "qrc:/svg/verify"
                            available: caseManagerTab.canVerifyIntegrity && caseManagerTab.acquisitionSelected
                            disabledToolTipText: caseManagerTab.verificationReason
                            onClicked: caseManagerTab.verifySelection(false)
                        }
                    }
                }

                Rectangle {
                    radius: 8
                    color: "#10233C"
                    border.width: 1
                    border.color: "#315783"
                    EvidenceDetail {
                        id: evdetail
                        objectName: "evidenceDetail"
                        anchors.fill: parent
                        anchors.topMargin: evidenceTitleBar.contentTop + 8
                        anchors.rightMargin: 4
                    }
                    TitleBar {
                        id: evidenceTitleBar
                        objectName: "evidenceTitleBar"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.topMargin: 4
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        title: qsTr("EVIDENCE DETAILS")
                        DetailButton {
                            objectName: "evidenceDownloadButton"
                            visible: !caseManagerTab.viewer
                            toolTipText: qsTr("Export")
                            visualImageSource: "qrc:/svg/download"
                            available: caseManagerTab.canDownloadEvidence
                            disabledToolTipText: qsTr("An evidence export is running.")
                            onClicked: controller.downloadEvidence()
                        }
                    }
                }
            }
        }
    }
}
