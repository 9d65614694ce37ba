import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The selected evidence: identity, type, address and comment, its investigator
// and route, its own start and end, its package with hashes and time stamps,
// and its picture.
Item {
    id: panel

    property alias bchainVisible: bchain.visible

    readonly property var ctl: typeof controller !== "undefined" ? controller : null
    readonly property var evidence: ctl ? ctl.selectedEvidence : null
    readonly property var acquisition: ctl ? ctl.selectedAcquisition : null
    readonly property bool twoPages: !!evidence && text(evidence.url2) !== ""

    // The texts and the picture stay within the view: values are elided at
    // the view's edge.
    readonly property real textWidth: Math.max(0, flick.width - 32)

    function text(value) {
        return value === undefined || value === null ? "" : String(value)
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
        target: panel.ctl
        function onSelectedEvidenceChanged() {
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
    // An address with its copy button.
    component AddressValue: RowLayout {
        property string copyName
        property string valueName
        property string address
        Layout.fillWidth: true
        Layout.preferredHeight: 26
        // On its label's baseline, as the other values.
        Layout.alignment: Qt.AlignBaseline
        baselineOffset: addressValue.y + addressValue.baselineOffset
        spacing: 6
        CustomButton {
            objectName: parent.copyName
            Layout.maximumWidth: 28
            Layout.maximumHeight: 26
            Layout.preferredWidth: 28
            Layout.preferredHeight: 26
            Layout.alignment: Qt.AlignVCenter
            isDetails: true
            size: 16
            fontPointSize: 6
            toolTipText: qsTr("Copy")
            visualImageSource: "qrc:/svg/copy-icon"
            onClicked: {
                if (panel.ctl && panel.evidence)
                    panel.ctl.copyToClipboard(parent.address)
            }
        }
        DetailValue {
            id: addressValue
            objectName: parent.valueName
            Layout.alignment: Qt.AlignVCenter
            elide: Text.ElideMiddle
            text: parent.address
        }
    }
    component Separator: ToolSeparator {
        orientation: Qt.Horizontal
        Layout.fillWidth: true
        Layout.rightMargin: 15
    }
    DetailFlickable {
        id: flick
        objectName: "evidenceDetailFlick"
        anchors.fill: parent
        contentWidth: Math.max(width, details.implicitWidth + 32)
        contentHeight: Math.max(height, details.implicitHeight + 24)

        ColumnLayout {
            x: flick.startX(width, 10)
            y: 10
            width: flick.contentWidth - 12
            height: details.implicitHeight + 20

            ColumnLayout {
                id: details
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: flick.contentWidth - 32
                Layout.rightMargin: 20
                spacing: 4

                GridLayout {
                    objectName: "evidenceIdentity"
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 2
                    Layout.fillWidth: true
                    Layout.maximumWidth: panel.textWidth

                    Label { text: qsTr("Evidence ID:") }
                    DetailValue { elide: Text.ElideMiddle; text: panel.evidence ? panel.text(panel.evidence.uid) : "" }
                    Label { text: qsTr("Evidence Type:") }
                    DetailValue { text: panel.evidence ? panel.text(panel.evidence.parentTypeName) : "" }
                    // A capture of both views of the split window names both
                    // pages, the main view's first.
                    Label {
                        text: !panel.twoPages ? qsTr("Evidence Url:")
                                                //: The main view of the split window, which a mirrored
                                                //: (right-to-left) window shows on the right: a right-to-left
                                                //: language names it the right one, as the investigator saw it.
                                              : qsTr("Left Browser Url:")
                    }
                    AddressValue {
                        copyName: "evidenceUrlCopyButton"
                        valueName: "evidenceUrl"
                        address: panel.evidence ? panel.text(panel.evidence.shownUrl) : ""
                    }
                    Label {
                        visible: panel.twoPages
                        //: The split view, which a mirrored (right-to-left) window shows on the left: a
                        //: right-to-left language names it the left one, as the investigator saw it.
                        text: qsTr("Right Browser Url:")
                    }
                    AddressValue {
                        visible: panel.twoPages
                        copyName: "evidenceUrl2CopyButton"
                        valueName: "evidenceUrl2"
                        address: panel.twoPages ? panel.text(panel.evidence.url2) : ""
                    }
                    Label { text: qsTr("Investigator:") }
                    DetailValue { text: panel.acquisition ? panel.text(panel.acquisition.investigator) : "" }
                    Label {
                        visible: !!panel.evidence
                        text: qsTr("Comment:")
                    }
                    DetailValue {
                        objectName: "evidenceComment"
                        visible: !!panel.evidence
                        wraps: true
                        text: panel.ctl ? panel.text(panel.ctl.selectedEvidenceComment) : ""
                    }
                    Item {
                        visible: commentError.visible
                        width: 1
                        height: 1
                    }
                    KalventText {
                        id: commentError
                        objectName: "evidenceCommentError"
                        visible: text.length > 0
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.min(implicitWidth, 120)
                        elide: Text.ElideNone
                        wrapMode: Text.WordWrap
                        color: "#F9C712"
                        text: panel.ctl ? panel.text(panel.ctl.selectedEvidenceCommentError) : ""
                    }
                    Label { text: qsTr("Exit Country/IP:") }
                    DetailValue { text: panel.acquisition ? panel.text(panel.acquisition.ip) : "" }
                    Label { text: qsTr("Started at:") }
                    DetailValue {
                        objectName: "evidenceStartedAt"
                        text: panel.evidence ? panel.text(panel.evidence.startedAtString) : ""
                    }
                    Label { text: qsTr("Completed at:") }
                    DetailValue {
                        objectName: "evidenceEndedAt"
                        text: panel.evidence ? panel.text(panel.evidence.endedAtString) : ""
                    }
                    Label { text: "" }
                    KalventText { text: "" }
                }

                Separator {}

                IntegrityNote {
                    objectName: "evidenceIntegrityNote"
                    Layout.maximumWidth: panel.textWidth
                    note: panel.ctl && panel.evidence ? panel.text(panel.ctl.selectedEvidenceIntegrityNote) : ""
                }
                GridLayout {
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 2
                    Layout.fillWidth: true
                    Layout.maximumWidth: panel.textWidth
                    Label { text: qsTr("Package File Name:") }
                    DetailValue {
                        objectName: "evidencePackageFileName"
                        elide: Text.ElideMiddle
                        text: panel.evidence && panel.evidence.archive ? panel.text(panel.evidence.archive.fileName) : ""
                    }
                    Label { text: qsTr("SHA2_256 File Hash:") }
                    DetailValue {
                        objectName: "evidencePackageHash"
                        elide: Text.ElideMiddle
                        text: panel.evidence && panel.evidence.archive && panel.evidence.archive.hashInfo
                              ? panel.text(panel.evidence.archive.hashInfo.sha2_256) : ""
                    }
                }
                Separator {}
                GridLayout {
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 2
                    Layout.fillWidth: true
                    Layout.maximumWidth: panel.textWidth
                    Label { text: qsTr("Summary File Name:") }
                    DetailValue {
                        objectName: "evidenceSummaryFileName"
                        elide: Text.ElideMiddle
                        text: panel.evidence && panel.evidence.summary ? panel.text(panel.evidence.summary.fileName) : ""
                    }
                    Label { text: qsTr("SHA2_256 File Hash:") }
                    DetailValue {
                        objectName: "evidenceSummaryHash"
                        elide: Text.ElideMiddle
                        text: panel.evidence && panel.evidence.summary && panel.evidence.summary.hashInfo
                              ? panel.text(panel.evidence.summary.hashInfo.sha2_256) : ""
                    }
                }
                Separator {}
                BlockChainItem {
                    Layout.fillWidth: true
                    Layout.maximumWidth: panel.textWidth
                    bchain: bchain
                    model: panel.evidence && panel.evidence.archive && panel.evidence.archive.blockChain
                           ? panel.evidence.archive.blockChain.transactions : null
                }
                Bchain {
                    id: bchain
                    visible: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: 520
                    Layout.minimumHeight: 420
                    Layout.fillHeight: false
                }
                Separator {
                    visible: bchain.visible
                }
                // No wider than the view: a wide picture opens whole, fitted to
                // it, in either direction, and is zoomed and panned inside it.
                // A mail's evidence has no picture of its own: it shows none.
                CustomImage {
                    id: screenshotImage
                    objectName: "screenshotImage"
                    visible: !(panel.evidence && panel.evidence.parentType === "Mail")
                    title: qsTr("Evidence Snapshot:")
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: panel.textWidth
                    Layout.preferredHeight: 420
                    Layout.minimumHeight: 320
                    Layout.bottomMargin: 10
                    source: panel.evidence && panel.evidence.imageBase64 !== ""
                            ? "data:image/png;base64," + panel.evidence.imageBase64 : ""
                }
            }
        }
    }
}
