import QtQuick
import QtQuick.Controls

// The right-button menu of one file of the review: "Download" and, for a secure
// download, "Download unencrypted". It saves nothing: on a choice it closes and
// then emits the path it was opened for, so that the dialog the choice opens
// finds the menu gone. The snapshot taken at opening outlives the close by one
// turn of the event loop, so that an item's handler still finds it.
ZOLTMenu {
    id: menu
    objectName: "reviewFileMenu"

    property string sourcePath: ""
    property bool sourceAvailable: false
    property var fileExists: null
    property var canDownloadUnencrypted: null
    property bool secureDownload: false

    signal downloadRequested(string path)
    signal unencryptedDownloadRequested(string path)

    function canDownload() {
        return sourcePath !== "" && sourceAvailable === true && typeof fileExists === "function"
                && fileExists(sourcePath) === true
    }

    function unencryptedAllowed() {
        return typeof canDownloadUnencrypted === "function" && canDownloadUnencrypted(sourcePath) === true
    }

    function openForFile(path, available, anchor, x, y, allowUnencrypted) {
        pendingAction = null
        sourcePath = path === undefined || path === null || path === "" ? "" : String(path)
        sourceAvailable = available === true
        secureDownload = allowUnencrypted === true && canDownload() && unencryptedAllowed()
        popup(anchor, x, y)
    }

    function downloadCurrentFile() {
        if (!canDownload())
            return
        const path = sourcePath
        afterClosing(() => downloadRequested(path))
    }

    function downloadUnencryptedFile() {
        if (!secureDownload || !canDownload() || !unencryptedAllowed())
            return
        const path = sourcePath
        afterClosing(() => unencryptedDownloadRequested(path))
    }

    onClosed: Qt.callLater(() => {
                               if (menu && !menu.visible) {
                                   menu.sourcePath = ""
                                   menu.sourceAvailable = false
                                   menu.secureDownload = false
                               }
                           })

    ZOLTMenuItem {
        objectName: "reviewFileDownload"
        text: qsTranslate("ScrolledTreeView", "Download")
        // Worked out from the snapshot, so the existence test runs at opening.
        enabled: menu.visible && menu.canDownload()
        onTriggered: menu.downloadCurrentFile()
    }
    ZOLTMenuItem {
        objectName: "reviewFileDownloadUnencrypted"
        text: qsTranslate("Kalvent", "Download unencrypted")
        visible: menu.secureDownload
        enabled: visible && menu.canDownload()
        onTriggered: menu.downloadUnencryptedFile()
    }
}
