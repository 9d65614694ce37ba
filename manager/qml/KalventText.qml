import QtQuick

Text {
    elide: Text.ElideRight
    font.pointSize: Style.defaultTextPointSize
    color: "#D8E5F7"
}
