import QtQuick
import QtQuick.Layouts
import "TlsCertificateDetails.js" as CertificateDetails
import "RecordWords.js" as RecordWords
import "TextDirection.js" as TextDirection

// The CERTIFICATES tab of the review window: the TLS certificate observations
// of the reviewed certificate timeline, newest first, searched and filtered by
// host, event and profile through the certificate review model, beside the
// complete report of the selected observation.
TimelineReview {
    id: review
    objectName: "tlsCertificateReview"

    readonly property string hostFilterValue: keyFilterValue
    readonly property Item hostFilter: keyFilter
    readonly property ListModel hostFilterModel: keyFilterModel
    readonly property ListView certificateList: list

    function modelError() {
        if (!reviewModel || reviewModel.error === undefined || reviewModel.error === null)
            return ""
        return String(reviewModel.error)
    }

    function rebuildHostFilterModel() {
        rebuildKeyFilterModel()
    }

    function emptyStateTitle() {
        if (!reviewModel)
            return qsTr("CERTIFICATE REVIEW MODEL UNAVAILABLE")
        if (!artifactExists)
            return qsTr("CERTIFICATE EVIDENCE NOT COLLECTED")
        if (!modelAvailable)
            return qsTr("CERTIFICATE EVIDENCE COULD NOT BE READ")
        if (modelNumber("totalCount", 0) === 0)
            return qsTr("NO TLS CERTIFICATE OBSERVATIONS")
        if (filtersActive && modelNumber("filteredTotalCount", 0) === 0)
            return qsTr("NO TLS CERTIFICATES IN VIEW")
        return qsTr("NO TLS CERTIFICATES LOADED")
    }

    function emptyStateDescription() {
        if (!reviewModel)
            return qsTr("The TLS certificate review model is not connected.")
        if (!artifactExists)
            return qsTr("This acquisition does not contain a TLS certificate evidence database.")
        if (!modelAvailable)
            return modelError() !== "" ? modelError()
                                       : qsTr("The certificate evidence database is missing data or is corrupt.")
        if (modelNumber("totalCount", 0) === 0)
            return qsTr("The evidence database is valid but contains no TLS certificate observations.")
        if (filtersActive && modelNumber("filteredTotalCount", 0) === 0)
            return qsTr("Change or clear the active filters to see other observations.")
        return qsTr("No certificate records are available on the current page.")
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function dash(value) {
        const text = textOf(value)
        return text === "" ? "\u2014" : text
    }

    identityOf: function (record) {
        return [textOf(record.runId), textOf(record.profileId), textOf(record.sequence), textOf(record.host)].join(
                    "\u001F")
    }
    // In the window's language, shown with its values in their own direction and
    // copied without the marks.
    detailTextOf: function (record) {
        return CertificateDetails.buildDetails(record, true)
    }
    copyTextOf: function (record) {
        return CertificateDetails.buildDetails(record)
    }

    keysProperty: "hosts"
    keepsChosenKey: true
    selectionField: "sequence"
    certificateStyle: true
    eventEntries: [{
            "label": qsTr("All events"),
            "value": ""
        }, {
            "label": qsTr("First observed"),
            "value": "FIRST_OBSERVED"
        }, {
            "label": qsTr("Reobserved"),
            "value": "REOBSERVED"
        }, {
            "label": qsTr("Changed"),
            "value": "CHANGED"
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
    allKeysLabel: qsTr("All hosts")
    searchPlaceholder: qsTr("Search host, URL, certificate or fingerprint")
    searchAccessibleName: qsTr("Search TLS certificate observations")
    clearSearchAccessibleName: qsTr("Clear certificate search")
    keyFilterName: "hostFilter"
    keyCaption: qsTr("Host")
    keyAccessibleName: qsTr("Host filter")
    keyFilterWidth: 240
    eventCaption: qsTr("Event")
    eventAccessibleName: qsTr("Event filter")
    profileCaption: qsTr("Profile")
    profileAccessibleName: qsTr("Profile filter")

    listName: "certificateList"
    listPreferredWidth: 390
    listMinimumWidth: 300
    listMaximumWidth: 560
    reuseRows: true
    listAccessibleName: qsTr("TLS certificate observations in chronological order")
    captionText: !modelAvailable ? qsTr("Certificate evidence unavailable")
                                 : filtersActive ? qsTr("%1 of %n matching records loaded", "",
                                                        modelNumber("filteredTotalCount", 0)).arg(
                                                       String(modelNumber("count", 0)))
                                                 : qsTr("%1 of %n records loaded", "", modelNumber("totalCount",
                                                                                                  0)).arg(
                                                       String(modelNumber("count", 0)))
    listShown: modelAvailable && modelNumber("count", 0) > 0
    emptyTitle: emptyStateTitle()
    emptyDescription: emptyStateDescription()
    emptyTitleColor: artifactExists && modelAvailable ? "#8AA0BF" : "#FF7B72"
    emptyMinimumWidth: 140
    emptyMargin: 48
    emptyAccessible: true

    detailsMinimumWidth: 440
    wideGridWidth: 620
    wrapsValues: true
    detailTitle: textOf(selectedRecord.host) === "" ? qsTr("HOST UNAVAILABLE") : textOf(selectedRecord.host)
    detailIdentity: ["#" + textOf(selectedRecord.sequence), RecordWords.certificateEvent(selectedRecord.eventType),
                     TextDirection.leftToRight(textOf(selectedRecord.tlsProtocol))].filter(function (part) {
                         return part !== ""
                     }).join(" \u00B7 ")
    summaryFields: [{
            "label": qsTr("Observed"),
            "value": dash(RecordWords.moment(selectedRecord.observedAtUtc)),
            "consolas": true
        }, {
            "label": qsTr("Profile"),
            "value": textOf(selectedRecord.profileId) === "" ? "\u2014" : RecordWords.profile(selectedRecord.profileId)
        }, {
            "label": qsTr("Status"),
            "value": selectedRecord.statusText === undefined || selectedRecord.statusText === null
                     ? "\u2014" : RecordWords.statusText(selectedRecord.statusText, selectedRecord.terminalStatus),
            "color": selectedRecord.certificateHasError === true ? "#FF9B96" : "#D8E5F7"
        }, {
            "label": qsTr("Validity"),
            "value": dash(RecordWords.moment(selectedRecord.validFromUtc)) + " \u2014 "
                     + dash(RecordWords.moment(selectedRecord.validToUtc)),
            "consolas": true
        }]
    sectionTitle: qsTr("FULL TLS CERTIFICATE EVIDENCE")
    hintTitle: qsTr("SELECT A TLS CERTIFICATE OBSERVATION")
    hintDescription: qsTr(
                         "Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.")
    hintMinimumWidth: 160
    copyLabel: qsTr("COPY ALL")
    copyAccessibleName: qsTr("Copy the complete records of all listed TLS certificate observations")
    textAccessibleName: qsTr("Complete TLS certificate evidence")
    copiedMessageOf: function (count, incomplete) {
        return incomplete > 0 ? qsTr("%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.", "", count).arg(incomplete)
                              : qsTr("%n complete TLS certificate evidence records copied to clipboard.", "", count)
    }
    copyRingOnVisualFocus: true

    rowDelegate: Component {
        TimelineReviewRow {
            id: certificateRow

            required property var sequence
            required property string eventType
            required property string profileId
            required property string observedAtUtc
            required property string host
            required property int port
            required property string tlsProtocol
            required property string leafSubject
            required property string statusText
            required property string terminalStatus
            required property bool certificateHasError

            height: 68
            accessibleName: host + ", " + RecordWords.moment(observedAtUtc) + ", "
                            + RecordWords.statusText(statusText, terminalStatus)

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
                        text: certificateRow.host + (certificateRow.port > 0 ? ":" + certificateRow.port : "")
                              + " \u00B7 " + TextDirection.leftToRight(RecordWords.moment(certificateRow.observedAtUtc))
                        textFormat: Text.PlainText
                        font.family: "Consolas"
                        font.pixelSize: 10
                        color: certificateRow.current ? "#D8E5F7" : "#8AA0BF"
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "rowEvent"
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: 0
                        text: RecordWords.certificateEvent(certificateRow.eventType)
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.bold: true
                        color: "#D8E5F7"
                        elide: Text.ElideRight
                    }
                }
                Text {
                    objectName: "rowSubject"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: certificateRow.leafSubject === "" ? qsTr("(subject unavailable)") : certificateRow.leafSubject
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.bold: certificateRow.current
                    color: "#D8E5F7"
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        objectName: "rowStatus"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: [TextDirection.leftToRight(certificateRow.tlsProtocol),
                               RecordWords.statusText(certificateRow.statusText, certificateRow.terminalStatus)].filter(
                                  function (part) {
                                      return part !== ""
                                  }).join(" \u00B7 ")
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        color: certificateRow.certificateHasError ? "#FF9B96" : "#8AA0BF"
                        elide: Text.ElideRight
                    }
                    Text {
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: 0
                        text: "#" + String(certificateRow.sequence) + (certificateRow.profileId !== ""
                                                                       ? " \u00B7 " + RecordWords.profile(certificateRow.profileId) : "")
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
