import QtQuick
import QtQuick.Layouts
import "CookieDetailText.js" as CookieDetailText
import "TextDirection.js" as TextDirection
import "RecordWords.js" as RecordWords

// The COOKIES tab of the review window: the semantic cookie events of the
// reviewed cookie timeline, newest first, searched and filtered by domain,
// event and profile through the cookie review model, beside the complete
// evidence record of the selected event.
TimelineReview {
    id: review
    objectName: "cookieReview"

    readonly property string domainFilterValue: keyFilterValue
    readonly property Item domainFilter: keyFilter
    readonly property ListModel domainFilterModel: keyFilterModel
    readonly property ListView cookieList: list

    function rebuildDomainFilterModel() {
        rebuildKeyFilterModel()
    }

    // --- Detail text ---

    function completeText(value) {
        if (value === undefined || value === null)
            return qsTr("<unavailable>")
        const result = String(value)
        return result === "" ? qsTr("<empty>") : result
    }

    function booleanText(value) {
        if (value === undefined || value === null)
            return qsTr("<unavailable>")
        return RecordWords.flag(value)
    }

    function objectOrEmpty(value) {
        return value !== null && typeof value === "object" ? value : {}
    }

    // The map of get(row): summary members and the parsed evidence `record`;
    // built for the screen (`shown`) or for the copy.
    function buildCookieDetailText(row, shown) {
        const record = objectOrEmpty(row.record)
        return CookieDetailText.build(CookieDetailText.sealedValues({
                                                                        "sequence": row.sequenceText,
                                                                        "eventType": row.eventType,
                                                                        "profileId": row.profileId,
                                                                        "observedAtUtc": row.observedAtUtc,
                                                                        "changeCause": row.record ? record.chromiumChangeCause
                                                                                                  : row.changeCause
                                                                    }, record, row.formattedEvidenceJson),
                                      review, shown === true)
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function dash(value) {
        const text = textOf(value)
        return text === "" ? "\u2014" : text
    }

    identityOf: function (record) {
        return textOf(record.runId) + "\u001F" + textOf(record.sequenceText)
    }
    detailTextOf: function (record) {
        return buildCookieDetailText(record, true)
    }
    copyTextOf: function (record) {
        return buildCookieDetailText(record)
    }

    keysProperty: "domains"
    keepsChosenKey: false
    selectionField: "sequenceText"
    eventEntries: [{
            "label": qsTr("All events"),
            "value": ""
        }, {
            "label": qsTr("Added"),
            "value": "ADDED"
        }, {
            "label": qsTr("Updated"),
            "value": "UPDATED"
        }, {
            "label": qsTr("Removed"),
            "value": "REMOVED"
        }, {
            "label": qsTr("Unchanged write"),
            "value": "UNCHANGED"
        }, {
            "label": qsTr("Startup snapshot"),
            "value": "PRESENT_IN_STARTUP_SNAPSHOT"
        }]
    profileEntries: [{
            "label": qsTr("All profiles"),
            "value": ""
        }, {
            "label": qsTr("Main"),
            "value": "main"
        }, {
            "label": qsTr("Split"),
            "value": "split"
        }]
    allKeysLabel: qsTr("All domains")
    searchPlaceholder: qsTr("Search event, profile, domain, cookie name or value")
    searchAccessibleName: qsTr("Search cookie events")
    clearSearchAccessibleName: qsTr("Clear cookie search")
    keyFilterName: "domainFilter"
    keyCaption: qsTr("Domain")
    keyAccessibleName: qsTr("Domain filter")
    keyFilterWidth: 260
    eventCaption: qsTr("Event")
    eventAccessibleName: qsTr("Event filter")
    profileCaption: qsTr("Profile")
    profileAccessibleName: qsTr("Profile filter")

    listName: "cookieList"
    listPreferredWidth: 350
    listMinimumWidth: 280
    listMaximumWidth: 520
    reuseRows: false
    listAccessibleName: qsTr("Cookie events in chronological order")
    captionText: !modelAvailable ? qsTr("Cookie evidence unavailable")
                                 : filtersActive ? qsTr("%1 of %n matching records loaded", "",
                                                        modelNumber("filteredTotalCount", 0)).arg(
                                                       String(modelNumber("count", 0)))
                                                 : qsTr("%1 of %n records loaded", "", modelNumber("totalCount",
                                                                                                  0)).arg(
                                                       String(modelNumber("count", 0)))
    listShown: modelAvailable && modelNumber("filteredTotalCount", 0) > 0
    emptyTitle: !modelAvailable ? qsTr("COOKIE EVIDENCE UNAVAILABLE") : filtersActive ? qsTr("NO COOKIE EVENTS IN VIEW")
                                                                                     : qsTr("NO COOKIE EVENTS")
    emptyDescription: !reviewModel ? qsTr("Cookie review model is not available.")
                                   : !modelAvailable ? textOf(reviewModel.errorString)
                                                     : filtersActive ? qsTr("Change or clear the active filters to see other events.")
                                                                     : qsTr("The database is valid but contains no semantic cookie events.")
    emptyTitleColor: modelAvailable ? "#8AA0BF" : "#FF7B72"
    emptyMinimumWidth: 120
    emptyMargin: 40

    detailsMinimumWidth: 420
    wideGridWidth: 560
    wrapsValues: false
    detailTitle: textOf(selectedRecord.domain) === "" ? qsTr("NO DOMAIN") : textOf(selectedRecord.domain)
    detailIdentity: "#" + textOf(selectedRecord.sequenceText) + " \u00B7 " + RecordWords.cookieEvent(selectedRecord.eventType)
                    + (textOf(selectedRecord.cookieName) !== "" ? " \u00B7 " + textOf(selectedRecord.cookieName) : "")
    summaryFields: [{
            "label": qsTr("Observed"),
            "value": dash(RecordWords.moment(selectedRecord.observedAtUtc)),
            "consolas": true,
            "elide": Text.ElideRight
        }, {
            "label": qsTr("Profile"),
            "value": textOf(selectedRecord.profileId) === "" ? "\u2014" : RecordWords.profile(selectedRecord.profileId),
            "elide": Text.ElideRight
        }, {
            "label": qsTr("Change cause"),
            "value": textOf(selectedRecord.changeCause) === "" ? "\u2014"
                                                                : RecordWords.changeCause(selectedRecord.changeCause),
            "elide": Text.ElideRight
        }, {
            "label": qsTr("Path"),
            "value": dash(selectedRecord.cookiePath),
            "elide": Text.ElideMiddle
        }]
    sectionTitle: qsTr("FULL COOKIE EVENT DETAILS")
    hintTitle: qsTr("SELECT A COOKIE EVENT")
    hintDescription: qsTr("Choose an event from the domain and time list to inspect its complete evidence record.")
    hintMinimumWidth: 140
    copyLabel: qsTr("COPY ALL")
    copyAccessibleName: qsTr("Copy the complete records of all listed cookie events")
    textAccessibleName: qsTr("Complete cookie event details")
    copiedMessageOf: function (count, incomplete) {
        return incomplete > 0 ? qsTr("%n cookie evidence records copied to clipboard; %1 of them without their complete record.", "", count).arg(incomplete)
                              : qsTr("%n complete cookie evidence records copied to clipboard.", "", count)
    }
    copyRingOnVisualFocus: false

    rowDelegate: Component {
        TimelineReviewRow {
            id: cookieRow

            required property string domain
            required property string observedAtUtc
            required property string eventType
            required property string cookieName
            required property string sequenceText
            required property string profileId

            height: 58
            accessibleName: (domain === "" ? qsTr("No domain") : domain) + ", " + RecordWords.moment(observedAtUtc) + ", "
                            + RecordWords.cookieEvent(eventType) + ", " + cookieName

            ColumnLayout {
                anchors.fill: parent
                spacing: 3

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    // From the start of the row in either direction, whatever the value's
                    // own: the right in a mirrored window.
                    Text {
                        objectName: "rowEndpoint"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: (cookieRow.domain === "" ? qsTr("NO DOMAIN") : TextDirection.leftToRight(cookieRow.domain))
                              + " \u00B7 " + TextDirection.leftToRight(RecordWords.moment(cookieRow.observedAtUtc))
                        textFormat: Text.PlainText
                        font.family: "Consolas"
                        font.pixelSize: 10
                        color: cookieRow.current ? "#D8E5F7" : "#8AA0BF"
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "rowEvent"
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: 0
                        text: RecordWords.cookieEvent(cookieRow.eventType)
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.bold: true
                        color: "#D8E5F7"
                        elide: Text.ElideRight
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        objectName: "rowName"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: cookieRow.cookieName === "" ? qsTr("(unnamed cookie)") : cookieRow.cookieName
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.bold: cookieRow.current
                        color: "#D8E5F7"
                        elide: Text.ElideRight
                    }
                    Text {
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: 0
                        text: "#" + cookieRow.sequenceText + (cookieRow.profileId !== ""
                                                               ? " \u00B7 " + RecordWords.profile(cookieRow.profileId) : "")
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        color: "#8AA0BF"
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
