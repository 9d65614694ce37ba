import QtQuick

// The "Copy" and "Paste" menu of a security text area. Its entries act on the
// text control directly and check their permission again before they act.
VelmoSecurityMenu {
    id: menu

    property var textControl: null
    property bool copyAllowed: true
    property bool pasteAllowed: true

    VelmoSecurityMenuItem {
        text: qsTr("Copy")
        iconSource: "qrc:/img/security-copy.svg"
        enabled: menu.copyAllowed && !!menu.textControl && menu.textControl.selectedText !== ""
        onTriggered: {
            if (menu.copyAllowed && menu.textControl)
                menu.textControl.copy()
        }
    }

    VelmoSecurityMenuItem {
        text: qsTr("Paste")
        iconSource: "qrc:/img/menu-paste.svg"
        enabled: menu.pasteAllowed && !!menu.textControl && menu.textControl.canPaste
        onTriggered: {
            if (menu.pasteAllowed && menu.textControl)
                menu.textControl.paste()
        }
    }
}
