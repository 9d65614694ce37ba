import QtQuick
import QtQml.Models

// The tabs of one browser side, in tab-bar order: a tab's position in the model
// is its index, and only the tab at currentIndex is shown (hidden tabs keep
// their pages).
Rectangle {
    id: stack

    property int currentIndex: -1
    readonly property var currentTab: currentIndex >= 0 && currentIndex < tabs.count ? tabs.get(currentIndex) : null
    readonly property alias count: tabs.count
    readonly property alias model: tabs
    property Component factory: Component {
        WebTab {
            id: made

            readonly property int index: ObjectModel.index

            anchors.fill: parent
            visible: index === stack.currentIndex
            onCloseRequested: stack.closeRequested(index)
            onNewTabRequested: function (request) {
                stack.newTabRequested(request)
            }
        }
    }

    signal newTabRequested(var request)
    signal closeRequested(int index)

    color: kalvent.isScreenshot ? "white" : "transparent"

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
