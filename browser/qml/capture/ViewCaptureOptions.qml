import QtQuick

// The acquisition view's capture menu with the view's capture actions: the
// evidence comment asked before each capture, the screenshot, page-shot and
// region actions and the busy guard inAction. Each action records the user's
// action before it calls the controller and re-checks the guards after the
// comment dialog. It reaches the view's window, browser, splitBrowser, grid
// and rectangleSelector through the scope.
CaptureOptions {
    id: captureOptions

    property bool inAction: false
    property string pendingEvidenceComment: ""
    // Starts a crawl 100 ms after the pick or the link collection.
    property alias crawlTimer: crawlStartTimer

    Timer {
        id: crawlStartTimer

        property string className: ""
        property string text: ""
        property bool canceled: false

        interval: 100
        onTriggered: crawlerFlow.startCrawl(crawlStartTimer)
    }

    function page() {
        autoscrollFlows.page()
    }

    function frame(entry) {
        autoscrollFlows.frame(entry)
    }

    function crawl() {
        crawlerFlow.crawl()
    }

    function setEvidenceComment(comment) {
        const text = comment === undefined || comment === null ? "" : String(comment)
        pendingEvidenceComment = text.replace(/[\r\n]+/g, " ").substring(0, 200)
        kalvent.evidenceComment = pendingEvidenceComment
    }

    // whenCancelled, when given, runs once the person cancelled the comment.
    function askForEvidenceComment(continueAction, diagnosticAttempt, whenCancelled) {
        const attempt = diagnosticAttempt || 0
        const trace = function (stage) {
            if (attempt !== 0)
                window.traceElementStage(stage, attempt, {})
        }
        if (!config.ask4Comment) {
            trace("comment-skipped")
            setEvidenceComment("")
            continueAction()
            return
        }
        const component = Qt.createComponent("qrc:/Comment.qml")
        if (component.status === Component.Error) {
            trace("comment-unavailable")
            console.warn("Cannot open the evidence comment:", component.errorString())
            setEvidenceComment("")
            continueAction()
            return
        }
        const dialog = component.createObject(window)
        if (!dialog) {
            trace("comment-unavailable")
            setEvidenceComment("")
            inAction = false
            return
        }
        let accepted = null
        dialog.ok.connect(function (comment, doNotAskAgain) {
            trace("comment-accepted")
            accepted = {comment: comment, doNotAskAgain: doNotAskAgain}
        })
        dialog.closed.connect(function () {
            if (!accepted)
                trace("comment-cancelled")
            dialog.destroy()
            if (!accepted) {
                captureOptions.setEvidenceComment("")
                captureOptions.inAction = false
                if (whenCancelled)
                    whenCancelled()
                return
            }
            captureOptions.setEvidenceComment(accepted.comment)
            if (accepted.doNotAskAgain)
                config.ask4Comment = false
            continueAction()
        })
        dialog.open()
        trace("comment-opened")
    }

    // Whether a capture may start now; a refused continuation drops its comment.
    function idle() {
        return !kalvent.isBusy && !inAction
    }

    function screenshot() {
        if (!idle())
            return
        askForEvidenceComment(function () {
            if (!captureOptions.idle()) {
                captureOptions.setEvidenceComment("")
                return
            }
            const right = window.secondaryCaptureView()
            kalvent.userAction("User pressed Screenshot", browser.currentTab(), right)
            kalvent.screenshot(grid, browser.currentTab(), right ? right : 0, -1)
        })
    }

    function pageshot() {
        if (!idle())
            return
        askForEvidenceComment(function () {
            if (!captureOptions.idle()) {
                captureOptions.setEvidenceComment("")
                return
            }
            const right = kalvent.isDualShown ? splitBrowser.currentTab() : null
            kalvent.userAction("User pressed Pageshot", browser.currentTab(), right)
            kalvent.pageshot(browser.currentTab(), right ? right : 0, grid, 2, false)
        })
    }

    function manualScreenshot() {
        if (!idle())
            return
        askForEvidenceComment(function () {
            if (!captureOptions.idle()) {
                captureOptions.setEvidenceComment("")
                return
            }
            const current = browser.currentTab()
            const right = window.secondaryCaptureView()
            kalvent.userAction("User pressed Manual Screenshot", current, right)
            rectangleSelector.selectionTargets = !config.isWeb ? [] : right ? [current, right] : [current]
            rectangleSelector.visible = true
        })
    }
}
