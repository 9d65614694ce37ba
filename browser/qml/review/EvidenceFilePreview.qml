import QtQuick
import QtQuick.Controls

// The preview of one evidence file, chosen by its kind: a zoomable image, the
// video player, an isolated PDF or MHTML view (loaded by file name, so the web
// engine starts only for those two), the first 1 MiB of a text, or a message.
// At most one preview exists; each refresh destroys the previous one first.
Item {
    id: pane

    property var file: null
    property var reviewModel: null
    property bool active: true
    property bool ready: false
    property string previewError: ""
    property string textContent: ""
    property bool textTruncated: false

    signal downloadRequested(string path)
    signal openPdfRequested(string fileUrl)

    function rowText(key) {
        if (!file)
            return ""
        const value = file[key]
        return value === undefined || value === null ? "" : String(value)
    }

    function refreshPreview() {
        if (!ready)
            return
        previewLoader.sourceComponent = undefined
        previewError = ""
        textContent = ""
        textTruncated = false
        if (!active || !file)
            return
        if (file.available !== true) {
            previewError = qsTr("This file is not available in the extracted acquisition.")
            return
        }
        switch (file.kind) {
        case "image":
            previewLoader.sourceComponent = imagePreview
            break
        case "video":
            previewLoader.sourceComponent = videoPreview
            break
        case "pdf":
            previewLoader.sourceComponent = pdfPreview
            break
        case "mhtml":
            previewLoader.sourceComponent = mhtmlPreview
            break
        case "text": {
            if (!reviewModel)
                return
            const result = reviewModel.readTextPreview(rowText("path"))
            previewError = result && result.error ? String(result.error) : ""
            textContent = result && result.text !== undefined && result.text !== null ? String(result.text) : ""
            textTruncated = !!(result && result.truncated)
            if (previewError === "")
                previewLoader.sourceComponent = textPreview
            break
        }
        default:
            previewError = qsTr("Preview is not available for this file type. You can save the original file using the download button.")
        }
    }

    onFileChanged: refreshPreview()
    onReviewModelChanged: refreshPreview()
    onActiveChanged: refreshPreview()
    Component.onCompleted: {
        ready = true
        refreshPreview()
    }

    Rectangle {
        anchors.fill: parent
        color: "#071426"
        radius: 8
    }

    Loader {
        id: previewLoader
        objectName: "evidencePreviewLoader"
        anchors.fill: parent
        anchors.margins: 8
    }

    Text {
        anchors.centerIn: parent
        width: Math.max(0, pane.width - 48)
        visible: pane.previewError !== "" || !pane.file
        text: pane.previewError !== "" ? pane.previewError : qsTr("Select a file to preview")
        textFormat: Text.PlainText
        color: "#8AA0BF"
        font.pixelSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Component {
        id: imagePreview
        CustomImage {
            source: pane.rowText("url")
            downloadPath: pane.rowText("path")
            onDownloadRequested: path => pane.downloadRequested(path)
            onStatusChanged: {
                if (status === Image.Error)
                    pane.previewError = qsTr("The image could not be loaded.")
            }
        }
    }

    Component {
        id: videoPreview
        ReviewVideoPlayer {
            onLastErrorChanged: pane.previewError = lastError
            Component.onCompleted: loadFile(pane.rowText("path"), false)
        }
    }

    Component {
        id: pdfPreview
        Loader {
            id: pdfLoader
            source: Qt.resolvedUrl("EvidencePdfPreview.qml")
            onLoaded: {
                item.sourcePath = pane.rowText("path")
                item.sourceUrl = pane.rowText("url")
            }
            onStatusChanged: {
                if (status === Loader.Error)
                    pane.previewError = qsTr("The PDF preview could not be initialized.")
            }
            Connections {
                target: pdfLoader.item
                ignoreUnknownSignals: true
                function onPreviewFailed(message) {
                    pane.previewError = message
                }
                function onDownloadRequested(path) {
                    pane.downloadRequested(path)
                }
                function onOpenPdfRequested(fileUrl) {
                    pane.openPdfRequested(fileUrl)
                }
            }
        }
    }

    Component {
        id: mhtmlPreview
        Loader {
            id: mhtmlLoader
            source: Qt.resolvedUrl("EvidenceMhtmlPreview.qml")
            onLoaded: {
                item.sourcePath = pane.rowText("path")
                item.sourceUrl = pane.rowText("url")
            }
            onStatusChanged: {
                if (status === Loader.Error)
                    pane.previewError = qsTr("The MHTML preview could not be initialized.")
            }
            Connections {
                target: mhtmlLoader.item
                ignoreUnknownSignals: true
                function onPreviewFailed(message) {
                    pane.previewError = message
                }
                function onDownloadRequested(path) {
                    pane.downloadRequested(path)
                }
            }
        }
    }

    Component {
        id: textPreview
        Column {
            spacing: 8

            Text {
                id: truncationNotice
                width: parent.width
                visible: pane.textTruncated
                text: qsTr("Preview limited to the first 1 MiB. The original file is unchanged.")
                color: "#F9C712"
                font.pixelSize: 11
                wrapMode: Text.Wrap
            }

            Item {
                width: parent.width
                height: parent.height - (truncationNotice.visible ? truncationNotice.height + parent.spacing : 0)

                PlainTextPreview {
                    id: previewText
                    objectName: "evidenceTextPreview"
                    anchors.fill: parent
                    anchors.rightMargin: 12
                    wrap: true

                    // Set once: a view on its way out must not lay out the next text.
                    Component.onCompleted: {
                        fileName = pane.rowText("path")
                        text = pane.textContent
                    }
                }

                ReviewFlickScrollBar {
                    objectName: "evidenceTextScrollBar"
                    target: previewText
                    width: 12
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                }
            }
        }
    }
}
