import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.impl
import QtQuick.Templates as T
import QtQuick.Layouts
import "." as KalventUi

// The blockchain time stamp of one case file: its name and SHA-256, its receipt
// with the time of the stamp and, once a transaction is opened, the
// transaction's page in an embedded explorer.
Controls.Popup {
    id: dialog

    property var fileRecord: null
    property url explorerUrl
    property url explorerSource: Qt.resolvedUrl("Bchain.qml")

    signal copyRequested(string text)

    parent: Controls.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(1000, parent.width - 32) : 1000
    height: parent ? Math.min(720, parent.height - 32) : 720
    padding: 18
    modal: true
    focus: true
    closePolicy: Controls.Popup.CloseOnEscape

    background: Rectangle {
        color: "#10233C"
        border.color: "#42699A"
        border.width: 1
        radius: 8
    }

    function showFile(file) {
        explorerUrl = ""
        fileRecord = file
        open()
        contentScroll.contentY = 0
    }

    onClosed: {
        explorerUrl = ""
        fileRecord = null
    }

    onExplorerUrlChanged: {
        if (explorer.item)
            explorer.item.url = explorerUrl
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            KalventUi.KalventText {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: qsTranslate("CaseFilesPanel", "Timestamp info")
                font.bold: true
                font.pointSize: 14
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideNone
            }

            KalventUi.KalventButton {
                id: closeButton
                objectName: "caseFileTimestampClose"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                padding: 0
                activeFocusOnTab: true
                Accessible.name: qsTranslate("CaseManager", "Close")
                contentItem: Item {
                    ColorImage {
                        objectName: "caseFileTimestampCloseIcon"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: Qt.resolvedUrl("svg/x.svg")
                        sourceSize.width: 40
                        sourceSize.height: 40
                        fillMode: Image.PreserveAspectFit
                        color: closeButton.visualHovered || closeButton.down ? "#F9C712" : "#D8E5F7"
                    }
                }
                onClicked: dialog.close()

                KalventUi.RRToolTip {
                    objectName: "caseFileTimestampCloseToolTip"
                    text: closeButton.Accessible.name
                    visible: dialog.visible && closeButton.visualHovered && !closeButton.down
                }
            }
        }

        Flickable {
            id: contentScroll
            objectName: "caseFileTimestampScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: 0
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: timestampContent.implicitHeight

            T.ScrollBar.vertical: T.ScrollBar {
                id: bar
                implicitWidth: 12
                minimumSize: 0.08
                padding: 3
                policy: T.ScrollBar.AsNeeded
                visible: size < 1
                hoverEnabled: true
                contentItem: Rectangle {
                    implicitWidth: 6
                    implicitHeight: 28
                    radius: 4
                    color: bar.pressed ? "#F9C712" : bar.hovered ? "#7FA2D0" : "#4F6F9A"
                }
                background: Rectangle {
                    color: "#071426"
                    radius: 6
                }
            }

            ColumnLayout {
                id: timestampContent
                width: Math.max(0, contentScroll.width - bar.width - 6)
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    spacing: 4

                    KalventUi.KalventText {
                        objectName: "caseFileTimestampFilenameLabel"
                        Layout.alignment: Qt.AlignTop
                        Layout.minimumWidth: 0
                        Layout.maximumWidth: 140
                        text: qsTranslate("CaseDetail", "File Name:")
                        textFormat: Text.PlainText
                        font.bold: true
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        elide: Text.ElideNone
                    }

                    TextEdit {
                        id: fileNameValue
                        objectName: "caseFileTimestampFilename"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 0
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        text: dialog.fileRecord && dialog.fileRecord.fileName ? String(dialog.fileRecord.fileName) : ""
                        font.pointSize: KalventUi.Style.defaultTextPointSize
                        color: "#EAF2FF"
                        selectionColor: "#315783"
                        selectedTextColor: "#EAF2FF"
                        KalventUi.ReadOnlyCopyMenu {
                            target: fileNameValue
                        }
                    }
                }

                // The file's own digest, as the copy in the case holds it: the
                // receipt below stamps the summary that names it.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    spacing: 4

                    KalventUi.KalventText {
                        objectName: "caseFileTimestampSha256Label"
                        Layout.alignment: Qt.AlignTop
                        Layout.minimumWidth: 0
                        Layout.maximumWidth: 140
                        text: qsTranslate("CaseDetail", "SHA2_256 File Hash:")
                        textFormat: Text.PlainText
                        font.bold: true
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        elide: Text.ElideNone
                    }

                    TextEdit {
                        id: fileHashValue
                        objectName: "caseFileTimestampSha256"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 0
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        text: dialog.fileRecord && dialog.fileRecord.originalSha256
                              ? String(dialog.fileRecord.originalSha256) : ""
                        font.pointSize: KalventUi.Style.defaultTextPointSize
                        color: "#EAF2FF"
                        selectionColor: "#315783"
                        selectedTextColor: "#EAF2FF"
                        KalventUi.ReadOnlyCopyMenu {
                            target: fileHashValue
                        }
                    }
                }

                KalventUi.CaseFileBlockchain {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    tableLayout: true
                    previewSelection: null
                    blockchain: dialog.fileRecord && dialog.fileRecord.blockchain !== undefined
                                ? dialog.fileRecord.blockchain : null
                    onCopyRequested: text => dialog.copyRequested(text)
                    onOpenRequested: url => dialog.explorerUrl = url
                }

                Loader {
                    id: explorer
                    objectName: "caseFileTimestampExplorer"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    active: dialog.visible && dialog.explorerUrl.toString().length > 0
                    visible: active
                    Layout.preferredHeight: active ? 520 : 0
                    source: dialog.explorerSource
                    onLoaded: item.url = dialog.explorerUrl
                }

                KalventUi.KalventText {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    visible: explorer.status === Loader.Error
                    text: qsTr("Could not load blockchain viewer.")
                    color: "#F0B16E"
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideNone
                }
            }
        }
    }
}
