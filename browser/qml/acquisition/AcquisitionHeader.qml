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
    // A window whose captures picture only its pages keeps its colours: it sets this false.
    property bool screenshotMode: kalvent.isScreenshot
    readonly property color labelColor: screenshotMode ? "black" : "#D8E5F7"
    readonly property color valueColor: screenshotMode ? "black" : "#F9C712"
    // The width of the row as its owner gives it (the capture area's).
    property real rowWidth: 0
    // The four values share the row beside the version cell and the labels, in
    // whole pixels as the row lays them out: the row is never wider than its
    // owner's, so that the longer label of the capture mode does not widen the
    // window's layout, and with it the page, as a capture begins.
    readonly property real valueWidth: Math.max(0, Math.floor((rowWidth - 100 - Math.ceil(identityLabel.implicitWidth)
                                                               - Math.ceil(addressLabel.implicitWidth)
                                                               - Math.ceil(durationLabel.implicitWidth)
                                                               - Math.ceil(timeLabel.implicitWidth) - 10) / 4))

    // Each label stands right against its value; the values share what is left.
    component Label: KalventText {
        Layout.fillHeight: true
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: header.labelColor
    }
    component Value: KalventText {
        Layout.fillHeight: true
        Layout.preferredWidth: header.valueWidth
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
        id: identityLabel
        objectName: "identityLabel"
        text: kalvent.isScreenshot ? qsTr("EVIDENCE ID:") + " " : qsTr("ACQ ID:") + " "
    }
    Value {
        objectName: "identityValue"
        text: kalvent.isScreenshot ? kalvent.EvidenceId : session.acquisitionId
    }
    Label {
        id: addressLabel
        text: qsTr("IP:") + " "
    }
    Value {
        objectName: "publicAddressValue"
        text: kalvent.proxy ? qsTranslate("Proxy", kalvent.proxy.publicIP) : ""
    }
    Label {
        id: durationLabel
        text: qsTr("DURATION:") + " "
    }
    Value {
        id: videoDurationText
        objectName: "videoDurationText"

        property int miliseconds: 0
    }
    Label {
        id: timeLabel
        text: qsTr("TIME:") + " "
    }
    Value {
        id: systemTimeText
        objectName: "systemTimeText"
        Layout.rightMargin: 10
    }
}
