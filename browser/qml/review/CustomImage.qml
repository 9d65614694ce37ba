import QtQuick
import QtQuick.Controls

// One picture in a framed, scrollable area under a tool row: zoom in, zoom out,
// fit to screen and download. A new picture opens fitted (never enlarged) and
// follows the area's size until the user zooms. It reports no error itself: its
// user reads status.
Item {
    id: view

    property alias source: image.source
    readonly property int status: image.status
    property real imageMargin: 8
    property string downloadPath: ""

    signal downloadRequested(string path)

    function fitToScreen() {
        imageFlickable.fitToScreen()
    }

    function zoomFull() {
        imageFlickable.zoomFull()
    }

    implicitWidth: 400
    implicitHeight: 300

    Column {
        anchors.fill: parent
        spacing: 6

        Item {
            width: parent.width
            height: 30

            Row {
                anchors.centerIn: parent
                spacing: 2

                WebToolButton {
                    objectName: "customImageZoomInButton"
                    width: 28
                    height: 28
                    source: "qrc:/svg/zoom_in"
                    isImage: true
                    ToolTip.text: qsTranslate("CustomImage", "Zoom In")
                    onClicked: imageFlickable.zoomIn()
                }
                WebToolButton {
                    objectName: "customImageZoomOutButton"
                    width: 28
                    height: 28
                    source: "qrc:/svg/zoom_out"
                    isImage: true
                    ToolTip.text: qsTranslate("CustomImage", "Zoom Out")
                    onClicked: imageFlickable.zoomOut()
                }
                WebToolButton {
                    objectName: "customImageFitButton"
                    width: 28
                    height: 28
                    source: "qrc:/svg/fit"
                    isImage: true
                    ToolTip.text: qsTranslate("CustomImage", "Fit to Screen")
                    onClicked: imageFlickable.fitToScreen()
                }
                WebToolButton {
                    objectName: "customImageDownloadButton"
                    width: 28
                    height: 28
                    source: "qrc:/svg/download"
                    isImage: true
                    enabled: view.downloadPath !== ""
                    opacity: enabled ? 1 : 0.45
                    ToolTip.text: qsTranslate("CustomImage", "Download")
                    disabledToolTipText: qsTranslate("CustomImage", "This picture has no file to save.")
                    onClicked: view.downloadRequested(view.downloadPath)
                }
            }
        }

        Item {
            id: imageViewport
            objectName: "customImageViewport"
            width: parent.width
            height: Math.max(260, parent.height - 36)

            Rectangle {
                id: imageFrame
                objectName: "customImageFrame"
                // The gutters of the scroll bars stay, so the fit does not move
                // when a bar shows or hides.
                anchors.fill: parent
                anchors.rightMargin: 12
                anchors.bottomMargin: 12
                radius: 8
                color: "#071426"
                border.width: 1
                border.color: "#315783"

                Flickable {
                    id: imageFlickable
                    objectName: "customImageFlickable"

                    property bool fitToScreenActive: true
                    property real minZoom: 0.1
                    property real maxZoom: 3
                    property real zoomStep: 0.1

                    function fitToScreen() {
                        if (image.width <= 0 || image.height <= 0)
                            return
                        const scale = Math.min((width - 2 * view.imageMargin) / image.width,
                                               (height - 2 * view.imageMargin) / image.height, 1)
                        image.scale = scale
                        minZoom = scale
                        image.prevScale = scale
                        fitToScreenActive = true
                        returnToBounds()
                    }

                    function zoomIn() {
                        if (image.scale < maxZoom)
                            image.scale *= 1 + zoomStep
                        fitToScreenActive = false
                        returnToBounds()
                    }

                    function zoomOut() {
                        if (image.scale > minZoom)
                            image.scale *= 1 - zoomStep
                        else
                            image.scale = minZoom
                        fitToScreenActive = false
                        returnToBounds()
                    }

                    function zoomFull() {
                        image.scale = 1
                        fitToScreenActive = false
                        returnToBounds()
                    }

                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    contentWidth: imageContainer.width
                    contentHeight: imageContainer.height
                    interactive: !pinch.pinch.active

                    onWidthChanged: {
                        if (fitToScreenActive)
                            fitToScreen()
                    }
                    onHeightChanged: {
                        if (fitToScreenActive)
                            fitToScreen()
                    }

                    Item {
                        id: imageContainer
                        objectName: "customImageContent"
                        width: Math.max(image.width * image.scale + 2 * view.imageMargin, imageFlickable.width)
                        height: Math.max(image.height * image.scale + 2 * view.imageMargin, imageFlickable.height)

                        Image {
                            id: image
                            objectName: "customImageMedia"

                            property real prevScale: 1.0

                            x: Math.max(view.imageMargin, Math.round((imageContainer.width - width * scale) / 2))
                            y: Math.max(view.imageMargin, Math.round((imageContainer.height - height * scale) / 2))
                            transformOrigin: Item.TopLeft
                            asynchronous: true
                            cache: false
                            smooth: true

                            onStatusChanged: {
                                if (status === Image.Ready)
                                    imageFlickable.fitToScreen()
                            }
                            // Keeps the middle of the area in the middle.
                            onScaleChanged: {
                                const f = imageFlickable
                                if (width * scale > f.width)
                                    f.contentX = (f.width / 2 + f.contentX) * scale / prevScale - f.width / 2
                                if (height * scale > f.height)
                                    f.contentY = (f.height / 2 + f.contentY) * scale / prevScale - f.height / 2
                                prevScale = scale
                            }
                        }
                    }
                }

                PinchArea {
                    id: pinch
                    anchors.fill: imageFlickable
                    enabled: image.status === Image.Ready
                    pinch.target: image
                    pinch.minimumScale: 0.1
                    pinch.maximumScale: 2
                    pinch.dragAxis: Pinch.NoDrag
                    onPinchUpdated: pinchEvent => {
                                        imageFlickable.contentX += pinchEvent.previousCenter.x - pinchEvent.center.x
                                        imageFlickable.contentY += pinchEvent.previousCenter.y - pinchEvent.center.y
                                    }
                    onPinchFinished: imageFlickable.returnToBounds()
                }
            }

            ReviewFlickScrollBar {
                objectName: "customImageVerticalScrollBar"
                target: imageFlickable
                width: 12
                anchors.right: parent.right
                y: imageFrame.y + imageFlickable.y
                height: imageFlickable.height
            }
            ReviewFlickScrollBar {
                objectName: "customImageHorizontalScrollBar"
                target: imageFlickable
                orientation: Qt.Horizontal
                height: 12
                anchors.bottom: parent.bottom
                x: imageFrame.x + imageFlickable.x
                width: imageFlickable.width
            }
        }
    }
}
