import QtQuick
import QtQuick.Window
import Quorvex.Recording

// A click-through window over one screen that outlines the recorded region with
// a 2 px band just outside it: the band's inner edge is snapped outward to the
// screen's physical pixel grid and moved one more physical pixel out, so that no
// recorded pixel is painted at any scale. The outline is placed relative to the
// screen, whatever position the window system gives the window.
Window {
    id: frame

    property int screenIndex: 0
    property rect recordingRegion: Qt.rect(0, 0, 0, 0)

    screen: {
        const screens = Qt.application.screens
        return screenIndex >= 0 && screenIndex < screens.length ? screens[screenIndex] : screens[0]
    }
    x: screen ? screen.virtualX : 0
    y: screen ? screen.virtualY : 0
    width: screen ? screen.width : 0
    height: screen ? screen.height : 0
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
           | Qt.WindowDoesNotAcceptFocus | (Qt.platform.pluginName === "xcb" ? Qt.X11BypassWindowManagerHint : 0)
    color: "transparent"

    // Drawn again whenever it is shown: a window shaped to its band gets no
    // exposure of the rest to draw on.
    onVisibleChanged: {
        if (visible)
            requestUpdate()
    }

    // Only the band is drawn: without a compositor the transparent rest of the
    // window would cover the recorded region in black.
    WindowBandMask {
        window: frame
        outer: Qt.rect(outline.x, outline.y, outline.width, outline.height)
        inner: Qt.rect(outline.x + outline.border.width, outline.y + outline.border.width,
                       outline.width - 2 * outline.border.width, outline.height - 2 * outline.border.width)
    }

    Rectangle {
        id: outline
        objectName: "recordingRegionOutline"

        readonly property real physicalPixel: 1 / frame.screen.devicePixelRatio
        readonly property real innerLeft: Math.floor(frame.recordingRegion.x / physicalPixel) * physicalPixel
                                          - physicalPixel
        readonly property real innerTop: Math.floor(frame.recordingRegion.y / physicalPixel) * physicalPixel
                                         - physicalPixel
        readonly property real innerRight: Math.ceil((frame.recordingRegion.x + frame.recordingRegion.width)
                                                     / physicalPixel) * physicalPixel + physicalPixel
        readonly property real innerBottom: Math.ceil((frame.recordingRegion.y + frame.recordingRegion.height)
                                                      / physicalPixel) * physicalPixel + physicalPixel

        x: frame.screen.virtualX + innerLeft - frame.x - border.width
        y: frame.screen.virtualY + innerTop - frame.y - border.width
        width: innerRight - innerLeft + 2 * border.width
        height: innerBottom - innerTop + 2 * border.width
        color: "transparent"
        border.color: "#F9C712"
        border.width: 2
        antialiasing: false
    }
}
