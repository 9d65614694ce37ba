import QtQuick
import QtQuick.Controls
import "." as KalventUi

// Drop-down of the display time zone: the choices are asked of the settings
// every time they may have changed, the stored choice is marked by its id, and
// a pick is handed back to the settings, which normalise and store it.
KalventUi.ComboBox {
    id: control
    objectName: "displayTimeZoneComboBox"

    property var settings: null
    property bool ready: false

    signal selectionApplied

    editable: false
    hoverEnabled: true
    textRole: "name"
    model: []

    function refresh() {
        model = settings ? settings.displayTimeZones() : []
        synchronizeSelection()
    }

    function synchronizeSelection() {
        currentIndex = -1
        if (!settings)
            return
        const stored = settings.displayTimeZone
        for (let i = 0; i < model.length; ++i) {
            if (model[i].id === stored) {
                currentIndex = i
                return
            }
        }
    }

    Component.onCompleted: {
        ready = true
        refresh()
    }
    onSettingsChanged: {
        if (ready)
            refresh()
    }
    onVisibleChanged: {
        if (ready && visible)
            refresh()
    }
    onActivated: index => {
        if (!settings || index < 0 || index >= model.length)
            return
        settings.displayTimeZone = model[index].id
        selectionApplied()
    }

    Connections {
        target: control.settings
        ignoreUnknownSignals: true
        function onDisplayTimeZoneChanged() {
            control.synchronizeSelection()
            if (control.currentIndex < 0)
                control.refresh()
        }
    }

    Connections {
        target: control.popup
        function onAboutToShow() {
            control.refresh()
        }
    }

    // Offsets follow the calendar; the list is rebuilt once a minute while idle.
    Timer {
        objectName: "timeZoneRefreshTimer"
        interval: 60000
        repeat: true
        running: control.visible && !control.popup.visible
        onTriggered: control.refresh()
    }

    delegate: ItemDelegate {
        id: row
        objectName: "timeZoneOption"

        readonly property string optionText: modelData && modelData.name !== undefined ? modelData.name : ""

        width: ListView.view ? ListView.view.width : control.width
        implicitHeight: Math.max(34, optionLabel.implicitHeight + topPadding + bottomPadding)
        leftPadding: 12
        rightPadding: 12
        topPadding: 6
        bottomPadding: 6
        highlighted: control.highlightedIndex === index

        contentItem: Text {
            id: optionLabel
            text: row.optionText
            color: row.highlighted ? "#F9C712" : "#D8E5F7"
            font.pixelSize: Style.controlTextPixelSize
            font.bold: row.highlighted
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }

        background: Rectangle {
            anchors.fill: parent
            anchors.margins: row.highlighted ? 2 : 0
            radius: row.highlighted ? 6 : 0
            color: row.highlighted ? "#284A79" : "transparent"
            border.width: row.highlighted ? 1 : 0
            border.color: "#F9C712"
        }
    }

    KalventUi.RRToolTip {
        text: control.displayText
        delay: 700
        visible: control.hovered && !control.popup.visible && control.displayText.length > 0
    }
}
