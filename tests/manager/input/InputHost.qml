import QtQuick
import QtQuick.Controls
import QtQuick.Window
import "qrc:/" as KalventUi

// The controls that depend on the window system, at fixed places of one window.
Window {
    id: host
    objectName: "inputHost"
    width: 480
    height: 400
    x: 100
    y: 100
    visible: true
    color: "#000000"
    title: "Controls under real input"

    property url solidIcon

    KalventUi.KalventButton {
        objectName: "dialogButton"
        x: 40
        y: 40
        text: "Open"
        onClicked: dialog.open()
    }

    // A modal dialog beside the button; not dimmed, so that the button's
    // colours can be read from the screen.
    Popup {
        id: dialog
        objectName: "dialog"
        modal: true
        dim: false
        x: 260
        y: 20
        width: 180
        height: 100
        closePolicy: Popup.NoAutoClose
        background: Rectangle {
            color: "#10233C"
        }
    }

    KalventUi.CustomButton {
        objectName: "iconButton"
        x: 40
        y: 110
        width: 120
        height: 36
        isDetails: true
        buttonText: "Verify"
        size: 16
        visualImageSource: host.solidIcon
    }

    TextEdit {
        objectName: "readOnlyText"
        x: 40
        y: 180
        width: 300
        height: 24
        text: "Case C-20240101-120000000UTC sealed"
        readOnly: true
        selectByMouse: true
        color: "#EAF2FF"
        font.pixelSize: 14
        KalventUi.ReadOnlyCopyMenu {}
    }

    // A shown text with a value in its isolate, as the prompts show a path:
    // whole on its line, and cut in the middle where the line is narrower.
    KalventUi.FittedValuesText {
        objectName: "markedText"
        x: 40
        y: 290
        width: 420
        selectable: true
        source: "Saved as \u2066/tmp/case/Evidences/E-1/cut-plain.bin\u2069 twice"
    }
    KalventUi.FittedValuesText {
        objectName: "narrowMarkedText"
        x: 40
        y: 330
        width: 130
        selectable: true
        source: "Saved as \u2066/tmp/case/Evidences/E-1/cut-plain.bin\u2069 twice"
    }

    KalventUi.KalventTextField {
        objectName: "editableField"
        x: 40
        y: 240
        width: 200
        height: 30
        text: "8080"
    }
}
