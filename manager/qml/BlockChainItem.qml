import QtQuick
import QtQuick.Layouts
import "." as KalventUi

// The transactions of one blockchain time stamp of a sealed package: the submitted
// hash and one row per transaction with Copy and View. View opens the row's inline
// preview when the host gives a preview selection, else the host's fixed viewer.
ColumnLayout {
    id: root

    property string submittedHash: ""
    property alias model: transactionList.model
    property var bchain
    property var previewSelection: null

    Layout.fillWidth: true
    spacing: 6

    // The page of a transaction: its explorer prefix followed by its id, only
    // as an http or https address with a host and without user information.
    // The records may come from an imported case.
    function explorerAddress(record) {
        if (!record || !record.url || !record.id)
            return ""
        const address = String(record.url) + String(record.id)
        return /^https?:\/\/[^\/?#@\\\s:]+(:[0-9]*)?([\/?#][^\s]*)?$/i.test(address) ? address : ""
    }

    // A new set of records never shows the hash of the former one.
    onModelChanged: {
        if (!model || model.length === 0)
            submittedHash = ""
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        KalventUi.KalventText {
            Layout.fillWidth: transactionList.count > 0
            Layout.alignment: Qt.AlignBaseline
            text: qsTr("BlockChain Transaction ID:")
            font.bold: true
            color: "#D8E5F7"
        }

        // No time stamp recorded: said, not left blank.
        KalventUi.DetailValue {
            objectName: "blockchainNoTransactions"
            visible: transactionList.count === 0
            text: ""
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        KalventUi.KalventText {
            Layout.alignment: Qt.AlignBaseline
            text: qsTr("Submitted Hash:")
            font.bold: true
            color: "#EAF2FF"
        }

        KalventUi.DetailValue {
            objectName: "blockchainSubmittedHash"
            elide: Text.ElideMiddle
            text: root.submittedHash
            color: "#EAF2FF"
        }
    }

    ListView {
        id: transactionList
        objectName: "blockchainTransactions"
        Layout.fillWidth: true
        Layout.preferredHeight: root.previewSelection ? contentHeight : Math.max(72, Math.min(contentHeight, 160))
        visible: count > 0
        clip: true
        spacing: 0
        interactive: !root.previewSelection

        delegate: Item {
            id: row
            objectName: "blockchainTransaction"

            required property var modelData
            readonly property bool placeholder: modelData && modelData.name === "Blockchain"
            readonly property string address: root.explorerAddress(modelData)
            readonly property bool hasId: !!modelData && !!modelData.id
            // The service gave no time stamp: its record holds why, a sentence
            // where a transaction's id stands, which is shown whole.
            readonly property bool failed: hasId && address === "" && String(modelData.id).indexOf(" ") >= 0
            readonly property real lineHeight: Math.max(32, Math.ceil(transactionId.implicitHeight) + 8)

            width: transactionList.width
            height: lineHeight + (preview.expanded ? preview.implicitHeight + 6 : 0)

            Component.onCompleted: root.submittedHash = modelData && modelData.submittedHash ? modelData.submittedHash : ""

            RowLayout {
                width: row.width
                height: row.lineHeight
                spacing: 6

                KalventUi.DetailValue {
                    objectName: "blockchainTransactionName"
                    Layout.fillWidth: false
                    Layout.preferredWidth: 100
                    Layout.minimumWidth: 100
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignVCenter
                    text: row.modelData ? String(row.modelData.name || "") : ""
                    bold: true
                    color: "#EAF2FF"
                }

                KalventUi.CustomButton {
                    objectName: "blockchainTransactionCopy"
                    visible: !row.placeholder && !row.failed
                    available: row.hasId
                    toolTipText: qsTr("Copy")
                    disabledToolTipText: qsTr("The transaction has no identifier to copy yet.")
                    isDetails: true
                    visualImageSource: Qt.resolvedUrl("svg/copy-icon")
                    size: 18
                    fontPointSize: 6
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    onClicked: {
                        if (typeof controller !== "undefined" && controller && row.modelData)
                            controller.copyToClipboard(row.modelData.id)
                    }
                }

                KalventUi.CustomButton {
                    objectName: "blockchainTransactionOpen"
                    visible: !row.placeholder && !row.failed
                    available: row.address.length > 0
                    toolTipText: qsTr("View")
                    disabledToolTipText: qsTr("The transaction has no address to view yet.")
                    isDetails: true
                    visualImageSource: Qt.resolvedUrl("svg/hyperlink")
                    size: 18
                    fontPointSize: 6
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    onClicked: {
                        if (row.address.length === 0)
                            return
                        if (root.previewSelection) {
                            preview.open()
                        } else if (root.bchain) {
                            root.bchain.visible = true
                            root.bchain.url = row.address
                        }
                    }
                }

                // The program's own words of why there is no time stamp in
                // the interface language; a transaction's id as it is.
                KalventUi.DetailValue {
                    id: transactionId
                    objectName: "blockchainTransactionId"
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignVCenter
                    elide: Text.ElideMiddle
                    wraps: row.failed
                    text: row.modelData ? String(row.modelData.shownId || row.modelData.id || "") : ""
                    color: "#EAF2FF"
                }
            }

            KalventUi.InlineBlockchainPreview {
                id: preview
                y: 38
                width: row.width
                height: implicitHeight
                selection: root.previewSelection
                url: row.address
            }
        }
    }
}
