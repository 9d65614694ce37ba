import QtQuick
import QtWebEngine
import QuorvexReview

// One file of the acquisition in an isolated web view: it loads only the one
// address it was given, refuses every other navigation, runs in a private
// profile whose guard lets no request leave the shown file, and shows itself
// only once the load has succeeded. The engine never saves: a download becomes
// a save request of the shown PDF, or marks the file as not previewable.
WebEngineView {
    id: view

    property string path: ""
    property url requestedUrl: "about:blank"
    property bool previewActive: false
    property string successfulPreviewUrl: ""
    property bool previewUnavailable: false
    property bool stoppedPreview: false

    signal downloadRequested(string filePath)

    function isRequestedUrl(candidate) {
        return candidate !== undefined && candidate !== null && candidate.toString() === requestedUrl.toString()
    }

    function clearPreview() {
        stop()
        previewActive = false
        successfulPreviewUrl = ""
        previewUnavailable = false
        stoppedPreview = false
        visible = false
        path = ""
        requestedUrl = "about:blank"
        // No navigation to the page already shown, nor while the window
        // closes: a navigation answered after the views are gone is lost.
        if (url.toString() !== "" && url.toString() !== requestedUrl.toString()
                && !(typeof window !== "undefined" && window.closingReview))
            url = requestedUrl
    }

    function showPreview(filePath, previewUrl) {
        const next = previewUrl === undefined || previewUrl === null ? "" : previewUrl.toString()
        const file = filePath === undefined || filePath === null ? "" : String(filePath)
        if (previewActive && path === file && next === requestedUrl.toString() && !previewUnavailable
                && (loading || successfulPreviewUrl !== ""))
            return
        stop()
        previewActive = true
        successfulPreviewUrl = ""
        previewUnavailable = next === ""
        stoppedPreview = false
        visible = false
        path = file
        requestedUrl = next === "" ? "about:blank" : next
        if (next === "")
            return
        if (url.toString() === next)
            reload()
        else
            url = requestedUrl
    }

    function handlePreviewDownload(download) {
        const current = previewActive && isRequestedUrl(download.url)
        const pdf = path.toLowerCase().endsWith(".pdf") || download.mimeType === "application/pdf"
        const save = current && pdf && successfulPreviewUrl !== "" && successfulPreviewUrl === requestedUrl.toString()
        download.cancel()
        if (save) {
            downloadRequested(path)
            return
        }
        if (current) {
            successfulPreviewUrl = ""
            previewUnavailable = true
            stoppedPreview = false
            visible = false
        }
    }

    visible: false
    // A shown file is drawn as captured: a page without a background of its
    // own keeps the white canvas it was captured on.
    backgroundColor: successfulPreviewUrl !== "" ? "#FFFFFF" : "#071426"
    profile: ReviewWebProfile {
        onDownloadRequested: download => view.handlePreviewDownload(download)
    }
    settings.pdfViewerEnabled: true
    settings.pluginsEnabled: true
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.allowRunningInsecureContent: false
    settings.javascriptCanOpenWindows: false

    onNavigationRequested: request => {
                               if (!isRequestedUrl(request.url))
                                   request.reject()
                           }
    onLoadingChanged: loadingInfo => {
                          if (!previewActive || !isRequestedUrl(loadingInfo.url))
                              return
                          switch (loadingInfo.status) {
                          case WebEngineView.LoadStartedStatus:
                              successfulPreviewUrl = ""
                              previewUnavailable = false
                              stoppedPreview = false
                              visible = false
                              break
                          case WebEngineView.LoadSucceededStatus:
                              if (previewUnavailable && !stoppedPreview)
                                  break
                              successfulPreviewUrl = requestedUrl.toString()
                              previewUnavailable = false
                              stoppedPreview = false
                              visible = true
                              break
                          case WebEngineView.LoadFailedStatus:
                              successfulPreviewUrl = ""
                              previewUnavailable = true
                              stoppedPreview = false
                              visible = false
                              break
                          case WebEngineView.LoadStoppedStatus:
                              if (successfulPreviewUrl !== "")
                                  break
                              previewUnavailable = true
                              stoppedPreview = true
                              visible = false
                              break
                          }
                      }
}
