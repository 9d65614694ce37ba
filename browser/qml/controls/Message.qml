import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Modal message box centred in the window: a title when it has one, one text,
// OK and optionally CANCEL.
// Only its buttons close it; Return, Enter and Space take its OK, as they do
// in every box of the program. Views create one from "qrc:/Message.qml" for
// each message and destroy it on closed.
Popup {
    id: box

    property string title: ""
    property string message: ""
    property bool canCancel: false
    property bool okButtonVisible: true
    // The widest value of one piece that the message holds in an isolate (a
    // path, an address), with the brackets and marks that stand against it.
    readonly property real isolatedValueWidth: {
        // Read first, so that the width is measured again once the text's font is set.
        if (valueMetrics.height <= 0)
            return 0
        let widest = 0
        for (const value of message.match(/[(\[«"]*[\u2066\u2068][^\u2066-\u2069\s]*\u2069[)\]»".,:;]*/g) || [])
            widest = Math.max(widest, valueMetrics.advanceWidth(value))
        return widest
    }

    signal ok

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    // 460, or as wide as an isolated value needs, up to the window less a
    // margin: a path stands whole on its line wherever the window has room.
    width: parent ? Math.min(parent.width - 80,
                             Math.max(460, Math.ceil(isolatedValueWidth) + leftPadding + rightPadding + 2)) : 460
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    height: implicitHeight
    padding: 18
    bottomPadding: 22
    focus: true
    modal: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 14
        border.width: 1
        border.color: "#42699A"
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: "#243A5C"
            }
            GradientStop {
                position: 1.0
                color: "#071426"
            }
        }
    }

    function accept() {
        box.ok()
        box.close()
    }

    contentItem: ColumnLayout {
        spacing: 18
        focus: true
        Keys.onReturnPressed: if (okButton.visible) box.accept()
        Keys.onEnterPressed: if (okButton.visible) box.accept()
        Keys.onSpacePressed: if (okButton.visible) box.accept()

        Text {
            objectName: "messageTitle"
            Layout.fillWidth: true
            visible: box.title.length > 0
            text: box.title
            textFormat: Text.PlainText
            color: "#EAF2FF"
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
        }

        FontMetrics {
            id: valueMetrics
            font: messageText.font
        }

        Text {
            id: messageText
            objectName: "messageText"
            Layout.fillWidth: true
            text: box.message
            // A path or a name in the text is shown as it is, never as markup.
            textFormat: Text.PlainText
            color: "#EAF2FF"
            font.pixelSize: 13
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignRight
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            ZOLTDialogButton {
                objectName: "messageCancelButton"
                text: qsTr("CANCEL")
                visible: box.canCancel
                onClicked: box.close()
            }
            ZOLTDialogButton {
                id: okButton
                objectName: "messageOkButton"
                text: qsTr("OK")
                primary: true
                visible: box.okButtonVisible
                onClicked: box.accept()
            }
        }
    }
}
