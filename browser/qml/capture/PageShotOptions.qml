import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The options of an autoscroll run: page shots, source code, comment expansion,
// linked documents, closing the acquisition when done and the scroll
// direction. It stores only the controller's close-when-done flag; the other
// choices go to its creator with ok. Only its two buttons close it; Return and
// the keypad's Enter take OK.
DialogFrame {
    id: dialog
    objectName: "pageShotOptions"

    property alias commentEnabled: expandBox.enabled
    property alias downloadsEnabled: downloadBox.enabled
    property alias scrollDirectionEnabled: directionGroup.enabled
    property bool justScroll: false

    signal ok(bool pageshot, bool source, bool expand, bool downlaod, int scrollDir)

    function accept() {
        kalvent.autoclose = autocloseBox.checked
        const direction = smartButton.checked ? 0 : upButton.checked ? -1 : 1
        dialog.ok(pageshotBox.checked, sourceBox.checked, expandBox.checked, downloadBox.checked, direction)
        dialog.close()
    }

    width: 460
    closePolicy: Popup.NoAutoClose

    contentItem: ColumnLayout {
        spacing: 16
        // What no choice takes reaches the dialog's own keys.
        focus: true
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()

        Text {
            Layout.fillWidth: true
            text: qsTr("Page Shot Options")
            color: "#EAF2FF"
            font.pixelSize: 16
            font.bold: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 18

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 10

                ZOLTCheckBox {
                    id: pageshotBox
                    objectName: "pageShotOptionsPageshot"
                    Layout.fillWidth: true
                    text: qsTr("Page Shots")
                    visible: !dialog.justScroll
                    checked: !dialog.justScroll
                }
                ZOLTCheckBox {
                    id: sourceBox
                    objectName: "pageShotOptionsSource"
                    Layout.fillWidth: true
                    text: qsTr("Source Code")
                    visible: !dialog.justScroll
                    checked: !dialog.justScroll
                }
                ZOLTCheckBox {
                    id: expandBox
                    objectName: "pageShotOptionsExpand"
                    Layout.fillWidth: true
                    text: qsTr("Expand comment/replies")
                    // A disabled box is never checked.
                    onEnabledChanged: if (!enabled) checked = false
                    onCheckedChanged: if (checked && !enabled) checked = false
                }
                ZOLTCheckBox {
                    id: downloadBox
                    objectName: "pageShotOptionsDownload"
                    Layout.fillWidth: true
                    text: qsTr("Download documents")
                    visible: !dialog.justScroll
                    onEnabledChanged: if (!enabled) checked = false
                    onCheckedChanged: if (checked && !enabled) checked = false
                }
                ZOLTCheckBox {
                    id: autocloseBox
                    objectName: "pageShotOptionsAutoclose"
                    Layout.fillWidth: true
                    text: qsTr("Close Acquisition when done")
                    visible: !dialog.justScroll
                }
            }

            GroupBox {
                id: directionGroup
                Layout.preferredWidth: 178
                Layout.alignment: Qt.AlignTop
                title: qsTr("Scroll Direction")
                topPadding: 28
                leftPadding: 10
                rightPadding: 10
                bottomPadding: 10

                background: Rectangle {
                    y: 8
                    width: parent.width
                    height: parent.height - 8
                    radius: 10
                    color: "#D80A1628"
                    border.width: 1
                    border.color: "#355D93"
                }
                label: Rectangle {
                    x: 14
                    y: 8 - height / 2 - 2
                    width: directionTitle.implicitWidth + 12
                    height: 20
                    color: "#D80A1628"

                    Text {
                        id: directionTitle
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -1
                        text: directionGroup.title
                        color: "#EAF2FF"
                        font.pixelSize: 12
                        font.bold: true
                    }
                }

                ColumnLayout {
                    spacing: 10

                    ZOLTRadioButton {
                        id: smartButton
                        objectName: "pageShotOptionsSmart"
                        text: qsTr("Smart")
                        checked: true
                    }
                    ZOLTRadioButton {
                        id: upButton
                        objectName: "pageShotOptionsUp"
                        text: qsTr("Up")
                    }
                    ZOLTRadioButton {
                        objectName: "pageShotOptionsDown"
                        text: qsTr("Down")
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            ZOLTDialogButton {
                objectName: "pageShotOptionsCancel"
                text: qsTr("CANCEL")
                onClicked: dialog.close()
            }
            ZOLTDialogButton {
                objectName: "pageShotOptionsOk"
                text: qsTr("OK")
                primary: true
                onClicked: dialog.accept()
            }
        }
    }
}
