import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Image viewer: a tool strip with a title and three zoom tools over a view area
// that pans, zooms and pinches.
Item {
    id: customImage

    property string title
    property alias source: image.source
    property real imageMargin: 8
    readonly property real viewerHeight: Math.max(260, (height > 0 ? height : implicitHeight) - 36)
    readonly property real fittedImageScale: image.status === Image.Ready && image.implicitWidth > 0
                                             && image.implicitHeight > 0
                                             ? Math.min((viewerHeight - 2 * imageMargin) / image.implicitHeight, 1)
                                             : 1

    implicitHeight: 420
    implicitWidth: image.status === Image.Ready
                   ? Math.max(320, image.implicitWidth * fittedImageScale + 2 * imageMargin)
                   : 640

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        // The title at the start, the tools centred where the title leaves
        // them room, else right after it; a title longer than the row leaves
        // the tools theirs and wraps.
        RowLayout {
            id: headerRow
            objectName: "imageHeader"

            // From the viewer's width and the title's measure alone, never from
            // what the row lays out (the shown title's implicit width moves
            // with the width it is given once it wraps): no layout asks for
            // another.
            readonly property real toolGap: 8
            readonly property real titleWidth: Math.min(Math.ceil(titleMetrics.advanceWidth) + 1,
                                                        Math.max(0, customImage.width - tools.implicitWidth - toolGap))

            Layout.fillWidth: true
            Layout.minimumHeight: 30
            spacing: 0

            TextMetrics {
                id: titleMetrics
                font: titleText.font
                text: titleText.text
            }
            KalventText {
                id: titleText
                objectName: "imageTitle"
                Layout.preferredWidth: headerRow.titleWidth
                Layout.alignment: Qt.AlignVCenter
                font.bold: true
                text: customImage.title
                elide: Text.ElideNone
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
            Item {
                Layout.preferredWidth: Math.max(headerRow.toolGap,
                                                (customImage.width - tools.implicitWidth) / 2 - headerRow.titleWidth)
            }
            Row {
                id: tools
                Layout.alignment: Qt.AlignVCenter
                spacing: 2

                WebToolButton {
                    objectName: "zoomInButton"
                    width: 28
                    height: 28
                    isImage: true
                    source: "qrc:/svg/zoom_in"
                    ToolTip.text: qsTr("Zoom In")
                    onClicked: imageFlickable.zoomIn()
                }
                WebToolButton {
                    objectName: "zoomOutButton"
                    width: 28
                    height: 28
                    isImage: true
                    source: "qrc:/svg/zoom_out"
                    ToolTip.text: qsTr("Zoom Out")
                    onClicked: imageFlickable.zoomOut()
                }
                WebToolButton {
                    objectName: "fitButton"
                    width: 28
                    height: 28
                    isImage: true
                    source: "qrc:/svg/fit"
                    ToolTip.text: qsTr("Fit to Screen")
                    onClicked: imageFlickable.fitToScreen()
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }

        Flickable {
            id: imageFlickable
            objectName: "imageFlickable"

            property bool fitToScreenActive: true
            property real minZoom: 0.1
            property real maxZoom: 2
            property real zoomStep: 0.1

            function fitToScreen() {
                const w = image.implicitWidth
                const h = image.implicitHeight
                if (w <= 0 || h <= 0)
                    return
                const fit = Math.min((width - 2 * customImage.imageMargin) / w,
                                     (height - 2 * customImage.imageMargin) / h, 1)
                image.scale = fit
                minZoom = fit
                image.prevScale = image.scale
                fitToScreenActive = true
                returnToBounds()
            }

            function zoomIn() {
                if (image.scale < maxZoom)
                    image.scale = image.scale * (1 + zoomStep)
                fitToScreenActive = false
                returnToBounds()
            }

            function zoomOut() {
                if (image.scale > minZoom)
                    image.scale = image.scale * (1 - zoomStep)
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

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 260
            Layout.preferredHeight: customImage.viewerHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentWidth: imageContainer.width
            contentHeight: imageContainer.height

            onWidthChanged: {
                if (fitToScreenActive)
                    fitToScreen()
            }
            onHeightChanged: {
                if (fitToScreenActive)
                    fitToScreen()
            }

            ScrollIndicator.vertical: ScrollIndicator {}
            ScrollIndicator.horizontal: ScrollIndicator {}

            Item {
                id: imageContainer
                width: Math.max(image.implicitWidth * image.scale + 2 * customImage.imageMargin, imageFlickable.width)
                height: Math.max(image.implicitHeight * image.scale + 2 * customImage.imageMargin,
                                 imageFlickable.height)

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: "#071426"
                    border.width: 1
                    border.color: "#315783"
                }

                Image {
                    id: image
                    objectName: "viewerImage"

                    property real prevScale: 1.0

                    x: customImage.imageMargin
                    y: Math.max(customImage.imageMargin,
                                Math.round((imageContainer.height - image.implicitHeight * image.scale) / 2))
                    transformOrigin: Item.TopLeft
                    asynchronous: true
                    cache: false
                    smooth: true
                    fillMode: Image.PreserveAspectFit

                    // Keeps the content point at the centre of the view area in place.
                    onScaleChanged: {
                        const viewWidth = imageFlickable.width
                        const viewHeight = imageFlickable.height
                        if (implicitWidth * scale > viewWidth)
                            imageFlickable.contentX = (viewWidth / 2 + imageFlickable.contentX) * scale / prevScale
                                    - viewWidth / 2
                        if (implicitHeight * scale > viewHeight)
                            imageFlickable.contentY = (viewHeight / 2 + imageFlickable.contentY) * scale / prevScale
                                    - viewHeight / 2
                        prevScale = scale
                    }
                    onStatusChanged: {
                        if (status === Image.Ready)
                            imageFlickable.fitToScreen()
                    }
                }

                PinchArea {
                    anchors.fill: parent
                    enabled: image.status === Image.Ready
                    pinch.target: image
                    pinch.minimumScale: 0.1
                    pinch.maximumScale: 2

                    onPinchStarted: imageFlickable.interactive = false
                    onPinchUpdated: pinch => {
                                        imageFlickable.contentX += pinch.previousCenter.x - pinch.center.x
                                        imageFlickable.contentY += pinch.previousCenter.y - pinch.center.y
                                    }
                    onPinchFinished: {
                        imageFlickable.interactive = true
                        imageFlickable.returnToBounds()
                    }
                }
            }

            // On the view area itself: it stays in view while the content moves.
            Text {
                objectName: "errorText"
                parent: imageFlickable
                anchors.centerIn: parent
                width: Math.max(0, imageFlickable.width - 24)
                color: "#F9C712"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Unable to load preview. Select the evidence again to retry.")
                visible: image.status === Image.Error
            }
        }
    }
}
