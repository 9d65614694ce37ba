import QtQuick
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi

// The blockchain receipt of one case file: its status, when it was stamped, the
// time-stamped summary hash and its transactions with Copy and View, as a framed table or plain lines.
ColumnLayout {
    id: root

    property var blockchain: ({status: "missing", transactions: []})
    property var previewSelection: null
    property bool tableLayout: false

    readonly property string status: blockchain && blockchain.status ? String(blockchain.status) : "missing"
    readonly property int actionWidth: tableLayout ? 32 : 28
    readonly property real chainColumnWidth: Math.min(160, Math.max(64, (frame.contentItem.width - 2 * frame.cellPadding)
                                                                         * 0.22))
    readonly property var rows: status === "timestamped" && blockchain && blockchain.transactions
                                ? blockchain.transactions : []

    signal copyRequested(string text)
    signal openRequested(string url)

    Layout.fillWidth: true
    Layout.minimumWidth: 0
    Layout.preferredWidth: 0
    spacing: tableLayout ? 0 : 4

    function statusText(value) {
        if (value === "timestamped")
            return qsTr("Blockchain timestamp")
        if (value === "disabled")
            return qsTr("Blockchain timestamp disabled")
        if (value === "missing")
            return qsTr("Not timestamped")
        if (value === "invalid")
            return qsTr("Blockchain receipt does not match this file")
        return qsTr("Blockchain timestamp unavailable")
    }

    KalventUi.KalventText {
        objectName: "caseFileBlockchainStatus"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
        Layout.bottomMargin: root.tableLayout ? 8 : 0
        text: root.statusText(root.status)
        color: root.status === "invalid" || root.status === "unavailable" ? "#F0B16E" : "#7FA2D0"
        font.bold: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideNone
    }

    // When the service says it stamped the summary, in the display time zone.
    KalventUi.KalventText {
        objectName: "caseFileStampedAt"
        readonly property string stored: root.blockchain && root.blockchain.stampedAt
                                         ? String(root.blockchain.stampedAt) : ""
        visible: root.status === "timestamped" && stored.length > 0
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
        Layout.bottomMargin: root.tableLayout ? 8 : 0
        // To the second, as the service gives it.
        text: visible ? qsTr("Timestamped at: %1").arg(DisplayValues.leftToRight(DisplayValues.shorterMoments(stored)[0]))
                      : ""
        color: "#EAF2FF"
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }

    KalventUi.KalventText {
        objectName: "caseFileSubmittedHashLabel"
        visible: root.status === "timestamped"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
        Layout.bottomMargin: root.tableLayout ? 4 : 0
        text: qsTr("Submitted Hash (Summary SHA-256):")
        font.bold: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideNone
    }

    // The digest whole on its line, or cut in the middle.
    KalventUi.FittedValuesText {
        objectName: "caseFileSubmittedHash"
        visible: root.status === "timestamped"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
        Layout.bottomMargin: root.tableLayout ? 12 : 0
        selectable: true
        color: "#EAF2FF"
        source: root.blockchain && root.blockchain.submittedHash
                ? DisplayValues.leftToRight(String(root.blockchain.submittedHash)) : ""
    }

    KalventUi.DialogTableFrame {
        id: frame
        objectName: "caseFileBlockchainFrame"
        tableStyle: root.tableLayout
        visible: root.status === "timestamped" && root.rows.length > 0
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0

        Rectangle {
            objectName: "caseFileBlockchainHeader"
            visible: root.tableLayout
            color: frame.headerColor
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(frame.minimumHeaderHeight, headerCells.height + 2 * frame.cellPadding)

            Row {
                id: headerCells
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: frame.cellPadding
                anchors.rightMargin: frame.cellPadding
                spacing: frame.columnSpacing

                KalventUi.KalventText {
                    objectName: "caseFileBlockchainChainHeader"
                    width: root.chainColumnWidth
                    text: qsTr("Blockchain")
                    font.bold: true
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideNone
                }

                KalventUi.KalventText {
                    objectName: "caseFileBlockchainIdHeader"
                    width: Math.max(0, headerCells.width - root.chainColumnWidth - 2 * frame.columnSpacing
                                       - (2 * root.actionWidth + frame.columnSpacing))
                    text: qsTr("Transaction ID")
                    font.bold: true
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideNone
                }

                Item {
                    width: 2 * root.actionWidth + frame.columnSpacing
                    height: 1
                }
            }
        }

        Repeater {
            objectName: "caseFileBlockchainTransactions"
            model: root.rows

            delegate: ColumnLayout {
                id: transaction
                objectName: "caseFileBlockchainTransaction"

                required property var modelData
                required property int index
                readonly property string address: modelData && modelData.url ? String(modelData.url) : ""

                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
                spacing: root.tableLayout ? 0 : 4

                Item {
                    objectName: "caseFileBlockchainRow"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    Layout.preferredHeight: root.tableLayout ? Math.max(44, cells.implicitHeight + 2 * frame.cellPadding)
                                                             : cells.implicitHeight

                    Rectangle {
                        objectName: "caseFileBlockchainRowBackground"
                        anchors.fill: parent
                        visible: root.tableLayout
                        color: transaction.index % 2 === 0 ? frame.evenRowColor : frame.oddRowColor
                    }

                    RowLayout {
                        id: cells
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: root.tableLayout ? frame.cellPadding : 0
                        spacing: root.tableLayout ? frame.columnSpacing : 4

                        KalventUi.KalventText {
                            objectName: "caseFileTransactionLabel"
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: root.tableLayout ? root.chainColumnWidth
                                                                    : Math.min(140, implicitWidth)
                            Layout.maximumWidth: root.tableLayout ? root.chainColumnWidth : 140
                            textFormat: Text.PlainText
                            text: (transaction.modelData && transaction.modelData.name ? transaction.modelData.name : "")
                                  + (root.tableLayout ? "" : ":")
                            font.bold: true
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            elide: Text.ElideNone
                        }

                        // The transaction's id whole on its line, or cut in the middle.
                        KalventUi.FittedValuesText {
                            objectName: "caseFileTransactionText"
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            Layout.preferredWidth: 0
                            selectable: true
                            color: "#EAF2FF"
                            source: transaction.modelData && transaction.modelData.id
                                    ? DisplayValues.leftToRight(String(transaction.modelData.id)) : ""
                        }

                        KalventUi.CustomButton {
                            objectName: "caseFileTransactionCopy"
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: root.actionWidth
                            Layout.preferredHeight: root.actionWidth
                            toolTipText: qsTranslate("BlockChainItem", "Copy")
                            visualImageSource: Qt.resolvedUrl("svg/copy-icon")
                            isDetails: true
                            size: 18
                            onClicked: root.copyRequested(transaction.modelData && transaction.modelData.id
                                                          ? String(transaction.modelData.id) : "")
                        }

                        KalventUi.CustomButton {
                            objectName: "caseFileTransactionOpen"
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: root.actionWidth
                            Layout.preferredHeight: root.actionWidth
                            toolTipText: qsTranslate("BlockChainItem", "View")
                            disabledToolTipText: qsTranslate("BlockChainItem",
                                                             "The transaction has no address to view yet.")
                            visualImageSource: Qt.resolvedUrl("svg/hyperlink")
                            isDetails: true
                            size: 18
                            available: transaction.address.length > 0
                            onClicked: {
                                if (root.previewSelection)
                                    preview.open()
                                else
                                    root.openRequested(transaction.address)
                            }
                        }
                    }
                }

                KalventUi.InlineBlockchainPreview {
                    id: preview
                    selection: root.previewSelection
                    url: transaction.address
                }
            }
        }
    }
}
