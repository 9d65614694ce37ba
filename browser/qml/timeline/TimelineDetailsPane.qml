import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import "TextDirection.js" as TextDirection
import "qrc:/RecordWords.js" as RecordWords

// The complete record of the selected event in a read-only editor made anew
// for every selection, beside the preview of its artifact.
Rectangle {
    id: detailsPanel
    objectName: "detailsPanel"

    required property Item view
    readonly property var detailsEditor: detailsEditorLoader.item
    readonly property alias artifactPreviewPane: artifactPreviewPane

    function moveDetailsViewportToStart() {
        detailsFlick.cancelFlick()
        if (detailsEditor)
            detailsEditor.deselect()
        detailsFlick.contentX = detailsFlick.originX
        detailsFlick.contentY = detailsFlick.originY
        detailsFlick.returnToBounds()
    }

    function releaseDetailsEditor() {
        moveDetailsViewportToStart()
        detailsEditorLoader.active = false
    }

    function recreateDetailsEditor(generation) {
        detailsEditorLoader.active = false
        Qt.callLater(function () {
            if (generation !== view.previewRequestGeneration || !view.hasSelection)
                return
            detailsEditorLoader.active = true
            if (detailsEditor)
                detailsEditor.cursorPosition = 0
            moveDetailsViewportToStart()
            Qt.callLater(function () {
                if (generation === view.previewRequestGeneration)
                    moveDetailsViewportToStart()
            })
        })
    }

    function releasePreviewEditor() {
        artifactPreviewPane.releasePreviewEditor()
    }

    function movePreviewFlickToOrigin() {
        artifactPreviewPane.moveFlickToOrigin()
    }

    function recreatePreviewEditor(generation) {
        artifactPreviewPane.recreatePreviewEditor(generation)
    }

    function clearArtifactVideo() {
        artifactPreviewPane.clearVideo()
    }

    function loadArtifactVideo(source) {
        artifactPreviewPane.loadVideo(source)
    }

    radius: 8
    color: "#071426"
    border.width: 1
    border.color: "#315783"
    clip: true

    component HeaderButton: Basic.Button {
        id: headerButton

        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        implicitHeight: 28
        horizontalPadding: 10
        // At least its width in English, wider for a longer translation.
        property real minimumWidth: 0
        Layout.preferredWidth: Math.max(minimumWidth, implicitContentWidth + leftPadding + rightPadding)

        contentItem: Text {
            text: headerButton.text
            color: headerButton.enabled ? "#D8E5F7" : "#6F819D"
            font.pixelSize: 11
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 7
            color: headerButton.down ? "#1B2D48" : headerButton.hovered ? "#284A79" : "#0A1628"
            border.width: headerButton.visualFocus ? 2 : 1
            border.color: headerButton.visualFocus || headerButton.hovered ? "#9CB9DE" : "#355D93"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            color: "#142A4B"
            radius: 7

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 8
                spacing: 9

                TimelineEventIcon {
                    visible: detailsPanel.view.hasSelection
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    eventSource: detailsPanel.view.safeText(detailsPanel.view.selectedSummary.source)
                    iconKey: detailsPanel.view.safeText(detailsPanel.view.selectedSummary.iconKey)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    Text {
                        objectName: "detailsTitle"
                        Layout.fillWidth: true
                        text: detailsPanel.view.hasSelection
                              ? detailsPanel.view.safeText(detailsPanel.view.selectedSummary.title,
                                                           detailsPanel.view.sourceLabel(
                                                               detailsPanel.view.selectedSummary.source))
                              : qsTranslate("AcquisitionTimeline", "EVENT DETAILS")
                        color: "#D8E5F7"
                        font.pixelSize: 13
                        font.bold: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "detailsSubtitle"
                        Layout.fillWidth: true
                        visible: detailsPanel.view.hasSelection
                        text: detailsPanel.view.sourceLabel(detailsPanel.view.selectedSummary.source) + " · "
                              + detailsPanel.view.subtypeLabel(detailsPanel.view.selectedSummary.source,
                                                               detailsPanel.view.selectedSummary.subtype,
                                                               detailsPanel.view.selectedSummary.subtypeText) + " · "
                              + TextDirection.leftToRight(RecordWords.moment(detailsPanel.view.safeText(
                                                              detailsPanel.view.selectedSummary.timestampUtc)))
                        color: "#8AA0BF"
                        font.family: "Consolas"
                        font.pixelSize: 11
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
                Text {
                    objectName: "actionMessage"
                    visible: detailsPanel.view.actionMessage !== ""
                    Layout.maximumWidth: 280
                    text: detailsPanel.view.actionMessage
                    color: "#68C5A1"
                    font.pixelSize: 11
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                HeaderButton {
                    id: videoButton
                    objectName: "videoButton"
                    visible: detailsPanel.view.selectedVideoAvailable
                    minimumWidth: 76
                    text: qsTranslate("AcquisitionTimeline", "VIDEO")
                    Accessible.name: qsTranslate("AcquisitionTimeline", "Show video for %1").arg(
                                         detailsPanel.view.safeText(detailsPanel.view.selectedSummary.title,
                                                                    detailsPanel.view.sourceLabel(
                                                                        detailsPanel.view.selectedSummary.source)))
                    onClicked: detailsPanel.view.openSelectedVideo()
                }
                HeaderButton {
                    id: copyButton
                    objectName: "copyButton"
                    visible: detailsPanel.view.hasSelection
                    enabled: detailsPanel.view.selectedDetailText !== "" && detailsPanel.detailsEditor !== null
                    minimumWidth: 84
                    text: qsTranslate("AcquisitionTimeline", "COPY ALL")
                    Accessible.name: qsTranslate("AcquisitionTimeline", "Copy complete event details")
                    onClicked: detailsPanel.view.copyDetails()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Item {
                id: detailRecordPane
                objectName: "detailRecordPane"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: detailsPanel.view.selectedPreviewRecognized ? 360 : 0

                Flickable {
                    id: detailsFlick
                    objectName: "detailsFlick"
                    anchors.fill: parent
                    anchors.rightMargin: 12
                    visible: detailsPanel.view.hasSelection
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    contentWidth: width
                    contentHeight: detailsPanel.detailsEditor ? Math.max(height, detailsPanel.detailsEditor.height)
                                                              : height

                    Loader {
                        id: detailsEditorLoader
                        objectName: "detailsEditorLoader"
                        y: 0
                        width: detailsFlick.width
                        active: false
                        sourceComponent: TextEdit {
                            id: detailsEditor
                            objectName: "detailsEditor"
                            width: detailsFlick.width
                            height: Math.max(detailsFlick.height, contentHeight + topPadding + bottomPadding)
                            text: detailsPanel.view.selectedDetailText
                            readOnly: true
                            selectByMouse: true
                            persistentSelection: true
                            activeFocusOnTab: false
                            textFormat: TextEdit.PlainText
                            // A long value (a path) breaks after one of its parts, not inside a word.
                            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                            verticalAlignment: TextEdit.AlignTop
                            color: "#D8E5F7"
                            selectedTextColor: "#EAF2FF"
                            selectionColor: "#4A90E2"
                            font.family: "Consolas"
                            font.pixelSize: 12
                            leftPadding: 12
                            rightPadding: 12
                            topPadding: 10
                            bottomPadding: 10
                            Accessible.name: qsTranslate("AcquisitionTimeline",
                                                         "Complete selected timeline event details")

                            ReadOnlyCopyMenu {
                                target: detailsEditor
                                marked: true
                            }
                        }
                    }
                }
                ReviewFlickScrollBar {
                    objectName: "detailsScrollBar"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 12
                    target: detailsFlick
                    visible: detailsPanel.view.hasSelection
                }
                Column {
                    objectName: "detailsEmptyState"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 50, 600)
                    spacing: 8
                    visible: !detailsPanel.view.hasSelection

                    Text {
                        width: parent.width
                        text: qsTranslate("AcquisitionTimeline", "SELECT AN EVENT ON THE TIMELINE")
                        color: "#8AA0BF"
                        font.pixelSize: 15
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        width: parent.width
                        text: qsTranslate("AcquisitionTimeline",
                                          "Choose a cookie event, runtime TLS certificate observation, video recording"
                                          + " boundary, or primary evidence artifact to inspect its complete source"
                                          + " record. Visual proximity does not by itself establish causality.")
                        color: "#6F819D"
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    }
                }
            }

            TimelineArtifactPreview {
                id: artifactPreviewPane
                view: detailsPanel.view
                panelWidth: detailsPanel.width
                Layout.fillHeight: true
            }
        }
    }
}
