import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts

// Modal dialog with the social information of the current page: a busy row
// while the model reads, then its rows as a two-column table (plain text, so
// markup shows literally; the field at the start of a row, at its right in a
// mirrored window, each text from its column's start) and its error text. Closing cancels the model, so no
// result outlives the dialog; the model's invalidated closes it. The window
// starts the reading and opens the dialog.
Dialog {
    id: dialog
    objectName: "socialInfoDialog"

    property var socialInfoModel: null
    property bool screenshotMode: false
    readonly property bool busy: !!socialInfoModel && !!socialInfoModel.busy
    readonly property string errorText: socialInfoModel && socialInfoModel.error ? String(socialInfoModel.error) : ""
    readonly property var modelRows: socialInfoModel && !busy && socialInfoModel.rows ? socialInfoModel.rows : []
    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: dialog.screenshotMode
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: parent ? Math.max(0, Math.min(760, parent.width - 32)) : 760
    height: parent ? Math.max(0, Math.min(620, parent.height - 32)) : 620
    x: parent ? Math.floor((parent.width - width) / 2 + 0.5) : 0
    y: parent ? Math.floor((parent.height - height) / 2 + 0.5) : 0
    padding: 16
    header: null
    footer: null

    onAboutToHide: {
        if (socialInfoModel && typeof socialInfoModel.cancel === "function")
            socialInfoModel.cancel()
    }

    Connections {
        target: dialog.socialInfoModel
        ignoreUnknownSignals: true
        function onInvalidated() {
            dialog.close()
        }
    }

    T.Overlay.modal: Rectangle {
        color: dialog.panelTheme.modalOverlay
    }

    background: Rectangle {
        radius: 12
        color: dialog.panelTheme.panelBackground
        border.width: 1
        border.color: dialog.panelTheme.border
    }

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Social info")
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.bold: true
                color: dialog.panelTheme.primaryText
            }
            Button {
                id: dismissButton
                objectName: "socialInfoDismiss"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")
                contentItem: Text {
                    text: "\u00D7"
                    font.pixelSize: 23
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: dialog.panelTheme.primaryText
                }
                background: Rectangle {
                    radius: 7
                    color: dismissButton.pressed ? dialog.panelTheme.pressedSurface
                                                 : dismissButton.hovered ? dialog.panelTheme.hoverSurface
                                                                         : "transparent"
                    border.width: dismissButton.visualFocus ? 1 : 0
                    border.color: dialog.panelTheme.accent
                }
                onClicked: {
                    dismissTip.dismiss()
                    dialog.close()
                }

                RRToolTip {
                    id: dismissTip
                    text: qsTr("Close")
                    visible: dismissButton.hovered && dismissButton.enabled && dialog.visible
                    below: true
                    screenshotMode: dialog.screenshotMode
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: dialog.busy
            BusyIndicator {
                objectName: "socialInfoBusy"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                running: dialog.busy
                palette.highlight: dialog.panelTheme.accent
                palette.dark: dialog.panelTheme.accent
                palette.light: dialog.panelTheme.surface
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Reading social information…")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: dialog.panelTheme.secondaryText
            }
        }

        Text {
            objectName: "socialInfoError"
            Layout.fillWidth: true
            visible: !dialog.busy && dialog.errorText !== ""
            text: dialog.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: dialog.panelTheme.errorTextSoft
        }

        Rectangle {
            id: table
            objectName: "socialInfoTable"

            readonly property int contentInset: 8
            readonly property real fieldWidth: Math.min(160, Math.max(60, 0.28 * width))

            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 9
            color: dialog.panelTheme.surface
            border.width: 1
            border.color: dialog.panelTheme.softBorder
            clip: true

            Rectangle {
                id: band
                objectName: "socialInfoTableHeader"
                x: table.contentInset
                y: table.contentInset
                width: Math.max(0, table.width - 16)
                height: 36
                color: dialog.panelTheme.headerSurface

                Text {
                    objectName: "socialInfoFieldTitle"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    width: Math.max(0, table.fieldWidth - 18)
                    height: parent.height
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Field")
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: dialog.panelTheme.mutedText
                }
                Text {
                    objectName: "socialInfoValueTitle"
                    anchors.left: parent.left
                    anchors.leftMargin: table.fieldWidth
                    width: Math.max(0, band.width - table.fieldWidth - 24)
                    height: parent.height
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Value")
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: dialog.panelTheme.mutedText
                }
            }

            Flickable {
                id: rowsArea
                objectName: "socialInfoRows"
                x: table.contentInset
                y: band.y + band.height + 8
                width: Math.max(0, table.width - 16)
                height: Math.max(0, table.height - y - 8)
                clip: true
                contentWidth: width
                contentHeight: rowsColumn.height
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds

                ScrollBar.vertical: ScrollBar {
                    id: rowsScrollBar
                    objectName: "socialInfoScrollBar"
                    policy: ScrollBar.AsNeeded
                    width: 12
                    hoverEnabled: true
                    // As needed: drawn only while the rows overflow.
                    visible: size < 1.0
                    contentItem: Rectangle {
                        implicitWidth: 8
                        radius: 4
                        color: rowsScrollBar.hovered || rowsScrollBar.pressed ? dialog.panelTheme.scrollThumbHover
                                                                              : dialog.panelTheme.scrollThumb
                    }
                    background: Rectangle {
                        color: dialog.panelTheme.surface
                    }
                }

                Column {
                    id: rowsColumn
                    // Clear of the scroll bar, which a mirrored window draws at the left.
                    anchors.left: parent.left
                    width: Math.max(0, rowsArea.width - 12)

                    Repeater {
                        model: dialog.modelRows

                        Rectangle {
                            id: socialRow
                            required property int index
                            required property var modelData

                            width: rowsColumn.width
                            height: Math.max(fieldText.implicitHeight, valueText.contentHeight) + 20
                            color: index % 2 === 1 ? dialog.panelTheme.alternateRow : dialog.panelTheme.surface

                            Text {
                                id: fieldText
                                objectName: "socialInfoField"
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                y: 10
                                width: Math.max(0, table.fieldWidth - 18)
                                horizontalAlignment: Text.AlignLeft
                                text: socialRow.modelData && socialRow.modelData.field !== undefined
                                      ? String(socialRow.modelData.field) : ""
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                wrapMode: Text.WrapAnywhere
                                color: dialog.panelTheme.secondaryText
                            }
                            TextEdit {
                                id: valueText
                                objectName: "socialInfoValue"
                                anchors.left: parent.left
                                anchors.leftMargin: table.fieldWidth
                                y: 10
                                width: Math.max(0, socialRow.width - table.fieldWidth - 12)
                                height: contentHeight
                                horizontalAlignment: TextEdit.AlignLeft
                                text: socialRow.modelData && socialRow.modelData.value !== undefined
                                      ? String(socialRow.modelData.value) : ""
                                textFormat: TextEdit.PlainText
                                font.pixelSize: 12
                                wrapMode: TextEdit.WrapAnywhere
                                readOnly: true
                                selectByMouse: true
                                persistentSelection: true
                                color: dialog.panelTheme.valueText
                                selectionColor: dialog.panelTheme.selection
                                selectedTextColor: dialog.panelTheme.selectedText

                                ReadOnlyCopyMenu {
                                    target: valueText
                                }
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 1
                                color: dialog.panelTheme.divider
                            }
                        }
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: table.radius
                color: "transparent"
                border.width: 1
                border.color: dialog.panelTheme.softBorder
            }
        }

        Button {
            id: closeButton
            objectName: "socialInfoClose"
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: 100
            Layout.preferredHeight: 34
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            text: qsTr("Close")
            contentItem: Text {
                text: closeButton.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: dialog.panelTheme.primaryText
            }
            background: Rectangle {
                radius: 7
                color: closeButton.pressed ? dialog.panelTheme.pressedSurface
                                           : closeButton.hovered ? dialog.panelTheme.hoverSurface
                                                                 : dialog.panelTheme.buttonSurface
                border.width: 1
                border.color: closeButton.visualFocus ? dialog.panelTheme.accent : dialog.panelTheme.border
            }
            onClicked: dialog.close()
        }
    }
}
