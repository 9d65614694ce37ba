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
    readonly property bool busy: selectionPending || (textModel !== null && textModel.loading)
                                 || (webRequested && webPreview.loading)
    readonly property bool nativeText: textModel !== null && textModel.textPreview
    readonly property string errorText: {
        if (textModel !== null && textModel.error !== "")
            return textModel.error
        if (webRequested && webPreview.previewUnavailable)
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        visible: pane.active && pane.nativeText && !pane.busy && pane.errorText === ""

        Text {
            objectName: "summaryTruncationNotice"
            Layout.fillWidth: true
            visible: pane.textModel !== null && pane.textModel.truncated
            text: qsTr("Preview limited to the first 1 MiB. The original file is unchanged.")
            color: "#F9C712"
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Lays out only the pieces in view: a file of one long line stays
            // smooth. Tab-separated columns line up: each starts after the
            // widest field of the one before it.
            PlainTextPreview {
                id: textFlick
                objectName: "summaryNativeText"
                anchors.fill: parent
                anchors.rightMargin: 12
                anchors.bottomMargin: 12
                wrap: false
                text: pane.active && !pane.selectionPending && pane.textModel ? pane.textModel.text : ""
                tabColumns: text !== "" && pane.textModel ? pane.textModel.tabColumns : []
                fileName: text !== "" && pane.textModel ? pane.textModel.path : ""
                onTextChanged: {
                    contentX = originX
                    positionViewAtBeginning()
                }
            }

            ReviewFlickScrollBar {
                objectName: "summaryVerticalScrollBar"
                target: textFlick
                width: 12
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
            }

            ReviewFlickScrollBar {
                objectName: "summaryHorizontalScrollBar"
                target: textFlick
                orientation: Qt.Horizontal
                height: 12
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 12
            }
        }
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
