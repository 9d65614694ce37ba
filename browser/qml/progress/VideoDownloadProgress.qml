import QtQuick

// The video download pop-up: open while the controller downloads a video, with
// a Cancel that asks the controller to stop the download.
AcquisitionProgressPanel {
    id: progress
    objectName: "videoDownloadProgress"

    title: kalvent.busyText.replace(/\r\n|\r|\n/g, " ")
    loaderSource: kalvent.loader
    progressVisible: false
    secondaryProgressVisible: false
    stopVisible: true
    stopEnabled: !kalvent.videoDownloadCancelling
    stopText: qsTranslate("Comment", "Cancel")
    onStopRequested: kalvent.cancelVideoDownload()

    Connections {
        target: kalvent
        function onVideoDownloadStateChanged() {
            if (kalvent.videoDownloadActive)
                progress.open()
            else
                progress.close()
        }
    }
}
