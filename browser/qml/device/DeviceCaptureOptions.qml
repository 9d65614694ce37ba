import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts

// The capture menu of the mail and mobile windows: Screenshot and Manual
// Region, in the frame of the rail menus (RailMenu). It hides itself before it
// reports a choice, so it never shows in a picture, and hides when the pointer
// leaves the corridor around it. Its two texts come from the window kind's
// menu. Right to left all of it is mirrored: the panel opens left of the
// anchor point.
RailMenu {
    id: main

    property string imageScreenshotPath: "qrc:/svg/snapshot"
    property string imageManualScreenshotPath: "qrc:/svg/snapshot_rect"
    property int rowHeight: 52
    property int menuWidth: 220
    property int panelRadius: 6
    readonly property int menuHeight: rowHeight * 2
    readonly property int menuY: Math.trunc(Math.max(8, Math.min(centerY - rowHeight, height - menuHeight - 8)))
    property string screenshotText: ""
    property string manualText: ""

    signal screenshot
    signal manualScreenshot

    backdropName: "captureOptionsOverlay"
    onPointerMoved: function (x, y) {
        const fromRail = main.fromRail(x)
        if (fromRail < main.centerX - 110 || fromRail > main.centerX + main.menuWidth + 24 || y < main.menuY - 24
                || y > main.menuY + main.menuHeight + 24)
            main.visible = false
    }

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
