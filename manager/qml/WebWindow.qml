import QtQuick
import QtQuick.Window
import QtWebEngine

// Full-screen guide window of the cloud workspace: the loading introduction page,
// fitted to the window by its own style element, and later the guide page.
Window {
    id: webWindow
    objectName: "webWindow"

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property var appController: typeof controller !== "undefined" ? controller : null
    property url loadingPageUrl: appController ? appController.loadingIntro : ""
    property url pageUrl: appController ? appController.guideAcqendPage : ""

    visibility: Window.FullScreen
    visible: true
    title: "Quorvex"

    // Styles only the document whose origin and path equal those of the loading
    // introduction page; the address is written into the script as JSON.
    function loadingFitScript(address) {
        return "(function () {\n"
                + "  var target = " + JSON.stringify(address) + ";\n"
                + "  if (!target) return;\n"
                + "  var parsed;\n"
                + "  try { parsed = new URL(target); } catch (e) { return; }\n"
                + "  if (window.location.origin !== parsed.origin || window.location.pathname !== parsed.pathname) return;\n"
                + "  var style = document.createElement('style');\n"
                + "  style.id = 'quorvex-loading-page-fit';\n"
                + "  style.textContent = "
                + "'html, body, body > div { box-sizing: border-box !important; width: 100% !important; height: 100% !important;"
                + " min-width: 0 !important; min-height: 0 !important; max-width: 100% !important; max-height: 100% !important;"
                + " margin: 0 !important; padding: 0 !important; overflow: hidden !important; }"
                + " body, body > div { display: flex !important; align-items: center !important; justify-content: center !important; }"
                + " video, img { display: block !important; width: 100% !important; height: 100% !important;"
                + " max-width: 100% !important; max-height: 100% !important; object-fit: contain !important; }';\n"
                + "  document.head.appendChild(style);\n"
                + "})();\n"
    }

    WebEngineView {
        id: view
        objectName: "cloudCompletionWebView"
        anchors.fill: parent
        // The script is in place before the first page loads.
        Component.onCompleted: {
            const script = WebEngine.script()
            script.name = "quorvex-loading-page-fit"
            script.injectionPoint = WebEngineScript.DocumentReady
            script.worldId = WebEngineScript.ApplicationWorld
            script.runsOnSubFrames = false
            script.sourceCode = webWindow.loadingFitScript(webWindow.loadingPageUrl.toString())
            view.userScripts.insert(script)
            view.url = Qt.binding(function () {
                return webWindow.pageUrl
            })
        }
    }
}
