import QtQuick
import QtQuick.Controls
import QtQuick.Window

// The one top-level window of a web acquisition. Before the session it shows,
// for a routed connection, the connection strip ("Connecting via ...", Retry,
// Close); the acquisition view then attaches itself (attachSession), and from
// then on the window stays full screen on the acquisition screen, off the task
// bar, and starts the session once, when it is visible.
ApplicationWindow {
    id: hostWindow
    objectName: "webAcquisitionWindow"

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property string route: ""
    property string errorMessage: ""
    property bool canCancel: true
    property int screenIndex: 0
    // The controller, the view and the video flag, set by attachSession.
    property var kalvent: null
    property Item sessionContent: null
    property bool recordVideo: false
    property bool videoStarted: false
    property bool windowPlacementReady: false
    property bool windowPlacementInProgress: false
    readonly property var acquisitionScreen: {
        const screens = Qt.application.screens
        if (screens.length === 0)
            return null
        const index = hostWindow.kalvent ? hostWindow.kalvent.screen : hostWindow.screenIndex
        return index >= 0 && index < screens.length ? screens[index] : screens[0]
    }

    signal retryRequested

    title: "QUORVEX"
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: false
    screen: acquisitionScreen
    minimumWidth: acquisitionScreen ? Math.min(1000, acquisitionScreen.width) : 1000
    minimumHeight: acquisitionScreen ? Math.min(700, acquisitionScreen.height) : 700
    // A capture pictures the pages alone: the window keeps its look meanwhile.
    color: "#06111F"

    background: CornerGlowBackground {
        strength: 0.95
    }

    function attachSession(content, backend, withVideo) {
        kalvent = backend
        recordVideo = withVideo
        kalvent.setWindow(hostWindow)
        connection.close()
        sessionContent = content
        present()
        startWhenVisible()
    }

    function present() {
        windowPlacementReady = true
        lockMaximizedWindow()
    }

    function lockMaximizedWindow() {
        const target = acquisitionScreen
        if (!windowPlacementReady || windowPlacementInProgress || !target)
            return
        windowPlacementInProgress = true
        try {
            hostWindow.screen = target
            hostWindow.width = target.width
            hostWindow.height = target.height
            hostWindow.x = target.virtualX
            hostWindow.y = target.virtualY
            if (hostWindow.visibility !== Window.FullScreen)
                hostWindow.showFullScreen()
            if (kalvent)
                kalvent.hideWindowFromTaskbar()
        } finally {
            windowPlacementInProgress = false
        }
    }

    function scheduleWindowLock() {
        if (windowPlacementReady && !windowPlacementInProgress && visible)
            lockTimer.restart()
    }

    function startWhenVisible() {
        if (!sessionContent || !visible || videoStarted)
            return
        videoStarted = true
        const origin = hostWindow.screen
        kalvent.startRecording(hostWindow, origin ? origin.virtualX : 0, origin ? origin.virtualY : 0)
        if (recordVideo)
            sessionContent.openVideoProgress()
        else
            sessionContent.startAcquisition()
    }

    Timer {
        id: lockTimer
        interval: 0
        onTriggered: hostWindow.lockMaximizedWindow()
    }

    onWidthChanged: scheduleWindowLock()
    onHeightChanged: scheduleWindowLock()
    onXChanged: scheduleWindowLock()
    onYChanged: scheduleWindowLock()
    onScreenChanged: scheduleWindowLock()
    onAcquisitionScreenChanged: scheduleWindowLock()
    onVisibilityChanged: scheduleWindowLock()
    onVisibleChanged: {
        scheduleWindowLock()
        startWhenVisible()
    }

    Connections {
        target: hostWindow.acquisitionScreen
        ignoreUnknownSignals: true
        function onWidthChanged() {
            hostWindow.scheduleWindowLock()
        }
        function onHeightChanged() {
            hostWindow.scheduleWindowLock()
        }
        function onVirtualXChanged() {
            hostWindow.scheduleWindowLock()
        }
        function onVirtualYChanged() {
            hostWindow.scheduleWindowLock()
        }
    }

    // Before the view is attached the start-up may refuse a close once its check
    // has passed; once attached, a close ends the session in order instead of
    // hiding the last window with the acquisition unsealed.
    onClosing: function (close) {
        if (sessionContent && kalvent) {
            close.accepted = false
            kalvent.endSessionByWindowClose()
            return
        }
        if (route !== "" && !canCancel)
            close.accepted = false
    }

    Item {
        id: paper
        objectName: "connectionPaper"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.max(0, Math.min(hostWindow.width, (hostWindow.height - 5) * 297 / 210))
        height: width * 210 / 297
        visible: hostWindow.route !== "" && !hostWindow.sessionContent

        Image {
            x: 16
            y: 16
            width: 50
            height: 50
            source: "qrc:/svg/quorvex_logo.svg"
            sourceSize.width: 50
            sourceSize.height: 50
            fillMode: Image.PreserveAspectFit
        }

        Item {
            id: connectionFooter
            objectName: "connectionFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 115
            anchors.rightMargin: 10
            anchors.bottomMargin: 10
            height: 115
        }
    }

    AcquisitionProgressPanel {
        id: connection
        objectName: "connectionPanel"
        progressHost: connectionFooter
        title: hostWindow.errorMessage !== ""
               ? qsTranslate("Browser", "Unable to start acquisition")
               : qsTranslate("ProxyStartupWindow", "Connecting via %1...").arg(hostWindow.route)
        detailText: hostWindow.errorMessage
        loaderSource: hostWindow.errorMessage !== "" ? "" : "qrc:/loader.gif"
        retryText: hostWindow.errorMessage !== "" && hostWindow.canCancel ? qsTranslate("ProxyStartupWindow", "Retry") : ""
        stopText: qsTranslate("WebTab", "Close")
        stopVisible: true
        stopEnabled: hostWindow.canCancel
        onRetryRequested: hostWindow.retryRequested()
        onStopRequested: hostWindow.close()
    }

    Component.onCompleted: {
        if (route !== "") {
            present()
            connection.open()
        }
    }
}
