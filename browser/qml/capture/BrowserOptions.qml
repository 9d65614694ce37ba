import QtQuick

// The navigation menu of the current tab beside the rail's Browser button:
// Back, Go To URL and Forward. A click hides the menu and then emits the entry's
// signal; the view records the action and navigates.
FixedRailMenu {
    id: menu
    objectName: "browserOptions"

    property string imageBackPath: "qrc:/svg/backward"
    property string imageDownloadPath: "qrc:/svg/go"
    property string imageForwardPath: "qrc:/svg/forward"

    signal back
    signal tourl
    signal forward

    rectWidth: 125
    panelName: "browserOptionsPanel"
    entries: [{text: qsTr("Back"), icon: imageBackPath, name: "browserOptionBack"},
        {text: qsTr("Go To URL"), icon: imageDownloadPath, name: "browserOptionGo"},
        {text: qsTr("Forward"), icon: imageForwardPath, name: "browserOptionForward"}]
    onChosen: function (index) {
        menu.visible = false
        if (index === 0)
            menu.back()
        else if (index === 1)
            menu.tourl()
        else
            menu.forward()
    }
}
