import QtQuick
import QtWebEngine
import QuorvexReview

// A web view of the review's document tabs (report, chain of custody,
// downloads, mails): a private profile behind the request guard, so that a shown
// page, mail or report reaches neither the network nor another file; every
// engine download is cancelled, and only the shown file, once loaded, is saved
// as a copy through the window.
WebEngineView {
    id: view

    // Kept by the window's load tracking: the shown address once it has loaded.
    property string successfulDownloadUrl: ""
    // What a download of the shown page saves; the view's own address when empty.
    property string downloadSourcePath: ""
    property bool savesOwnUrl: true
    // Restyled in the review's colours after each successful load.
    property bool reviewTheme: false
    // Denies the page any access to remote and other file addresses, and
    // keeps the view on the address it was given.
    property bool isolated: false

    // Empties the view; no navigation when it is empty already, so that
    // nothing navigates while the window goes away.
    function blank() {
        if (url.toString() !== "" && url.toString() !== "about:blank")
            url = "about:blank"
    }

    // The engine offered an address as a download (a file it does not show,
    // or a save asked of the shown one); the window has answered it.
    signal downloadOffered(url address)

    onUrlChanged: successfulDownloadUrl = ""
    onNavigationRequested: request => {
                               const target = request.url.toString()
                               if (isolated && target !== view.url.toString() && !target.startsWith("data:"))
                                   request.reject()
                           }
    onLoadingChanged: loadingInfo => {
                          window.trackReviewWebLoad(view, loadingInfo)
                          if (reviewTheme && loadingInfo.status === WebEngineView.LoadSucceededStatus
                              && loadingInfo.url.toString() === view.url.toString())
                              window.applyReviewWebContentTheme(view)
                      }

    profile: ReviewWebProfile {
        onDownloadRequested: download => {
                                 const address = download.url
                                 window.handleReviewWebDownload(
                                     download, view, view.savesOwnUrl ? view.url.toString() : view.downloadSourcePath)
                                 view.downloadOffered(address)
                             }
    }
    settings.pdfViewerEnabled: true
    settings.pluginsEnabled: true
    settings.localContentCanAccessRemoteUrls: !isolated
    settings.localContentCanAccessFileUrls: !isolated
    settings.allowRunningInsecureContent: false
    settings.javascriptCanOpenWindows: false
}
