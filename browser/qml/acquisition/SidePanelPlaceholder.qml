import QtQuick

// What a cookie or TLS certificate slot of the side panels holds until its
// panel is given: the members the host binds and answers, and nothing shown.
Item {
    property var timeline: null
    property bool screenshotMode: false

    signal closeRequested
}
