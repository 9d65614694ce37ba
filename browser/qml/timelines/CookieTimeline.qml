import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Timelines
import "TimelinePanelText.js" as PanelText
import "CookieDetailText.js" as CookieDetailText
import "TextDirection.js" as TextDirection
import "RecordWords.js" as RecordWords

// The live cookie side panel of the web acquisition window: every cookie event
// that the recorder keeps for display, searched and filtered, followed live or
// paused with a count of new rows, cleared from view without touching the
// evidence, and opened whole in a pop-up. The host hands in the recorder as
// `timeline` and hides the panel on closeRequested(); every property of the
// model is read through a guarded accessor, so any list model drives it.
Control {
    id: panel
    objectName: "cookieTimeline"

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
    // While the domain list is rebuilt its passing selection changes are no filter changes.
    property bool filterListRebuilding: false
    // How long the status bar's and the pop-up's messages stay.
    property int actionMessageDuration: 5000
    property int detailMessageDuration: 4000
    readonly property bool compactLayout: width < 1140
    readonly property string searchNeedle: searchField.text.trim().toLowerCase()
    readonly property string domainFilterValue: filterValue(domainFilter)
    readonly property string eventFilterValue: filterValue(eventFilter)
    readonly property string profileFilterValue: filterValue(profileFilter)
    readonly property string recorderError: modelText("lastError", "")

    readonly property real tableWidth: Math.max(compactLayout ? 480 : 760, timelineList.width - 14)
    // The column titles; a column of a set width is never narrower than its title.
    readonly property string timeTitle: qsTr("OBSERVED")
    readonly property string eventTitle: qsTr("EVENT")
    readonly property string profileTitle: qsTr("PROFILE")
    // A time shows whole, its date and zone included, however narrow the panel.
    readonly property real timeColumnWidth: Math.max(170, eventTable.timeWidth, eventTable.titleWidth(timeTitle))
    // The event and profile words show whole in the window's language.
    readonly property real eventColumnWidth: Math.max(compactLayout ? 105 : 140, eventTable.titleWidth(eventTitle),
                                                      eventTable.badgeWidth(["ADDED", "UPDATED", "REMOVED", "UNCHANGED",
                                                          "EXISTING_AT_SESSION_START", "PRESENT_IN_STARTUP_SNAPSHOT"]
                                                          .map(eventLabel)))
    readonly property real profileColumnWidth: Math.max(compactLayout ? 60 : 78, eventTable.titleWidth(profileTitle),
                                                        eventTable.wordsWidth(["main", "split"].map(profileLabel)))
    readonly property real flexibleColumnWidth: Math.max(120, tableWidth - timeColumnWidth - eventColumnWidth
                                                         - profileColumnWidth)
    readonly property real domainColumnWidth: 0.31 * flexibleColumnWidth
    readonly property real nameColumnWidth: 0.25 * flexibleColumnWidth
    readonly property real valueColumnWidth: 0.44 * flexibleColumnWidth

    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: panel.screenshotMode
    }
    readonly property alias filteredTimeline: filteredTimeline
    readonly property ListView timelineList: eventTable.list
    readonly property alias cookieDetailsDialog: cookieDetailsDialog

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

    function rebuildDomainFilterModel() {
        const previous = domainFilterValue
        const remembered = previous.toLowerCase()
        filterListRebuilding = true
        domainFilterModel.clear()
        domainFilterModel.append({label: qsTr("All domains"), value: ""})
        const domains = modelProperty("domains", [])
        for (let i = 0; i < domains.length; ++i)
            domainFilterModel.append({label: safeText(domains[i]), value: safeText(domains[i])})
        let selected = 0
        for (let row = 1; row < domainFilterModel.count; ++row) {
            if (domainFilterModel.get(row).value.toLowerCase() === remembered) {
                selected = row
                break
            }
        }
        domainFilter.currentIndex = selected
        filterListRebuilding = false
        if (domainFilterValue !== previous)
            resetAfterFilterChange()
    }

    // --- Follow-live ---

    function scrollToLatest() {
        follow.scrollToLatest()
    }

    function resetAfterFilterChange() {
        follow.resetAfterFilterChange()
    }

    function activate() {
        rebuildDomainFilterModel()
        follow.show(true)
    }

    function clearView() {
        if (timeline && typeof timeline.clearView === "function") {
            timeline.clearView()
            follow.cleared()
            actionMessage = qsTr("View cleared. The append-only evidence timeline was not deleted.")
        } else {
            actionMessage = qsTr("Clear view is not available for this recorder model.")
        }
        actionMessageTimer.restart()
    }

    function followLiveText() {
        if (followLive)
            return qsTr("PAUSE AUTO-SCROLL")
        return unseenEventCount > 0 ? qsTr("FOLLOW LIVE (%1)").arg(unseenEventCount) : qsTr("FOLLOW LIVE")
    }

    function afterTimelineChange() {
        rebuildDomainFilterModel()
        resetAfterFilterChange()
    }

    // --- Row formatting ---

    // The recorded event type as the panel shows it, in the interface's language.
    function eventLabel(value) {
        return RecordWords.cookieEvent(value)
    }

    // The browser side a cookie belongs to, as the panel shows it.
    function profileLabel(value) {
        return RecordWords.profile(value)
    }

    // A value of the table, laid out left to right in every language.
    function leftToRight(value) {
        return TextDirection.leftToRight(value)
    }

    function eventColor(value) {
        if (screenshotMode)
            return panelTheme.primaryText
        const type = safeText(value).toUpperCase()
        if (type === "ADDED")
            return "#4DBD8B"
        if (type === "UPDATED")
            return "#F9C712"
        if (type === "REMOVED")
            return "#F06A73"
        if (type === "UNCHANGED")
            return "#B58AE6"
        if (type.indexOf("EXISTING") >= 0 || type.indexOf("SNAPSHOT") >= 0)
            return "#73A9E6"
        return "#8AA0BF"
    }

    function eventTextColor(value) {
        if (screenshotMode)
            return panelTheme.primaryText
        const color = eventColor(value)
        return color === "#F9C712" ? "#D8E5F7" : color
    }

    function displayTimestamp(value) {
        return PanelText.displayTimestamp(value, qsTr("Unknown time"))
    }

    function displayedValue(currentValue, previousValue, eventType) {
        const current = safeText(currentValue)
        if (current !== "")
            return current
        if (safeText(eventType).toUpperCase() === "REMOVED")
            return safeText(previousValue)
        return current
    }

    // The flags line of a row: the attributes' stored words in the
    // interface's language, the values left to right. Each item is one run in
    // the window's direction, its label and its value each in their own, so
    // that a value stays beside its own label in a right-to-left line too.
    function cookieFlags(sessionCookie, secure, effectiveSecure, httpOnly, sameSite, expiresUtc, priority, partitioned,
                         sourceScheme, sourcePort) {
        const items = [sessionCookie ? qsTr("Session") : qsTr("Persistent")]
        if (secure)
            items.push(qsTr("Secure"))
        else if (effectiveSecure)
            items.push(qsTr("Effective secure"))
        if (httpOnly)
            items.push("HttpOnly")
        if (safeText(sameSite) !== "")
            items.push(TextDirection.labelled("SameSite", "=", RecordWords.cookieAttribute(sameSite)))
        if (safeText(priority) !== "")
            items.push(TextDirection.labelled(qsTr("Priority"), "=", RecordWords.cookieAttribute(priority)))
        if (partitioned)
            items.push(qsTr("Partitioned"))
        if (safeText(sourceScheme) !== "") {
            const port = Number(sourcePort)
            items.push(TextDirection.labelled(qsTr("Source"), "=", RecordWords.cookieAttribute(sourceScheme)
                                              + (port >= 0 ? ":" + leftToRight(String(port)) : "")))
        }
        if (!sessionCookie && safeText(expiresUtc) !== "")
            items.push(TextDirection.labelled(qsTr("Expires"), " ", leftToRight(displayTimestamp(expiresUtc))))
        return items.join("  \u00B7  ")
    }

    // --- Detail text ---

    function completeText(value) {
        if (value === undefined || value === null)
            return qsTr("<unavailable>")
        const result = String(value)
        return result === "" ? qsTr("<empty>") : result
    }

    function booleanText(value) {
        return value === undefined || value === null ? completeText(value) : RecordWords.flag(value)
    }

    // The record as the pop-up shows it (`shown`) or as COPY ALL copies it: in
    // the window's language both, the copy without marks.
    function buildCookieDetailText(row, shown) {
        return CookieDetailText.build(row, panel, shown === true)
    }

    // --- Details pop-up ---

    function openCookieDetails(row) {
        selectedDetailSummary = "#" + completeText(row.sequence) + " - " + leftToRight(completeText(row.domain))
                + " - " + eventLabel(row.eventType)
        selectedDetailText = buildCookieDetailText(row, true)
        selectedDetailCopy = buildCookieDetailText(row)
        detailActionMessage = ""
        cookieDetailsDialog.open()
    }

    function copyAllCookieDetails() {
        cookieDetailsDialog.copyWholeText()
        detailActionMessage = qsTr("Complete cookie details copied to clipboard.")
        detailActionMessageTimer.restart()
    }

    onTimelineChanged: Qt.callLater(afterTimelineChange)
    onVisibleChanged: {
        if (visible)
            activate()
        else if (cookieDetailsDialog.opened)
            cookieDetailsDialog.close()
    }
    Component.onCompleted: rebuildDomainFilterModel()

    Keys.onEscapePressed: function (event) {
        event.accepted = true
        if (cookieDetailsDialog.opened)
            cookieDetailsDialog.close()
        else
            panel.closeRequested()
    }

    Connections {
        target: panel.timeline
        ignoreUnknownSignals: true
        function onDomainsChanged() {
            panel.rebuildDomainFilterModel()
        }
    }

    TimelineFollowLive {
        id: follow
        list: eventTable.list
        rows: filteredTimeline
    }

    TimelineFilterModel {
        id: filteredTimeline
        kind: TimelineFilterModel.CookieEvents
        timeline: panel.timeline
        query: panel.searchNeedle
        selectedKey: panel.domainFilterValue.toLowerCase()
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
            label: qsTr("Added")
            value: "ADDED"
        }
        ListElement {
            label: qsTr("Updated")
            value: "UPDATED"
        }
        ListElement {
            label: qsTr("Removed")
            value: "REMOVED"
        }
        ListElement {
            label: qsTr("Unchanged write")
            value: "UNCHANGED"
        }
        ListElement {
            label: qsTr("Startup snapshot")
            value: "PRESENT_IN_STARTUP_SNAPSHOT"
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
        id: domainFilterModel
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
            spacing: panel.compactLayout ? 8 : 12

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                spacing: 12

                Text {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTr("COOKIE TIMELINE")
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
                    label: qsTr("Close cookie timeline")
                    onClicked: panel.closeRequested()
                }
            }

            GridLayout {
                id: filterBar
                objectName: "filterBar"
                Layout.fillWidth: true
                Layout.preferredHeight: panel.compactLayout ? 174 : 42
                columns: panel.compactLayout ? 2 : 6
                columnSpacing: 8
                rowSpacing: 8

                TimelineSearchField {
                    id: searchField
                    objectName: "searchField"
                    theme: panel.panelTheme
                    Layout.columnSpan: panel.compactLayout ? 2 : 1
                    Layout.fillWidth: true
                    Layout.minimumWidth: panel.compactLayout ? 0 : 280
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignVCenter
                    placeholderText: qsTr("Search event, profile, domain, cookie name or value")
                    Accessible.name: qsTr("Search cookie events")
                    clearAccessibleName: qsTr("Clear cookie search")
                    onTextChanged: panel.resetAfterFilterChange()
                }
                KalventCombo {
                    id: domainFilter
                    objectName: "domainFilter"
                    Layout.columnSpan: panel.compactLayout ? 2 : 1
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 190
                    Layout.preferredHeight: 42
                    model: domainFilterModel
                    textRole: "label"
                    valueRole: "value"
                    placeholderText: qsTr("Domain")
                    screenshotMode: panel.screenshotMode
                    Accessible.name: qsTr("Cookie domain filter")
                    delegate: CompactFilterItem {
                        theme: panel.panelTheme
                        filterControl: domainFilter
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
                    Layout.preferredWidth: 160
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
                    }
                    onCurrentIndexChanged: panel.resetAfterFilterChange()
                }
                KalventCombo {
                    id: profileFilter
                    objectName: "profileFilter"
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 140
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
                    }
                    onCurrentIndexChanged: panel.resetAfterFilterChange()
                }
                ZOLTDialogButton {
                    id: followLiveButton
                    objectName: "followLiveButton"
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 168
                    Layout.preferredHeight: 34
                    text: panel.followLiveText()
                    primary: !panel.followLive
                    screenshotMode: panel.screenshotMode
                    onClicked: follow.toggle()
                }
                ZOLTDialogButton {
                    id: clearViewButton
                    objectName: "clearViewButton"
                    Layout.fillWidth: panel.compactLayout
                    Layout.preferredWidth: 112
                    Layout.preferredHeight: 34
                    text: qsTr("CLEAR VIEW")
                    enabled: !!panel.timeline && panel.timelineList.count > 0
                    screenshotMode: panel.screenshotMode
                    onClicked: panel.clearView()

                    RRToolTip {
                        visible: clearViewButton.hovered
                        text: qsTr("Clears only GUI rows; recorded evidence remains intact.")
                        delay: 400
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
                columns: [{title: panel.timeTitle, width: panel.timeColumnWidth},
                    {title: panel.eventTitle, width: panel.eventColumnWidth},
                    {title: panel.profileTitle, width: panel.profileColumnWidth},
                    {title: qsTr("DOMAIN"), width: panel.domainColumnWidth},
                    {title: qsTr("COOKIE NAME"), width: panel.nameColumnWidth},
                    {title: qsTr("VALUE"), width: panel.valueColumnWidth}]
                emptyTitle: !panel.timeline ? qsTr("COOKIE RECORDER NOT CONNECTED") : qsTr("NO COOKIE EVENTS IN VIEW")
                emptyHint: !panel.timeline ? qsTr("Pass the cookieTimeline model when showing this panel.")
                                           : (panel.searchNeedle !== "" || panel.domainFilterValue !== ""
                                              || panel.eventFilterValue !== "" || panel.profileFilterValue !== "")
                                             ? qsTr("Change or clear the active filters to see other events.")
                                             : qsTr("New cookie changes will appear here while browsing.")
                delegate: CookieEventRow {
                    owner: panel
                }
            }

            TimelineStatusBar {
                id: statusBar
                objectName: "statusBar"
                theme: panel.panelTheme
                errorText: panel.recorderError
                messageText: panel.actionMessage
            }
        }
    }

    TimelineDetailsDialog {
        id: cookieDetailsDialog
        objectName: "cookieDetailsDialog"
        theme: panel.panelTheme
        title: qsTr("COOKIE EVENT DETAILS")
        summary: panel.selectedDetailSummary
        detailText: panel.selectedDetailText
        copyText: panel.selectedDetailCopy
        actionMessage: panel.detailActionMessage
        closeLabel: qsTr("Close details")
        maximumWidth: 1040
        maximumHeight: 820
        onCopyRequested: panel.copyAllCookieDetails()
        onDismissed: {
            panel.selectedDetailSummary = ""
            panel.selectedDetailText = ""
            panel.selectedDetailCopy = ""
            panel.detailActionMessage = ""
        }
    }
}
