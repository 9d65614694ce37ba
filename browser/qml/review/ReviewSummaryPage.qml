import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// SUMMARY: the acquisition's file tree beside a preview of the chosen file; a
// video goes to the player, every other file to the preview pane.
Item {
    id: page

    property bool active: false
    readonly property alias tree: scrollView
    readonly property alias preview: allFilesWebView
    readonly property alias player: allFilesVideoPlayer

    function chooseFolder() {
        allFilesWebView.clearPreview()
        allFilesVideoPlayer.visible = false
        allFilesVideoPlayer.clear()
    }

    function chooseFile(filePath) {
        if (window.isReviewVideoPath(filePath)) {
            allFilesWebView.clearPreview()
            allFilesVideoPlayer.visible = true
            allFilesVideoPlayer.loadFile(filePath, false)
            return
        }
        allFilesVideoPlayer.visible = false
        allFilesVideoPlayer.clear()
        allFilesWebView.showPreview(filePath)
    }

    Rectangle {
        width: barPage.width
        height: barPage.height
        radius: 5
        color: window.reviewPanel
        border.width: 1
        border.color: window.reviewBorder
    }

    SplitView {
        anchors.fill: parent
        anchors.margins: 10
        orientation: Qt.Horizontal
        handle: ReviewSplitHandle {}
        // The split view lays its items out from the left in any language: a
        // mirrored window has the tree on the right.
        Component.onCompleted: if (LayoutMirroring.enabled)
                                   moveItem(0, 1)

        ScrolledTreeView {
            id: scrollView
            objectName: "summaryTreeView"
            SplitView.preferredWidth: 300
            SplitView.minimumWidth: 250
            onFolderSelected: page.chooseFolder()
            onFileActivated: filePath => page.chooseFile(filePath)
            onDownloadRequested: filePath => kalvent.saveFileAs(filePath)
        }

        Item {
            SplitView.minimumWidth: 250
            SplitView.fillWidth: true

            Rectangle {
                id: previewFrame
                anchors.fill: parent
                color: window.reviewSurface
                radius: 8
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: previewFrame.width
                        height: previewFrame.height
                        radius: 8
                    }
                }

                SummaryPreviewPane {
                    id: allFilesWebView
                    objectName: "summaryPreviewPane"
                    anchors.fill: parent
                    active: window.visible && page.active
                    textModel: kalvent.summaryTextPreviewModel
                    onPrintRequested: fileUrl => kalvent.openFile(fileUrl.toString())
                    onDownloadRequested: filePath => kalvent.saveFileAs(filePath)
                }

                ReviewVideoPlayer {
                    id: allFilesVideoPlayer
                    objectName: "summaryVideoPlayer"
                    anchors.fill: parent
                    visible: false
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: window.reviewBorder
            }
        }
    }
}
