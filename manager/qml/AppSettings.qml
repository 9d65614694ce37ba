import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import "." as KalventUi

// The application settings: data folder, language, display time zone, comment
// prompt and video downloader (General), report headers (Report), the expander
// rule tester (Expander) and the saved proxies (Proxy). Only "CLOSE" closes it.
Popup {
    id: window
    objectName: "appSettings"

    readonly property var appConfiguration: typeof configuration !== "undefined" ? configuration : null
    readonly property var appController: typeof controller !== "undefined" ? controller : null
    readonly property var updater: typeof ytDlpUpdater !== "undefined" ? ytDlpUpdater : null
    property int tabIndex: 0
    property string exampleTime: ""

    // Expander tab.
    property string expanderStartUrl: "https://www.example.com/"
    property string expanderHoveredContextAction: ""
    property bool expanderContextPasteEnabled: false
    property real expanderContextPasteX: 0
    property real expanderContextPasteY: 0
    property bool expanderPageLoaded: false

    readonly property var languages: [
        {code: "en", name: "English"}, {code: "es", name: "Spanish"}, {code: "ar", name: "Arabic"},
        {code: "hi", name: "Hindi"}, {code: "it", name: "Italian"}, {code: "de", name: "German"},
        {code: "ro", name: "Romanian"}, {code: "fr", name: "French"}, {code: "pt", name: "Portuguese"},
        {code: "lt", name: "Lithuanian"}
    ]

    parent: Overlay.overlay
    width: parent ? (parent.width < 800 ? Math.max(0, parent.width - 24) : parent.width - 90) : 0
    height: parent ? (parent.height < 600 ? Math.max(0, parent.height - 24) : parent.height - 65) : 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 18
    clip: true
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#10233C"
        radius: 14
        border.width: 1
        border.color: "#42699A"
    }

    function updateExample() {
        exampleTime = appConfiguration ? qsTr("Example: %1").arg(appConfiguration.formatDisplayTime(new Date())) : ""
    }

    // A typed folder is applied once editing ends, not at every keystroke.
    function applyDataFolder(text) {
        if (!appConfiguration || text === appConfiguration.dataFolder)
            return
        appConfiguration.dataFolder = text
        if (appController)
            appController.updateStorage()
    }

    function closeSettings() {
        reportEditor.saveDrafts()
        window.visible = false
        window.close()
    }

    onTabIndexChanged: {
        hideExpanderAcceptAction()
        if (tabIndex === 2 && !expanderPageLoaded) {
            expanderPageLoaded = true
            osintWebView.url = normalizeUserUrl(expanderStartUrl)
        }
    }

    Timer {
        objectName: "displayTimeExampleTimer"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: window.visible && window.tabIndex === 0
        onTriggered: window.updateExample()
    }

    Component.onCompleted: {
        updateExample()
        if (updater)
            updater.checkForUpdate()
    }

    // --- Expander tab ---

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
        hideExpanderAcceptAction()
        addressField.text = url
        expanderPageLoaded = true
        osintWebView.url = url
    }

    function hideExpanderAcceptAction() {
        expanderHoveredContextAction = ""
        expanderContextPasteEnabled = false
        if (acceptAction.visible) {
            acceptActionTimer.stop()
            acceptAction.visible = false
        }
    }

    function expanderContextActionAt(point) {
        if (!acceptAction.visible)
            return ""
        const local = acceptAction.mapFromItem(contentRoot, point.x, point.y)
        if (local.x < 0 || local.y < 0 || local.x > acceptAction.width || local.y > acceptAction.height)
            return ""
        return local.y < 24 ? "accept" : "paste"
    }

    function isExpanderAcceptActionPoint(point) {
        return expanderContextActionAt(point) !== ""
    }

    // Picks up the pointed element: its tag and its content as an expression.
    readonly property string expanderPickerScript: "(function () {"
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

    contentItem: Item {
        id: contentRoot

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            Text {
                Layout.fillWidth: true
                Layout.margins: 5
                text: qsTr("SETTINGS")
                font.pointSize: 20
                font.bold: true
                color: "#D8E5F7"
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                spacing: 1
                Repeater {
                    model: [qsTr("General"), qsTr("Report"), qsTr("Expander"), qsTr("Proxy")]
                    CustomTabButton {
                        objectName: "settingsTab" + index
                        width: 100
                        height: Style.settingsControlHeight
                        text: modelData
                        checkable: false
                        checked: window.tabIndex === index
                        font.pointSize: Style.isMac ? Style.tabTextPointSize : 8
                        onClicked: window.tabIndex = index
                    }
                }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: window.tabIndex

                // --- General ---
                Flickable {
                    id: generalPage
                    objectName: "generalSettings"
                    clip: true
                    contentHeight: generalColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds

                    ColumnLayout {
                        id: generalColumn
                        width: generalPage.width
                        spacing: 0

                        RowLayout {
                            Layout.margins: 5
                            KalventText {
                                Layout.preferredWidth: 140
                                text: qsTr("Data Folder")
                            }
                            KalventTextField {
                                id: dataFolderField
                                objectName: "dataFolderField"
                                Layout.preferredWidth: 400
                                Layout.preferredHeight: Style.settingsControlHeight
                                text: window.appConfiguration ? window.appConfiguration.dataFolder : ""
                                onEditingFinished: window.applyDataFolder(text)
                                Connections {
                                    target: window.appConfiguration
                                    function onDataFolderChanged() {
                                        dataFolderField.text = window.appConfiguration.dataFolder
                                    }
                                }
                            }
                            KalventButton {
                                objectName: "openDataFolder"
                                text: qsTr("Open")
                                Layout.preferredWidth: 100
                                Layout.preferredHeight: Style.settingsControlHeight
                                onClicked: {
                                    if (window.appController)
                                        window.appController.openDataFolder()
                                }
                            }
                            KalventButton {
                                objectName: "changeDataFolder"
                                text: qsTr("Change")
                                Layout.preferredWidth: 100
                                Layout.preferredHeight: Style.settingsControlHeight
                                onClicked: {
                                    if (window.appController)
                                        window.appController.changeDataFolder()
                                }
                            }
                        }

                        RowLayout {
                            Layout.margins: 5
                            KalventText {
                                Layout.preferredWidth: 140
                                Layout.alignment: Qt.AlignTop
                                text: qsTr("Select Language")
                            }
                            KalventUi.ComboBox {
                                id: languageBox
                                objectName: "languageBox"
                                property bool ready: false
                                Layout.preferredWidth: 400
                                Layout.preferredHeight: Style.settingsControlHeight
                                Layout.alignment: Qt.AlignTop
                                editable: false
                                textRole: "name"
                                model: window.languages
                                Component.onCompleted: {
                                    ready = true
                                    if (!window.appConfiguration)
                                        return
                                    for (let i = 0; i < window.languages.length; ++i) {
                                        if (window.languages[i].code === window.appConfiguration.language) {
                                            currentIndex = i
                                            break
                                        }
                                    }
                                }
                                onCurrentIndexChanged: {
                                    if (ready && window.appConfiguration && currentIndex >= 0)
                                        window.appConfiguration.language = window.languages[currentIndex].code
                                }
                            }
                            KalventText {
                                text: qsTr("Restart required")
                            }
                        }

                        RowLayout {
                            Layout.margins: 5
                            KalventText {
                                Layout.preferredWidth: 140
                                Layout.alignment: Qt.AlignTop
                                text: qsTr("Display time zone")
                            }
                            DisplayTimeZoneComboBox {
                                id: timeZoneBox
                                Layout.preferredWidth: 400
                                Layout.preferredHeight: Style.settingsControlHeight
                                Layout.alignment: Qt.AlignTop
                                settings: window.appConfiguration
                                onSelectionApplied: window.updateExample()
                            }
                            KalventText {
                                objectName: "displayTimeExample"
                                Layout.leftMargin: 8
                                Layout.preferredWidth: 260
                                elide: Text.ElideRight
                                text: window.exampleTime
                            }
                        }

                        ColumnLayout {
                            Layout.margins: 5
                            Layout.preferredWidth: 200
                            KalventUi.CheckBox {
                                objectName: "askForComments"
                                text: qsTr("Ask for evidence comments")
                                checked: window.appConfiguration ? window.appConfiguration.ask4Comment : true
                                onToggled: {
                                    if (window.appConfiguration && window.appConfiguration.ask4Comment !== checked)
                                        window.appConfiguration.ask4Comment = checked
                                }
                            }
                        }

                        RowLayout {
                            id: videoRow
                            Layout.margins: 5
                            Layout.fillWidth: true
                            spacing: 24
                            readonly property real contentWidth: generalPage.width - 10

                            ColumnLayout {
                                Layout.alignment: Qt.AlignTop
                                spacing: 8
                                Layout.minimumWidth: Math.max(0, Math.min(280, videoRow.contentWidth - 40))
                                Layout.preferredWidth: Math.min(300, videoRow.contentWidth * 0.42)
                                Layout.maximumWidth: Math.max(0, Math.min(340, videoRow.contentWidth))

                                KalventText {
                                    Layout.fillWidth: true
                                    text: qsTr("Video Downloader Module")
                                }
                                Text {
                                    objectName: "ytDlpVersions"
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    color: "#D8E5F7"
                                    readonly property string current: window.updater && window.updater.currentVersion
                                                                      ? window.updater.currentVersion : "-"
                                    readonly property string latest: window.updater && window.updater.latestVersion
                                                                     ? window.updater.latestVersion : "-"
                                    text: qsTr("Current: %1  Latest: %2").arg(current).arg(latest)
                                }
                                Text {
                                    objectName: "ytDlpStatus"
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    color: "#D8E5F7"
                                    text: window.updater ? window.updater.statusText : ""
                                    visible: text.length > 0
                                }
                                KalventButton {
                                    objectName: "ytDlpUpdate"
                                    Layout.preferredWidth: 100
                                    Layout.preferredHeight: Style.settingsControlHeight
                                    readonly property bool busy: !!window.updater && window.updater.busy
                                    readonly property bool updating: !!window.updater && window.updater.updating
                                    text: busy ? (updating ? qsTr("Updating...") : qsTr("Checking...")) : qsTr("Update")
                                    enabled: !!window.updater && window.updater.updateAvailable && !busy
                                    onClicked: window.updater.update()
                                }
                            }
                            Text {
                                objectName: "ytDlpNotice"
                                Layout.alignment: Qt.AlignTop
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                Layout.minimumWidth: 180
                                wrapMode: Text.Wrap
                                color: "#D8E5F7"
                                text: qsTr("⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.")
                            }
                        }
                    }
                }

                // --- Report ---
                ReportCustomization {
                    id: reportEditor
                    settings: window.appConfiguration
                    previewController: window.appController
                    sessionOpen: window.visible
                    active: window.visible && window.tabIndex === 1
                }

                // --- Expander ---
                RowLayout {
                    objectName: "expanderTab"
                    spacing: 8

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
                                toolTipText: qsTr("Back")
                                enabled: osintWebView.canGoBack
                                onClicked: {
                                    window.hideExpanderAcceptAction()
                                    osintWebView.goBack()
                                }
                            }
                            ChromeIconButton {
                                objectName: "expanderForward"
                                width: 28; height: 28
                                iconSize: 16
                                iconSource: "qrc:/svg/forward.svg"
                                toolTipText: qsTr("Forward")
                                enabled: osintWebView.canGoForward
                                onClicked: {
                                    window.hideExpanderAcceptAction()
                                    osintWebView.goForward()
                                }
                            }
                            ChromeIconButton {
                                objectName: "expanderReload"
                                readonly property bool loadingPage: osintWebView.loadProgress !== 100
                                width: 28; height: 28
                                iconSize: 16
                                iconSource: loadingPage ? "qrc:/svg/stop.svg" : "qrc:/svg/refresh.svg"
                                toolTipText: loadingPage ? qsTr("Stop") : qsTr("Reload")
                                onClicked: {
                                    window.hideExpanderAcceptAction()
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
                                placeholderText: qsTr("Enter Url Here")
                                text: window.normalizeUserUrl(window.expanderStartUrl)
                                onAccepted: window.loadOsintUrl()
                            }
                            ChromeIconButton {
                                objectName: "expanderGo"
                                width: 34; height: 28
                                iconSize: 18
                                iconSource: "qrc:/svg/go.svg"
                                toolTipText: qsTr("Goto URL")
                                onClicked: window.loadOsintUrl()
                            }
                            KalventButton {
                                objectName: "expanderRun"
                                text: qsTr("RUN")
                                Layout.preferredWidth: 64
                                Layout.preferredHeight: 28
                                onClicked: {
                                    if (window.appController)
                                        window.appController.runExpander(osintWebView, osintEditor.rgx, osintEditor.tag)
                                }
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
                                    window.expanderHoveredContextAction = ""
                                    window.expanderContextPasteEnabled = !!request.isContentEditable
                                            && (request.editFlags & ContextMenuRequest.CanPaste) !== 0
                                    window.expanderContextPasteX = pointX
                                    window.expanderContextPasteY = pointY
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
                                    const text = window.appController ? window.appController.clipboardText() : ""
                                    runJavaScript(window.pasteScript(text, window.expanderContextPasteX,
                                                                     window.expanderContextPasteY))
                                }

                                onUrlChanged: {
                                    window.hideExpanderAcceptAction()
                                    addressField.text = url.toString()
                                }
                                onLoadingChanged: loadingInfo => {
                                    if (loadingInfo.status === WebEngineView.LoadSucceededStatus)
                                        runJavaScript(window.expanderPickerScript)
                                }
                                onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {
                                    if (message.startsWith("velmoCB "))
                                        description.text = message.replace("velmoCB ", "")
                                    else if (message === "velmoHideAccept")
                                        window.hideExpanderAcceptAction()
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
                                        readonly property bool hovered: window.expanderHoveredContextAction === "accept"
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
                                            text: qsTr("Accept")
                                            font.bold: parent.hovered
                                            color: parent.hovered ? "#F9C712" : "#EAF2FF"
                                        }
                                    }
                                    Rectangle {
                                        objectName: "expanderPasteRow"
                                        readonly property bool hovered: window.expanderHoveredContextAction === "paste"
                                        readonly property bool usable: window.expanderContextPasteEnabled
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
                                            text: qsTr("Paste")
                                            font.bold: parent.usable && parent.hovered
                                            color: !parent.usable ? "#52647D" : parent.hovered ? "#F9C712" : "#EAF2FF"
                                        }
                                    }
                                }

                                Timer {
                                    id: acceptActionTimer
                                    interval: 6000
                                    repeat: false
                                    onTriggered: window.hideExpanderAcceptAction()
                                }
                            }
                        }

                        KalventText {
                            id: description
                            objectName: "expanderDescription"
                            Layout.fillWidth: true
                            Layout.preferredHeight: Style.settingsControlHeight
                        }
                    }
                }

                // --- Proxy ---
                ProxyManager {
                }
            }

            KalventButton {
                objectName: "settingsClose"
                text: qsTr("CLOSE")
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 250
                Layout.preferredHeight: Style.settingsControlHeight
                onClicked: window.closeSettings()
            }
        }

        // While the action is shown every press goes to it: a press on a row
        // runs it, any other press (a tap outside included) only closes it.
        MouseArea {
            objectName: "expanderActionCatcher"
            anchors.fill: parent
            z: 1000
            visible: acceptAction.visible
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onPositionChanged: mouse => window.expanderHoveredContextAction
                               = window.expanderContextActionAt(Qt.point(mouse.x, mouse.y))
            onExited: window.expanderHoveredContextAction = ""
            onPressed: mouse => {
                mouse.accepted = true
                const row = window.expanderContextActionAt(Qt.point(mouse.x, mouse.y))
                const pasteAllowed = window.expanderContextPasteEnabled
                window.hideExpanderAcceptAction()
                if (mouse.button !== Qt.LeftButton)
                    return
                if (row === "paste" && pasteAllowed)
                    osintWebView.pasteClipboardAtContextPoint()
                else if (row === "accept")
                    osintWebView.acceptExpanderSelection()
            }
        }
    }
}
