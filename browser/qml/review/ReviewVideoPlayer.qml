import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia

// Plays one video file of the reviewed acquisition, whole or within a range
// around an event, above a bar of play, pause, stop, seek, time and volume. Its
// host shows lastError. Where the media back end reports no duration for a
// loaded file, the controller's probe gives it.
Item {
    id: videoPlayer
    objectName: "reviewVideoPlayer"

    property string currentFile: ""
    property color surfaceColor: "#071426"
    property color borderColor: "#315783"
    property color textColor: "#D8E5F7"
    property color mutedTextColor: "#8AA0BF"
    property color accentColor: "#F9C712"
    readonly property bool hasSource: currentFile !== ""
    readonly property bool isPlaying: player.playbackState === MediaPlayer.PlayingState
    readonly property bool rangeActive: rangeEnabled && rangeEndMs > rangeStartMs
    readonly property real playbackPositionMs: player.position
    property real probedDurationMs: 0
    readonly property real mediaDurationMs: effectiveDuration(player.duration, probedDurationMs)
    property bool isSeeking: false
    property bool rangeEnabled: false
    property real rangeStartMs: 0
    property real rangeEndMs: 0
    property real requestedRangeStartMs: 0
    property real requestedRangeEndMs: 0
    property real requestedEventPositionMs: 0
    property bool pendingRangeApply: false
    property bool pendingAutoPlay: false
    property bool handlingRangeEnd: false
    property bool playRequested: false
    property string lastError: ""
    // The file whose duration was asked of the controller; one probe per file.
    property string probeRequestedFor: ""

    function toNumber(value) {
        const number = Number(value)
        return isFinite(number) ? number : 0
    }

    function fileUrl(path) {
        return kalvent.reviewFileUrl(path === undefined || path === null ? "" : String(path))
    }

    function effectiveDuration(playerDuration, fallbackDuration) {
        const reported = Math.max(0, toNumber(playerDuration))
        return reported > 0 ? reported : Math.max(0, toNumber(fallbackDuration))
    }

    function roundedMs(value) {
        return Math.floor(value + 0.5)
    }

    function seekPlayer(ms) {
        player.position = roundedMs(ms)
    }

    function requestProbe() {
        if (currentFile === "" || probeRequestedFor === currentFile)
            return
        probeRequestedFor = currentFile
        kalvent.probeReviewVideoDuration(currentFile)
    }

    // Asked when the back end has loaded the file but names no duration: a
    // recording streamed without one would keep its seek bar disabled.
    function probeWhenDurationMissing() {
        if (currentFile === "" || player.duration > 0 || probedDurationMs > 0)
            return
        const status = player.mediaStatus
        if (status === MediaPlayer.LoadedMedia || status === MediaPlayer.BufferedMedia
                || status === MediaPlayer.BufferingMedia || status === MediaPlayer.EndOfMedia)
            requestProbe()
    }

    // A playback that stops because the review ends (its files go) has not
    // failed: nothing is shown or warned of then.
    function handlePlaybackError(errorString) {
        playRequested = false
        pendingAutoPlay = false
        pendingRangeApply = false
        if (typeof kalvent !== "undefined" && kalvent && kalvent.closing === true)
            return
        const text = errorString === undefined || errorString === null ? "" : String(errorString)
        lastError = text !== "" ? text : qsTr("The video could not be played.")
        console.warn("Review original video playback failed", text, player.source)
    }

    function applyPendingLoadState() {
        applyPendingRange()
    }

    function applyPendingRange() {
        if (!pendingRangeApply || !rangeEnabled || mediaDurationMs <= 0 || player.mediaStatus === MediaPlayer.LoadingMedia
                || !player.seekable)
            return
        const duration = mediaDurationMs
        if (requestedEventPositionMs > duration) {
            pendingRangeApply = false
            pendingAutoPlay = false
            lastError = qsTr("The selected event is outside the available video duration.")
            return
        }
        const start = Math.min(Math.max(requestedRangeStartMs, 0), duration)
        const end = Math.max(start, Math.min(requestedRangeEndMs, duration))
        if (end <= start) {
            pendingRangeApply = false
            pendingAutoPlay = false
            lastError = qsTr("The requested video context interval is unavailable.")
            return
        }
        rangeStartMs = start
        rangeEndMs = end
        pendingRangeApply = false
        seekPlayer(start)
        seekSlider.value = start
        if (pendingAutoPlay) {
            pendingAutoPlay = false
            playRequested = true
            player.play()
        }
    }

    function playFromCurrent() {
        if (!hasSource)
            return
        playRequested = true
        if (rangeActive && (player.position < rangeStartMs || player.position >= rangeEndMs - 15)) {
            seekPlayer(rangeStartMs)
            seekSlider.value = rangeStartMs
        }
        player.play()
    }

    function pausePlayback() {
        playRequested = false
        player.pause()
    }

    // Stopped as paused at the start: the back end's own stop, like the
    // release of a file that plays, waits on the interface thread for its
    // pipeline while the pipeline waits for that thread to show its picture,
    // until one gives up a second later.
    function stopPlayback() {
        playRequested = false
        player.pause()
        const target = rangeActive ? rangeStartMs : 0
        seekPlayer(target)
        seekSlider.value = target
    }

    function togglePlayback() {
        if (!hasSource)
            return
        if (isPlaying)
            pausePlayback()
        else
            playFromCurrent()
    }

    function resetRange() {
        rangeEnabled = false
        rangeStartMs = 0
        rangeEndMs = 0
        requestedRangeStartMs = 0
        requestedRangeEndMs = 0
        requestedEventPositionMs = 0
        pendingRangeApply = false
        pendingAutoPlay = false
        handlingRangeEnd = false
    }

    // The player is empty at once; the back end lets go of the file once it
    // has paused (see stopPlayback), unless a file is loaded meanwhile.
    function clear() {
        player.pause()
        resetRange()
        lastError = ""
        playRequested = false
        currentFile = ""
        seekSlider.value = 0
        releaseTimer.restart()
    }

    function loadFile(path, autoPlay) {
        releaseTimer.stop()
        resetRange()
        lastError = ""
        const url = fileUrl(path)
        if (url !== currentFile) {
            player.pause()
            playRequested = false
            currentFile = url
            // A file not yet let go of (clear) is played from its start again.
            if (String(player.source) === url)
                seekPlayer(0)
            else
                player.source = url
            console.debug("Review video loading", url)
            seekSlider.value = 0
        }
        if (autoPlay === true && currentFile !== "")
            playFromCurrent()
    }

    function loadRange(path, startMs, endMs, eventPositionMs, autoPlay) {
        const url = fileUrl(path)
        if (url === "") {
            clear()
            lastError = qsTr("The video file path is unavailable.")
            return
        }
        releaseTimer.stop()
        const changed = url !== currentFile
        // A file not yet let go of (clear) needs no loading.
        const loaded = String(player.source) === url
        player.pause()
        playRequested = !!autoPlay
        lastError = ""
        rangeEnabled = true
        rangeStartMs = 0
        rangeEndMs = 0
        requestedRangeStartMs = Math.max(0, toNumber(startMs))
        requestedRangeEndMs = Math.max(requestedRangeStartMs, toNumber(endMs))
        requestedEventPositionMs = Math.max(0, toNumber(eventPositionMs))
        pendingRangeApply = true
        pendingAutoPlay = !!autoPlay
        if (changed) {
            currentFile = url
            if (!loaded)
                player.source = url
            console.debug("Review video range loading", url, requestedRangeStartMs, requestedRangeEndMs)
        }
        seekSlider.value = requestedRangeStartMs
        if (!changed || loaded)
            applyPendingRange()
    }

    function formatTime(ms) {
        let total = Math.floor(Number(ms) / 1000)
        if (!isFinite(total) || total < 0)
            total = 0
        const two = n => n < 10 ? "0" + n : String(n)
        return two(Math.floor(total / 3600)) + ":" + two(Math.floor(total / 60) % 60) + ":" + two(total % 60)
    }

    onCurrentFileChanged: {
        probedDurationMs = 0
        probeRequestedFor = ""
        if (currentFile !== "" && kalvent.isWin)
            requestProbe()
    }

    Connections {
        target: kalvent
        function onReviewVideoDurationProbed(sourceUrl, durationMs) {
            if (sourceUrl !== videoPlayer.currentFile)
                return
            videoPlayer.probedDurationMs = Math.max(0, videoPlayer.toNumber(durationMs))
            videoPlayer.applyPendingRange()
        }
    }

    Timer {
        id: releaseTimer
        interval: 200
        onTriggered: {
            if (videoPlayer.currentFile === "")
                player.source = ""
        }
    }

    // Without a sound output device (no sound server answered: the review
    // says so in its log once) a player plays without sound, rather than have
    // its sound sink fail to connect at every file.
    MediaDevices {
        id: mediaDevices
    }

    MediaPlayer {
        id: player
        videoOutput: videoOutput
        audioOutput: mediaDevices.audioOutputs.length > 0 ? audioOutput : null
        onErrorOccurred: (error, errorString) => videoPlayer.handlePlaybackError(errorString)
        onMediaStatusChanged: {
            videoPlayer.probeWhenDurationMissing()
            videoPlayer.applyPendingLoadState()
        }
        onDurationChanged: {
            if (videoPlayer.mediaDurationMs <= 0)
                seekSlider.value = 0
            videoPlayer.probeWhenDurationMissing()
            videoPlayer.applyPendingRange()
        }
        onSeekableChanged: videoPlayer.applyPendingRange()
        onPositionChanged: function (position) {
            if (!seekSlider.pressed && !videoPlayer.isSeeking)
                seekSlider.value = position
            if (videoPlayer.rangeActive && !videoPlayer.handlingRangeEnd && position >= videoPlayer.rangeEndMs - 15) {
                videoPlayer.handlingRangeEnd = true
                videoPlayer.playRequested = false
                player.pause()
                videoPlayer.seekPlayer(videoPlayer.rangeEndMs)
                seekSlider.value = videoPlayer.rangeEndMs
                Qt.callLater(() => {
                                 if (videoPlayer)
                                     videoPlayer.handlingRangeEnd = false
                             })
            }
        }
    }

    AudioOutput {
        id: audioOutput
        volume: volumeSlider.value
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: videoArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                anchors.fill: parent
                color: "black"
            }
            VideoOutput {
                id: videoOutput
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectFit
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                preventStealing: true
                onClicked: videoPlayer.togglePlayback()
            }
        }

        Rectangle {
            id: controls
            Layout.fillWidth: true
            Layout.preferredHeight: 58
            color: videoPlayer.surfaceColor
            border.width: 1
            border.color: videoPlayer.borderColor

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 8

                CustomButton {
                    objectName: "reviewVideoPlay"
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    size: 22
                    visualImageSource: "qrc:/svg/video_play"
                    toolTipText: qsTr("Play")
                    enabled: videoPlayer.hasSource && !videoPlayer.isPlaying
                    disabledToolTipText: videoPlayer.hasSource ? qsTr("The video is playing.") : qsTr("No video is loaded.")
                    onClicked: videoPlayer.playFromCurrent()
                }
                CustomButton {
                    objectName: "reviewVideoPause"
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    size: 22
                    visualImageSource: "qrc:/svg/video_pause"
                    toolTipText: qsTr("Pause")
                    enabled: videoPlayer.hasSource && videoPlayer.isPlaying
                    disabledToolTipText: videoPlayer.hasSource ? qsTr("The video is not playing.")
                                                               : qsTr("No video is loaded.")
                    onClicked: videoPlayer.pausePlayback()
                }
                CustomButton {
                    objectName: "reviewVideoStop"
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    size: 22
                    visualImageSource: "qrc:/svg/video_stop"
                    toolTipText: qsTr("Stop")
                    enabled: videoPlayer.hasSource
                    disabledToolTipText: qsTr("No video is loaded.")
                    onClicked: videoPlayer.stopPlayback()
                }

                Slider {
                    id: seekSlider
                    objectName: "reviewVideoSeek"

                    // The value under a point of the bar; a mirrored bar starts at its right.
                    function valueAt(mouseX) {
                        const x = Math.max(leftPadding, Math.min(width - rightPadding, mouseX))
                        const ratio = Math.max(0, Math.min(1, (x - leftPadding) / availableWidth))
                        return Math.round(from + (mirrored ? 1 - ratio : ratio) * (to - from))
                    }

                    function seekFromMouse(mouseX) {
                        if (!enabled || availableWidth <= 0)
                            return
                        const position = valueAt(mouseX)
                        value = position
                        videoPlayer.seekPlayer(position)
                    }

                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    Layout.minimumHeight: 30
                    from: videoPlayer.rangeActive ? videoPlayer.rangeStartMs : 0
                    to: videoPlayer.rangeActive ? videoPlayer.rangeEndMs : Math.max(1, videoPlayer.mediaDurationMs)
                    enabled: videoPlayer.hasSource && videoPlayer.mediaDurationMs > 0
                    live: true
                    onMoved: videoPlayer.seekPlayer(value)
                    onPressedChanged: {
                        if (!pressed && videoPlayer.hasSource)
                            videoPlayer.seekPlayer(value)
                    }

                    background: SliderTrack {
                        slider: seekSlider
                    }
                    handle: SliderHandle {
                        slider: seekSlider
                        fill: seekSlider.enabled ? videoPlayer.accentColor : videoPlayer.mutedTextColor
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        enabled: seekSlider.enabled
                        preventStealing: true
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onPressed: mouse => {
                                       videoPlayer.isSeeking = true
                                       seekSlider.seekFromMouse(mouse.x)
                                   }
                        onPositionChanged: mouse => {
                                               if (pressed)
                                                   seekSlider.seekFromMouse(mouse.x)
                                           }
                        onReleased: mouse => {
                                        seekSlider.seekFromMouse(mouse.x)
                                        videoPlayer.isSeeking = false
                                    }
                        onCanceled: videoPlayer.isSeeking = false
                    }
                }

                KalventText {
                    objectName: "reviewVideoTime"
                    Layout.preferredWidth: Math.max(144, implicitWidth)
                    Layout.minimumWidth: implicitWidth
                    Layout.preferredHeight: 30
                    elide: Text.ElideNone
                    color: videoPlayer.textColor
                    font.pointSize: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: videoPlayer.rangeActive
                          ? videoPlayer.formatTime(Math.max(0, videoPlayer.playbackPositionMs - videoPlayer.rangeStartMs))
                            + " / " + videoPlayer.formatTime(videoPlayer.rangeEndMs - videoPlayer.rangeStartMs)
                          : videoPlayer.formatTime(videoPlayer.playbackPositionMs) + " / "
                            + videoPlayer.formatTime(videoPlayer.mediaDurationMs)
                }
                // The label is whole in every language ("الصوت", "LAUTST.").
                KalventText {
                    objectName: "reviewVideoVolumeLabel"
                    Layout.preferredWidth: Math.max(32, implicitWidth)
                    Layout.preferredHeight: 30
                    elide: Text.ElideNone
                    text: qsTr("VOL")
                    color: videoPlayer.mutedTextColor
                    font.pointSize: 8
                    font.bold: true
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                }
                Slider {
                    id: volumeSlider
                    objectName: "reviewVideoVolume"
                    Layout.preferredWidth: 95
                    Layout.preferredHeight: 30
                    from: 0
                    to: 1
                    stepSize: 0.05
                    value: 0.8
                    background: SliderTrack {
                        slider: volumeSlider
                    }
                    handle: SliderHandle {
                        slider: volumeSlider
                        fill: videoPlayer.accentColor
                    }
                }
            }
        }
    }

    component SliderTrack: Item {
        property Slider slider
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.availableWidth
        height: 4

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: "#213C66"
        }
        // The part played (or the volume) runs from the bar's start, its right when mirrored.
        Rectangle {
            objectName: "sliderFill"
            x: slider.mirrored ? parent.width - width : 0
            width: slider.position * parent.width
            height: parent.height
            radius: 2
            color: videoPlayer.accentColor
        }
    }

    component SliderHandle: Rectangle {
        property Slider slider
        property color fill
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 14
        height: 14
        radius: 7
        color: fill
        border.width: 1
        border.color: "#FFE066"
    }
}
