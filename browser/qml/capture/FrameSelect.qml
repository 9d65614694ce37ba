import QtQuick

// The scrollable frame chooser: one yellow rectangle per scrollable area found,
// largest first so that nested smaller areas lie above and stay clickable. A
// click on an area reports it and then hides the chooser; a click beside the
// areas only hides it. The page below does not scroll while it is shown.
Item {
    id: chooser
    objectName: "frameSelect"

    signal ok(double x, double y, double w, double h, int i, string className)

    function clearModel() {
        areas.clear()
    }

    function sortAndSet(array) {
        const sorted = array.slice().sort(function (a, b) {
            return b.area - a.area
        })
        for (let i = 0; i < sorted.length; ++i)
            areas.append(sorted[i])
    }

    anchors.fill: parent
    visible: false
    layer.enabled: true
    layer.samples: 8

    ListModel {
        id: areas
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.1

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: chooser.visible = false
            onWheel: function (wheel) {
                wheel.accepted = true
            }
        }
    }

    Repeater {
        model: areas

        Rectangle {
            objectName: "frameArea" + index
            x: rectX
            y: rectY
            width: rectWidth
            height: rectHeight
            border.width: 1
            border.color: "#F9C712"
            color: areaMouse.containsMouse ? "#33F9C712" : "#1AF9C712"

            MouseArea {
                id: areaMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    chooser.ok(rawx, rawy, rectWidth, rectHeight, i, className)
                    chooser.visible = false
                }
                onWheel: function (wheel) {
                    wheel.accepted = true
                }
            }
        }
    }
}
