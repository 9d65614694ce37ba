// The capture menu of the mobile window.
DeviceCaptureOptions {
    screenshotText: qsTr("Screenshot")
    manualText: qsTr("Manual Region")
}
