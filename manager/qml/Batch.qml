import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Batch continuation prompt: counts down and then starts the next acquisition of
// the batch; its button ends the batch instead. Escape does neither.
Popup {
    id: popup
    objectName: "batch"

    property string confirmationTitle: qsTr("BATCH PROCESSING")
    property string confirmationText: ""
    property string cancelTitle: qsTr("CANCEL")
    property alias textAlign: promptText.horizontalAlignment

    signal cancel

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 450
    height: 130
    padding: 18
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    onClosed: timer.stop()

    background: Rectangle {
        radius: 14
        border.width: 1
        border.color: "#42699A"
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243A5C" }
            GradientStop { position: 1.0; color: "#071426" }
        }
    }

    Timer {
        id: timer
        objectName: "batchTimer"
        property int seconds: 2
        interval: 1000
        repeat: true
        running: true
        onTriggered: {
            seconds -= 1
            if (seconds < 0) {
                stop()
                controller.status = qsTr("Taking Acquisition")
                kalventWindow.openSpinner()
                controller.continueBatchNext()
                popup.close()
                return
            }
            cancelButton.text = qsTr("Cancel (%1)").arg(seconds)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        KalventText {
            Layout.fillWidth: true
            text: popup.confirmationTitle
            font.pointSize: 12
            font.bold: true
            color: "#EAF2FF"
            horizontalAlignment: Text.AlignHCenter
        }
        KalventText {
            id: promptText
            objectName: "batchText"
            Layout.fillWidth: true
            Layout.margins: 5
            text: popup.confirmationText
            color: "#D8E5F7"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            KalventButton {
                id: cancelButton
                objectName: "batchCancel"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 25
                Layout.alignment: Qt.AlignHCenter
                text: popup.cancelTitle
                onClicked: {
                    timer.stop()
                    controller.clearBatch()
                    popup.cancel()
                    popup.close()
                }
            }
        }
    }
}
