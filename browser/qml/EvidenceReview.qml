import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The review window of an acquisition: its time span, folder and report.
Window {
    id: review
    objectName: "evidenceReview"

    width: 640
    height: 360
    visible: true
    title: qsTr("Quorvex Review")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        Label {
            font.bold: true
            text: kalvent.reviewAcquisition ? kalvent.reviewAcquisition.name : ""
        }
        Label {
            text: timestamp
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            text: kalvent.reviewAcquisitionPath
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            text: kalvent.report
        }
        Item {
            Layout.fillHeight: true
        }
    }

    Component.onCompleted: kalvent.setWindow(review)
}
