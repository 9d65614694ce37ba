import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The modal pop-up of a live timeline panel that shows the complete detail text
// of one event over the whole window and copies it whole. The panel fills the
// summary and the text before it opens the pop-up and empties them when it
// closes; the pop-up never reads the table's rows.
Popup {
    id: dialog

    required property ForensicPanelTheme theme
    property string title: ""
    property string summary: ""
    property string detailText: ""
    // What COPY ALL copies: the record as stored, without the shown text's
    // translations and direction marks; the shown text when empty.
    property string copyText: ""
    property string actionMessage: ""
    property string closeLabel: ""
    property int maximumWidth: 1040
    property int maximumHeight: 820
    // The cookie pop-up hides the bar while 0.999 or more of the text shows.
    property bool nearlyFullHidesScrollBar: true
    // The certificate pop-up's COPY ALL takes keyboard focus and draws a ring.
    property bool focusableCopyButton: false
    property string contentAccessibleName: ""
    property string textAccessibleName: ""
    property string copyAccessibleName: ""
    readonly property alias textArea: detailTextEdit
    readonly property alias flick: detailsFlick
    readonly property alias closeButton: detailCloseButton

    signal copyRequested
    signal dismissed

    parent: Overlay.overlay
    width: parent ? Math.max(520, Math.min(maximumWidth, parent.width - 48)) : 1000
    height: parent ? Math.max(520, Math.min(maximumHeight, parent.height - 48)) : 780
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    // Copies the whole record, whatever was selected.
    function copyWholeText() {
        copyBuffer.text = copyText !== "" ? copyText : detailText
        copyBuffer.selectAll()
        copyBuffer.copy()
        copyBuffer.text = ""
        detailTextEdit.forceActiveFocus()
        detailTextEdit.deselect()
    }

    // What COPY ALL puts on the clipboard passes through this never shown item.
    TextEdit {
        id: copyBuffer
        visible: false
        textFormat: TextEdit.PlainText
    }

    function resetView() {
        detailsFlick.contentY = 0
        detailTextEdit.deselect()
    }

    onOpened: {
        resetView()
        detailCloseButton.suppressHoverUntilExit = true
        Qt.callLater(function () {
            if (!detailCloseButton.hovered)
                detailCloseButton.suppressHoverUntilExit = false
        })
    }
    onClosed: {
        resetView()
        dismissed()
    }

    Overlay.modal: Rectangle {
        color: dialog.theme.modalOverlay
    }

    background: Rectangle {
        radius: 14
        color: dialog.theme.surface
        border.width: 1
        border.color: dialog.theme.border
        gradient: Gradient {
            GradientStop {
                position: 0
                color: dialog.theme.gradientStart
            }
            GradientStop {
                position: 0.16
                color: dialog.theme.panelBackground
            }
            GradientStop {
                position: 1
                color: dialog.theme.gradientEnd
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 12
        Accessible.role: dialog.contentAccessibleName !== "" ? Accessible.Dialog : Accessible.NoRole
        Accessible.name: dialog.contentAccessibleName

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.preferredHeight: 34
            spacing: 12

            Text {
                Layout.alignment: Qt.AlignVCenter
                text: dialog.title
                color: dialog.theme.primaryText
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                objectName: "detailSummary"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: dialog.summary
                color: dialog.theme.mutedTextAlt
                font.pixelSize: 11
                font.family: "Consolas"
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            TimelineCloseButton {
                id: detailCloseButton
                objectName: "detailCloseButton"
                Layout.alignment: Qt.AlignVCenter
                theme: dialog.theme
                label: dialog.closeLabel
                onClicked: dialog.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            radius: 9
            color: dialog.theme.surface
            border.width: 1
            border.color: detailTextEdit.activeFocus ? dialog.theme.accent : dialog.theme.softBorder
            clip: true

            Flickable {
                id: detailsFlick
                objectName: "detailsFlick"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                contentWidth: width
                contentHeight: Math.max(height, detailTextEdit.contentHeight + detailTextEdit.topPadding
                                        + detailTextEdit.bottomPadding)

                ScrollBar.vertical: ScrollBar {
                    id: detailsScrollBar
                    objectName: "detailsScrollBar"
                    width: 12
                    padding: 2
                    policy: ScrollBar.AsNeeded
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size > 0
                             && size < (dialog.nearlyFullHidesScrollBar ? 0.999 : 1))
                    contentItem: Rectangle {
                        implicitWidth: 6
                        implicitHeight: 40
                        radius: 3
                        color: detailsScrollBar.pressed ? dialog.theme.accent
                                                        : detailsScrollBar.hovered ? dialog.theme.scrollThumbHover
                                                                                   : dialog.theme.scrollThumb
                    }
                    background: Rectangle {
                        color: dialog.theme.surface
                        border.width: 1
                        border.color: dialog.theme.divider
                    }
                }

                TextEdit {
                    id: detailTextEdit
                    objectName: "detailTextEdit"
                    width: Math.max(100, detailsFlick.width - 16)
                    height: Math.max(detailsFlick.height, contentHeight + topPadding + bottomPadding)
                    text: dialog.detailText
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: dialog.theme.secondaryText
                    selectionColor: dialog.theme.selection
                    selectedTextColor: dialog.theme.selectedText
                    font.family: "Consolas"
                    font.pixelSize: 12
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 10
                    bottomPadding: 10
                    Accessible.name: dialog.textAccessibleName

                    ReadOnlyCopyMenu {
                        marked: true
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            Layout.preferredHeight: 36
            spacing: 10

            Text {
                objectName: "detailActionMessage"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: dialog.actionMessage
                color: dialog.theme.successBorder
                font.pixelSize: 10
                elide: Text.ElideRight
            }
            ZOLTDialogButton {
                objectName: "copyAllButton"
                visible: !dialog.focusableCopyButton
                Layout.preferredWidth: 132
                Layout.preferredHeight: 34
                text: qsTr("COPY ALL")
                primary: true
                screenshotMode: dialog.theme.screenshotMode
                onClicked: dialog.copyRequested()
            }
            Button {
                id: focusableCopy
                objectName: "detailCopyButton"
                visible: dialog.focusableCopyButton
                Layout.preferredWidth: 132
                Layout.preferredHeight: 34
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                text: qsTr("COPY ALL")
                Accessible.name: dialog.copyAccessibleName
                Accessible.role: Accessible.Button
                onClicked: dialog.copyRequested()
                contentItem: Text {
                    text: focusableCopy.text
                    font.pixelSize: 12
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: dialog.theme.screenshotMode ? dialog.theme.primaryText : dialog.theme.surface
                }
                background: Rectangle {
                    radius: 8
                    color: focusableCopy.down ? dialog.theme.primaryPressedSurface
                                              : focusableCopy.hovered ? dialog.theme.primaryHoverSurface
                                                                      : dialog.theme.screenshotMode ? dialog.theme.surface
                                                                                                    : dialog.theme.accent
                    border.width: focusableCopy.visualFocus ? 2 : 1
                    border.color: focusableCopy.visualFocus
                                  ? (dialog.theme.screenshotMode ? dialog.theme.border : "#FFFFFF")
                                  : (dialog.theme.screenshotMode ? dialog.theme.border
                                                                 : dialog.theme.primaryHoverSurface)
                }
            }
        }
    }
}
