import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display 1.0
import "ReviewWindowLogic.js" as Logic

// EMAILS: the downloaded mails, each by its subject, date and sender as its
// evidence row recorded them, beside three views of the selected one: its
// source as the server sent it, under its path in the acquisition folder
// (SOURCE), the mail (PREVIEW) and its HTML rendering (HTML), or the word that
// it has none. The preview shows a mail without an
// HTML body as the text of its plain body, each line in its own direction; any
// other mail, and the HTML rendering, in isolated web views that reach neither
// the network nor another file.
Item {
    id: page

    readonly property alias list: emailList
    readonly property alias bar: emailBar
    readonly property alias source: emailSourcePane.textView
    readonly property alias preview: mailView
    readonly property alias html: mailViewHtml

    // The mail whose body the text model reads: shown as text once read as
    // such, else handed to the web view.
    readonly property var textModel: kalvent.mailTextPreviewModel
    property string textRequest: ""
    // The selected mail's source, read off the interface thread.
    readonly property var sourceModel: kalvent.mailSourcePreviewModel
    property string sourceRequest: ""
    readonly property bool sourceShown: sourceRequest !== "" && sourceModel !== null
                                        && sourceModel.path === sourceRequest && !sourceModel.loading
    // The selected mail has no HTML rendering beside it.
    property bool htmlMissing: false
    readonly property bool textShown: textRequest !== "" && textModel !== null && textModel.path === textRequest
                                      && !textModel.loading && textModel.textPreview && textModel.error === ""

    function showCurrent() {
        const record = emailList.currentIndex >= 0 && emailList.currentIndex < emailList.count
                ? emailList.model[emailList.currentIndex] : null
        if (!record)
            return
        const stored = record.filePath ? String(record.filePath) : ""
        emailSourcePath.text = Logic.storedRelativePath(stored)
        // The web views load only while the page is shown: a view that
        // navigates while the window goes away takes the program down.
        if (!page.visible)
            return
        const previewUrl = kalvent.mailForWebEngine(stored, false)
        console.debug("Mail preview", previewUrl)
        sourceRequest = previewUrl
        if (sourceModel) {
            if (previewUrl !== "")
                sourceModel.load(previewUrl)
            else
                sourceModel.clear()
        }
        if (previewUrl !== "" && textModel) {
            mailView.blank()
            textRequest = previewUrl
            textModel.load(previewUrl)
        } else {
            textRequest = ""
            mailView.url = previewUrl !== "" ? previewUrl : "about:blank"
        }
        const htmlUrl = kalvent.mailForWebEngine(stored, true)
        htmlMissing = htmlUrl === ""
        mailViewHtml.url = htmlUrl !== "" ? htmlUrl : "about:blank"
    }

    // The read of the selected mail has ended: a plain body shows by itself,
    // any other mail goes to the web view.
    function textRead() {
        if (textRequest === "" || !textModel || textModel.loading || textModel.path !== textRequest)
            return
        if (!textModel.textPreview && textModel.error === "" && page.visible)
            mailView.url = textModel.previewUrl !== "" ? textModel.previewUrl : "about:blank"
    }

    onVisibleChanged: if (visible)
                          showCurrent()
    Component.onDestruction: {
        if (textModel)
            textModel.clear()
        if (sourceModel)
            sourceModel.clear()
    }

    Connections {
        target: page.textModel
        function onStateChanged() {
            page.textRead()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: window.reviewPanel
        border.width: 1
        border.color: window.reviewBorder
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: emailList
            objectName: "emailList"
            Layout.margins: 10
            Layout.preferredWidth: 500
            Layout.fillHeight: true
            clip: true
            focus: false
            keyNavigationEnabled: false
            model: kalvent.reviewAcquisition ? kalvent.reviewAcquisition.mails : []
            onCurrentItemChanged: page.showCurrent()
            highlightMoveDuration: 1
            highlight: Rectangle {
                x: 6
                width: emailList.width - 12
                height: 38
                radius: 6
                color: "#284A79"
            }
            ScrollBar.vertical: DravoScrollBar {}

            // Each mail by what its row recorded of it: its subject above, its
            // date and sender below; the file's name where the row holds none.
            delegate: Item {
                id: mailRow
                objectName: "emailRow"
                required property int index
                required property var modelData
                readonly property bool current: index === emailList.currentIndex
                readonly property bool described: modelData.mailSubject !== "" || modelData.mailSender !== ""
                                                  || modelData.mailDate !== ""
                width: ListView.view.width
                height: 38

                Column {
                    x: 10
                    width: parent.width - 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    KalventText {
                        id: subjectText
                        objectName: "emailSubject"
                        width: parent.width
                        font.pointSize: 9
                        font.bold: true
                        textFormat: Text.PlainText
                        color: mailRow.current ? window.reviewAccent : window.reviewText
                        text: !mailRow.described ? mailRow.modelData.fileName
                                                 : mailRow.modelData.mailSubject !== "" ? mailRow.modelData.mailSubject
                                                                                       : qsTr("(no subject)")
                    }
                    KalventText {
                        id: dateAndSenderText
                        objectName: "emailDateAndSender"
                        width: parent.width
                        visible: mailRow.described
                        font.pointSize: 8
                        textFormat: Text.PlainText
                        color: mailRow.current ? window.reviewAccent : window.reviewMutedText
                        // The date in its own direction, before the sender.
                        text: [mailRow.modelData.mailDate !== "" ? DisplayValues.leftToRight(mailRow.modelData.mailDate)
                                                                 : qsTr("(no date)"),
                               mailRow.modelData.mailSender].filter(function (part) { return part !== "" }).join("   ")
                    }
                }

                // A subject or sender cut at the row's end, whole in the tip.
                HoverHandler {
                    id: mailRowHover
                }
                RRToolTip {
                    objectName: "emailRowToolTip"
                    below: true
                    textFormat: Text.PlainText
                    text: subjectText.text + (dateAndSenderText.visible ? "\n" + dateAndSenderText.text : "")
                    visible: mailRowHover.hovered && (subjectText.truncated || dateAndSenderText.truncated)
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => {
                                   const path = window.originalReviewFilePath(mailRow.modelData.filePath)
                                   emailList.currentIndex = mailRow.index
                                   if (mouse.button === Qt.RightButton)
                                       reviewFileMenu.openForFile(path, true, mailRow, mouse.x, mouse.y)
                               }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: 30
            Layout.bottomMargin: 5
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 25
                color: window.reviewPanel

                TabBar {
                    id: emailBar
                    objectName: "emailBar"
                    x: 5
                    spacing: 5
                    currentIndex: 0
                    background: Item {}

                    CustomTabButton {
                        text: qsTr("SOURCE")
                        font.pointSize: 8
                    }
                    CustomTabButton {
                        text: qsTr("PREVIEW")
                        font.pointSize: 8
                    }
                    CustomTabButton {
                        text: qsTr("HTML")
                        font.pointSize: 8
                    }
                }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: emailBar.currentIndex

                // The mail's source under its path: the text of its bytes as
                // the server sent them, the first 1 MiB of a longer one.
                Rectangle {
                    id: sourceView
                    objectName: "emailSourceView"
                    radius: 8
                    color: window.reviewSurface
                    border.width: 1
                    border.color: window.reviewBorder

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 6

                        KalventText {
                            id: emailSourcePath
                            objectName: "emailSourcePath"
                            Layout.fillWidth: true
                            font.pointSize: 8
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            color: window.reviewMutedText
                        }

                        MailTextPane {
                            id: emailSourcePane
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            textName: "emailSourceText"
                            barName: "emailSourceScrollBar"
                            error: page.sourceShown ? page.sourceModel.error : ""
                            truncated: page.sourceShown && page.sourceModel.truncated
                            text: page.sourceShown && page.sourceModel.error === "" ? page.sourceModel.text : ""
                        }
                    }
                }

                Item {
                    ReviewDocumentView {
                        id: mailView
                        objectName: "mailView"
                        anchors.fill: parent
                        visible: !page.textShown
                        isolated: true
                    }

                    Rectangle {
                        anchors.fill: parent
                        visible: page.textShown
                        radius: 8
                        color: window.reviewSurface
                        border.width: 1
                        border.color: window.reviewBorder

                        MailTextPane {
                            id: mailTextPane
                            anchors.fill: parent
                            anchors.margins: 8
                            textName: "mailTextView"
                            truncated: page.textShown && page.textModel.truncated
                            text: page.textShown ? page.textModel.text : ""
                        }
                    }
                }

                Item {
                    ReviewDocumentView {
                        id: mailViewHtml
                        objectName: "mailViewHtml"
                        anchors.fill: parent
                        visible: !page.htmlMissing
                        isolated: true
                    }

                    // A plain mail has no HTML part, and none was saved beside
                    // it; a mail with one whose rendering is gone says so too.
                    Rectangle {
                        anchors.fill: parent
                        visible: page.htmlMissing
                        radius: 8
                        color: window.reviewSurface
                        border.width: 1
                        border.color: window.reviewBorder

                        Text {
                            objectName: "mailHtmlMissing"
                            anchors.fill: parent
                            anchors.margins: 18
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            color: window.reviewMutedText
                            font.pixelSize: 13
                            text: page.textRequest !== "" && page.textModel && !page.textModel.loading
                                  && !page.textModel.textPreview
                                  ? qsTr("The HTML part of this mail is not beside it in the acquisition.")
                                  : qsTr("This mail has no HTML part: PREVIEW shows its text.")
                        }
                    }
                }
            }
        }
    }
}
