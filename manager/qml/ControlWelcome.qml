import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Side panel of the main window: the logo, the Case Manager page, About, Settings,
// Support and Close. The active entry follows the main window's page stack.
ColumnLayout {
    id: panel

    readonly property bool viewerBuild: typeof QXV_VIEWER !== "undefined" && QXV_VIEWER === true

    anchors.fill: parent
    Layout.alignment: Qt.AlignHCenter | Qt.AlignTop

    component Separator: ToolSeparator {
        orientation: Qt.Horizontal
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.preferredHeight: 25
        // The line is the content item's one pixel in the middle of the 25.
        topPadding: 12
        bottomPadding: 12
        contentItem: Rectangle {
            implicitWidth: 24
            implicitHeight: 1
            color: "grey"
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        Layout.topMargin: 0

        Image {
            objectName: "logoImage"
            anchors.centerIn: parent
            sourceSize.height: 50
            fillMode: Image.Pad
            source: (typeof controller !== "undefined" && controller) ? controller.logo : ""
        }
    }
    CustomButton {
        objectName: "caseManagerButton"
        Layout.preferredWidth: controlPanelWidth
        Layout.preferredHeight: 90
        buttonText: qsTr("Case\nManager")
        visualImageSource: "qrc:/svg/case_manager"
        isActive: page.currentIndex === 0
        onClicked: page.currentIndex = 0
    }
    Separator {}
    Item {
        Layout.fillHeight: true
    }
    Separator {}
    CustomButton {
        objectName: "aboutButton"
        Layout.preferredWidth: controlPanelWidth
        Layout.preferredHeight: 72
        buttonText: qsTr("About")
        visualImageSource: "qrc:/svg/about"
        onClicked: kalventWindow.about()
    }
    Separator {}
    CustomButton {
        objectName: "settingsButton"
        Layout.preferredWidth: controlPanelWidth
        Layout.preferredHeight: 72
        visible: !panel.viewerBuild
        buttonText: qsTr("Settings")
        visualImageSource: "qrc:/svg/settings"
        onClicked: kalventWindow.settings()
    }
    Separator {
        visible: !panel.viewerBuild
    }
    CustomButton {
        objectName: "supportButton"
        Layout.preferredWidth: controlPanelWidth
        Layout.preferredHeight: 72
        visible: !panel.viewerBuild
        buttonText: qsTr("Support")
        visualImageSource: "qrc:/svg/support"
        isActive: page.currentIndex === 1
        onClicked: {
            support.url = (typeof controller !== "undefined" && controller) ? controller.support : ""
            support.refresh()
            page.currentIndex = 1
        }
    }
    Separator {
        visible: !panel.viewerBuild
    }
    CustomButton {
        objectName: "closeButton"
        Layout.preferredWidth: controlPanelWidth
        Layout.preferredHeight: 72
        buttonText: qsTr("Close")
        visualImageSource: "qrc:/svg/exit"
        onClicked: doClose()
    }
    Item {
        Layout.preferredHeight: 25
    }
}
