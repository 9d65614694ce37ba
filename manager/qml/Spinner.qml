import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Busy pop-up: an animation, "Processing" and the controller's status. The review
// variant offers Cancel while the review is prepared and "Close review window"
// while the review browser runs.
Popup {
    id: popup
    objectName: "spinner"

    property bool cancellable: false
    property var reviewControl: null
    // Nothing of the window is seen: the animation stands still.
    property bool resting: false
    property string statusText: (typeof controller !== "undefined" && controller) ? controller.status : ""
    property url animationSource: typeof loader !== "undefined" ? loader : ""
    readonly property bool reviewActive: !!reviewControl && reviewControl.active
    readonly property bool reviewClosing: !!reviewControl && reviewControl.closing

    signal cancelRequested

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 80, 420) : 420
    height: implicitHeight
    padding: 18
    bottomPadding: 22
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 14
        border.width: 1
        border.color: "#42699A"
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243A5C" }
            GradientStop { position: 1.0; color: "#071426" }
        }
    }

    contentItem: ColumnLayout {
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                Layout.preferredWidth: 52
                Layout.preferredHeight: 52
                Layout.alignment: Qt.AlignVCenter
                radius: 8
                color: "#142A4B"
                border.width: 1
                border.color: "#315783"

                AnimatedImage {
                    objectName: "spinnerAnimation"
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    fillMode: Image.PreserveAspectFit
                    source: popup.animationSource
                    // While the review browser runs nothing is processed here: the
                    // pop-up waits for the person, who works in the review window.
                    playing: popup.visible && !popup.resting && !popup.reviewActive
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 5

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Processing")
                    color: "#EAF2FF"
                    font.pixelSize: 16
                    font.bold: true
                }
                Text {
                    objectName: "spinnerStatus"
                    Layout.fillWidth: true
                    text: popup.reviewClosing ? qsTr("Closing review window...") : popup.statusText
                    color: "#7FA2D0"
                    font.pixelSize: 12
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
            }
        }
        KalventButton {
            id: cancelButton
            objectName: "cancelPreparationButton"
            Layout.preferredWidth: 110
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignHCenter
            visible: popup.cancellable && !popup.reviewActive
            text: qsTr("Cancel")
            onClicked: {
                enabled = false
                popup.cancelRequested()
            }
        }
        KalventButton {
            id: closeReviewButton
            objectName: "closeReviewButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(popup.availableWidth, Math.max(180, closeLabel.implicitWidth + 32))
            Layout.preferredHeight: Math.max(34, closeLabel.implicitHeight + 16)
            visible: popup.reviewActive
            enabled: visible && !popup.reviewClosing
            text: qsTr("Close review window")
            Accessible.name: text
            padding: 8
            leftPadding: 16
            rightPadding: 16
            contentItem: Text {
                id: closeLabel
                text: closeReviewButton.text
                color: "#D8E5F7"
                font.pixelSize: 12
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
            onClicked: {
                if (popup.reviewControl)
                    popup.reviewControl.requestClose()
            }
        }
    }
}
