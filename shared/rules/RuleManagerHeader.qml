import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The rule manager's title bar: window buttons, title and the file actions,
// which it hands to the view as requests.
Rectangle {
    id: header
    required property Item view
    signal assistantRequested()
    signal newFileRequested()
    signal loadRequested()
    signal saveRequested()
    signal saveAsRequested()

    x: 0
    y: 0
    width: view.width
    height: 50
    color: view.panelBg
    border.color: view.borderStrong
    radius: view.cornerRadius

    // The bottom corners stay square.
    Rectangle {
        id: squareBottom
        x: 1
        y: parent.height - view.cornerRadius
        width: parent.width - 2
        height: view.cornerRadius - 1
        color: view.panelBg
    }
    Rectangle {
        x: 1
        y: parent.height - 1
        width: parent.width - 2
        height: 1
        color: view.borderStrong
        opacity: 0.85
    }

    MouseArea {
        objectName: "headerMoveArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: function (mouse) {
            if (!view.embeddedMode && view.hostWindow)
                view.hostWindow.startSystemMove()
        }
    }

    Label {
        objectName: "headerTitle"
        anchors.centerIn: parent
        width: Math.max(0, Math.min(parent.width - 680, 460))
        visible: width > 0
        horizontalAlignment: Text.AlignHCenter
        text: view.manager ? view.manager.applicationTitle : ""
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: view.textMain
        elide: Text.ElideRight
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 12
        spacing: 10

        RowLayout {
            spacing: 4
            TitleBarButton {
                objectName: "minimizeButton"
                visible: !view.embeddedMode
                symbol: "-"
                symbolSize: 16
                toolTipText: qsTr("Minimize window")
                onClicked: if (view.hostWindow) view.hostWindow.showMinimized()
            }
            TitleBarButton {
                objectName: "closeButton"
                visible: !view.embeddedMode
                symbol: "X"
                symbolSize: 12
                toolTipText: qsTr("Close Rule Manager")
                onClicked: if (view.hostWindow) view.hostWindow.close()
            }
        }
        Item { Layout.fillWidth: true }
        TitleBarButton {
            objectName: "assistantButton"
            visible: false
            iconSource: "qrc:/img/rule-assistant.svg"
            iconSize: 17
            toolTipText: qsTr("Rule Assistant")
            onClicked: header.assistantRequested()
        }
        TitleBarButton {
            objectName: "newFileButton"
            iconSource: "qrc:/img/rule-new.svg"
            iconSize: 17
            toolTipText: qsTr("New rules file")
            onClicked: header.newFileRequested()
        }
        TitleBarButton {
            objectName: "loadButton"
            iconSource: "qrc:/img/rule-load.svg"
            iconSize: 17
            toolTipText: qsTr("Load rules file")
            onClicked: header.loadRequested()
        }
        SaveSplitButton {
            objectName: "saveButton"
            onSaveClicked: header.saveRequested()
            onSaveAsClicked: header.saveAsRequested()
        }
    }
}
