pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window

// Resize border of a frameless window: four corner squares and four edge strips
// that hand a left press to the window system as an interactive resize.
Item {
    id: area

    property var targetWindow
    property int edgeSize: 7
    readonly property bool canResize: !!area.targetWindow && area.targetWindow.visibility !== Window.Maximized
                                      && area.targetWindow.visibility !== Window.FullScreen

    anchors.fill: parent
    visible: canResize

    component ResizeZone: MouseArea {
        required property int resizeEdges

        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        preventStealing: true
        onPressed: function (mouse) {
            if (mouse.button === Qt.LeftButton && area.targetWindow)
                area.targetWindow.startSystemResize(resizeEdges)
        }
    }

    ResizeZone {
        objectName: "resizeTopLeft"
        resizeEdges: Qt.TopEdge | Qt.LeftEdge
        cursorShape: Qt.SizeFDiagCursor
        anchors.left: parent.left
        anchors.top: parent.top
        width: area.edgeSize
        height: area.edgeSize
    }
    ResizeZone {
        objectName: "resizeTopRight"
        resizeEdges: Qt.TopEdge | Qt.RightEdge
        cursorShape: Qt.SizeBDiagCursor
        anchors.right: parent.right
        anchors.top: parent.top
        width: area.edgeSize
        height: area.edgeSize
    }
    ResizeZone {
        objectName: "resizeBottomLeft"
        resizeEdges: Qt.BottomEdge | Qt.LeftEdge
        cursorShape: Qt.SizeBDiagCursor
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: area.edgeSize
        height: area.edgeSize
    }
    ResizeZone {
        objectName: "resizeBottomRight"
        resizeEdges: Qt.BottomEdge | Qt.RightEdge
        cursorShape: Qt.SizeFDiagCursor
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: area.edgeSize
        height: area.edgeSize
    }
    ResizeZone {
        objectName: "resizeTop"
        resizeEdges: Qt.TopEdge
        cursorShape: Qt.SizeVerCursor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: area.edgeSize
        anchors.rightMargin: area.edgeSize
        height: area.edgeSize
    }
    ResizeZone {
        objectName: "resizeBottom"
        resizeEdges: Qt.BottomEdge
        cursorShape: Qt.SizeVerCursor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: area.edgeSize
        anchors.rightMargin: area.edgeSize
        height: area.edgeSize
    }
    ResizeZone {
        objectName: "resizeLeft"
        resizeEdges: Qt.LeftEdge
        cursorShape: Qt.SizeHorCursor
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: area.edgeSize
        anchors.bottomMargin: area.edgeSize
        width: area.edgeSize
    }
    ResizeZone {
        objectName: "resizeRight"
        resizeEdges: Qt.RightEdge
        cursorShape: Qt.SizeHorCursor
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: area.edgeSize
        anchors.bottomMargin: area.edgeSize
        width: area.edgeSize
    }
}
