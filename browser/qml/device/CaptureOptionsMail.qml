// The capture menu of the mail window.
DeviceCaptureOptions {
    screenshotText: qsTr("Screenshot")
    manualText: qsTr("Manual Region")
}
