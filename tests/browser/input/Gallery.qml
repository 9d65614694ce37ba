import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import "qrc:/" as BrowserUi

// Every control of the kit, for a person to judge: the test shows each page in
// both palettes (kalvent.isScreenshot) and saves the window as a picture. The
// controls at rest and in their states, then the pop-ups open: tool tips and a
// menu, a combo box's list, a message box and the date picker.
Window {
    id: root
    objectName: "gallery"
    width: 960
    height: 660
    x: 40
    y: 40
    visible: true
    title: "Browser controls gallery"
    color: capture ? "white" : "#06111F"

    readonly property bool capture: kalvent.isScreenshot
    readonly property string sample: {
        const lines = []
        for (let i = 0; i < 30; ++i)
            lines.push("HTTP/1.1 200 OK <b>not bold</b> header line " + i + " of the raw response")
        return lines.join("\n")
    }
    readonly property var pages: ["controls", "tool-tip-and-menu", "long-tool-tip", "combo-list", "message",
                                  "date-picker"]
    property var current: null
    // The page shown with its pop-ups open.
    readonly property bool ready: current !== null && current.shown

    function stage(name) {
        if (current)
            current.destroy()
        current = null
        const page = {
            "controls": controlsPage,
            "tool-tip-and-menu": popupsPage,
            "long-tool-tip": popupsPage,
            "combo-list": listPage,
            "message": messagePage,
            "date-picker": pickerPage
        }[name]
        current = page.createObject(root.contentItem, name === "long-tool-tip" ? {longTip: true} : {})
    }

    ListModel {
        id: domains
        ListElement { label: "All domains"; value: "" }
        ListElement { label: "example.org"; value: "example.org" }
        ListElement { label: "cdn.example.net"; value: "cdn.example.net" }
    }

    component Caption: Text {
        color: root.capture ? "#555555" : "#7893B8"
        font.pixelSize: 10
    }

    Component {
        id: controlsPage
        Item {
            anchors.fill: parent
            readonly property bool shown: true

            BrowserUi.CornerGlowBackground {
                anchors.fill: parent
                visible: !root.capture
            }

            ColumnLayout {
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 10

                Caption { text: "CustomButton (rail 100 x 35, checked, disabled; review rail 72 x 64; 20 x 20) and WebToolButton" }
                RowLayout {
                    spacing: 8
                    Repeater {
                        model: [["camera", "Capture", false, true], ["settings", "Options", true, true],
                                ["stop", "Stop Acquisition", false, false]]
                        BrowserUi.CustomButton {
                            required property var modelData
                            Layout.preferredWidth: 100
                            Layout.preferredHeight: 35
                            visualImageSource: "qrc:/svg/" + modelData[0]
                            toolTipText: modelData[1]
                            isChecked: modelData[2]
                            enabled: modelData[3]
                        }
                    }
                    BrowserUi.CustomButton {
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 64
                        size: 34
                        textPointSize: 9
                        includeTextInHover: true
                        isChecked: true
                        buttonText: "SUPPORT"
                        visualImageSource: "qrc:/svg/support"
                    }
                    BrowserUi.CustomButton {
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 64
                        size: 34
                        textPointSize: 9
                        includeTextInHover: true
                        buttonText: "EXIT"
                        visualImageSource: "qrc:/svg/exit"
                    }
                    Repeater {
                        model: ["accept", "calendar", "search", "video_play", "video_pause", "video_stop",
                                "snapshot_rect"]
                        BrowserUi.CustomButton {
                            required property string modelData
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            size: 20
                            visualImageSource: "qrc:/svg/" + modelData
                        }
                    }
                    Repeater {
                        model: [["zoom_in", false], ["zoom_out", false], ["fit", true], ["download", false]]
                        BrowserUi.WebToolButton {
                            required property var modelData
                            source: "qrc:/svg/" + modelData[0]
                            active: modelData[1]
                        }
                    }
                }

                Caption { text: "ZOLTDialogButton (normal, primary, disabled), KalventButton, radio buttons, ZOLTCheckBox" }
                RowLayout {
                    spacing: 10
                    BrowserUi.ZOLTDialogButton {
                        text: "CANCEL"
                        screenshotMode: root.capture
                    }
                    BrowserUi.ZOLTDialogButton {
                        text: "OK"
                        primary: true
                        screenshotMode: root.capture
                    }
                    BrowserUi.ZOLTDialogButton {
                        text: "RETRY"
                        primary: true
                        enabled: false
                        screenshotMode: root.capture
                    }
                    BrowserUi.KalventButton {
                        text: "Start"
                        backgroundColor: BrowserUi.Style.greenButtonColor
                        borderColor: "black"
                    }
                    BrowserUi.KalventButton {
                        text: "Disabled"
                        enabled: false
                    }
                    BrowserUi.KalventRadioButton {
                        text: "Kalvent"
                        checked: true
                    }
                    BrowserUi.ZOLTRadioButton {
                        text: "Crawler"
                        checked: true
                    }
                    BrowserUi.ZOLTRadioButton {
                        text: "Multipage"
                    }
                    BrowserUi.ZOLTRadioButton {
                        text: "Off"
                        enabled: false
                    }
                }
                RowLayout {
                    spacing: 16
                    BrowserUi.ZOLTCheckBox {
                        text: "Full page"
                        checked: true
                    }
                    BrowserUi.ZOLTCheckBox {
                        text: "Do not ask again"
                    }
                    BrowserUi.ZOLTCheckBox {
                        text: "Disabled, checked"
                        checked: true
                        enabled: false
                    }
                    BrowserUi.KalventText {
                        Layout.preferredWidth: 140
                        color: root.capture ? "black" : "#D8E5F7"
                        text: "KalventText that is elided at the right"
                    }
                }

                Caption { text: "CustomTabButton (checked, 85 x 7.5 pt, hidden 0), KalventCombo (caption, editable, disabled)" }
                RowLayout {
                    spacing: 12
                    TabBar {
                        background: Item {}
                        BrowserUi.CustomTabButton {
                            text: "Screenshots"
                        }
                        BrowserUi.CustomTabButton {
                            text: "Videos"
                            fixedTabWidth: 85
                            font.pointSize: 7.5
                        }
                        BrowserUi.CustomTabButton {
                            text: "Hidden"
                            fixedTabWidth: 0
                        }
                        BrowserUi.CustomTabButton {
                            text: "Downloads"
                        }
                    }
                    BrowserUi.KalventCombo {
                        Layout.preferredWidth: 170
                        model: domains
                        textRole: "label"
                        placeholderText: "Domain"
                        screenshotMode: root.capture
                    }
                    BrowserUi.KalventCombo {
                        Layout.preferredWidth: 170
                        model: ["https://www.example.org/", "https://mail.example.org/"]
                        editable: true
                        placeholderText: "choose special web application"
                        screenshotMode: root.capture
                    }
                    BrowserUi.KalventCombo {
                        Layout.preferredWidth: 130
                        model: ["Wayback Machine"]
                        placeholderText: "Provider"
                        enabled: false
                        screenshotMode: root.capture
                    }
                }

                Caption { text: "ScrolledTextArea, ReviewFlickScrollBar (vertical, horizontal), RRScrollBar, DravoScrollBar, ReviewSplitHandle" }
                RowLayout {
                    spacing: 12
                    BrowserUi.ScrolledTextArea {
                        Layout.preferredWidth: 260
                        Layout.preferredHeight: 150
                        text: root.sample
                    }
                    Item {
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 150
                        Flickable {
                            id: flick
                            anchors.fill: parent
                            anchors.rightMargin: 14
                            anchors.bottomMargin: 14
                            clip: true
                            contentWidth: 600
                            contentHeight: 600
                            contentY: 120
                            Rectangle {
                                width: 600
                                height: 600
                                gradient: Gradient {
                                    GradientStop { position: 0; color: root.capture ? "#EEEEEE" : "#162B47" }
                                    GradientStop { position: 1; color: root.capture ? "#CCCCCC" : "#06111F" }
                                }
                            }
                        }
                        BrowserUi.ReviewFlickScrollBar {
                            target: flick
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 14
                        }
                        BrowserUi.ReviewFlickScrollBar {
                            target: flick
                            orientation: Qt.Horizontal
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.rightMargin: 14
                        }
                    }
                    Flickable {
                        id: table
                        Layout.preferredWidth: 120
                        Layout.preferredHeight: 150
                        clip: true
                        contentHeight: 900
                        contentY: 500
                        Column {
                            Repeater {
                                model: 45
                                Text {
                                    required property int index
                                    height: 20
                                    text: "event " + index
                                    color: root.capture ? "black" : "#D8E5F7"
                                }
                            }
                        }
                        BrowserUi.RRScrollBar {
                            target: table
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                        }
                    }
                    ListView {
                        Layout.preferredWidth: 110
                        Layout.preferredHeight: 150
                        clip: true
                        model: 100
                        delegate: Text {
                            required property int index
                            height: 20
                            text: "video " + index
                            color: root.capture ? "black" : "#D8E5F7"
                        }
                        ScrollBar.vertical: BrowserUi.DravoScrollBar {}
                    }
                    SplitView {
                        Layout.preferredWidth: 180
                        Layout.preferredHeight: 150
                        handle: BrowserUi.ReviewSplitHandle {}
                        Rectangle {
                            SplitView.preferredWidth: 80
                            color: root.capture ? "#F1F1F1" : "#10233C"
                        }
                        Rectangle {
                            SplitView.fillWidth: true
                            color: root.capture ? "#F1F1F1" : "#10233C"
                        }
                    }
                }

                Caption { text: "Window chrome: ChromeIconButton (icon, cross, symbol), WindowControls" }
                RowLayout {
                    spacing: 8
                    BrowserUi.ChromeIconButton {
                        iconSource: "qrc:/svg/download"
                        toolTipText: "Download"
                    }
                    BrowserUi.ChromeIconButton {
                        symbol: "X"
                        symbolSize: 10
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                    }
                    BrowserUi.ChromeIconButton {
                        symbol: "↻"
                        symbolSize: 18
                    }
                    BrowserUi.WindowControls {}
                }
            }
        }
    }

    Component {
        id: popupsPage
        Item {
            anchors.fill: parent
            // Bound, as the views bind their tips to a hover state; one tip
            // shows at a time, the short or the long one.
            property bool tipsShown: true
            property bool longTip: false
            readonly property bool shown: menu.opened && (longTip ? wrappedTip.opened : shortTip.opened)

            BrowserUi.CustomButton {
                x: 40
                y: 80
                width: 100
                height: 35
                visualImageSource: "qrc:/svg/camera"
                isChecked: true
                BrowserUi.RRToolTip {
                    id: shortTip
                    text: "Capture"
                    below: true
                    visible: parent.parent.tipsShown && !parent.parent.longTip
                    screenshotMode: root.capture
                }
            }
            Item {
                x: 150
                y: 200
                width: 60
                height: 30
                BrowserUi.RRToolTip {
                    id: wrappedTip
                    text: "A long explanation that wraps at three hundred and twenty pixels of text in the tool "
                          + "tip, as the information rows show their values"
                    visible: parent.parent.tipsShown && parent.parent.longTip
                    screenshotMode: root.capture
                }
            }
            BrowserUi.ZOLTMenu {
                id: menu
                BrowserUi.ZOLTMenuItem { text: "Open link in a new tab" }
                BrowserUi.ZOLTMenuItem { text: "Copy link address" }
                BrowserUi.ZOLTMenuSeparator {}
                BrowserUi.ZOLTMenuItem { text: "Copy" }
                BrowserUi.ZOLTMenuItem {
                    text: "Save image (disabled)"
                    enabled: false
                }
            }
            Component.onCompleted: menu.popup(parent, 480, 80)
        }
    }

    Component {
        id: listPage
        Item {
            anchors.fill: parent
            readonly property bool shown: combo.popup.opened

            BrowserUi.KalventCombo {
                id: editable
                x: 40
                y: 40
                width: 260
                editable: true
                model: ["https://www.example.org/", "https://mail.example.org/"]
                placeholderText: "choose special web application"
                screenshotMode: root.capture
            }
            BrowserUi.KalventCombo {
                id: combo
                x: 400
                y: 40
                width: 220
                model: domains
                textRole: "label"
                currentIndex: 1
                placeholderText: "Domain"
                screenshotMode: root.capture
            }
            Component.onCompleted: combo.popup.open()
        }
    }

    Component {
        id: messagePage
        Item {
            anchors.fill: parent
            readonly property bool shown: box !== null && box.opened
            property var box: null
            Component.onCompleted: {
                box = Qt.createComponent("qrc:/Message.qml").createObject(root.contentItem, {
                    message: "The video recorder did not start. The acquisition continues without a recording.",
                    canCancel: true})
                box.open()
            }
            Component.onDestruction: box.destroy()
        }
    }

    Component {
        id: pickerPage
        Item {
            anchors.fill: parent
            readonly property bool shown: picker !== null && picker.opened
            property var picker: null
            Component.onCompleted: {
                picker = Qt.createComponent("qrc:/DateTimePick.qml").createObject(root.contentItem, {
                    currentDate: new Date(2024, 1, 29, 9, 0), minimumYear: 1996, maximumYear: 2023,
                    screenshotMode: Qt.binding(() => root.capture)})
                picker.open()
            }
            Component.onDestruction: picker.destroy()
        }
    }
}
