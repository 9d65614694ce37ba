import QtQuick

// The window of a mail acquisition: the shared frame with the mail list panel,
// the Download side action and the mail controller's progress strip.
DeviceAcquisitionWindow {
    id: window
    objectName: "containerMail"

    property var mailProgress: null

    downloadAction: true
    captureOptions: captureOptions
    captureArea: MailCaptureArea {
        id: mailCaptureArea
        mailWindow: window
    }

    // The strip of the controller's flow; an open one is closed first, so
    // that only one is left when two flows overlap.
    function showMailProgress() {
        closeMailProgress()
        const component = Qt.createComponent("qrc:/MailProgress.qml")
        const strip = component.createObject(window, {progressHost: window.acquisitionProgressHost})
        if (!strip)
            return
        mailProgress = strip
        strip.closed.connect(function () {
            if (mailProgress === strip)
                mailProgress = null
            strip.destroy()
        })
        strip.open()
    }

    function closeMailProgress() {
        if (mailProgress)
            mailProgress.close()
    }

    onDownloadRequested: {
        kalvent.userAction("User pressed Download", null, null)
        kalvent.mailController.take(window)
    }

    CaptureOptionsMail {
        id: captureOptions
        objectName: "captureOptions"
        z: 20
        centerY: 0
        centerX: window.container.widthMargin + window.sideActionWidth
        onScreenshot: {
            kalvent.userAction("User pressed Screenshot", null, null)
            kalvent.screenshotMail(window.grid)
        }
        onManualScreenshot: window.manualRegion("User pressed Manual Screenshot")
    }
}
