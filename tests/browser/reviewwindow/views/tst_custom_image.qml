import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// The zoomable image view: the fit that never enlarges, the zoom limits, the
// kept scale after a zoom, and a picture that does not load.
Item {
    id: root
    width: 1200
    height: 900

    Component {
        id: imageComponent
        // A scroll area of 800 x 600: the frame's 8 px margins and the 12 px gutters.
        BrowserUi.CustomImage {
            width: 800 + 16 + 12
            height: 30 + 6 + 600 + 16 + 12
        }
    }

    SignalSpy {
        id: downloads
        signalName: "downloadRequested"
    }

    TestCase {
        name: "CustomImage"
        when: windowShown

        function makeView(source) {
            const view = createTemporaryObject(imageComponent, root, {source: source, downloadPath: "/a/shot.png"})
            tryCompare(view, "status", Image.Ready)
            return view
        }

        function media(view) {
            return findChild(view, "customImageMedia")
        }

        function test_fitsWithoutEnlarging() {
            const view = makeView(fixtureImages.large)
            const flickable = findChild(view, "customImageFlickable")
            compare(flickable.width, 800)
            compare(flickable.height, 600)
            compare(media(view).scale, 0.5)
            // Centred: 784 x 584 in 800 x 600.
            compare(media(view).x, 8)
            compare(media(view).y, 8)
            verify(!findChild(view, "customImageVerticalScrollBar").visible)

            const small = makeView(fixtureImages.small)
            compare(media(small).scale, 1)
            compare(media(small).x, 350)
            findChild(small, "customImageFlickable").zoomOut()
            compare(media(small).scale, 1)
        }

        function test_zoomSteps() {
            const view = makeView(fixtureImages.large)
            const flickable = findChild(view, "customImageFlickable")
            flickable.zoomOut()
            compare(media(view).scale, 0.5)
            flickable.zoomIn()
            fuzzyCompare(media(view).scale, 0.55, 1e-9)
            flickable.zoomOut()
            fuzzyCompare(media(view).scale, 0.495, 1e-9)
            flickable.zoomOut()
            compare(media(view).scale, 0.5)
            media(view).scale = 2.95
            flickable.zoomIn()
            fuzzyCompare(media(view).scale, 3.245, 1e-9)
            flickable.zoomIn()
            fuzzyCompare(media(view).scale, 3.245, 1e-9)
            verify(!flickable.fitToScreenActive)
        }

        // After a zoom a resize keeps the scale; after a fit it fits again.
        function test_resize() {
            const view = makeView(fixtureImages.large)
            const flickable = findChild(view, "customImageFlickable")
            flickable.zoomIn()
            const zoomed = media(view).scale
            view.width = 400 + 28
            compare(media(view).scale, zoomed)
            view.fitToScreen()
            verify(flickable.fitToScreenActive)
            fuzzyCompare(media(view).scale, 384 / 1568, 1e-9)
            view.width = 800 + 28
            compare(media(view).scale, 0.5)
        }

        function test_download() {
            const view = makeView(fixtureImages.large)
            downloads.target = view
            downloads.clear()
            mouseClick(findChild(view, "customImageDownloadButton"))
            compare(downloads.count, 1)
            compare(downloads.signalArguments[0][0], "/a/shot.png")
            view.downloadPath = ""
            const button = findChild(view, "customImageDownloadButton")
            verify(!button.enabled)
            compare(button.opacity, 0.45)
            mouseClick(button)
            compare(downloads.count, 1)
        }

        function test_damagedPicture() {
            const view = createTemporaryObject(imageComponent, root, {source: fixtureImages.damaged})
            tryCompare(view, "status", Image.Error)
            verify(findChild(view, "customImageZoomInButton").visible)
        }
    }
}
