import QtQuick
import QtQuick.Window

// A frameless window over one screen on which the user drags a rectangle. In
// overlay mode the region is reported in window coordinates; over a frozen
// picture (imageSource) in pixels of the picture; in live mode (liveSelection)
// inside selectionBounds, in the pixel grid of selectionPixelSize. With
// confirmSelection the rectangle is adjusted with handles and a toolbar before it
// is taken. Where the desktop cannot show through a transparent window (an X
// display without a compositing manager), live and overlay mode draw a still
// picture of the screen, taken before the window shows, at the window's size.
// A hint says what to do, the screen outside the marked rectangle is dimmed and
// the rectangle's size is shown beside it, in the pixels it takes of the screen
// (or of the picture). The selector never closes itself: its creator disposes
// of it.
Window {
    id: selector

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property int screenIndex: 0
    property url imageSource: ""
    property point origin: Qt.point(0, 0)
    property rect selection: Qt.rect(0, 0, 0, 0)
    property bool confirmSelection: false
    property rect initialRegion: Qt.rect(0, 0, 0, 0)
    property bool finishing: false
    property string deleteToolTip: ""
    property string redefineToolTip: ""
    property string takeToolTip: ""
    property bool liveSelection: false
    property rect selectionBounds: Qt.rect(0, 0, width, height)
    property size selectionPixelSize: Qt.size(0, 0)

    readonly property var coveredScreen: {
        const screens = Qt.application.screens
        return screenIndex >= 0 && screenIndex < screens.length ? screens[screenIndex] : screens[0]
    }
    readonly property bool imageMode: !liveSelection && imageSource.toString().length > 0
    // The still picture of the covered screen beneath live and overlay mode, from
    // the program's screen backdrop where its window would be black.
    property url backdropSource: !imageMode && typeof screenBackdrop !== "undefined" && screenBackdrop
                                 && screenBackdrop.needed() ? screenBackdrop.source(screenIndex) : ""
    readonly property bool backdropShown: !imageMode && backdrop.status === Image.Ready

    signal selected(rect region)
    signal cancelled
    signal erased

    function showForSelection() {
        if (imageSource.toString().length === 0 && (Qt.platform.os === "osx" || Qt.platform.pluginName === "xcb"))
            show()
        else
            showFullScreen()
    }

    function contentBounds() {
        if (liveSelection)
            return selectionBounds
        if (imageMode)
            return Qt.rect((width - preview.paintedWidth) / 2, (height - preview.paintedHeight) / 2,
                           preview.paintedWidth, preview.paintedHeight)
        return Qt.rect(0, 0, width, height)
    }

    function clamp(value, minimum, maximum) {
        return Math.max(minimum, Math.min(value, maximum))
    }

    function operationAt(x, y) {
        if (!finishing)
            return ""
        const r = selection
        const right = r.x + r.width
        const bottom = r.y + r.height
        const margin = 8
        if (x < r.x - margin || x > right + margin || y < r.y - margin || y > bottom + margin)
            return ""
        const depthX = Math.min(margin, r.width / 4)
        const depthY = Math.min(margin, r.height / 4)
        const left = x < r.x || x - r.x <= depthX
        const rightEdge = x > right || right - x <= depthX
        const top = y < r.y || y - r.y <= depthY
        const bottomEdge = y > bottom || bottom - y <= depthY
        if (top && left)
            return "top-left"
        if (top && rightEdge)
            return "top-right"
        if (bottomEdge && left)
            return "bottom-left"
        if (bottomEdge && rightEdge)
            return "bottom-right"
        if (left)
            return "left"
        if (rightEdge)
            return "right"
        if (top)
            return "top"
        if (bottomEdge)
            return "bottom"
        return "move"
    }

    function cursorForOperation(operation) {
        switch (operation) {
        case "move":
            return Qt.SizeAllCursor
        case "left":
        case "right":
            return Qt.SizeHorCursor
        case "top":
        case "bottom":
            return Qt.SizeVerCursor
        case "top-left":
        case "bottom-right":
            return Qt.SizeFDiagCursor
        case "top-right":
        case "bottom-left":
            return Qt.SizeBDiagCursor
        }
        return Qt.ArrowCursor
    }

    // Nearest whole number, halves up.
    function roundUp(value) {
        return Math.floor(value + 0.5)
    }

    function selectedRegion() {
        const r = selection
        const none = Qt.rect(0, 0, 0, 0)
        if (r.width < 2 || r.height < 2)
            return none
        if (liveSelection) {
            const b = selectionBounds
            const pw = selectionPixelSize.width
            const ph = selectionPixelSize.height
            if (b.width <= 0 || b.height <= 0 || pw <= 0 || ph <= 0)
                return none
            const x1 = Math.max(b.x, r.x)
            const y1 = Math.max(b.y, r.y)
            const x2 = Math.min(b.x + b.width, r.x + r.width)
            const y2 = Math.min(b.y + b.height, r.y + r.height)
            if (x2 <= x1 || y2 <= y1)
                return none
            const leftPixel = roundUp((x1 - b.x) * pw / b.width)
            const topPixel = roundUp((y1 - b.y) * ph / b.height)
            const rightPixel = roundUp((x2 - b.x) * pw / b.width)
            const bottomPixel = roundUp((y2 - b.y) * ph / b.height)
            return Qt.rect(leftPixel, topPixel, rightPixel - leftPixel, bottomPixel - topPixel)
        }
        if (imageMode) {
            if (preview.status !== Image.Ready || preview.paintedWidth <= 0 || preview.paintedHeight <= 0)
                return none
            const px = (width - preview.paintedWidth) / 2
            const py = (height - preview.paintedHeight) / 2
            const left = Math.max(px, r.x)
            const top = Math.max(py, r.y)
            const right = Math.min(px + preview.paintedWidth, r.x + r.width)
            const bottom = Math.min(py + preview.paintedHeight, r.y + r.height)
            if (right <= left || bottom <= top)
                return none
            const sx = preview.sourceSize.width / preview.paintedWidth
            const sy = preview.sourceSize.height / preview.paintedHeight
            return Qt.rect(roundUp((left - px) * sx), roundUp((top - py) * sy), roundUp((right - left) * sx),
                           roundUp((bottom - top) * sy))
        }
        return r
    }

    // The marked rectangle's size in the pixels it covers: of the picture, of
    // the live grid, or of the screen (its logical size times the screen's
    // pixel ratio, as the case manager records the region).
    function pixelSize() {
        if (liveSelection || imageMode) {
            const region = selectedRegion()
            return Qt.size(region.width, region.height)
        }
        const ratio = coveredScreen && coveredScreen.devicePixelRatio > 0 ? coveredScreen.devicePixelRatio : 1
        return Qt.size(Math.round(selection.width * ratio), Math.round(selection.height * ratio))
    }

    function restoreRegion() {
        const r = initialRegion
        if (!confirmSelection || r.width < 2 || r.height < 2 || r.x < 0 || r.y < 0)
            return
        if (liveSelection) {
            const b = selectionBounds
            const pw = selectionPixelSize.width
            const ph = selectionPixelSize.height
            if (r.x + r.width > pw || r.y + r.height > ph)
                return
            selection = Qt.rect(b.x + r.x * b.width / pw, b.y + r.y * b.height / ph, r.width * b.width / pw,
                                r.height * b.height / ph)
            finishing = true
            return
        }
        if (preview.status !== Image.Ready || preview.paintedWidth <= 0 || preview.paintedHeight <= 0)
            return
        const sw = preview.sourceSize.width
        const sh = preview.sourceSize.height
        if (r.x + r.width > sw || r.y + r.height > sh)
            return
        selection = Qt.rect((width - preview.paintedWidth) / 2 + r.x * preview.paintedWidth / sw,
                            (height - preview.paintedHeight) / 2 + r.y * preview.paintedHeight / sh,
                            r.width * preview.paintedWidth / sw, r.height * preview.paintedHeight / sh)
        finishing = true
    }

    screen: coveredScreen
    x: coveredScreen ? coveredScreen.virtualX : 0
    y: coveredScreen ? coveredScreen.virtualY : 0
    width: coveredScreen ? coveredScreen.width : 0
    height: coveredScreen ? coveredScreen.height : 0
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
           | (Qt.platform.pluginName === "xcb" && imageSource.toString().length === 0 ? Qt.X11BypassWindowManagerHint : 0)
    color: backdropShown ? "black" : liveSelection ? "transparent" : imageMode ? "#06111F" : "#22000000"
    visible: false

    Component.onCompleted: restoreRegion()

    onVisibleChanged: {
        if (visible) {
            raise()
            requestActivate()
            selectionInput.forceActiveFocus()
        }
    }
    onActiveChanged: {
        if (active)
            selectionInput.forceActiveFocus()
    }
    onClosing: function (close) {
        close.accepted = false
        selector.cancelled()
    }

    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        enabled: selector.visible
        onActivated: selector.cancelled()
    }

    // Loaded with the window, before it shows: the screen as it was.
    Image {
        id: backdrop
        objectName: "regionBackdrop"
        anchors.fill: parent
        source: selector.backdropSource
        fillMode: Image.Stretch
        cache: false
        visible: selector.backdropShown
    }

    // The overlay mode's faint veil, over the picture as over the live desktop.
    Rectangle {
        objectName: "regionBackdropVeil"
        anchors.fill: parent
        color: "#22000000"
        visible: selector.backdropShown && !selector.liveSelection
    }

    Image {
        id: preview
        objectName: "regionPreview"
        anchors.fill: parent
        source: selector.imageSource
        fillMode: Image.PreserveAspectFit
        cache: false
        onStatusChanged: selector.restoreRegion()
        onPaintedWidthChanged: selector.restoreRegion()
        onPaintedHeightChanged: selector.restoreRegion()
    }

    Item {
        id: selectionInput
        anchors.fill: parent
        focus: true

        MouseArea {
            id: selectionMouse
            objectName: "screenRegionSelectionMouse"

            property string activeOperation: ""
            property rect originalSelection: Qt.rect(0, 0, 0, 0)
            readonly property bool bounded: selector.liveSelection && !selector.finishing

            function windowPoint(mouse) {
                return Qt.point(x + mouse.x, y + mouse.y)
            }

            function updateSelection(mouse) {
                const p = Qt.point(x + selector.clamp(mouse.x, 0, width), y + selector.clamp(mouse.y, 0, height))
                const o = selector.origin
                selector.selection = Qt.rect(Math.min(p.x, o.x), Math.min(p.y, o.y), Math.abs(p.x - o.x),
                                             Math.abs(p.y - o.y))
            }

            function updateTransform(mouse) {
                const b = selector.contentBounds()
                const r = originalSelection
                const p = windowPoint(mouse)
                const dx = p.x - selector.origin.x
                const dy = p.y - selector.origin.y
                if (activeOperation === "move") {
                    selector.selection = Qt.rect(selector.clamp(r.x + dx, b.x, b.x + b.width - r.width),
                                                 selector.clamp(r.y + dy, b.y, b.y + b.height - r.height), r.width,
                                                 r.height)
                    return
                }
                let left = r.x
                let top = r.y
                let right = r.x + r.width
                let bottom = r.y + r.height
                if (activeOperation.indexOf("left") >= 0)
                    left = selector.clamp(left + dx, b.x, right - 2)
                if (activeOperation.indexOf("right") >= 0)
                    right = selector.clamp(right + dx, left + 2, b.x + b.width)
                if (activeOperation.indexOf("top") >= 0)
                    top = selector.clamp(top + dy, b.y, bottom - 2)
                if (activeOperation.indexOf("bottom") >= 0)
                    bottom = selector.clamp(bottom + dy, top + 2, b.y + b.height)
                selector.selection = Qt.rect(left, top, right - left, bottom - top)
            }

            x: bounded ? selector.selectionBounds.x : 0
            y: bounded ? selector.selectionBounds.y : 0
            width: bounded ? selector.selectionBounds.width : selector.width
            height: bounded ? selector.selectionBounds.height : selector.height
            acceptedButtons: Qt.LeftButton
            hoverEnabled: true
            preventStealing: true
            cursorShape: !selector.finishing ? Qt.CrossCursor
                                             : selector.cursorForOperation(activeOperation.length > 0 ? activeOperation
                                                                                                      : hoverOperation)
            property string hoverOperation: ""

            onPositionChanged: function (mouse) {
                if (!pressed) {
                    const p = windowPoint(mouse)
                    hoverOperation = selector.operationAt(p.x, p.y)
                    return
                }
                if (!selector.finishing)
                    updateSelection(mouse)
                else if (activeOperation.length > 0)
                    updateTransform(mouse)
            }
            onPressed: function (mouse) {
                selector.origin = windowPoint(mouse)
                if (!selector.finishing) {
                    selector.selection = Qt.rect(selector.origin.x, selector.origin.y, 0, 0)
                    return
                }
                activeOperation = selector.operationAt(selector.origin.x, selector.origin.y)
                originalSelection = selector.selection
            }
            onReleased: function (mouse) {
                if (selector.finishing) {
                    if (activeOperation.length > 0) {
                        updateTransform(mouse)
                        activeOperation = ""
                    }
                    return
                }
                updateSelection(mouse)
                const region = selector.selectedRegion()
                if (region.width < 2 || region.height < 2)
                    return
                if (!selector.confirmSelection) {
                    selector.selected(region)
                    return
                }
                const b = selector.contentBounds()
                const s = selector.selection
                const left = Math.max(s.x, b.x)
                const top = Math.max(s.y, b.y)
                const clipped = Qt.rect(left, top, Math.min(s.x + s.width, b.x + b.width) - left,
                                        Math.min(s.y + s.height, b.y + b.height) - top)
                selector.selection = clipped
                if (clipped.width >= 2 && clipped.height >= 2)
                    selector.finishing = true
            }
            onCanceled: {
                if (activeOperation.length > 0)
                    selector.selection = originalSelection
                activeOperation = ""
            }
        }
    }

    // The screen outside the marked rectangle, dimmed: above, below, and on
    // either side of it.
    Item {
        id: dimming
        objectName: "screenRegionDimming"
        anchors.fill: parent
        visible: selector.selection.width > 0 && selector.selection.height > 0
        readonly property color shade: "#80000000"

        Rectangle {
            width: parent.width
            height: Math.max(0, selector.selection.y)
            color: dimming.shade
        }
        Rectangle {
            y: selector.selection.y + selector.selection.height
            width: parent.width
            height: Math.max(0, parent.height - y)
            color: dimming.shade
        }
        Rectangle {
            y: selector.selection.y
            width: Math.max(0, selector.selection.x)
            height: selector.selection.height
            color: dimming.shade
        }
        Rectangle {
            x: selector.selection.x + selector.selection.width
            y: selector.selection.y
            width: Math.max(0, parent.width - x)
            height: selector.selection.height
            color: dimming.shade
        }
    }

    Rectangle {
        id: outline
        objectName: "screenRegionSelectionOutline"
        x: selector.selection.x
        y: selector.selection.y
        width: selector.selection.width
        height: selector.selection.height
        color: "transparent"
        border.width: 2
        border.color: "#F9C712"

        Repeater {
            model: selector.confirmSelection && selector.finishing ? 4 : 0
            Rectangle {
                objectName: "screenRegionResizeHandle" + index
                x: index === 0 || index === 2 ? -4 : selector.selection.width - 4
                y: index === 0 || index === 1 ? -4 : selector.selection.height - 4
                width: 8
                height: 8
                radius: 1
                color: "#142A4B"
                border.width: 1
                border.color: "#F9C712"
            }
        }
    }

    // What to do, at the screen's top, or at its bottom where the rectangle
    // would lie under it. It takes no input.
    Rectangle {
        id: hint
        objectName: "screenRegionHint"
        readonly property real topPlace: 16
        readonly property real bottomPlace: selector.height - height - 16
        readonly property bool overSelection: selector.selection.width > 0
                                              && selector.selection.y < topPlace + height
                                              && selector.selection.y + selector.selection.height > topPlace
                                              && selector.selection.x < x + width
                                              && selector.selection.x + selector.selection.width > x
        anchors.horizontalCenter: parent.horizontalCenter
        y: overSelection ? bottomPlace : topPlace
        width: Math.min(hintText.implicitWidth + 28, selector.width - 32)
        height: hintText.implicitHeight + 16
        radius: 6
        color: "#E6142A4B"
        border.width: 1
        border.color: "#315783"

        Text {
            id: hintText
            objectName: "screenRegionHintText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, hint.width - 28)
            text: selector.confirmSelection && selector.finishing
                  ? qsTr("Move the region or drag its edges, then take it with the toolbar's camera button. Escape cancels.")
                  : qsTr("Drag across the screen to mark the region. Escape cancels.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: "#EAF2FF"
            font.pixelSize: 14
        }
    }

    // The rectangle's size, at its lower end corner (below it where there is
    // room), or above it where the toolbar stands below.
    Rectangle {
        id: sizeReadout
        objectName: "screenRegionSize"
        readonly property size pixels: selector.pixelSize()
        readonly property real selectionBottom: selector.selection.y + selector.selection.height
        readonly property bool toolbarBelow: toolbar.visible && toolbar.y >= selectionBottom
        visible: selector.selection.width > 0 && selector.selection.height > 0 && pixels.width > 0
                 && pixels.height > 0
        width: sizeText.implicitWidth + 12
        height: sizeText.implicitHeight + 6
        x: Math.max(4, Math.min(selector.selection.x + selector.selection.width - width, selector.width - width - 4))
        y: !toolbarBelow && selectionBottom + 6 + height <= selector.height - 4
           ? selectionBottom + 6 : selector.selection.y - height - 6 >= 4
             ? selector.selection.y - height - 6 : Math.max(4, selectionBottom - height - 6)
        radius: 4
        color: "#E6142A4B"
        border.width: 1
        border.color: "#F9C712"

        Text {
            id: sizeText
            objectName: "screenRegionSizeText"
            anchors.centerIn: parent
            // Width first, as the case manager's form writes it; digits and
            // the sign in their own order in either direction.
            text: "\u2066" + sizeReadout.pixels.width + " \u00d7 " + sizeReadout.pixels.height + "\u2069"
            textFormat: Text.PlainText
            color: "#F9C712"
            font.pixelSize: 12
            font.bold: true
        }
    }

    Rectangle {
        id: toolbar
        objectName: "selectionToolbar"
        readonly property real above: selector.selection.y - 36 - 6
        readonly property real below: selector.selection.y + selector.selection.height + 6
        visible: selector.confirmSelection && selector.finishing
        width: 104
        height: 36
        x: Math.max(4, Math.min(selector.selection.x + 2, selector.width - 104 - 4))
        y: above >= 4 ? above : below + 36 <= selector.height - 4
                        ? below : Math.max(4, Math.min(selector.selection.y + 6, selector.height - 36 - 4))
        color: "#142A4B"
        border.width: 1
        border.color: "#315783"
        radius: 6

        Row {
            anchors.centerIn: parent
            spacing: 6
            ChromeIconButton {
                objectName: "deleteAreaButton"
                iconSource: "qrc:/svg/bin.svg"
                toolTipText: selector.deleteToolTip
                onClicked: {
                    selector.erased()
                    selector.cancelled()
                }
            }
            ChromeIconButton {
                objectName: "redefineAreaButton"
                iconSource: "qrc:/svg/refresh.svg"
                toolTipText: selector.redefineToolTip
                onClicked: {
                    selector.initialRegion = Qt.rect(0, 0, 0, 0)
                    selector.selection = Qt.rect(0, 0, 0, 0)
                    selector.finishing = false
                }
            }
            ChromeIconButton {
                objectName: "takeEvidenceButton"
                iconSource: "qrc:/svg/page_snapshot.svg"
                toolTipText: selector.takeToolTip
                onClicked: selector.selected(selector.selectedRegion())
            }
        }
    }
}
