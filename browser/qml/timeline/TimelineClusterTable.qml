import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import "qrc:/RecordWords.js" as RecordWords

// The events of one cluster as a table in the window's overlay, under (or
// above) its marker; a row, picked by pointer or keys, selects its event.
Basic.Popup {
    id: groupTablePanel
    objectName: "groupTablePanel"

    required property Item marker
    required property Item view

    // The marker's events as a list model: a row's fields are read when its
    // row item is made.
    readonly property var events: marker.events
    property bool keyboardMode: false
    // The marker takes its rows once the table first shows: a cluster of the
    // full range can hold every event of the acquisition.
    property bool everShown: false
    readonly property point anchorInOverlay: parent ? marker.mapToItem(parent, marker.width / 2, marker.height + 8)
                                                    : Qt.point(0, 0)
    readonly property int scrollBarWidth: 10
    readonly property int scrollBarGap: 4
    readonly property int scrollBarGutter: scrollBarWidth + scrollBarGap
    readonly property int rowHorizontalPadding: 8
    readonly property int columnSpacing: 7
    readonly property int iconColumnWidth: 28
    readonly property int typeColumnWidth: 120
    readonly property int contextColumnWidth: 150
    readonly property int timestampColumnWidth: 196
    readonly property bool showContextColumn: width >= 680

    function focusFirstRow() {
        groupTableList.currentIndex = 0
        groupTableList.positionViewAtBeginning()
        groupTableList.forceActiveFocus()
    }

    function choose(event) {
        view.selectEvent(event)
        view.closeCluster()
        marker.clusterButton.forceActiveFocus()
    }

    parent: Overlay.overlay
    visible: view.visible && marker.clusterOpen && marker.eventCount > 1
    onVisibleChanged: {
        if (visible)
            everShown = true
        else
            keyboardMode = false
    }
    modal: false
    focus: keyboardMode
    closePolicy: Popup.NoAutoClose
    padding: 1
    // The timeline's own span in the overlay: the table stays over the
    // timeline and never covers the window's rail beside it.
    readonly property real spanLeft: parent ? Math.max(0, view.mapToItem(parent, 0, 0).x) : 0
    readonly property real spanRight: parent ? Math.min(parent.width, view.mapToItem(parent, view.width, 0).x) : 0
    width: parent ? Math.max(0, Math.min(Math.max(view.axisWidth * 0.55, 540), 800, spanRight - spanLeft - 16)) : 540
    height: Math.min(380, marker.eventCount * 52 + 64)
    x: {
        if (!parent)
            return 0
        const centred = anchorInOverlay.x - width / 2
        return Math.max(spanLeft + 8, Math.min(centred, spanRight - 8 - width))
    }
    y: {
        if (!parent)
            return 0
        if (anchorInOverlay.y + height + 8 <= parent.height)
            return anchorInOverlay.y
        return Math.max(8, anchorInOverlay.y - marker.height - height - 16)
    }

    background: Rectangle {
        radius: 8
        color: "#10233C"
        border.width: 1
        border.color: "#4F6F9A"
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            color: "#1A355A"
            radius: 7

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }
            Text {
                objectName: "groupTableTitle"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("AcquisitionTimeline", "%n events · %1", "", marker.eventCount)
                .arg(groupTablePanel.view.clusterTimeText(groupTablePanel.marker.cluster))
                color: "#D8E5F7"
                font.pixelSize: groupTablePanel.view.bodyFontSize
                font.bold: true
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            color: "#132947"

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#315783"
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: groupTablePanel.rowHorizontalPadding
                anchors.rightMargin: groupTablePanel.rowHorizontalPadding + groupTablePanel.scrollBarGutter
                spacing: groupTablePanel.columnSpacing

                Item {
                    Layout.preferredWidth: groupTablePanel.iconColumnWidth
                    Layout.minimumWidth: groupTablePanel.iconColumnWidth
                    Layout.maximumWidth: groupTablePanel.iconColumnWidth
                }
                HeaderLabel {
                    Layout.preferredWidth: groupTablePanel.typeColumnWidth
                    Layout.minimumWidth: groupTablePanel.typeColumnWidth
                    Layout.maximumWidth: groupTablePanel.typeColumnWidth
                    text: qsTranslate("AcquisitionTimeline", "TYPE")
                }
                HeaderLabel {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    text: qsTranslate("AcquisitionTimeline", "EVENT")
                }
                HeaderLabel {
                    visible: groupTablePanel.showContextColumn
                    Layout.preferredWidth: groupTablePanel.contextColumnWidth
                    Layout.minimumWidth: groupTablePanel.contextColumnWidth
                    Layout.maximumWidth: groupTablePanel.contextColumnWidth
                    text: qsTranslate("AcquisitionTimeline", "CONTEXT")
                }
                HeaderLabel {
                    Layout.preferredWidth: groupTablePanel.timestampColumnWidth
                    Layout.minimumWidth: groupTablePanel.timestampColumnWidth
                    Layout.maximumWidth: groupTablePanel.timestampColumnWidth
                    horizontalAlignment: Text.AlignRight
                    text: qsTranslate("AcquisitionTimeline", "OBSERVED")
                }
            }
        }

        ListView {
            id: groupTableList
            objectName: "groupTableList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            reuseItems: true
            model: groupTablePanel.events
            Accessible.name: qsTranslate("AcquisitionTimeline", "Events in timeline cluster")
            Accessible.role: Accessible.List

            function activateCurrentEvent() {
                if (currentIndex < 0 || currentIndex >= count)
                    return
                groupTablePanel.choose(groupTablePanel.events.get(currentIndex))
            }

            Keys.onUpPressed: event => {
                                  currentIndex = Math.max(0, currentIndex - 1)
                                  positionViewAtIndex(currentIndex, ListView.Contain)
                                  event.accepted = true
                              }
            Keys.onDownPressed: event => {
                                    currentIndex = Math.min(count - 1, currentIndex + 1)
                                    positionViewAtIndex(currentIndex, ListView.Contain)
                                    event.accepted = true
                                }
            Keys.onReturnPressed: event => {
                                      activateCurrentEvent()
                                      event.accepted = true
                                  }
            Keys.onEnterPressed: event => {
                                     activateCurrentEvent()
                                     event.accepted = true
                                 }
            Keys.onEscapePressed: event => {
                                      groupTablePanel.view.closeCluster()
                                      groupTablePanel.marker.clusterButton.forceActiveFocus()
                                      event.accepted = true
                                  }

            ScrollBar.vertical: Basic.ScrollBar {
                objectName: "groupTableScrollBar"
                width: groupTablePanel.scrollBarWidth
                policy: ScrollBar.AsNeeded
                contentItem: Rectangle {
                    implicitWidth: 5
                    implicitHeight: 30
                    radius: 3
                    color: "#4F6F9A"
                }
            }

            delegate: Basic.Button {
                id: row
                objectName: "groupTableRow"

                required property int index
                required property string stableId
                required property string source
                required property string subtype
                required property string subtypeText
                required property string title
                required property string secondary
                required property string domainOrHost
                required property string profile
                required property string iconKey
                required property string timestampUtc
                readonly property var v: groupTablePanel.view
                readonly property bool selectedRow: v.selectedStableId !== "" && v.selectedStableId === stableId

                width: ListView.view.width
                height: 52
                topPadding: 0
                bottomPadding: 0
                leftPadding: groupTablePanel.rowHorizontalPadding
                rightPadding: groupTablePanel.rowHorizontalPadding + groupTablePanel.scrollBarGutter
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: [v.sourceLabel(source), v.safeText(subtype), v.safeText(title), v.safeText(secondary),
                    v.safeText(domainOrHost), v.safeText(profile), RecordWords.moment(v.safeText(timestampUtc))].join(", ")
                onClicked: groupTablePanel.choose(groupTablePanel.events.get(index))

                background: Rectangle {
                    color: row.selectedRow ? "#213F68" : row.down ? "#284A79"
                                                                   : row.hovered || (row.ListView.isCurrentItem
                                                                                     && groupTableList.activeFocus)
                                                                     ? "#1A355A" : row.index % 2 === 1 ? "#0D1D32"
                                                                                                        : "#10233C"
                    Rectangle {
                        visible: row.selectedRow
                        width: 3
                        height: parent.height
                        color: row.v.sourceColor(row.source)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: "#203957"
                    }
                }

                // The cells are made with their row: a table shows whole in its
                // first frame, and its list makes only the rows in view,
                // whatever the count of events.
                contentItem: RowLayout {
                    spacing: groupTablePanel.columnSpacing

                    TimelineEventIcon {
                        Layout.preferredWidth: groupTablePanel.iconColumnWidth
                        Layout.minimumWidth: groupTablePanel.iconColumnWidth
                        Layout.maximumWidth: groupTablePanel.iconColumnWidth
                        Layout.preferredHeight: 30
                        eventSource: row.v.safeText(row.source)
                        iconKey: row.v.safeText(row.iconKey)
                    }
                    TwoLines {
                        Layout.preferredWidth: groupTablePanel.typeColumnWidth
                        Layout.minimumWidth: groupTablePanel.typeColumnWidth
                        Layout.maximumWidth: groupTablePanel.typeColumnWidth
                        first: row.v.sourceLabel(row.source)
                        firstBold: true
                        second: row.v.subtypeLabel(row.source, row.subtype, row.subtypeText)
                    }
                    TwoLines {
                        objectName: "eventCell"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 0
                        first: row.v.safeText(row.title, row.v.safeText(row.subtype))
                        second: row.v.safeText(row.v.secondaryLabel(row.source, row.secondary),
                                               row.v.safeText(row.domainOrHost))
                    }
                    TwoLines {
                        visible: groupTablePanel.showContextColumn
                        Layout.preferredWidth: groupTablePanel.contextColumnWidth
                        Layout.minimumWidth: groupTablePanel.contextColumnWidth
                        Layout.maximumWidth: groupTablePanel.contextColumnWidth
                        first: row.v.safeText(row.domainOrHost, "—")
                        second: row.v.profileLabel(row.profile)
                    }
                    Text {
                        Layout.preferredWidth: groupTablePanel.timestampColumnWidth
                        Layout.minimumWidth: groupTablePanel.timestampColumnWidth
                        Layout.maximumWidth: groupTablePanel.timestampColumnWidth
                        Layout.fillHeight: true
                        text: RecordWords.moment(row.v.safeText(row.timestampUtc))
                        font.family: "Consolas"
                        font.pixelSize: row.v.bodyFontSize
                        color: "#8AA0BF"
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideMiddle
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    component HeaderLabel: Text {
        Layout.fillHeight: true
        color: "#8AA0BF"
        font.pixelSize: groupTablePanel.view.secondaryFontSize
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // Two lines of a cell; a line cut by the column shows whole, both lines,
    // in a tool tip.
    component TwoLines: Item {
        id: twoLines
        property string first: ""
        property string second: ""
        property bool firstBold: false
        readonly property bool cut: firstLine.truncated || secondLine.truncated

        Layout.fillHeight: true
        clip: true

        HoverHandler {
            id: cellHover
        }
        RRToolTip {
            objectName: "cellToolTip"
            anchorItem: twoLines
            textFormat: Text.PlainText
            text: twoLines.second !== "" ? twoLines.first + "\n" + twoLines.second : twoLines.first
            visible: cellHover.hovered && twoLines.cut
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 34
            spacing: 0

            Text {
                id: firstLine
                width: parent.width
                text: parent.parent.first
                color: "#D8E5F7"
                font.pixelSize: groupTablePanel.view.bodyFontSize
                font.bold: parent.parent.firstBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                id: secondLine
                width: parent.width
                text: parent.parent.second
                color: "#8AA0BF"
                font.pixelSize: groupTablePanel.view.secondaryFontSize
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
    }

}
