import QtQuick
import QtQuick.Controls

// The overlay on which a region screenshot is marked: one selection rectangle
// drawn inside one of the targets, moved, resized, deleted or taken as
// evidence. Taking it hides the overlay first and hands the rectangle, in the
// window's device-independent pixels, to the controller. The last region taken
// comes back, finished, the next time the overlay opens; Delete forgets it and
// reports the dismissal. It reads the declaring view's rectangleSelector, grid
// and browser through the scope.
Rectangle {
    id: userArea
    objectName: "rectangleSelector"

    property bool finishing: false
    property Item highlightItem: null
    property var selectionTargets: []
    property Item activeSelectionTarget: null
    property var lastSelection: null
    property real resizeHitWidth: 8
    property real minimumSelectionSize: 4
    property real minimumDrawSize: 2

    // The overlay was closed with Delete, without evidence.
    signal dismissed

    anchors.fill: parent
    color: "transparent"

    onVisibleChanged: visible ? restoreSelection() : clearSelection()

    function usable(target) {
        return target !== null && target !== undefined && target.visible && target.width > 0 && target.height > 0
    }

    function targetRect(target) {
        if (target === userArea)
            return {x: 0, y: 0, width: width, height: height}
        const corner = target.mapToItem(userArea, 0, 0)
        return {x: corner.x, y: corner.y, width: target.width, height: target.height}
    }

    function targetAt(x, y) {
        if (selectionTargets.length === 0)
            return userArea
        for (let i = 0; i < selectionTargets.length; ++i) {
            const target = selectionTargets[i]
            if (!usable(target))
                continue
            const r = targetRect(target)
            if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height)
                return target
        }
        return null
    }

    function clampValue(value, minimum, maximum) {
        return Math.max(minimum, Math.min(value, maximum))
    }

    function clampToTarget(target, x, y) {
        const r = targetRect(target)
        return {x: clampValue(x, r.x, r.x + r.width), y: clampValue(y, r.y, r.y + r.height)}
    }

    function selectionBounds() {
        return activeSelectionTarget ? targetRect(activeSelectionTarget) : null
    }

    function selectionOperationAt(px, py) {
        if (!finishing || !highlightItem)
            return ""
        const s = highlightItem
        const h = resizeHitWidth
        const left = s.x, top = s.y, right = s.x + s.width, bottom = s.y + s.height
        const across = Math.min(h, Math.max(0, Math.min(s.width / 4, (s.width - 1) / 2)))
        const down = Math.min(h, Math.max(0, Math.min(s.height / 4, (s.height - 1) / 2)))
        if (px < left - h || px > right + h || py < top - h || py > bottom + h)
            return ""
        const nearLeft = px < left || px <= left + across
        const nearRight = px > right || px >= right - across
        const nearTop = py < top || py <= top + down
        const nearBottom = py > bottom || py >= bottom - down
        if (nearLeft && nearTop)
            return "top-left"
        if (nearRight && nearTop)
            return "top-right"
        if (nearLeft && nearBottom)
            return "bottom-left"
        if (nearRight && nearBottom)
            return "bottom-right"
        if (nearLeft)
            return "left"
        if (nearRight)
            return "right"
        if (nearTop)
            return "top"
        if (nearBottom)
            return "bottom"
        if (px >= left && px <= right && py >= top && py <= bottom)
            return "move"
        return ""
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

    function selectionIsLargeEnough() {
        return highlightItem !== null && highlightItem.width >= minimumDrawSize && highlightItem.height >= minimumDrawSize
    }

    function createSelection(x, y, w, h) {
        highlightItem = highlightComponent.createObject(selectArea, {x: x, y: y, width: w, height: h})
    }

    function clearSelection() {
        selectArea.activeOperation = ""
        selectArea.drawWasDragged = false
        if (highlightItem) {
            const item = highlightItem
            highlightItem = null
            item.visible = false
            Qt.callLater(item.destroy)
        }
        finishing = false
        activeSelectionTarget = null
    }

    function rememberSelection() {
        const bounds = selectionBounds()
        if (!bounds || !selectionIsLargeEnough())
            return
        lastSelection = {
            x: highlightItem.x - bounds.x,
            y: highlightItem.y - bounds.y,
            width: highlightItem.width,
            height: highlightItem.height,
            targetIndex: selectionTargets.indexOf(activeSelectionTarget)
        }
    }

    function restoreSelection() {
        if (!lastSelection || highlightItem)
            return
        let target = null
        if (selectionTargets.length === 0) {
            target = userArea
        } else {
            const index = lastSelection.targetIndex
            if (index >= 0 && index < selectionTargets.length && usable(selectionTargets[index]))
                target = selectionTargets[index]
            for (let i = 0; !target && i < selectionTargets.length; ++i) {
                if (usable(selectionTargets[i]))
                    target = selectionTargets[i]
            }
        }
        if (!target)
            return
        const bounds = targetRect(target)
        const w = Math.min(lastSelection.width, bounds.width)
        const h = Math.min(lastSelection.height, bounds.height)
        if (w < minimumDrawSize || h < minimumDrawSize)
            return
        activeSelectionTarget = target
        createSelection(bounds.x + clampValue(lastSelection.x, 0, bounds.width - w),
                        bounds.y + clampValue(lastSelection.y, 0, bounds.height - h), w, h)
        finishing = true
    }

    function takeEvidence() {
        const x = highlightItem.x, y = highlightItem.y, w = highlightItem.width, h = highlightItem.height
        const view = activeSelectionTarget && activeSelectionTarget !== userArea ? activeSelectionTarget
                                                                                 : browser.currentTab()
        rememberSelection()
        clearSelection()
        rectangleSelector.visible = false
        if (!config.isWeb)
            kalvent.manualScreenshot(grid, x, y, w, h)
        else
            kalvent.manualScreenshotWeb(grid, view, x, y, w, h)
    }

    Component {
        id: highlightComponent

        Rectangle {
            id: highlight

            property real handleSize: 8

            color: "#1AF9C712"
            border.color: "#F9C712"
            border.width: userArea.finishing ? 2 : 1

            Repeater {
                model: userArea.finishing ? 4 : 0
                Rectangle {
                    x: (index % 2 === 0 ? 0 : highlight.width) - highlight.handleSize / 2
                    y: (index < 2 ? 0 : highlight.height) - highlight.handleSize / 2
                    width: highlight.handleSize
                    height: highlight.handleSize
                    radius: 1
                    color: "#142A4B"
                    border.width: 1
                    border.color: "#F9C712"
                }
            }

            Rectangle {
                id: toolbarBackground
                visible: userArea.finishing
                readonly property point place: {
                    const w = buttons.width, h = buttons.height
                    const px = Math.max(4, Math.min(highlight.x + 6, userArea.width - w - 4))
                    let py = highlight.y - h - 6
                    if (py < 4) {
                        py = highlight.y + highlight.height + 6
                        if (py + h > userArea.height - 4)
                            py = userArea.clampValue(highlight.y + 6, 4, Math.max(4, userArea.height - h - 4))
                    }
                    return Qt.point(px - highlight.x, py - highlight.y)
                }
                x: place.x - 4
                y: place.y - 4
                width: buttons.width + 8
                height: buttons.height + 8
                radius: 6
                color: "#142A4B"
                border.width: 1
                border.color: "#315783"

                MouseArea {
                    objectName: "toolbarInputArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.AllButtons
                    preventStealing: true
                }

                Row {
                    id: buttons
                    objectName: "selectionToolbar"
                    x: 4
                    y: 4
                    spacing: 6

                    ChromeIconButton {
                        objectName: "deleteAreaButton"
                        iconSource: "qrc:/svg/bin"
                        toolTipText: qsTr("Delete")
                        onClicked: {
                            userArea.lastSelection = null
                            userArea.clearSelection()
                            rectangleSelector.visible = false
                            userArea.dismissed()
                        }
                    }
                    ChromeIconButton {
                        objectName: "redefineAreaButton"
                        iconSource: "qrc:/svg/refresh.svg"
                        toolTipText: qsTr("Redefine Area")
                        onClicked: userArea.clearSelection()
                    }
                    ChromeIconButton {
                        objectName: "takeEvidenceButton"
                        iconSource: "qrc:/svg/page_snapshot"
                        toolTipText: qsTr("Take Evidence")
                        onClicked: userArea.takeEvidence()
                    }
                }
            }
        }
    }

    MouseArea {
        id: selectArea
        objectName: "selectionMouseArea"

        property real startX: 0
        property real startY: 0
        property bool drawWasDragged: false
        property string activeOperation: ""
        property real pressX: 0
        property real pressY: 0
        property real originalX: 0
        property real originalY: 0
        property real originalWidth: 0
        property real originalHeight: 0

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        cursorShape: {
            if (activeOperation !== "")
                return userArea.cursorForOperation(activeOperation)
            if (userArea.finishing)
                return userArea.cursorForOperation(userArea.selectionOperationAt(hoverX, hoverY))
            return crosshair.visible ? Qt.BlankCursor : Qt.ArrowCursor
        }

        property real hoverX: -1
        property real hoverY: -1

        function startSelection(x, y) {
            const target = userArea.targetAt(x, y)
            if (!target)
                return
            const anchor = userArea.clampToTarget(target, x, y)
            startX = anchor.x
            startY = anchor.y
            userArea.activeSelectionTarget = target
            userArea.createSelection(anchor.x, anchor.y, 0, 0)
            drawWasDragged = false
        }

        function beginTransform(x, y) {
            const operation = userArea.selectionOperationAt(x, y)
            if (operation === "")
                return
            activeOperation = operation
            pressX = x
            pressY = y
            const s = userArea.highlightItem
            originalX = s.x
            originalY = s.y
            originalWidth = s.width
            originalHeight = s.height
        }

        function updateTransform(x, y) {
            const s = userArea.highlightItem
            const b = userArea.selectionBounds()
            if (!s || !b)
                return
            const dx = x - pressX, dy = y - pressY
            const clamp = userArea.clampValue
            if (activeOperation === "move") {
                s.x = clamp(originalX + dx, b.x, Math.max(b.x, b.x + b.width - originalWidth))
                s.y = clamp(originalY + dy, b.y, Math.max(b.y, b.y + b.height - originalHeight))
                return
            }
            const minW = Math.min(userArea.minimumSelectionSize, b.width)
            const minH = Math.min(userArea.minimumSelectionSize, b.height)
            const left0 = originalX, right0 = originalX + originalWidth
            const top0 = originalY, bottom0 = originalY + originalHeight
            const op = activeOperation
            let left = left0, right = right0, top = top0, bottom = bottom0
            if (op === "left" || op === "top-left" || op === "bottom-left")
                left = clamp(left0 + dx, b.x, Math.max(b.x, right0 - minW))
            if (op === "right" || op === "top-right" || op === "bottom-right")
                right = clamp(right0 + dx, Math.min(b.x + b.width, left0 + minW), b.x + b.width)
            if (op === "top" || op === "top-left" || op === "top-right")
                top = clamp(top0 + dy, b.y, Math.max(b.y, bottom0 - minH))
            if (op === "bottom" || op === "bottom-left" || op === "bottom-right")
                bottom = clamp(bottom0 + dy, Math.min(b.y + b.height, top0 + minH), b.y + b.height)
            s.x = left
            s.y = top
            s.width = Math.max(0, right - left)
            s.height = Math.max(0, bottom - top)
        }

        function cancelTransform() {
            const s = userArea.highlightItem
            if (s) {
                s.x = originalX
                s.y = originalY
                s.width = originalWidth
                s.height = originalHeight
            }
            activeOperation = ""
        }

        onPressed: function (mouse) {
            if (!userArea.highlightItem) {
                startSelection(mouse.x, mouse.y)
            } else if (!userArea.finishing) {
                if (userArea.selectionIsLargeEnough()) {
                    userArea.finishing = true
                } else {
                    userArea.clearSelection()
                    startSelection(mouse.x, mouse.y)
                }
            } else {
                beginTransform(mouse.x, mouse.y)
            }
        }

        onPositionChanged: function (mouse) {
            hoverX = mouse.x
            hoverY = mouse.y
            if (activeOperation !== "") {
                if (pressed)
                    updateTransform(mouse.x, mouse.y)
                return
            }
            const s = userArea.highlightItem
            if (!s || userArea.finishing)
                return
            const p = userArea.clampToTarget(userArea.activeSelectionTarget, mouse.x, mouse.y)
            if (pressed && (Math.abs(p.x - startX) >= 2 || Math.abs(p.y - startY) >= 2))
                drawWasDragged = true
            s.x = Math.min(startX, p.x)
            s.y = Math.min(startY, p.y)
            s.width = Math.abs(p.x - startX)
            s.height = Math.abs(p.y - startY)
        }

        onReleased: {
            if (activeOperation !== "") {
                activeOperation = ""
                return
            }
            if (userArea.highlightItem && !userArea.finishing && drawWasDragged) {
                if (userArea.selectionIsLargeEnough())
                    userArea.finishing = true
                else
                    userArea.clearSelection()
            }
        }

        onCanceled: {
            if (activeOperation !== "")
                cancelTransform()
            else if (userArea.highlightItem && !userArea.finishing)
                userArea.clearSelection()
        }

        onExited: {
            hoverX = -1
            hoverY = -1
        }
    }

    Item {
        id: crosshair
        objectName: "customCrosshair"
        visible: selectArea.containsMouse && !userArea.finishing && userArea.targetAt(selectArea.hoverX, selectArea.hoverY) !== null
        x: selectArea.hoverX - 9
        y: selectArea.hoverY - 9
        width: 18
        height: 18

        Rectangle {
            x: 0
            y: 8.5
            width: 18
            height: 1
            color: "#F9C712"
        }
        Rectangle {
            x: 8.5
            y: 0
            width: 1
            height: 18
            color: "#F9C712"
        }
    }
}
