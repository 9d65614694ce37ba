import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The "Web Crawler" dialog: one of the three crawl modes, written into the
// crawler's isClicker and collectUrls flags on OK before ok() is emitted.
// CANCEL writes nothing. Only its two buttons close it; Return and the
// keypad's Enter take OK.
DialogFrame {
    id: dialog
    objectName: "crawlerOptions"

    signal ok

    width: parent ? Math.min(parent.width - 80, 460) : 460
    closePolicy: Popup.NoAutoClose

    component Choice: ZOLTRadioButton {
        id: choice
        property string toolTipText: ""
        Layout.fillWidth: true
        RRToolTip {
            text: choice.toolTipText
            below: true
            visible: choice.hovered
        }
    }

    function accept() {
        kalvent.crawler.isClicker = clickerChoice.checked
        kalvent.crawler.collectUrls = collectChoice.checked
        if (kalvent.crawler.collectUrls)
            kalvent.crawler.isClicker = true
        dialog.ok()
        dialog.close()
    }

    contentItem: ColumnLayout {
        spacing: 18
        // What no choice takes reaches the dialog's own keys.
        focus: true
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()

        Text {
            Layout.fillWidth: true
            text: qsTr("Web Crawler")
            color: "#EAF2FF"
            font.pixelSize: 16
            font.bold: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            Choice {
                objectName: "crawlerOptionsLinks"
                text: qsTr("Crawler")
                checked: true
                toolTipText: qsTr("This mode loads and forensically acquires page shots for all pages linked from the current page.\nThe Crawler operates one level deep and only acquires pages within the same domain.")
            }
            Choice {
                id: clickerChoice
                objectName: "crawlerOptionsClicker"
                text: qsTr("Multipage Sites Crawler")
                toolTipText: qsTr("This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).\nOnce selected, the user must indicate which button the tool should press to navigate to the next page.")
            }
            Choice {
                id: collectChoice
                objectName: "crawlerOptionsCollect"
                text: qsTr("Multipage Products Sites Crawler")
                toolTipText: qsTr("This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).\nOnce selected, the user must indicate which button the tool should press to navigate to the next page.\nIf the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,\nthe tool will go and collect one by one every product page.")
            }
        }

        // As in every dialog: CANCEL first, OK after it, at the far end.
        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            ZOLTDialogButton {
                objectName: "crawlerOptionsCancel"
                text: qsTr("CANCEL")
                onClicked: dialog.close()
            }
            ZOLTDialogButton {
                objectName: "crawlerOptionsOk"
                text: qsTr("OK")
                primary: true
                onClicked: dialog.accept()
            }
        }
    }
}
