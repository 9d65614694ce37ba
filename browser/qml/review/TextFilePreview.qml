import QtQuick
import QtQuick.Layouts

// A file read as text, unwrapped and scrolled both ways, below the notice of a
// preview cut at its limit. Only the pieces in view are laid out, so that a file
// of one long line stays smooth. Tab-separated columns line up (each starts
// after the widest field of the one before it) and each field of a .csv keeps
// its own direction on a left-to-right line.
ColumnLayout {
    id: filePreview

    // The parts' object names begin with it ("summary": "summaryNativeText").
    property string namePrefix: ""
    property string text: ""
    property string fileName: ""
    property var tabColumns: []
    property bool truncated: false

    spacing: 6

    Text {
        objectName: filePreview.namePrefix + "TruncationNotice"
        Layout.fillWidth: true
        visible: filePreview.truncated
        text: qsTranslate("SummaryPreviewPane", "Preview limited to the first 1 MiB. The original file is unchanged.")
        color: "#F9C712"
        font.pixelSize: 11
        wrapMode: Text.Wrap
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PlainTextPreview {
            id: textFlick
            objectName: filePreview.namePrefix + "NativeText"
            anchors.fill: parent
            anchors.rightMargin: 12
            anchors.bottomMargin: 12
            wrap: false
            text: filePreview.text
            tabColumns: filePreview.text !== "" ? filePreview.tabColumns : []
            fileName: filePreview.text !== "" ? filePreview.fileName : ""
            onTextChanged: {
                contentX = originX
                positionViewAtBeginning()
            }
        }

        ReviewFlickScrollBar {
            objectName: filePreview.namePrefix + "VerticalScrollBar"
            target: textFlick
            width: 12
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
        }

        ReviewFlickScrollBar {
            objectName: filePreview.namePrefix + "HorizontalScrollBar"
            target: textFlick
            orientation: Qt.Horizontal
            height: 12
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 12
        }
    }
}
