import QtQuick

Image {
    smooth: true
    antialiasing: true
    fillMode: Image.PreserveAspectFit
}
