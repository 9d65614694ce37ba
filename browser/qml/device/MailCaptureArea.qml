import QtQuick
import QtQuick.Layouts
import Quorvex.Display 1.0

// The mail list panel of the mail window: the date range, Search, Select All,
// the mark count and the status line above the table of listed mails. The
// mail controller does the work; the panel records the user's actions and
// calls it.
Rectangle {
    id: mailCaptureArea
    objectName: "mailCaptureArea"

    // The mail window, handed to the controller's calls.
    property var mailWindow: null
    readonly property var mail: kalvent.mailController
    readonly property color textColor: kalvent.isScreenshot ? "black" : "#D8E5F7"

    anchors.fill: parent
    anchors.leftMargin: 10
    anchors.rightMargin: 10
    radius: 8
    border.width: 1
    color: kalvent.isScreenshot ? "white" : "#071426"
    border.color: kalvent.isScreenshot ? "black" : "#315783"

    function pickDate(start) {
        const component = Qt.createComponent("qrc:/DateTimePick.qml")
        const picker = component.createObject(mailWindow ? mailWindow.contentItem : mailCaptureArea,
                                              {currentDate: start ? mail.since : mail.before})
        if (!picker)
            return
        picker.ok.connect(function (date) {
            if (start)
                mail.since = date
            else
                mail.before = date
        })
        picker.closed.connect(function () {
            picker.destroy()
        })
        picker.open()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 5
            Layout.topMargin: 5
            spacing: 6

            CustomButton {
                id: slectAll
                objectName: "selectAllButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                Layout.preferredWidth: 35
                Layout.preferredHeight: 20
                size: 20
                visualImageSource: "qrc:/svg/accept"
                toolTipText: qsTr("Select All")
                enabled: !kalvent.isBusy
                onClicked: mailCaptureArea.mail.selectAll()
            }
            KalventText {
                objectName: "markCount"
                Layout.preferredWidth: 50
                Layout.preferredHeight: 20
                verticalAlignment: Text.AlignVCenter
                text: mailCaptureArea.mail ? mailCaptureArea.mail.selected : ""
                textFormat: Text.PlainText
                color: mailCaptureArea.textColor
            }
            CustomButton {
                objectName: "startDateButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                size: 20
                visualImageSource: "qrc:/svg/calendar"
                toolTipText: qsTr("Set Start Date")
                enabled: !kalvent.isBusy
                onClicked: mailCaptureArea.pickDate(true)
            }
            KalventText {
                id: startDate
                objectName: "startDate"
                Layout.preferredWidth: 130
                Layout.preferredHeight: 20
                verticalAlignment: Text.AlignVCenter
                // The date in its own direction after the label.
                text: qsTr("Start Date:") + " "
                      + (mailCaptureArea.mail ? DisplayValues.leftToRight(mailCaptureArea.mail.formatDate(
                                                                              mailCaptureArea.mail.since)) : "")
                textFormat: Text.PlainText
                color: mailCaptureArea.textColor
                // The date itself opens the picker, as its calendar icon does.
                TapHandler {
                    enabled: !kalvent.isBusy
                    onTapped: mailCaptureArea.pickDate(true)
                }
                HoverHandler {
                    enabled: !kalvent.isBusy
                    cursorShape: Qt.PointingHandCursor
                }
            }
            CustomButton {
                objectName: "endDateButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                size: 20
                visualImageSource: "qrc:/svg/calendar"
                toolTipText: qsTr("Set End Date")
                enabled: !kalvent.isBusy
                onClicked: mailCaptureArea.pickDate(false)
            }
            KalventText {
                id: endDate
                objectName: "endDate"
                Layout.preferredWidth: 130
                Layout.preferredHeight: 20
                verticalAlignment: Text.AlignVCenter
                text: qsTr("End Date:") + " "
                      + (mailCaptureArea.mail ? DisplayValues.leftToRight(mailCaptureArea.mail.formatDate(
                                                                              mailCaptureArea.mail.before)) : "")
                textFormat: Text.PlainText
                color: mailCaptureArea.textColor
                // The date itself opens the picker, as its calendar icon does.
                TapHandler {
                    enabled: !kalvent.isBusy
                    onTapped: mailCaptureArea.pickDate(false)
                }
                HoverHandler {
                    enabled: !kalvent.isBusy
                    cursorShape: Qt.PointingHandCursor
                }
            }
            CustomButton {
                objectName: "searchButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                size: 20
                visualImageSource: "qrc:/svg/search"
                toolTipText: qsTr("Search")
                enabled: !kalvent.isBusy
                onClicked: {
                    mailCaptureArea.mail.recordSearchPress()
                    mailCaptureArea.mail.search(mailCaptureArea.mailWindow)
                }
            }
            KalventText {
                objectName: "mailStatus"
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                verticalAlignment: Text.AlignVCenter
                text: mailCaptureArea.mail ? mailCaptureArea.mail.status : ""
                textFormat: Text.PlainText
                color: mailCaptureArea.textColor
                // The report's room at the line's end, which the status's text leaves.
                readonly property real reportRoom: downloadReport.text !== "" ? downloadReport.implicitWidth + 12 : 0
                leftPadding: LayoutMirroring.enabled ? reportRoom : 0
                rightPadding: LayoutMirroring.enabled ? 0 : reportRoom

                // How the last download ended when marked mails were not
                // acquired, at the end of the status's line: anchored there, not
                // laid out by the row, whose layout did not follow its new text
                // and drew it over the items before it.
                KalventText {
                    id: downloadReport
                    objectName: "downloadReport"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideNone
                    text: mailCaptureArea.mail ? mailCaptureArea.mail.downloadReport : ""
                    textFormat: Text.PlainText
                    color: kalvent.isScreenshot ? "black" : "#FF8A80"
                }
            }
        }

        Table {
            id: mailModelTable
            objectName: "mailModelTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: 5
            Layout.bottomMargin: 5
            model: mailCaptureArea.mail ? mailCaptureArea.mail.model : null
            screenshotMode: kalvent.isScreenshot
            onSort: function (col) {
                mailCaptureArea.mail.model.sort(col)
            }
        }
    }
}
