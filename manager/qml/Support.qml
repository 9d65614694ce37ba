import QtQuick
import QtWebEngine
import Qt5Compat.GraphicalEffects

// The support web page of the service, with rounded corners.
WebEngineView {
    id: view
    objectName: "supportView"

    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: view.width
            height: view.height
            radius: 10
        }
    }
}
