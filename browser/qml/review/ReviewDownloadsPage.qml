import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import "TextDirection.js" as TextDirection
import "ReviewWindowLogic.js" as Logic

// DOWNLOADS: the downloaded files beside a preview of the selected one (the
// player for a video, a file read as text in the text preview, else an isolated
// web view) above its "-summary.json". The previews exist only while the page is
// shown.
Item {
    id: page

    readonly property alias list: downloadList
    readonly property alias preview: downloadsWebViewImage
    readonly property alias summary: downloadsWebViewSummary
    readonly property alias player: downloadsVideoPlayer
    readonly property alias message: downloadsPreviewError

    // The address the preview was asked to show: the view shows itself once
    // that has loaded, and the message takes its place when the engine only
    // offers it as a download (a file it cannot show).
    property string previewRequest: ""
    // The download being read by the text preview model: shown as text once read
    // as such, else handed to the web view.
    readonly property var textModel: kalvent.downloadTextPreviewModel
    property string textRequest: ""
    readonly property bool textShown: textRequest !== "" && textModel !== null && textModel.path === textRequest
                                      && !textModel.loading && textModel.textPreview && textModel.error === ""

    function showInWebView(fullPath) {
        const previewUrl = kalvent.fixFileForWebEngine(fullPath)
        if (previewUrl === "") {
            downloadsPreviewError.unavailableMessage = qsTr("Downloaded file not available")
            return
        }
        downloadsWebViewImage.downloadSourcePath = fullPath
        downloadsWebViewImage.url = previewUrl
        page.previewRequest = downloadsWebViewImage.url.toString()
    }

    // The read of the selected download has ended: its text shows by itself; a
    // file the model does not read as text goes to the web view.
    function textRead() {
        if (textRequest === "" || !textModel || textModel.loading || textModel.path !== textRequest)
            return
        if (textModel.error !== "") {
            downloadsPreviewError.unavailableMessage = textModel.error
        } else if (!textModel.textPreview) {
            const fullPath = textRequest
            textRequest = ""
            showInWebView(fullPath)
        }
    }

    onVisibleChanged: Qt.callLater(downloadList.loadCurrentDownload)
    Component.onDestruction: {
        if (textModel)
            textModel.clear()
    }

    Connections {
        target: page.textModel
        function onStateChanged() {
            page.textRead()
        }
    }

    Rectangle {
        anchors.fill: parent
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
        // mirrored window has the list on the right.
        Component.onCompleted: if (LayoutMirroring.enabled)
                                   moveItem(0, 1)

        ListView {
            id: downloadList
            objectName: "downloadList"

            readonly property int rowTextPadding: 14

            function loadCurrentDownload() {
                downloadsVideoPlayer.clear()
                downloadsVideoPlayer.visible = false
                page.previewRequest = ""
                page.textRequest = ""
                if (page.textModel)
                    page.textModel.clear()
                downloadsWebViewImage.visible = false
                downloadsWebViewImage.downloadSourcePath = ""
                downloadsWebViewImage.blank()
                downloadsWebViewSummary.downloadSourcePath = ""
                downloadsWebViewSummary.blank()
                downloadsPreviewError.unavailableMessage = ""
                if (page.visible && count === 0) {
                    downloadsPreviewError.unavailableMessage = qsTr("No file was downloaded in this acquisition.")
                    return
                }
                if (!page.visible || currentIndex < 0 || currentIndex >= count)
                    return
                const record = model[currentIndex]
                if (!record || !record.filePath)
                    return
                const fullPath = kalvent.reviewAcquisitionPath + record.filePath
                const summaryPath = fullPath + "-summary.json"
                if (kalvent.fileExist(fullPath)) {
                    if (window.isReviewVideoPath(fullPath)) {
                        downloadsVideoPlayer.visible = true
                        downloadsVideoPlayer.loadFile(fullPath, false)
                    } else if (page.textModel) {
                        page.textRequest = fullPath
                        page.textModel.load(fullPath)
                    } else {
                        page.showInWebView(fullPath)
                    }
                } else {
                    downloadsPreviewError.unavailableMessage = qsTr("Downloaded file not available")
                }
                const summaryUrl = kalvent.fileExist(summaryPath) ? kalvent.fixFileForWebEngine(summaryPath) : ""
                if (summaryUrl !== "") {
                    downloadsWebViewSummary.downloadSourcePath = summaryPath
                    downloadsWebViewSummary.url = summaryUrl
                } else {
                    downloadsWebViewSummary.loadHtml(window.unavailableReviewHtml(qsTr("Summary file not available")), "")
                }
            }

            SplitView.preferredWidth: 500
            SplitView.minimumWidth: 260
            clip: true
            focus: false
            keyNavigationEnabled: false
            model: kalvent.reviewAcquisition ? kalvent.reviewAcquisition.downloads : []
            Component.onCompleted: Qt.callLater(loadCurrentDownload)
            onCountChanged: Qt.callLater(loadCurrentDownload)
            onCurrentItemChanged: loadCurrentDownload()
            ScrollBar.vertical: DravoScrollBar {}

            delegate: Item {
                id: downloadRow
                required property int index
                required property var modelData
                width: ListView.view.width
                height: 20

                // From the start of the row, the right in a mirrored window,
                // whatever the name's own direction.
                KalventText {
                    objectName: "downloadRowText"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: downloadList.rowTextPadding
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    font.pointSize: 9
                    clip: true
                    textFormat: Text.PlainText
                    color: downloadRow.index === downloadList.currentIndex ? window.reviewAccent : window.reviewText
                    text: {
                        const original = kalvent.reviewFileOriginalName(
                                           kalvent.reviewAcquisitionPath + (downloadRow.modelData.filePath || ""))
                        return original === "" ? TextDirection.leftToRight(downloadRow.modelData.fileName)
                                               : Logic.fileNameWithOriginal(downloadRow.modelData.fileName, original)
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => {
                                   const path = window.originalReviewFilePath(downloadRow.modelData.filePath)
                                   downloadList.currentIndex = downloadRow.index
                                   downloadList.loadCurrentDownload()
                                   if (mouse.button === Qt.RightButton)
                                       reviewFileMenu.openForFile(path, true, downloadRow, mouse.x, mouse.y, true)
                               }
                }
            }
        }

        ColumnLayout {
            SplitView.minimumWidth: 350
            SplitView.fillWidth: true
            spacing: 10

            ReviewFrame {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1

                ReviewDocumentView {
                    id: downloadsWebViewImage
                    objectName: "downloadsWebViewImage"
                    anchors.fill: parent
                    visible: false
                    savesOwnUrl: false
                    reviewTheme: true
                    isolated: true
                    backgroundColor: window.reviewSurface
                    onPrintRequested: kalvent.openFile(url.toString())
                    onDownloadOffered: address => {
                                           if (page.previewRequest === "" || address.toString() !== page.previewRequest
                                               || successfulDownloadUrl === page.previewRequest)
                                               return
                                           page.previewRequest = ""
                                           visible = false
                                           blank()
                                           downloadsPreviewError.unavailableMessage = qsTranslate(
                                               "SummaryPreviewPane",
                                               "Preview is not available for this file. Use Download in the file's context menu to save it.")
                                       }

                    Connections {
                        target: downloadsWebViewImage
                        function onLoadingChanged(loadingInfo) {
                            if (page.previewRequest !== "" && loadingInfo.status === WebEngineView.LoadSucceededStatus
                                    && loadingInfo.url.toString() === page.previewRequest)
                                downloadsWebViewImage.visible = true
                        }
                    }
                }

                TextFilePreview {
                    objectName: "downloadsTextPreview"
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: page.textShown
                    namePrefix: "downloads"
                    text: page.textShown ? page.textModel.text : ""
                    tabColumns: page.textShown ? page.textModel.tabColumns : []
                    fileName: page.textShown ? page.textModel.path : ""
                    truncated: page.textShown && page.textModel.truncated
                }

                ReviewVideoPlayer {
                    id: downloadsVideoPlayer
                    objectName: "downloadsVideoPlayer"
                    anchors.fill: parent
                    visible: false
                    onVisibleChanged: if (!visible)
                                          clear()
                }

                Text {
                    id: downloadsPreviewError
                    objectName: "downloadsPreviewError"
                    property string unavailableMessage: ""
                    anchors.fill: parent
                    anchors.margins: 18
                    text: unavailableMessage !== "" ? unavailableMessage
                                                    : downloadsVideoPlayer.visible ? downloadsVideoPlayer.lastError : ""
                    visible: text !== ""
                    textFormat: Text.PlainText
                    color: window.reviewMutedText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
            }

            ReviewFrame {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1

                ReviewDocumentView {
                    id: downloadsWebViewSummary
                    objectName: "downloadsWebViewSummary"
                    anchors.fill: parent
                    savesOwnUrl: false
                    reviewTheme: true
                    isolated: true
                    backgroundColor: window.reviewSurface
                    onLoadingChanged: loadingInfo => {
                                          if (loadingInfo.status === WebEngineView.LoadFailedStatus
                                              && loadingInfo.errorCode === -6)
                                              loadHtml(window.unavailableReviewHtml(qsTr("Summary file not available")), "")
                                      }
                }
            }
        }
    }
}
