import QtQuick
import QtWebEngine

// One MHTML web archive shown as the archived page and nothing else: no other
// navigation, no remote or file access of local content, an off-the-record
// profile of its own and no engine download. The engine completes a malformed
// archive as an empty page and names it in an error on the console only.
WebEngineView {
    id: view
    objectName: "evidenceMhtmlPreview"

    property url sourceUrl
    property string sourcePath: ""
    property string successfulPreviewUrl: ""
    // The engine named the archive malformed: it shows an empty page.
    property bool archiveInvalid: false

    signal previewFailed(string message)
    signal downloadRequested(string path)

    readonly property string malformedArchivePrefix: "Malformed multipart archive: "

    // Whether the text, resolved against the view's location when it is no
    // absolute URL, names the target; both compared decoded.
    function sameUrl(text, target) {
        try {
            const absolute = /^[A-Za-z][A-Za-z0-9+.-]*:/.test(text)
            const resolved = absolute ? new URL(text) : new URL(text, view.url.toString())
            return decodeURIComponent(resolved.href) === decodeURIComponent(new URL(target).href)
        } catch (error) {
            return false
        }
    }

    function handleDownload(download) {
        const save = sourcePath !== "" && successfulPreviewUrl !== "" && successfulPreviewUrl === sourceUrl.toString()
                && download.url.toString() === sourceUrl.toString()
        download.cancel()
        if (save)
            downloadRequested(sourcePath)
    }

    url: sourceUrl.toString() !== "" ? sourceUrl : "about:blank"
    // Dark while nothing is shown; an archived page is drawn on the white
    // canvas it was captured on, where a page without a background of its own
    // keeps its dark text readable.
    backgroundColor: successfulPreviewUrl !== "" && !archiveInvalid ? "#FFFFFF" : "#071426"
    profile: WebEngineProfile {
        offTheRecord: true
        onDownloadRequested: download => view.handleDownload(download)
    }
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.allowRunningInsecureContent: false
    settings.javascriptCanOpenWindows: false

    onSourceUrlChanged: {
        successfulPreviewUrl = ""
        archiveInvalid = false
    }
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
                              previewFailed(qsTr("The MHTML file could not be loaded."))
                      }
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {
                                    if (level !== WebEngineView.ErrorMessageLevel
                                        || !message.startsWith(malformedArchivePrefix))
                                        return
                                    if (!sameUrl(message.substring(malformedArchivePrefix.length), sourceUrl.toString()))
                                        return
                                    successfulPreviewUrl = ""
                                    archiveInvalid = true
                                    previewFailed(qsTr("The MHTML archive is invalid and could not be displayed."))
                                }
}
