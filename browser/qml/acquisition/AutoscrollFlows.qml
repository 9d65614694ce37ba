import QtQml
import "ScrollableDiscovery.js" as ScrollableDiscovery

// The page and element autoscroll flows of the acquisition view: the post
// dialog probe, the options, the two-phase scan, the area chooser and the hand
// over to the controller and the capture engine. Every asynchronous step keeps
// the request or attempt number it started with and drops itself once a newer
// one is current; every exit of a run clears the capture menu's inAction and
// the comment it handed over. Declared in the view, whose window, browser,
// splitBrowser, grid, hostWindow, captureOptions and frameSelect it reaches by
// scope; the view's functions of the same names call it.
QtObject {
    id: flows

    function splitView() {
        return kalvent.isDualShown ? (splitBrowser.currentTab() || null) : null
    }

    // Ends a run: the capture menu is free and the comment it took is dropped.
    function endRun() {
        captureOptions.inAction = false
        captureOptions.setEvidenceComment("")
    }

    function openOptions(properties) {
        const component = Qt.createComponent("qrc:/PageShotOptions.qml")
        if (component.status !== Component.Ready) {
            console.warn("Cannot open the page-shot options:", component.errorString())
            return null
        }
        return component.createObject(window, properties)
    }

    // --- Page autoscroll ---

    function viewUrl(view) {
        try {
            if (!view || view.url === undefined || view.url === null)
                return null
            return String(view.url)
        } catch (error) {
            return null
        }
    }

    function viewsCurrent(leftView, rightView, leftUrl, rightUrl) {
        try {
            if (!leftView || leftUrl === null)
                return false
            if (browser.currentTab() !== leftView || String(leftView.url) !== leftUrl)
                return false
            if (splitView() !== (rightView || null))
                return false
            return !rightView || (rightUrl !== null && String(rightView.url) === rightUrl)
        } catch (error) {
            return false
        }
    }

    function ensureAllowed(leftView, rightView, callback) {
        window.pageAutoscrollRequest += 1
        const request = window.pageAutoscrollRequest
        const leftUrl = viewUrl(leftView)
        const rightUrl = rightView ? viewUrl(rightView) : null
        const views = rightView && rightView !== leftView ? [leftView, rightView] : [leftView]
        let finished = false
        const outdated = function () {
            return window.pageAutoscrollRequest !== request
        }
        const finish = function (allowed) {
            if (finished || outdated())
                return
            finished = true
            callback(allowed)
        }
        const step = function (i) {
            if (finished || outdated())
                return
            if (!viewsCurrent(leftView, rightView, leftUrl, rightUrl)) {
                finish(false)
                return
            }
            if (i === views.length) {
                finish(true)
                return
            }
            if (ScrollableDiscovery.modalUrlState(viewUrl(views[i])) !== true) {
                step(i + 1)
                return
            }
            try {
                views[i].runJavaScript(kalvent.forensics.getFacebookModalContextScript(), 42, function (answer) {
                    if (finished || outdated())
                        return
                    if (!viewsCurrent(leftView, rightView, leftUrl, rightUrl)) {
                        finish(false)
                        return
                    }
                    const context = ScrollableDiscovery.decodeFacebookModalContext(answer)
                    if (!context || context.active) {
                        finish(false)
                        return
                    }
                    step(i + 1)
                })
            } catch (error) {
                finish(false)
            }
        }
        step(0)
    }

    // The capture menu's "Autoscroll Page" and Ctrl+Alt+A.
    function page() {
        if (kalvent.isBusy || captureOptions.inAction)
            return
        captureOptions.inAction = true
        const leftView = browser.currentTab() || null
        const rightView = splitView()
        const leftUrl = viewUrl(leftView)
        const rightUrl = rightView ? viewUrl(rightView) : null
        kalvent.userAction("User pressed Page Auto-scroll", leftView, rightView)
        ensureAllowed(leftView, rightView, function (allowed) {
            if (!allowed) {
                captureOptions.inAction = false
                return
            }
            let dialog = null
            try {
                dialog = openOptions({
                                         commentEnabled: kalvent.forensics.canExpandComment(leftUrl),
                                         scrollDirectionEnabled: false,
                                         downloadsEnabled: kalvent.forensics.canDownload(leftUrl)
                                     })
            } catch (error) {
                dialog = null
            }
            if (!dialog) {
                captureOptions.inAction = false
                return
            }
            const request = window.pageAutoscrollRequest
            let options = null
            dialog.ok.connect(function (pageshot, source, expand, download, scrollDir) {
                if (window.pageAutoscrollRequest !== request)
                    return
                if (!viewsCurrent(leftView, rightView, leftUrl, rightUrl)) {
                    captureOptions.inAction = false
                    return
                }
                options = [pageshot, source, expand, download, scrollDir]
                kalvent.recordAutoscrollOptions(leftView, rightView, false, false, pageshot, source, expand, download,
                                                scrollDir)
            })
            dialog.closed.connect(function () {
                dialog.destroy()
                if (window.pageAutoscrollRequest !== request)
                    return
                if (!options) {
                    captureOptions.inAction = false
                    window.pageAutoscrollRequest += 1
                    return
                }
                if (!viewsCurrent(leftView, rightView, leftUrl, rightUrl)) {
                    captureOptions.inAction = false
                    return
                }
                captureOptions.askForEvidenceComment(function () {
                    if (window.pageAutoscrollRequest !== request)
                        return
                    if (!viewsCurrent(leftView, rightView, leftUrl, rightUrl)) {
                        endRun()
                        return
                    }
                    startPage(leftView, rightView, options[0], options[1], options[2], options[3], options[4])
                })
            })
            dialog.open()
        })
    }

    function startPage(leftView, rightView, pageshot, source, expand, download, scrollDir) {
        const leftUrl = viewUrl(leftView)
        const rightUrl = rightView ? viewUrl(rightView) : null
        ensureAllowed(leftView, rightView, function (allowed) {
            if (!allowed) {
                endRun()
                return
            }
            const request = window.pageAutoscrollRequest
            kalvent.forensics.setAutoScrollParameters(pageshot, source, expand, false, download, scrollDir)
            kalvent.forensics.justScroll = 0
            kalvent.prepareAutoscrollCapture(leftView, rightView, grid, function (ready) {
                const outdated = window.pageAutoscrollRequest !== request
                if (ready && (outdated || !viewsCurrent(leftView, rightView, leftUrl, rightUrl))) {
                    // The controller holds the capture prepared: it is handed back.
                    kalvent.abandonCapture()
                }
                if (outdated)
                    return
                if (!ready || !viewsCurrent(leftView, rightView, leftUrl, rightUrl)) {
                    endRun()
                    return
                }
                // The preparation can last long enough for a post dialog to open.
                ensureAllowed(leftView, rightView, function (stillAllowed) {
                    if (!stillAllowed) {
                        kalvent.abandonCapture()
                        endRun()
                        return
                    }
                    window.openPageShotProgress()
                    captureOptions.inAction = false
                    kalvent.forensics.fullPageshot(leftView, rightView, grid)
                })
            })
        })
    }

    // --- Element autoscroll ---

    function trace(stage, attempt, state) {
        window.traceElementStage(stage, attempt, state)
    }

    function beginElement(entry) {
        window.elementAutoscrollCounter += 1
        const attempt = window.elementAutoscrollCounter
        trace("frame-requested", attempt, {
                  entry: entry || 0,
                  qmlBusy: kalvent.isBusy,
                  inAction: captureOptions.inAction,
                  modalCount: window.modalProgressPopupCount
              })
        return attempt
    }

    // The capture menu's "Autoscroll Element" (entry 1) and Ctrl+Alt+E (entry 2).
    function frame(entry) {
        const attempt = beginElement(entry)
        if (kalvent.isBusy || captureOptions.inAction) {
            trace("guard-rejected", attempt, {qmlBusy: kalvent.isBusy, inAction: captureOptions.inAction})
            return
        }
        window.elementAutoscrollAttempt = attempt
        captureOptions.inAction = true
        kalvent.userAction("User pressed Frame Auto-scroll", browser.currentTab() || null, splitView())
        captureOptions.askForEvidenceComment(function () {
            doElementScroll(false, attempt)
        }, attempt)
    }

    function doElementScroll(justScroll, attempt) {
        trace("scroll-entry", attempt, {justScroll: justScroll})
        const leftView = browser.currentTab() || null
        const rightView = splitView()
        kalvent.preparePageCapture(leftView, rightView, function (ready) {
            const tabMatch = !!leftView && browser.currentTab() === leftView
            trace("scroll-prepared", attempt, {ready: ready, tabMatch: tabMatch})
            if (!ready || !tabMatch) {
                endRun()
                return
            }
            findElements(leftView, justScroll, attempt)
        }, attempt)
    }

    function findElements(view, justScroll, attempt) {
        trace("scan-started", attempt, {})
        frameSelect.clearModel()
        window.scrollDiscoveryRequest += 1
        const request = window.scrollDiscoveryRequest
        const current = function () {
            const tabMatch = browser.currentTab() === view
            if (request === window.scrollDiscoveryRequest && attempt === window.elementAutoscrollAttempt && tabMatch)
                return true
            trace("scan-tab-rejected", attempt, {tabMatch: tabMatch})
            if (request === window.scrollDiscoveryRequest && attempt === window.elementAutoscrollAttempt)
                endRun()
            return false
        }
        const tracer = function (stage, state) {
            trace(stage, attempt, state)
        }
        const filterPhase = function () {
            view.runJavaScript(ScrollableDiscovery.script(kalvent.forensics.getScrollableDivFilterScript()), 42,
                               function (answer) {
                                   if (!current())
                                       return
                                   const scan = ScrollableDiscovery.decodeScan(answer)
                                   trace("scan-filtered", attempt, {
                                             filterDefined: answer !== undefined && answer !== null,
                                             filterArray: scan !== null,
                                             filterCount: scan ? scan.elements.length : 0
                                         })
                                   ScrollableDiscovery.traceScan(scan, "filter", tracer)
                                   if (!scan) {
                                       endRun()
                                       return
                                   }
                                   scanned(scan.elements, view, justScroll, attempt)
                               })
        }
        try {
            view.runJavaScript(ScrollableDiscovery.script(kalvent.forensics.getDivsScript()), 42, function (answer) {
                if (!current())
                    return
                const scan = ScrollableDiscovery.decodeScan(answer)
                trace("scan-raw", attempt, {
                          rawDefined: answer !== undefined && answer !== null,
                          rawArray: scan !== null,
                          rawCount: scan ? scan.elements.length : 0
                      })
                ScrollableDiscovery.traceScan(scan, "raw", tracer)
                if (!scan) {
                    endRun()
                    return
                }
                try {
                    filterPhase()
                } catch (error) {
                    endRun()
                }
            })
        } catch (error) {
            endRun()
        }
    }

    function scanned(elements, view, justScroll, attempt) {
        if (elements.length === 0) {
            const box = window.showMessage(qsTr("No Scrollable elements found on this page."))
            trace("no-elements-opened", attempt, {})
            const closed = function () {
                trace("no-elements-closed", attempt, {})
                endRun()
            }
            if (box)
                box.closed.connect(closed)
            else
                closed()
            return
        }
        const unsupported = kalvent.unsupportedWebClient
        const address = viewUrl(browser.currentTab())
        if (unsupported && address && address.indexOf(unsupported) === 0) {
            const box = window.showMessage(qsTr("You are accessing an unsupported version of Telegram Web for autoscroll.\nPlease change to A version of Telegram and proceed with the acquisition."))
            const switched = function () {
                const tab = browser.currentTab()
                if (tab)
                    tab.url = address.replace("/k/", "/")
                proceed(elements, justScroll, view, attempt)
            }
            if (box)
                box.ok.connect(switched)
            else
                switched()
            return
        }
        proceed(elements, justScroll, view, attempt)
    }

    function proceed(result, justScroll, view, attempt) {
        const origin = view.mapToItem(window, 0, 0)
        const optionsPageRequest = window.pageAutoscrollRequest
        const address = viewUrl(browser.currentTab())
        let dialog = null
        try {
            dialog = openOptions({
                                     commentEnabled: kalvent.forensics.canExpandComment(address),
                                     scrollDirectionEnabled: true,
                                     downloadsEnabled: kalvent.forensics.canDownload(address),
                                     justScroll: justScroll
                                 })
        } catch (error) {
            dialog = null
        }
        if (!dialog) {
            endRun()
            return
        }
        const outdated = function () {
            return attempt !== window.elementAutoscrollAttempt || optionsPageRequest !== window.pageAutoscrollRequest
        }
        let options = null
        dialog.ok.connect(function (pageshot, source, expand, download, scrollDir) {
            const tabMatch = browser.currentTab() === view
            trace("options-accepted", attempt, {tabMatch: tabMatch})
            if (outdated())
                return
            if (!tabMatch) {
                trace("options-tab-rejected", attempt, {tabMatch: false})
                return
            }
            kalvent.recordAutoscrollOptions(view, splitView(), true, justScroll, pageshot, source, expand, download,
                                            scrollDir)
            options = [pageshot, source, expand, download, scrollDir]
        })
        dialog.closed.connect(function () {
            trace("options-closed", attempt, {})
            dialog.destroy()
            if (outdated())
                return
            if (!options || browser.currentTab() !== view) {
                endRun()
                return
            }
            kalvent.forensics.setAutoScrollParameters(options[0], options[1], options[2], true, options[3], options[4])
            kalvent.forensics.justScroll = justScroll ? 1 : 0
            const right = origin.x + view.width
            const bottom = origin.y + view.height
            const records = []
            for (let i = 0; i < result.length; ++i) {
                const element = result[i]
                if (element.x < 0 || element.y < 0)
                    continue
                const rectX = origin.x + element.x
                const rectY = origin.y + element.y
                const width = rectX + element.width > right ? right - rectX : element.width
                const height = rectY + element.height > bottom ? bottom - rectY : element.height
                records.push({
                                 rectX: rectX,
                                 rectY: rectY,
                                 rectWidth: width,
                                 rectHeight: height,
                                 area: width * height,
                                 rawx: element.x,
                                 rawy: element.y,
                                 i: element.index,
                                 className: String(element.className === undefined ? "" : element.className)
                             })
            }
            frameSelect.sortAndSet(records)
            frameSelect.captureView = view
            frameSelect.diagnosticAttempt = attempt
            frameSelect.optionsPageRequest = optionsPageRequest
            frameSelect.visible = true
            trace("picker-shown", attempt, {pickerCount: records.length})
        })
        dialog.open()
        trace("options-opened", attempt, {})
    }

    // The chooser's area was clicked.
    function areaChosen(x, y, w, h, index, className) {
        const attempt = frameSelect.diagnosticAttempt
        trace("picker-selection", attempt, {index: index})
        const view = frameSelect.captureView
        if (!view || browser.currentTab() !== view) {
            trace("picker-missing-tab", attempt, {hasLeft: !!view, tabMatch: !!view && browser.currentTab() === view})
            return
        }
        frameSelect.acceptedSelection = true
        // Areas measured at another zoom are stale: prepared, scanned and chosen again.
        if (Math.abs(view.zoomFactor - 1.0) >= 0.000001) {
            trace("picker-reselection", attempt, {zoom: view.zoomFactor})
            doElementScroll(kalvent.forensics.justScroll !== 0, attempt)
            return
        }
        startElementCapture(view, splitView(), x, y, w, h, index, className, attempt)
    }

    // The chooser hid itself without a choice: the attempt ends unless outdated.
    function chooserDismissed() {
        if (frameSelect.acceptedSelection || frameSelect.diagnosticAttempt !== window.elementAutoscrollAttempt
                || frameSelect.optionsPageRequest !== window.pageAutoscrollRequest || kalvent.isBusy)
            return
        endRun()
    }

    function startElementCapture(leftView, rightView, x, y, w, h, index, className, attempt) {
        window.elementAutoscrollRunningAttempt = attempt
        window.divX = x
        window.divY = y
        window.divW = w
        window.divH = h
        window.openPageShotProgressForAttempt(attempt)
        const screenshotSet = kalvent.forensics.justScroll === 0
        if (screenshotSet)
            kalvent.isScreenshot = true
        kalvent.isBusy = true
        if (attempt === window.elementAutoscrollAttempt)
            captureOptions.inAction = false
        kalvent.busyText = qsTranslate("Kalvent", "Taking\nFull Pageshot")
        kalvent.forensics.setDivScrollInfo(leftView, rightView, grid, hostWindow, window.divX, window.divY,
                                           window.divW, window.divH)
        trace("capture-dispatch", attempt, {index: index})
        let dispatching = true
        kalvent.prepareAutoscrollCapture(leftView, rightView, grid, function (ready) {
            trace("picker-prepared", attempt, {ready: ready})
            if (ready) {
                kalvent.forensics.goScrollDiv(index, className)
                return
            }
            endRun()
            if (window.pageShotProgress && window.pageShotProgressAttempt === attempt)
                window.closePageShotProgress()
            // Refused at once, the controller changed nothing: the view takes
            // back what it set.
            if (dispatching) {
                if (screenshotSet)
                    kalvent.isScreenshot = false
                kalvent.isBusy = false
            }
        }, attempt)
        dispatching = false
    }
}
