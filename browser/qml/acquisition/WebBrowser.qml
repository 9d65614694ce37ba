import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "PageAddress.js" as PageAddress

// One browser side of the acquisition view (main or split): a tab bar over the
// tab stack. It creates its tabs (on request, for each new window of its pages,
// for the first page, and the split side an empty first tab), closes them,
// hands out its current web view, runs the automatic test run in its current
// tab and takes all pointer input while a capture runs.
Item {
    id: side

    property bool isSplit: false
    // Shown to the investigator. A side that is not stays visible to the web
    // engine (its owner takes its room and draws it transparent): on this
    // engine a page renderer that ends while its view is hidden takes the
    // whole program down.
    property bool shown: true
    property alias tabStack: tabStack
    readonly property alias tabBar: tabBar
    readonly property real webContentTopInset: tabStack.y + (tabStack.currentTab ? tabStack.currentTab.webContentTopInset : 0)
    readonly property Action newTabAction: Action {
        text: qsTr("New tab")
        enabled: !kalvent.isBusy
        shortcut: side.shown ? StandardKey.AddTab : ""
        onTriggered: side.openNewTab()
    }

    clip: true

    // A tab with the properties; a `url` among them is opened once its view is
    // ready. The new tab is current.
    function createNewTab(properties) {
        const values = Object.assign({}, properties || {})
        if (values.url !== undefined) {
            values.deferredUrl = values.url.toString()
            delete values.url
        }
        const tab = tabStack.createNewTab(values)
        if (!tab)
            return null
        tabBar.createNewTab({tab: tab})
        tabBar.currentIndex = tab.index
        return tab
    }

    function closeTab(index) {
        tabBar.closeTab(index)
        tabStack.closeTab(index)
    }

    // A tab that only carried a download closes; the tab whose page opened it
    // is shown again.
    function closeCarrier(index) {
        const carrier = tabStack.model.get(index)
        const opener = carrier ? carrier.openerView : null
        closeTab(index)
        for (let i = 0; opener && i < tabStack.count; ++i) {
            if (tabStack.model.get(i).webEngineView === opener) {
                tabBar.currentIndex = i
                return
            }
        }
    }

    function closeAll() {
        while (tabStack.count !== 0)
            closeTab(0)
    }

    function currentTab() {
        if (tabStack.count === 0 || !tabStack.currentTab)
            return 0
        return tabStack.currentTab.webEngineView
    }

    function url() {
        return tabStack.currentTab ? tabStack.currentTab.url : ""
    }

    function go2Url(address) {
        if (tabStack.currentTab)
            tabStack.currentTab.url = address
    }

    function nextTest() {
        const tab = tabStack.currentTab
        if (!tab)
            return
        tab.test_index += 1
        if (tab.test_index === config.autoTestUrls.length) {
            tab.test_index = -1
            kalvent.isScreenshot = false
            kalvent.isBusy = false
            // A batch's initial page is its address, taken already: it ends.
            if (config.isBatch) {
                kalvent.endSession(1)
                return
            }
            tab.url = config.InitialPage
            return
        }
        tab.url = config.autoTestUrls[tab.test_index]
    }

    function getTimer() {
        return Qt.createQmlObject("import QtQml; Timer {}", side)
    }

    // The address dialog of the new-tab action; the address opens in a new tab.
    function openNewTab() {
        if (kalvent.isBusy)
            return
        const component = Qt.createComponent("qrc:/Go.qml")
        if (component.status !== Component.Ready) {
            console.warn("Cannot open the address dialog:", component.errorString())
            return
        }
        const dialog = component.createObject(window)
        if (!dialog)
            return
        dialog.go.connect(function (webappindex, address) {
            if (address === "")
                return
            if (webappindex > -1)
                address = kalvent.forensics.getWebAppUrlByIndex(webappindex, address)
            address = PageAddress.withScheme(address)
            kalvent.userOpenedTab(address, side.isSplit)
            side.createNewTab({url: address})
        })
        dialog.closed.connect(dialog.destroy)
        dialog.open()
    }

    GridLayout {
        anchors.fill: parent
        rows: 2
        columns: 1
        rowSpacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 39
            z: 1
            color: "transparent"

            WebTabBar {
                id: tabBar
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                newTabAction: side.newTabAction
                currentWebView: side.currentTab()
                onBackRequested: {
                    const view = side.currentTab()
                    if (view)
                        view.goBack()
                }
                onForwardRequested: {
                    const view = side.currentTab()
                    if (view)
                        view.goForward()
                }
                onReloadRequested: {
                    const view = side.currentTab()
                    if (!view)
                        return
                    if (view.loadProgress !== 100)
                        view.stop()
                    else
                        view.reload()
                }
                onUrlRequested: {
                    const view = side.currentTab()
                    if (view)
                        changeURL(view, side.isSplit)
                }
            }
        }

        WebTabStack {
            id: tabStack
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex
            shown: side.shown
            onCloseRequested: function (index) {
                side.closeTab(index)
            }
            onNewTabRequested: function (request, opener, fromLinkMenu) {
                const tab = side.createNewTab({url: "", openerView: opener, openedFromLinkMenu: fromLinkMenu})
                if (tab)
                    tab.adoptWindow(request)
            }
            onDownloadCarried: function (index) {
                side.closeCarrier(index)
            }
        }
    }

    MouseArea {
        objectName: "inputShield"
        anchors.fill: parent
        z: 9999
        visible: kalvent.isBusy
        enabled: kalvent.isBusy
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: function (wheel) {
            wheel.accepted = true
        }
        onPressed: function (mouse) {
            mouse.accepted = true
        }
    }

    Component.onCompleted: {
        if (!isSplit)
            return
        const timer = getTimer()
        timer.interval = 500
        timer.repeat = false
        timer.triggered.connect(function () {
            side.createNewTab({url: "about:blank"})
            timer.destroy()
        })
        timer.start()
    }
}
