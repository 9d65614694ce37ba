import QtQuick

// A row of a review tab's event list: the current, hovered and plain
// backgrounds, the rule along its bottom and a click or press action that makes
// it current without moving the keyboard focus. The tab puts the row's lines
// inside.
Rectangle {
    id: row

    required property int index
    property string accessibleName: ""
    readonly property bool current: ListView.view !== null && ListView.view.currentIndex === index
    default property alias content: contentArea.data

    function makeCurrent() {
        if (ListView.view && ListView.view.currentIndex !== index)
            ListView.view.currentIndex = index
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    color: current ? "#213C66" : pointer.containsMouse ? "#132A49" : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.onPressAction: makeCurrent()

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 10
        anchors.topMargin: 7
        anchors.bottomMargin: 6
    }
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#203957"
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.makeCurrent()
    }
}
