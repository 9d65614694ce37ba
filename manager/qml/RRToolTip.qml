import QtQuick

// The case manager's tool tip: light text on a dark plate with a yellow frame.
DismissibleToolTip {
    objectName: "rrToolTip"
    textColor: "#EAF2FF"
    plateColor: "#10233C"
    frameColor: "#F9C712"
}
