import QtQuick
import QtQuick.Layouts

// The header row of the acquisition view: the version, the acquisition id (the
// evidence id in screenshot mode), the public address of the route, the
// recording's duration and the current time.
RowLayout {
    id: header

    property alias miliseconds: videoDurationText.miliseconds
    property alias durationText: videoDurationText.text
    property alias timeText: systemTimeText.text
    readonly property color labelColor: kalvent.isScreenshot ? "black" : "#D8E5F7"
    readonly property color valueColor: kalvent.isScreenshot ? "black" : "#F9C712"

    component Label: KalventText {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: header.labelColor
    }
    component Value: KalventText {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: header.valueColor
    }

    spacing: 0

    Item {
        Layout.preferredWidth: 100
        Layout.fillHeight: true

        KalventText {
            objectName: "versionText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 5
            text: "V " + session.version
            textFormat: Text.PlainText
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            color: header.labelColor
        }
    }
    Label {
        objectName: "identityLabel"
        text: kalvent.isScreenshot ? qsTr("EVIDENCE ID:") + " " : qsTr("ACQ ID:") + " "
    }
    Value {
        objectName: "identityValue"
        text: kalvent.isScreenshot ? kalvent.EvidenceId : session.acquisitionId
    }
    Label {
        text: qsTr("IP:") + " "
    }
    Value {
        objectName: "publicAddressValue"
        text: kalvent.proxy ? kalvent.proxy.publicIP : ""
    }
    Label {
        text: qsTr("DURATION:") + " "
    }
    Value {
        id: videoDurationText
        objectName: "videoDurationText"

        property int miliseconds: 0
    }
    Label {
        text: qsTr("TIME:") + " "
    }
    Value {
        id: systemTimeText
        objectName: "systemTimeText"
        Layout.rightMargin: 10
    }
}
