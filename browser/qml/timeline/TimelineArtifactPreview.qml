import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The checked artifact of the selected evidence event: its picture, its text in
// an editor made anew for every answer, or its video stopped at the start, with
// the integrity and truncation badges and a status block for every failure.
Rectangle {
    id: artifactPreviewPane
    objectName: "artifactPreviewPane"

    required property Item view
    property real panelWidth: 0
    readonly property bool shown: view.selectedPreviewRecognized
    readonly property bool isVideo: view.selectedPreviewKind === "video"
    readonly property real floorWidth: isVideo ? 520 : 340
    readonly property var previewEditor: previewEditorLoader.item
    readonly property bool imageShown: view.selectedPreviewKind === "image" && view.selectedPreviewAvailable
    readonly property bool videoShown: isVideo && view.selectedPreviewAvailable
    readonly property bool textShown: view.selectedPreviewKind === "text" && view.selectedPreviewAvailable
    readonly property bool imageFailed: imageShown && (view.selectedPreviewSource === ""
                                                       || artifactPreviewImage.status === Image.Error)
    readonly property string videoError: videoShown ? artifactPreviewVideo.lastError : ""
    readonly property bool statusShown: view.selectedPreviewLoading || !view.selectedPreviewAvailable || imageFailed
                                        || videoError !== ""
    readonly property bool verified: view.selectedPreviewIntegrity === "verified"
    readonly property string statusTitle: view.selectedPreviewLoading
                                          ? qsTranslate("AcquisitionTimeline", "LOADING ARTIFACT PREVIEW")
                                          : view.selectedPreviewIntegrity === "mismatch"
                                            ? qsTranslate("AcquisitionTimeline", "ARTIFACT INTEGRITY MISMATCH")
                                            : qsTranslate("AcquisitionTimeline", "ARTIFACT PREVIEW UNAVAILABLE")
    readonly property string statusDetail: videoError !== ""
                                           ? videoError
                                           : imageFailed ? qsTranslate("AcquisitionTimeline",
                                                                       "The evidence image could not be decoded.")
                                                         : view.selectedPreviewError

    function movePreviewViewportToStart() {
        if (!previewEditor)
            return
        previewEditor.cancelFlick()
        previewEditor.deselect()
        previewEditor.positionViewAtBeginning()
        previewEditor.returnToBounds()
    }

    function moveFlickToOrigin() {
        if (previewEditor)
            previewEditor.positionViewAtBeginning()
    }

    function releasePreviewEditor() {
        movePreviewViewportToStart()
        previewEditorLoader.active = false
    }

    function recreatePreviewEditor(generation) {
        previewEditorLoader.active = false
        Qt.callLater(function () {
            if (generation !== view.previewRequestGeneration || view.selectedPreviewKind !== "text"
                    || !view.selectedPreviewAvailable)
                return
            previewEditorLoader.active = true
            movePreviewViewportToStart()
            Qt.callLater(function () {
                if (generation === view.previewRequestGeneration)
                    movePreviewViewportToStart()
            })
        })
    }

    function clearVideo() {
        artifactPreviewVideo.clear()
    }

    function loadVideo(source) {
        artifactPreviewVideo.loadFile(source, false)
    }

    visible: shown
    Layout.minimumWidth: shown ? floorWidth : 0
    Layout.preferredWidth: shown ? Math.max(floorWidth, Math.min(680, panelWidth * 0.4)) : 0
    Layout.maximumWidth: shown ? 680 : 0
    radius: 7
    color: "#08172A"
    border.width: 1
    border.color: "#315783"
    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: qsTranslate("AcquisitionTimeline", "Selected evidence artifact preview")

    component Badge: Rectangle {
        property alias label: badgeLabel
        property alias text: badgeLabel.text

        Layout.preferredHeight: 20
        Layout.preferredWidth: visible ? badgeLabel.implicitWidth + 12 : 0
        radius: 5
        border.width: 1

        Text {
            id: badgeLabel
            anchors.centerIn: parent
            font.pixelSize: 11
            font.bold: true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            color: "#132947"
            radius: 6

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 9
                anchors.rightMargin: 9
                spacing: 7

                Text {
                    text: qsTranslate("AcquisitionTimeline", "ARTIFACT PREVIEW")
                    color: "#D8E5F7"
                    font.pixelSize: 12
                    font.bold: true
                }
                Text {
                    objectName: "previewFileName"
                    Layout.fillWidth: true
                    text: artifactPreviewPane.view.selectedPreviewFileName
                    color: "#8AA0BF"
                    font.family: "Consolas"
                    font.pixelSize: 11
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    Accessible.name: qsTranslate("AcquisitionTimeline", "Preview file: %1").arg(text)
                }
                Badge {
                    objectName: "truncatedBadge"
                    visible: artifactPreviewPane.view.selectedPreviewTruncated
                    color: "#1A355A"
                    border.color: "#4F6F9A"
                    label.objectName: "truncatedLabel"
                    label.color: "#D8E5F7"
                    text: qsTranslate("AcquisitionTimeline", "TRUNCATED")
                }
                Badge {
                    objectName: "hashVerifiedBadge"
                    visible: artifactPreviewPane.verified
                    color: "#14372F"
                    border.color: "#4C977D"
                    label.objectName: "hashVerifiedLabel"
                    label.color: "#8ED7BB"
                    text: qsTranslate("AcquisitionTimeline", "HASH VERIFIED")
                }
            }
        }

        Item {
            id: previewBody
            Layout.fillWidth: true
            Layout.fillHeight: true

            Image {
                id: artifactPreviewImage
                objectName: "artifactPreviewImage"
                anchors.fill: parent
                anchors.margins: 8
                visible: artifactPreviewPane.imageShown
                source: visible ? artifactPreviewPane.view.selectedPreviewSource : ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                cache: false
                smooth: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTranslate("AcquisitionTimeline", "Image preview of %1").arg(
                                     artifactPreviewPane.view.selectedPreviewFileName)
                Accessible.description: artifactPreviewPane.verified
                                        ? qsTranslate("AcquisitionTimeline", "Hash-verified evidence image preview")
                                        : qsTranslate("AcquisitionTimeline",
                                                      "Evidence image preview; no verification hash was available")
            }
            Text {
                anchors.centerIn: parent
                visible: artifactPreviewImage.visible && artifactPreviewImage.status === Image.Loading
                text: qsTranslate("AcquisitionTimeline", "Loading image preview…")
                color: "#8AA0BF"
                font.pixelSize: 12
            }

            ReviewVideoPlayer {
                id: artifactPreviewVideo
                objectName: "artifactPreviewVideo"
                anchors.fill: parent
                anchors.margins: 8
                visible: artifactPreviewPane.videoShown
                Accessible.role: Accessible.Pane
                Accessible.name: qsTranslate("AcquisitionTimeline", "Video artifact preview of %1").arg(
                                     artifactPreviewPane.view.selectedPreviewFileName)
                Accessible.description: artifactPreviewPane.verified
                                        ? qsTranslate("AcquisitionTimeline", "Hash-verified evidence video playback")
                                        : qsTranslate("AcquisitionTimeline",
                                                      "Evidence video playback; no verification hash was available")
            }

            // Made anew for every answer; lays out only the lines in view.
            Loader {
                id: previewEditorLoader
                objectName: "previewEditorLoader"
                anchors.fill: parent
                anchors.rightMargin: 12
                visible: artifactPreviewPane.textShown
                active: false
                sourceComponent: PlainTextPreview {
                    objectName: "previewEditor"
                    text: artifactPreviewPane.view.selectedPreviewText
                    fileName: artifactPreviewPane.view.selectedPreviewFileName
                    wrap: true
                    accessibleName: qsTranslate("AcquisitionTimeline", "Plain text preview of %1").arg(
                                        artifactPreviewPane.view.selectedPreviewFileName)
                    accessibleDescription: artifactPreviewPane.view.selectedPreviewTruncated
                                           ? qsTranslate("AcquisitionTimeline",
                                                         "The displayed artifact text is truncated")
                                           : qsTranslate("AcquisitionTimeline", "Complete artifact text")
                }
            }
            ReviewFlickScrollBar {
                objectName: "previewScrollBar"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 12
                target: artifactPreviewPane.previewEditor
                visible: previewEditorLoader.visible && target !== null && target.contentHeight > target.height + 1
            }
            Text {
                objectName: "emptyTextArtifact"
                anchors.centerIn: parent
                visible: artifactPreviewPane.textShown && artifactPreviewPane.view.selectedPreviewText === ""
                text: qsTranslate("AcquisitionTimeline", "EMPTY TEXT ARTIFACT")
                color: "#8AA0BF"
                font.pixelSize: 12
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTranslate("AcquisitionTimeline", "The selected text artifact is empty")
            }

            Column {
                objectName: "previewStatus"
                anchors.centerIn: parent
                width: Math.min(previewBody.width - 40, 430)
                spacing: 7
                visible: artifactPreviewPane.statusShown
                z: 10

                Text {
                    objectName: "previewStatusTitle"
                    width: parent.width
                    text: artifactPreviewPane.statusTitle
                    color: artifactPreviewPane.view.selectedPreviewIntegrity === "mismatch"
                           && !artifactPreviewPane.view.selectedPreviewLoading ? "#FF9B96" : "#8AA0BF"
                    font.pixelSize: 13
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "previewStatusDetail"
                    width: parent.width
                    visible: !artifactPreviewPane.view.selectedPreviewLoading
                    text: artifactPreviewPane.statusDetail
                    color: "#6F819D"
                    font.pixelSize: 11
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
