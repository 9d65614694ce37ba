import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display

// Everything recorded about the selected acquisition: identity, route and times,
// the sealed package with its hashes and time stamps, the options and the
// description. Read-only; every value follows the controller's selection.
Item {
    id: panel

    property alias bchainVisible: bchain.visible

    readonly property var acquisition: typeof controller !== "undefined" && controller
                                       ? controller.selectedAcquisition : null
    readonly property int kind: acquisition ? acquisition.type : -1
    readonly property bool web: kind === 0

    // The width in which a package's name and its SHA-256 line show whole,
    // the panel's margins and scroll bar included.
    readonly property real packageLineWidth: Math.ceil(hashLabelMetrics.advanceWidth + 8
                                                       + hashValueMetrics.advanceWidth + 70)

    TextMetrics {
        id: hashLabelMetrics
        font.bold: true
        font.pointSize: Style.defaultTextPointSize
        text: qsTr("SHA2_256 File Hash:")
    }
    TextMetrics {
        id: hashValueMetrics
        font.pointSize: Style.defaultTextPointSize
        text: "0123456789abcdef".repeat(4)
    }

    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    // A switch of the options in the words of the chain of custody and the report.
    function flag(value) {
        return value ? qsTr("Enabled", "switch state") : qsTr("Disabled", "switch state")
    }
    // The option, and what became of a capture that failed.
    function captureText(acquisition) {
        if (!acquisition.doNetworkTraffic || acquisition.captureFailureTime === "")
            return flag(acquisition.doNetworkTraffic)
        // The time keeps its order in a right-to-left sentence; the reason is
        // the program's sentence in the window's language, with tshark's own
        // words as they came.
        return (acquisition.captureEndedEarly ? qsTr("Enabled; the capture ended early, at %1: %2")
                                              : qsTr("Enabled; the capture failed at %1 and holds nothing: %2"))
               .arg(DisplayValues.leftToRight(acquisition.captureFailureTime))
               .arg(DisplayValues.firstStrong(DisplayValues.recordText(acquisition.captureFailureReason)))
    }
    function trafficStoreText(acquisition) {
        if (acquisition.trafficStoreStopTime === "")
            return flag(acquisition.doApplicationNetworkHar)
        return qsTr("%1; request and response bodies were not stored from %2: %3")
               .arg(flag(acquisition.doApplicationNetworkHar))
               .arg(DisplayValues.leftToRight(acquisition.trafficStoreStopTime))
               .arg(DisplayValues.firstStrong(acquisition.trafficStoreStopReason))
    }
    function dnsModeName(mode) {
        return mode === 0 ? qsTr("System") : mode === 1 ? qsTr("Secure With Fallback") : qsTr("Secure Only")
    }
    function cookieConsentText(action) {
        return action === 1 ? qsTr("Accept all") : action === 2 ? qsTr("Reject all") : flag(false)
    }
    function resetScrollPosition() {
        flick.resetScrollPosition()
    }

    Timer {
        id: scrollReset
        interval: 0
        onTriggered: panel.resetScrollPosition()
    }
    Connections {
        target: typeof controller !== "undefined" ? controller : null
        function onSelectedAcquisitionChanged() {
            scrollReset.restart()
        }
    }

    // A label longer than its room (a longer language's, in a narrow panel)
    // goes on to a next line, so that the values keep room in the view. On
    // its value's baseline: the line of a script with other metrics
    // (Devanagari) stood above or below a Latin one's at the row's top.
    component Label: KalventText {
        readonly property bool detailLabel: true
        Layout.maximumWidth: Math.max(100, flick.width - 130)
        Layout.alignment: Qt.AlignBaseline
        font.bold: true
        elide: Text.ElideNone
        wrapMode: Text.WordWrap
    }
    component Separator: ToolSeparator {
        orientation: Qt.Horizontal
        Layout.fillWidth: true
        Layout.rightMargin: 15
    }
    DetailFlickable {
        id: flick
        objectName: "acquisitionDetailFlick"
        anchors.fill: parent
        contentWidth: Math.max(width, details.implicitWidth + 32)
        contentHeight: Math.max(height, details.implicitHeight + 24)

        // The one layout of the content, its width from the view's content:
        // no layout around it whose width came from the content's, itself
        // from this one's, a cycle of polishes.
        ColumnLayout {
            id: details
            x: flick.startX(width, 10)
            y: 10
            width: flick.contentWidth - 32
            spacing: 4

            GridLayout {
                objectName: "acquisitionIdentity"
                columns: 2
                columnSpacing: 8
                rowSpacing: 2
                Layout.fillWidth: true

                Label { text: qsTr("Acquisition ID:") }
                DetailValue { elide: Text.ElideMiddle; text: panel.acquisition ? panel.text(panel.acquisition.uid) : "" }
                Label { text: qsTr("Acquisition Name:") }
                DetailValue {
                    text: panel.acquisition ? DisplayValues.acquisitionName(panel.text(panel.acquisition.name)) : ""
                }
                Label { text: qsTr("Acquisition Type:") }
                // Its own kind, not that of an acquisition running meanwhile.
                DetailValue {
                    objectName: "acquisitionTypeValue"
                    text: panel.acquisition ? panel.text(qsTranslate("Acquisition", panel.acquisition.typeName)) : ""
                }
                Label { text: qsTr("Investigator:") }
                DetailValue { text: panel.acquisition ? panel.text(panel.acquisition.investigator) : "" }
                Label { visible: panel.web; text: qsTr("Exit Country:") }
                DetailValue { visible: panel.web; text: panel.web ? panel.text(panel.acquisition.ip) : "" }
                Label { visible: panel.web; text: qsTr("TOR:") }
                DetailValue {
                    visible: panel.web
                    text: panel.web ? panel.flag(panel.acquisition.isTorEnabled) : ""
                }
                Label { text: qsTr("Started at:") }
                DetailValue { text: panel.acquisition ? panel.text(panel.acquisition.startedAtString) : "" }
                Label { text: qsTr("Completed at:") }
                DetailValue { text: panel.acquisition ? panel.text(panel.acquisition.endedAtString) : "" }
                Label { visible: panel.web; text: qsTr("User Agent:") }
                DetailValue {
                    objectName: "acquisitionUserAgentValue"
                    visible: panel.web
                    elide: Text.ElideMiddle
                    text: panel.web ? panel.text(panel.acquisition.userAgent) : ""
                }
                Label { visible: panel.web; text: qsTr("DNS Over HTTPS:") }
                DetailValue {
                    objectName: "acquisitionDnsOverHttpsValue"
                    visible: panel.web
                    text: panel.web ? panel.dnsModeName(panel.acquisition.dnsOverHttps) + " "
                                      + panel.text(panel.acquisition.dnsOverHttpsServers) : ""
                }
                Label { visible: panel.kind === 1; text: qsTr("Mobile Device:") }
                DetailValue { visible: panel.kind === 1; text: panel.kind === 1 ? panel.text(panel.acquisition.device) : "" }
                Label { visible: panel.kind === 2; text: qsTr("Mail Type:") }
                DetailValue { visible: panel.kind === 2; text: panel.kind === 2 ? panel.text(panel.acquisition.mailType) : "" }
                Label { visible: panel.kind === 2; text: qsTr("Mail Server:") }
                DetailValue {
                    objectName: "acquisitionMailServerValue"
                    visible: panel.kind === 2
                    text: panel.kind === 2 ? panel.text(panel.acquisition.mailServer) + ":" + panel.acquisition.mailPort : ""
                }
                Label { visible: panel.kind === 2; text: qsTr("Mail User:") }
                DetailValue { visible: panel.kind === 2; text: panel.kind === 2 ? panel.text(panel.acquisition.mailUser) : "" }
            }

            Separator {}

            IntegrityNote {
                objectName: "acquisitionIntegrityNote"
                Layout.maximumWidth: Math.max(0, flick.width - 32)
                note: panel.acquisition ? panel.text(controller.selectedAcquisitionIntegrityNote) : ""
            }
            GridLayout {
                objectName: "acquisitionPackage"
                columns: 2
                columnSpacing: 8
                rowSpacing: 2
                Layout.fillWidth: true
                Label { text: qsTr("Package File Name:") }
                DetailValue {
                    objectName: "acquisitionPackageFileName"
                    elide: Text.ElideMiddle
                    text: panel.acquisition && panel.acquisition.archive ? panel.text(panel.acquisition.archive.fileName) : ""
                }
                Label { text: qsTr("SHA2_256 File Hash:") }
                DetailValue {
                    objectName: "acquisitionPackageHash"
                    elide: Text.ElideMiddle
                    text: panel.acquisition && panel.acquisition.archive && panel.acquisition.archive.hashInfo
                          ? panel.text(panel.acquisition.archive.hashInfo.sha2_256) : ""
                }
            }
            Separator {}
            GridLayout {
                columns: 2
                columnSpacing: 8
                rowSpacing: 2
                Layout.fillWidth: true
                Label { text: qsTr("Summary File Name:") }
                DetailValue {
                    objectName: "acquisitionSummaryFileName"
                    elide: Text.ElideMiddle
                    text: panel.acquisition && panel.acquisition.summary ? panel.text(panel.acquisition.summary.fileName) : ""
                }
                Label { text: qsTr("SHA2_256 File Hash:") }
                DetailValue {
                    objectName: "acquisitionSummaryHash"
                    elide: Text.ElideMiddle
                    text: panel.acquisition && panel.acquisition.summary && panel.acquisition.summary.hashInfo
                          ? panel.text(panel.acquisition.summary.hashInfo.sha2_256) : ""
                }
            }
            Separator {}
            BlockChainItem {
                Layout.fillWidth: true
                bchain: bchain
                model: panel.acquisition && panel.acquisition.archive && panel.acquisition.archive.blockChain
                       ? panel.acquisition.archive.blockChain.transactions : null
            }
            Bchain {
                id: bchain
                visible: false
                Layout.fillWidth: true
                Layout.preferredHeight: 500
            }

            Separator {}

            GridLayout {
                objectName: "acquisitionOptions"
                columns: 2
                columnSpacing: 8
                rowSpacing: 2
                Layout.fillWidth: true
                Label { text: qsTr("Video Recording:") }
                DetailValue { text: panel.acquisition ? panel.flag(panel.acquisition.doVideoRecording) : "" }
                Label { visible: panel.web; text: qsTr("System Network Traffic Dump (PCAP):") }
                // A failure's sentence (with a file's path in tshark's
                // words) reads whole on the panel's width below its label.
                DetailValue {
                    objectName: "acquisitionNetworkTrafficValue"
                    visible: panel.web
                    wraps: true
                    Layout.columnSpan: panel.web && panel.acquisition.doNetworkTraffic
                                       && panel.acquisition.captureFailureTime !== "" ? 2 : 1
                    text: panel.web ? panel.captureText(panel.acquisition) : ""
                }
                Label { visible: panel.web; text: qsTr("Application Network Traffic Dump (HAR):") }
                DetailValue {
                    objectName: "acquisitionHarValue"
                    visible: panel.web
                    wraps: true
                    Layout.columnSpan: panel.web && panel.acquisition.trafficStoreStopTime !== "" ? 2 : 1
                    text: panel.web ? panel.trafficStoreText(panel.acquisition) : ""
                }
                Label { visible: panel.web; text: qsTr("Chromium Network Audit (NetLog):") }
                DetailValue { visible: panel.web; text: panel.web ? panel.flag(panel.acquisition.doChromiumNetLog) : "" }
                Label { text: qsTr("Save each Evidence Report Online:") }
                DetailValue { text: panel.acquisition ? panel.flag(panel.acquisition.doOnlineReports) : "" }
                Label { text: qsTr("Realtime Evidence Timestamp:") }
                DetailValue { text: panel.acquisition ? panel.flag(panel.acquisition.doRealtimeEvidenceTimestamp) : "" }
                Label { visible: panel.web; text: qsTr("Automatic Tests:") }
                DetailValue { visible: panel.web; text: panel.web ? panel.flag(panel.acquisition.doAutomaticTests) : "" }
                Label { visible: panel.web; text: qsTr("Fetch WHOIS Data:") }
                DetailValue { visible: panel.web; text: panel.web ? panel.flag(panel.acquisition.doWhois) : "" }
                Label { text: qsTr("Save System Info:") }
                DetailValue { text: panel.acquisition ? panel.flag(panel.acquisition.doSysInfo) : "" }
                Label { text: qsTr("Save Certificates:") }
                DetailValue { text: panel.acquisition ? panel.flag(panel.acquisition.doCertificates) : "" }
                Label { text: qsTr("Advanced Resources Collection:") }
                DetailValue { text: panel.acquisition ? panel.flag(panel.acquisition.doRR) : "" }
                Label { visible: panel.web; text: qsTr("Advanced Cookies Collection:") }
                DetailValue { visible: panel.web; text: panel.web ? panel.flag(panel.acquisition.doDeepCookiesCollection) : "" }
                Label { visible: panel.web; text: qsTr("Automatic Cookie Consent:") }
                DetailValue {
                    objectName: "acquisitionCookieConsentValue"
                    visible: panel.web
                    text: panel.web ? panel.cookieConsentText(panel.acquisition.cookieConsentAction) : ""
                }
                Label {
                    objectName: "acquisitionSecureDownloadLabel"
                    visible: panel.web && panel.acquisition.secureDownloadRecorded
                    text: qsTr("Secure download:")
                }
                DetailValue {
                    objectName: "acquisitionSecureDownloadValue"
                    visible: panel.web && panel.acquisition.secureDownloadRecorded
                    text: visible ? panel.flag(panel.acquisition.secureDownload) : ""
                }
                Label { text: qsTr("Content Language:") }
                DetailValue { text: panel.acquisition ? panel.text(panel.acquisition.contentLanguage) : "" }
            }

            Separator {}

            GridLayout {
                columns: 2
                columnSpacing: 8
                Layout.fillWidth: true
                Label {
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("Description:")
                }
                DetailValue {
                    objectName: "acquisitionDescription"
                    wraps: true
                    text: panel.acquisition ? panel.text(panel.acquisition.comment) : ""
                }
            }
        }
    }
}
