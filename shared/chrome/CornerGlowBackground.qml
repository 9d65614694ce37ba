import QtQuick
import Qt5Compat.GraphicalEffects

// Flat base colour with four blue corner glows and a dark veil over the centre,
// drawn once and kept as a picture until its size or colours change: five
// gradients over the whole window cost a display without a GPU as much at
// every frame as the rest of the window.
Item {
    id: background

    property color baseColor: "#06111F"
    property real strength: 1.0

    clip: true
    layer.enabled: true

    Rectangle {
        anchors.fill: parent
        color: background.baseColor
    }

    component UpperGlow: RadialGradient {
        anchors.fill: parent
        horizontalRadius: Math.max(0.72 * background.width, 1)
        verticalRadius: Math.max(1.35 * background.height, 1)
        gradient: Gradient {
            GradientStop { position: 0.00; color: Qt.rgba(0.02, 0.48, 0.82, 0.88 * background.strength) }
            GradientStop { position: 0.32; color: Qt.rgba(0.03, 0.29, 0.52, 0.64 * background.strength) }
            GradientStop { position: 0.68; color: Qt.rgba(0.02, 0.11, 0.23, 0.24 * background.strength) }
            GradientStop { position: 1.00; color: "#00000000" }
        }
    }

    component LowerGlow: RadialGradient {
        anchors.fill: parent
        horizontalRadius: Math.max(0.62 * background.width, 1)
        verticalRadius: Math.max(1.15 * background.height, 1)
        gradient: Gradient {
            GradientStop { position: 0.00; color: Qt.rgba(0.00, 0.35, 0.65, 0.48 * background.strength) }
            GradientStop { position: 0.42; color: Qt.rgba(0.02, 0.19, 0.38, 0.28 * background.strength) }
            GradientStop { position: 1.00; color: "#00000000" }
        }
    }

    UpperGlow {
        horizontalOffset: -background.width / 2
        verticalOffset: -background.height / 2
    }
    UpperGlow {
        horizontalOffset: background.width / 2
        verticalOffset: -background.height / 2
    }
    LowerGlow {
        horizontalOffset: -background.width / 2
        verticalOffset: background.height / 2
    }
    LowerGlow {
        horizontalOffset: background.width / 2
        verticalOffset: background.height / 2
    }
    RadialGradient {
        anchors.fill: parent
        horizontalRadius: Math.max(0.42 * background.width, 1)
        verticalRadius: Math.max(0.62 * background.height, 1)
        gradient: Gradient {
            GradientStop { position: 0.00; color: Qt.rgba(0.015, 0.04, 0.08, 0.78 * background.strength) }
            GradientStop { position: 0.62; color: Qt.rgba(0.015, 0.04, 0.08, 0.42 * background.strength) }
            GradientStop { position: 1.00; color: "#00000000" }
        }
    }
}
