import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts

// Warnings of a finished acquisition: a title and a long, selectable plain text.
Popup {
    id: popup
    objectName: "acquisitionWarnings"

    property string warningTitle: ""
    property string warningText: ""

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(800, Math.max(320, parent.width - 48)) : 800
    // As tall as its title, text and button need, from 240 up to the window
    // less a margin; a longer text scrolls between the title and the button.
    height: parent ? Math.min(parent.height - 64, Math.max(240, column.implicitHeight + topPadding + bottomPadding))
                   : 560
    padding: 18
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.NoAutoClose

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
        spacing: 14
        // OK is its default button: Return, Enter and Space take it, also
        // from the text, which leaves them to the box.
        focus: true
        Keys.onReturnPressed: popup.close()
        Keys.onEnterPressed: popup.close()
        Keys.onSpacePressed: popup.close()

        KalventText {
            objectName: "warningsTitle"
            Layout.fillWidth: true
            text: popup.warningTitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            font.pointSize: 18
            font.bold: true
            color: "#EAF2FF"
        }
        ScrollView {
            id: scroll
            objectName: "warningsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: warningsArea.implicitHeight + topPadding + bottomPadding
            Layout.minimumHeight: 40
            clip: true
            contentWidth: availableWidth
            // Shown for as long as the text goes on below or above what is
            // seen, so that a longer list is seen to be one.
            readonly property bool scrolls: warningsArea.implicitHeight > availableHeight
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical: ScrollBar {
                id: warningsBar
                objectName: "warningsScrollBar"
                parent: scroll
                x: scroll.mirrored ? 0 : scroll.width - width
                y: scroll.topPadding
                height: scroll.availableHeight
                active: scroll.ScrollBar.horizontal.active
                policy: scroll.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            background: Rectangle {
                radius: 8
                color: "#071426"
                border.width: 1
                border.color: "#42699A"
            }

            // Sized by the scroll view it sits in (a width of its own would
            // feed its height back into it).
            Controls.TextArea {
                id: warningsArea
                objectName: "warningsText"
                text: warningsFit.text
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                persistentSelection: true
                // At words only: a path or an address wider than the line is
                // cut in its middle, and Qt's wrapping anywhere parts an Arabic
                // word after a value and its colon.
                wrapMode: TextEdit.WordWrap
                color: "#D8E5F7"
                selectionColor: "#315B88"
                selectedTextColor: "#EAF2FF"
                padding: 10
                // The text keeps clear of the scroll bar, on whichever side it stands.
                leftPadding: 10 + warningsBar.implicitWidth
                rightPadding: 10 + warningsBar.implicitWidth
                background: null
                // The copy keeps no isolate of a shown value, and a cut path whole.
                Keys.onPressed: event => {
                                    if (event.matches(StandardKey.Copy)) {
                                        warningsFit.copy()
                                        event.accepted = true
                                    }
                                }

                ReadOnlyCopyMenu {
                    target: warningsArea
                    copy: () => warningsFit.copy()
                    copied: () => warningsFit.copied()
                }
                // The archive's path whole on its line, or cut in the middle.
                FittedValuesTip {
                    id: warningsFit
                    source: popup.warningText
                }
            }
        }
        KalventButton {
            objectName: "warningsOk"
            primary: true
            Layout.preferredWidth: 250
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("OK")
            onClicked: popup.close()
        }
    }
}
