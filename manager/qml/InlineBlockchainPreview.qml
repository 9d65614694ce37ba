import QtQuick
import QtQuick.Layouts
import "." as KalventUi

// A slot under one transaction row that opens in place and holds an explorer
// viewer only while it is the open preview of its selection.
Item {
    id: preview
    objectName: "inlineBlockchainPreview"

    property var selection: null
    property url url
    readonly property bool expanded: selection !== null && selection !== undefined && selection.current === preview

    visible: expanded
    implicitHeight: expanded ? 520 : 0
    Layout.fillWidth: true
    Layout.minimumWidth: 0
    Layout.preferredWidth: 0

    function open() {
        if (selection)
            selection.current = preview
    }

    onUrlChanged: {
        if (viewerLoader.item)
            viewerLoader.item.url = url
    }

    Component.onDestruction: {
        if (selection && selection.current === preview)
            selection.current = null
    }

    Loader {
        id: viewerLoader
        objectName: "inlineBlockchainViewer"
        anchors.fill: parent
        active: preview.expanded
        source: preview.selection ? preview.selection.viewerSource : ""
        onLoaded: item.url = preview.url
    }

    KalventUi.KalventText {
        anchors.fill: parent
        visible: viewerLoader.status === Loader.Error
        text: qsTranslate("CaseFileTimestampDialog", "Could not load blockchain viewer.")
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        color: "#F0B16E"
    }
}
