import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts

// The progress strip of a long operation, laid exactly over the item its host
// names (progressHost). Modal without dimming: while it is open nothing else of
// the window takes input, and only its host closes it. The host binds every
// text and value and handles stopRequested and retryRequested.
Popup {
    id: panel
    objectName: "acquisitionProgressPanel"

    component AcquisitionProgressBar: Basic.ProgressBar {
        id: bar

        from: 0
        to: 1
        indeterminate: false
        padding: 0
        implicitHeight: 6

        background: Rectangle {
            implicitHeight: 6
            radius: 3
            color: "#071426"
            border.width: 1
            border.color: "#315783"
        }
        contentItem: Item {
            implicitHeight: 6

            // From the leading edge: the right one when mirrored.
            Rectangle {
                objectName: "progressFill"
                width: bar.position * parent.width
                x: bar.mirrored ? parent.width - width : 0
                height: parent.height
                radius: 3
                color: "#4A90E2"
            }
        }
    }

    property Item progressHost: null
    property string title: ""
    property string detailText: ""
    property string secondaryText: ""
    property url loaderSource: ""
    property var acquisitionInformationModel: null
    property bool progressVisible: false
    property real progressValue: 0
    property bool secondaryProgressVisible: false
    property real secondaryProgressValue: 0
    property bool stopVisible: false
    property bool stopEnabled: true
    property string stopText: ""
    property string retryText: ""

    signal stopRequested
    signal retryRequested

    parent: progressHost
    x: 0
    y: 0
    width: progressHost ? progressHost.width : 0
    height: progressHost ? progressHost.height : 0
    padding: 8
    margins: 0
    clip: true
    visible: false
    focus: true
    modal: true
    // Undimmed, and no pointer reaches what is behind it; a control there
    // that the capture disables says why in its tool tip.
    Overlay.modal: PointerShield {
        passesDisabledReasons: true
    }
    closePolicy: Popup.NoAutoClose
    enter: null
    exit: null

    background: Rectangle {
        radius: 6
        color: "#0A1628"
        border.width: 1
        border.color: "#315783"
    }

    contentItem: RowLayout {
        spacing: 12

        AcquisitionBusyIndicator {
            objectName: "acquisitionProgressBusyIndicator"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignVCenter
            visible: panel.loaderSource.toString() !== ""
            source: panel.loaderSource
            running: panel.visible
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Text {
                objectName: "acquisitionProgressTitle"
                Layout.fillWidth: true
                text: panel.title
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.bold: true
                color: "#EAF2FF"
                elide: Text.ElideRight
            }
            Text {
                objectName: "acquisitionProgressDetail"
                Layout.fillWidth: true
                Layout.maximumHeight: panel.availableHeight
                visible: panel.detailText !== ""
                text: panel.detailText
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#D8E5F7"
                elide: Text.ElideRight
                wrapMode: panel.retryText !== "" ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                clip: true
            }
            RowLayout {
                objectName: "acquisitionProgressSecondaryRow"
                Layout.fillWidth: true
                spacing: 8
                visible: panel.secondaryProgressVisible || panel.secondaryText !== ""

                Text {
                    objectName: "acquisitionProgressSecondaryText"
                    Layout.fillWidth: !panel.secondaryProgressVisible
                    Layout.maximumWidth: panel.secondaryProgressVisible ? 180 : Number.POSITIVE_INFINITY
                    text: panel.secondaryText
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: "#7FA2D0"
                    elide: Text.ElideRight
                }
                AcquisitionProgressBar {
                    objectName: "acquisitionSecondaryProgressBar"
                    Layout.fillWidth: true
                    visible: panel.secondaryProgressVisible
                    value: panel.secondaryProgressValue
                }
            }
            AcquisitionProgressBar {
                objectName: "acquisitionProgressBar"
                Layout.fillWidth: true
                visible: panel.progressVisible
                value: panel.progressValue
            }
        }

        AcquisitionStorageStatus {
            Layout.preferredWidth: Math.min(240, 0.28 * panel.availableWidth)
            Layout.alignment: Qt.AlignVCenter
            acquisitionInformationModel: panel.acquisitionInformationModel
            active: panel.visible
            compact: true
        }

        // As in every dialog: what stops or leaves first, Retry after it.
        ZOLTDialogButton {
            objectName: "acquisitionProgressStopButton"
            Layout.preferredWidth: 110
            Layout.alignment: Qt.AlignVCenter
            visible: panel.stopVisible
            enabled: panel.stopEnabled
            text: panel.stopText
            onClicked: panel.stopRequested()
        }

        ZOLTDialogButton {
            objectName: "acquisitionProgressRetryButton"
            Layout.preferredWidth: 110
            Layout.alignment: Qt.AlignVCenter
            visible: panel.retryText !== ""
            primary: true
            text: panel.retryText
            onClicked: panel.retryRequested()
        }
    }
}
