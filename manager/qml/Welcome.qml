import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

// The main window in its plainest form: the status line, the functions that the
// controller calls by name (messages, spinners, batch, review and password
// prompts) and the exit.
ApplicationWindow {
    id: kalventWindow
    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: true
    title: "Quorvex"

    // A review offered while another pop-up was open: [case id, acquisition id].
    property var pendingReview: null
    // The controller under a name that the pop-ups' own "controller" properties do not hide.
    readonly property var managerController: controller

    Component.onCompleted: controller.setWindow(kalventWindow)
    onActiveChanged: {
        if (active && !QXV_VIEWER)
            controller.activateBrowserWindowIfAcquisitionRunning()
    }
    onClosing: function (close) {
        close.accepted = false
        controller.endSession()
    }

    DropArea {
        anchors.fill: parent
        enabled: !controller.reviewCleanupInProgress
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Label {
                text: qsTr("Quorvex case manager")
                font.pixelSize: 24
            }
            Label {
                objectName: "statusLine"
                Layout.fillWidth: true
                text: controller.status
            }
            KalventButton {
                objectName: "exitButton"
                text: qsTr("EXIT")
                onClicked: kalventWindow.close()
            }
        }
        CaseManager {
            id: caseManager
            objectName: "caseManager"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // Pop-ups counted while open; the review prompt waits for them.
    property int modalPopups: 0
    function trackModalPopup(popup) {
        modalPopups += 1
        popup.closed.connect(function () {
            modalPopups -= 1
        })
    }

    function anyPopupOpen() {
        return messageDialog.visible || spinner.visible || batchDialog.visible || reviewDialog.visible
                || passwordDialog.visible || integrityDialog.visible || modalPopups > 0
    }

    // Verification is offered while the verifier is idle, a case is selected and no
    // review clean-up runs; for one acquisition also while an acquisition is selected.
    function canVerifyIntegrity(wholeCase) {
        return !!controller.integrity && !controller.integrity.busy && !!controller.selectedCase
                && !controller.reviewCleanupInProgress && (wholeCase || !!controller.selectedAcquisition)
    }

    function showIntegrityDialog(wholeCase) {
        if (!canVerifyIntegrity(wholeCase))
            return false
        const selected = controller.selectedCase
        integrityDialog.show(wholeCase, wholeCase ? selected.internalId : controller.selectedAcquisition.uid,
                             selected.state === "Closed")
        return true
    }

    function showMessage(title, text) {
        messageDialog.title = title
        messageDialog.text = text
        messageDialog.open()
    }

    function showAcquisitionWarnings(title, text) {
        showMessage(title, text)
    }

    function openSpinner() {
        spinner.review = false
        spinner.cancellable = false
        spinner.open()
    }

    function closeSpinner() {
        if (spinner.visible)
            spinner.close()
    }

    function disableSpinnerCancel() {
        spinner.cancellable = false
    }

    function openReviewSpinner() {
        spinner.review = true
        spinner.cancellable = true
        spinner.open()
    }

    function showBatchGui(prompt) {
        batchDialog.prompt = prompt
        batchDialog.remaining = 2
        batchDialog.open()
        batchCountdown.restart()
    }

    function showReview(caseId, acquisitionId) {
        if (!caseId || !acquisitionId)
            return
        pendingReview = [caseId, acquisitionId]
        if (!anyPopupOpen())
            offerPendingReview()
    }

    function offerPendingReview() {
        if (pendingReview === null || anyPopupOpen())
            return
        reviewDialog.caseId = pendingReview[0]
        reviewDialog.acquisitionId = pendingReview[1]
        pendingReview = null
        reviewDialog.open()
    }

    function askOpenPassword() {
        passwordDialog.ask(function (password) {
            controller.status = qsTr("Preparing Acquisition Review")
            openReviewSpinner()
            controller.openAcuisition(password)
        })
    }

    function askDownloadPassword(folder) {
        passwordDialog.ask(function (password) {
            controller.downloadAcquisition(folder, password)
        })
    }

    function askEvidenceDownloadPassword(destination, evidenceId) {
        passwordDialog.ask(function (password) {
            controller.downloadEvidence(destination, password, evidenceId)
        })
    }

    // A review waits until no other pop-up is open.
    Timer {
        interval: 300
        repeat: true
        running: kalventWindow.pendingReview !== null
        onTriggered: kalventWindow.offerPendingReview()
    }

    IntegrityDialog {
        id: integrityDialog
        objectName: "integrityDialog"
        controller: kalventWindow.managerController
    }

    Dialog {
        id: messageDialog
        objectName: "messageDialog"
        property alias text: messageLabel.text
        anchors.centerIn: parent
        modal: true
        standardButtons: Dialog.Ok
        Label {
            id: messageLabel
            wrapMode: Text.Wrap
        }
    }

    Popup {
        id: spinner
        objectName: "spinner"
        property bool review: false
        property bool cancellable: false
        readonly property var reviewControl: controller.reviewWindowControl
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        ColumnLayout {
            spacing: 12
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: spinner.visible
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: spinner.review && spinner.reviewControl.closing ? qsTr("Closing review window...")
                                                                     : controller.status
            }
            Button {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Cancel")
                visible: spinner.review && spinner.cancellable && !spinner.reviewControl.active
                onClicked: controller.cancelOpenAcquisition()
            }
            Button {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Close review window")
                visible: spinner.review && spinner.reviewControl.active
                enabled: !spinner.reviewControl.closing
                onClicked: spinner.reviewControl.requestClose()
            }
        }
    }

    Dialog {
        id: batchDialog
        objectName: "batchDialog"
        property string prompt
        property int remaining: 2
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        title: qsTr("BATCH PROCESSING")
        ColumnLayout {
            Label {
                text: batchDialog.prompt
                wrapMode: Text.Wrap
            }
            Button {
                text: qsTr("Cancel (%1)").arg(batchDialog.remaining)
                onClicked: {
                    batchCountdown.stop()
                    batchDialog.close()
                    controller.clearBatch()
                }
            }
        }
        Timer {
            id: batchCountdown
            interval: 1000
            repeat: true
            onTriggered: {
                batchDialog.remaining -= 1
                if (batchDialog.remaining > 0)
                    return
                stop()
                batchDialog.close()
                controller.status = qsTr("Taking Acquisition")
                kalventWindow.openSpinner()
                controller.continueBatchNext()
            }
        }
    }

    Dialog {
        id: reviewDialog
        objectName: "reviewDialog"
        property string caseId
        property string acquisitionId
        anchors.centerIn: parent
        modal: true
        Label {
            text: qsTr("Review required before use")
        }
        footer: DialogButtonBox {
            Button {
                text: qsTr("Review Now")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("Review Later")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: {
            controller.status = qsTr("Preparing Acquisition Review")
            kalventWindow.openReviewSpinner()
            controller.openAcquisitionById(caseId, acquisitionId)
        }
    }

    Dialog {
        id: passwordDialog
        objectName: "passwordDialog"
        property var action: null
        anchors.centerIn: parent
        modal: true
        title: qsTr("PASSWORD")
        standardButtons: Dialog.Ok | Dialog.Cancel

        function ask(onPassword) {
            action = onPassword
            passwordField.text = ""
            open()
        }

        TextField {
            id: passwordField
            echoMode: TextInput.Password
            placeholderText: qsTr("Password")
        }
        onAccepted: {
            const run = action
            const password = passwordField.text
            action = null
            passwordField.text = ""
            if (run)
                run(password)
        }
        onRejected: {
            action = null
            passwordField.text = ""
        }
    }
}
