import QtQuick
import QtQuick.Controls
import QtWebEngine

// The menu of a right-click on a page, in place of the engine's own: the
// engine's navigation, link, clipboard and image actions, and the two
// scroll-only commands of the acquisition. It records nothing itself; the
// scrolls go through the controller. Reaches `window`, `browser` and
// `doElementScroll` of the acquisition view by scope.
ZOLTMenu {
    id: menu
    objectName: "browserContextMenu"

    property var view: null
    property var contextMenuRequest: null
    // The link that "Open Link in New Tab" sent to a new window, until the
    // view's new-window request for it comes.
    property string linkOpening: ""

    // Whether the new window of `address` is the one this menu asked for; the
    // request is taken.
    function takeLinkOpening(address) {
        const asked = linkOpening !== "" && linkOpening === String(address)
        linkOpening = ""
        return asked
    }

    function webAction(action) {
        if (!view)
            return null
        try {
            return view.action(action) || null
        } catch (error) {
            return null
        }
    }

    function actionEnabled(action) {
        const found = webAction(action)
        return found ? found.enabled : false
    }

    function triggerAction(action) {
        const found = webAction(action)
        if (!found)
            return
        if (action === WebEngineView.OpenLinkInNewTab && hasLink())
            linkOpening = String(contextMenuRequest.linkUrl)
        found.trigger()
    }

    function hasLink() {
        return !!contextMenuRequest && String(contextMenuRequest.linkUrl) !== ""
    }

    function hasImage() {
        return !!contextMenuRequest && contextMenuRequest.mediaType !== ContextMenuRequest.MediaTypeNone
    }

    // A scroll-only autoscroll of this menu's page, comment expansion as chosen.
    function scrollPage() {
        const captureView = view
        const main = browser.currentTab()
        const component = Qt.createComponent("qrc:/PageShotOptions.qml")
        if (component.status !== Component.Ready) {
            console.warn("Cannot open the page-shot options:", component.errorString())
            return
        }
        const dialog = component.createObject(window, {
                                                  commentEnabled: main ? kalvent.forensics.canExpandComment(
                                                                             String(main.url)) : false,
                                                  scrollDirectionEnabled: false,
                                                  justScroll: true
                                              })
        if (!dialog)
            return
        let accepted = null
        dialog.ok.connect(function (pageshot, source, expand, downlaod, scrollDir) {
            kalvent.recordAutoscrollOptions(captureView, null, false, true, false, false, expand, false, 0)
            accepted = {expand: expand}
        })
        dialog.closed.connect(function () {
            dialog.destroy()
            if (accepted && captureView)
                kalvent.justScroll(captureView, accepted.expand)
        })
        dialog.open()
    }

    function scrollElement() {
        const attempt = window.beginElementAutoscroll(3)
        window.elementAutoscrollAttempt = attempt
        window.traceElementStage("context-entry", attempt, {})
        doElementScroll(true, attempt)
    }

    component Row: ZOLTMenuItem {
        property int webAction: -1
        enabled: menu.actionEnabled(webAction)
        onTriggered: menu.triggerAction(webAction)
    }

    Row {
        objectName: "contextBack"
        text: qsTr("Back")
        webAction: WebEngineView.Back
    }
    Row {
        objectName: "contextForward"
        text: qsTr("Forward")
        webAction: WebEngineView.Forward
    }
    Row {
        objectName: "contextReload"
        text: qsTr("Reload")
        webAction: WebEngineView.Reload
    }
    ZOLTMenuSeparator {}
    Row {
        objectName: "contextOpenLink"
        text: qsTr("Open Link in New Tab")
        webAction: WebEngineView.OpenLinkInNewTab
        visible: menu.hasLink()
        enabled: menu.hasLink() && menu.actionEnabled(webAction)
    }
    Row {
        objectName: "contextCopyLink"
        text: qsTr("Copy Link URL")
        webAction: WebEngineView.CopyLinkToClipboard
        visible: menu.hasLink()
        enabled: menu.hasLink() && menu.actionEnabled(webAction)
    }
    ZOLTMenuSeparator {
        visible: menu.hasLink()
    }
    Row {
        objectName: "contextCopy"
        text: qsTr("Copy")
        webAction: WebEngineView.Copy
    }
    Row {
        objectName: "contextPaste"
        text: qsTr("Paste")
        webAction: WebEngineView.Paste
    }
    ZOLTMenuSeparator {
        visible: menu.hasImage()
    }
    Row {
        objectName: "contextCopyImage"
        text: qsTr("Copy Image")
        webAction: WebEngineView.CopyImageToClipboard
        visible: menu.hasImage()
        enabled: menu.hasImage() && menu.actionEnabled(webAction)
    }
    Row {
        objectName: "contextCopyImageUrl"
        text: qsTr("Copy Image URL")
        webAction: WebEngineView.CopyImageUrlToClipboard
        visible: menu.hasImage()
        enabled: menu.hasImage() && menu.actionEnabled(webAction)
    }
    ZOLTMenuSeparator {}
    ZOLTMenuItem {
        objectName: "contextScroll"
        text: qsTr("Scroll")
        onTriggered: menu.scrollPage()
    }
    ZOLTMenuItem {
        objectName: "contextScrollElement"
        text: qsTr("Scroll Element")
        onTriggered: menu.scrollElement()
    }
}
