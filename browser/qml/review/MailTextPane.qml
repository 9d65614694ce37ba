import QtQuick
import QtQuick.Layouts

// A mail read as text on the EMAILS page: its lines wrapped, each in its own
// direction, from the start whenever the text changes, below the notice of a
// read that failed or of a preview cut at its limit.
ColumnLayout {
    id: pane

    // The object names of the text and of its scroll bar.
    property string textName: ""
    property string barName: ""
    property string text: ""
    property string error: ""
    property bool truncated: false
    readonly property alias textView: textView

    spacing: 6

    Text {
        Layout.fillWidth: true
        visible: text !== ""
        text: pane.error !== "" ? pane.error
              : pane.truncated ? qsTranslate("SummaryPreviewPane",
                                             "Preview limited to the first 1 MiB. The original file is unchanged.")
              : ""
        color: "#F9C712"
        font.pixelSize: 11
        wrapMode: Text.Wrap
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PlainTextPreview {
            id: textView
            objectName: pane.textName
            anchors.fill: parent
            anchors.rightMargin: 12
            wrap: true
            lineDirections: true
            textColor: window.reviewText
            text: pane.text
            onTextChanged: positionViewAtBeginning()
        }

        ReviewFlickScrollBar {
            objectName: pane.barName
            target: textView
            width: 12
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
