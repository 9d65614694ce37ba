import QtQuick
import "AcquisitionTimelineLogic.js" as Logic

// The icon of a timeline event by its source and icon key, centred.
Item {
    id: icon

    required property string eventSource
    required property string iconKey
    property real iconOpacity: 1

    Image {
        anchors.centerIn: parent
        width: Math.min(icon.width, icon.height) * 0.76
        height: width
        source: Logic.iconSource(icon.eventSource, icon.iconKey)
        sourceSize.width: 64
        sourceSize.height: 64
        fillMode: Image.PreserveAspectFit
        smooth: true
        opacity: icon.iconOpacity
    }
}
