import QtQuick
import QtTest
import "qrc:/" as KalventUi

Item {
    id: root
    width: 1000
    height: 600

    // Sized as the evidence panel sizes it: the width follows the implicit width.
    Component {
        id: viewerComponent
        KalventUi.CustomImage {
            width: implicitWidth
            height: 420
            title: "Evidence Snapshot:"
        }
    }

    TestCase {
        name: "CustomImage"
        when: windowShown

        function parts(viewer) {
            return {
                flickable: findChild(viewer, "imageFlickable"),
                image: findChild(viewer, "viewerImage"),
                error: findChild(viewer, "errorText")
            }
        }

        function loaded(width, height) {
            const viewer = createTemporaryObject(viewerComponent, root, {source: testHelper.imageFile(width, height)})
            const p = parts(viewer)
            tryVerify(() => p.image.status === Image.Ready, 5000)
            return viewer
        }

        function test_fit_data() {
            return [
                {tag: "100 x 50", w: 100, h: 50, fitted: 1, implicitWidth: 320, y: 167},
                {tag: "2000 x 1000", w: 2000, h: 1000, fitted: 0.368, implicitWidth: 752, y: 8}
            ]
        }

        function test_fit(data) {
            const viewer = loaded(data.w, data.h)
            const p = parts(viewer)
            compare(viewer.viewerHeight, 384)
            fuzzyCompare(viewer.fittedImageScale, data.fitted, 1e-9)
            fuzzyCompare(viewer.implicitWidth, data.implicitWidth, 1e-9)
            fuzzyCompare(p.image.scale, data.fitted, 1e-9)
            fuzzyCompare(p.flickable.minZoom, data.fitted, 1e-9)
            verify(p.flickable.fitToScreenActive)
            compare(p.image.x, 8)
            compare(p.image.y, data.y)
            verify(!p.error.visible)
        }

        function test_zoom_in_stops_after_passing_the_bound() {
            const viewer = loaded(2000, 1000)
            const p = parts(viewer)
            for (let i = 0; i < 18; ++i)
                p.flickable.zoomIn()
            fuzzyCompare(p.image.scale, 0.368 * Math.pow(1.1, 18), 1e-9)
            fuzzyCompare(p.image.scale, 2.046, 0.001)
            p.flickable.zoomIn()
            p.flickable.zoomIn()
            fuzzyCompare(p.image.scale, 0.368 * Math.pow(1.1, 18), 1e-9)
            verify(!p.flickable.fitToScreenActive)
            // The view stays within the content.
            verify(p.flickable.contentX >= 0 && p.flickable.contentX <= p.flickable.contentWidth - p.flickable.width)
            verify(p.flickable.contentY >= 0 && p.flickable.contentY <= p.flickable.contentHeight - p.flickable.height)
        }

        function test_zoom_out_returns_to_the_fit_scale() {
            const viewer = loaded(2000, 1000)
            const p = parts(viewer)
            const fit = p.image.scale
            p.flickable.zoomIn()
            p.flickable.zoomOut()
            fuzzyCompare(p.image.scale, 0.99 * fit, 1e-9)
            p.flickable.zoomOut()
            fuzzyCompare(p.image.scale, fit, 1e-9)
        }

        // Zoom Out at the fit scale keeps the scale but ends fit mode: a resize
        // no longer fits; Fit to Screen fits again.
        function test_fit_mode() {
            const viewer = loaded(2000, 1000)
            const p = parts(viewer)
            const fit = p.image.scale
            p.flickable.zoomOut()
            fuzzyCompare(p.image.scale, fit, 1e-9)
            verify(!p.flickable.fitToScreenActive)
            viewer.height = 320
            fuzzyCompare(p.image.scale, fit, 1e-9)
            p.flickable.fitToScreen()
            verify(p.flickable.fitToScreenActive)
            verify(p.image.scale < fit)
            const refit = p.image.scale
            viewer.height = 500
            verify(p.image.scale > refit)
        }

        function test_tools() {
            const viewer = loaded(2000, 1000)
            const p = parts(viewer)
            const fit = p.image.scale
            const zoomIn = findChild(viewer, "zoomInButton")
            compare(findChild(zoomIn, "rrToolTip").text, "Zoom In")
            compare(findChild(findChild(viewer, "zoomOutButton"), "rrToolTip").text, "Zoom Out")
            compare(findChild(findChild(viewer, "fitButton"), "rrToolTip").text, "Fit to Screen")
            mouseClick(zoomIn)
            fuzzyCompare(p.image.scale, fit * 1.1, 1e-9)
            mouseClick(findChild(viewer, "fitButton"))
            fuzzyCompare(p.image.scale, fit, 1e-9)
            mouseClick(findChild(viewer, "zoomOutButton"))
            verify(!p.flickable.fitToScreenActive)
        }

        // A title longer than the room beside the tools wraps and keeps clear
        // of them, without asking its row for another layout.
        function test_title_beside_the_tools_data() {
            return [
                {tag: "English", title: "Evidence Snapshot:"},
                {tag: "German", title: "Beweismittel-Momentaufnahme:"},
                {tag: "longer than the row", title: "Beweismittel-Momentaufnahme des ganzen Fensters:"}
            ]
        }

        function test_title_beside_the_tools(data) {
            failOnWarning(/Polish loop detected|polish\(\) loop|Binding loop/)
            const viewer = createTemporaryObject(viewerComponent, root, {title: data.title})
            viewer.width = 240
            const title = findChild(viewer, "imageTitle")
            const header = findChild(viewer, "imageHeader")
            const buttons = ["zoomInButton", "zoomOutButton", "fitButton"].map(name => findChild(viewer, name))
            waitForRendering(viewer)
            tryVerify(() => title.width > 0 && header.width === 240)
            verify(!title.truncated)
            verify(title.contentWidth <= title.width + 0.5, title.contentWidth + " in " + title.width)
            const right = title.mapToItem(viewer, title.contentWidth, 0).x
            for (const button of buttons) {
                const left = button.mapToItem(viewer, 0, 0).x
                verify(left >= right, button.objectName + " at " + left + ", the title to " + right)
                verify(left + button.width <= viewer.width, button.objectName)
            }
            // The picture's area begins below the title's lines.
            const flickable = findChild(viewer, "imageFlickable")
            verify(flickable.mapToItem(viewer, 0, 0).y >= title.mapToItem(viewer, 0, title.height).y)
        }

        function test_no_source() {
            const viewer = createTemporaryObject(viewerComponent, root)
            const p = parts(viewer)
            compare(viewer.implicitWidth, 640)
            verify(!p.error.visible)
            p.flickable.zoomIn()
            verify(!p.flickable.fitToScreenActive)
            // Nothing to fit: not even the fit mode changes.
            p.flickable.fitToScreen()
            verify(!p.flickable.fitToScreenActive)
        }

        function test_image_that_cannot_load() {
            const viewer = createTemporaryObject(viewerComponent, root, {source: testHelper.brokenImageFile()})
            const p = parts(viewer)
            tryVerify(() => p.image.status === Image.Error, 5000)
            verify(p.error.visible)
            compare(p.error.text, "Unable to load preview. Select the evidence again to retry.")
            verify(Qt.colorEqual(p.error.color, "#F9C712"))
            compare(viewer.implicitWidth, 640)
            compare(p.error.width, p.flickable.width - 24)
            compare(p.error.x, 12)
        }

        // A new source is fitted afresh: nothing of the previous zoom remains.
        function test_new_source_is_fitted_again() {
            const viewer = loaded(2000, 1000)
            const p = parts(viewer)
            for (let i = 0; i < 5; ++i)
                p.flickable.zoomIn()
            viewer.source = testHelper.imageFile(100, 50)
            tryVerify(() => p.image.status === Image.Ready && p.image.implicitWidth === 100, 5000)
            compare(p.image.scale, 1)
            compare(p.flickable.minZoom, 1)
            verify(p.flickable.fitToScreenActive)
        }
    }
}
