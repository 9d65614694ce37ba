import QtQuick
import QtQuick.Layouts

// Two cells: the size of the acquisition's files and the space left on their
// volume, as the acquisition information model formats them. While active the
// readout holds exactly one storage-monitoring registration on its model and
// gives it back when it goes inactive, changes model or is destroyed.
Item {
    id: status
    objectName: "acquisitionStorageStatus"

    property var acquisitionInformationModel: null
    property var monitoredModel: null
    property bool active: false
    property bool compact: false
    property bool lightMode: false

    readonly property bool valuesReady: !!acquisitionInformationModel && !!acquisitionInformationModel.storageMetricsReady

    implicitWidth: 280
    implicitHeight: compact ? 38 : 58
    visible: active && !!acquisitionInformationModel

    function updateMonitoring() {
        const wanted = active && acquisitionInformationModel ? acquisitionInformationModel : null
        if (monitoredModel === wanted || (!monitoredModel && !wanted))
            return
        if (monitoredModel && typeof monitoredModel.endStorageMonitoring === "function")
            monitoredModel.endStorageMonitoring()
        monitoredModel = null
        if (wanted && typeof wanted.beginStorageMonitoring === "function") {
            wanted.beginStorageMonitoring()
            monitoredModel = wanted
        }
    }

    function stopMonitoring() {
        if (monitoredModel && typeof monitoredModel.endStorageMonitoring === "function")
            monitoredModel.endStorageMonitoring()
        monitoredModel = null
    }

    onActiveChanged: updateMonitoring()
    onAcquisitionInformationModelChanged: updateMonitoring()
    Component.onCompleted: updateMonitoring()
    Component.onDestruction: stopMonitoring()

    component Cell: ColumnLayout {
        id: cell

        property string label: ""
        property string value: ""
        property color valueColor: "white"

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        spacing: status.compact ? 0 : 2

        Text {
            Layout.fillWidth: true
            Layout.preferredHeight: status.compact ? 10 : 14
            text: cell.label
            textFormat: Text.PlainText
            font.bold: true
            font.capitalization: Font.AllUppercase
            font.pixelSize: status.compact ? 8 : 10
            minimumPixelSize: 6
            fontSizeMode: Text.Fit
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: status.lightMode ? "#35465A" : "#8AA0BF"
        }
        Text {
            Layout.fillWidth: true
            Layout.preferredHeight: status.compact ? 15 : 22
            text: status.valuesReady ? cell.value : "\u2014"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: status.compact ? 11 : 17
            minimumPixelSize: status.compact ? 7 : 11
            fontSizeMode: Text.Fit
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: cell.valueColor
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: status.compact ? 5 : 7
        color: status.lightMode ? "#F4F7FB" : "#0A1628"
        border.width: 1
        border.color: status.lightMode ? "#6A7C91" : "#315783"

        RowLayout {
            anchors.fill: parent
            anchors.margins: status.compact ? 5 : 10
            spacing: status.compact ? 5 : 10

            Cell {
                objectName: "storageTotalCell"
                label: qsTranslate("AcquisitionInformationPanel", "Total disk usage")
                value: status.acquisitionInformationModel ? status.acquisitionInformationModel.totalSize : ""
                valueColor: status.lightMode ? "#8B6500" : "#F9C712"
            }
            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: status.lightMode ? "#9AABBE" : "#315783"
            }
            Cell {
                objectName: "storageLeftCell"
                label: qsTranslate("AcquisitionInformationPanel", "Disk space left")
                value: status.acquisitionInformationModel ? status.acquisitionInformationModel.diskSpaceLeft : ""
                valueColor: status.lightMode ? "#10233C" : "#EAF2FF"
            }
        }
    }
}
