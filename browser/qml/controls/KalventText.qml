import QtQuick

// The base text label of the browser's views.
Text {
    elide: Text.ElideRight
    font.pointSize: 8
}
