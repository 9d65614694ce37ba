import QtQuick

// The support menu: support ticket, feature request and bug report. A click
// emits ok with the chosen row's title and then hides the menu; the host
// records the choice and opens the support page under that title.
FixedRailMenu {
    id: menu
    objectName: "supportOptions"

    property string imageSupportTicketPath: "qrc:/svg/support_ticket"
    property string imageFeaturePath: "qrc:/svg/feature"
    property string imageBugPath: "qrc:/svg/bug"
    readonly property var titles: [qsTr("Open Support Ticket"), qsTr("Request new Feature"), qsTr("Report Bug")]

    signal ok(string title)

    rectWidth: 100
    firstRowInset: 5
    panelName: "supportOptionsPanel"
    entries: [{text: qsTr("Support Ticket"), icon: imageSupportTicketPath, name: "supportOptionTicket"},
        {text: qsTr("New Feature Request"), icon: imageFeaturePath, name: "supportOptionFeature"},
        {text: qsTr("Report a Bug"), icon: imageBugPath, name: "supportOptionBug"}]
    onChosen: function (index) {
        menu.ok(titles[index])
        menu.visible = false
    }
}
