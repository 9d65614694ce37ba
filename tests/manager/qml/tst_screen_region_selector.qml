import QtQuick
import QtTest

// The screen region selector's geometry: hit testing of the adjusting stage,
// moves and resizes kept inside the content, the live pixel grid, a restored
// region and the toolbar's place; the size readout, the dimming and the hint;
// the delete button's signals in order.
Item {
    id: root
    width: 200
    height: 200

    property var selector: null

    TestCase {
        name: "ScreenRegionSelector"
        when: windowShown

        function createSelector(properties) {
            const component = Qt.createComponent("qrc:/ScreenRegionSelector.qml")
            compare(component.status, Component.Ready, component.errorString())
            const created = component.createObject(root, properties || {})
            verify(created)
            created.width = 1920
            created.height = 1080
            return created
        }

        function cleanup() {
            if (root.selector) {
                root.selector.destroy()
                root.selector = null
            }
        }

        function find(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const found = find(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_hitTesting_data() {
            return [
                { tag: "just inside the margin", rect: Qt.rect(100, 100, 200, 100), x: 92, y: 150, operation: "left" },
                { tag: "beyond the margin", rect: Qt.rect(100, 100, 200, 100), x: 91.5, y: 150, operation: "" },
                { tag: "corner", rect: Qt.rect(100, 100, 200, 100), x: 108, y: 108, operation: "top-left" },
                { tag: "interior", rect: Qt.rect(100, 100, 200, 100), x: 108.5, y: 150, operation: "move" },
                { tag: "small, edge", rect: Qt.rect(100, 100, 12, 12), x: 103, y: 106, operation: "left" },
                { tag: "small, interior", rect: Qt.rect(100, 100, 12, 12), x: 103.5, y: 106, operation: "move" },
                { tag: "zero size, on it", rect: Qt.rect(100, 100, 0, 0), x: 100, y: 100, operation: "top-left" },
                { tag: "zero size, below", rect: Qt.rect(100, 100, 0, 0), x: 100, y: 104, operation: "bottom-left" }
            ]
        }

        function test_hitTesting(data) {
            root.selector = createSelector({ confirmSelection: true })
            root.selector.selection = data.rect
            compare(root.selector.operationAt(data.x, data.y), "")
            root.selector.finishing = true
            compare(root.selector.operationAt(data.x, data.y), data.operation)
        }

        // Where the window would be black, the still picture of the screen fills
        // it in live and overlay mode (the veil over it in overlay mode); the
        // region keeps the units of its mode. A frozen picture needs none.
        function test_backdropBeneathTheSelection_data() {
            return [
                { tag: "overlay", properties: {}, veil: true, region: Qt.rect(100.5, 50, 300, 200) },
                { tag: "live", properties: { liveSelection: true, selectionBounds: Qt.rect(0, 0, 960, 540),
                                             selectionPixelSize: Qt.size(1920, 1080) },
                  veil: false, region: Qt.rect(201, 100, 600, 400) },
                { tag: "image", image: true, veil: false, region: null }
            ]
        }

        function test_backdropBeneathTheSelection(data) {
            const properties = Object.assign({ backdropSource: testHelper.imageFile(1920, 1080) }, data.properties)
            if (data.image)
                properties.imageSource = testHelper.imageFile(800, 600)
            root.selector = createSelector(properties)
            const backdrop = find(root.selector.contentItem, "regionBackdrop")
            verify(backdrop)
            if (data.image) {
                verify(!root.selector.backdropShown)
                verify(!backdrop.visible)
                compare(root.selector.color, Qt.color("#06111F"))
                return
            }
            tryCompare(backdrop, "status", Image.Ready)
            verify(root.selector.backdropShown)
            verify(backdrop.visible)
            compare(backdrop.anchors.fill, root.selector.contentItem)
            compare(backdrop.fillMode, Image.Stretch)
            compare(root.selector.color, Qt.color("black"))
            compare(find(root.selector.contentItem, "regionBackdropVeil").visible, data.veil)
            root.selector.selection = Qt.rect(100.5, 50, 300, 200)
            compare(root.selector.selectedRegion(), data.region)
        }

        function test_livePixels() {
            root.selector = createSelector({
                                               liveSelection: true,
                                               selectionBounds: Qt.rect(0, 0, 960, 540),
                                               selectionPixelSize: Qt.size(1920, 1080)
                                           })
            root.selector.selection = Qt.rect(100.25, 10, 10.25, 10)
            const region = root.selector.selectedRegion()
            compare(region.x, 201)
            compare(region.width, 20)
            // Under two units: nothing.
            root.selector.selection = Qt.rect(100, 10, 1.5, 10)
            compare(root.selector.selectedRegion(), Qt.rect(0, 0, 0, 0))
        }

        function test_restoredLiveRegion() {
            root.selector = createSelector({
                                               liveSelection: true,
                                               confirmSelection: true,
                                               selectionBounds: Qt.rect(100, 50, 800, 450),
                                               selectionPixelSize: Qt.size(1600, 900),
                                               initialRegion: Qt.rect(1400, 0, 300, 100)
                                           })
            verify(!root.selector.finishing)
            root.selector.initialRegion = Qt.rect(200, 100, 400, 300)
            root.selector.restoreRegion()
            verify(root.selector.finishing)
            compare(root.selector.selection, Qt.rect(200, 100, 200, 150))
        }

        function test_toolbarPlace_data() {
            return [
                { tag: "below", rect: Qt.rect(10, 20, 300, 200), x: 12, y: 226 },
                { tag: "above", rect: Qt.rect(500, 400, 100, 100), x: 502, y: 358 },
                { tag: "inside", rect: Qt.rect(1900, 0, 20, 1080), x: 1812, y: 6 }
            ]
        }

        function test_toolbarPlace(data) {
            root.selector = createSelector({ confirmSelection: true })
            root.selector.selection = data.rect
            const toolbar = find(root.selector.contentItem, "selectionToolbar")
            verify(toolbar)
            compare(toolbar.x, data.x)
            compare(toolbar.y, data.y)
        }

        function test_moveAndResizeStayInside() {
            root.selector = createSelector({ confirmSelection: true })
            root.selector.show()
            const area = find(root.selector.contentItem, "screenRegionSelectionMouse")
            root.selector.selection = Qt.rect(1700, 900, 200, 100)
            root.selector.finishing = true
            mousePress(area, 1800, 950)
            mouseMove(area, 1900, 950)
            mouseRelease(area, 1900, 950)
            compare(root.selector.selection, Qt.rect(1720, 900, 200, 100))

            root.selector.selection = Qt.rect(100, 100, 200, 100)
            mousePress(area, 100, 150)
            mouseMove(area, 350, 150)
            mouseRelease(area, 350, 150)
            compare(root.selector.selection, Qt.rect(298, 100, 2, 100))

            // A press far from the rectangle changes nothing.
            mousePress(area, 900, 900)
            mouseMove(area, 950, 950)
            mouseRelease(area, 950, 950)
            compare(root.selector.selection, Qt.rect(298, 100, 2, 100))
        }

        // The marked rectangle's size reads in the units its mode reports
        // (the picture's pixels, the live grid, the screen's), the screen
        // outside it is dimmed and the inside is not; the hint gives way to a
        // rectangle drawn under it and says how to adjust once adjusting.
        function test_sizeDimmingAndHint_data() {
            return [
                { tag: "overlay", properties: {}, rect: Qt.rect(100, 200, 300, 150), size: "300 × 150" },
                { tag: "live", properties: { liveSelection: true, selectionBounds: Qt.rect(0, 0, 960, 540),
                                             selectionPixelSize: Qt.size(1920, 1080) },
                  rect: Qt.rect(100, 200, 300, 150), size: "600 × 300" },
                { tag: "image", image: true, rect: Qt.rect(480, 200, 480, 270), size: "960 × 540" }
            ]
        }

        function test_sizeDimmingAndHint(data) {
            const properties = Object.assign({ confirmSelection: true }, data.properties || {})
            if (data.image)
                properties.imageSource = testHelper.imageFile(3840, 2160)
            root.selector = createSelector(properties)
            root.selector.show()
            tryCompare(root.selector.contentItem, "height", 1080)
            const readout = find(root.selector.contentItem, "screenRegionSize")
            const hint = find(root.selector.contentItem, "screenRegionHint")
            const dimming = find(root.selector.contentItem, "screenRegionDimming")
            if (data.image)
                tryCompare(find(root.selector.contentItem, "regionPreview"), "status", Image.Ready)
            verify(!readout.visible)
            verify(!dimming.visible)
            compare(hint.y, 16)
            root.selector.selection = data.rect
            verify(readout.visible)
            compare(find(readout, "screenRegionSizeText").text, "\u2066" + data.size + "\u2069")
            verify(dimming.visible)
            // Four shades: every point outside is under one, no point inside.
            const covered = function (x, y) {
                for (let i = 0; i < dimming.children.length; ++i) {
                    const shade = dimming.children[i]
                    if (x >= shade.x && x < shade.x + shade.width && y >= shade.y && y < shade.y + shade.height)
                        return true
                }
                return false
            }
            const r = data.rect
            verify(covered(r.x - 1, r.y + 1) && covered(r.x + r.width, r.y + 1) && covered(r.x + 1, r.y - 1)
                   && covered(r.x + 1, r.y + r.height) && covered(0, 0) && covered(1919, 1079))
            verify(!covered(r.x, r.y) && !covered(r.x + r.width - 1, r.y + r.height - 1))
            // A rectangle across the top takes the hint to the bottom.
            root.selector.selection = Qt.rect(0, 0, 1920, 300)
            compare(hint.y, 1080 - hint.height - 16)
            const text = find(hint, "screenRegionHintText")
            compare(text.text, "Drag across the screen to mark the region. Escape cancels.")
            root.selector.finishing = true
            compare(text.text,
                    "Move the region or drag its edges, then take it with the toolbar's camera button. Escape cancels.")
            // The size stands clear of the toolbar, which sits above or below the rectangle.
            root.selector.selection = Qt.rect(500, 3, 100, 100)
            const toolbar = find(root.selector.contentItem, "selectionToolbar")
            verify(toolbar.visible)
            verify(readout.y >= toolbar.y + toolbar.height || readout.y + readout.height <= toolbar.y
                   || readout.x >= toolbar.x + toolbar.width || readout.x + readout.width <= toolbar.x)
        }

        function test_deleteErasesThenCancels() {
            root.selector = createSelector({ confirmSelection: true })
            const order = []
            root.selector.erased.connect(function () { order.push("erased") })
            root.selector.cancelled.connect(function () { order.push("cancelled") })
            root.selector.selection = Qt.rect(300, 300, 200, 100)
            root.selector.finishing = true
            find(root.selector.contentItem, "deleteAreaButton").clicked()
            compare(order, ["erased", "cancelled"])
        }
    }
}
