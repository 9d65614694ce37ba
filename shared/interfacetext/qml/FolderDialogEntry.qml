import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs.quickimpl as DialogsQuickImpl
import Quorvex.Display

// An entry of the list of Qt Quick's folder dialog, in place of Qt's own: the
// folder's name under its icon's row and its time in the display time zone,
// as the windows show it.
Item {
    id: root

    required property DialogsQuickImpl.FileDialogDelegate delegate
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

        Label {
            objectName: "folderDialogEntryTime"
            x: iconImage.width + root.delegate.spacing
            text: DisplayValues.fileTime(root.delegate.fileModified)
            font.pixelSize: root.delegate.font.pixelSize * 0.75
            color: root.fileDetailRowTextColor
        }
    }
}
