import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The acquisition window. Before the session starts it shows the connection of
// the route ("route") and, when the start-up check failed, the error with Retry
// and Close; the controller later fills it with the session's views.
Window {
    id: webAcquisitionWindow
    objectName: "webAcquisitionWindow"

    property int screenIndex: 0
    property string route: ""
    property string errorMessage: ""
    property bool canCancel: true
    // The session's content once the controller has attached it.
    property var sessionContent: null

    signal retryRequested()

    width: 520
    height: 260
    title: qsTr("Quorvex Browser")
    screen: Qt.application.screens[Math.max(0, Math.min(screenIndex, Qt.application.screens.length - 1))]
    visible: route !== ""

    // Before the session, closing cancels the start-up; once the controller runs
    // the session, closing ends the session in order.
    onClosing: function (close) {
        if (typeof kalvent !== "undefined" && kalvent) {
            close.accepted = false
            kalvent.endSession(0)
            return
        }
        close.accepted = canCancel
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        visible: webAcquisitionWindow.route !== ""

        Label {
            objectName: "startupTitle"
            Layout.fillWidth: true
            font.bold: true
            font.pixelSize: 18
            wrapMode: Text.Wrap
            text: webAcquisitionWindow.errorMessage === ""
                  ? qsTr("Connecting through %1...").arg(webAcquisitionWindow.route)
                  : qsTr("Unable to start acquisition")
        }
        BusyIndicator {
            running: webAcquisitionWindow.errorMessage === ""
            visible: running
        }
        Label {
            objectName: "startupDetail"
            Layout.fillWidth: true
            Layout.fillHeight: true
            wrapMode: Text.Wrap
            visible: webAcquisitionWindow.errorMessage !== ""
            text: webAcquisitionWindow.errorMessage
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            visible: webAcquisitionWindow.errorMessage !== ""
            Button {
                objectName: "retryButton"
                text: qsTr("Retry")
                visible: webAcquisitionWindow.canCancel
                onClicked: webAcquisitionWindow.retryRequested()
            }
            Button {
                objectName: "closeButton"
                text: qsTr("Close")
                enabled: webAcquisitionWindow.canCancel
                onClicked: webAcquisitionWindow.close()
            }
        }
    }
}
