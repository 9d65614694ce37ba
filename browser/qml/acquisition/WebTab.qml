import QtQuick
import Velmo.Forensics.Video 1.0
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import Qt5Compat.GraphicalEffects
import "PageAddress.js" as PageAddress

// One browsing tab of a browser side: a web view in a rounded frame, with the
// optional address and user-agent rows above it and a bubble with the address
// of a hovered link. The controller gives the view its side's profile; the view
// navigates only once the controller reports it ready (its traffic observed).
// Every address change and load goes to the chain of custody, the source of
// each page loaded outside a capture is kept, and the tab carries the steps of
// the crawler and of the automatic test run. Reaches `isSplit` of its side and
// `window`, `grid`, `changeURL`, `openAddress` and `changeUserAgent` of the view
// by scope.
StackLayout {
    id: tab

    // The view goes before its tab when the window is taken apart at the end
    // of the session: what the tab shows of it reads it only while it is there.
    readonly property string favicon: view && view.icon.toString() !== "" ? view.icon.toString()
                                                                          : "qrc:/svg/quorvex_logo.svg"
    property alias icon: view.icon
    property alias loading: view.loading
    property alias forensicsVideo: view.forensicsVideo
    property alias url: view.url
    property string initialUrl: ""
    property bool initialNavigationStarted: false
    // An address given at creation: opened once the view is ready.
    property string deferredUrl: ""
    // The tab opened a blank page of its own, which nobody asked for: until its
    // load has ended, its address change and load make no rows of the chain of
    // custody. A blank page that the page or the investigator asks for does.
    property bool ownBlankPending: false
    // The view whose page opened this tab's window; null for a tab of the
    // investigator's own.
    property var openerView: null
    // The view took over a page's window, which opens what the page asked for.
    property bool adopted: false
    // The window came from the investigator's "Open Link in New Tab".
    property bool openedFromLinkMenu: false
    property int test_index: -1
    // Shown to the investigator: the current tab of a shown side (its stack
    // keeps every tab visible to the engine).
    property bool shown: true
    property alias webEngineView: view
    property alias lifecycleState: view.lifecycleState
    property alias recommendedState: view.recommendedState
    readonly property real webContentTopInset: (addressRow.visible ? 30 : 0) + (agentRow.visible ? 30 : 0)
    readonly property string title: !view || PageAddress.isBlank(view.url) ? qsTr("New tab")
                                                                            : view.title !== "" ? view.title
                                                                                                : view.url.toString()
    readonly property string statusText: statusLabel.text
    readonly property Action closeAction: Action {
        text: qsTr("Close")
        enabled: !kalvent.isBusy
        shortcut: tab.shown ? StandardKey.Close : ""
        onTriggered: tab.closeRequested()
    }

    signal newTabRequested(var request, var opener, bool fromLinkMenu)
    signal closeRequested
    // The tab's window only carried a download: it closes.
    signal downloadCarried

    function startInitialNavigation() {
        if (!view.initialized || initialNavigationStarted || initialUrl === "")
            return
        initialNavigationStarted = true
        kalvent.logBrowserStartup(view, "initial-url-assigned", initialUrl)
        view.url = initialUrl
    }

    // The view is set up: open what the tab was created with.
    function viewReady() {
        if (view.initialized)
            return
        view.initialized = true
        startInitialNavigation()
        if (deferredUrl !== "") {
            const address = deferredUrl
            deferredUrl = ""
            if (PageAddress.isBlank(address))
                openOwnBlankPage()
            else
                view.url = address
        } else if (!adopted && initialUrl === "" && PageAddress.isBlank(view.url)
                   && view.url.toString() !== "about:blank") {
            // Nothing to open: the capture layer's marker gives way to a blank page.
            openOwnBlankPage()
        }
    }

    function openOwnBlankPage() {
        ownBlankPending = true
        view.url = "about:blank"
    }

    // Whether the view's change to or load of the address is one of the
    // session's (a row of the chain of custody): not that of the tab's own
    // blank page.
    function recorded(address) {
        return !(ownBlankPending && PageAddress.isBlank(address))
    }

    // The view takes over a window that a page opened; it has its side's
    // profile, and its traffic is captured from the window's first request.
    function adoptWindow(request) {
        adopted = true
        // The opening's row comes before the view's first address.
        kalvent.windowOpening(view, tab.openerView, request.requestedUrl.toString(), tab.openedFromLinkMenu)
        view.acceptAsNewWindow(request)
        kalvent.windowAdopted(view, tab.openerView)
        viewReady()
    }

    function refuseMessage(text) {
        const component = Qt.createComponent("qrc:/Message.qml")
        if (component.status !== Component.Ready)
            return
        const box = component.createObject(window, {message: text, objectName: "unsupportedClientMessage"})
        if (!box)
            return
        box.closed.connect(box.destroy)
        box.open()
    }

    component InfoRow: Rectangle {
        id: row

        property string text: ""
        property string iconSource: ""
        property string toolTipText: ""
        property string rowName: ""
        // The investigator may type into the field: Return or Enter hands on
        // what was typed; losing the keyboard or Escape gives the row's text back.
        property bool editable: false

        signal activated
        signal entered(string text)

        Layout.fillWidth: true
        Layout.preferredHeight: 30
        color: "#1c365e"

        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: 4
            spacing: 4

            TextField {
                id: field
                objectName: row.rowName + "Field"

                // Read or selected, the field shows its own text; otherwise the
                // text from its start, elided, whole in a tool tip.
                readonly property bool reading: activeFocus || selectionStart !== selectionEnd
                readonly property color textColor: "white"
                // What the investigator typed, shown in place of the row's text
                // until it is handed on or given up; never in a capture, whose
                // picture shows the page's own address.
                property bool edited: false
                property string typed: ""
                // The click that gave the field the keyboard selects its whole
                // text on release, unless it selected a part of it.
                property bool selectWholeOnRelease: false

                function giveUp() {
                    edited = false
                    typed = ""
                }

                Layout.fillWidth: true
                Layout.preferredHeight: 30
                text: edited && !kalvent.isBusy && !kalvent.isScreenshot ? typed : row.text
                readOnly: !row.editable || kalvent.isBusy
                selectByMouse: true
                color: reading ? textColor : "transparent"
                selectionColor: "#4A90E2"
                selectedTextColor: "#EAF2FF"
                background: Item {}
                onTextEdited: {
                    typed = text
                    edited = true
                }
                onActiveFocusChanged: {
                    if (!row.editable)
                        return
                    if (activeFocus) {
                        selectAll()
                        selectWholeOnRelease = true
                    } else {
                        giveUp()
                        selectWholeOnRelease = false
                    }
                }
                onReleased: {
                    if (selectWholeOnRelease && selectionStart === selectionEnd)
                        selectAll()
                    selectWholeOnRelease = false
                }
                onAccepted: {
                    if (!row.editable || readOnly)
                        return
                    const address = text
                    giveUp()
                    row.entered(address)
                }
                Keys.onEscapePressed: function (event) {
                    if (!row.editable || !edited) {
                        event.accepted = false
                        return
                    }
                    giveUp()
                    selectAll()
                }

                KalventText {
                    id: shownText
                    objectName: row.rowName + "Shown"
                    anchors.fill: parent
                    leftPadding: field.leftPadding
                    rightPadding: field.rightPadding
                    visible: !field.reading
                    text: field.text
                    font: field.font
                    color: field.textColor
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }

                HoverHandler {
                    id: fieldHover
                }

                RRToolTip {
                    visible: fieldHover.hovered && !field.reading && shownText.truncated
                    text: field.text
                    textFormat: Text.PlainText
                }

                ReadOnlyCopyMenu {}
            }
            ChromeIconButton {
                objectName: row.rowName + "Button"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Layout.alignment: Qt.AlignVCenter
                iconSource: row.iconSource
                iconSize: 18
                toolTipText: row.toolTipText
                enabled: !kalvent.isBusy
                onClicked: row.activated()
            }
        }
    }

    Rectangle {
        id: browserFrame
        color: "transparent"
        border.width: 0
        radius: 8
        clip: true
        layer.enabled: !kalvent.isScreenshot
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: browserFrame.width
                height: browserFrame.height
                radius: 8
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            InfoRow {
                id: addressRow
                rowName: "address"
                visible: kalvent.isURLShown
                text: view ? PageAddress.shown(view.url) : ""
                iconSource: "qrc:/svg/go.svg"
                toolTipText: qsTr("Go To URL")
                editable: true
                onActivated: changeURL(view, isSplit)
                onEntered: function (text) {
                    openAddress(view, isSplit, text)
                    view.forceActiveFocus()
                }
            }
            InfoRow {
                id: agentRow
                rowName: "userAgent"
                visible: kalvent.isUAShown
                text: isSplit ? config.lastSplitAgent : config.lastDefaultAgent
                iconSource: "qrc:/svg/user.svg"
                toolTipText: qsTr("Change user agent")
                onActivated: changeUserAgent(isSplit)
            }

            WebEngineView {
                id: view
                objectName: "webEngineView"

                property bool initialized: false
                property alias forensicsVideo: videoState

                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: !kalvent.isBusy
                settings.pdfViewerEnabled: true
                settings.pluginsEnabled: true
                settings.fullScreenSupportEnabled: true

                ForensicsVideo {
                    id: videoState
                }

                AddressTrail {
                    id: addressTrail
                }

                BrowserContextMenu {
                    id: contextMenu
                    view: tab.webEngineView
                }

                Timer {
                    id: crawlTimer
                    interval: 3000
                    // A page still loading cannot be captured: the step waits for its
                    // load, up to this many more intervals.
                    readonly property int loadWaitsAllowed: 20
                    property int loadWaits: 0
                    onTriggered: {
                        if (!kalvent.crawler.isCrawling)
                            return
                        if (kalvent.crawler.isCanceled) {
                            loadWaits = 0
                            kalvent.crawler.next()
                            return
                        }
                        if (view.loading && loadWaits < loadWaitsAllowed) {
                            loadWaits++
                            console.info("Crawl step waits for the page to load:", view.url)
                            restart()
                            return
                        }
                        loadWaits = 0
                        console.info("Crawl step after waiting:", view.url)
                        kalvent.crawler.addVisitedUrl(view.url.toString())
                        kalvent.crawler.currentUrl = view.url.toString()
                        kalvent.pageshot(view, 0, grid, 2, true)
                    }
                }

                onUrlChanged: {
                    const address = view.url.toString()
                    console.info("Address changed:", PageAddress.shown(address))
                    if (!PageAddress.isBlank(address))
                        tab.ownBlankPending = false
                    if (addressTrail.addressChanged(address) && tab.recorded(address))
                        kalvent.navigationChanged(address, isSplit, view.title, false, view)
                    if (!isSplit && view.initialized) {
                        videoState.available = false
                        videoState.checked = false
                    }
                    if (view.initialized && kalvent.crawler.isWaiting) {
                        console.info("Crawler waited for", view.url)
                        kalvent.crawler.isWaiting = false
                        crawlTimer.start()
                    }
                }

                onNavigationRequested: function (request) {
                    if (request.isMainFrame)
                        addressTrail.navigationRequested(request.url.toString())
                    if (!kalvent.canNavigate)
                        return
                    const refused = kalvent.unsupportedWebClient
                    if (refused !== "" && request.url.toString().startsWith(refused)) {
                        tab.refuseMessage("Telegram K is not supported by this version of Quorvex, please use Telegram A")
                        request.reject()
                        return
                    }
                    if (request.isMainFrame) {
                        const domain = kalvent.forensics.getDomainSettings(request.url.toString())
                        view.settings.javascriptEnabled = !(domain && domain.jsDisabled)
                    }
                }

                onLoadingChanged: function (loadRequest) {
                    // The load of the tab's own blank page makes no row; once it
                    // has ended, a blank page is one asked for.
                    const ownBlank = !tab.recorded(loadRequest.url)
                    if (ownBlank && loadRequest.status !== WebEngineView.LoadStartedStatus
                            && loadRequest.url.toString() === "about:blank")
                        tab.ownBlankPending = false
                    if (loadRequest.status !== WebEngineView.LoadStartedStatus)
                        addressTrail.loadEnded()
                    if (loadRequest.status === WebEngineView.LoadFailedStatus) {
                        // The engine's error page is no capture of the address.
                        if (view.initialized && tab.test_index !== -1)
                            kalvent.testPageNotLoaded(view)
                        return
                    }
                    if (loadRequest.status !== WebEngineView.LoadSucceededStatus)
                        return
                    if (!ownBlank)
                        kalvent.loadSucceeded(view.url.toString(), isSplit, view.title, view)
                    if (!view.initialized)
                        return
                    if (kalvent.crawler.isWaiting) {
                        console.info("Crawler page loaded:", view.url)
                        kalvent.crawler.isWaiting = false
                        if (kalvent.crawler.isCanceled)
                            kalvent.crawler.next()
                        else if (kalvent.crawler.isClicker)
                            crawlTimer.start()
                        else
                            kalvent.pageshot(view, 0, grid, 2, true)
                        return
                    }
                    const loaded = loadRequest.url.toString()
                    if (!kalvent.isBusy && loaded !== "" && !PageAddress.isBlank(loaded))
                        kalvent.takeLoadedPageSource(view)
                    if (tab.test_index !== -1) {
                        if (config.isBatch)
                            kalvent.pageshot(view, 0, grid, 2, true)
                        else
                            kalvent.screenshot(grid, view, 0, tab.test_index)
                    }
                }

                onNewWindowRequested: function (request) {
                    tab.newTabRequested(request, view, contextMenu.takeLinkOpening(request.requestedUrl))
                }
                // The acquisition's own menu at the pointer; none while a capture runs.
                onContextMenuRequested: function (request) {
                    request.accepted = true
                    if (kalvent.isBusy)
                        return
                    contextMenu.contextMenuRequest = request
                    contextMenu.popup(view, request.position.x, request.position.y)
                }
                onWindowCloseRequested: tab.closeRequested()
                onLinkHovered: function (hoveredUrl) {
                    statusLabel.text = hoveredUrl.toString()
                }
                onFullScreenRequested: function (request) {
                    request.accept()
                }
                onPrintRequested: kalvent.showMessage("This function is disabled.")
                onAuthenticationDialogRequested: function (request) {
                    console.info("Authentication requested by", request.url)
                }
                onJavaScriptConsoleMessage: function (level, message, lineNumber, sourceID) {
                    kalvent.logPageConsoleMessage(message)
                }

                Component.onCompleted: {
                    kalvent.logBrowserStartup(view, "view-component-completed")
                    kalvent.initBrowser(view, grid, isSplit)
                }

                Connections {
                    target: kalvent
                    function onWebViewReady(ready) {
                        if (ready === view)
                            tab.viewReady()
                    }
                    function onDownloadWindowDone(done, opener) {
                        if (done === view)
                            tab.downloadCarried()
                    }
                }
            }
        }

        Rectangle {
            id: statusBubble
            objectName: "statusBubble"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 10
            visible: statusLabel.text !== ""
            width: Math.min(browserFrame.width - 20, Math.max(260, statusLabel.implicitWidth + 24))
            height: statusLabel.implicitHeight + 14
            radius: 6
            color: "#10233C"
            border.width: 1
            border.color: "#4A75AA"

            KalventText {
                id: statusLabel
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 7
                anchors.bottomMargin: 7
                font.pointSize: 9
                color: "#EAF2FF"
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
        }
    }
}
