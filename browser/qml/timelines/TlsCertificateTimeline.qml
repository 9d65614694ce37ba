import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvex.Timelines
import "TimelinePanelText.js" as PanelText
import "TlsCertificateDetails.js" as CertificateDetails
import "TextDirection.js" as TextDirection
import "RecordWords.js" as RecordWords

// The live TLS certificate side panel of the web acquisition window: every
// observation that the recorder keeps for display with the recorder's counters
// and status, searched and filtered, followed live or paused with a count of
// new rows, cleared from view without touching the evidence, and opened whole in
// a pop-up. The host hands in the recorder as `timeline` and hides the panel on
// closeRequested(); every property of the model is read through a guarded
// accessor, so any list model drives it.
Control {
    id: panel
    objectName: "tlsCertificateTimeline"

    property var timeline: null
    property bool screenshotMode: false
    property alias followLive: follow.followLive
    property alias unseenEventCount: follow.unseenEventCount
    property alias previousFilteredCount: follow.previousFilteredCount
    property string actionMessage: ""
    property string selectedDetailSummary: ""
    property string selectedDetailText: ""
    property string selectedDetailCopy: ""
    property string detailActionMessage: ""
    // While the host list is rebuilt its passing selection changes are no filter changes.
    property bool filterListRebuilding: false
    // How long the status bar's and the pop-up's messages stay.
    property int actionMessageDuration: 5000
    property int detailMessageDuration: 4000
    readonly property bool compactLayout: width < 1120
    readonly property string searchNeedle: searchField.text.trim().toLowerCase()
    readonly property string hostFilterValue: filterValue(hostFilter)
    readonly property string eventFilterValue: filterValue(eventFilter)
    readonly property string profileFilterValue: filterValue(profileFilter)
    readonly property string recorderError: modelText("lastError", "")
    readonly property string recorderStatus: recorderStatusText(modelText("status", ""))
    readonly property string countersText: qsTr("%1 captured · %2 first observed · %3 reobserved · %4 changed")
                                           .arg(modelText("totalObservationCount", 0))
                                           .arg(modelText("firstObservedCount", 0))
                                           .arg(modelText("reobservedCount", 0)).arg(modelText("changedCount", 0))
                                           + (recorderStatus !== "" ? " · " + recorderStatus : "")

    readonly property real tableWidth: Math.max(compactLayout ? 480 : 900, certificateList.width - 14)
    // The column titles; a column of a set width is never narrower than its title.
    readonly property string timeTitle: qsTr("OBSERVED")
    readonly property string eventTitle: qsTr("EVENT")
    readonly property string profileTitle: qsTr("PROFILE")
    readonly property string hostTitle: qsTr("HOST")
    readonly property string subjectTitle: qsTr("LEAF SUBJECT")
    readonly property string statusTitle: qsTr("STATUS")
    // A time shows whole, its date and zone included, however narrow the panel.
    readonly property real timeColumnWidth: Math.max(170, eventTable.timeWidth, eventTable.titleWidth(timeTitle))
    // The event, profile and load words show whole in the window's language.
    readonly property real eventColumnWidth: Math.max(compactLayout ? 85 : 128, eventTable.titleWidth(eventTitle),
                                                      eventTable.wordsWidth(["FIRST_OBSERVED", "REOBSERVED", "CHANGED"]
                                                                            .map(eventLabel)))
    readonly property real profileColumnWidth: Math.max(compactLayout ? 50 : 82, eventTable.titleWidth(profileTitle),
                                                        eventTable.wordsWidth(["main", "split"].map(profileLabel)))
    readonly property real hostColumnWidth: Math.max(compactLayout ? 105 : 210, eventTable.titleWidth(hostTitle))
    readonly property real statusColumnWidth: Math.max(compactLayout ? 70 : 145, eventTable.titleWidth(statusTitle),
                                                       eventTable.wordsWidth(["SUCCEEDED", "FAILED", "STOPPED", "UNKNOWN"]
                                                                             .map(RecordWords.loadStatus)))
    readonly property real subjectColumnWidth: Math.max(40, tableWidth - timeColumnWidth - eventColumnWidth
                                                        - profileColumnWidth - hostColumnWidth - statusColumnWidth)

    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: panel.screenshotMode
    }
    readonly property alias filteredTimeline: filteredTimeline
    readonly property ListView certificateList: eventTable.list
    readonly property alias certificateDetailsDialog: certificateDetailsDialog

    signal closeRequested

    padding: 0

    // --- Model access ---

    function modelProperty(propertyName, fallbackValue) {
        return PanelText.modelProperty(timeline, propertyName, fallbackValue)
    }

    function modelText(propertyName, fallbackValue) {
        return safeText(modelProperty(propertyName, fallbackValue))
    }

    function safeText(value) {
        return PanelText.safeText(value)
    }

    function filterValue(combo) {
        return combo.currentIndex >= 0 ? safeText(combo.currentValue) : ""
    }

    function rebuildHostFilterModel() {
        const remembered = hostFilterValue
        filterListRebuilding = true
        hostFilterModel.clear()
        hostFilterModel.append({label: qsTr("All hosts"), value: ""})
        const hosts = modelProperty("hosts", [])
        for (let i = 0; i < hosts.length; ++i)
            hostFilterModel.append({label: safeText(hosts[i]), value: safeText(hosts[i])})
        let selected = 0
        for (let row = 1; row < hostFilterModel.count; ++row) {
            if (hostFilterModel.get(row).value === remembered) {
                selected = row
                break
            }
        }
        hostFilter.currentIndex = selected
        filterListRebuilding = false
        if (hostFilterValue !== remembered)
            resetAfterFilterChange()
    }

    // --- Follow-live ---

    function scrollToLatest() {
        follow.scrollToLatest()
    }

    function resetAfterFilterChange() {
        follow.resetAfterFilterChange()
    }

    function clearView() {
        if (timeline && typeof timeline.clearView === "function") {
            timeline.clearView()
            follow.cleared()
            actionMessage = qsTr("View cleared. The certificate evidence was not deleted.")
        } else {
            actionMessage = qsTr("Clear view is not available for this recorder model.")
        }
        actionMessageTimer.restart()
    }

    function afterTimelineChange() {
        rebuildHostFilterModel()
        resetAfterFilterChange()
    }

    // --- Row formatting ---

    function displayTimestamp(value) {
        return PanelText.displayTimestamp(value, qsTr("Unknown time"))
    }

    // The recorded event type as the panel shows it, in the interface's language.
    function eventLabel(value) {
        return RecordWords.certificateEvent(value)
    }

    // The browser side of an observation, as the panel shows it.
    function profileLabel(value) {
        return RecordWords.profile(value)
    }

    // The status as the recorder gives it ("FAILED", "SUCCEEDED · 4"), its load
    // word in the interface's language and its number left to right.
    function statusLabel(statusText, terminalStatus) {
        const text = safeText(statusText)
        const status = safeText(terminalStatus)
        if (status === "" || !text.startsWith(status))
            return leftToRight(text)
        const word = RecordWords.loadStatus(status)
        const rest = text.substring(status.length)
        const separator = " \u00B7 "
        return rest.startsWith(separator) ? word + separator + leftToRight(rest.substring(separator.length)) : word + rest
    }

    // A value of the table, laid out left to right in every language.
    function leftToRight(value) {
        return TextDirection.leftToRight(value)
    }

    // The second line of a row: protocol and issuer, each present one after
    // the other, values left to right, and the separator before the
    // fingerprint that follows them in a cell of its own.
    function detailLine(protocol, issuer, sha256) {
        const parts = []
        if (safeText(protocol) !== "")
            parts.push(leftToRight(protocol))
        if (safeText(issuer) !== "")
            parts.push(qsTr("Issuer") + ": " + leftToRight(issuer))
        const line = parts.join(" \u00B7 ")
        return line !== "" && safeText(sha256) !== "" ? line + " \u00B7 " : line
    }

    // The fingerprint, its digest last: a row too narrow for it cuts it in
    // the middle.
    function fingerprintText(sha256) {
        return safeText(sha256) === "" ? "" : "SHA-256 " + leftToRight(sha256)
    }

    // The recorder's state word, in the interface's language.
    function recorderStatusText(status) {
        switch (status) {
        case "initializing": return qsTr("starting")
        case "recording": return qsTr("recording")
        case "finalized": return qsTr("finalized")
        case "error": return qsTr("error")
        default: return status
        }
    }

    // --- Details pop-up ---

    function openCertificateDetails(row) {
        selectedDetailSummary = "#" + CertificateDetails.completeText(row.sequence) + " · "
                + leftToRight(CertificateDetails.completeText(row.host)) + " · " + eventLabel(row.eventType)
        selectedDetailText = CertificateDetails.buildDetails(row, true)
        selectedDetailCopy = CertificateDetails.buildDetails(row)
        detailActionMessage = ""
        certificateDetailsDialog.open()
    }

    function copyAllDetails() {
        certificateDetailsDialog.copyWholeText()
        detailActionMessage = qsTr("Complete TLS certificate evidence copied to clipboard.")
        detailActionMessageTimer.restart()
    }

    onTimelineChanged: Qt.callLater(afterTimelineChange)
    onVisibleChanged: {
        if (visible) {
            rebuildHostFilterModel()
            follow.show(false)
        } else if (certificateDetailsDialog.opened) {
            certificateDetailsDialog.close()
        }
    }
    Component.onCompleted: rebuildHostFilterModel()

    Keys.onEscapePressed: function (event) {
        event.accepted = true
        if (certificateDetailsDialog.opened)
            certificateDetailsDialog.close()
        else
            panel.closeRequested()
    }

    Connections {
        target: panel.timeline
        ignoreUnknownSignals: true
        function onHostsChanged() {
            panel.rebuildHostFilterModel()
        }
    }

    TimelineFollowLive {
        id: follow
        list: eventTable.list
        rows: filteredTimeline
    }

    TimelineFilterModel {
        id: filteredTimeline
        kind: TimelineFilterModel.CertificateObservations
        timeline: panel.timeline
        query: panel.searchNeedle
        selectedKey: panel.hostFilterValue.toLowerCase()
        selectedEvent: panel.eventFilterValue.toUpperCase()
        selectedProfile: panel.profileFilterValue.toLowerCase()
    }

    ListModel {
        id: eventFilterModel
        ListElement {
            label: qsTr("All events")
            value: ""
        }
        ListElement {
            label: qsTr("First observed")
            value: "FIRST_OBSERVED"
        }
        ListElement {
            label: qsTr("Reobserved")
            value: "REOBSERVED"
        }
        ListElement {
            label: qsTr("Changed")
            value: "CHANGED"
        }
    }
    ListModel {
        id: profileFilterModel
        ListElement {
            label: qsTr("All profiles")
            value: ""
        }
        ListElement {
            label: qsTr("Main")
            value: "main"
        }
        ListElement {
            label: qsTr("Split")
            value: "split"
        }
    }
    ListModel {
        id: hostFilterModel
    }

    Timer {
        id: actionMessageTimer
        interval: panel.actionMessageDuration
        onTriggered: panel.actionMessage = ""
    }
    Timer {
        id: detailActionMessageTimer
        interval: panel.detailMessageDuration
        onTriggered: panel.detailActionMessage = ""
    }

    // The frame of the two push buttons of the filter bar.
    component PanelButton: Button {
        id: panelButton
        property real labelSize: 10
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        contentItem: Text {
            text: panelButton.text
            font.pixelSize: panelButton.labelSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: panelButton.enabled ? panel.panelTheme.secondaryText : panel.panelTheme.disabledText
        }
        background: Rectangle {
            radius: 8
            color: panelButton.down ? panel.panelTheme.pressedSurface
                                    : panelButton.hovered ? panel.panelTheme.hoverSurface : panel.panelTheme.buttonSurface
            border.width: panelButton.visualFocus ? 2 : 1
            border.color: panelButton.visualFocus || panelButton.hovered ? panel.panelTheme.accent
                                                                         : panel.panelTheme.fieldBorder
        }
    }

    background: Rectangle {
        radius: panel.compactLayout ? 8 : 16
        border.width: 1
        border.color: panel.panelTheme.border
        gradient: Gradient {
            GradientStop {
                position: 0
                color: panel.panelTheme.gradientStart
            }
            GradientStop {
                position: 0.2
                color: panel.panelTheme.panelBackground
            }
            GradientStop {
                position: 1
                color: panel.panelTheme.gradientEnd
            }
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: panel.compactLayout ? 12 : 20
            spacing: panel.compactLayout ? 8 : 10

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                spacing: 12

                Text {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTr("TLS CERTIFICATES")
                    color: panel.panelTheme.primaryText
                    font.pixelSize: 20
                    font.bold: true
                    elide: Text.ElideRight
                }
                TimelineCloseButton {
                    id: timelineCloseButton
                    objectName: "timelineCloseButton"
                    Layout.alignment: Qt.AlignVCenter
                    theme: panel.panelTheme
                    label: qsTr("Close TLS certificates")
                    onClicked: panel.closeRequested()
                }
            }

            Text {
                objectName: "countersText"
                Layout.fillWidth: true
                text: panel.countersText
                color: panel.panelTheme.faintText
                font.pixelSize: 10
                elide: Text.ElideRight
            }

            GridLayout {
                id: filterBar
                objectName: "filterBar"
                Layout.fillWidth: true
                Layout.preferredHeight: panel.compactLayout ? 176 : 42
                columns: panel.compactLayout ? 2 : 6
                columnSpacing: 8
                rowSpacing: 8

                TimelineSearchField {
                    id: searchField
                    objectName: "searchField"
                    theme: panel.panelTheme
                    Layout.columnSpan: panel.compactLayout ? 2 : 1
                    Layout.fillWidth: true
                    Layout.minimumWidth: panel.compactLayout ? 0 : 260
                    Layout.preferredHeight: 34
                    Layout.alignment: Qt.AlignBottom
                    placeholderText: qsTr("Search host, URL, certificate or fingerprint")
                    Accessible.name: qsTr("Search TLS certificate observations")
                    clearAccessibleName: qsTr("Clear certificate search")
                    onTextChanged: panel.resetAfterFilterChange()
                }
                KalventCombo {
                    id: hostFilter
                    objectName: "hostFilter"
                    Layout.columnSpan: panel.compactLayout ? 2 : 1
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 190
                    Layout.preferredHeight: 42
                    model: hostFilterModel
                    textRole: "label"
                    valueRole: "value"
                    placeholderText: qsTr("Host")
                    screenshotMode: panel.screenshotMode
                    Accessible.name: qsTr("Host filter")
                    delegate: CompactFilterItem {
                        theme: panel.panelTheme
                        filterControl: hostFilter
                        certificateStyle: true
                    }
                    onCurrentIndexChanged: {
                    if (!panel.filterListRebuilding)
                        panel.resetAfterFilterChange()
                }
                }
                KalventCombo {
                    id: eventFilter
                    objectName: "eventFilter"
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 42
                    model: eventFilterModel
                    textRole: "label"
                    valueRole: "value"
                    currentIndex: 0
                    placeholderText: qsTr("Event")
                    screenshotMode: panel.screenshotMode
                    Accessible.name: qsTr("Event filter")
                    delegate: CompactFilterItem {
                        theme: panel.panelTheme
                        filterControl: eventFilter
                        certificateStyle: true
                    }
                    onCurrentIndexChanged: panel.resetAfterFilterChange()
                }
                KalventCombo {
                    id: profileFilter
                    objectName: "profileFilter"
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 135
                    Layout.preferredHeight: 42
                    model: profileFilterModel
                    textRole: "label"
                    valueRole: "value"
                    currentIndex: 0
                    placeholderText: qsTr("Profile")
                    screenshotMode: panel.screenshotMode
                    Accessible.name: qsTr("Profile filter")
                    delegate: CompactFilterItem {
                        theme: panel.panelTheme
                        filterControl: profileFilter
                        certificateStyle: true
                    }
                    onCurrentIndexChanged: panel.resetAfterFilterChange()
                }
                PanelButton {
                    id: followLiveButton
                    objectName: "followLiveButton"
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 146
                    Layout.preferredHeight: 34
                    labelSize: 9
                    text: panel.followLive ? qsTr("PAUSE AUTO-SCROLL")
                                           : panel.unseenEventCount > 0
                                             ? qsTr("FOLLOW LIVE (%1)").arg(panel.unseenEventCount) : qsTr("FOLLOW LIVE")
                    Accessible.name: panel.followLive ? qsTr("Pause automatic scrolling")
                                                      : qsTr("Follow live certificate observations")
                    onClicked: follow.toggle()
                }
                PanelButton {
                    id: clearViewButton
                    objectName: "clearViewButton"
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 110
                    Layout.preferredHeight: 34
                    text: qsTr("CLEAR VIEW")
                    Accessible.name: qsTr("Clear certificate view")
                    enabled: !!panel.timeline && panel.certificateList.count > 0
                    onClicked: panel.clearView()

                    RRToolTip {
                        visible: clearViewButton.hovered
                        text: qsTr("Clears only GUI rows; recorded evidence remains intact.")
                        delay: 500
                        below: true
                        screenshotMode: panel.screenshotMode
                    }
                }
            }

            TimelineTable {
                id: eventTable
                objectName: "eventTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                theme: panel.panelTheme
                model: filteredTimeline
                nearlyFullHidesScrollBar: false
                emptyMaximumWidth: 560
                listAccessibleName: qsTr("TLS certificate observations")
                columns: [{title: panel.timeTitle, width: panel.timeColumnWidth},
                    {title: panel.eventTitle, width: panel.eventColumnWidth},
                    {title: panel.profileTitle, width: panel.profileColumnWidth},
                    {title: panel.hostTitle, width: panel.hostColumnWidth},
                    {title: panel.subjectTitle, width: panel.subjectColumnWidth},
                    {title: panel.statusTitle, width: panel.statusColumnWidth}]
                emptyTitle: !panel.timeline ? qsTr("CERTIFICATE RECORDER NOT CONNECTED")
                                            : qsTr("NO TLS CERTIFICATES IN VIEW")
                emptyHint: !panel.timeline
                           ? qsTr("Pass the TLS certificate timeline model when showing this panel.")
                           : (panel.searchNeedle !== "" || panel.hostFilterValue !== "" || panel.eventFilterValue !== ""
                              || panel.profileFilterValue !== "")
                             ? qsTr("Change or clear the active filters to see other observations.")
                             : qsTr("TLS certificate observations will appear here while browsing.")
                delegate: TlsCertificateRow {
                    owner: panel
                }
            }

            TimelineStatusBar {
                id: statusBar
                objectName: "statusBar"
                theme: panel.panelTheme
                errorText: panel.recorderError
                messageText: panel.actionMessage
                toolTipWhenElided: false
            }
        }
    }

    TimelineDetailsDialog {
        id: certificateDetailsDialog
        objectName: "certificateDetailsDialog"
        theme: panel.panelTheme
        title: qsTr("TLS CERTIFICATE DETAILS")
        summary: panel.selectedDetailSummary
        detailText: panel.selectedDetailText
        copyText: panel.selectedDetailCopy
        actionMessage: panel.detailActionMessage
        closeLabel: qsTr("Close certificate details")
        maximumWidth: 1080
        maximumHeight: 840
        nearlyFullHidesScrollBar: false
        focusableCopyButton: true
        contentAccessibleName: qsTr("TLS certificate observation details")
        textAccessibleName: qsTr("Complete TLS certificate evidence")
        copyAccessibleName: qsTr("Copy all TLS certificate details")
        onCopyRequested: panel.copyAllDetails()
        onDismissed: {
            panel.selectedDetailSummary = ""
            panel.selectedDetailText = ""
            panel.selectedDetailCopy = ""
            panel.detailActionMessage = ""
        }
    }
}
