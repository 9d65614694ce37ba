import QtQuick
import QtQuick.Controls

// The frame of the view's modal input dialogs: centred in the window overlay,
// at most 600 px and 40 px inside each side, closed by Escape only.
Popup {
    id: dialog

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 80, 600) : 600
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    height: implicitHeight
    padding: 18
    bottomPadding: 22
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 14
        border.width: 1
        border.color: "#42699A"
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: "#243A5C"
            }
            GradientStop {
                position: 1.0
                color: "#071426"
            }
        }
    }
}
