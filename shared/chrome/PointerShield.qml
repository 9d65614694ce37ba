import QtQuick

// The modal layer of a pop-up that leaves the window behind it undimmed
// (Overlay.modal: PointerShield {}): it draws nothing, and as the pop-up's modal
// layer it takes the pointer's hover, so that nothing behind the pop-up
// highlights or shows its tool tip. A modal pop-up with dim: false has no such
// layer and lets the hover through.
Item {
    objectName: "pointerShield"

    // The tool tips that say why a control behind it is disabled show through
    // it (PointerOverItem): behind a capture's pop-up the controls are
    // disabled for the capture, and say so.
    property bool passesDisabledReasons: false
}
