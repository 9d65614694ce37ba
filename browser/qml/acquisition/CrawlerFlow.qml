import QtQml

// The web crawler of the acquisition view: the mode dialog, the start through
// the point picker or the page's same-site links, and the click step of the
// multipage modes. The crawl itself is the crawler's and the controller's
// (each stored page shot moves it on); a web tab takes the next page shot when
// a crawled page arrives. Declared in the view, whose window, browser,
// splitBrowser, grid, captureOptions and elementPicker it reaches by scope.
QtObject {
    id: flow

    // Answers the page's links as full addresses: resolved against the site's
    // origin, without fragments, mail links or repeats, in document order.
    readonly property string linkScript: "(function () {\n"
        + "  var seen = {}; var links = [];\n"
        + "  var anchors = document.querySelectorAll('a[href]');\n"
        + "  for (var i = 0; i < anchors.length; ++i) {\n"
        + "    var link;\n"
        + "    try { link = new URL(anchors[i].getAttribute('href'), location.origin); } catch (e) { continue; }\n"
        + "    if (link.protocol === 'mailto:' || link.host === '') continue;\n"
        + "    link.hash = '';\n"
        + "    var address = link.href;\n"
        + "    if (seen[address]) continue;\n"
        + "    seen[address] = true; links.push(address);\n"
        + "  }\n"
        + "  return links;\n"
        + "})()"

    function secondView() {
        return kalvent.isDualShown ? (splitBrowser.currentTab() || null) : null
    }

    // After the button's row, a crawl that does not begin says why.
    function notStarted(reason) {
        kalvent.crawlNotStarted(reason, browser.currentTab() || null)
    }

    function crawl() {
        if (kalvent.isBusy || captureOptions.inAction)
            return
        captureOptions.inAction = true
        kalvent.userAction("User pressed Web Crawler", browser.currentTab() || null, secondView())
        const component = Qt.createComponent("qrc:/CrawlerOptions.qml")
        const dialog = component.status === Component.Ready ? component.createObject(window) : null
        if (!dialog) {
            console.warn("Cannot open the crawler options:", component.errorString())
            captureOptions.inAction = false
            notStarted("options-unavailable")
            return
        }
        const pageRequest = window.pageAutoscrollRequest
        const elementAttempt = window.elementAutoscrollAttempt
        const outdated = function () {
            return pageRequest !== window.pageAutoscrollRequest || elementAttempt !== window.elementAutoscrollAttempt
        }
        let accepted = false
        dialog.ok.connect(function () {
            if (!outdated())
                accepted = true
        })
        dialog.closed.connect(function () {
            dialog.destroy()
            if (outdated()) {
                notStarted("other-capture")
                return
            }
            if (!accepted) {
                captureOptions.inAction = false
                notStarted("options-cancelled")
                return
            }
            captureOptions.askForEvidenceComment(function () {
                const current = browser.currentTab()
                if (!current) {
                    captureOptions.inAction = false
                    captureOptions.setEvidenceComment("")
                    notStarted("no-page")
                    return
                }
                const timer = captureOptions.crawlTimer
                if (kalvent.crawler.isClicker) {
                    elementPicker.crawlTimer = timer
                    elementPicker.webView = current
                    elementPicker.visible = true
                    return
                }
                collectUrls(function () {
                    timer.canceled = false
                    timer.start()
                })
            }, 0, function () {
                notStarted("comment-cancelled")
            })
        })
        dialog.open()
    }

    // The crawl timer fired: the pick or the collected links start the crawl.
    function startCrawl(timer) {
        elementPicker.visible = false
        const current = browser.currentTab()
        if (timer.canceled || !current) {
            captureOptions.inAction = false
            captureOptions.setEvidenceComment("")
            notStarted(timer.canceled ? "nothing-picked" : "no-page")
            return
        }
        const address = String(current.url)
        kalvent.crawler.currentUrl = address
        kalvent.crawler.addVisitedUrl(address)
        if (kalvent.crawler.isClicker)
            kalvent.crawler.click(address, timer.className, timer.text)
        else
            kalvent.crawler.crawl(address)
        const right = secondView()
        kalvent.pageshot(current, right ? right : 0, grid, 2, false)
        captureOptions.inAction = false
    }

    // The same-site links of the current tab go to the crawler's queue.
    function collectUrls(done) {
        if (kalvent.crawler.isClicker && !kalvent.crawler.collectUrls) {
            done()
            return
        }
        const view = browser.currentTab()
        if (!view) {
            kalvent.crawler.addUrls([])
            done()
            return
        }
        const page = String(view.url)
        try {
            view.runJavaScript(linkScript, function (answer) {
                kalvent.crawler.addUrls(Array.isArray(answer) ? kalvent.crawler.sameSiteLinks(page, answer) : [])
                done()
            })
        } catch (error) {
            kalvent.crawler.addUrls([])
            done()
        }
    }

    // Clicks every element carrying all the picked classes whose trimmed text
    // is the picked text; true when it clicked one. The texts are embedded as
    // JSON string literals, whatever they hold.
    function clickScript(className, text) {
        return "(function () {\n"
                + "  try {\n"
                + "    var classes = " + JSON.stringify(String(className)) + ".trim().split(/\\s+/);\n"
                + "    var text = " + JSON.stringify(String(text)) + ";\n"
                + "    var selector = classes.filter(function (c) { return c !== ''; })"
                + ".map(function (c) { return '.' + c; }).join('');\n"
                + "    var elements = document.querySelectorAll(selector);\n"
                + "    var clicked = false;\n"
                + "    for (var i = 0; i < elements.length; ++i) {\n"
                + "      var shown = typeof elements[i].innerText === 'string' ? elements[i].innerText.trim() : '';\n"
                + "      if (shown === text) { elements[i].click(); clicked = true; }\n"
                + "    }\n"
                + "    return clicked;\n"
                + "  } catch (e) { return false; }\n"
                + "})()"
    }

    function crawlClicker(className, text) {
        const script = clickScript(className, text)
        collectUrls(function () {
            kalvent.crawler.isWaiting = true
            const view = browser.currentTab()
            const nothingClicked = function () {
                kalvent.crawler.isWaiting = false
                kalvent.crawler.finishClicker()
            }
            if (!view) {
                nothingClicked()
                return
            }
            try {
                view.runJavaScript(script, function (answer) {
                    if (answer !== true)
                        nothingClicked()
                })
            } catch (error) {
                nothingClicked()
            }
        })
    }
}
