import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The notifications of the acquisition view's footer: the welcome of the
// investigator with the acquisition id while idle, the busy picture and the
// controller's busy text while an operation runs.
GroupBox {
    id: box
    objectName: "controlNotifi"

    property bool welcomeShown: true
    // The welcome of the investigator; empty for the default form.
    property string welcomeText: ""
    // A window whose captures picture only its pages keeps its colours: it sets this false.
    property bool screenshotMode: kalvent.isScreenshot

    topPadding: 10
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 0

    background: Rectangle {
        y: box.topPadding - 5
        width: box.width
        height: box.height - y
        color: box.screenshotMode ? "white" : "#10233C"
        border.width: 1
        border.color: box.screenshotMode ? "black" : "#315783"
        radius: 6
    }

    label: Rectangle {
        x: Math.round((box.width - width) / 2)
        width: box.width * 0.7
        height: title.implicitHeight
        color: box.screenshotMode ? "white" : "#10233C"

        // A title a little longer than its frame is drawn smaller; a longer one
        // is cut there and shows whole in a tool tip.
        Text {
            id: title
            objectName: "notificationsTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 7
            elide: Text.ElideRight
            text: qsTr("Notifications")
            color: box.screenshotMode ? "black" : "#D8E5F7"

            HoverHandler {
                id: titleHover
            }
            RRToolTip {
                objectName: "notificationsTitleToolTip"
                text: title.text
                textFormat: Text.PlainText
                below: true
                screenshotMode: box.screenshotMode
                visible: titleHover.hovered && title.truncated
            }
        }
    }

    // Nothing of the box is drawn outside it: the window's own screenshots
    // keep what stands beside it.
    Item {
        objectName: "notificationsContent"
        anchors.fill: parent
        clip: true

        Text {
            id: welcometext
            objectName: "welcomeText"
            anchors.centerIn: parent
            width: parent.width - 10
            visible: box.welcomeShown
            text: box.welcomeText !== "" ? box.welcomeText
                                         : qsTr("Welcome") + "\n" + session.userName + "\n" + session.userSurname
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            // Names break between words only, drawn smaller where one is wider than the box.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 6
            color: box.screenshotMode ? "black" : "#D8E5F7"
        }
        // The id is one piece: on one line, drawn smaller in a narrow box and
        // cut there, whole in a tool tip.
        Text {
            id: acquisitionIdText
            objectName: "welcomeAcquisitionId"
            anchors.top: welcometext.bottom
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 4
            visible: box.welcomeShown
            text: session.acquisitionId
            textFormat: Text.PlainText
            font.pointSize: 6
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 5
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: box.screenshotMode ? "black" : "#D8E5F7"

            HoverHandler {
                id: acquisitionIdHover
            }
            RRToolTip {
                objectName: "welcomeAcquisitionIdToolTip"
                text: acquisitionIdText.text
                textFormat: Text.PlainText
                screenshotMode: box.screenshotMode
                visible: acquisitionIdHover.hovered && acquisitionIdText.truncated
            }
        }

        AcquisitionBusyIndicator {
            id: busyIndicator
            objectName: "acquisitionNotificationBusyIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 15
            width: Math.max(0, Math.min(box.height / 2.5, parent.width - 10, parent.height - anchors.topMargin))
            height: width
            source: kalvent.loader
            visible: kalvent.isBusy
            running: visible
        }
        Text {
            objectName: "busyText"
            anchors.top: busyIndicator.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            visible: busyIndicator.visible
            text: kalvent.busyText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: box.screenshotMode ? "black" : "#F9C712"
        }
    }
}
