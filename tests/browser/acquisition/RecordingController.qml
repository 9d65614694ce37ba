import QtQml
import Quorvex.Test

// The acquisition controller as the views see it ("kalvent"), recording every
// call that the views make, with the state and signals that they read. The
// calls are {name, args} in order; tests clear them with reset().
ControllerStandInBase {
    id: controller

    property var calls: []
    property bool isBusy: false
    property bool isScreenshot: false
    property bool isDualShown: false
    property bool isURLShown: false
    property bool isUAShown: false
    property bool canNavigate: true
    property string busyText: ""
    property string loader: ""
    property string logo: ""
    property int screen: 0
    property string evidenceComment: ""
    property string unsupportedWebClient: "https://messages.example.test/k/"
    property string support: ""
    // initBrowser answers webViewReady on the next turn of the event loop.
    property bool answersReady: true
    property var acquisitionInformationModel: null
    property var socialInfoModel: null
    property bool debug: false
    property bool videoDownloadActive: false
    property bool videoDownloadCancelling: false
    property var cookieExporter: null
    property QtObject proxy: QtObject {
        property string publicIP: "192.0.2.7"
    }
    // The notices of a failed capture or traffic store, and how often the
    // window told that its notice was closed.
    property QtObject captureProblems: QtObject {
        property int noticesClosed: 0
        signal messageRequested(string message)
        function noticeClosed() {
            noticesClosed += 1
        }
    }
    property bool autoclose: false
    // How the capture preparations answer: true or false on the next turn of
    // the event loop, "now-false" at once, "hold" when the test calls
    // heldAnswer.
    property var preparationAnswer: true
    property var autoscrollAnswer: true
    property var heldAnswer: null
    property QtObject scrapper: QtObject {
        function initScrapperBrowser(view) {
            controller.record("scrapper.initScrapperBrowser", [view])
        }
    }
    property QtObject forensics: QtObject {
        property var webApps: ["app.example.test", "other.example.test"]
        property int justScroll: 0
        property bool expandable: false
        property bool downloadable: false

        function canExpandComment(url) {
            controller.record("canExpandComment", [url])
            return expandable
        }
        function canDownload(url) {
            controller.record("canDownload", [url])
            return downloadable
        }
        function setAutoScrollParameters(pageshot, source, expand, element, download, scrollDir) {
            controller.record("setAutoScrollParameters", [pageshot, source, expand, element, download, scrollDir])
        }
        function fullPageshot(left, right, area) {
            controller.record("fullPageshot", [left, right, area])
        }
        function setDivScrollInfo(left, right, area, window, x, y, width, height) {
            controller.record("setDivScrollInfo", [left, right, area, window, x, y, width, height])
        }
        function goScrollDiv(index, className) {
            controller.record("goScrollDiv", [index, className])
        }
        // Hosts whose domain settings turn JavaScript off.
        property var scriptlessHosts: []

        function getDomainSettings(url) {
            controller.record("getDomainSettings", [url])
            const host = url.replace(/^[a-z]+:\/\//, "").split(/[/:?#]/)[0]
            return scriptlessHosts.indexOf(host) >= 0 ? {jsDisabled: true} : null
        }
        function getWebAppUrlByIndex(index, fallback) {
            controller.record("getWebAppUrlByIndex", [index, fallback])
            return index === 0 ? "https://app.example.test/start" : fallback
        }
        function takeSource(left, right, pageShot, isEvidence) {
            controller.record("takeSource", [left, right, pageShot, isEvidence])
        }
        // The capture engine's own scan scripts (scripts.source names them).
        function getDivsScript() {
            return scripts.source("divs")
        }
        function getScrollableDivFilterScript() {
            return scripts.source("filter")
        }
        function getFacebookModalContextScript() {
            return scripts.source("modal")
        }
        property bool doScreenshots: true
        property bool doSource: false
        property bool doExpand: false
        property int pageShotContentLength: 0
        property int pageShotSourceLength: 0
        property int imagesTaken: 0
        property bool rendererCrashed: false
        property int contentLoadingSpinners: 0
        property int expanderRetries: 0
        property int expanderRetriesMax: 0
        property int pageShotRetries: 0
        property int pageShotRetriesMax: 0
        property bool pageShotCancelled: false
    }
    property QtObject crawler: QtObject {
        property bool isWaiting: false
        property bool isCanceled: false
        property bool isClicker: false
        property bool isCrawling: false
        property string currentUrl: ""
        property int current: 0
        property int total: 0
        property bool collectUrls: false

        function addUrls(urls) {
            controller.record("crawler.addUrls", [urls])
        }
        function crawl(url) {
            controller.record("crawler.crawl", [url])
        }
        function click(url, className, text) {
            controller.record("crawler.click", [url, className, text])
        }
        function finishClicker() {
            controller.record("crawler.finishClicker", [])
        }
        // The links of the page's host (the program's own rule has tests of its own).
        function sameSiteLinks(page, links) {
            const host = function (address) {
                return String(address).replace(/^[a-z]+:\/\//, "").split(/[/?#]/)[0]
            }
            return links.filter(function (link) {
                return host(link) === host(page)
            })
        }
        function next() {
            controller.record("crawler.next", [])
        }
        function addVisitedUrl(url) {
            controller.record("crawler.addVisitedUrl", [url])
        }
    }

    signal rendererCrashMessageRequested(string message)
    signal pageCapturePreparationFailed(string message)
    signal videoEvidenceFailed(string message)
    signal webViewReady(var view)
    signal downloadWindowDone(var view, var opener)
    signal videoDownloadStateChanged

    function record(name, args) {
        const list = calls
        list.push({name: name, args: args})
        calls = list
    }
    function reset() {
        calls = []
    }
    function callsOf(name) {
        return calls.filter(function (call) {
            return call.name === name
        })
    }
    function names() {
        return calls.map(function (call) {
            return call.name
        })
    }

    function userAction(text, web, web2) {
        record("userAction", [text, web, web2])
    }
    function crawlNotStarted(reason, web) {
        record("crawlNotStarted", [reason, web])
    }
    // The agent of a view's requests to a site: its address, marked.
    function siteUserAgent(view, url) {
        return "agent of " + url
    }
    function navigationChanged(url, isSplit, title, user) {
        record("navigationChanged", [url, isSplit, title, user])
    }
    function loadSucceeded(url, isSplit, title) {
        record("loadSucceeded", [url, isSplit, title])
    }
    // As the controller outside an engine task: the source unless a capture runs.
    function takeLoadedPageSource(view) {
        if (!isBusy)
            forensics.takeSource(view, 0, false, false)
    }
    function logBrowserStartup(view, stage, url) {
        record("logBrowserStartup", [view, stage, url])
    }
    function initBrowser(view, window, isSplit) {
        record("initBrowser", [view, window, isSplit])
        if (answersReady)
            Qt.callLater(function () {
                controller.webViewReady(view)
            })
    }
    function windowOpening(view, opener, requestedUrl, fromLinkMenu) {
        record("windowOpening", [view, opener, requestedUrl, fromLinkMenu])
    }
    function windowAdopted(view, opener) {
        record("windowAdopted", [view, opener])
    }
    function userOpenedTab(url, isSplit) {
        record("userOpenedTab", [url, isSplit])
    }
    function setWindow(window) {
        record("setWindow", [window])
    }
    function hideWindowFromTaskbar() {
        record("hideWindowFromTaskbar", [])
    }
    function startRecording(window, left, top) {
        record("startRecording", [window, left, top])
    }
    function endSession(reason) {
        record("endSession", [reason])
    }
    function endSessionByWindowClose() {
        record("endSessionByWindowClose", [])
    }
    function screenshot(area, web, web2, testIndex) {
        record("screenshot", [area, web, web2, testIndex])
    }
    function testPageNotLoaded(web) {
        record("testPageNotLoaded", [web])
    }
    function pageshot(left, right, area, type, doSleep) {
        record("pageshot", [left, right, area, type, doSleep])
    }
    function manualScreenshotWeb(area, web, x, y, width, height) {
        record("manualScreenshotWeb", [area, web, x, y, width, height])
    }
    function manualScreenshot(area, x, y, width, height) {
        record("manualScreenshot", [area, x, y, width, height])
    }
    function downloadVideo(area, web, web2) {
        record("downloadVideo", [area, web, web2])
    }
    function cancelVideoDownload() {
        record("cancelVideoDownload", [])
        videoDownloadCancelling = true
        videoDownloadStateChanged()
    }
    function showMessage(message) {
        record("showMessage", [message])
    }
    function logPageConsoleMessage(message) {
        record("logPageConsoleMessage", [message])
    }
    function answer(how, callback) {
        if (how === "hold") {
            heldAnswer = callback
            return
        }
        if (how === "now-false") {
            callback(false)
            return
        }
        Qt.callLater(function () {
            callback(how)
        })
    }
    function preparePageCapture(left, right, callback, attempt) {
        record("preparePageCapture", [left, right, attempt])
        answer(preparationAnswer, callback)
    }
    function prepareAutoscrollCapture(left, right, area, callback, attempt) {
        record("prepareAutoscrollCapture", [left, right, area, attempt])
        answer(autoscrollAnswer, callback)
    }
    function abandonCapture() {
        record("abandonCapture", [])
    }
    function recordAutoscrollOptions(left, right, element, scrollOnly, pageshot, source, expand, download, dir) {
        record("recordAutoscrollOptions", [left, right, element, scrollOnly, pageshot, source, expand, download, dir])
    }
    function justScroll(web, expand) {
        record("justScroll", [web, expand])
    }
    function traceElementAutoscroll(stage, attempt, state) {
        record("traceElementAutoscroll", [stage, attempt, state])
    }
}
