import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts

// The modal pop-up that plays the piece of the desktop recording around the
// selected event; Space plays and pauses, Escape closes.
Basic.Popup {
    id: eventVideoDialog
    objectName: "eventVideoDialog"

    required property Item view
    readonly property alias player: eventVideoPlayer

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    width: parent ? Math.min(960, Math.max(640, parent.width - 80)) : 900
    height: parent ? Math.min(680, Math.max(460, parent.height - 80)) : 620
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    Overlay.modal: Rectangle {
        color: "#B306111F"
    }

    background: Rectangle {
        radius: 10
        color: "#071426"
        border.width: 1
        border.color: "#42699A"
    }

    onOpened: {
        const clip = view.selectedVideoClip
        eventVideoPlayer.loadRange(view.safeText(clip.filePath), view.safeNumber(clip.clipStartMs, 0),
                                   view.safeNumber(clip.clipEndMs, 0), view.safeNumber(clip.eventPositionMs, 0),
                                   true)
        dialogContent.forceActiveFocus()
    }
    onClosed: {
        eventVideoPlayer.clear()
        const generation = view.previewRequestGeneration
        const timeline = view
        Qt.callLater(function () {
            timeline.syncArtifactVideoPreview(generation)
        })
    }

    contentItem: FocusScope {
        id: dialogContent
        focus: true
        Keys.onSpacePressed: event => {
                                 eventVideoPlayer.togglePlayback()
                                 event.accepted = true
                             }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                color: "#142A4B"
                radius: 9

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: parent.radius
                    color: parent.color
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 10
                    spacing: 10

                    TimelineEventIcon {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        eventSource: eventVideoDialog.view.safeText(eventVideoDialog.view.selectedSummary.source)
                        iconKey: eventVideoDialog.view.safeText(eventVideoDialog.view.selectedSummary.iconKey)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        Text {
                            objectName: "videoContextTitle"
                            Layout.fillWidth: true
                            text: qsTranslate("AcquisitionTimeline", "VIDEO CONTEXT · %1").arg(
                                      eventVideoDialog.view.safeText(eventVideoDialog.view.selectedSummary.title,
                                                                     eventVideoDialog.view.sourceLabel(
                                                                         eventVideoDialog.view.selectedSummary.source)))
                            color: "#D8E5F7"
                            font.pixelSize: eventVideoDialog.view.sectionFontSize
                            font.bold: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "videoContextDescription"
                            Layout.fillWidth: true
                            text: eventVideoDialog.view.videoContextDescription()
                            color: "#8AA0BF"
                            font.family: "Consolas"
                            font.pixelSize: eventVideoDialog.view.secondaryFontSize
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                    }
                    Basic.Button {
                        id: closeVideoButton
                        objectName: "closeVideoButton"
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        focusPolicy: Qt.StrongFocus
                        hoverEnabled: true
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTranslate("AcquisitionTimeline", "Close video context")
                        onClicked: eventVideoDialog.close()

                        contentItem: Text {
                            text: "×"
                            font.pixelSize: 20
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: closeVideoButton.hovered || closeVideoButton.visualFocus ? "#F9C712" : "#D8E5F7"
                        }
                        background: Rectangle {
                            radius: 6
                            color: closeVideoButton.hovered ? "#284A79" : "transparent"
                            border.width: closeVideoButton.hovered || closeVideoButton.visualFocus ? 1 : 0
                            border.color: "#F9C712"
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ReviewVideoPlayer {
                    id: eventVideoPlayer
                    objectName: "eventVideoPlayer"
                    anchors.fill: parent
                    anchors.margins: 12
                }
                Rectangle {
                    objectName: "videoErrorBox"
                    anchors.centerIn: parent
                    visible: eventVideoPlayer.lastError !== ""
                    width: Math.min(parent.width - 60, 520)
                    height: errorText.implicitHeight + 30
                    radius: 8
                    color: "#E60A1628"
                    border.width: 1
                    border.color: "#A84C58"

                    Text {
                        id: errorText
                        objectName: "errorText"
                        anchors.fill: parent
                        anchors.margins: 15
                        text: eventVideoPlayer.lastError
                        color: "#FFB0AA"
                        font.pixelSize: 12
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
