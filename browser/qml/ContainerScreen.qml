import QtQuick
import QtQuick.Layouts
import QtQuick.Window

// The panel of a screen acquisition: a small frameless window that stays on top
// at the top centre of the acquisition screen. It starts the recording, shows the
// acquisition id, the elapsed time and a status line, outlines a recorded region,
// takes whole-area and region screenshots and ends the acquisition by the user's
// Stop or by itself when the recording fails or the capture target is gone.
Window {
    id: panel

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property bool _q_macAlwaysShowToolWindow: Qt.platform.os === "osx"

    property bool ready: false
    property bool ending: false
    property real startedAt: 0
    property string elapsed: "00:00:00"
    property var selector: null
    property rect lastRegion: Qt.rect(0, 0, 0, 0)
    property rect recordingRegion: Qt.rect(0, 0, 0, 0)
    property rect screenshotRegion: Qt.rect(0, 0, 0, 0)
    property size recordingPixelSize: Qt.size(0, 0)
    property int recordingScreen: 0
    property bool snapshotCapturing: false
    property string status: qsTr("Starting recording")

    readonly property var acquisitionScreen: {
        const screens = Qt.application.screens
        return kalvent.screen >= 0 && kalvent.screen < screens.length ? screens[kalvent.screen] : screens[0]
    }
    readonly property bool capturesAllowed: ready && !ending && !kalvent.isBusy && selector === null
    // Why the capture buttons are disabled.
    readonly property string capturesRefusedReason: ending ? qsTr("The acquisition is ending.")
                                                    : kalvent.isBusy ? qsTr("A capture is running: wait until it ends.")
                                                    : selector !== null ? qsTr("A region is being chosen.")
                                                    : !ready ? qsTr("The recording is starting.") : ""

    title: "QUORVEX"
    width: 420
    height: 80
    minimumWidth: 420
    maximumWidth: 420
    minimumHeight: 80
    maximumHeight: 80
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    screen: acquisitionScreen
    x: acquisitionScreen.virtualX + Math.round((acquisitionScreen.width - 420) / 2)
    y: acquisitionScreen.virtualY + 24

    function twoDigits(value) {
        return value < 10 ? "0" + value : "" + value
    }

    function closeVideoProgress() {
        if (ending)
            return
        ready = true
        refreshRecordingRegion()
        startedAt = Date.now()
        status = kalvent.screenCaptureTitle()
    }

    function closeVideoProgressWithError() {
        stop(1)
    }

    function stop(reason) {
        if (ending)
            return
        ending = true
        ready = false
        if (selector !== null) {
            const open = selector
            selector = null
            open.destroy()
            kalvent.finishScreenScreenshot(Qt.rect(0, 0, 0, 0))
        }
        status = qsTr("Finishing acquisition")
        kalvent.endScreenAcquisition(reason === undefined ? 0 : reason)
    }

    function refreshRecordingRegion() {
        recordingRegion = kalvent.screenRecordingRegion()
        screenshotRegion = kalvent.screenScreenshotRegion()
        recordingPixelSize = kalvent.screenRecordingRegionPixelSize()
        recordingScreen = kalvent.screenRecordingRegionScreen()
    }

    // Each attempt starts from the capture title, so that a failure names the
    // last attempt only.
    function takeScreenshot() {
        status = kalvent.screenCaptureTitle()
        kalvent.screenshotScreen(false)
    }

    function selectScreenshotRegion() {
        status = kalvent.screenCaptureTitle()
        refreshRecordingRegion()
        if (screenshotRegion.width > 0 && screenshotRegion.height > 0)
            openRegionSelector("", true)
        else
            kalvent.screenshotScreen(true)
    }

    function closeSelector(opened) {
        opened.hide()
        if (selector === opened)
            selector = null
        opened.destroy()
    }

    function openRegionSelector(url, live) {
        const component = Qt.createComponent("qrc:/ScreenRegionSelector.qml")
        const properties = {
            "imageSource": url,
            "screenIndex": live ? recordingScreen : kalvent.screen,
            "confirmSelection": true,
            "initialRegion": lastRegion,
            "liveSelection": live,
            "deleteToolTip": qsTranslate("RectangleSelector", "Delete"),
            "redefineToolTip": qsTranslate("RectangleSelector", "Redefine Area"),
            "takeToolTip": qsTranslate("RectangleSelector", "Take Evidence")
        }
        if (live) {
            properties["selectionBounds"] = screenshotRegion
            properties["selectionPixelSize"] = recordingPixelSize
        }
        const opened = component.status === Component.Ready ? component.createObject(panel, properties) : null
        if (opened === null) {
            console.warn("The screen region selector could not be created:", component.errorString())
            if (!live)
                kalvent.finishScreenScreenshot(Qt.rect(0, 0, 0, 0))
            return
        }
        selector = opened
        opened.selected.connect(function (rect) {
            if (selector !== opened)
                return
            lastRegion = rect
            closeSelector(opened)
            if (live)
                kalvent.screenshotScreen(true, rect)
            else
                kalvent.finishScreenScreenshot(rect)
        })
        opened.erased.connect(function () {
            if (selector === opened)
                lastRegion = Qt.rect(0, 0, 0, 0)
        })
        opened.cancelled.connect(function () {
            if (selector !== opened)
                return
            closeSelector(opened)
            if (!live)
                kalvent.finishScreenScreenshot(Qt.rect(0, 0, 0, 0))
        })
        opened.showForSelection()
    }

    onClosing: function (close) {
        close.accepted = false
        stop()
    }

    Component.onCompleted: {
        show()
        kalvent.setWindow(panel)
        kalvent.startRecording(panel, 0, 0)
    }

    Connections {
        target: kalvent
        // The panel is shown before the outline's binding asks for it: a child
        // window shown while its panel is hidden waits for the panel.
        function onScreenSnapshotCapturing(active) {
            if (active) {
                panel.snapshotCapturing = true
                panel.hide()
            } else {
                panel.show()
                panel.snapshotCapturing = false
            }
        }
        function onScreenSnapshotReady(url) {
            panel.openRegionSelector(url, false)
        }
        function onScreenSnapshotFailed() {
            panel.status = qsTr("Screenshot failed")
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: panel.ready && !panel.ending
        onTriggered: {
            const seconds = Math.floor((Date.now() - panel.startedAt) / 1000)
            panel.elapsed = panel.twoDigits(Math.floor(seconds / 3600)) + ":"
                    + panel.twoDigits(Math.floor(seconds / 60) % 60) + ":" + panel.twoDigits(seconds % 60)
            if (!kalvent.screenCaptureAvailable())
                panel.stop(1)
            else
                panel.refreshRecordingRegion()
        }
    }

    // Not a transient of the panel: the panel hides during snapshots, and the
    // outline follows its own binding only.
    ScreenRecordingFrame {
        objectName: "screenRecordingFrame"
        transientParent: null
        screenIndex: panel.recordingScreen
        recordingRegion: panel.recordingRegion
        visible: panel.ready && !panel.ending && !panel.snapshotCapturing && panel.recordingRegion.width > 0
                 && panel.recordingRegion.height > 0
    }

    Rectangle {
        objectName: "screenPanelBackground"
        anchors.fill: parent
        color: "#10233D"
        border.width: 1
        border.color: "#42699A"
        radius: 8
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 18

            // Set, not implicit: a mirrored panel sets the id and the status at
            // its right, where a left-to-right value would otherwise keep left.
            Text {
                objectName: "screenAcquisitionId"
                anchors.left: parent.left
                anchors.right: elapsedText.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                text: session.acquisitionId
                color: "#EAF2FF"
                font.pixelSize: 11
                elide: Text.ElideRight
            }
            Text {
                id: elapsedText
                objectName: "screenAcquisitionElapsed"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: panel.elapsed
                color: "#F9C712"
                font.pixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
                onPressed: panel.startSystemMove()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            spacing: 6

            AcquisitionBusyIndicator {
                objectName: "screenAcquisitionBusyIndicator"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                source: kalvent.loader
                visible: kalvent.isBusy || !panel.ready || panel.ending
                running: visible
            }
            Text {
                objectName: "screenAcquisitionStatus"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredHeight: 32
                text: (kalvent.isBusy && kalvent.busyText.length > 0 ? kalvent.busyText : panel.status)
                      .replace(/\s+/g, " ").trim()
                color: kalvent.isBusy ? "#F9C712" : "#EAF2FF"
                font.pixelSize: 12
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
            CustomButton {
                objectName: "screenScreenshotButton"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                size: 20
                visualImageSource: "qrc:/svg/camera.svg"
                toolTipText: qsTr("Screenshot")
                enabled: panel.capturesAllowed
                disabledToolTipText: panel.capturesRefusedReason
                onClicked: panel.takeScreenshot()
            }
            CustomButton {
                objectName: "screenRegionScreenshotButton"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                size: 20
                visualImageSource: "qrc:/svg/snapshot_rect.svg"
                toolTipText: qsTr("Region screenshot")
                enabled: panel.capturesAllowed
                disabledToolTipText: panel.capturesRefusedReason
                onClicked: panel.selectScreenshotRegion()
            }
            CustomButton {
                objectName: "screenStopButton"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                size: 20
                visualImageSource: "qrc:/svg/video_stop.svg"
                toolTipText: qsTr("Stop acquisition")
                enabled: !panel.ending
                disabledToolTipText: qsTr("The acquisition is ending.")
                onClicked: panel.stop(0)
            }
        }
    }
}
