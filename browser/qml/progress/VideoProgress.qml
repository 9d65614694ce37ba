import QtQuick

// The wait for the video recorder at the start of the acquisition.
AcquisitionProgressPanel {
    objectName: "videoProgress"

    title: qsTr("Preparing video recorder")
    detailText: qsTr("Waiting for video recorder to initialize...")
    loaderSource: kalvent.loader
    progressVisible: false
    secondaryProgressVisible: false
    stopVisible: false
}
