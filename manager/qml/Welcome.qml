import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Quorvex.Ui 1.0

// The case manager's main window: its own rounded frame with the header, the
// control panel and the page stack. It is the parent of every pop-up of the
// views and opens them through its functions, which the controller calls by
// name; it takes dropped case archives and ends the program in order.
Window {
    id: kalventWindow
    objectName: "mainWindow"

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property var appController: typeof controller !== "undefined" ? controller : null
    readonly property var appSession: typeof session !== "undefined" ? session : null
    readonly property var appConfiguration: typeof configuration !== "undefined" ? configuration : null
    readonly property bool viewerBuild: typeof QXV_VIEWER !== "undefined" && QXV_VIEWER === true
    // The controller under a name that the pop-ups' own "controller" properties do not hide.
    readonly property var managerController: appController

    property bool canClose: false
    property int controlPanelWidth: 75
    property int headerPanelHeight: 50
    readonly property int frameMargin: (visibility === Window.Maximized || visibility === Window.FullScreen) ? 0 : 6
    property var spinner: null
    property int modalPopupCount: 0
    property bool pendingReviewPrompt: false
    property string pendingReviewCaseId: ""
    property string pendingReviewAcquisitionId: ""
    property string pendingReviewReasons: ""
    // The batch's prompt of its next address, shown once no other pop-up is
    // (the completion's warnings, the review prompt that follows them).
    property string pendingBatchPrompt: ""
    // The message shown, and those that came while it was open, in their order.
    property var shownMessage: null
    property var waitingMessages: []
    property bool screenRemaximizeInProgress: false
    // Follows the About pop-up's visibility through its own handler.
    property bool aboutVisible: false
    readonly property bool mainFormBlocked: modalPopupCount > 0 || aboutVisible
    readonly property bool caseFilesBusy: !!appController && !!appController.caseFiles && appController.caseFiles.busy
    // Nothing of the window is seen while it is hidden or minimised, nor while an
    // acquisition's browser covers it: its clock and animations rest, and it
    // draws only what changes of its own state (the busy pop-up's status).
    readonly property bool resting: !visible || visibility === Window.Minimized
                                    || (!!appController && appController.acquisitionBrowserShown)

    flags: Qt.Window | Qt.FramelessWindowHint | Qt.NoDropShadowWindowHint
    width: 1250
    height: 700
    minimumWidth: 1250
    minimumHeight: 675
    color: "transparent"
    visible: !(appSession && appSession.isKasm)
    title: getBaseTitle()

    function getBaseTitle() {
        const version = appController ? appController.version : ""
        if (viewerBuild)
            return qsTr("QUORVEX VIEWER - Ver. %1").arg(version)
        const base = appSession ? (appSession.isKasm ? qsTr("QUORVEX CLOUD") : qsTr("QUORVEX")) : ""
        return qsTr("%1 - Ver. %2").arg(base).arg(version)
    }

    function showSystemTime() {
        systemTimeText.text = appConfiguration ? appConfiguration.formatDisplayTime(new Date()) : ""
    }

    // An evidence export or a case-file operation keeps the program open.
    function closeBlocked() {
        if (appController && (appController.evidenceExportInProgress || caseFilesBusy)) {
            showMessage(qsTr("PLEASE WAIT"), qsTr("Please finish or cancel the case file operation before closing Quorvex."))
            return true
        }
        return false
    }

    // The controller ends the program at once, or first ends and seals what
    // runs: the window stays meanwhile, and the program ends by itself.
    function doClose() {
        if (closeBlocked())
            return
        if (appController && !appController.endSession())
            return
        kalventWindow.visibility = Window.Minimized
        canClose = true
    }

    onClosing: function (close) {
        if (closeBlocked()) {
            close.accepted = false
            return
        }
        if (!canClose) {
            close.accepted = false
            doClose()
        }
    }

    onActiveChanged: {
        if (active && !viewerBuild && appController)
            appController.activateBrowserWindowIfAcquisitionRunning()
    }

    // A maximised window moved to another screen is maximised again there.
    onScreenChanged: requestRemaximizeForCurrentScreen()

    function requestRemaximizeForCurrentScreen() {
        if (screenRemaximizeInProgress || visibility !== Window.Maximized)
            return
        screenRemaximizeRequest.restart()
    }

    function remaximizeForCurrentScreen() {
        if (screenRemaximizeInProgress || visibility !== Window.Maximized)
            return
        screenRemaximizeInProgress = true
        const target = kalventWindow.screen ? kalventWindow.screen : Screen
        kalventWindow.showNormal()
        if (target) {
            kalventWindow.x = target.virtualX
            kalventWindow.y = target.virtualY
            kalventWindow.width = Math.max(minimumWidth, Math.min(width, target.width))
            kalventWindow.height = Math.max(minimumHeight, Math.min(height, target.height))
        }
        screenRemaximizeApply.restart()
    }

    Timer {
        id: screenRemaximizeRequest
        interval: 120
        onTriggered: kalventWindow.remaximizeForCurrentScreen()
    }
    Timer {
        id: screenRemaximizeApply
        interval: 20
        onTriggered: {
            if (kalventWindow.visible)
                kalventWindow.showMaximized()
            kalventWindow.screenRemaximizeInProgress = false
        }
    }

    // Pop-ups ---------------------------------------------------------------

    function createPopup(file, properties) {
        const component = Qt.createComponent(Qt.resolvedUrl(file))
        if (component.status !== Component.Ready) {
            console.warn("Could not create " + file + ":", component.errorString())
            return null
        }
        const popup = component.createObject(kalventWindow, properties === undefined ? {} : properties)
        if (!popup)
            console.warn("Could not create " + file + ":", component.errorString())
        return popup
    }

    // Runs the handler once the pop-up has closed. A pop-up still open when the
    // program ends closes while the window is being destroyed (its id then reads
    // null): nothing is left to count or destroy, and no handler runs.
    function whenClosed(popup, handler) {
        popup.closed.connect(function () {
            if (kalventWindow)
                handler()
        })
    }

    // Counts the pop-up, opens it and destroys it once it has closed.
    function openCounted(popup) {
        trackModalPopup(popup)
        whenClosed(popup, function () {
            popup.destroy()
        })
        popup.open()
    }

    function trackModalPopup(popup) {
        if (!popup)
            return
        modalPopupCount += 1
        whenClosed(popup, function () {
            kalventWindow.modalPopupCount = Math.max(0, kalventWindow.modalPopupCount - 1)
        })
    }

    onModalPopupCountChanged: {
        if (modalPopupCount === 0 && (pendingReviewPrompt || pendingBatchPrompt !== ""))
            Qt.callLater(showPendingPrompts)
    }

    // The review prompt first, the batch's after it.
    function showPendingPrompts() {
        if (modalPopupCount !== 0)
            return
        if (pendingReviewPrompt)
            showReview(pendingReviewCaseId, pendingReviewAcquisitionId, pendingReviewReasons)
        else if (pendingBatchPrompt !== "")
            showBatchGui(pendingBatchPrompt)
    }

    // The review prompt of an acquisition just packaged; `reasons` (one a line,
    // in the window's language) are what was noted of it, which the prompt names.
    function showReview(caseId, acquisitionId, reasons) {
        if (!caseId || !acquisitionId)
            return
        const noted = reasons ? String(reasons) : ""
        if (modalPopupCount > 0) {
            pendingReviewPrompt = true
            pendingReviewCaseId = caseId
            pendingReviewAcquisitionId = acquisitionId
            pendingReviewReasons = noted
            return
        }
        pendingReviewPrompt = false
        pendingReviewCaseId = ""
        pendingReviewAcquisitionId = ""
        pendingReviewReasons = ""
        // As tall as what was noted needs, up to the window's height; a longer
        // list scrolls between the title and the buttons.
        const prompt = createPopup("Confirmation2.qml", {
                                       "minimumHeight": 230,
                                       "width": noted ? 620 : 500,
                                       "cancelTitle": qsTr("Review Later"),
                                       "okTitle": qsTr("Review Now"),
                                       "textAlign": Text.AlignLeft,
                                       "confirmationTitle": qsTr("Review required before use"),
                                       "confirmationText": noted
                                           ? qsTr("This acquisition was completed with these issues:\n%1\n\nPlease review the acquisition outputs before using them externally or presenting them to a judge.").arg(noted)
                                           : qsTr("This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.")
                                   })
        if (!prompt)
            return
        prompt.ok.connect(function () {
            appController.status = qsTr("Preparing Acquisition Review")
            openReviewSpinner()
            appController.openAcquisitionById(caseId, acquisitionId)
        })
        openCounted(prompt)
    }

    function createSpinner(cancellable) {
        // One busy pop-up at a time: an earlier one that is still open is closed,
        // so that no pop-up outlives its reference and keeps the form blocked.
        if (spinner)
            spinner.close()
        const popup = createPopup("Spinner.qml", {
                                      "cancellable": cancellable,
                                      "reviewControl": cancellable && appController ? appController.reviewWindowControl : null
                                  })
        if (!popup)
            return
        spinner = popup
        popup.resting = Qt.binding(function () {
            return kalventWindow.resting
        })
        trackModalPopup(popup)
        if (cancellable) {
            popup.cancelRequested.connect(function () {
                appController.cancelOpenAcquisition()
            })
        }
        console.debug("Busy pop-up opened")
        whenClosed(popup, function () {
            console.debug("Busy pop-up closed")
            if (kalventWindow.spinner === popup)
                kalventWindow.spinner = null
            popup.destroy()
        })
        popup.open()
    }

    function openSpinner() {
        createSpinner(false)
    }

    function openReviewSpinner() {
        createSpinner(true)
    }

    function closeSpinner() {
        if (spinner)
            spinner.close()
    }

    function disableSpinnerCancel() {
        if (spinner)
            spinner.cancellable = false
    }

    // Messages and warnings one at a time, in the order they came (a batch's
    // acquisitions end one after another, each with its own): a later one opens
    // once the earlier ones have closed. Each is counted from the start, so
    // that what waits for no pop-up (the review prompt) waits for it too.
    function openInTurn(popup) {
        trackModalPopup(popup)
        whenClosed(popup, function () {
            popup.destroy()
            if (kalventWindow.shownMessage === popup)
                kalventWindow.openNextMessage()
        })
        if (shownMessage) {
            waitingMessages.push(popup)
            return
        }
        shownMessage = popup
        popup.open()
    }

    function openNextMessage() {
        shownMessage = waitingMessages.length > 0 ? waitingMessages.shift() : null
        if (shownMessage)
            shownMessage.open()
    }

    // The message's pop-up, or null when it could not be made.
    function showMessage(title, text) {
        const popup = createPopup("Confirmation.qml", {
                                      "errorTitle": title,
                                      "errorDescription": text
                                  })
        if (popup)
            openInTurn(popup)
        return popup
    }

    // The record of an interrupted closure cannot be read: the user may set it
    // aside, after which the case can be closed again.
    function offerClosureRecordSetAside(caseId, text) {
        const prompt = createPopup("Confirmation2.qml", {
                                       "objectName": "closureRecordSetAside",
                                       "width": 560,
                                       "height": 260,
                                       "confirmationTitle": qsTr("CLOSURE RECORD UNREADABLE"),
                                       "confirmationText": text,
                                       "okTitle": qsTr("SET ASIDE"),
                                       "cancelTitle": qsTr("KEEP")
                                   })
        if (!prompt)
            return
        prompt.ok.connect(function () {
            appController.setAsideClosureRecord(caseId)
        })
        openCounted(prompt)
    }

    function showAcquisitionWarnings(title, text) {
        const component = Qt.createComponent(Qt.resolvedUrl("AcquisitionWarnings.qml"))
        const popup = component.status === Component.Ready ? component.createObject(kalventWindow, {
                                                                                         "warningTitle": title,
                                                                                         "warningText": text
                                                                                     }) : null
        if (!popup) {
            console.error("Could not create acquisition warnings popup:", component.errorString())
            showMessage(title, text)
            return
        }
        openInTurn(popup)
    }

    // One box at a time: its countdown starts the next address, so it opens
    // only once nothing else is shown.
    function showBatchGui(prompt) {
        if (modalPopupCount > 0 || pendingReviewPrompt) {
            pendingBatchPrompt = prompt
            return
        }
        pendingBatchPrompt = ""
        const popup = createPopup("Batch.qml", {
                                      "confirmationText": prompt
                                  })
        if (popup)
            openCounted(popup)
    }

    // An import that warned imported the case all the same: its warning is
    // what it says.
    function showSuccess() {
        if (appController && appController.importError.length > 0)
            showError()
        else
            showMessage(qsTr("Import Successful"), qsTr("Case Successfully Imported"))
    }

    function showError() {
        if (appController && appController.importError.length > 0)
            showMessage(appController.importErrorTitle, appController.importError)
    }

    function doImport(file) {
        if (!appController)
            return
        if (appController.selectImportCase(file)) {
            if (appController.importNeedPassword)
                askImportPassword(appController.importPasswordRefused)
            else
                showSuccess()
        } else {
            showError()
        }
    }

    // A prompt that says what the password is for and whose confirmation hands
    // the typed password to the action; asked again after a refused password,
    // it says so below its field.
    function askPassword(purpose, action, refused) {
        const prompt = createPopup("CaseImportForm.qml", {
                                       "purpose": purpose,
                                       "notice": refused === true ? qsTr("The password was wrong. Type it again.") : ""
                                   })
        if (!prompt)
            return
        prompt.onOk.connect(function () {
            action(prompt.password)
        })
        openCounted(prompt)
    }

    function askImportPassword(refused) {
        askPassword(qsTr("The case package was closed with a password: type it to import the case."),
                    function (password) {
            if (appController.importCase(password)) {
                if (appController.importNeedPassword)
                    askImportPassword(appController.importPasswordRefused)
                else
                    showSuccess()
            } else {
                showError()
            }
        }, refused)
    }

    function askDownloadPassword(dir, refused) {
        askPassword(qsTr("The case was closed with a password: type it to export the acquisition."),
                    function (password) {
            appController.downloadAcquisition(dir, password)
        }, refused)
    }

    function askEvidenceDownloadPassword(destination, evidenceId, refused) {
        askPassword(qsTr("The case was closed with a password: type it to export the evidence."),
                    function (password) {
            appController.downloadEvidence(destination, password, evidenceId)
        }, refused)
    }

    function askOpenPassword(refused) {
        askPassword(qsTr("The case was closed with a password: type it to open the acquisition for review."),
                    function (password) {
            appController.status = qsTr("Preparing Acquisition Review")
            openReviewSpinner()
            appController.openAcuisition(password)
        }, refused)
    }

    function closeSelectedCase() {
        const dialog = createPopup("CaseClosure.qml")
        if (!dialog)
            return
        const selected = appController ? appController.selectedCase : null
        if (selected) {
            dialog.getCase().internalId = selected.internalId
            dialog.getCase().internalName = selected.internalName
        }
        dialog.onOk.connect(function () {
            if (appController.selectedCase)
                appController.selectedCase.doOnlineReports = dialog.getCase().doOnlineReports
            appController.status = qsTr("Closing Case")
            openSpinner()
            appController.closeCase(dialog.password, dialog.addViewer)
        })
        openCounted(dialog)
    }

    function settings() {
        const popup = createPopup("AppSettings.qml")
        if (popup)
            openCounted(popup)
    }

    function about() {
        aboutPopup.visible = true
    }

    // Integrity verification of the selected case or acquisition, offered while
    // the verifier is idle, a case is selected and no review clean-up runs; for
    // one acquisition also while an acquisition is selected.
    function canVerifyIntegrity(wholeCase) {
        return !!appController && !!appController.integrity && !appController.integrity.busy
                && !!appController.selectedCase && !appController.reviewCleanupInProgress
                && (wholeCase || !!appController.selectedAcquisition)
    }

    function showIntegrityDialog(wholeCase) {
        if (!canVerifyIntegrity(wholeCase))
            return false
        const selected = appController.selectedCase
        integrityDialog.show(wholeCase, wholeCase ? selected.internalId : appController.selectedAcquisition.uid,
                             selected.state === "Closed")
        return true
    }

    // Structure -------------------------------------------------------------

    DropArea {
        id: dropArea
        objectName: "dropArea"
        anchors.fill: parent
        enabled: !kalventWindow.mainFormBlocked
                 && !(kalventWindow.appController && kalventWindow.appController.reviewCleanupInProgress)
                 && !kalventWindow.caseFilesBusy
        // Taken as a link throughout, whatever the source offers first: the
        // archive stays where it is.
        onEntered: function (drag) {
            drag.accept(Qt.LinkAction)
        }
        onPositionChanged: function (drag) {
            drag.accept(Qt.LinkAction)
        }
        onDropped: function (drop) {
            drop.accept(Qt.LinkAction)
            kalventWindow.importDropped(drop.urls)
        }
    }

    // One archive per drop: none asks the controller's file dialog, several are refused.
    function importDropped(urls) {
        if (urls && urls.length > 1) {
            showMessage(qsTr("Import Error"), qsTr("Drop one case archive at a time."))
            return
        }
        doImport(urls && urls.length === 1 ? urls[0].toString() : "")
    }

    About {
        id: aboutPopup
        objectName: "aboutPopup"
        onVisibleChanged: kalventWindow.aboutVisible = visible
    }

    SupportOptions {
        id: supportOptions
        objectName: "supportOptions"
        anchors.fill: parent
        z: 20
        visible: false
        centerX: 85
        centerY: 0
    }

    IntegrityDialog {
        id: integrityDialog
        objectName: "integrityDialog"
        controller: kalventWindow.managerController
        onOpened: kalventWindow.modalPopupCount += 1
        onClosed: kalventWindow.modalPopupCount = Math.max(0, kalventWindow.modalPopupCount - 1)
    }

    Rectangle {
        id: mainFrame
        objectName: "mainFrame"
        anchors.fill: parent
        anchors.margins: kalventWindow.frameMargin
        radius: kalventWindow.frameMargin > 0 ? 14 : 0
        color: "#06111F"
        border.width: 1
        border.color: "#315783"
        clip: true
        enabled: !kalventWindow.mainFormBlocked
        // Shader effects need a hardware scene graph; without one the corners stay square.
        layer.enabled: kalventWindow.frameMargin > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: mainFrame.width
                height: mainFrame.height
                radius: mainFrame.radius
            }
        }

        CornerGlowBackground {
            anchors.fill: parent
            strength: 0.95
            // Drawn once into a texture, not by its five gradients at every frame.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        }

        ColumnLayout {
            id: grid
            anchors.fill: parent
            spacing: 0

            Rectangle {
                objectName: "header"
                Layout.fillWidth: true
                Layout.preferredHeight: kalventWindow.headerPanelHeight
                color: "transparent"

                RowLayout {
                    anchors.fill: parent
                    spacing: 0

                    WindowControls {
                        objectName: "windowControls"
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 28
                        Layout.leftMargin: 8
                        Layout.alignment: Qt.AlignVCenter
                        targetWindow: kalventWindow
                        closeToolTipText: qsTr("Close Quorvex")
                    }
                    Item {
                        id: titleDragArea
                        objectName: "titleDragArea"
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        KalventText {
                            objectName: "titleText"
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            text: kalventWindow.title
                            color: "#EAF2FF"
                            font.pointSize: 10
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton
                            onPressed: kalventWindow.startSystemMove()
                            onDoubleClicked: {
                                if (kalventWindow.visibility === Window.Maximized)
                                    kalventWindow.showNormal()
                                else
                                    kalventWindow.showMaximized()
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                        spacing: 2

                        RowLayout {
                            objectName: "investigatorRow"
                            Layout.alignment: Qt.AlignLeft
                            visible: !kalventWindow.viewerBuild
                            KalventText {
                                text: qsTr("User Name:") + " "
                                color: Style.whiteTextColor
                                horizontalAlignment: Text.AlignLeft
                            }
                            KalventText {
                                objectName: "userNameText"
                                text: kalventWindow.appSession ? kalventWindow.appSession.userName + " "
                                                                 + kalventWindow.appSession.userSurname : ""
                                color: Style.whiteTextColor
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignRight
                            Layout.rightMargin: 10
                            KalventText {
                                text: qsTr("SYSTEM TIME:") + " "
                                color: Style.whiteTextColor
                                horizontalAlignment: Text.AlignRight
                            }
                            // Not drawn while the window rests: a window uncovered
                            // without a word to it (another program destroyed the
                            // browser's window) gets no expose, since the X server
                            // or the compositor keeps what it drew, and is seen in
                            // its last frame until it wakes and draws again; a
                            // second in that frame would be long gone by then.
                            KalventText {
                                id: systemTimeText
                                objectName: "systemTimeText"
                                text: ""
                                opacity: kalventWindow.resting ? 0 : 1
                                color: Style.whiteTextColor
                                horizontalAlignment: Text.AlignRight
                            }
                        }
                    }
                }

                // Ticks just after each second's start, as the window wakes,
                // and before any frame that would show a second gone: each
                // frame shows its second, or no time while the window rests.
                SecondTimer {
                    objectName: "clockTimer"
                    target: systemTimeText
                    running: !kalventWindow.resting
                    onTriggered: kalventWindow.showSystemTime()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                Rectangle {
                    Layout.fillHeight: true
                    Layout.preferredWidth: kalventWindow.controlPanelWidth
                    color: "transparent"

                    ControlWelcome {
                        objectName: "controlWelcome"
                    }
                }

                StackLayout {
                    id: page
                    objectName: "page"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: 0

                    CaseManager {
                        objectName: "caseManager"
                    }

                    // The web page is made on first use, so that the window starts
                    // without the web engine; each Support click loads the address again.
                    Item {
                        id: support
                        objectName: "support"
                        property url url: ""

                        function refresh() {
                            if (supportLoader.item)
                                supportLoader.item.url = support.url
                        }

                        onUrlChanged: {
                            if (url.toString().length > 0)
                                supportLoader.active = true
                            refresh()
                        }

                        Loader {
                            id: supportLoader
                            objectName: "supportLoader"
                            anchors.fill: parent
                            anchors.margins: 5
                            active: false
                            sourceComponent: Support {}
                            onLoaded: support.refresh()
                        }
                    }
                }
            }
        }
    }

    FramelessResizeArea {
        objectName: "resizeArea"
        z: 10000
        targetWindow: kalventWindow
        edgeSize: 7
    }

    Component.onCompleted: {
        if (appController)
            appController.setWindow(kalventWindow)
        if (!(appSession && appSession.isWin)) {
            kalventWindow.x = Screen.width / 2 - width / 2
            kalventWindow.y = Screen.height / 2 - height / 2
        }
        kalventWindow.visibility = (appSession && appSession.isKasm) ? Window.Hidden : Window.AutomaticVisibility
    }
}
