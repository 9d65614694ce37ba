// The window of a mobile acquisition.
AcquisitionPanel {
    heading: qsTr("Mobile device")
    onScreenshotRequested: kalvent.screenshotMobile(this)
}
