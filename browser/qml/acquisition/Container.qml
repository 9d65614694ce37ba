import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import "PageAddress.js" as PageAddress

// The acquisition view of a web acquisition, loaded by the controller into the
// host window. An area of A4 proportions holds the header (acquisition id,
// public address, recording duration, time), the command rail, the two browser
// sides and the footer with the notifications and the live chain of custody.
// The controller calls its functions by name (go2Url, nextTest, the progress
// calls); a function the view lacks is ignored. Everything the investigator
// does that matters as evidence is recorded through the controller first.
Item {
    id: window
    objectName: "acquisitionView"

    required property var hostWindow
    property var pageShotProgress: null
    property real pageShotProgressAttempt: 0
    property var videoProgress: null
    property var crawlerProgress: null
    property bool cookieTimelineShown: false
    property bool tlsCertificateTimelineShown: false
    property bool webArchiveShown: false
    property bool webArchiveComparisonShown: false
    property bool webArchiveCollapsed: false
    property bool acquisitionInformationShown: false
    // The rows that showing the split view switched on (switchDual).
    property bool splitShowedAddress: false
    property bool splitShowedAgent: false
    property int webArchiveCompareRequestId: 0
    property int modalProgressPopupCount: 0
    property real elementAutoscrollCounter: 0
    property real elementAutoscrollAttempt: 0
    property real scrollDiscoveryRequest: 0
    property real pageAutoscrollRequest: 0
    property real elementAutoscrollRunningAttempt: 0
    property bool elementDiagnosticBusy: false
    property bool elementDiagnosticScreenshot: false
    readonly property bool mainFormBlocked: modalProgressPopupCount > 0 || videoDownloadProgress.visible
                                            || sidePanels.socialInfoDialogVisible
    readonly property var socialInfoCurrentView: browser.currentTab()
    readonly property bool socialInfoEnabled: sidePanels.socialInfoEnabled
    property int headHeight: 20
    property int footHeight: 135
    // The footer opens up to half the capture area for more rows of the chain
    // of custody; it never gets lower than its own 135 px.
    readonly property int footHeightMinimum: 135
    readonly property int footHeightMaximum: Math.max(footHeightMinimum, Math.round(grid.height / 2))
    property real divX: 0
    property real divY: 0
    property real divW: 0
    property real divH: 0
    readonly property Item acquisitionProgressHost: controlChain.progressHost
    // The chain-of-custody model, once the controller has published it.
    readonly property var custodyModel: typeof eventModel !== "undefined" ? eventModel : null

    parent: hostWindow ? hostWindow.contentItem : null
    anchors.fill: parent

    onWidthChanged: keepA4()
    onHeightChanged: keepA4()

    // --- Start and the controller's calls ---

    // The session's running time: from the video's start when it is recorded,
    // else from the first page.
    function startDurationClock() {
        if (videoTimer.running)
            return
        header.durationText = durationText(header.miliseconds)
        videoTimer.start()
    }

    function startAcquisition() {
        startDurationClock()
        if (config.isAutoTestEnabled && config.autoTestUrls.length > 0)
            browser.createNewTab({initialUrl: config.autoTestUrls[0], test_index: 0})
        else
            browser.createNewTab({initialUrl: config ? config.InitialPage : ""})
    }

    function go2Url(url) {
        browser.go2Url(url)
    }

    function nextTest() {
        browser.nextTest()
    }

    function getGrid() {
        return grid
    }

    // --- Progress pop-ups over the chain-of-custody box ---

    function trackModalProgressPopup(popup) {
        if (!popup)
            return
        modalProgressPopupCount += 1
        popup.closed.connect(function () {
            window.modalProgressPopupCount = Math.max(0, window.modalProgressPopupCount - 1)
        })
    }

    onModalProgressPopupCountChanged: traceElementStage("modal-count-changed", runningAttempt(),
                                                        {count: modalProgressPopupCount})
    onMainFormBlockedChanged: {
        if (mainFormBlocked)
            hideRailMenus()
    }

    // Creates, tracks and opens a progress pop-up kept in the named property;
    // when it has closed the reference is cleared, whenClosed runs and the
    // pop-up is destroyed. The pop-up, or null when it cannot be created.
    function openTrackedProgress(source, reference, whenClosed) {
        const component = Qt.createComponent(source)
        if (component.status !== Component.Ready) {
            console.warn("Cannot open", source, component.errorString())
            return null
        }
        const popup = component.createObject(window, {progressHost: acquisitionProgressHost})
        window[reference] = popup
        if (!popup)
            return null
        trackModalProgressPopup(popup)
        popup.closed.connect(function () {
            if (window[reference] === popup)
                window[reference] = null
            if (whenClosed)
                whenClosed()
            popup.destroy()
        })
        popup.open()
        return popup
    }

    function openPageShotProgress() {
        openPageShotProgressForAttempt(0)
    }

    function openPageShotProgressForAttempt(attempt) {
        pageShotProgressAttempt = attempt
        const popup = openTrackedProgress("qrc:/PageShotProgress.qml", "pageShotProgress", function () {
            window.traceElementStage("progress-closed", attempt, {})
            if (window.elementAutoscrollRunningAttempt === attempt)
                window.elementAutoscrollRunningAttempt = 0
            if (window.elementAutoscrollAttempt === attempt)
                window.elementAutoscrollAttempt = 0
            if (window.pageShotProgressAttempt === attempt)
                window.pageShotProgressAttempt = 0
        })
        if (popup)
            traceElementStage("progress-opened", attempt, {})
    }

    function closePageShotProgress() {
        traceElementStage("progress-close-requested", pageShotProgressAttempt, {})
        if (pageShotProgress)
            pageShotProgress.close()
    }

    function openVideoProgress() {
        openTrackedProgress("qrc:/VideoProgress.qml", "videoProgress", null)
    }

    function closeVideoProgress() {
        startDurationClock()
        if (!videoProgress)
            return
        videoProgress.close()
        videoProgress = null
        startAcquisition()
    }

    function closeVideoProgressWithError() {
        if (!videoProgress)
            return
        videoProgress.close()
        videoProgress = null
        showMessage(qsTr("Video recorder failed to start, video will not be recorded."))
        startAcquisition()
    }

    function openCrawlerProgress() {
        openTrackedProgress("qrc:/CrawlerProgress.qml", "crawlerProgress", null)
    }

    function closeCrawlerProgress() {
        if (crawlerProgress)
            crawlerProgress.close()
    }

    // The session ends: the progress pop-ups of what it cut off close while the
    // view is whole, before the engine takes it apart (a pop-up still open then
    // would close after the view's names are gone).
    function closeProgress() {
        for (const popup of [pageShotProgress, videoProgress, crawlerProgress]) {
            if (popup)
                popup.close()
        }
    }

    // --- Dialogs ---

    function showMessage(text) {
        const component = Qt.createComponent("qrc:/Message.qml")
        if (component.status !== Component.Ready) {
            console.warn("Cannot show a message:", component.errorString())
            return null
        }
        const box = component.createObject(window, {message: text})
        if (!box)
            return null
        box.closed.connect(box.destroy)
        box.open()
        return box
    }

    function openDialog(source, properties) {
        const component = Qt.createComponent(source)
        if (component.status !== Component.Ready) {
            console.warn("Cannot open", source, component.errorString())
            return null
        }
        const dialog = component.createObject(window, properties)
        if (!dialog)
            return null
        dialog.closed.connect(dialog.destroy)
        dialog.open()
        return dialog
    }

    function secondView() {
        return kalvent.isDualShown ? splitBrowser.currentTab() : null
    }

    function changeURL(destination, isSplit) {
        const current = browser.currentTab()
        kalvent.userAction("User pressed Go To URL", current, secondView())
        // A blank page offers nothing to edit: the field starts empty.
        const shown = destination && !PageAddress.isBlank(destination.url) ? String(destination.url) : ""
        const dialog = openDialog("qrc:/Go.qml", {currentUrl: shown})
        if (!dialog)
            return
        dialog.go.connect(function (webappindex, url) {
            if (url === "")
                return
            if (webappindex > -1)
                url = kalvent.forensics.getWebAppUrlByIndex(webappindex, url)
            if (current) {
                openAddress(destination, isSplit, url)
                return
            }
            url = PageAddress.withScheme(url)
            kalvent.userOpenedTab(url, false)
            browser.createNewTab({url: url})
        })
    }

    // Opens an address that the investigator typed (in the address dialog or a
    // tab's address row) in the destination view; an empty one changes nothing.
    function openAddress(destination, isSplit, url) {
        if (url === "")
            return
        url = PageAddress.withScheme(url)
        kalvent.navigationChanged(url, isSplit, destination.title, true)
        destination.url = url
    }

    function changeUserAgent(split) {
        kalvent.userAction("User pressed Change UA", browser.currentTab(), secondView())
        const dialog = openDialog("qrc:/UA.qml", {
                                      title: qsTr("Change User Agent"),
                                      placeHolder: qsTr("type in Your User Agent"),
                                      currentValue: split ? config.lastSplitAgent : config.lastDefaultAgent,
                                      hint: qsTr("Press OK to change User Agent, or press Cancel to return to the case overview.")
                                  })
        if (!dialog)
            return
        dialog.go.connect(function (agent) {
            if (split) {
                config.splitAgent = agent
                config.lastSplitAgent = agent
            } else {
                config.defaultAgent = agent
                config.lastDefaultAgent = agent
            }
        })
    }

    // --- Side panels (SidePanelHost keeps them and the split browser exclusive) ---

    function toggleCookieTimeline() {
        sidePanels.toggleCookieTimeline()
    }
    function toggleTlsCertificateTimeline() {
        sidePanels.toggleTlsCertificateTimeline()
    }
    function toggleWebArchive() {
        sidePanels.toggleWebArchive()
    }
    function toggleAcquisitionInformation() {
        sidePanels.toggleAcquisitionInformation()
    }
    function closeWebArchive() {
        sidePanels.closeWebArchive()
    }
    function closeAcquisitionInformation() {
        sidePanels.closeAcquisitionInformation()
    }
    function closeArchiveComparison() {
        sidePanels.closeArchiveComparison()
    }
    function archiveComparisonView() {
        return sidePanels.archiveComparisonView()
    }
    function compareArchivedSnapshot(provider, originalUrl, captureTimestampUtc, replayUrl) {
        sidePanels.compareArchivedSnapshot(provider, originalUrl, captureTimestampUtc, replayUrl)
    }
    function expandWebArchivePanel() {
        sidePanels.expandWebArchivePanel()
    }
    function openSocialInfo() {
        sidePanels.openSocialInfo()
    }

    // --- Capture actions (their menu instance follows with the rail menus) ---

    function captureAction(name, argument) {
        if (kalvent.isBusy || mainFormBlocked)
            return
        const action = captureOptions[name]
        if (typeof action === "function")
            action.call(captureOptions, argument)
    }

    function traceElementStage(stage, attempt, state) {
        try {
            kalvent.traceElementAutoscroll(stage, attempt, state || {})
        } catch (error) {
            // A failing trace never interrupts a capture.
        }
    }

    function runningAttempt() {
        return elementAutoscrollRunningAttempt !== 0 ? elementAutoscrollRunningAttempt : elementAutoscrollAttempt
    }

    // --- Page and element autoscroll, crawler (AutoscrollFlows, CrawlerFlow) ---

    function pageAutoscrollViewUrl(view) {
        return autoscrollFlows.viewUrl(view)
    }
    function pageAutoscrollViewsCurrent(leftView, rightView, leftUrl, rightUrl) {
        return autoscrollFlows.viewsCurrent(leftView, rightView, leftUrl, rightUrl)
    }
    function ensurePageAutoscrollAllowed(leftView, rightView, callback) {
        autoscrollFlows.ensureAllowed(leftView, rightView, callback)
    }
    function startPageAutoScroll(leftView, rightView, pageshot, source, expand, download, scrollDir) {
        autoscrollFlows.startPage(leftView, rightView, pageshot, source, expand, download, scrollDir)
    }
    function beginElementAutoscroll(entry) {
        return autoscrollFlows.beginElement(entry)
    }
    function doElementScroll(justScroll, diagnosticAttempt) {
        autoscrollFlows.doElementScroll(justScroll, diagnosticAttempt === undefined ? elementAutoscrollAttempt
                                                                                  : diagnosticAttempt)
    }
    function findScrollableElements(view, justScroll, diagnosticAttempt) {
        autoscrollFlows.findElements(view, justScroll, diagnosticAttempt === undefined ? elementAutoscrollAttempt
                                                                                      : diagnosticAttempt)
    }
    function proceed(result, justScroll, view, diagnosticAttempt) {
        autoscrollFlows.proceed(result, justScroll, view, diagnosticAttempt === undefined ? elementAutoscrollAttempt
                                                                                         : diagnosticAttempt)
    }
    function startElementCapture(leftView, rightView, x, y, w, h, index, className, diagnosticAttempt) {
        autoscrollFlows.startElementCapture(leftView, rightView, x, y, w, h, index, className,
                                            diagnosticAttempt === undefined ? elementAutoscrollAttempt
                                                                            : diagnosticAttempt)
    }
    function collectUrls(done) {
        crawlerFlow.collectUrls(done)
    }
    function crawlClicker(className, text) {
        crawlerFlow.crawlClicker(className, text)
    }

    function captureFailed(message) {
        captureOptions.inAction = false
        captureOptions.setEvidenceComment("")
        showMessage(message)
    }

    // The right view of screenshots and region screenshots: the archive
    // comparison while it is shown collapsed, else the split browser's tab.
    function secondaryCaptureView() {
        const replay = archiveComparisonView()
        if (webArchiveComparisonShown && webArchiveCollapsed && replay)
            return replay
        return kalvent.isDualShown ? splitBrowser.currentTab() : null
    }

    // --- Rail menus and the options' switches ---

    function hideRailMenus() {
        captureOptions.visible = false
        appOptions.visible = false
        browserOptions.visible = false
        supportOptions.visible = false
    }

    // A side panel's switch: the panel's own toggle where the view has one,
    // else its shown flag.
    function togglePanel(toggle, flag) {
        if (typeof window[toggle] === "function")
            window[toggle]()
        else
            window[flag] = !window[flag]
    }

    function closePanel(close, flag) {
        if (typeof window[close] === "function")
            window[close]()
        else
            window[flag] = false
    }

    // The split view shows the address and user-agent rows; its end hides
    // again those that it showed, so that a row switched on before it, or
    // switched on or off meanwhile, stays as the person left it.
    function switchDual() {
        if (kalvent.isBusy)
            return
        cookieTimelineShown = false
        tlsCertificateTimelineShown = false
        closePanel("closeWebArchive", "webArchiveShown")
        closePanel("closeAcquisitionInformation", "acquisitionInformationShown")
        kalvent.isDualShown = !kalvent.isDualShown
        if (kalvent.isDualShown) {
            splitShowedAddress = !kalvent.isURLShown
            splitShowedAgent = !kalvent.isUAShown
            kalvent.isUAShown = true
            kalvent.isURLShown = true
        } else {
            if (splitShowedAgent)
                kalvent.isUAShown = false
            if (splitShowedAddress)
                kalvent.isURLShown = false
            splitShowedAddress = false
            splitShowedAgent = false
        }
        const main = browser.currentTab()
        const split = splitBrowser.currentTab()
        // A main side without a page leaves the split side's blank page as it
        // is: loading it again would be a load that nobody asked for.
        const page = main ? String(main.url) : ""
        if (split && String(split.url) === "about:blank" && page !== "" && !PageAddress.isBlank(page))
            split.url = main.url
    }

    // --- Layout ---

    function keepA4() {
        if (!container)
            return
        const h = height - 5
        let m = width / 297
        if (m * 210 > h)
            m = h / 210
        const areaWidth = m * 297
        const areaHeight = m * 210
        container.widthMargin = areaWidth === width ? 0 : Math.trunc((width - areaWidth) / 2)
        container.heightMargin = areaHeight === h ? 0 : Math.trunc((h - areaHeight) / 2)
    }

    function durationText(milliseconds) {
        const pad = function (value) {
            return value < 10 ? "0" + value : "" + value
        }
        const hours = Math.floor(milliseconds / 3600000)
        const minutes = Math.floor((milliseconds % 3600000) / 60000)
        const seconds = Math.floor((milliseconds % 60000) / 1000)
        return pad(hours) + ":" + pad(minutes) + ":" + pad(seconds)
    }

    function refreshTime() {
        header.timeText = config ? config.formatDisplayTime(new Date()) : ""
    }

    ViewCaptureOptions {
        id: captureOptions

        z: 20
        centerX: container.widthMargin + 105
        centerY: 0

        onInActionChanged: window.traceElementStage("in-action-changed", window.runningAttempt(),
                                                    {inAction: inAction})
        onDoScreenshot: screenshot()
        onDoManualScreenshot: manualScreenshot()
        onDoPageshot: pageshot()
        onDoPage: page()
        onDoFrame: frame(1)
        onDoCrawl: crawl()
    }

    AutoscrollFlows {
        id: autoscrollFlows
    }

    CrawlerFlow {
        id: crawlerFlow
    }

    FrameSelect {
        id: frameSelect

        property var captureView: null
        property real diagnosticAttempt: 0
        property bool acceptedSelection: false
        property real optionsPageRequest: 0

        z: 20
        onVisibleChanged: {
            if (visible)
                acceptedSelection = false
            else
                autoscrollFlows.chooserDismissed()
        }
        onOk: function (x, y, w, h, index, className) {
            autoscrollFlows.areaChosen(x, y, w, h, index, className)
        }
    }

    PickerOverlay {
        id: elementPicker
    }

    // The social scraper's background page loads; never seen, and it takes no
    // input: a click where no control stands (beside a side panel's rows)
    // would reach its page and open the engine's own menu.
    WebEngineView {
        id: webViewSocialScrapper
        objectName: "socialScrapperView"
        anchors.fill: parent
        z: -1
        enabled: false
        Component.onCompleted: {
            if (kalvent.scrapper)
                kalvent.scrapper.initScrapperBrowser(webViewSocialScrapper)
        }
    }

    AppOptions {
        id: appOptions

        z: 20
        enabled: !kalvent.isBusy && !window.mainFormBlocked
        centerX: container.widthMargin + 105
        centerY: 0
        cookiesEnabled: config.deepCookiesCollectionEnabled
        cookiesShown: config.deepCookiesCollectionEnabled && window.cookieTimelineShown
        certificatesEnabled: config.certificatesCollectionEnabled
        certificatesShown: config.certificatesCollectionEnabled && window.tlsCertificateTimelineShown
        webArchiveShown: window.webArchiveShown
        acquisitionInformationShown: window.acquisitionInformationShown

        onUrl: {
            window.splitShowedAddress = false
            kalvent.isURLShown = !kalvent.isURLShown
        }
        onUa: {
            window.splitShowedAgent = false
            kalvent.isUAShown = !kalvent.isUAShown
        }
        onDual: window.switchDual()
        onCookies: window.togglePanel("toggleCookieTimeline", "cookieTimelineShown")
        onCertificates: window.togglePanel("toggleTlsCertificateTimeline", "tlsCertificateTimelineShown")
        onWebArchive: window.togglePanel("toggleWebArchive", "webArchiveShown")
        onAcquisitionInformation: window.togglePanel("toggleAcquisitionInformation", "acquisitionInformationShown")
    }

    BrowserOptions {
        id: browserOptions

        z: 20
        centerX: container.widthMargin + 105

        onBack: {
            kalvent.userAction("User pressed Back", browser.currentTab(), window.secondView())
            if (browser.currentTab())
                browser.currentTab().goBack()
        }
        onForward: {
            kalvent.userAction("User pressed Forward", browser.currentTab(), window.secondView())
            if (browser.currentTab())
                browser.currentTab().goForward()
        }
        onTourl: window.changeURL(browser.currentTab() ? browser.currentTab() : null, false)
    }

    SupportOptions {
        id: supportOptions

        z: 20
        centerX: container.widthMargin + 105
        centerY: 0

        onOk: function (title) {
            kalvent.userAction("User pressed Support " + title, browser.currentTab(), window.secondView())
            window.openDialog("qrc:/Support.qml", {title: title})
        }
    }

    RectangleSelector {
        id: rectangleSelector

        visible: false
        z: 20
        onVisibleChanged: captureOptions.inAction = visible
        // A comment given for a region that was not taken never lands on a later evidence.
        onDismissed: captureOptions.setEvidenceComment("")
    }

    VideoDownloadProgress {
        id: videoDownloadProgress

        progressHost: window.acquisitionProgressHost
    }

    Shortcut {
        objectName: "screenshotShortcut"
        sequence: "Ctrl+Alt+S"
        enabled: !kalvent.isBusy && !window.mainFormBlocked
        onActivated: window.captureAction("screenshot")
    }
    Shortcut {
        objectName: "regionShortcut"
        sequence: "Ctrl+Alt+R"
        enabled: !kalvent.isBusy && !window.mainFormBlocked
        onActivated: window.captureAction("manualScreenshot")
    }
    Shortcut {
        objectName: "pageshotShortcut"
        sequence: "Ctrl+Alt+P"
        enabled: !kalvent.isBusy && !window.mainFormBlocked
        onActivated: window.captureAction("pageshot")
    }
    Shortcut {
        objectName: "pageAutoscrollShortcut"
        sequence: "Ctrl+Alt+A"
        enabled: !kalvent.isBusy && !window.mainFormBlocked
        onActivated: window.captureAction("page")
    }
    Shortcut {
        objectName: "elementAutoscrollShortcut"
        sequence: "Ctrl+Alt+E"
        enabled: !kalvent.isBusy && !window.mainFormBlocked
        onActivated: window.captureAction("frame", 2)
    }
    Shortcut {
        objectName: "crawlerShortcut"
        sequence: "Ctrl+Alt+W"
        enabled: !kalvent.isBusy && !window.mainFormBlocked
        onActivated: window.captureAction("crawl")
    }

    Connections {
        target: kalvent
        function onIsBusyChanged() {
            if (kalvent.isBusy !== window.elementDiagnosticBusy) {
                window.elementDiagnosticBusy = kalvent.isBusy
                window.traceElementStage("busy-changed", window.runningAttempt(), {qmlBusy: kalvent.isBusy})
            }
        }
        function onIsScreenshotChanged() {
            if (kalvent.isScreenshot !== window.elementDiagnosticScreenshot) {
                window.elementDiagnosticScreenshot = kalvent.isScreenshot
                window.traceElementStage("screenshot-changed", window.runningAttempt(), {})
            }
        }
        function onPageCapturePreparationFailed(message) {
            window.captureFailed(message)
        }
        function onVideoEvidenceFailed(message) {
            window.captureFailed(message)
        }
    }

    RendererCrashMessage {
        backend: kalvent
    }

    CaptureProblemMessage {
        backend: kalvent.captureProblems
    }

    Timer {
        id: clockTimer
        interval: 1000
        repeat: true
        running: true
        onTriggered: window.refreshTime()
    }

    Timer {
        id: videoTimer
        interval: 1000
        repeat: true
        onTriggered: {
            window.refreshTime()
            header.miliseconds += 1000
            header.durationText = window.durationText(header.miliseconds)
        }
    }

    // A capture pictures the pages alone (their views, never the window around
    // them): the window keeps its look while one runs.
    CornerGlowBackground {
        anchors.fill: parent
        strength: 0.95
    }

    ColumnLayout {
        id: container
        objectName: "acquisitionContent"

        property int widthMargin: 0
        property int heightMargin: 0

        anchors.fill: parent
        anchors.leftMargin: widthMargin
        anchors.rightMargin: widthMargin
        anchors.topMargin: heightMargin
        anchors.bottomMargin: heightMargin
        enabled: !window.mainFormBlocked
        spacing: 0

        Rectangle {
            id: grid
            objectName: "captureArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "transparent"

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                AcquisitionHeader {
                    id: header
                    screenshotMode: false
                    Layout.fillWidth: true
                    rowWidth: grid.width
                    Layout.preferredHeight: window.headHeight
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: window.height - window.footHeight - window.headHeight
                    spacing: 0

                    ColumnLayout {
                        id: rail
                        objectName: "commandRail"
                        Layout.preferredWidth: 100
                        Layout.fillHeight: true
                        spacing: 0

                        Item {
                            Layout.preferredWidth: 100
                            Layout.preferredHeight: 50
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: parent.top
                                source: kalvent.logo
                                sourceSize.height: 50
                                fillMode: Image.Pad
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                        RailMenuButton {
                            id: captureButton
                            objectName: "captureButton"
                            screenshotMode: false
                            Layout.preferredWidth: 100
                            Layout.preferredHeight: 35
                            visualImageSource: "qrc:/svg/camera"
                            toolTipText: qsTr("Capture")
                            menu: captureOptions
                            enabled: !kalvent.isBusy && !window.mainFormBlocked
                        }
                        RailSeparator {}
                        RailMenuButton {
                            id: optionsButton
                            objectName: "optionsButton"
                            screenshotMode: false
                            Layout.preferredWidth: 100
                            Layout.preferredHeight: 35
                            visualImageSource: "qrc:/svg/settings"
                            toolTipText: qsTr("Options")
                            menu: appOptions
                            enabled: !kalvent.isBusy && !window.mainFormBlocked
                        }
                        RailSeparator {}
                        CustomButton {
                            id: stopButton
                            objectName: "stopButton"
                            screenshotMode: false
                            Layout.preferredWidth: 100
                            Layout.preferredHeight: 35
                            visualImageSource: "qrc:/svg/stop"
                            toolTipText: qsTr("Stop Acquisition")
                            enabled: !kalvent.isBusy && !window.mainFormBlocked
                            onClicked: {
                                kalvent.userAction("User pressed Stop Acquisition", browser.currentTab(),
                                                   window.secondView())
                                kalvent.endSession(0)
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }

                    RowLayout {
                        objectName: "browserArea"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.rightMargin: 5
                        spacing: 0

                        WebBrowser {
                            id: browser
                            objectName: "mainBrowser"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            isSplit: false
                            enabled: !kalvent.isBusy && !window.mainFormBlocked
                        }
                        // Not shown, the split side has no room and no input and is
                        // transparent, yet visible to the engine (see WebBrowser).
                        WebBrowser {
                            id: splitBrowser
                            objectName: "splitBrowser"
                            Layout.fillWidth: shown
                            Layout.fillHeight: true
                            Layout.preferredWidth: shown ? 1 : 0
                            Layout.maximumWidth: shown ? Number.POSITIVE_INFINITY : 0
                            isSplit: true
                            shown: kalvent.isDualShown
                            opacity: shown ? 1 : 0
                            enabled: shown && !kalvent.isBusy && !window.mainFormBlocked
                        }
                        // Kept visible to the engine like the split side (the replay).
                        SidePanelHost {
                            id: sidePanels
                            Layout.fillWidth: shown
                            Layout.fillHeight: true
                            Layout.preferredWidth: shown ? 1 : 0
                            Layout.maximumWidth: shown ? Number.POSITIVE_INFINITY : 0
                            clip: true
                            view: window
                            browser: browser
                            profileControl: grid
                            datePickerParent: window.hostWindow && window.hostWindow.contentItem
                                              ? window.hostWindow.contentItem : null
                            // The live cookie and TLS certificate panels in their slots.
                            // Visible only with their slot: left visible under a hidden slot,
                            // they kept the page's HTML snapshots of this window unanswered.
                            cookiePanel: CookieTimeline {
                                objectName: "cookieTimelinePanel"
                                visible: sidePanels.cookieShown
                            }
                            tlsPanel: TlsCertificateTimeline {
                                objectName: "tlsCertificateTimelinePanel"
                                visible: sidePanels.tlsShown
                            }
                        }
                    }
                }

                RowLayout {
                    id: footerRow
                    Layout.fillWidth: true
                    Layout.preferredHeight: window.footHeight
                    spacing: 0

                    NotificationBox {
                        id: controlNotifi
                        screenshotMode: false
                        Layout.preferredWidth: 100
                        Layout.fillHeight: true
                        Layout.margins: 5
                        welcomeShown: header.miliseconds <= 10000 && !kalvent.isBusy
                                      && !window.mainFormBlocked
                    }

                    ChainOfCustodyBox {
                        id: controlChain
                        screenshotMode: false
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: 5
                        Layout.bottomMargin: 5
                        Layout.leftMargin: 0
                        Layout.rightMargin: 10
                        eventModel: window.custodyModel
                    }
                }
            }

            FooterResizeHandle {
                width: grid.width
                y: footerRow.y - height / 2
                z: 5
                footerHeight: window.footHeight
                minimumHeight: window.footHeightMinimum
                maximumHeight: window.footHeightMaximum
                onResized: function (height) {
                    window.footHeight = height
                }
            }
        }
    }

    // While a modal pop-up is open nothing beneath takes pointer input; a
    // control that a running capture disables still says why in its tool tip.
    Item {
        id: modalInputBlocker
        objectName: "modalInputBlocker"
        anchors.fill: parent
        z: 10000
        visible: window.mainFormBlocked
        enabled: window.mainFormBlocked

        MouseArea {
            readonly property bool passesDisabledReasons: kalvent.isBusy
            anchors.fill: parent
            enabled: parent.enabled
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            preventStealing: true
            onWheel: function (wheel) {
                wheel.accepted = true
            }
        }
    }

    Component.onCompleted: {
        keepA4()
        hostWindow.attachSession(window, kalvent, config.isVideoEnabled)
    }
}
