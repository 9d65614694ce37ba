import QtQuick

// One quarter-disc segment of a round menu: a disc of radius 150 centred on
// the item's bottom-right corner, clipped to its top-left quarter, turned by
// `rotation` degrees about that centre and then shifted by (trx, tryy).
Item {
    id: segment

    property int rotation: 0
    property int trx: 0
    property int tryy: 0
    property alias color: disc.color
    property alias rectHeight: disc.height

    width: 150
    height: 150
    clip: true
    transform: [
        Rotation {
            origin.x: 150
            origin.y: 150
            angle: segment.rotation
        },
        Translate {
            x: segment.trx
            y: segment.tryy
        }
    ]

    Rectangle {
        id: disc
        width: 300
        height: 300
        radius: 150
        color: "white"
        opacity: 0.5
        border.width: 1
        border.color: "black"
    }
}
