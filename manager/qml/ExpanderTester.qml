import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine

// The Expander tab of the settings window: the rule editor beside a test page.
// A right press on the page offers to accept the pointed element into the
// rule or to paste the clipboard there. Texts are translated in the settings
// window's context.
RowLayout {
    id: expanderTester
    objectName: "expanderTab"
    spacing: 8

    property var appController: null
    // The first page, loaded the first time the tab is shown: a setting of
    // the services, which the offline profile points at the stand-in.
    property string startUrl: appController && appController.expanderTestPage !== undefined
                              ? appController.expanderTestPage : ""
    property bool pageLoaded: false
    // The row of the action panel under the pointer ("accept", "paste" or ""),
    // and whether and where the pointed element takes a paste.
    property string hoveredAction: ""
    property bool contextPasteEnabled: false
    property real contextPasteX: 0
    property real contextPasteY: 0
    readonly property bool actionShown: acceptAction.visible
    property alias webView: osintWebView

    function showStartPage() {
        if (pageLoaded)
            return
        pageLoaded = true
        osintWebView.url = normalizeUserUrl(startUrl)
    }

    function normalizeUserUrl(value) {
        const text = (value === undefined || value === null ? "" : String(value)).trim()
        if (text.length === 0)
            return ""
        if (text.indexOf(":/") < 0 && text.indexOf(":\\") < 0)
            return "https://" + text
        return text
    }

    function loadOsintUrl() {
        const url = normalizeUserUrl(addressField.text)
        if (url.length === 0)
            return
        hideAcceptAction()
        addressField.text = url
        pageLoaded = true
        osintWebView.url = url
    }

    function hideAcceptAction() {
        hoveredAction = ""
        contextPasteEnabled = false
        if (acceptAction.visible) {
            acceptActionTimer.stop()
            acceptAction.visible = false
        }
    }

    // The row of the action panel at a point of the item: "accept", "paste",
    // or "" outside the panel or while it is hidden.
    function contextActionAt(item, point) {
        if (!acceptAction.visible)
            return ""
        const local = acceptAction.mapFromItem(item, point.x, point.y)
        if (local.x < 0 || local.y < 0 || local.x > acceptAction.width || local.y > acceptAction.height)
            return ""
        return local.y < 24 ? "accept" : "paste"
    }

    // Picks up the pointed element: its tag and its content as an expression.
    readonly property string pickerScript: "(function () {"
        + "if (window.__velmoExpanderSelectionHandlers) return;"
        + "window.__velmoExpanderSelectionHandlers = true;"
        + "var hide = function () { console.log('velmoHideAccept'); };"
        + "document.addEventListener('mousedown', hide, true);"
        + "document.addEventListener('wheel', hide, true);"
        + "document.addEventListener('scroll', hide, true);"
        + "document.addEventListener('mousemove', function (event) {"
        + "  var element = document.elementFromPoint(event.clientX, event.clientY);"
        + "  if (!element) return;"
        + "  window.osint = {tag: element.tagName, regex: '^' + element.innerHTML.toLowerCase() + '$'};"
        + "  console.log('velmoCB ' + JSON.stringify(window.osint));"
        + "}, true);"
        + "})();"

    // Inserts text into the editable element at a point as a paste would.
    function pasteScript(text, x, y) {
        return "(function (text, x, y) {"
            + "var element = document.elementFromPoint(x, y);"
            + "if (!element) return;"
            + "var blocked = ['button','checkbox','color','file','hidden','image','radio','range','reset','submit'];"
            + "var target = null;"
            + "for (var node = element; node && node !== document.body; node = node.parentElement) {"
            + "  if (node.isContentEditable || node.tagName === 'TEXTAREA'"
            + "      || (node.tagName === 'INPUT' && blocked.indexOf(String(node.type).toLowerCase()) < 0)) {"
            + "    target = node; break; }"
            + "}"
            + "if (!target) return;"
            + "target.focus();"
            + "var inputEvent = function () { return new InputEvent('input', {inputType: 'insertFromPaste', data: text, bubbles: true, cancelable: true}); };"
            + "if (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA') {"
            + "  var value = String(target.value);"
            + "  var start = typeof target.selectionStart === 'number' ? target.selectionStart : value.length;"
            + "  var end = typeof target.selectionEnd === 'number' ? target.selectionEnd : start;"
            + "  var next = value.slice(0, start) + text + value.slice(end);"
            + "  var proto = target.tagName === 'TEXTAREA' ? window.HTMLTextAreaElement.prototype : window.HTMLInputElement.prototype;"
            + "  var descriptor = Object.getOwnPropertyDescriptor(proto, 'value');"
            + "  if (descriptor && descriptor.set) descriptor.set.call(target, next); else target.value = next;"
            + "  try { target.setSelectionRange(start + text.length, start + text.length); } catch (e) {}"
            + "  target.dispatchEvent(inputEvent());"
            + "  target.dispatchEvent(new Event('change', {bubbles: true}));"
            + "  return;"
            + "}"
            + "var selection = window.getSelection();"
            + "if (!selection || selection.rangeCount === 0 || !target.contains(selection.anchorNode)) {"
            + "  var range = document.createRange(); range.selectNodeContents(target); range.collapse(false);"
            + "  if (selection) { selection.removeAllRanges(); selection.addRange(range); }"
            + "}"
            + "var inserted = false;"
            + "try { inserted = document.queryCommandSupported && document.queryCommandSupported('insertText')"
            + "  && document.execCommand('insertText', false, text); } catch (e) { inserted = false; }"
            + "if (!inserted && selection && selection.rangeCount > 0) {"
            + "  var current = selection.getRangeAt(0); current.deleteContents();"
            + "  var node = document.createTextNode(text); current.insertNode(node);"
            + "  current.setStartAfter(node); current.collapse(true);"
            + "  selection.removeAllRanges(); selection.addRange(current);"
            + "  target.dispatchEvent(inputEvent());"
            + "}"
            + "})(" + JSON.stringify(String(text)) + ", " + Math.round(x) + ", " + Math.round(y) + ");"
    }

    OsintEditor {
        id: osintEditor
        Layout.preferredWidth: 700
        Layout.fillHeight: true
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: 5

        RowLayout {
            Layout.preferredHeight: 30
            spacing: 6
            ChromeIconButton {
                objectName: "expanderBack"
                width: 28; height: 28
                iconSize: 16
                iconSource: "qrc:/svg/backward.svg"
                toolTipText: qsTranslate("AppSettings", "Back")
                enabled: osintWebView.canGoBack
                onClicked: {
                    expanderTester.hideAcceptAction()
                    osintWebView.goBack()
                }
            }
            ChromeIconButton {
                objectName: "expanderForward"
                width: 28; height: 28
                iconSize: 16
                iconSource: "qrc:/svg/forward.svg"
                toolTipText: qsTranslate("AppSettings", "Forward")
                enabled: osintWebView.canGoForward
                onClicked: {
                    expanderTester.hideAcceptAction()
                    osintWebView.goForward()
                }
            }
            ChromeIconButton {
                objectName: "expanderReload"
                readonly property bool loadingPage: osintWebView.loadProgress !== 100
                width: 28; height: 28
                iconSize: 16
                iconSource: loadingPage ? "qrc:/svg/stop.svg" : "qrc:/svg/refresh.svg"
                toolTipText: loadingPage ? qsTranslate("AppSettings", "Stop") : qsTranslate("AppSettings", "Reload")
                onClicked: {
                    expanderTester.hideAcceptAction()
                    if (loadingPage)
                        osintWebView.stop()
                    else
                        osintWebView.reload()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            spacing: 8
            KalventTextField {
                id: addressField
                objectName: "expanderAddress"
                Layout.fillWidth: true
                Layout.preferredHeight: Style.settingsControlHeight
                placeholderText: qsTranslate("AppSettings", "Enter Url Here")
                text: expanderTester.normalizeUserUrl(expanderTester.startUrl)
                onAccepted: expanderTester.loadOsintUrl()
            }
            ChromeIconButton {
                objectName: "expanderGo"
                width: 34; height: 28
                iconSize: 18
                iconSource: "qrc:/svg/go.svg"
                toolTipText: qsTranslate("AppSettings", "Go To URL")
                onClicked: expanderTester.loadOsintUrl()
            }
            KalventButton {
                objectName: "expanderRun"
                text: qsTranslate("AppSettings", "RUN")
                Layout.preferredWidth: Math.max(64, wholeTextWidth)
                Layout.preferredHeight: 28
                onClicked: {
                    if (!expanderTester.appController)
                        return
                    outcome.text = ""
                    expanderTester.appController.runExpander(osintWebView, osintEditor.rgx, osintEditor.tag)
                }
            }
        }

        // What the last run did: how many elements it expanded, or why it did not.
        Connections {
            target: expanderTester.appController
            ignoreUnknownSignals: true
            function onExpanderRan(text) {
                outcome.text = text
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            WebEngineView {
                id: osintWebView
                objectName: "osintWebView"
                anchors.fill: parent

                function showAcceptAction(request) {
                    const position = request.position
                    const pointX = position ? position.x : (request.x !== undefined ? request.x : 0)
                    const pointY = position ? position.y : (request.y !== undefined ? request.y : 0)
                    expanderTester.hoveredAction = ""
                    expanderTester.contextPasteEnabled = !!request.isContentEditable
                            && (request.editFlags & ContextMenuRequest.CanPaste) !== 0
                    expanderTester.contextPasteX = pointX
                    expanderTester.contextPasteY = pointY
                    acceptAction.x = Math.max(4, Math.min(pointX, width - acceptAction.width - 4))
                    acceptAction.y = Math.max(4, Math.min(pointY, height - acceptAction.height - 4))
                    acceptAction.visible = true
                    acceptActionTimer.restart()
                }

                function acceptExpanderSelection() {
                    if (description.text.length === 0)
                        return
                    let picked = null
                    try {
                        picked = JSON.parse(description.text)
                    } catch (e) {
                        return
                    }
                    if (!picked)
                        return
                    osintEditor.setDomainFromUrl(url.toString())
                    osintEditor.tag = picked.tag === undefined ? "" : String(picked.tag)
                    const expression = picked.regex === undefined ? "" : String(picked.regex)
                    osintEditor.rgx = osintEditor.rgx.length === 0 ? expression
                                                                   : osintEditor.rgx + "\n" + expression
                }

                function pasteClipboardAtContextPoint() {
                    const text = expanderTester.appController ? expanderTester.appController.clipboardText() : ""
                    runJavaScript(expanderTester.pasteScript(text, expanderTester.contextPasteX,
                                                     expanderTester.contextPasteY))
                }

                onUrlChanged: {
                    expanderTester.hideAcceptAction()
                    addressField.text = url.toString()
                }
                onLoadingChanged: loadingInfo => {
                    if (loadingInfo.status === WebEngineView.LoadSucceededStatus)
                        runJavaScript(expanderTester.pickerScript)
                }
                onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {
                    if (message.startsWith("velmoCB "))
                        description.text = message.replace("velmoCB ", "")
                    else if (message === "velmoHideAccept")
                        expanderTester.hideAcceptAction()
                }
                onContextMenuRequested: request => {
                    request.accepted = true
                    showAcceptAction(request)
                }
            }

            Rectangle {
                id: acceptAction
                objectName: "expanderContextAction"
                width: 104
                height: 56
                radius: 4
                color: "#142B49"
                border.width: 1
                border.color: "#42699A"
                visible: false

                Column {
                    anchors.fill: parent
                    anchors.margins: 3
                    spacing: 2

                    Rectangle {
                        objectName: "expanderAcceptRow"
                        readonly property bool hovered: expanderTester.hoveredAction === "accept"
                        width: parent.width
                        height: 24
                        color: hovered ? "#284A79" : "transparent"
                        border.width: hovered ? 1 : 0
                        border.color: "#F9C712"
                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 9
                            anchors.rightMargin: 9
                            verticalAlignment: Text.AlignVCenter
                            text: qsTranslate("AppSettings", "Accept")
                            font.bold: parent.hovered
                            color: parent.hovered ? "#F9C712" : "#EAF2FF"
                        }
                    }
                    Rectangle {
                        objectName: "expanderPasteRow"
                        readonly property bool hovered: expanderTester.hoveredAction === "paste"
                        readonly property bool usable: expanderTester.contextPasteEnabled
                        width: parent.width
                        height: 24
                        color: !usable ? "#0B1728" : hovered ? "#284A79" : "transparent"
                        border.width: !usable || hovered ? 1 : 0
                        border.color: !usable ? "#253B5A" : "#F9C712"
                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 9
                            anchors.rightMargin: 9
                            verticalAlignment: Text.AlignVCenter
                            text: qsTranslate("AppSettings", "Paste")
                            font.bold: parent.usable && parent.hovered
                            color: !parent.usable ? "#52647D" : parent.hovered ? "#F9C712" : "#EAF2FF"
                        }
                    }
                }

                Timer {
                    id: acceptActionTimer
                    interval: 6000
                    repeat: false
                    onTriggered: expanderTester.hideAcceptAction()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: Style.settingsControlHeight
            spacing: 12

            KalventText {
                id: description
                objectName: "expanderDescription"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            KalventText {
                id: outcome
                objectName: "expanderOutcome"
                Layout.fillHeight: true
                Layout.maximumWidth: expanderTester.width / 2
                visible: text.length > 0
            }
        }
    }
}
