import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The strip above a browser side's tabs: back, forward, reload or stop and go
// to address for the current page, one button per tab (arrows scroll them when
// they do not fit) and the new-tab button. It holds the side's current tab
// index; it navigates nothing itself but emits requests and triggers the
// actions of its side and of the tabs.
Pane {
    id: bar

    property Action newTabAction: null
    property var currentWebView: 0
    property alias currentIndex: strip.currentIndex
    readonly property var activeTabItem: currentIndex >= 0 && currentIndex < strip.count ? strip.itemAt(currentIndex)
                                                                                         : null
    readonly property real activeTabLeft: activeTabItem ? strip.x + activeTabItem.x - stripList.contentX : width
    readonly property real activeBaselineLeft: activeTabItem ? activeTabLeft + activeTabItem.activeBaselineLeftOffset
                                                             : width
    readonly property real activeBaselineRight: activeTabItem ? activeTabLeft + activeTabItem.activeBaselineRightOffset
                                                              : width
    // Whether the buttons are wider than the room the strip has without the
    // arrows: the arrows show only then, and go once the buttons fit again
    // (compared with the strip as the arrows leave it, they stayed for buttons
    // that fit only without them).
    readonly property real tabRoom: Math.max(0, row.width - row.spacing * 5 - backButton.width - forwardButton.width
                                                - reloadButton.width - goButton.width - newTabButton.width)
    readonly property bool tabsOverflow: stripList.contentWidth > tabRoom
    // Why the bar's buttons are disabled while a capture runs, and the page
    // buttons also when no page can take them.
    readonly property string busyReason: kalvent.isBusy ? qsTr("A capture is running: wait until it ends.") : ""
    readonly property string unavailableReason: !viewAvailable ? qsTr("No tab is open.") : busyReason
    readonly property bool viewAvailable: !!currentWebView

    signal backRequested
    signal forwardRequested
    signal reloadRequested
    signal urlRequested

    // A button of the strip for the tab, appended last; the current index stays.
    function createNewTab(properties) {
        const button = tabButton.createObject(strip, properties)
        return button
    }

    function closeTab(index) {
        const button = strip.takeItem(index)
        if (button)
            button.destroy()
    }

    // Moves the list just far enough that the current button lies 40 px inside
    // either end of the strip, as far as the list's ends allow.
    function keepCurrentInView() {
        const item = activeTabItem
        if (!item)
            return
        const margin = 40
        let position = stripList.contentX - stripList.originX
        if (item.x - position < margin)
            position = item.x - margin
        if (item.x + item.width - position > stripList.width - margin)
            position = item.x + item.width - stripList.width + margin
        position = Math.max(0, Math.min(position, stripList.contentWidth - stripList.width))
        // The list shows a button only once its view has moved after the button
        // came: one added before the list had its width (the acquisition's first
        // tab) would stay hidden where the position does not change.
        if (stripList.contentX === stripList.originX + position)
            stripList.contentX = stripList.originX + position + 1
        stripList.contentX = stripList.originX + position
    }

    // The scroll position: the left edge of the visible part of the list as a
    // fraction of the content width.
    readonly property real scrollPosition: stripList.contentWidth > 0
                                           ? (stripList.contentX - stripList.originX) / stripList.contentWidth : 0

    function setScrollPosition(position) {
        stripList.contentX = stripList.originX + position * stripList.contentWidth
    }

    function scrollLeft() {
        setScrollPosition(Math.max(0, scrollPosition - 0.1))
    }

    function scrollRight() {
        const content = stripList.contentWidth
        if (stripList.width >= content)
            return
        setScrollPosition(Math.min((content - stripList.width) / content, scrollPosition + 0.1))
    }

    padding: 0
    // A capture pictures the pages alone: the bar keeps its look meanwhile.
    background: Rectangle {
        color: "transparent"
    }

    Component {
        id: tabButton
        WebTabButton {}
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 4

        ChromeIconButton {
            id: backButton
            objectName: "tabBackButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            iconSource: "qrc:/svg/backward.svg"
            mirrorIcon: LayoutMirroring.enabled
            iconSize: 16
            toolTipText: qsTr("Back")
            enabled: bar.viewAvailable && bar.currentWebView.canGoBack && !kalvent.isBusy
            disabledToolTipText: bar.unavailableReason !== "" ? bar.unavailableReason
                                                              : qsTr("This tab has no earlier page.")
            onClicked: bar.backRequested()
        }
        ChromeIconButton {
            id: forwardButton
            objectName: "tabForwardButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            iconSource: "qrc:/svg/forward.svg"
            mirrorIcon: LayoutMirroring.enabled
            iconSize: 16
            toolTipText: qsTr("Forward")
            enabled: bar.viewAvailable && bar.currentWebView.canGoForward && !kalvent.isBusy
            disabledToolTipText: bar.unavailableReason !== "" ? bar.unavailableReason
                                                              : qsTr("This tab has no later page.")
            onClicked: bar.forwardRequested()
        }
        ChromeIconButton {
            id: reloadButton
            objectName: "tabReloadButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            symbol: "\u21bb"
            symbolSize: 18
            toolTipText: bar.viewAvailable && bar.currentWebView.loadProgress !== 100 ? qsTr("Stop") : qsTr("Reload")
            enabled: bar.viewAvailable && !kalvent.isBusy
            disabledToolTipText: bar.unavailableReason
            onClicked: bar.reloadRequested()
        }
        ChromeIconButton {
            id: goButton
            objectName: "tabGoButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            iconSource: "qrc:/svg/go.svg"
            mirrorIcon: LayoutMirroring.enabled
            iconSize: 18
            toolTipText: qsTr("Go To URL")
            enabled: bar.viewAvailable && !kalvent.isBusy
            disabledToolTipText: bar.unavailableReason
            onClicked: bar.urlRequested()
        }
        ChromeIconButton {
            objectName: "tabScrollLeftButton"
            Layout.preferredWidth: bar.tabsOverflow ? 28 : 0
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            visible: bar.tabsOverflow
            // The arrow at each end points out of the strip and shows the tabs
            // beyond that end: right to left this one stands at the right.
            symbol: LayoutMirroring.enabled ? ">" : "<"
            symbolSize: 15
            toolTipText: LayoutMirroring.enabled ? qsTr("Scroll tabs right") : qsTr("Scroll tabs left")
            disabledToolTipText: bar.busyReason
            onClicked: LayoutMirroring.enabled ? bar.scrollRight() : bar.scrollLeft()
        }

        TabBar {
            id: strip
            objectName: "tabStrip"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: -1
            background: Rectangle {
                color: "transparent"
            }
            onCurrentIndexChanged: {
                if (currentIndex < 0 && count > 0)
                    currentIndex = 0
                Qt.callLater(bar.keepCurrentInView)
            }
            onCountChanged: {
                if (currentIndex < 0 && count > 0)
                    currentIndex = 0
                Qt.callLater(bar.keepCurrentInView)
            }

            contentItem: ListView {
                id: stripList
                objectName: "tabStripList"
                model: strip.contentModel
                currentIndex: strip.currentIndex
                orientation: ListView.Horizontal
                spacing: strip.spacing
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                interactive: contentWidth > width
                highlightFollowsCurrentItem: false
                onWidthChanged: Qt.callLater(bar.keepCurrentInView)
                onContentWidthChanged: Qt.callLater(bar.keepCurrentInView)
                // A drag or flick comes to rest with a whole button at the start
                // (the end of the list excepted); placing the current button
                // does not snap.
                onMovementEnded: {
                    const end = contentWidth - width
                    const position = contentX - originX
                    if (position <= 0 || position >= end)
                        return
                    const step = 204 + spacing
                    contentX = originX + Math.min(end, Math.round(position / step) * step)
                }

                Rectangle {
                    objectName: "tabScrollMarker"
                    parent: strip
                    width: 2
                    height: 2
                    y: strip.height - 2
                    x: bar.scrollPosition * strip.width
                    color: "#F9C712"
                    visible: stripList.moving || stripList.flicking
                }
            }
        }

        ChromeIconButton {
            objectName: "tabScrollRightButton"
            Layout.preferredWidth: bar.tabsOverflow ? 28 : 0
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            visible: bar.tabsOverflow
            symbol: LayoutMirroring.enabled ? "<" : ">"
            symbolSize: 15
            toolTipText: LayoutMirroring.enabled ? qsTr("Scroll tabs left") : qsTr("Scroll tabs right")
            disabledToolTipText: bar.busyReason
            onClicked: LayoutMirroring.enabled ? bar.scrollLeft() : bar.scrollRight()
        }
        ChromeIconButton {
            id: newTabButton
            objectName: "newTabButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            iconSource: "qrc:/svg/plus.svg"
            iconSize: 16
            toolTipText: bar.newTabAction ? bar.newTabAction.text : ""
            disabledToolTipText: bar.busyReason
            onClicked: {
                if (bar.newTabAction)
                    bar.newTabAction.trigger()
            }
        }
    }

    // The baseline runs under everything but the active tab.
    Rectangle {
        objectName: "baselineLeft"
        z: 200
        x: 0
        y: bar.height - 1
        width: Math.max(0, Math.min(bar.width, bar.activeBaselineLeft))
        height: 1
        color: "#4A75AA"
        opacity: 0.85
    }
    Rectangle {
        objectName: "baselineRight"
        z: 200
        x: Math.max(0, Math.min(bar.width, bar.activeBaselineRight))
        y: bar.height - 1
        width: Math.max(0, bar.width - x)
        height: 1
        color: "#4A75AA"
        opacity: 0.85
    }
}
