// The window of a mail acquisition.
AcquisitionPanel {
    id: mailPanel
    heading: qsTr("Mail acquisition")
    onScreenshotRequested: kalvent.screenshotMail(mailPanel.contentItem)
}
