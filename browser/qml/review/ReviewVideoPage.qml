import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import "ReviewWindowLogic.js" as Logic

// VIDEO: the acquisition's recordings beside the player. The first one is
// chosen as soon as the window exists and loaded, not playing, once the tab
// first shows: a player that starts while the window is still being made
// waits for an interface thread that is not free yet. Leaving the tab neither
// pauses nor clears it.
Item {
    id: page

    readonly property alias list: listVideos
    readonly property alias player: reviewVideoPlayer
    // Set once the page first shows; from then on a chosen recording loads at once.
    property bool shownOnce: false

    onVisibleChanged: {
        if (!visible || shownOnce)
            return
        shownOnce = true
        listVideos.loadCurrentVideo()
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: window.reviewPanel
        border.width: 1
        border.color: window.reviewBorder
    }

    RowLayout {
        id: videoGrid
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        visible: kalvent.videos.length > 0

        ListView {
            id: listVideos
            objectName: "videoList"

            readonly property int rowTextPadding: 12

            function loadCurrentVideo() {
                if (!page.shownOnce || currentIndex < 0 || currentIndex >= count)
                    return
                const record = model[currentIndex]
                if (!record || !record.value)
                    return
                reviewVideoPlayer.loadFile(String(record.value).replace(/\\/g, "/"), false)
            }

            Layout.preferredWidth: 300
            Layout.fillHeight: true
            clip: true
            model: kalvent.videos
            currentIndex: -1
            focus: false
            keyNavigationEnabled: false
            onCountChanged: if (count > 0 && currentIndex < 0)
                                currentIndex = 0
            onCurrentIndexChanged: loadCurrentVideo()
            Component.onCompleted: if (count > 0 && currentIndex < 0)
                                       currentIndex = 0
            ScrollBar.vertical: DravoScrollBar {}

            delegate: Item {
                id: videoRow
                required property int index
                required property var modelData
                width: ListView.view.width
                height: 20

                KalventText {
                    x: listVideos.rowTextPadding
                    width: Math.max(0, parent.width - listVideos.rowTextPadding - 6)
                    anchors.verticalCenter: parent.verticalCenter
                    font.pointSize: 9
                    textFormat: Text.PlainText
                    color: videoRow.index === listVideos.currentIndex ? window.reviewAccent : window.reviewText
                    text: Logic.fileNameWithOriginal(videoRow.modelData.name,
                                                     kalvent.reviewFileOriginalName(videoRow.modelData.value))
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => {
                                   const path = videoRow.modelData.value ? String(videoRow.modelData.value) : ""
                                   listVideos.currentIndex = videoRow.index
                                   listVideos.loadCurrentVideo()
                                   if (mouse.button === Qt.RightButton)
                                       reviewFileMenu.openForFile(path, true, videoRow, mouse.x, mouse.y)
                               }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: playerFrame
                anchors.fill: parent
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: playerFrame.width
                        height: playerFrame.height
                        radius: 8
                    }
                }

                ReviewVideoPlayer {
                    id: reviewVideoPlayer
                    objectName: "videoTabPlayer"
                    anchors.fill: parent
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: window.reviewBorder
            }
        }
    }

    Text {
        objectName: "videoMessage"
        anchors.fill: parent
        anchors.margins: 5
        visible: !videoGrid.visible
        color: window.reviewText
        font.pixelSize: 14
        textFormat: Text.PlainText
        text: config.isVideoEnabled ? qsTr("Video not found or recorded due an internal error.")
                                    : qsTr("The user disabled the video recording for this acquisition.")
    }
}
