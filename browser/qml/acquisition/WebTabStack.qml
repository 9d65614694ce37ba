import QtQuick
import QtQml.Models

// The tabs of one browser side, in tab-bar order: a tab's position in the model
// is its index, and only the tab at currentIndex is shown (the others keep
// their pages). A tab that is not shown stays visible to the web engine,
// transparent, below the current tab and without input: on this engine a page
// renderer that ends while its view is hidden takes the whole program down.
Rectangle {
    id: stack

    property int currentIndex: -1
    // The side is shown to the investigator.
    property bool shown: true
    readonly property var currentTab: currentIndex >= 0 && currentIndex < tabs.count ? tabs.get(currentIndex) : null
    readonly property alias count: tabs.count
    readonly property alias model: tabs
    property Component factory: Component {
        WebTab {
            id: made

            readonly property int index: ObjectModel.index
            readonly property bool current: index === stack.currentIndex

            anchors.fill: parent
            shown: current && stack.shown
            opacity: current ? 1 : 0
            z: current ? 1 : 0
            enabled: current
            onCloseRequested: stack.closeRequested(index)
            onNewTabRequested: function (request, opener, fromLinkMenu) {
                stack.newTabRequested(request, opener, fromLinkMenu)
            }
            onDownloadCarried: stack.downloadCarried(index)
        }
    }

    signal newTabRequested(var request, var opener, bool fromLinkMenu)
    signal closeRequested(int index)
    signal downloadCarried(int index)

    color: "transparent"

    function createNewTab(properties) {
        const tab = factory.createObject(stack, properties)
        if (!tab)
            return null
        tabs.append(tab)
        return tab
    }

    function closeTab(index) {
        const tab = tabs.get(index)
        if (!tab)
            return
        tabs.remove(index)
        tab.destroy()
    }

    ObjectModel {
        id: tabs
    }
}
