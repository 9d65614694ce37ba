import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

// The frame of the mail and mobile acquisition windows: a frameless window
// locked full screen on the acquisition screen and kept off the task bar,
// whose content keeps the proportions of a landscape A4 sheet around the
// capture surface `grid`: the header of acquisition facts, the side action
// column, the capture area of the window kind, the notifications and the
// chain of custody. The window kind supplies the capture area, the capture
// menu and what its screenshot calls.
Window {
    id: window

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // The capture area of the window kind, placed in the middle row; the
    // target of Manual Region.
    property Item captureArea: null
    // The item Manual Region is drawn in; the capture area unless set.
    property Item regionTarget: captureArea
    // The capture menu of the window kind (a DeviceCaptureOptions).
    property Item captureOptions: null
    // The mail window's Download side action.
    property bool downloadAction: false
    // The welcome text of the notifications.
    property string welcomeText: ""
    readonly property Item acquisitionProgressHost: controlChain.progressHost
    // Set by the controller right after the window is built.
    readonly property var custodyModel: typeof eventModel !== "undefined" ? eventModel : null
    readonly property var acquisitionScreen: {
        const screens = Qt.application.screens
        if (screens.length === 0)
            return null
        const index = kalvent.screen
        return index >= 0 && index < screens.length ? screens[index] : screens[0]
    }
    property bool windowPlacementReady: false
    property bool windowPlacementInProgress: false
    property bool videoStarted: false
    property int headHeight: 20
    property int footHeight: 135
    property int sideActionWidth: 100
    property int sideActionHeight: 35
    property int sideActionIconSize: 32
    readonly property alias grid: grid
    readonly property alias container: container
    readonly property alias rectangleSelector: rectangleSelector

    signal downloadRequested

    title: "QUORVEX"
    flags: Qt.Window | Qt.FramelessWindowHint
    screen: acquisitionScreen
    // Hidden until the lock shows it full screen.
    visible: false
    color: kalvent.isScreenshot ? "white" : "#06111F"
    minimumWidth: acquisitionScreen ? Math.min(1000, acquisitionScreen.width) : 1000
    minimumHeight: acquisitionScreen ? Math.min(700, acquisitionScreen.height) : 700

    // A close request (the window manager's) ends the session in order, as
    // Stop does, instead of hiding the last window with the acquisition unsealed.
    onClosing: function (close) {
        close.accepted = false
        kalvent.endSessionByWindowClose()
    }

    function scheduleWindowLock() {
        if (windowPlacementReady && !windowPlacementInProgress && visible)
            windowLockTimer.restart()
    }

    function lockMaximizedWindow() {
        const target = acquisitionScreen
        if (!windowPlacementReady || windowPlacementInProgress || !target)
            return
        windowPlacementInProgress = true
        try {
            window.screen = target
            window.width = target.width
            window.height = target.height
            window.x = target.virtualX
            window.y = target.virtualY
            if (window.visibility !== Window.FullScreen)
                window.showFullScreen()
            kalvent.hideWindowFromTaskbar()
        } finally {
            windowPlacementInProgress = false
        }
    }

    function keepA4() {
        const h = height - 5
        let m = width / 297.0
        if (m * 210 > h)
            m = h / 210.0
        const contentWidth = m * 297
        const contentHeight = m * 210
        container.widthMargin = contentWidth === width ? 0 : Math.trunc((width - contentWidth) / 2)
        container.heightMargin = contentHeight === h ? 0 : Math.trunc((h - contentHeight) / 2)
    }

    function getGrid() {
        return grid
    }

    function durationText(milliseconds) {
        const pad = function (value) {
            return value < 10 ? "0" + value : "" + value
        }
        const hours = Math.floor(milliseconds / 3600000) % 24
        const minutes = Math.floor((milliseconds % 3600000) / 60000)
        const seconds = Math.floor((milliseconds % 60000) / 1000)
        return pad(hours) + ":" + pad(minutes) + ":" + pad(seconds)
    }

    // The user action is the window kind's own translated text.
    function manualRegion(actionText) {
        kalvent.userAction(actionText, null, null)
        rectangleSelector.selectionTargets = regionTarget ? [regionTarget] : []
        rectangleSelector.visible = true
    }

    onWidthChanged: {
        keepA4()
        scheduleWindowLock()
    }
    onHeightChanged: {
        keepA4()
        scheduleWindowLock()
    }
    onXChanged: scheduleWindowLock()
    onYChanged: scheduleWindowLock()
    onScreenChanged: scheduleWindowLock()
    onAcquisitionScreenChanged: scheduleWindowLock()
    onVisibilityChanged: scheduleWindowLock()
    onVisibleChanged: {
        scheduleWindowLock()
        if (visible && !videoStarted) {
            videoStarted = true
            kalvent.startRecording(window, window.screen ? window.screen.virtualX : 0,
                                   window.screen ? window.screen.virtualY : 0)
        }
    }

    Connections {
        target: window.acquisitionScreen
        ignoreUnknownSignals: true
        function onWidthChanged() {
            window.scheduleWindowLock()
        }
        function onHeightChanged() {
            window.scheduleWindowLock()
        }
        function onVirtualXChanged() {
            window.scheduleWindowLock()
        }
        function onVirtualYChanged() {
            window.scheduleWindowLock()
        }
    }

    Timer {
        id: windowLockTimer
        interval: 0
        repeat: false
        onTriggered: window.lockMaximizedWindow()
    }

    Timer {
        objectName: "clockTimer"
        interval: 1000
        repeat: true
        running: true
        onTriggered: {
            header.timeText = config ? config.formatDisplayTime(new Date()) : ""
            header.miliseconds += 1000
            // The session's running time, with or without a video.
            header.durationText = window.durationText(header.miliseconds)
        }
    }

    Timer {
        interval: 50
        repeat: true
        running: window.visible
        onTriggered: kalvent.requestWindowUpdate()
    }

    RectangleSelector {
        id: rectangleSelector
        anchors.fill: parent
        visible: false
        z: 20
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        visible: kalvent.isScreenshot
    }

    CornerGlowBackground {
        anchors.fill: parent
        strength: 0.95
        visible: !kalvent.isScreenshot
    }

    ColumnLayout {
        id: container
        objectName: "acquisitionContent"

        property int widthMargin: 0
        property int heightMargin: 0

        anchors.fill: parent
        anchors.leftMargin: widthMargin
        anchors.rightMargin: widthMargin
        anchors.topMargin: heightMargin
        anchors.bottomMargin: heightMargin
        spacing: 0

        Rectangle {
            id: grid
            objectName: "grid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: kalvent.isScreenshot ? "white" : "transparent"

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                AcquisitionHeader {
                    id: header
                    Layout.fillWidth: true
                    Layout.preferredHeight: window.headHeight
                    rowWidth: grid.width
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: window.height - window.footHeight - window.headHeight
                    spacing: 0

                    ColumnLayout {
                        objectName: "sideActions"
                        Layout.preferredWidth: window.sideActionWidth
                        Layout.fillHeight: true
                        spacing: 0

                        Item {
                            Layout.preferredWidth: 100
                            Layout.preferredHeight: 50
                            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: parent.top
                                source: kalvent.logo
                                sourceSize.height: 50
                                fillMode: Image.Pad
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                        RailMenuButton {
                            id: captureButton
                            objectName: "captureButton"
                            Layout.preferredWidth: window.sideActionWidth
                            Layout.preferredHeight: window.sideActionHeight
                            Layout.alignment: Qt.AlignHCenter
                            visualImageSource: "qrc:/svg/camera"
                            toolTipText: qsTr("Capture")
                            size: window.sideActionIconSize
                            enabled: !kalvent.isBusy
                            menu: window.captureOptions
                        }
                        RailSeparator {}
                        CustomButton {
                            id: takeButton
                            objectName: "takeButton"
                            visible: window.downloadAction
                            Layout.preferredWidth: window.sideActionWidth
                            Layout.preferredHeight: window.sideActionHeight
                            Layout.alignment: Qt.AlignHCenter
                            visualImageSource: "qrc:/svg/accept"
                            toolTipText: qsTr("Download")
                            size: window.sideActionIconSize
                            enabled: !kalvent.isBusy
                            onClicked: window.downloadRequested()
                        }
                        RailSeparator {
                            visible: window.downloadAction
                        }
                        CustomButton {
                            id: stopButton
                            objectName: "stopButton"
                            Layout.preferredWidth: window.sideActionWidth
                            Layout.preferredHeight: window.sideActionHeight
                            Layout.alignment: Qt.AlignHCenter
                            visualImageSource: "qrc:/svg/stop"
                            toolTipText: qsTr("Stop Acquisition")
                            size: window.sideActionIconSize
                            enabled: !kalvent.isBusy
                            onClicked: {
                                kalvent.userAction("User pressed Stop Acquisition", null, null)
                                kalvent.endSession(0)
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }

                    Item {
                        id: captureSlot
                        objectName: "captureSlot"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        children: window.captureArea ? [window.captureArea] : []
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: window.footHeight
                    spacing: 0

                    NotificationBox {
                        id: controlNotifi
                        Layout.preferredWidth: 100
                        Layout.fillHeight: true
                        Layout.margins: 5
                        welcomeShown: header.miliseconds <= 10000 && !kalvent.isBusy
                        welcomeText: window.welcomeText
                    }

                    ChainOfCustodyBox {
                        id: controlChain
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.margins: 5
                        Layout.leftMargin: 0
                        Layout.rightMargin: 10
                        eventModel: window.custodyModel
                    }
                }
            }
        }
    }

    CaptureProblemMessage {
        backend: kalvent.captureProblems
    }

    // The lock runs once the window is complete: the window applies its own
    // declared visibility at its completion, after this handler.
    Component.onCompleted: {
        kalvent.setWindow(window)
        keepA4()
        Qt.callLater(function () {
            windowPlacementReady = true
            lockMaximizedWindow()
        })
    }
}
