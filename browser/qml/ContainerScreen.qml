// The window of a screen acquisition.
AcquisitionPanel {
    heading: kalvent.screenCaptureTitle()
    onScreenshotRequested: kalvent.screenshotScreen(false)
}
