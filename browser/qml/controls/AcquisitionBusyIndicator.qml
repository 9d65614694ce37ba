import QtQuick

// An animated picture that plays only while running and shown.
Item {
    id: indicator

    property url source
    property bool running: true

    implicitWidth: 32
    implicitHeight: 32

    AnimatedImage {
        objectName: "acquisitionBusyArtwork"
        anchors.fill: parent
        source: indicator.source
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        playing: indicator.running && indicator.visible
    }
}
