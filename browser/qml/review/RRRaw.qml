import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The captured HTTP exchanges of the reviewed acquisition: a sortable table
// filtered by the RESOURCES search text, the selected exchange's raw headers
// beside a bounded preview of its response body, and the save of the whole
// stored body.
ColumnLayout {
    id: rrRawContaiiner

    property int headerMode: 0
    property string filterText: ""
    readonly property int rawResponsePreviewCodeUnits: 256 * 1024 / 2
    property bool rawResponsePreviewTruncated: false
    readonly property alias table: rrTable

    function clearSelection() {
        if (rrTable) {
            rrTable.resetSelection()
            rrTable.selRow = -1
        }
        request.text = ""
        response.text = ""
        rawResponse.text = ""
        rawResponsePreviewTruncated = false
    }

    function showRow(row) {
        rrTable.selRow = row
        const model = kalvent.rrModel
        if (!model) {
            request.text = ""
            response.text = ""
            rawResponse.text = ""
            rawResponsePreviewTruncated = false
            return
        }
        request.text = model.getProperty(row, 6)
        response.text = model.getProperty(row, 7)
        const preview = model.getPropertyPreview(row, 8, rawResponsePreviewCodeUnits)
        rawResponsePreviewTruncated = !!preview.truncated
        const body = preview.text === undefined || preview.text === null ? "" : String(preview.text)
        rawResponse.text = (rawResponsePreviewTruncated ? qsTr("[Response preview truncated]\n\n") : "") + body
    }

    function saveSelected() {
        const source = kalvent.rrModel ? kalvent.rrModel.sourceRow(rrTable.selRow) : -1
        if (source >= 0)
            kalvent.saveRR(source)
    }

    visible: false
    spacing: 4

    onFilterTextChanged: {
        clearSelection()
        filterDelay.restart()
    }

    // The rows shown anew (a filter matched, exchanges merged into another
    // order): a selection would now point at another exchange.
    Connections {
        target: kalvent.rrModel
        function onModelReset() {
            rrRawContaiiner.clearSelection()
        }
    }

    Timer {
        id: filterDelay
        interval: 200
        repeat: false
        onTriggered: {
            if (kalvent.rrModel)
                kalvent.rrModel.filter = rrRawContaiiner.filterText
        }
    }

    Table {
        id: rrTable
        objectName: "rrTable"
        property int selRow: -1
        reviewStyle: true
        Layout.preferredHeight: 400
        Layout.fillWidth: true
        model: kalvent.rrModel
        onSort: col => kalvent.rrModel.sort(col)
        onSelectionChanged: row => rrRawContaiiner.showRow(row)
    }

    SplitView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        orientation: Qt.Horizontal
        handle: ReviewSplitHandle {}

        ColumnLayout {
            SplitView.minimumWidth: 250
            SplitView.preferredWidth: 400
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                Layout.minimumHeight: 26
                Layout.maximumHeight: 26
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                spacing: 6

                Text {
                    Layout.preferredWidth: 70
                    text: qsTr("Headers")
                    color: "#D8E5F7"
                    verticalAlignment: Text.AlignVCenter
                }
                HeaderToggle {
                    objectName: "rrRequestToggle"
                    label: qsTr("REQUEST")
                    checked: rrRawContaiiner.headerMode === 0
                    onClicked: rrRawContaiiner.headerMode = 0
                }
                HeaderToggle {
                    objectName: "rrResponseToggle"
                    label: qsTr("RESPONSE")
                    checked: rrRawContaiiner.headerMode === 1
                    onClicked: rrRawContaiiner.headerMode = 1
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: rrRawContaiiner.headerMode

                ScrolledTextArea {
                    id: request
                    objectName: "rrRequestHeaders"
                    Layout.rightMargin: 5
                }
                ScrolledTextArea {
                    id: response
                    objectName: "rrResponseHeaders"
                }
            }
        }

        ColumnLayout {
            SplitView.minimumWidth: 250
            SplitView.fillWidth: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                Layout.minimumHeight: 26
                Layout.maximumHeight: 26
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                spacing: 6

                Text {
                    text: qsTr("Raw Response")
                    color: "#D8E5F7"
                    verticalAlignment: Text.AlignVCenter
                }
                CustomButton {
                    objectName: "rrSaveButton"
                    visualImageSource: "qrc:/svg/download"
                    size: 18
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    Layout.alignment: Qt.AlignVCenter
                    toolTipText: qsTr("Save the raw response")
                    enabled: rawResponse.text !== ""
                    disabledToolTipText: qsTr("The selected exchange has no response to save.")
                    onClicked: rrRawContaiiner.saveSelected()
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            ScrolledTextArea {
                id: rawResponse
                objectName: "rrRawResponse"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 5
            }
        }
    }

    component HeaderToggle: Rectangle {
        id: toggle
        property bool checked: false
        property string label: ""
        signal clicked

        Layout.preferredWidth: 78
        Layout.minimumWidth: 78
        Layout.maximumWidth: 78
        Layout.preferredHeight: 22
        Layout.minimumHeight: 22
        Layout.maximumHeight: 22
        radius: 6
        border.width: 1
        color: checked ? "#F9C712" : toggleMouse.containsMouse ? "#213C66" : "#142A4B"
        border.color: checked ? "#FFE066" : toggleMouse.containsMouse ? "#4A90E2" : "#315783"

        Text {
            anchors.fill: parent
            text: toggle.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: 8
            font.bold: true
            color: toggle.checked ? "#06111F" : "#D8E5F7"
        }
        MouseArea {
            id: toggleMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: toggle.clicked()
        }
    }
}
