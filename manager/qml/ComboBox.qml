import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quorvex.Ui 1.0

T.ComboBox {
    id: control

    // One line whose baseline stands where the font's own would stand in the
    // middle of the text's room: a name in another script (Devanagari, whose
    // fallback font has taller lines than the interface font) sits on the
    // line of the others, not at its row's top.
    component BaselineCentredText: Text {
        id: line
        verticalAlignment: Text.AlignTop
        topPadding: Math.max(0, Math.round(height / 2 + (lineFont.ascent - lineFont.descent) / 2
                                           + lineText.boundingRect.y))
        FontMetrics {
            id: lineFont
            font: line.font
        }
        TextMetrics {
            id: lineText
            font: line.font
            text: line.text
        }
    }

    implicitWidth: 180
    implicitHeight: 34
    leftPadding: 8
    rightPadding: 34
    topPadding: 4
    bottomPadding: 4
    font.pointSize: Style.defaultTextPointSize

    delegate: ItemDelegate {
        id: row

        // The member named by textRole of an object row or the role of an item
        // model; a plain value (a string) otherwise.
        property string optionText: {
            const role = control.textRole
            if (role.length > 0) {
                if (modelData !== undefined && modelData !== null && modelData[role] !== undefined
                        && modelData[role] !== null)
                    return modelData[role]
                if (model && model[role] !== undefined && model[role] !== null)
                    return model[role]
            }
            return modelData !== undefined && modelData !== null ? modelData : ""
        }

        width: ListView.view ? ListView.view.width : control.width
        height: 34
        leftPadding: 12
        rightPadding: 12
        highlighted: control.highlightedIndex === index

        contentItem: BaselineCentredText {
            text: row.optionText
            color: row.highlighted ? "#F9C712" : "#D8E5F7"
            font.pixelSize: Style.controlTextPixelSize
            font.bold: row.highlighted
            elide: Text.ElideRight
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

    indicator: Canvas {
        id: arrow
        x: control.width - width - 12
        y: Math.round((control.height - height) / 2)
        width: 10
        height: 7

        readonly property bool controlEnabled: control.enabled
        onControlEnabledChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.fillStyle = control.enabled ? "#F9C712" : "#6F819D"
            context.beginPath()
            context.moveTo(0, 0)
            context.lineTo(10, 0)
            context.lineTo(5, 7)
            context.closePath()
            context.fill()
        }
    }

    contentItem: BaselineCentredText {
        text: control.displayText
        font: control.font
        color: control.enabled ? "#EAF2FF" : "#6F819D"
        leftPadding: control.leftPadding
        rightPadding: control.rightPadding
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 8
        color: "#071426"
        border.width: 1
        border.color: control.activeFocus || control.popup.visible ? "#F9C712" : control.hovered ? "#7FA2D0" : "#355D93"
    }

    popup: T.Popup {
        readonly property int rowCount: control.delegateModel ? control.delegateModel.count : control.count

        y: control.height + 2
        width: control.width
        height: Math.min(rowCount * 34 + 2, 240)
        implicitHeight: Math.min(rowCount * 34 + 2, 240)
        padding: 1

        contentItem: ListView {
            id: rows
            height: control.popup.height - 2
            implicitHeight: Math.max(contentHeight, 34)
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex

            // Shown while rows are hidden, so that every row can be reached with the mouse.
            ScrollBar.vertical: ResultScrollBar {
                objectName: "comboListScrollBar"
                visible: size > 0 && size < 1
            }

            // The list also takes the wheel when it is open over a modal pop-up.
            PopupWheelRelay {
                target: rows
                active: control.popup.visible
            }
        }

        background: Rectangle {
            radius: 8
            color: "#10233C"
            border.width: 1
            border.color: "#355D93"
        }
    }
}
