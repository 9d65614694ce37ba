import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts

// The band of the timeline: a header with the visible window, the time axis
// with its ticks and one marker per cluster, the drag and wheel gestures over
// it, and the message when the timeline cannot be shown.
Rectangle {
    id: panel
    objectName: "timelinePanel"

    required property Item view
    readonly property alias axis: timelineAxis

    radius: 8
    color: "#071426"
    border.width: 1
    border.color: "#315783"
    clip: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            color: "#142A4B"
            radius: 7

            // Square lower corners.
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
                anchors.rightMargin: 10
                spacing: 8

                Text {
                    objectName: "timelinePanelTitle"
                    text: qsTranslate("AcquisitionTimeline", "ACQUISITION TIMELINE")
                    color: "#D8E5F7"
                    font.pixelSize: panel.view.bodyFontSize
                    font.bold: true
                }
                Text {
                    objectName: "timelineRangeText"
                    Layout.fillWidth: true
                    text: panel.view.formatUtc(panel.view.visibleStartMs, true) + " — "
                          + panel.view.formatUtc(panel.view.visibleEndMs, true)
                    color: "#8AA0BF"
                    font.family: "Consolas"
                    font.pixelSize: panel.view.bodyFontSize
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideMiddle
                }
            }
        }

        Item {
            id: timelineViewport
            objectName: "timelineViewport"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Item {
                id: timelineAxis
                objectName: "timelineAxis"

                readonly property real sideMargin: Math.max(28, panel.view.tickLabelWidth / 2 + 4)
                readonly property real baselineY: Math.max(76, Math.min(84, height - 56))

                x: sideMargin
                width: Math.max(0, timelineViewport.width - 2 * sideMargin)
                height: timelineViewport.height
                onWidthChanged: panel.view.scheduleRebuild()

                Rectangle {
                    x: 0
                    y: Math.round(timelineAxis.baselineY)
                    width: timelineAxis.width
                    height: 2
                    radius: 1
                    color: "#4F6F9A"
                }

                Repeater {
                    model: panel.view.tickMarks

                    Item {
                        required property var modelData
                        x: modelData.pixelX
                        y: timelineAxis.baselineY - 8
                        width: 1
                        height: 38

                        Rectangle {
                            width: 1
                            height: 14
                            color: "#4F6F9A"
                        }
                        Text {
                            objectName: "tickLabel"
                            x: -panel.view.tickLabelWidth / 2
                            y: 18
                            width: panel.view.tickLabelWidth
                            text: parent.modelData.label
                            color: "#8AA0BF"
                            font.family: "Consolas"
                            font.pixelSize: panel.view.bodyFontSize
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                        }
                    }
                }

                MouseArea {
                    id: panArea
                    objectName: "panArea"

                    property real pressX: 0
                    property real lastX: 0
                    property bool dragged: false

                    anchors.fill: parent
                    z: 10
                    acceptedButtons: Qt.LeftButton | Qt.MiddleButton
                    hoverEnabled: true
                    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                    onPressed: mouse => {
                                   pressX = mouse.x
                                   lastX = mouse.x
                                   dragged = false
                                   panel.view.forceActiveFocus()
                               }
                    onPositionChanged: mouse => {
                                           if (!pressed)
                                           return
                                           const delta = mouse.x - lastX
                                           if (Math.abs(mouse.x - pressX) > 3)
                                           dragged = true
                                           if (dragged)
                                           panel.view.panByPixels(delta)
                                           lastX = mouse.x
                                       }
                    onReleased: {
                        if (!dragged)
                            panel.view.closeCluster()
                    }
                    onWheel: wheel => {
                                 const delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.pixelDelta.y
                                 panel.view.zoomAt(wheel.x, delta >= 0 ? 1.35 : 1 / 1.35)
                                 wheel.accepted = true
                             }
                }

                Repeater {
                    model: panel.view.displayClusters

                    TimelineMarker {
                        view: panel.view
                        axisItem: timelineAxis
                    }
                }
            }

            Column {
                objectName: "timelineUnavailable"
                anchors.centerIn: parent
                width: Math.min(timelineViewport.width - 50, 580)
                spacing: 7
                visible: !panel.view.modelAvailable
                z: 300

                Text {
                    width: parent.width
                    text: qsTranslate("AcquisitionTimeline", "ACQUISITION TIMELINE UNAVAILABLE")
                    color: "#FF9B96"
                    font.pixelSize: panel.view.titleFontSize
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "timelineUnavailableDetail"
                    width: parent.width
                    text: panel.view.safeText(panel.view.modelErrorText,
                                              qsTranslate("AcquisitionTimeline",
                                                          "The acquisition evidence database could not be read."))
                    color: "#8AA0BF"
                    font.pixelSize: panel.view.bodyFontSize
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
