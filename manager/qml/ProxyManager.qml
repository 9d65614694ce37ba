import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi

// The saved proxies: added and changed through the proxy editor, deleted after
// a confirmation. The list and its storage belong to the controller.
Item {
    id: page
    objectName: "proxyManager"

    readonly property var appController: typeof controller !== "undefined" ? controller : null

    function createChild(file, properties) {
        const component = Qt.createComponent("qrc:/" + file)
        if (component.status !== Component.Ready) {
            console.warn("Could not create " + file + ":", component.errorString())
            return null
        }
        const popup = component.createObject(page, properties)
        if (popup)
            popup.closed.connect(function () {
                // Also reported while the page itself is being destroyed.
                if (typeof popup.destroy === "function")
                    popup.destroy()
            })
        return popup
    }

    function addProxy() {
        if (!appController)
            return
        appController.clearProxy()
        const editor = createChild("EditProxy.qml", {isNew: true, caller: page})
        if (editor)
            editor.open()
    }

    function modifyProxy(record) {
        if (!appController || !record)
            return
        appController.clearProxy()
        appController.proxy.country = record.country
        appController.proxy.publicIP = record.publicIP
        const editor = createChild("EditProxy.qml", {proxy: record, caller: page})
        if (editor)
            editor.open()
    }

    function deleteProxy(record) {
        if (!appController || !record)
            return
        const popup = createChild("Confirmation2.qml", {
                                      confirmationTitle: qsTr("ATTENTION"),
                                      confirmationText: qsTr("Delete the proxy \"%1\" (%2)?")
                                      .arg(DisplayValues.firstStrong(String(record.name)))
                                      .arg(DisplayValues.leftToRight(String(record.ip) + ":" + String(record.port)))
                                  })
        if (!popup)
            return
        popup.ok.connect(function () {
            page.appController.deleteProxy(record)
        })
        popup.open()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 34

            KalventText {
                Layout.fillWidth: true
                text: qsTr("Proxies")
                font.bold: true
                color: "#EAF2FF"
                verticalAlignment: Text.AlignVCenter
            }
            CustomButton {
                objectName: "proxyAdd"
                Layout.preferredWidth: 86
                Layout.preferredHeight: 30
                visualImageSource: "qrc:/svg/plus"
                buttonText: qsTr("Add")
                isDetails: true
                size: 18
                normalColor: "#D8E5F7"
                toolTipText: qsTr("Add a new proxy to the list")
                onClicked: page.addProxy()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: "#071426"
            border.width: 1
            border.color: "#315783"

            ListView {
                id: proxyList
                objectName: "proxyList"
                anchors.fill: parent
                anchors.margins: 4
                spacing: 4
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: page.appController ? page.appController.proxies : []
                readonly property bool overflowing: contentHeight > height

                ScrollBar.vertical: ScrollBar {
                    width: 10
                    minimumSize: 0.08
                    policy: proxyList.overflowing ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    visible: proxyList.overflowing
                    background: Rectangle {
                        radius: 5
                        color: "#071426"
                        border.color: "#253B5A"
                    }
                    contentItem: Rectangle {
                        implicitWidth: 8
                        radius: 4
                        readonly property bool lit: parent.pressed || parent.hovered
                        color: lit ? "#7FA2D0" : "#4F6F9A"
                        border.color: lit ? "#F9C712" : "#315783"
                    }
                }

                delegate: Rectangle {
                    id: row
                    objectName: "proxyRow"

                    readonly property var record: modelData
                    readonly property bool current: ListView.isCurrentItem

                    width: proxyList.width - (proxyList.overflowing ? 14 : 0)
                    height: 36
                    radius: 6
                    border.width: 1
                    color: current ? "#193A62" : "#0B1728"
                    border.color: current ? "#F9C712" : "#253B5A"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 8
                        spacing: 8

                        KalventText {
                            objectName: "proxyName"
                            Layout.fillWidth: true
                            clip: true
                            text: row.record ? row.record.name : ""
                            color: "#EAF2FF"
                            verticalAlignment: Text.AlignVCenter
                        }
                        CustomButton {
                            objectName: "proxyModify"
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 28
                            size: 18
                            normalColor: "#D8E5F7"
                            visualImageSource: "qrc:/svg/task-list-edit"
                            toolTipText: qsTr("Edit selected proxy")
                            onClicked: page.modifyProxy(row.record)
                        }
                        CustomButton {
                            objectName: "proxyDelete"
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 28
                            size: 18
                            normalColor: "#D8E5F7"
                            visualImageSource: "qrc:/svg/bin"
                            toolTipText: qsTr("Deletes selected proxy from the list")
                            onClicked: page.deleteProxy(row.record)
                        }
                    }
                }
            }
        }
    }
}
