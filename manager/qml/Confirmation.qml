import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Message pop-up: a title, a text and OK.
Popup {
    id: popup
    objectName: "confirmation"

    property alias errorTitle: titleText.text
    // The text, its values (paths, file names, digests) each in a left-to-right
    // isolate, which it shows whole on their line or cut in the middle.
    property string errorDescription: ""
    property alias textAlign: descriptionText.horizontalAlignment

    // The widest value that the text keeps whole: an isolated one, or one
    // joined by word joiners or no-break spaces (a time).
    readonly property real wholeValueWidth: {
        let widest = 0
        const isolated = /\u2066([^\u2066\u2069]*)\u2069/g
        for (let value = isolated.exec(errorDescription); value !== null; value = isolated.exec(errorDescription))
            widest = Math.max(widest, valueMetrics.advanceWidth(value[1].replace(/\u2060/g, "")))
        for (const word of errorDescription.split(/[ \t\n]+/)) {
            if (word.indexOf("\u2060") < 0 && word.indexOf("\u00A0") < 0)
                continue
            widest = Math.max(widest, valueMetrics.advanceWidth(word))
        }
        return widest
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    // 450, or as wide as the widest whole value needs, up to the window less a
    // margin: a line's end never cuts such a value. Laid out in its line, a
    // value can take a few pixels more than measured alone.
    width: Math.max(450, Math.min(parent ? parent.width - 40 : 450,
                                  Math.ceil(wholeValueWidth) + 2 * descriptionView.gutter + leftPadding + rightPadding
                                  + 12))
    // As tall as its text needs, from 150 up to the window less a margin; a
    // longer text scrolls inside: nothing of it is drawn over the title or OK.
    height: Math.min(parent ? parent.height - 40 : 600,
                     Math.max(150, column.implicitHeight + topPadding + bottomPadding + 4))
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
        anchors.margins: 2
        spacing: 12
        // OK is its only button: Return, Enter and Space take it.
        focus: true
        Keys.onReturnPressed: popup.close()
        Keys.onEnterPressed: popup.close()
        Keys.onSpacePressed: popup.close()

        // A title wider than the box goes on to a next line: it names what failed.
        KalventText {
            id: titleText
            objectName: "confirmationTitle"
            Layout.fillWidth: true
            font.pointSize: 18
            font.bold: true
            color: "#EAF2FF"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        FontMetrics {
            id: valueMetrics
            font: descriptionText.font
        }
        Flickable {
            id: descriptionView
            objectName: "confirmationTextView"
            // The text keeps clear of the scroll bar on both sides, so that it
            // stays centred and the bar, on either side, never covers it.
            readonly property real gutter: descriptionBar.implicitWidth + 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: descriptionText.implicitHeight
            Layout.minimumHeight: 20
            contentWidth: width
            contentHeight: descriptionText.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                id: descriptionBar
                policy: descriptionView.contentHeight > descriptionView.height ? ScrollBar.AlwaysOn
                                                                                : ScrollBar.AlwaysOff
            }

            FittedValuesText {
                id: descriptionText
                objectName: "confirmationText"
                x: descriptionView.gutter
                width: descriptionView.width - 2 * descriptionView.gutter
                height: Math.max(descriptionView.height, implicitHeight)
                verticalAlignment: TextEdit.AlignVCenter
                horizontalAlignment: TextEdit.AlignHCenter
                source: popup.errorDescription
                // A reader compares a digest (an import's mismatch) character
                // by character: it is never cut.
                digestsWhole: true
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter

            KalventButton {
                objectName: "confirmationOk"
                primary: true
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                Layout.leftMargin: 10
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("OK")
                onClicked: popup.close()
            }
        }
    }
}
