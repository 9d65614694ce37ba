import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi

// The user's expander rules per domain: the domains of the user rule file on the
// left, the selected domain's name, tag and expressions (one a line) on the
// right. The buffers are refilled whenever the selection or its values change.
Rectangle {
    id: editor
    objectName: "osintEditor"

    readonly property var rules: typeof controller !== "undefined" && controller ? controller.osintEdit : null
    property alias tag: tagField.text
    property alias rgx: regexArea.text
    property alias domainName: domainField.text

    color: "#10233C"

    function refill() {
        domainField.text = rules ? rules.activeDomain : ""
        tagField.text = rules ? rules.activeTag : ""
        regexArea.text = rules ? rules.activeRegex : ""
    }

    // The host of an address: scheme, user information, path, query, fragment
    // and a trailing port removed. Nothing left keeps the field as it was.
    function hostOf(value) {
        let text = (value === undefined || value === null ? "" : String(value)).trim()
        if (text.length === 0)
            return ""
        text = text.replace(/^[A-Za-z][A-Za-z0-9+.\-]*:\/\//, "")
        text = text.replace(/^[^@\/?#]+@/, "")
        text = text.split(/[\/?#]/)[0]
        text = text.replace(/:[0-9]+$/, "")
        return text
    }

    function setDomainFromUrl(value) {
        const host = hostOf(value)
        if (host.length > 0)
            domainField.text = host
    }

    function addNew() {
        const name = domainField.text
        const tagText = tagField.text
        const regexText = regexArea.text
        if (!rules)
            return
        rules.activeDomain = ""
        rules.add(name, tagText, regexText)
    }

    function saveDomain() {
        if (rules)
            rules.add(domainField.text, tagField.text, regexArea.text)
    }

    // The question names the domain whose rule goes.
    function askDelete() {
        if (!rules || rules.activeDomain.length === 0)
            return
        const component = Qt.createComponent("qrc:/Confirmation2.qml")
        const host = typeof kalventWindow !== "undefined" && kalventWindow ? kalventWindow : editor
        const text = qsTr("Delete the expander rule of the domain \"%1\"?")
                     .arg(DisplayValues.leftToRight(rules.activeDomain))
        const popup = component.status === Component.Ready
                    ? component.createObject(host, {confirmationText: text}) : null
        if (!popup)
            return
        popup.ok.connect(function () {
            if (editor.rules)
                editor.rules.remove()
        })
        popup.closed.connect(function () {
            popup.destroy()
        })
        popup.open()
    }

    Component.onCompleted: refill()

    Connections {
        target: editor.rules
        function onActiveDomainChanged() {
            editor.refill()
        }
        function onActiveTagChanged() {
            editor.refill()
        }
        function onActiveRegexChanged() {
            editor.refill()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        ColumnLayout {
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200
            Layout.fillHeight: true
            spacing: 2

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 25
                radius: 6
                color: Style.tableHeaderBackground

                KalventText {
                    anchors.fill: parent
                    text: qsTr("Domain")
                    font.bold: true
                    color: "#EAF2FF"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            ListView {
                id: domainList
                objectName: "osintDomainList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 2
                model: editor.rules ? editor.rules.domains : []
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: domainRow
                    objectName: "osintDomainRow"

                    readonly property bool selected: editor.rules && modelData === editor.rules.activeDomain
                    readonly property string domain: modelData

                    width: ListView.view.width
                    height: 28
                    radius: 6
                    color: selected ? "#193A62" : "transparent"

                    KalventText {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        text: modelData
                        font.bold: domainRow.selected
                        color: domainRow.selected ? "#F9C712" : "#D8E5F7"
                        verticalAlignment: Text.AlignVCenter
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (editor.rules)
                                editor.rules.activeDomain = domainRow.domain
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            RowLayout {
                spacing: 8
                KalventButton {
                    objectName: "osintAddNew"
                    text: qsTr("ADD NEW")
                    Layout.preferredWidth: 250
                    Layout.preferredHeight: 25
                    backgroundColor: "#1c365e"
                    onClicked: editor.addNew()
                }
                KalventButton {
                    objectName: "osintDelete"
                    text: qsTr("DELETE")
                    Layout.preferredWidth: 250
                    Layout.preferredHeight: 25
                    backgroundColor: "red"
                    // Deletes the chosen domain's rule: nothing without one.
                    enabled: !!editor.rules && editor.rules.activeDomain.length > 0
                    onClicked: editor.askDelete()
                }
            }

            KalventText {
                text: qsTr("Domain Name")
                Layout.preferredHeight: 25
                verticalAlignment: Text.AlignVCenter
            }
            KalventTextField {
                id: domainField
                objectName: "osintDomainName"
                Layout.fillWidth: true
                Layout.preferredHeight: 25
                placeholderText: qsTr("Enter Domain Here")
            }
            KalventText {
                text: qsTr("HTML Tag Name")
                Layout.preferredHeight: 25
                verticalAlignment: Text.AlignVCenter
            }
            KalventTextField {
                id: tagField
                objectName: "osintTag"
                Layout.fillWidth: true
                Layout.preferredHeight: 25
                placeholderText: qsTr("Enter HTML Tag Here")
            }
            KalventText {
                text: qsTr("Regex")
                Layout.preferredHeight: 25
                verticalAlignment: Text.AlignVCenter
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                KalventUi.TextArea {
                    id: regexArea
                    objectName: "osintRegex"
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTr("Enter Regex here one per line")
                }
            }
            KalventButton {
                objectName: "osintSave"
                text: qsTr("Save the Domain")
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                backgroundColor: "#1c365e"
                onClicked: editor.saveDomain()
            }
        }
    }
}
