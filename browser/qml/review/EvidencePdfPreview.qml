import QtQuick
import QtWebEngine

// One PDF evidence file in the engine's PDF viewer, shut off from everything
// else: no other navigation, no remote or file access of local content, an
// off-the-record profile of its own and no engine download. Saving and
// printing act on the file itself, once it has loaded.
WebEngineView {
    id: view

    property url sourceUrl
    property string sourcePath: ""
    property string successfulPreviewUrl: ""

    signal previewFailed(string message)
    signal downloadRequested(string path)
    signal openPdfRequested(string fileUrl)

    function loadedSource() {
        return successfulPreviewUrl !== "" && successfulPreviewUrl === sourceUrl.toString()
    }

    function handleDownload(download) {
        const save = sourcePath !== "" && loadedSource() && download.url.toString() === sourceUrl.toString()
        download.cancel()
        if (save)
            downloadRequested(sourcePath)
    }

    url: sourceUrl.toString() !== "" ? sourceUrl : "about:blank"
    backgroundColor: "#071426"
    profile: WebEngineProfile {
        offTheRecord: true
        onDownloadRequested: download => view.handleDownload(download)
    }
    settings.pdfViewerEnabled: true
    settings.pluginsEnabled: true
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.allowRunningInsecureContent: false
    settings.javascriptCanOpenWindows: false

    onSourceUrlChanged: successfulPreviewUrl = ""
    onNavigationRequested: request => {
                               const target = request.url.toString()
                               if (target !== sourceUrl.toString() && target !== "about:blank")
                                   request.reject()
                           }
    onLoadingChanged: loadingInfo => {
                          if (loadingInfo.url.toString() !== sourceUrl.toString())
                              return
                          if (loadingInfo.status === WebEngineView.LoadSucceededStatus) {
                              successfulPreviewUrl = sourceUrl.toString()
                              return
                          }
                          successfulPreviewUrl = ""
                          if (loadingInfo.status === WebEngineView.LoadFailedStatus)
                              previewFailed(qsTr("The PDF file could not be loaded."))
                      }
    onPrintRequested: {
        if (loadedSource())
            openPdfRequested(sourceUrl.toString())
    }
}
