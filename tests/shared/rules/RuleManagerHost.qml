import QtQuick
import QtQuick.Window
import "qrc:/rules"

// A frameless window of our own that shows the rule manager: its header is
// the title bar, the resize areas lie over the header and the rest; in
// embedded mode the view alone.
Window {
    id: host
    objectName: "ruleManagerHost"
    required property var manager
    property bool embedded: false

    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    title: "Rule Manager host"
    x: 100
    y: 80
    width: 980
    height: 760
    visible: true

    RuleManagerView {
        id: view
        objectName: "ruleManagerView"
        anchors.fill: parent
        manager: host.manager
        hostWindow: host
        embeddedMode: host.embedded
    }
    Item {
        x: 0
        y: 0
        width: host.width
        height: 50
        visible: !host.embedded
        TitleResizeArea { targetWindow: host }
    }
    Item {
        x: 0
        y: 50
        width: host.width
        height: host.height - 50
        visible: !host.embedded
        ContentResizeArea { targetWindow: host }
    }
}
