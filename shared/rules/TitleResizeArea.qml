import QtQuick
import QtQuick.Controls
import QtQuick.Window

Item {
    id: titleArea
    property var targetWindow: null
    property int edgeSize: 7
    readonly property bool canResize: !!targetWindow && targetWindow.visibility !== Window.Maximized
                                      && targetWindow.visibility !== Window.FullScreen
    anchors.fill: parent
    visible: canResize
    ResizeZone {
        objectName: "resizeTopLeft"
        targetWindow: titleArea.targetWindow
        resizeEdges: Qt.TopEdge | Qt.LeftEdge
        cursorShape: Qt.SizeFDiagCursor
        x: 0; y: 0; width: titleArea.edgeSize; height: titleArea.edgeSize
    }
    ResizeZone {
        objectName: "resizeTopRight"
        targetWindow: titleArea.targetWindow
        resizeEdges: Qt.TopEdge | Qt.RightEdge
        cursorShape: Qt.SizeBDiagCursor
        x: titleArea.width - titleArea.edgeSize; y: 0; width: titleArea.edgeSize; height: titleArea.edgeSize
    }
    ResizeZone {
        objectName: "resizeTop"
        targetWindow: titleArea.targetWindow
        resizeEdges: Qt.TopEdge
        cursorShape: Qt.SizeVerCursor
        x: titleArea.edgeSize; y: 0; width: titleArea.width - 2 * titleArea.edgeSize; height: titleArea.edgeSize
    }
}
