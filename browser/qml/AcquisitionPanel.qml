import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The window of an acquisition without a web page (mobile, mail, screen): the
// evidence comment, the screenshot of the acquisition kind and the end of the
// session. It registers itself with the controller and starts the recording
// once it is shown.
Window {
    id: panel

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property string heading: ""
    property string statusText: ""
    signal screenshotRequested()

    width: 480
    height: 300
    visible: true
    title: qsTr("Quorvex Browser")

    onClosing: function (close) {
        close.accepted = false
        kalvent.endSessionByWindowClose()
    }

    function closeVideoProgress() {
        statusText = qsTr("Recording")
    }
    function closeVideoProgressWithError() {
        statusText = qsTr("Video recorder failed to start, video will not be recorded.")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            Layout.fillWidth: true
            font.bold: true
            text: panel.heading
        }
        TextArea {
            id: comment
            objectName: "evidenceComment"
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            placeholderText: qsTr("Evidence comment")
            wrapMode: TextEdit.Wrap
            onTextChanged: kalvent.evidenceComment = text
            Connections {
                target: kalvent
                function onEvidenceCommentChanged() {
                    if (kalvent.evidenceComment === "")
                        comment.clear()
                }
            }
        }
        Button {
            objectName: "screenshotButton"
            text: kalvent.isBusy ? kalvent.busyText : qsTr("Screenshot")
            enabled: !kalvent.isBusy
            onClicked: panel.screenshotRequested()
        }
        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: panel.statusText
        }
        Item {
            Layout.fillHeight: true
        }
    }

    Component.onCompleted: {
        kalvent.setWindow(panel)
        Qt.callLater(function () {
            kalvent.startRecording(panel, panel.x, panel.y)
        })
    }
}
