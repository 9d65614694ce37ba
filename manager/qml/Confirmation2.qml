import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Confirmation pop-up: a title, a text and two buttons. OK closes the pop-up
// before its signal, so that what it starts (a busy pop-up, a long job) never
// has the question open under it: `okChosen` tells a handler of `closed` that
// it was chosen. CANCEL's signal comes before the close. Escape closes it
// without either. OK has the keyboard when the question opens: Return, the
// keypad's Enter and Space press the button that has it (Tab moves it to
// CANCEL).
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
    // The least height; the box grows with its text up to its parent's height
    // less a margin, and a longer text scrolls between the title and the
    // buttons. A user that sets `height` keeps that height, its text scrolling
    // inside it.
    property real minimumHeight: 160

    signal ok
    signal cancel

    function accept() {
        okChosen = true
        close()
        ok()
    }
    function refuse() {
        cancel()
        close()
    }

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 450
    height: Math.min(parent ? parent.height - 40 : 600,
                     Math.max(minimumHeight, column.implicitHeight + topPadding + bottomPadding + 4))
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
        id: column
        anchors.fill: parent
        spacing: 10
        // What no button takes (Return, Enter) goes to the one with the keyboard.
        Keys.onReturnPressed: event => column.pressFocused(event)
        Keys.onEnterPressed: event => column.pressFocused(event)

        function pressFocused(event) {
            event.accepted = true
            if (cancelButton.visible && cancelButton.activeFocus)
                popup.refuse()
            else
                popup.accept()
        }

        // A title wider than the box goes on to a next line.
        KalventText {
            objectName: "confirmation2Title"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(26, implicitHeight)
            text: popup.confirmationTitle
            font.pointSize: 12
            font.bold: true
            color: "#EAF2FF"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Flickable {
            id: questionView
            objectName: "confirmation2TextView"
            // The text keeps clear of the scroll bar, on whichever side it stands.
            readonly property real gutter: questionBar.implicitWidth + 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: questionText.implicitHeight
            Layout.minimumHeight: 20
            contentWidth: width
            contentHeight: questionText.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                id: questionBar
                policy: questionView.contentHeight > questionView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            // As tall as the view at least, so that a short text stands in its
            // middle. A path or an address wider than a line is cut in the
            // middle of its folders, whole in its tool tip and its copy; the
            // text can be selected and copied.
            FittedValuesText {
                id: questionText
                objectName: "confirmation2Text"
                x: questionView.gutter
                width: questionView.width - 2 * questionView.gutter
                height: Math.max(questionView.height, implicitHeight)
                source: popup.confirmationText
                selectable: true
                // At words only: Qt's wrapping anywhere parts an Arabic word
                // after a value and its colon.
                wrapMode: TextEdit.WordWrap
                color: "#D8E5F7"
                verticalAlignment: TextEdit.AlignVCenter
                horizontalAlignment: popup.textAlign !== Text.AlignLeft && popup.textAlign !== Text.AlignJustify
                                     ? popup.textAlign
                                     : LayoutMirroring.enabled || Qt.application.layoutDirection !== Qt.RightToLeft
                                       ? Text.AlignLeft : Text.AlignRight
            }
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
                id: cancelButton
                objectName: "confirmation2Cancel"
                Layout.preferredWidth: Math.max(100, wholeTextWidth)
                Layout.preferredHeight: 32
                visible: !popup.isExclamation
                text: popup.cancelTitle
                onClicked: popup.refuse()
            }
            KalventButton {
                id: okButton
                objectName: "confirmation2Ok"
                primary: true
                focus: true
                Layout.preferredWidth: Math.max(100, wholeTextWidth)
                Layout.preferredHeight: 32
                text: popup.okTitle
                onClicked: popup.accept()
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
