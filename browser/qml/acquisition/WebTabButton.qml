import QtQuick
import QtQuick.Controls

// The button of one tab in the tab strip: icon (the busy picture while the page
// loads), title and close button on a drawn shape. The selected tab stands 3 px
// taller and flares into shoulders that curve down into the bar's baseline over
// its neighbours. Its position in the strip is its tab's index.
TabButton {
    id: button

    property var tab: null
    readonly property var strip: TabBar.tabBar
    readonly property bool selected: !!strip && !!tab && strip.currentIndex === tab.index
    // A capture pictures the pages alone: the tab keeps its look meanwhile.
    readonly property color tabFill: selected ? "#183762" : hovered ? "#102A4B" : "#08172B"
    readonly property color tabStroke: selected ? "#4A75AA" : hovered ? "#315783" : "#102542"
    readonly property color titleColor: selected ? "#EDF5FF" : "#9FAEC6"
    property real activeTabShoulderWidth: 24
    property real activeTabBaselineTrim: 5
    property real inactiveBaselineOverlapTrim: activeTabShoulderWidth - activeTabBaselineTrim
    property real baselineJoinInset: 0
    readonly property real leftJoinInset: selected ? baselineJoinInset : 0
    readonly property real rightJoinInset: selected ? baselineJoinInset : 0

    readonly property real shoulderWidth: selected ? activeTabShoulderWidth : 0
    readonly property real shoulderLift: selected ? 7 : 0
    readonly property real activeShoulderOverlap: selected ? activeTabShoulderWidth : 0
    readonly property real baselineShoulderTrim: selected ? activeTabBaselineTrim : 0
    // Recomputed whenever the strip's buttons or its current index change.
    readonly property int stripState: strip ? strip.count * 1000 + strip.currentIndex : 0
    readonly property bool activeHasPrevious: stripState >= 0 && hasVisibleSiblingBefore()
    readonly property bool activeHasNext: stripState >= 0 && hasVisibleSiblingAfter()
    readonly property real leftCanvasOverflow: selected && activeHasPrevious ? activeTabShoulderWidth : 0
    readonly property real rightCanvasOverflow: selected && activeHasNext ? activeTabShoulderWidth : 0
    readonly property real inactiveBaselineLeftInset: !selected && stripState >= 0 && hasSelectedVisibleSiblingBefore()
                                                      ? inactiveBaselineOverlapTrim : 0
    readonly property real inactiveBaselineRightInset: !selected && stripState >= 0 && hasSelectedVisibleSiblingAfter()
                                                       ? inactiveBaselineOverlapTrim : 0
    readonly property real activeBaselineLeftOffset: selected && activeHasPrevious ? -inactiveBaselineOverlapTrim : 0
    readonly property real activeBaselineRightOffset: selected && activeHasNext ? width + inactiveBaselineOverlapTrim
                                                                               : width

    function position() {
        return tab ? tab.index : -1
    }
    function hasVisibleSiblingBefore() {
        return selected && !!strip && position() > 0
    }
    function hasVisibleSiblingAfter() {
        return selected && !!strip && position() >= 0 && position() < strip.count - 1
    }
    function hasSelectedVisibleSiblingBefore() {
        if (!tab || !strip || position() <= 0)
            return false
        const before = strip.itemAt(position() - 1)
        return !!before && before.selected
    }
    function hasSelectedVisibleSiblingAfter() {
        if (!tab || !strip || position() < 0 || position() >= strip.count - 1)
            return false
        const after = strip.itemAt(position() + 1)
        return !!after && after.selected
    }

    width: 204
    implicitWidth: 204
    implicitHeight: 39
    z: selected ? 100 : 1
    text: tab ? tab.title : ""
    leftPadding: selected && !activeHasPrevious ? 32 : 12
    rightPadding: selected && !activeHasNext ? 24 : 10
    topPadding: 8
    bottomPadding: selected ? 8 : 5

    background: Item {
        Canvas {
            id: shape
            objectName: "tabShape"
            x: -button.leftCanvasOverflow
            y: button.selected ? 3 : 6
            width: button.width + button.leftCanvasOverflow + button.rightCanvasOverflow
            height: button.height - y

            onPaint: {
                const context = getContext("2d")
                const w = width
                const h = height
                const r = button.selected ? 9 : 7
                const s = button.shoulderWidth
                const lift = button.shoulderLift
                const top = 0.5
                const bottom = button.selected ? h - 0.5 : h
                const strokeBottom = h - 0.5
                context.clearRect(0, 0, w, h)
                const outline = function (base) {
                    context.beginPath()
                    if (button.selected) {
                        context.moveTo(0, base)
                        context.quadraticCurveTo(s - 4, base, s, base - lift)
                        context.lineTo(s, top + r)
                        context.quadraticCurveTo(s, top, s + r, top)
                        context.lineTo(w - s - r, top)
                        context.quadraticCurveTo(w - s, top, w - s, top + r)
                        context.lineTo(w - s, base - lift)
                        context.quadraticCurveTo(w - s + 4, base, w, base)
                    } else {
                        context.moveTo(0.5, base)
                        context.lineTo(0.5, top + r)
                        context.quadraticCurveTo(0.5, top, r + 0.5, top)
                        context.lineTo(w - r - 0.5, top)
                        context.quadraticCurveTo(w - 0.5, top, w - 0.5, top + r)
                        context.lineTo(w - 0.5, base)
                    }
                }
                outline(bottom)
                context.closePath()
                context.fillStyle = button.tabFill
                context.fill()
                outline(button.selected ? bottom : strokeBottom)
                context.lineWidth = 1
                context.strokeStyle = button.tabStroke
                context.stroke()
                if (!button.selected) {
                    const from = 0.5 + button.inactiveBaselineLeftInset
                    const to = w - 0.5 - button.inactiveBaselineRightInset
                    if (to > from) {
                        context.beginPath()
                        context.moveTo(from, strokeBottom)
                        context.lineTo(to, strokeBottom)
                        context.globalAlpha = 0.85
                        context.strokeStyle = "#4A75AA"
                        context.stroke()
                        context.globalAlpha = 1
                    }
                }
            }

            Connections {
                target: button
                function onHoveredChanged() {
                    shape.requestPaint()
                }
                function onStripStateChanged() {
                    shape.requestPaint()
                }
                function onSelectedChanged() {
                    shape.requestPaint()
                }
            }
            Connections {
                target: kalvent
                function onIsScreenshotChanged() {
                    shape.requestPaint()
                }
            }
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
        }
    }

    contentItem: Item {
        clip: true

        Row {
            anchors.fill: parent
            spacing: 0

            Item {
                width: 16
                height: parent.height

                AnimatedImage {
                    objectName: "tabLoadingImage"
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    visible: !!button.tab && button.tab.loading
                    playing: visible
                    source: visible ? kalvent.loader : ""
                }
                Image {
                    objectName: "tabFavicon"
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    sourceSize.width: 16
                    sourceSize.height: 16
                    visible: !!button.tab && !button.tab.loading
                    source: button.tab ? button.tab.favicon : ""
                }
            }
            Text {
                objectName: "tabTitle"
                width: Math.max(0, parent.width - 16 - 24)
                height: parent.height
                leftPadding: 4
                rightPadding: 4
                text: button.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pointSize: 9
                color: button.titleColor
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
            }
        }

        ChromeIconButton {
            objectName: "tabCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            symbol: "X"
            symbolSize: 10
            toolTipText: button.tab ? button.tab.closeAction.text : ""
            disabledToolTipText: kalvent.isBusy ? qsTr("A capture is running: wait until it ends.") : ""
            onClicked: {
                if (button.tab)
                    button.tab.closeAction.trigger()
            }
        }
    }

    RRToolTip {
        text: button.text
        below: true
        delay: 1000
        visible: button.hovered && button.text !== ""
    }
}
