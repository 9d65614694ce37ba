import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The application settings: data folder, language, display time zone, comment
// prompt and video downloader (General), report headers (Report), the expander
// rule tester (Expander) and the saved proxies (Proxy). Only "CLOSE" closes it.
Popup {
    id: window
    objectName: "appSettings"

    readonly property var appConfiguration: typeof configuration !== "undefined" ? configuration : null
    readonly property var appController: typeof controller !== "undefined" ? controller : null
    readonly property var updater: typeof ytDlpUpdater !== "undefined" ? ytDlpUpdater : null
    property int tabIndex: 0

    // Expander tab.
    property alias expanderStartUrl: expanderTester.startUrl
    property alias expanderHoveredContextAction: expanderTester.hoveredAction
    property alias expanderContextPasteEnabled: expanderTester.contextPasteEnabled
    property alias expanderContextPasteX: expanderTester.contextPasteX
    property alias expanderContextPasteY: expanderTester.contextPasteY
    property alias expanderPageLoaded: expanderTester.pageLoaded

    parent: Overlay.overlay
    width: parent ? (parent.width < 800 ? Math.max(0, parent.width - 24) : parent.width - 90) : 0
    height: parent ? (parent.height < 600 ? Math.max(0, parent.height - 24) : parent.height - 65) : 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 18
    clip: true
    modal: true
    // Undimmed, and no pointer reaches what is behind it.
    Overlay.modal: PointerShield {}
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#10233C"
        radius: 14
        border.width: 1
        border.color: "#42699A"
    }

    function closeSettings() {
        reportEditor.saveDrafts()
        window.visible = false
        window.close()
    }

    onTabIndexChanged: {
        hideExpanderAcceptAction()
        if (tabIndex === 2)
            expanderTester.showStartPage()
    }

    function hideExpanderAcceptAction() {
        expanderTester.hideAcceptAction()
    }

    // The row of the expander's action panel at a point of the window's content.
    function expanderContextActionAt(point) {
        return expanderTester.contextActionAt(contentRoot, point)
    }

    function isExpanderAcceptActionPoint(point) {
        return expanderContextActionAt(point) !== ""
    }

    contentItem: Item {
        id: contentRoot

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            Text {
                Layout.fillWidth: true
                Layout.margins: 5
                text: qsTr("SETTINGS")
                font.pointSize: 20
                font.bold: true
                color: "#D8E5F7"
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                spacing: 1
                Repeater {
                    model: [qsTr("General"), qsTr("Report"), qsTr("Expander"), qsTr("Proxy")]
                    CustomTabButton {
                        objectName: "settingsTab" + index
                        width: Math.max(100, wholeTextWidth)
                        height: Style.settingsControlHeight
                        text: modelData
                        checkable: false
                        checked: window.tabIndex === index
                        font.pointSize: Style.isMac ? Style.tabTextPointSize : 8
                        onClicked: window.tabIndex = index
                    }
                }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: window.tabIndex

                // --- General ---
                GeneralSettings {
                    settings: window.appConfiguration
                    appController: window.appController
                    updater: window.updater
                    active: window.visible && window.tabIndex === 0
                }

                // --- Report ---
                ReportCustomization {
                    id: reportEditor
                    settings: window.appConfiguration
                    previewController: window.appController
                    hostPopup: window
                    sessionOpen: window.visible
                    active: window.visible && window.tabIndex === 1
                }

                // --- Expander ---
                ExpanderTester {
                    id: expanderTester
                    appController: window.appController
                }

                // --- Proxy ---
                ProxyManager {
                }
            }

            KalventButton {
                objectName: "settingsClose"
                text: qsTr("CLOSE")
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 250
                Layout.preferredHeight: Style.settingsControlHeight
                onClicked: window.closeSettings()
            }
        }

        // While the action is shown every press goes to it: a press on a row
        // runs it, any other press (a tap outside included) only closes it.
        MouseArea {
            objectName: "expanderActionCatcher"
            anchors.fill: parent
            z: 1000
            visible: expanderTester.actionShown
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onPositionChanged: mouse => window.expanderHoveredContextAction
                               = window.expanderContextActionAt(Qt.point(mouse.x, mouse.y))
            onExited: window.expanderHoveredContextAction = ""
            onPressed: mouse => {
                mouse.accepted = true
                const row = window.expanderContextActionAt(Qt.point(mouse.x, mouse.y))
                const pasteAllowed = window.expanderContextPasteEnabled
                window.hideExpanderAcceptAction()
                if (mouse.button !== Qt.LeftButton)
                    return
                if (row === "paste" && pasteAllowed)
                    expanderTester.webView.pasteClipboardAtContextPoint()
                else if (row === "accept")
                    expanderTester.webView.acceptExpanderSelection()
            }
        }
    }
}
