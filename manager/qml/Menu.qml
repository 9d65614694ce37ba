import QtQuick
import QtQuick.Templates as T

// The pop-up menu. Qt 6.4 has no pop-up windows for menus: it opens inside the
// window of its view.
T.Menu {
    id: control

    padding: 6
    margins: 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    delegate: MenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: 2
        clip: true
        interactive: contentHeight + control.topPadding + control.bottomPadding > control.height
    }

    background: Rectangle {
        implicitWidth: 180
        radius: 8
        color: "#071426"
        border.width: 1
        border.color: "#355D93"
    }
}
