import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The preview half of the SUMMARY tab: the chosen file as plain text read by
// the summary text preview model, or in the isolated web preview for every file
// the model does not read as text. A choice stands 100 ms before anything is
// read. It saves nothing: downloads and print requests go up as signals.
Item {
    id: pane

    property var textModel: null
    property bool active: true
    property string path: ""
    property bool selectionPending: false
    property bool webRequested: false
    property bool ready: false
    // The web preview goes before the pane when the window is taken apart at
    // the end of the review: the pane reads it only while it is there.
    readonly property bool busy: selectionPending || (textModel !== null && textModel.loading)
                                 || (webRequested && webPreview !== null && webPreview.loading)
    readonly property bool nativeText: textModel !== null && textModel.textPreview
    readonly property string errorText: {
        if (textModel !== null && textModel.error !== "")
            return textModel.error
        if (webRequested && webPreview !== null && webPreview.previewUnavailable)
            return qsTr("Preview is not available for this file. Use Download in the file's context menu to save it.")
        return ""
    }
    property alias webView: webPreview

    signal downloadRequested(string filePath)
    signal printRequested(url fileUrl)

    function showPreview(filePath) {
        const file = filePath === undefined || filePath === null ? "" : String(filePath)
        if (active && file === path && webRequested && !busy && webPreview.successfulPreviewUrl !== ""
                && !webPreview.previewUnavailable)
            return
        clearPreview()
        path = file
        if (active && path !== "") {
            selectionPending = true
            debounce.restart()
        }
    }

    function clearPreview(forgetPath) {
        debounce.stop()
        selectionPending = false
        webRequested = false
        webPreview.clearPreview()
        if (textModel)
            textModel.clear()
        if (forgetPath !== false)
            path = ""
    }

    function decide() {
        if (!active || selectionPending || !textModel || textModel.loading || textModel.path !== path
                || textModel.error !== "")
            return
        if (!textModel.textPreview && textModel.previewUrl !== "" && !webRequested) {
            webRequested = true
            webPreview.showPreview(path, textModel.previewUrl)
        }
    }

    onActiveChanged: {
        if (!ready)
            return
        if (!active)
            clearPreview(false)
        else if (path !== "")
            showPreview(path)
    }
    Component.onCompleted: {
        ready = true
        if (!active)
            clearPreview(false)
    }
    Component.onDestruction: {
        if (textModel)
            textModel.clear()
    }

    Timer {
        id: debounce
        interval: 100
        repeat: false
        onTriggered: {
            pane.selectionPending = false
            if (pane.active && pane.path !== "" && pane.textModel)
                pane.textModel.load(pane.path)
        }
    }

    Connections {
        target: pane.textModel
        function onStateChanged() {
            pane.decide()
        }
        function onAcquisitionRootChanged() {
            pane.clearPreview()
        }
    }

    SummaryFilePreview {
        id: webPreview
        objectName: "summaryWebPreview"
        anchors.fill: parent
        onDownloadRequested: filePath => pane.downloadRequested(filePath)
        onPrintRequested: pane.printRequested(webPreview.url)
    }

    TextFilePreview {
        anchors.fill: parent
        visible: pane.active && pane.nativeText && !pane.busy && pane.errorText === ""
        namePrefix: "summary"
        text: pane.active && !pane.selectionPending && pane.textModel ? pane.textModel.text : ""
        tabColumns: pane.textModel ? pane.textModel.tabColumns : []
        fileName: pane.textModel ? pane.textModel.path : ""
        truncated: pane.textModel !== null && pane.textModel.truncated
    }

    BusyIndicator {
        objectName: "summaryPreviewBusy"
        anchors.centerIn: parent
        width: 32
        height: 32
        running: pane.active && pane.busy
        visible: running
    }

    Text {
        objectName: "summaryPreviewError"
        anchors.centerIn: parent
        width: Math.max(0, pane.width - 48)
        visible: pane.active && !pane.busy && pane.errorText !== ""
        text: pane.errorText
        textFormat: Text.PlainText
        color: "#8AA0BF"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
