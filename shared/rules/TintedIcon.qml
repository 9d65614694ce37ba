import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// An SVG drawn in one colour whatever its own stroke colour.
Item {
    id: tinted
    property url source
    property int size: 16
    property color tint: "white"
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Image {
        id: iconImage
        anchors.fill: parent
        source: tinted.source
        sourceSize: Qt.size(tinted.size, tinted.size)
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: false
    }
    ColorOverlay {
        anchors.fill: parent
        source: iconImage
        color: tinted.tint
    }
}
