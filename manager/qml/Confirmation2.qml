import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Confirmation pop-up: a title, a text and two buttons. OK closes the pop-up
// before its signal, so that what it starts (a busy pop-up, a long job) never
// has the question open under it: `okChosen` tells a handler of `closed` that
// it was chosen. CANCEL's signal comes before the close. Escape closes it
// without either.
Popup {
    id: popup
    objectName: "confirmation2"

    property string confirmationTitle: qsTr("CONFIRMATION")
    property string confirmationText: ""
    property string okTitle: qsTr("OK")
    property string cancelTitle: qsTr("CANCEL")
    property bool isExclamation: false
    property bool okChosen: false
    // How the text is aligned: Text.AlignLeft sets its lines at the start edge
    // of the window's language (the right, right to left). A justified text
    // keeps to that edge too: Qt justifies a line by widening the gaps between
    // its words (wide holes beside long German words), and right to left gives
    // all of a line's spare room to the left-to-right words in it ("Quorvex"
    // far from the Arabic word after it).
    property int textAlign: Text.AlignHCenter

    signal ok
    signal cancel

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 450
    height: 160
    padding: 18
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 14
        border.width: 1
        border.color: "#42699A"
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243A5C" }
            GradientStop { position: 1.0; color: "#071426" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        KalventText {
            objectName: "confirmation2Title"
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            text: popup.confirmationTitle
            font.pointSize: 12
            font.bold: true
            color: "#EAF2FF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        KalventText {
            id: questionText
            objectName: "confirmation2Text"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: popup.confirmationText
            color: "#D8E5F7"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: popup.textAlign !== Text.AlignLeft && popup.textAlign !== Text.AlignJustify
                                 ? popup.textAlign
                                 : LayoutMirroring.enabled || Qt.application.layoutDirection !== Qt.RightToLeft
                                   ? Text.AlignLeft : Text.AlignRight
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            Layout.maximumHeight: 32
            Layout.bottomMargin: 2
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            Item {
                Layout.fillWidth: true
            }
            KalventButton {
                objectName: "confirmation2Cancel"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 32
                visible: !popup.isExclamation
                text: popup.cancelTitle
                onClicked: {
                    popup.cancel()
                    popup.close()
                }
            }
            KalventButton {
                objectName: "confirmation2Ok"
                primary: true
                Layout.preferredWidth: 100
                Layout.preferredHeight: 32
                text: popup.okTitle
                onClicked: {
                    popup.okChosen = true
                    popup.close()
                    popup.ok()
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
