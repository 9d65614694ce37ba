import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine

// The web acquisition's content, attached to the acquisition window (its
// "sessionContent"): an address row and the web view. It tells the controller
// how the view starts, which pages it navigates to and loads, and what the user
// does, and offers the view functions that the controller calls by name.
Item {
    id: sessionView
    objectName: "sessionView"

    property string initialUrl: ""
    property var hostWindow: null
    property bool initialNavigationStarted: false

    anchors.fill: parent
    z: 1

    function startInitialNavigation() {
        if (initialNavigationStarted || initialUrl === "")
            return
        initialNavigationStarted = true
        kalvent.logBrowserStartup(view, "initial-url-assigned", initialUrl)
        view.url = initialUrl
    }

    function go2Url(url) {
        view.url = url
    }
    function crawlClicker(className, text) {}
    function nextTest() {}
    function openPageShotProgress() {}
    function closePageShotProgress() {}
    function openCrawlerProgress() {}
    function closeCrawlerProgress() {}
    function closeVideoProgress() {}
    function closeVideoProgressWithError() {
        crashNotice.text = qsTr("Video recorder failed to start, video will not be recorded.")
    }

    function goTo(destination) {
        if (destination === "")
            return
        if (destination.indexOf(":/") < 0 && destination.indexOf(":\\") < 0)
            destination = "http://" + destination
        kalvent.userAction(goButton.text, view, null)
        kalvent.navigationChanged(destination, false, view.title, true)
        view.url = destination
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 4

            TextField {
                id: address
                objectName: "addressField"
                Layout.fillWidth: true
                focus: true
                selectByMouse: true
                enabled: !kalvent.isBusy
                placeholderText: qsTr("Address")
                onAccepted: sessionView.goTo(text.trim())
            }
            Button {
                id: goButton
                objectName: "goButton"
                text: qsTr("Open\naddress")
                enabled: !kalvent.isBusy
                onClicked: sessionView.goTo(address.text.trim())
            }
        }

        WebEngineView {
            id: view
            objectName: "mainWebView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: !kalvent.isBusy

            onUrlChanged: {
                const text = url.toString()
                if (text !== "" && text !== "about:blank")
                    kalvent.navigationChanged(text, false, title, false)
            }
            onLoadingChanged: function (loadRequest) {
                if (loadRequest.status !== WebEngineView.LoadSucceededStatus)
                    return
                const text = loadRequest.url.toString()
                if (text !== "about:blank" && text === view.url.toString())
                    kalvent.loadSucceeded(text, false, view.title)
            }
            Component.onCompleted: {
                kalvent.logBrowserStartup(view, "view-component-completed")
                kalvent.initBrowser(view, sessionView, false)
                sessionView.startInitialNavigation()
            }
        }
    }

    Label {
        id: crashNotice
        objectName: "rendererCrashNotice"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        padding: 8
        wrapMode: Text.Wrap
        visible: text !== ""
        background: Rectangle {
            color: "#3A1825"
        }
        color: "#FFC2C8"
    }

    Connections {
        target: kalvent
        function onRendererCrashMessageRequested(message) {
            crashNotice.text = message
        }
    }

    function attachSession() {
        if (!hostWindow)
            return
        parent = hostWindow.contentItem
        hostWindow.sessionContent = sessionView
        kalvent.setWindow(hostWindow)
        kalvent.hideWindowFromTaskbar()
        Qt.callLater(function () {
            kalvent.startRecording(hostWindow, hostWindow.x, hostWindow.y)
        })
    }

    Component.onCompleted: attachSession()
}
