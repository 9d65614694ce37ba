pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// Drop-down selector: an outlined field with its caption (placeholderText) set
// into a gap of the top edge, in the panel colours or, in screenshot mode, black
// on white. Selection, keys and the list's opening are the template's.
T.ComboBox {
    id: control

    property string placeholderText: ""
    property alias text: field.text
    property bool screenshotMode: false
    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: control.screenshotMode
    }

    Material.accent: panelTheme.accent
    Material.foreground: panelTheme.primaryText
    Material.background: flat ? "transparent" : panelTheme.buttonSurface

    topInset: 6
    bottomInset: 6
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    leftPadding: padding + (mirrored && indicator && indicator.visible ? indicator.width + spacing : 0)
    rightPadding: padding + (!mirrored && indicator && indicator.visible ? indicator.width + spacing : 0)

    delegate: MenuItem {
        id: entry

        required property var model
        required property int index
        readonly property bool selected: control.currentIndex === index

        width: ListView.view.width
        text: !control.textRole ? model.modelData
                                : Array.isArray(control.model) ? model.modelData[control.textRole]
                                                               : model[control.textRole]
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled

        contentItem: Item {
            implicitHeight: 34
            implicitWidth: entryLabel.implicitWidth + 22

            Text {
                id: entryLabel
                anchors.left: parent.left
                anchors.leftMargin: 18
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                font.pixelSize: 12
                font.bold: entry.selected
                elide: Text.ElideRight
                color: entry.selected ? control.panelTheme.accent
                                      : entry.highlighted ? control.panelTheme.primaryText
                                                          : control.panelTheme.secondaryText
            }
        }

        background: Rectangle {
            color: entry.highlighted ? control.panelTheme.hoverSurface
                                     : entry.selected ? control.panelTheme.selectedSurface
                                                      : control.panelTheme.raisedSurface
        }
    }

    indicator: ColorImage {
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        color: control.enabled ? control.panelTheme.accent : control.panelTheme.disabledText
        source: "qrc:/qt-project.org/imports/QtQuick/Controls/Material/images/drop-indicator.png"
    }

    contentItem: TextField {
        id: field
        objectName: "kalventComboField"

        // The paddings Material 6.5 attaches to its text fields (horizontal 16,
        // vertical 8), spelled out: 6.4 lacks those attached properties. The 16
        // stand at the text's start: its right, right to left, and at both
        // sides there, where a left-to-right text such as an address starts at
        // the left.
        leftPadding: 16
        rightPadding: control.mirrored ? 16 : padding
        topPadding: 14
        bottomPadding: 8
        implicitHeight: 42
        verticalAlignment: TextInput.AlignVCenter

        text: control.displayText
        enabled: control.enabled
        autoScroll: control.editable
        readOnly: !control.editable || control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        color: control.enabled ? control.panelTheme.primaryText : control.panelTheme.disabledText
        placeholderText: ""
        selectionColor: control.panelTheme.selection
        selectedTextColor: control.panelTheme.selectedText
        cursorDelegate: CursorDelegate {}

        // The box spans the whole control, its indicator inside it: the field
        // stands within the control's paddings, which hold the indicator.
        leftInset: -control.leftPadding
        rightInset: -control.rightPadding
        background: Item {
            Rectangle {
                objectName: "kalventComboFill"
                anchors.fill: parent
                anchors.topMargin: 8
                radius: 8
                color: control.panelTheme.fieldBackground
            }

            Canvas {
                id: outline
                objectName: "kalventComboOutline"
                anchors.fill: parent

                property bool activeFrame: control.visualFocus || control.activeFocus || field.activeFocus
                                           || control.down || control.popup.visible
                // The caption's gap in the top edge follows the caption.
                property real gapFrom: caption.x + control.leftPadding
                onGapFromChanged: requestPaint()
                property color lineColor: activeFrame ? control.panelTheme.accent : control.panelTheme.fieldBorder

                onActiveFrameChanged: requestPaint()
                onLineColorChanged: requestPaint()
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()

                onPaint: {
                    const context = getContext("2d")
                    const top = 8.5
                    const r = 8
                    const w = width - 0.5
                    const h = height - 0.5
                    const gap = caption.visible
                    const gapStart = gap ? gapFrom - 6 : 0
                    const gapEnd = gap ? gapFrom + caption.implicitWidth + 6 : 0
                    context.clearRect(0, 0, width, height)
                    context.strokeStyle = lineColor
                    context.lineWidth = 1
                    context.beginPath()
                    context.moveTo(r, top)
                    context.lineTo(gap ? Math.max(r, gapStart) : w - r, top)
                    if (gap) {
                        context.moveTo(Math.min(w - r, gapEnd), top)
                        context.lineTo(w - r, top)
                    }
                    context.quadraticCurveTo(w, top, w, top + r)
                    context.lineTo(w, h - r)
                    context.quadraticCurveTo(w, h, w - r, h)
                    context.lineTo(r, h)
                    context.quadraticCurveTo(0.5, h, 0.5, h - r)
                    context.lineTo(0.5, top + r)
                    context.quadraticCurveTo(0.5, top, r, top)
                    context.stroke()
                }
            }
        }

        // The read-only field would keep the press from the combo box: a tap on
        // it opens the list, as a press on the box does. (A drag still selects
        // the text where selectTextByMouse allows it.)
        TapHandler {
            enabled: !control.editable
            onTapped: control.popup.open()
        }

        Text {
            id: caption
            objectName: "kalventComboCaption"
            // At the field's start, as its text: right to left at its right.
            x: control.mirrored ? parent.width - implicitWidth - 18 : 18
            y: 0
            z: 2
            font.pixelSize: 11
            text: control.placeholderText
            color: control.screenshotMode ? control.panelTheme.mutedText : control.panelTheme.scrollThumbHover
            visible: text.length > 0
        }
    }

    popup: T.Popup {
        y: control.editable ? control.height - 5 : 0
        width: field.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         control.Window.height - topMargin - bottomMargin)
        topMargin: 12
        bottomMargin: 12
        verticalPadding: 8
        transformOrigin: Item.Top

        Material.theme: control.Material.theme
        Material.accent: control.Material.accent
        Material.primary: control.Material.primary

        enter: Transition {
            NumberAnimation {
                property: "scale"
                from: 0.9
                easing.type: Easing.OutQuint
                duration: 220
            }
            NumberAnimation {
                property: "opacity"
                from: 0.0
                easing.type: Easing.OutCubic
                duration: 150
            }
        }

        exit: Transition {
            NumberAnimation {
                property: "scale"
                to: 0.9
                easing.type: Easing.OutQuint
                duration: 220
            }
            NumberAnimation {
                property: "opacity"
                to: 0.0
                easing.type: Easing.OutCubic
                duration: 150
            }
        }

        contentItem: ListView {
            objectName: "kalventComboList"
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0

            T.ScrollIndicator.vertical: ScrollIndicator {}
        }

        // Material 6.4 has no rounded elevation effect: its ElevationEffect
        // draws the shadow of the rounded frame.
        background: Rectangle {
            objectName: "kalventComboPopupFrame"
            radius: 8
            color: control.panelTheme.raisedSurface
            border.width: 1
            border.color: control.panelTheme.softBorder
            layer.enabled: control.enabled && !control.screenshotMode
            layer.effect: ElevationEffect {
                elevation: 4
            }
        }
    }
}
