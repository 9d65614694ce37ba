import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import "RailOpener.js" as RailOpener

// The capture menu of the mail and mobile windows: Screenshot and Manual
// Region. It hides itself before it reports a choice, so it never shows in a
// picture, and hides when the pointer leaves the corridor around it and the
// rail button that opened it (opener), or the dimmed area is clicked. Its two
// texts come from the window kind's menu.
// Right to left, where the rail stands at the right, all of it is mirrored:
// centerX counts from the right edge and the panel opens left of that point.
Item {
    id: main

    property string imageScreenshotPath: "qrc:/svg/snapshot"
    property string imageManualScreenshotPath: "qrc:/svg/snapshot_rect"
    property int centerX: 0
    property int centerY: 0
    // The rail button that opened the menu, if any.
    property Item opener: null
    property int rowHeight: 52
    property int menuWidth: 220
    property int panelRadius: 6
    readonly property int menuHeight: rowHeight * 2
    readonly property int menuY: Math.trunc(Math.max(8, Math.min(centerY - rowHeight, height - menuHeight - 8)))
    readonly property bool mirrored: LayoutMirroring.enabled
    property string screenshotText: ""
    property string manualText: ""

    signal screenshot
    signal manualScreenshot

    anchors.fill: parent
    visible: false

    component Entry: Rectangle {
        id: entry

        property alias mouse: entryMouse
        property string iconSource: ""
        property string text: ""
        property bool highlightAtTop: true
        readonly property color tint: entryMouse.containsMouse ? "#F9C712" : "#D8E5F7"

        signal chosen

        Layout.fillWidth: true
        Layout.preferredHeight: main.rowHeight
        color: "transparent"
        clip: true

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: entry.highlightAtTop ? parent.top : undefined
            anchors.bottom: entry.highlightAtTop ? undefined : parent.bottom
            height: entry.height + main.panelRadius
            radius: main.panelRadius
            antialiasing: true
            color: "#284A79"
            visible: entryMouse.containsMouse
        }
        MouseArea {
            id: entryMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            onClicked: {
                main.visible = false
                entry.chosen()
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 16

            ColorImage {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                sourceSize.width: 32
                sourceSize.height: 32
                source: entry.iconSource
                color: entry.tint
            }
            KalventText {
                Layout.fillWidth: true
                verticalAlignment: Text.AlignVCenter
                text: entry.text
                textFormat: Text.PlainText
                color: entry.tint
                font.pointSize: 11
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.1

        MouseArea {
            objectName: "captureOptionsOverlay"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            onClicked: main.visible = false
            onPositionChanged: function (mouse) {
                // Measured from the rail's side.
                const x = main.mirrored ? main.width - mouse.x : mouse.x
                if ((x < main.centerX - 110 || x > main.centerX + main.menuWidth + 24
                     || mouse.y < main.menuY - 24 || mouse.y > main.menuY + main.menuHeight + 24)
                        && !RailOpener.covers(main.opener, main, mouse.x, mouse.y))
                    main.visible = false
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "captureOptionsPanel"
        x: main.mirrored ? main.width - main.centerX - width : main.centerX
        y: main.menuY
        width: main.menuWidth
        height: main.menuHeight
        color: "#142A4B"
        radius: main.panelRadius
        antialiasing: true
        clip: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Entry {
                id: screenshotRow
                objectName: "screenshotRow"
                iconSource: main.imageScreenshotPath
                text: main.screenshotText
                highlightAtTop: true
                onChosen: main.screenshot()
            }
            Entry {
                id: manualRow
                objectName: "manualRow"
                iconSource: main.imageManualScreenshotPath
                text: main.manualText
                highlightAtTop: false
                onChosen: main.manualScreenshot()
            }
        }
    }
}
