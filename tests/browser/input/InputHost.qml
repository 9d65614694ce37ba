import QtQuick
import QtQuick.Window
import "qrc:/" as BrowserUi

// The controls that depend on the window system, at fixed places of one window.
Window {
    id: host
    objectName: "inputHost"
    width: 760
    height: 560
    x: 100
    y: 100
    visible: true
    color: screenshot ? "white" : "#06111F"
    title: "Browser controls under real input"

    property bool screenshot: false
    property var pressedButtons: []
    property int anchorClicks: 0
    property var chosenDates: []

    // A picker as the views create one: from its resource path, with its
    // initial properties in the creation call, destroyed on closed.
    function openPicker(properties) {
        const component = Qt.createComponent("qrc:/DateTimePick.qml")
        const picker = component.createObject(host.contentItem, properties)
        picker.ok.connect(date => host.chosenDates = host.chosenDates.concat([date]))
        picker.closed.connect(() => picker.destroy())
        picker.open()
        return picker
    }

    // The day cell of that date among the picker's cells.
    function dayCell(picker, year, month, day) {
        const pending = [picker.contentItem]
        while (pending.length > 0) {
            const item = pending.shift()
            if (item.inMonth !== undefined) {
                const date = item.model.date
                if (date.getFullYear() === year && date.getMonth() === month && date.getDate() === day)
                    return item
            } else {
                for (let i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
        }
        return null
    }

    Rectangle {
        objectName: "tipAnchor"
        x: 40
        y: 40
        width: 120
        height: 30
        color: "#14243A"
        MouseArea {
            id: anchorArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onPressed: mouse => host.pressedButtons = host.pressedButtons.concat([mouse.button])
            onClicked: host.anchorClicks += 1
        }
        BrowserUi.RRToolTip {
            objectName: "anchorToolTip"
            text: "Capture"
            below: true
            visible: anchorArea.containsMouse
        }
    }

    Item {
        objectName: "quietAnchor"
        x: 200
        y: 40
        width: 60
        height: 30
        BrowserUi.RRToolTip {
            objectName: "quietToolTip"
            text: "Never shown"
            visible: false
        }
    }

    BrowserUi.ChromeIconButton {
        objectName: "chromeButton"
        x: 300
        y: 40
        iconSource: "qrc:/svg/download"
        toolTipText: "Download"
    }

    TextEdit {
        objectName: "readOnlyText"
        x: 40
        y: 110
        width: 300
        height: 24
        text: "Acquisition A-20240101 sealed at 12:00 UTC"
        readOnly: true
        selectByMouse: true
        color: "#EAF2FF"
        font.pixelSize: 14
        BrowserUi.ReadOnlyCopyMenu {}
    }

    TextEdit {
        objectName: "editableText"
        x: 40
        y: 150
        width: 300
        height: 24
        text: "An editable note"
        selectByMouse: true
        color: "#EAF2FF"
        font.pixelSize: 14
        BrowserUi.ReadOnlyCopyMenu {}
    }

    TextEdit {
        objectName: "disabledText"
        x: 40
        y: 190
        width: 300
        height: 24
        text: "A disabled read-only text"
        readOnly: true
        selectByMouse: true
        enabled: false
        color: "#EAF2FF"
        font.pixelSize: 14
        BrowserUi.ReadOnlyCopyMenu {}
    }

    BrowserUi.ScrolledTextArea {
        objectName: "scrolledText"
        x: 380
        y: 110
        width: 340
        height: 120
        text: "<b>Server</b>: nginx & <i>friends</i>"
    }

    ListModel {
        id: domains
        ListElement { label: "All domains"; value: "" }
        ListElement { label: "example.org"; value: "example.org" }
        ListElement { label: "example.net"; value: "example.net" }
    }

    BrowserUi.KalventCombo {
        objectName: "combo"
        x: 40
        y: 260
        width: 200
        model: domains
        textRole: "label"
        valueRole: "value"
        placeholderText: "Domain"
        screenshotMode: host.screenshot
    }

    BrowserUi.KalventCombo {
        objectName: "editableCombo"
        x: 260
        y: 260
        width: 200
        editable: true
        model: ["https://www.example.org/", "https://mail.example.org/"]
        placeholderText: "choose special web application"
        screenshotMode: host.screenshot
    }

    // A detail text whose value the view isolated and kept unbroken, and a
    // text of the evidence's own that holds the same characters.
    TextEdit {
        objectName: "markedText"
        x: 40
        y: 480
        width: 600
        height: 24
        text: "Value: \u2068a\u2060b\u00A0c\u2069 kept"
        readOnly: true
        selectByMouse: true
        color: "#EAF2FF"
        font.pixelSize: 14
        BrowserUi.ReadOnlyCopyMenu {
            marked: true
        }
    }
    TextEdit {
        objectName: "evidenceText"
        x: 40
        y: 520
        width: 600
        height: 24
        text: "Value: \u2068a\u2060b\u00A0c\u2069 kept"
        readOnly: true
        selectByMouse: true
        color: "#EAF2FF"
        font.pixelSize: 14
        BrowserUi.ReadOnlyCopyMenu {}
    }

    BrowserUi.KalventCombo {
        objectName: "longCombo"
        x: 480
        y: 260
        width: 200
        model: 200
        textRole: ""
        placeholderText: "Profile"
        screenshotMode: host.screenshot
    }
}
