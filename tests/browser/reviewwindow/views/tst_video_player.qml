import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/" as BrowserUi

// The review video player's bars under either direction: the filled part of
// the seek and volume bars and the value under a click run from the bar's
// start, which a right-to-left window puts at the right (a bar drawn filled
// from the left read as played to its end while the video stood at its start).
// A playback error is shown and warned of, except while the review ends.
Item {
    id: root
    width: 700
    height: 400

    Component {
        id: playerComponent
        Item {
            property bool mirrored: false
            anchors.fill: parent
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            BrowserUi.ReviewVideoPlayer {
                anchors.fill: parent
            }
        }
    }

    TestCase {
        name: "ReviewVideoPlayerBars"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_bars_data() {
            return [{
                    "tag": "left to right",
                    "mirrored": false
                }, {
                    "tag": "right to left",
                    "mirrored": true
                }]
        }

        function test_bars(data) {
            const host = createTemporaryObject(playerComponent, root, {
                                                   "mirrored": data.mirrored
                                               })
            const volume = findNamed(host, "reviewVideoVolume")
            const seek = findNamed(host, "reviewVideoSeek")
            verify(volume && seek)
            compare(volume.mirrored, data.mirrored)
            tryVerify(() => volume.background.width > 0)

            // The volume stands at 0.8: its fill covers 0.8 of the bar from its start.
            const fill = findNamed(volume.background, "sliderFill")
            const track = volume.background.width
            fuzzyCompare(fill.width, 0.8 * track, 0.5)
            if (data.mirrored)
                fuzzyCompare(fill.x + fill.width, track, 0.5)
            else
                compare(fill.x, 0)

            // No video: the seek bar stands at its start with nothing filled.
            compare(seek.position, 0)
            compare(findNamed(seek.background, "sliderFill").width, 0)

            // A point near the bar's left edge is its start, or its end when mirrored.
            compare(seek.valueAt(seek.leftPadding + 1), data.mirrored ? seek.to : seek.from)
            compare(seek.valueAt(seek.width - seek.rightPadding - 1), data.mirrored ? seek.from : seek.to)

            // The volume's label is whole with a word longer than the English one.
            const label = findNamed(host, "reviewVideoVolumeLabel")
            label.text = "الصوت"
            tryVerify(() => label.width >= label.implicitWidth && !label.truncated)
        }

        function test_endOfTheReviewIsNoFailure_data() {
            return [{
                    "tag": "while the review runs",
                    "closing": false
                }, {
                    "tag": "as the review ends",
                    "closing": true
                }]
        }

        // GStreamer's error when the review ends while the video plays.
        function test_endOfTheReviewIsNoFailure(data) {
            kalvent.closing = data.closing
            const host = createTemporaryObject(playerComponent, root)
            const player = findNamed(host, "reviewVideoPlayer")
            verify(player)
            player.playRequested = true
            if (data.closing)
                failOnWarning(/./)
            else
                ignoreWarning(/^Review original video playback failed Internal data stream error/)
            player.handlePlaybackError("Internal data stream error")
            compare(player.lastError, data.closing ? "" : "Internal data stream error")
            verify(!player.playRequested)
            kalvent.closing = false
        }
    }
}
