import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The rule assistant's conversation: messages, the drafts it offers and the
// request field. The view keeps the conversation and sends the requests.
Dialog {
    id: assistantDialog
    required property Item view
    property alias input: assistantInput
    property alias messageList: assistantMessageList

    width: 700
    height: 630
    modal: true
    padding: 0
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: RuleDialogOverlay {}
    background: Rectangle {
        color: view.panelBg
        border.color: view.borderStrong
        radius: 8
    }
    onOpened: {
        view.ruleAssistant.refreshConfiguration()
        Qt.callLater(function () {
            assistantMessageList.positionViewAtEnd()
            assistantInput.forceActiveFocus()
        })
    }
    contentItem: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 58
            Layout.leftMargin: 18
            Layout.rightMargin: 12
            spacing: 10
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    text: qsTr("Rule Assistant")
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: view.textMain
                }
                Label {
                    objectName: "assistantStatus"
                    Layout.fillWidth: true
                    font.pixelSize: 11
                    elide: Text.ElideRight
                    text: view.ruleAssistant.ready ? view.ruleAssistant.statusText + " - " + view.ruleAssistant.modelName
                                                   : view.ruleAssistant.statusText
                    color: view.ruleAssistant.ready ? view.accent : view.danger
                }
            }
            AppButton {
                visible: !view.ruleAssistant.ready
                text: qsTr("Folder")
                onClicked: view.ruleAssistant.openAssistantFolder()
            }
            AppButton {
                visible: !view.ruleAssistant.ready
                text: qsTr("Refresh")
                onClicked: view.ruleAssistant.refreshConfiguration()
            }
            TitleBarButton {
                symbol: "X"
                symbolSize: 12
                toolTipText: qsTr("Close Rule Assistant")
                onClicked: assistantDialog.close()
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: view.borderMuted }
        ListView {
            id: assistantMessageList
            objectName: "assistantMessageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 240
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 12
            Layout.bottomMargin: 8
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: view.assistantMessages
            ScrollBar.vertical: AppScrollBar {}
            delegate: Item {
                id: bubble
                required property var modelData
                width: assistantMessageList.width
                height: bubbleText.implicitHeight + 20
                readonly property bool fromUser: modelData.role === "user"
                Rectangle {
                    width: Math.min(assistantMessageList.width * 0.78, 510)
                    height: parent.height
                    x: bubble.fromUser ? parent.width - width : 0
                    radius: 7
                    color: bubble.fromUser ? view.controlHover : view.panelSoft
                    border.color: bubble.fromUser ? view.accent : view.borderMuted
                    Text {
                        id: bubbleText
                        anchors.fill: parent
                        anchors.margins: 10
                        text: bubble.modelData.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: view.textMain
                    }
                }
            }
        }
        Rectangle {
            objectName: "assistantDraftBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 54
            Layout.margins: 16
            visible: view.assistantPendingRules.length > 0
            color: view.panelSoft
            border.color: view.accent
            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Valid rule drafts: %1").arg(view.assistantPendingRules.length)
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: view.textMain
                }
                AccentButton {
                    objectName: "addDraftsButton"
                    text: view.assistantPendingRules.length === 1 ? qsTr("Add rule") : qsTr("Add rules")
                    onClicked: view.applyAssistantRules()
                }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: view.borderMuted }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 82
            Layout.maximumHeight: 82
            Layout.margins: 14
            spacing: 10
            TextArea {
                id: assistantInput
                objectName: "assistantInput"
                Layout.fillWidth: true
                Layout.preferredHeight: 54
                wrapMode: TextEdit.Wrap
                font.pixelSize: 12
                color: view.textMain
                placeholderText: qsTr("Describe a rule...")
                placeholderTextColor: view.textMuted
                enabled: !view.ruleAssistant.busy
                background: Rectangle {
                    color: view.panelSoft
                    radius: 6
                    border.color: assistantInput.activeFocus ? view.accent : view.borderMuted
                }
                Keys.onPressed: function (event) {
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !(event.modifiers & Qt.ShiftModifier)) {
                        event.accepted = true
                        view.sendAssistantRequest()
                    }
                }
            }
            BusyIndicator {
                visible: view.ruleAssistant.busy
                running: visible
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
            }
            AppButton {
                visible: view.ruleAssistant.busy
                text: qsTr("Cancel")
                onClicked: view.ruleAssistant.cancel()
            }
            AccentButton {
                objectName: "assistantSendButton"
                visible: !view.ruleAssistant.busy
                text: qsTr("Send")
                enabled: assistantInput.text.trim().length > 0 && view.ruleAssistant.ready
                onClicked: view.sendAssistantRequest()
            }
        }
    }
}
