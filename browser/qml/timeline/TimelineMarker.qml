import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import Quorvex.Review

// One marker of the time axis: a single event, or a cluster of events with its
// count badge and its event table.
Item {
    id: markerDelegate
    objectName: "markerDelegate"

    required property var modelData
    required property Item view
    required property Item axisItem

    readonly property var cluster: modelData
    readonly property int eventCount: cluster && cluster.count > 0 ? cluster.count : 0
    // The events as the rows of the table, each read from the model as the
    // table shows it: a cluster of the full range can hold every event of the
    // acquisition.
    readonly property alias events: clusterEvents
    readonly property bool single: eventCount === 1
    readonly property bool clusterOpen: view.expandedClusterId !== "" && view.expandedClusterId === cluster.clusterId
    readonly property bool selectedCluster: view.clusterContains(cluster, view.selectedStableId)
    readonly property var firstEvent: cluster && cluster.firstEvent ? cluster.firstEvent : ({})
    readonly property alias clusterButton: clusterButton
    readonly property alias table: groupTablePanel

    x: cluster.pixelX - 23
    y: axisItem.baselineY - 52
    width: 46
    height: 46
    z: clusterOpen ? 200 : selectedCluster ? 120 : 20

    Basic.Button {
        id: clusterButton
        objectName: "clusterButton"
        anchors.fill: parent
        padding: 0
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: markerDelegate.single
                         ? markerDelegate.view.sourceLabel(markerDelegate.firstEvent.source) + ", "
                           + markerDelegate.view.safeText(markerDelegate.firstEvent.title) + ", "
                           + markerDelegate.view.clusterTimeText(markerDelegate.cluster)
                         : qsTranslate("AcquisitionTimeline", "%n events, %1", "", markerDelegate.eventCount)
                           .arg(markerDelegate.view.clusterTimeText(markerDelegate.cluster))
        Accessible.description: markerDelegate.single
                                ? qsTranslate("AcquisitionTimeline", "Activate to inspect complete event details")
                                : qsTranslate("AcquisitionTimeline", "Activate to show this event group as a table")

        contentItem: TimelineEventIcon {
            eventSource: markerDelegate.view.safeText(markerDelegate.firstEvent.source)
            iconKey: markerDelegate.view.safeText(markerDelegate.firstEvent.iconKey)
            iconOpacity: markerDelegate.single ? 1 : 0.82
        }
        background: Rectangle {
            radius: 23
            color: clusterButton.down ? "#284A79" : markerDelegate.clusterOpen ? "#213F68" : "#10233C"
            border.width: markerDelegate.selectedCluster || clusterButton.visualFocus ? 2 : 1
            border.color: markerDelegate.selectedCluster || clusterButton.visualFocus
                          ? "#EAF2FF" : markerDelegate.single ? markerDelegate.view.sourceColor(
                                                                    markerDelegate.firstEvent.source) : "#7FA2D0"
        }

        onHoveredChanged: {
            if (hovered && !markerDelegate.single) {
                groupTablePanel.keyboardMode = false
                markerDelegate.view.openCluster(markerDelegate.cluster)
            }
        }
        onClicked: {
            markerDelegate.view.openCluster(markerDelegate.cluster)
            if (markerDelegate.single)
                return
            groupTablePanel.keyboardMode = true
            groupTablePanel.focusFirstRow()
        }

        RRToolTip {
            anchorItem: clusterButton
            textFormat: Text.PlainText
            visible: clusterButton.hovered && !markerDelegate.clusterOpen
            text: markerDelegate.single
                  ? markerDelegate.view.safeText(markerDelegate.firstEvent.title) + "\n"
                    + markerDelegate.view.clusterTimeText(markerDelegate.cluster)
                  : qsTranslate("AcquisitionTimeline", "%n events\n%1\nActivate to show event table", "",
                                markerDelegate.eventCount).arg(markerDelegate.view.clusterTimeText(markerDelegate.cluster))
        }
    }

    Rectangle {
        objectName: "countBadge"
        visible: !markerDelegate.single
        x: parent.width + 5 - width
        y: -6
        z: 2
        height: 20
        width: Math.max(20, badgeText.implicitWidth + 8)
        radius: 10
        color: "#D8E5F7"
        border.width: 1
        border.color: "#315783"

        Text {
            id: badgeText
            anchors.centerIn: parent
            text: String(markerDelegate.eventCount)
            color: "#071426"
            font.pixelSize: markerDelegate.view.secondaryFontSize
            font.bold: true
        }
    }

    AcquisitionTimelineClusterModel {
        id: clusterEvents
        timeline: markerDelegate.view.timelineModel
        // Set once the table first shows.
        cluster: groupTablePanel.everShown ? markerDelegate.cluster : ({})
    }

    TimelineClusterTable {
        id: groupTablePanel
        marker: markerDelegate
        view: markerDelegate.view
    }
}
