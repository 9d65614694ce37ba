import QtQuick
import QtWebEngine

// A sample report shown with the built-in PDF viewer. The viewer's download
// and print actions become requests to save or open the shown file, and only
// while that file is fully loaded; navigation leaves the file for nothing.
WebEngineView {
    id: view
    objectName: "reportPdfPreview"

    property url sourceUrl: ""
    property string successfulPreviewUrl: ""

    signal previewFailed(string message)
    signal downloadRequested(string fileUrl)
    signal openPdfRequested(string fileUrl)

    readonly property string sourceText: sourceUrl.toString()
    readonly property bool sourceIsFile: sourceText.startsWith("file:")

    function canUseCurrentPreview() {
        return sourceIsFile && successfulPreviewUrl.length > 0 && successfulPreviewUrl === sourceText
    }

    function handleDownload(download) {
        const requested = download.url.toString()
        download.cancel()
        if (canUseCurrentPreview() && requested === sourceText)
            downloadRequested(sourceText)
    }

    url: sourceIsFile ? sourceUrl : "about:blank"
    backgroundColor: "#071426"

    onSourceUrlChanged: successfulPreviewUrl = ""

    settings.pdfViewerEnabled: true
    settings.pluginsEnabled: true
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.allowRunningInsecureContent: false
    settings.javascriptCanOpenWindows: false

    profile: WebEngineProfile {
        offTheRecord: true
        onDownloadRequested: download => view.handleDownload(download)
    }

    onNavigationRequested: request => {
        const target = request.url.toString()
        if (target === "about:blank" || (view.sourceIsFile && target === view.sourceText))
            request.accept()
        else
            request.reject()
    }
    onNewWindowRequested: request => {}
    onContextMenuRequested: request => {
        request.accepted = true
    }
    onPrintRequested: {
        if (canUseCurrentPreview())
            openPdfRequested(sourceText)
    }
    onLoadingChanged: loadingInfo => {
        if (loadingInfo.url.toString() !== view.sourceText)
            return
        if (loadingInfo.status === WebEngineView.LoadSucceededStatus) {
            if (view.sourceIsFile)
                view.successfulPreviewUrl = view.sourceText
        } else {
            view.successfulPreviewUrl = ""
            if (loadingInfo.status === WebEngineView.LoadFailedStatus)
                view.previewFailed(qsTr("The PDF preview could not be loaded."))
        }
    }
}
