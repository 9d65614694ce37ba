import QtQuick

// The progress strip of the mail controller's login, search and download.
AcquisitionProgressPanel {
    objectName: "mailProgress"

    readonly property var mail: kalvent.mailController

    title: mail ? mail.progress : ""
    loaderSource: kalvent.loader
    acquisitionInformationModel: kalvent.acquisitionInformationModel
    stopVisible: !!mail && mail.canStop
    stopEnabled: !!mail && !mail.stopRequested
    stopText: !!mail && mail.stopRequested ? (mail.cancelMode ? qsTr("CANCELING...") : qsTr("STOPPING..."))
                                           : (!!mail && mail.cancelMode ? qsTr("CANCEL") : qsTr("STOP"))
    onStopRequested: {
        kalvent.userAction(mail.cancelMode ? "Mail loading canceled by the user"
                                           : "Mail download interrupted by the user", 0, 0)
        mail.requestStop()
    }
}
