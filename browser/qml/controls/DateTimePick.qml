import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import QtQuick.Layouts

// Modal calendar: a month and a year box over the days of one month (the wheel
// over a box steps it, over its open list scrolls the list), the names in the
// interface language. Choosing a day (click; Return, Enter or Space on a
// focused day) emits ok(date) and closes; Escape or a press outside closes
// without it. Views create one from "qrc:/DateTimePick.qml" with currentDate
// (and the year range) as initial properties, and destroy it on closed.
Popup {
    id: picker

    property var currentDate: new Date()
    property int minimumYear: 1970
    property int maximumYear: -1
    property bool screenshotMode: false
    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: picker.screenshotMode
    }

    signal ok(var date)

    function sameDay(a, b) {
        return !!a && !!b && a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth()
               && a.getDate() === b.getDate()
    }

    function selectDate(date) {
        ok(date)
        close()
    }

    // Runs once, when creation completes: a usable date, its year pulled into
    // the range (the day clamped to the month's length, the time kept), the
    // years list and both boxes.
    function loadYear() {
        let date = currentDate
        if (!date || typeof date.getFullYear !== "function" || isNaN(date.getTime()))
            date = new Date()
        const firstYear = minimumYear
        const configuredLastYear = maximumYear >= 0 ? maximumYear : date.getFullYear()
        const lastYear = Math.max(firstYear, configuredLastYear)
        const year = Math.max(firstYear, Math.min(lastYear, date.getFullYear()))
        if (year !== date.getFullYear()) {
            const month = date.getMonth()
            const day = Math.min(date.getDate(), new Date(year, month + 1, 0).getDate())
            date = new Date(year, month, day, date.getHours(), date.getMinutes(), date.getSeconds(),
                            date.getMilliseconds())
        }
        currentDate = date
        years.clear()
        for (let y = firstYear; y <= lastYear; ++y)
            years.append({yearVal: y})
        yearBox.currentIndex = Math.max(0, Math.min(years.count - 1, year - firstYear))
        monthBox.currentIndex = date.getMonth()
    }

    Component.onCompleted: loadYear()

    width: Math.min(parent ? Math.max(320, parent.width - 80) : 560, 560)
    height: 360
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 14
    // Modal but while a box's list is open: Qt 6.4's overlay gives a wheel turn
    // over a pop-up opened above a modal one to no item (the list lies beside
    // the picker's item, not in it). The open list is modal itself then.
    modal: !monthBox.popup.visible && !yearBox.popup.visible
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    M.Material.theme: screenshotMode ? M.Material.Light : M.Material.Dark
    M.Material.accent: panelTheme.accent

    background: Rectangle {
        color: picker.panelTheme.surface
        border.width: 1
        border.color: picker.panelTheme.softBorder
        radius: 8
    }

    Overlay.modal: Rectangle {
        color: picker.panelTheme.strongModalOverlay
    }

    Overlay.modeless: Rectangle {
        color: picker.panelTheme.strongModalOverlay
    }

    ListModel {
        id: years
    }

    // The month and the year box: the style's indicator and list under a face
    // of the panel colours. The list's frame and entries are drawn in the panel
    // colours too: the style's take their text from the picker's dark theme and
    // their frame from the light one, white on white.
    component PickerBox: M.ComboBox {
        id: box

        delegate: Component {
            M.MenuItem {
                id: entry

                required property var model
                required property int index
                readonly property bool selected: box.currentIndex === index

                objectName: "pickerEntry"
                width: ListView.view ? ListView.view.width : implicitWidth
                text: !box.textRole ? model.modelData
                                    : Array.isArray(box.model) ? model.modelData[box.textRole] : model[box.textRole]
                highlighted: box.highlightedIndex === index
                hoverEnabled: box.hoverEnabled

                contentItem: Text {
                    leftPadding: 12
                    text: entry.text
                    font.pixelSize: 13
                    font.bold: entry.selected
                    color: entry.selected ? picker.panelTheme.accent
                                          : entry.highlighted ? picker.panelTheme.primaryText
                                                              : picker.panelTheme.secondaryText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                background: Rectangle {
                    color: entry.highlighted ? picker.panelTheme.hoverSurface : picker.panelTheme.raisedSurface
                }
            }
        }

        // Takes the input while open (see the picker's modal); a press outside
        // it, on the box too, closes it alone.
        popup.modal: true
        popup.dim: false
        popup.closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        popup.background: Rectangle {
            objectName: "pickerListFrame"
            radius: 6
            color: picker.panelTheme.raisedSurface
            border.width: 1
            border.color: picker.panelTheme.softBorder
        }

        contentItem: Text {
            leftPadding: 12
            rightPadding: 28
            text: box.displayText
            color: picker.panelTheme.secondaryText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: picker.panelTheme.controlSurface
            border.width: 1
            border.color: box.hovered ? picker.panelTheme.accent : picker.panelTheme.softBorder
            radius: 6
        }
    }

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            // Not stretched by its boxes, which fill its height.
            Layout.fillHeight: false
            Layout.preferredHeight: 42
            spacing: 10

            PickerBox {
                id: monthBox
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The interface language's names; the grid keeps its Latin digits.
                model: [qsTr("Jan"), qsTr("Feb"), qsTr("Mar"), qsTr("Apr"), qsTr("May"), qsTr("Jun"), qsTr("Jul"),
                    qsTr("Aug"), qsTr("Sept"), qsTr("Oct"), qsTr("Nov"), qsTr("Dec")]
                wheelEnabled: true
                currentIndex: 0
            }

            PickerBox {
                id: yearBox
                Layout.preferredWidth: 130
                Layout.fillHeight: true
                model: years
                textRole: "yearVal"
                currentIndex: 0
                wheelEnabled: true
            }
        }

        GridLayout {
            columns: 1
            rowSpacing: 6
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Both take their width (and the grid its height) from the layout: their
            // own implicit sizes follow their sizes and would keep the layout busy.
            DayOfWeekRow {
                implicitWidth: 0
                Layout.fillWidth: true
                locale: grid.locale
                delegate: Text {
                    // Qt.DayOfWeek: Monday 1 to Sunday 7.
                    required property int day
                    text: [qsTr("Sun"), qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"),
                        qsTr("Sat")][day % 7]
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: picker.screenshotMode ? picker.panelTheme.mutedText : picker.panelTheme.scrollThumbHover
                }
            }

            MonthGrid {
                id: grid
                implicitWidth: 0
                implicitHeight: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                month: monthBox.currentIndex
                year: yearBox.currentIndex >= 0 && yearBox.currentIndex < years.count
                      ? years.get(yearBox.currentIndex).yearVal : 2019
                locale: Qt.locale("en_US")
                onClicked: date => picker.selectDate(date)

                delegate: Rectangle {
                    id: cell

                    required property var model
                    readonly property bool inMonth: model.month === grid.month
                    readonly property bool selected: picker.sameDay(model.date, picker.currentDate)

                    radius: 6
                    color: selected ? (picker.screenshotMode ? "#D8D8D8" : picker.panelTheme.accent)
                                    : hover.hovered && inMonth ? picker.panelTheme.hoverSurface : "transparent"
                    opacity: inMonth ? 1 : 0.4
                    border.width: activeFocus ? 2 : 0
                    border.color: picker.panelTheme.accent
                    activeFocusOnTab: inMonth

                    Accessible.role: Accessible.Button
                    Accessible.name: model.date.toLocaleDateString(grid.locale, Locale.LongFormat)
                    Accessible.ignored: !inMonth
                    Accessible.onPressAction: picker.selectDate(model.date)

                    Keys.onPressed: event => {
                                        const choose = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                                       || event.key === Qt.Key_Space
                                        event.accepted = cell.inMonth && choose
                                        if (event.accepted)
                                            picker.selectDate(cell.model.date)
                                    }

                    HoverHandler {
                        id: hover
                    }

                    Text {
                        anchors.centerIn: parent
                        text: cell.model.date.toLocaleDateString(grid.locale, "d")
                        color: cell.selected ? picker.panelTheme.accentText : picker.panelTheme.secondaryText
                        font.bold: cell.selected || hover.hovered
                    }
                }
            }
        }
    }
}
