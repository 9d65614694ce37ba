import QtQuick
import "ScrollableDiscovery.js" as ScrollableDiscovery

// The capture menu beside the rail's Capture button: the six captures and the
// video check. Each capture row hides the menu and emits its signal for the
// host; the video row checks or downloads the page's video itself. Each opening
// scans the current page for scrollable elements and recommends, dims or
// disables the two autoscroll rows; answers of an earlier opening, another tab
// or another address are dropped.
MeasuredRailMenu {
    id: menu

    property string imageScreenshotPath: "qrc:/svg/snapshot"
    property string imageManualScreenshotPath: "qrc:/svg/snapshot_rect"
    property string imagePageShotPath: "qrc:/svg/page_snapshot"
    property string imagePagePath: "qrc:/svg/autoscroll_screenshot"
    property string imageFramePath: "qrc:/svg/autoscroll_screenshot"
    property string imageVideoPath: "qrc:/svg/video_play"
    property string imageCrawlerPath: "qrc:/svg/web_crawler"
    property int rectHeight: 50
    property string autoScrollRecommendation: "neutral"
    property bool facebookModalDetected: false
    property bool elementAvailable: false
    property bool discoveryPending: false
    property int discoveryGeneration: 0
    readonly property var actionTexts: [qsTr("Screenshot"), qsTr("Manual Region"), qsTr("Pageshot"),
        qsTr("Autoscroll Page"), qsTr("Autoscroll Element"), qsTr("Web Crawler")]
    readonly property string discoveryPendingReason: qsTr("The page is being searched for scrollable elements.")
    readonly property var videoTexts: [qsTr("Check Video"), qsTr("Video Checking..."), qsTr("No Video"),
        qsTr("Download Video")]
    readonly property var currentTabItem: browser && browser.tabStack ? browser.tabStack.currentTab : null
    readonly property var video: currentTabItem ? currentTabItem.forensicsVideo : null
    readonly property int videoState: !currentTabItem || !video ? 0 : video.checking ? 1 : video.available ? 3
                                                                                      : video.checked ? 2 : 0

    signal doScreenshot
    signal doManualScreenshot
    signal doPageshot
    signal doCrawl
    signal doPage
    signal doFrame

    objectName: "captureOptions"
    panelName: "captureMenuPanel"
    viewportName: "captureMenuViewport"
    rectWidth: 175
    corridorDepth: 120
    corridorHalfHeight: 20
    labelWidths: {
        const font = measure.font
        const texts = actionTexts.concat(videoTexts)
        const widths = []
        for (let i = 0; i < texts.length; ++i) {
            const lines = texts[i].split(/\r\n|\r|\n/)
            for (let j = 0; j < lines.length; ++j)
                widths.push(measure.advanceWidth(lines[j]))
        }
        return widths
    }

    FontMetrics {
        id: measure
        font.pixelSize: 12
    }

    function traceElementMenu(stage, state) {
        try {
            window.traceElementStage(stage, 0, state || {})
        } catch (error) {
            // Diagnostics never affect the menu.
        }
    }

    function currentView() {
        try {
            return browser && typeof browser.currentTab === "function" ? browser.currentTab() : null
        } catch (error) {
            return null
        }
    }

    function menuDiscoveryCurrent(view, generation, url) {
        try {
            return menu.visible && generation === discoveryGeneration && currentView() === view
                    && String(view.url) === url
        } catch (error) {
            return false
        }
    }

    function isAutoScrollDimmed(kind) {
        return discoveryPending || (kind === "page" && autoScrollRecommendation === "element")
                || (kind === "element" && !elementAvailable)
    }

    function autoScrollButtonColor(selected, dimmed) {
        return selected ? "#284A79" : "#142A4B"
    }

    function autoScrollContentColor(selected, pressed, dimmed) {
        if (pressed || selected)
            return dimmed ? "#8EA0B8" : "#F9C712"
        return dimmed ? "#52647D" : "#D8E5F7"
    }

    function autoScrollRecommendationScript() {
        return "(function () {\n"
                + "  var root = document.documentElement;\n"
                + "  var vw = Math.max(root ? root.clientWidth || 0 : 0, window.innerWidth || 0);\n"
                + "  var vh = Math.max(root ? root.clientHeight || 0 : 0, window.innerHeight || 0);\n"
                + "  var area = Math.max(1, vw * vh);\n"
                + "  function visible(r) { return !!r && r.width >= 80 && r.height >= 80 && r.bottom > 0 && r.right > 0 && r.top < vh && r.left < vw; }\n"
                + "  var scroller = document.scrollingElement || document.documentElement;\n"
                + "  var pageScrollable = !!scroller && scroller.scrollHeight - scroller.clientHeight >= 150;\n"
                + "  function zIndex(node) { var z = parseInt(getComputedStyle(node).zIndex, 10); return isNaN(z) ? 0 : z; }\n"
                + "  function lifted(node) {\n"
                + "    var highest = 0;\n"
                + "    for (var n = node; n && n !== n.ownerDocument.body && n.nodeType === 1; n = n.parentElement) {\n"
                + "      var style = getComputedStyle(n);\n"
                + "      if (style.position === 'fixed' || style.position === 'sticky') return true;\n"
                + "      highest = Math.max(highest, zIndex(n));\n"
                + "    }\n"
                + "    return highest >= 10;\n"
                + "  }\n"
                + "  function overlay(element) {\n"
                + "    try {\n"
                + "      for (var n = element; n && n.nodeType === 1 && n !== n.ownerDocument.body; n = n.parentElement) {\n"
                + "        var r = n.getBoundingClientRect();\n"
                + "        if (visible(r) && r.width >= vw / 2 && r.width * r.height >= area / 2 && lifted(n)) return true;\n"
                + "      }\n"
                + "    } catch (e) {}\n"
                + "    return false;\n"
                + "  }\n"
                + "  var elements = typeof collectedDivs !== 'undefined' && Array.isArray(collectedDivs) ? collectedDivs : [];\n"
                + "  var hasOverlay = false;\n"
                + "  for (var i = 0; i < elements.length; ++i) if (overlay(elements[i])) { hasOverlay = true; break; }\n"
                + "  var recommendation = hasOverlay ? 'element' : !pageScrollable && elements.length > 0 ? 'element' : elements.length === 0 ? 'page' : 'neutral';\n"
                + "  return { recommendation: recommendation, pageScrollable: pageScrollable, scrollableElementCount: elements.length, hasOverlayScrollableElement: hasOverlay };\n"
                + "})()"
    }

    function discoveryFailed(view, generation, url) {
        if (!menuDiscoveryCurrent(view, generation, url))
            return
        autoScrollRecommendation = "neutral"
        facebookModalDetected = false
        elementAvailable = false
        discoveryPending = false
    }

    function updateAutoScrollRecommendation() {
        autoScrollRecommendation = "neutral"
        facebookModalDetected = false
        elementAvailable = false
        discoveryPending = true
        discoveryGeneration += 1
        const generation = discoveryGeneration
        let view = null
        let url = ""
        try {
            view = currentView()
            url = view && view.url !== undefined && view.url !== null ? String(view.url) : ""
        } catch (error) {
            view = null
        }
        if (!view || url === "") {
            discoveryPending = false
            return
        }
        const modalHost = ScrollableDiscovery.modalUrlState(url) === true
        const recommendationPass = function (count) {
            try {
                view.runJavaScript(autoScrollRecommendationScript(), 42, function (result) {
                    if (!menuDiscoveryCurrent(view, generation, url))
                        return
                    discoveryPending = false
                    if (!result || ["neutral", "page", "element"].indexOf(result.recommendation) < 0) {
                        autoScrollRecommendation = "neutral"
                        return
                    }
                    autoScrollRecommendation = result.recommendation
                    console.debug("autoscroll recommendation", result.recommendation, "elements", count,
                                  "pageScrollable", result.pageScrollable, "overlay",
                                  result.hasOverlayScrollableElement)
                })
            } catch (error) {
                autoScrollRecommendation = "neutral"
                discoveryPending = false
            }
        }
        const filterPass = function () {
            try {
                view.runJavaScript(ScrollableDiscovery.script(kalvent.forensics.getScrollableDivFilterScript()), 42,
                                   function (answer) {
                                       if (!menuDiscoveryCurrent(view, generation, url))
                                           return
                                       const scan = ScrollableDiscovery.decodeScan(answer)
                                       traceElementMenu("scan-filtered", {
                                                            filterDefined: answer !== undefined && answer !== null,
                                                            filterArray: scan !== null,
                                                            filterCount: scan ? scan.elements.length : 0
                                                        })
                                       ScrollableDiscovery.traceScan(scan, "filter", traceElementMenu)
                                       if (!scan) {
                                           discoveryFailed(view, generation, url)
                                           return
                                       }
                                       if (modalHost && scan.context)
                                           facebookModalDetected = scan.context.facebookModal
                                       const count = scan.elements.length
                                       elementAvailable = count > 0 || facebookModalDetected
                                       if (facebookModalDetected) {
                                           autoScrollRecommendation = "element"
                                           discoveryPending = false
                                           return
                                       }
                                       if (count === 0) {
                                           autoScrollRecommendation = "page"
                                           discoveryPending = false
                                           console.debug("autoscroll recommendation", "page", "elements", 0)
                                           return
                                       }
                                       recommendationPass(count)
                                   })
            } catch (error) {
                discoveryFailed(view, generation, url)
            }
        }
        const rawPass = function () {
            try {
                view.runJavaScript(ScrollableDiscovery.script(kalvent.forensics.getDivsScript()), 42,
                                   function (answer) {
                                       if (!menuDiscoveryCurrent(view, generation, url))
                                           return
                                       const scan = ScrollableDiscovery.decodeScan(answer)
                                       traceElementMenu("scan-raw", {
                                                            rawDefined: answer !== undefined && answer !== null,
                                                            rawArray: scan !== null,
                                                            rawCount: scan ? scan.elements.length : 0
                                                        })
                                       ScrollableDiscovery.traceScan(scan, "raw", traceElementMenu)
                                       if (!scan) {
                                           discoveryFailed(view, generation, url)
                                           return
                                       }
                                       if (modalHost && scan.context)
                                           facebookModalDetected = scan.context.facebookModal
                                       filterPass()
                                   })
            } catch (error) {
                discoveryFailed(view, generation, url)
            }
        }
        if (!modalHost) {
            rawPass()
            return
        }
        try {
            view.runJavaScript(kalvent.forensics.getFacebookModalContextScript(), 42, function (answer) {
                if (!menuDiscoveryCurrent(view, generation, url))
                    return
                const context = ScrollableDiscovery.decodeFacebookModalContext(answer)
                if (!context) {
                    discoveryFailed(view, generation, url)
                    return
                }
                if (context.active) {
                    facebookModalDetected = true
                    elementAvailable = true
                    autoScrollRecommendation = "element"
                    discoveryPending = false
                    return
                }
                rawPass()
            })
        } catch (error) {
            discoveryFailed(view, generation, url)
        }
    }

    function secondView() {
        return kalvent.isDualShown && splitBrowser ? splitBrowser.currentTab() : null
    }

    function downloadVideo() {
        const left = currentView()
        const right = secondView()
        kalvent.userAction("User pressed download video ", left, right)
        kalvent.downloadVideo(grid, left, right ? right : 0)
    }

    function videoClicked() {
        if (!currentTabItem || !video || video.checking)
            return
        if (video.available) {
            menu.visible = false
            if (typeof menu.askForEvidenceComment === "function")
                menu.askForEvidenceComment(downloadVideo)
            else
                downloadVideo()
            return
        }
        if (video.checked)
            return
        kalvent.userAction("User pressed check video ", currentView(), secondView())
        video.checked = true
        // The check asks the site as the page's own requests do.
        video.userAgent = kalvent.siteUserAgent(currentTabItem, String(currentTabItem.url))
        video.check(kalvent.cookieExporter, String(currentTabItem.url))
    }

    function hideAndEmit(signalName) {
        menu.visible = false
        menu[signalName]()
    }

    onVisibleChanged: {
        discoveryGeneration += 1
        facebookModalDetected = false
        elementAvailable = false
        discoveryPending = false
        traceElementMenu(visible ? "menu-opened" : "menu-closed", {})
        if (visible)
            updateAutoScrollRecommendation()
        else
            autoScrollRecommendation = "neutral"
    }

    // A row whose option is unavailable (the row or its pointer disabled) says why.
    component ToolTipRow: MenuRow {
        id: toolTipRow
        property string toolTipText: ""
        property string disabledToolTipText: ""
        readonly property bool available: enabled && mouseArea.enabled
        HoverHandler {
            id: rowHover
        }
        RRToolTip {
            id: rowTip
            text: toolTipRow.available ? toolTipRow.toolTipText : toolTipRow.disabledToolTipText
            below: true
            visible: toolTipRow.available ? toolTipRow.mouseArea.containsMouse
                                          : toolTipRow.disabledToolTipText !== ""
                                            && (rowHover.hovered || rowTip.hoveredWhileDisabled)
        }
    }

    ToolTipRow {
        labelName: "captureLabel0"
        text: menu.actionTexts[0]
        iconSource: menu.imageScreenshotPath
        toolTipText: qsTr("Take a picture of the current app window\nShortcut: Ctrl+Alt+S")
        labelAlignment: Text.AlignHCenter
        onClicked: menu.hideAndEmit("doScreenshot")
    }
    ToolTipRow {
        labelName: "captureLabel1"
        text: menu.actionTexts[1]
        iconSource: menu.imageManualScreenshotPath
        toolTipText: qsTr("Select a custom area of the app window to capture\nShortcut: Ctrl+Alt+R")
        labelAlignment: Text.AlignHCenter
        onClicked: menu.hideAndEmit("doManualScreenshot")
    }
    ToolTipRow {
        labelName: "captureLabel2"
        text: menu.actionTexts[2]
        iconSource: menu.imagePageShotPath
        toolTipText: qsTr("Capture the page from the top to the current scroll position\nShortcut: Ctrl+Alt+P")
        labelAlignment: Text.AlignHCenter
        onClicked: menu.hideAndEmit("doPageshot")
    }
    ToolTipRow {
        id: pageRow
        readonly property bool dimmed: menu.isAutoScrollDimmed("page")
        labelName: "captureLabel3"
        text: menu.actionTexts[3]
        iconSource: menu.imagePagePath
        toolTipText: qsTr("Automatically scroll and capture the full page until the end\nShortcut: Ctrl+Alt+A")
        labelAlignment: Text.AlignHCenter
        mouseArea.objectName: "capturePageMouse"
        iconItem.objectName: "capturePageIconTint"
        mouseArea.enabled: !menu.discoveryPending && !menu.facebookModalDetected
        disabledToolTipText: menu.discoveryPending ? menu.discoveryPendingReason
                                                   : qsTr("A dialog covers the page: capture it with Autoscroll Element.")
        backgroundColor: menu.autoScrollButtonColor(selected, dimmed)
        iconColor: menu.autoScrollContentColor(selected, pressed, !mouseArea.enabled)
        labelColor: menu.autoScrollContentColor(selected, pressed, dimmed || !mouseArea.enabled)
        onClicked: menu.hideAndEmit("doPage")
    }
    ToolTipRow {
        id: elementRow
        readonly property bool dimmed: menu.isAutoScrollDimmed("element")
        labelName: "captureLabel4"
        text: menu.actionTexts[4]
        iconSource: menu.imageFramePath
        toolTipText: qsTr("Automatically scroll and capture the full content of a scrollable element\nShortcut: Ctrl+Alt+E")
        labelAlignment: Text.AlignHCenter
        mouseArea.objectName: "captureElementMouse"
        iconItem.objectName: "captureElementIconTint"
        mouseArea.enabled: !menu.discoveryPending && menu.elementAvailable
        disabledToolTipText: menu.discoveryPending ? menu.discoveryPendingReason
                                                   : qsTr("The page has no scrollable element to capture.")
        backgroundColor: menu.autoScrollButtonColor(selected, dimmed)
        iconColor: menu.autoScrollContentColor(selected, pressed, !mouseArea.enabled)
        labelColor: menu.autoScrollContentColor(selected, pressed, dimmed || !mouseArea.enabled)
        onClicked: {
            menu.traceElementMenu("menu-click", {})
            menu.hideAndEmit("doFrame")
        }
    }
    ToolTipRow {
        labelName: "captureLabel5"
        text: menu.actionTexts[5]
        iconSource: menu.imageCrawlerPath
        toolTipText: qsTr("Capture pageshots of all links on the current page that belong to the same domain\nShortcut: Ctrl+Alt+W")
        labelAlignment: Text.AlignHCenter
        onClicked: menu.hideAndEmit("doCrawl")
    }
    ToolTipRow {
        objectName: "captureVideoRow"
        labelName: "captureLabel6"
        text: menu.videoTexts[menu.videoState]
        iconSource: menu.imageVideoPath
        toolTipText: [qsTr("Check whether the current page contains a downloadable video"),
            qsTr("Checking whether the current page contains a downloadable video"),
            qsTr("No downloadable video was found on the current page"),
            qsTr("Download the video found on the current page")][menu.videoState]
        labelAlignment: Text.AlignHCenter
        enabled: typeof config === "undefined" || !config || !config.i2pEnabled
        disabledToolTipText: qsTr("Videos are not checked or downloaded over I2P.")
        onClicked: menu.videoClicked()
    }
}
