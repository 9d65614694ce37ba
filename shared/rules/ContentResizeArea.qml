import QtQuick
import QtQuick.Controls
import QtQuick.Window

Item {
    id: contentArea
    property var targetWindow: null
    property int edgeSize: 7
    readonly property bool canResize: !!targetWindow && targetWindow.visibility !== Window.Maximized
                                      && targetWindow.visibility !== Window.FullScreen
    anchors.fill: parent
    visible: canResize
    ResizeZone {
        objectName: "resizeBottomLeft"
        targetWindow: contentArea.targetWindow
        resizeEdges: Qt.BottomEdge | Qt.LeftEdge
        cursorShape: Qt.SizeBDiagCursor
        x: 0; y: contentArea.height - contentArea.edgeSize; width: contentArea.edgeSize; height: contentArea.edgeSize
    }
    ResizeZone {
        objectName: "resizeBottomRight"
        targetWindow: contentArea.targetWindow
        resizeEdges: Qt.BottomEdge | Qt.RightEdge
        cursorShape: Qt.SizeFDiagCursor
        x: contentArea.width - contentArea.edgeSize; y: contentArea.height - contentArea.edgeSize
        width: contentArea.edgeSize; height: contentArea.edgeSize
    }
    ResizeZone {
        objectName: "resizeBottom"
        targetWindow: contentArea.targetWindow
        resizeEdges: Qt.BottomEdge
        cursorShape: Qt.SizeVerCursor
        x: contentArea.edgeSize; y: contentArea.height - contentArea.edgeSize
        width: contentArea.width - 2 * contentArea.edgeSize; height: contentArea.edgeSize
    }
    ResizeZone {
        objectName: "resizeLeft"
        targetWindow: contentArea.targetWindow
        resizeEdges: Qt.LeftEdge
        cursorShape: Qt.SizeHorCursor
        x: 0; y: 0; width: contentArea.edgeSize; height: contentArea.height - contentArea.edgeSize
    }
    ResizeZone {
        objectName: "resizeRight"
        targetWindow: contentArea.targetWindow
        resizeEdges: Qt.RightEdge
        cursorShape: Qt.SizeHorCursor
        x: contentArea.width - contentArea.edgeSize; y: 0; width: contentArea.edgeSize
        height: contentArea.height - contentArea.edgeSize
    }
}
