import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtWebEngine
import "PageAddress.js" as PageAddress

// The replay of one archived capture beside the live page: a header as high as
// the live tab's top area (archive, page title or address, capture time, the
// expand button of the collapsed archive panel, the address and user-agent
// rows) over a main-role web view on the acquisition's main profile. Its
// address changes and finished loads go to the chain of custody like those of
// a live tab; the host loads the replay and records the comparison.
Item {
    id: comparison

    readonly property alias webEngineView: view
    property alias url: view.url
    property var profileControl: null
    property real contentTopInset: 0
    property bool archivePanelCollapsed: false
    property string providerName: ""
    property string originalUrl: ""
    property string captureTimestampUtc: ""
    property string requestedReplayUrl: ""
    property string expandAccessibleName: ""
    // Shown to the investigator; the host keeps the view visible to the engine
    // (only transparent) while it is not.
    property bool shown: true
    readonly property real identityRowHeight: 30
    readonly property real headerHeight: Math.min(height, Math.max(0, contentTopInset))
    readonly property real metadataAreaHeight: Math.max(0, headerHeight - (kalvent.isURLShown ? identityRowHeight : 0)
                                                        - (kalvent.isUAShown ? identityRowHeight : 0))
    // The view goes before the comparison when the window is taken apart at the
    // end of the session: what the header shows of it reads it only while it is there.
    readonly property bool requestedPageLoaded: requestedReplayUrl !== "" && view !== null
                                                && view.url.toString() === requestedReplayUrl && !view.loading
    readonly property string displayPageTitle: requestedPageLoaded && view.title !== "" ? view.title : originalUrl
    readonly property string displayCaptureDate: {
        const text = captureTimestampUtc.trim()
        if (text.length >= 19 && text.charAt(10) === "T")
            return text.substring(0, 10) + " " + text.substring(11, 19) + " UTC"
        return text
    }
    // A window whose captures picture only its pages keeps its colours: it sets this false.
    property bool shot: kalvent.isScreenshot

    signal closeRequested
    signal expandArchiveRequested
    signal urlChangeRequested(var targetView)
    signal userAgentChangeRequested

    clip: true

    function stop() {
        view.stop()
    }

    function prepareSnapshot(provider, pageUrl, captureTimestamp, replayUrl) {
        providerName = provider
        originalUrl = pageUrl
        captureTimestampUtc = captureTimestamp
        requestedReplayUrl = replayUrl
    }

    function clearSnapshotMetadata() {
        providerName = ""
        originalUrl = ""
        captureTimestampUtc = ""
        requestedReplayUrl = ""
    }

    component IdentityRow: Rectangle {
        id: identityRow

        required property Item owner

        property string text: ""
        property string iconSource: ""
        property string toolTipText: ""
        property bool shown: false

        signal activated

        width: parent ? parent.width : 0
        height: shown ? owner.identityRowHeight : 0
        visible: shown
        color: owner.shot ? "white" : "#1c365e"

        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: 4
            spacing: 4

            TextField {
                id: field
                Layout.fillWidth: true
                Layout.preferredHeight: owner.identityRowHeight
                text: identityRow.text
                readOnly: true
                selectByMouse: true
                color: owner.shot ? "black" : "white"
                selectionColor: "#4A90E2"
                selectedTextColor: "#EAF2FF"
                background: Item {}

                ReadOnlyCopyMenu {
                    target: field
                }
            }
            ChromeIconButton {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Layout.alignment: Qt.AlignVCenter
                iconSource: identityRow.iconSource
                iconSize: 18
                toolTipText: identityRow.toolTipText
                enabled: !kalvent.isBusy
                onClicked: identityRow.activated()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        visible: comparison.shot
    }

    Rectangle {
        id: comparisonHeader
        objectName: "comparisonHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: comparison.headerHeight
        visible: height > 0
        color: comparison.shot ? "white" : "#0A182B"

        Column {
            anchors.fill: parent

            Item {
                width: parent.width
                height: comparison.metadataAreaHeight

                RowLayout {
                    id: replayMetadataRow
                    objectName: "replayMetadataRow"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 4
                    spacing: 8

                    Rectangle {
                        visible: comparison.providerName !== ""
                        Layout.preferredWidth: providerText.implicitWidth + 14
                        Layout.preferredHeight: 23
                        radius: 5
                        color: comparison.shot ? "white" : "#183B39"
                        border.width: 1
                        border.color: comparison.shot ? "#7A7A7A" : "#4DBD8B"
                        Text {
                            id: providerText
                            objectName: "providerText"
                            anchors.centerIn: parent
                            text: comparison.providerName
                            font.pixelSize: 10
                            font.bold: true
                            color: comparison.shot ? "black" : "#A9E3CB"
                        }
                    }
                    Text {
                        objectName: "pageTitle"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 40
                        text: comparison.displayPageTitle
                        font.pixelSize: 11
                        font.bold: true
                        elide: Text.ElideMiddle
                        verticalAlignment: Text.AlignVCenter
                        color: comparison.shot ? "black" : "#EAF2FF"
                    }
                    Text {
                        objectName: "captureDate"
                        visible: comparison.displayCaptureDate !== ""
                        text: comparison.displayCaptureDate
                        font.pixelSize: 10
                        font.bold: true
                        verticalAlignment: Text.AlignVCenter
                        color: comparison.shot ? "black" : "#9FB5D2"
                    }
                    BusyIndicator {
                        objectName: "replayLoading"
                        Layout.preferredWidth: 23
                        Layout.preferredHeight: 23
                        visible: view !== null && view.loading
                        running: visible
                        palette.highlight: "#F9C712"
                    }
                    Button {
                        id: expandArchiveButton
                        objectName: "expandArchiveButton"
                        visible: comparison.archivePanelCollapsed
                        Layout.minimumWidth: 32
                        Layout.preferredWidth: 32
                        Layout.maximumWidth: 32
                        Layout.minimumHeight: 32
                        Layout.preferredHeight: 32
                        Layout.maximumHeight: 32
                        Layout.alignment: Qt.AlignVCenter
                        focusPolicy: Qt.StrongFocus
                        hoverEnabled: true
                        Accessible.role: Accessible.Button
                        Accessible.name: comparison.expandAccessibleName
                        readonly property bool lit: hovered || visualFocus || pressed
                        background: Rectangle {
                            radius: 7
                            color: comparison.shot ? "white"
                                                   : expandArchiveButton.pressed ? "#1B2D48"
                                                                                 : expandArchiveButton.hovered
                                                                                   || expandArchiveButton.visualFocus
                                                                                   ? "#284A79" : "transparent"
                            border.width: expandArchiveButton.lit ? 1 : 0
                            border.color: "#F9C712"
                        }
                        contentItem: Item {
                            Canvas {
                                id: expandArchiveChevron
                                objectName: "expandArchiveChevron"
                                property color strokeColor: comparison.shot ? "black"
                                                                            : expandArchiveButton.lit ? "#F9C712"
                                                                                                      : "#D8E5F7"
                                anchors.centerIn: parent
                                width: 14
                                height: 10
                                antialiasing: true
                                onStrokeColorChanged: requestPaint()
                                onPaint: {
                                    const context = getContext("2d")
                                    context.clearRect(0, 0, width, height)
                                    context.strokeStyle = strokeColor
                                    context.lineWidth = 2
                                    context.lineCap = "round"
                                    context.lineJoin = "round"
                                    context.beginPath()
                                    context.moveTo(2, 2)
                                    context.lineTo(7, 8)
                                    context.lineTo(12, 2)
                                    context.stroke()
                                }
                            }
                        }
                        onClicked: comparison.expandArchiveRequested()

                        RRToolTip {
                            text: comparison.expandAccessibleName
                            visible: expandArchiveButton.hovered
                            delay: 600
                            below: true
                        }
                    }
                }
            }

            IdentityRow {
                id: replayUrlRow
                owner: comparison
                objectName: "replayUrlRow"
                shown: kalvent.isURLShown
                text: view ? view.url.toString() : ""
                iconSource: "qrc:/svg/go.svg"
                toolTipText: qsTranslate("WebTab", "Go To URL")
                onActivated: comparison.urlChangeRequested(view)
            }
            IdentityRow {
                id: replayUserAgentRow
                owner: comparison
                objectName: "replayUserAgentRow"
                shown: kalvent.isUAShown
                text: config.lastDefaultAgent
                iconSource: "qrc:/svg/user.svg"
                toolTipText: qsTranslate("WebTab", "Change user agent")
                onActivated: comparison.userAgentChangeRequested()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: comparison.shot ? "transparent" : "#42699A"
        }
    }

    WebEngineView {
        id: view
        objectName: "archiveReplayWebView"
        anchors.top: comparisonHeader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        enabled: !kalvent.isBusy
        settings.pdfViewerEnabled: true
        settings.pluginsEnabled: true
        settings.fullScreenSupportEnabled: true

        Component.onCompleted: kalvent.initBrowser(view, comparison.profileControl ? comparison.profileControl
                                                                                   : comparison, false)

        AddressTrail {
            id: addressTrail
        }

        onUrlChanged: {
            const address = view.url.toString()
            // The capture layer's marker is a blank page too.
            if (addressTrail.addressChanged(address) && address !== "" && !PageAddress.isBlank(address))
                kalvent.navigationChanged(address, false, view.title, false)
        }
        onNavigationRequested: function (request) {
            if (request.isMainFrame)
                addressTrail.navigationRequested(request.url.toString())
        }
        onLoadingChanged: function (request) {
            if (request.status !== WebEngineView.LoadStartedStatus)
                addressTrail.loadEnded()
            const address = request.url.toString()
            if (comparison.shown && request.status === WebEngineView.LoadSucceededStatus
                    && !PageAddress.isBlank(address) && address === view.url.toString())
                kalvent.loadSucceeded(address, false, view.title)
        }
        onFullScreenRequested: function (request) {
            request.accept()
        }
        onNewWindowRequested: function (request) {
            view.acceptAsNewWindow(request)
            kalvent.windowAdopted(view, view)
        }
        onWindowCloseRequested: comparison.closeRequested()
    }
}
