import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs.quickimpl as DialogsQuickImpl
import Quorvex.Display

// An entry of the list of Qt Quick's file dialog, in place of Qt's own: the
// file's name under its icon's row, its size in binary units with the
// interface language's decimal separator (none for a folder; read from the
// file, as Qt 6.4 hands the list's over cut to 32 bits) and its time in the
// display time zone, as the windows show them.
Item {
    id: root

    required property DialogsQuickImpl.FileDialogDelegate delegate
    required property int fileDetailRowWidth
    property color fileDetailRowTextColor

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        y: (parent.height - height) / 2

        Row {
            spacing: root.delegate.spacing

            IconImage {
                id: iconImage
                source: root.delegate.icon.source
                sourceSize: Qt.size(root.delegate.icon.width, root.delegate.icon.height)
                width: root.delegate.icon.width
                height: root.delegate.icon.height
                color: root.delegate.icon.color
                y: (parent.height - height) / 2
            }
            Label {
                text: root.delegate.fileName
                color: root.delegate.icon.color
                y: (parent.height - height) / 2
            }
        }

        Item {
            x: iconImage.width + root.delegate.spacing
            width: root.fileDetailRowWidth - x - root.delegate.leftPadding
            implicitHeight: childrenRect.height

            Label {
                objectName: "fileDialogEntrySize"
                readonly property real bytes: root.delegate.fileIsDir ? -1 : DisplayValues.fileSize(root.delegate.fileUrl)
                text: bytes < 0 ? "" : DisplayValues.binarySize(bytes)
                font.pixelSize: root.delegate.font.pixelSize * 0.75
                color: root.fileDetailRowTextColor
            }
            Label {
                objectName: "fileDialogEntryTime"
                text: DisplayValues.fileTime(root.delegate.fileModified)
                font.pixelSize: root.delegate.font.pixelSize * 0.75
                color: root.fileDetailRowTextColor
                x: parent.width - width
            }
        }
    }
}
