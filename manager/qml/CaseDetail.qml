import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi

// The selected case: its identities, for a closed case the sealed package with
// its summary and time stamps, the description, the bulk addresses and the
// attached files with their receipts. Read-only.
Item {
    id: panel

    property alias bchainVisible: sharedPreviewSelection.visible

    readonly property var ctl: typeof controller !== "undefined" ? controller : null
    readonly property var selected: ctl ? ctl.selectedCase : null
    readonly property bool hasPackage: !!selected && !!selected.archive
    readonly property bool bulk: !!selected && selected.batch
    readonly property var attachedFiles: !!selected && !!ctl.caseFiles ? ctl.caseFiles.files : []

    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    function packageTitle() {
        return qsTr("Case Package %1").arg(DisplayValues.binarySize(hasPackage ? Number(selected.archive.size) : 0))
    }
    function resetScrollPosition() {
        flick.resetScrollPosition()
    }

    // Named apart from the rows' own "previewSelection" property, which a
    // binding inside a row would otherwise read as itself.
    BlockchainPreviewSelection {
        id: sharedPreviewSelection
        objectName: "caseBlockchainPreviewSelection"
    }
    Timer {
        id: scrollReset
        interval: 0
        onTriggered: panel.resetScrollPosition()
    }
    Connections {
        target: panel.ctl
        function onSelectedCaseChanged() {
            sharedPreviewSelection.visible = false
            scrollReset.restart()
        }
    }

    // On its value's baseline, whatever the scripts of the two.
    component Label: KalventText {
        font.bold: true
        Layout.alignment: Qt.AlignBaseline
    }
    component Title: KalventText {
        font.bold: true
        font.pointSize: 9
        color: "#D8E5F7"
        Layout.fillWidth: true
    }
    component Separator: ToolSeparator {
        orientation: Qt.Horizontal
        Layout.fillWidth: true
        Layout.rightMargin: 15
    }
    component Identity: RowLayout {
        property string title
        property string identifier
        property string name
        ColumnLayout {
            Layout.preferredWidth: panel.width / 2
            Title {
                text: parent.parent.title
                font.pointSize: 10
            }
            GridLayout {
                columns: 2
                Layout.fillWidth: true
                Label { text: qsTr("ID:") }
                DetailValue { elide: Text.ElideMiddle; text: identifier }
                Label { text: qsTr("Name:") }
                DetailValue { text: name }
            }
        }
    }

    DetailFlickable {
        id: flick
        objectName: "caseDetailFlick"
        anchors.fill: parent
        contentWidth: Math.max(width, details.implicitWidth + 32)
        contentHeight: Math.max(height, details.implicitHeight + 24)

        ColumnLayout {
            x: flick.startX(width, 10)
            y: 10
            width: Math.max(flick.width - 24, details.implicitWidth + 20)
            height: details.implicitHeight + 20

            ColumnLayout {
                id: details
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: Math.max(panel.width - 44, implicitWidth)
                Layout.rightMargin: 20
                Layout.fillHeight: true
                spacing: 4

                Identity {
                    title: qsTr("External Case Details")
                    identifier: panel.selected ? panel.text(panel.selected.externalId) : ""
                    name: panel.selected ? panel.text(panel.selected.externalName) : ""
                }
                Identity {
                    title: qsTr("Internal Case Details")
                    identifier: panel.selected ? panel.text(panel.selected.internalId) : ""
                    name: panel.selected ? panel.text(panel.selected.internalName) : ""
                }

                Separator {
                    visible: panel.hasPackage
                }
                Title {
                    objectName: "casePackageTitle"
                    visible: panel.hasPackage
                    text: panel.hasPackage ? panel.packageTitle() : ""
                }
                ColumnLayout {
                    objectName: "casePackage"
                    visible: panel.hasPackage
                    Layout.fillWidth: true
                    IntegrityNote {
                        objectName: "caseIntegrityNote"
                        Layout.maximumWidth: Math.max(0, panel.width - 44)
                        note: panel.selected ? panel.text(panel.ctl.selectedCaseIntegrityNote) : ""
                    }
                    GridLayout {
                        columns: 2
                        Layout.fillWidth: true
                        Label { color: "#EAF2FF"; text: qsTr("Package File Name:") }
                        DetailValue {
                            elide: Text.ElideMiddle
                            color: "#EAF2FF"
                            text: panel.hasPackage ? panel.text(panel.selected.archive.fileName) : ""
                        }
                        Label { color: "#EAF2FF"; text: qsTr("SHA2_256 File Hash:") }
                        DetailValue {
                            elide: Text.ElideMiddle
                            color: "#EAF2FF"
                            text: panel.hasPackage && panel.selected.archive.hashInfo
                                  ? panel.text(panel.selected.archive.hashInfo.sha2_256) : ""
                        }
                    }
                    Separator {}
                    GridLayout {
                        columns: 2
                        Layout.fillWidth: true
                        Label { color: "#EAF2FF"; text: qsTr("Summary File Name:") }
                        DetailValue {
                            elide: Text.ElideMiddle
                            color: "#EAF2FF"
                            text: panel.selected && panel.selected.summary ? panel.text(panel.selected.summary.fileName) : ""
                        }
                        Label { color: "#EAF2FF"; text: qsTr("SHA2_256 File Hash:") }
                        DetailValue {
                            elide: Text.ElideMiddle
                            color: "#EAF2FF"
                            text: panel.selected && panel.selected.summary && panel.selected.summary.hashInfo
                                  ? panel.text(panel.selected.summary.hashInfo.sha2_256) : ""
                        }
                    }
                    Separator {}
                    BlockChainItem {
                        objectName: "caseBlockchain"
                        Layout.fillWidth: true
                        previewSelection: sharedPreviewSelection
                        model: panel.hasPackage && panel.selected.archive.blockChain
                               ? panel.selected.archive.blockChain.transactions : null
                    }
                }

                Separator {}

                Title { text: qsTr("Description") }
                DetailValue {
                    objectName: "caseDetailDescription"
                    wraps: true
                    color: "#EAF2FF"
                    text: panel.selected ? panel.text(panel.selected.description) : ""
                }

                Title {
                    visible: panel.bulk
                    text: qsTr("Bulk")
                }
                KalventUi.TextArea {
                    objectName: "caseBulkUrls"
                    visible: panel.bulk
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150
                    readOnly: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    text: panel.bulk ? panel.text(panel.selected.batchUrls) : ""
                }

                ColumnLayout {
                    objectName: "caseAttachedFilesSection"
                    visible: panel.attachedFiles.length > 0
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: Math.max(0, panel.width - 44)
                    Layout.maximumWidth: Math.max(0, panel.width - 44)
                    spacing: 8
                    ToolSeparator {
                        orientation: Qt.Horizontal
                        Layout.fillWidth: true
                    }
                    KalventText {
                        objectName: "caseAttachedFilesHeading"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        font.bold: true
                        font.pointSize: 9
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        text: qsTr("Attached Files")
                    }
                    Repeater {
                        objectName: "caseAttachedFiles"
                        model: panel.attachedFiles
                        delegate: ColumnLayout {
                            objectName: "caseAttachedFile"
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 4
                                KalventText {
                                    objectName: "caseAttachedFileNameLabel"
                                    Layout.maximumWidth: 140
                                    Layout.alignment: Qt.AlignTop
                                    textFormat: Text.PlainText
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                    elide: Text.ElideNone
                                    text: (index + 1) + ". " + qsTr("File Name:")
                                }
                                // Whole on its line, or cut in the middle.
                                FittedValuesText {
                                    objectName: "caseAttachedFileText"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 0
                                    Layout.alignment: Qt.AlignTop
                                    selectable: true
                                    color: "#EAF2FF"
                                    source: modelData && modelData.fileName
                                            ? DisplayValues.leftToRight(String(modelData.fileName)) : ""
                                }
                            }
                            // The file's own digest; the receipt stamps its summary.
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 4
                                KalventText {
                                    objectName: "caseAttachedFileSha256Label"
                                    Layout.maximumWidth: 140
                                    Layout.alignment: Qt.AlignTop
                                    textFormat: Text.PlainText
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                    elide: Text.ElideNone
                                    text: qsTr("SHA2_256 File Hash:")
                                }
                                FittedValuesText {
                                    objectName: "caseAttachedFileSha256"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 0
                                    Layout.alignment: Qt.AlignTop
                                    selectable: true
                                    color: "#EAF2FF"
                                    source: modelData && modelData.originalSha256
                                            ? DisplayValues.leftToRight(String(modelData.originalSha256)) : ""
                                }
                            }
                            CaseFileBlockchain {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                blockchain: modelData && modelData.blockchain ? modelData.blockchain : null
                                previewSelection: sharedPreviewSelection
                                onCopyRequested: function (text) {
                                    if (panel.ctl)
                                        panel.ctl.copyToClipboard(text)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
