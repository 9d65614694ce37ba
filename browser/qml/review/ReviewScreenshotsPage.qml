import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// SCREENSHOTS: the picture evidences beside the selected picture; its Download
// saves the evidence file, not the picture shown. The tab bar's arrow keys step
// the list.
Item {
    id: page

    readonly property alias list: list
    readonly property alias image: screenshotImage

    // One row down or up, without wrapping.
    function moveSelection(step) {
        const next = list.currentIndex + step
        if (next >= 0 && next < list.count)
            list.currentIndex = next
    }

    function showCurrent() {
        const record = list.currentIndex >= 0 && list.currentIndex < list.count ? list.model[list.currentIndex] : null
        if (!record)
            return
        screenshotImage.source = "data:image/png;base64," + (record.imageBase64 ? record.imageBase64 : "")
        screenshotImage.downloadPath = kalvent.reviewAcquisitionPath + (record.filePath ? record.filePath : "")
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: window.reviewPanel
        border.width: 1
        border.color: window.reviewBorder
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        ListView {
            id: list
            objectName: "screenshotList"

            readonly property int rowTextPadding: 12

            Layout.preferredWidth: 500
            Layout.fillHeight: true
            clip: true
            focus: false
            keyNavigationEnabled: false
            model: kalvent.reviewAcquisition ? kalvent.reviewAcquisition.screenshots : []
            onCurrentItemChanged: page.showCurrent()
            ScrollBar.vertical: DravoScrollBar {}

            delegate: Item {
                id: shotRow
                required property int index
                required property var modelData
                width: 500
                height: 20

                // A stored name is shown as written, never as markup.
                KalventText {
                    x: list.rowTextPadding
                    width: Math.max(0, parent.width - list.rowTextPadding - 6)
                    anchors.verticalCenter: parent.verticalCenter
                    font.pointSize: 9
                    textFormat: Text.PlainText
                    color: shotRow.index === list.currentIndex ? window.reviewAccent : window.reviewText
                    text: shotRow.modelData.fileName
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => {
                                   const path = window.originalReviewFilePath(shotRow.modelData.filePath)
                                   list.currentIndex = shotRow.index
                                   if (mouse.button === Qt.RightButton)
                                       reviewFileMenu.openForFile(path, true, shotRow, mouse.x, mouse.y)
                               }
                }
            }
        }

        CustomImage {
            id: screenshotImage
            objectName: "screenshotImage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onDownloadRequested: path => kalvent.saveFileAs(path)
        }
    }
}
