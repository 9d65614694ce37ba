import QtQuick
import QtQuick.Controls

// A control of the rule manager: its colours are those of the RuleManagerView
// ("view") it is created in.
ComboBox {
    id: combo
    property int textElideMode: Text.ElideRight
    property bool translateOperators: false
    function shown(value) { return translateOperators ? view.operatorLabel(value) : value }
    implicitHeight: 34
    implicitWidth: Math.max(132, shownText.implicitWidth + 26 + 12)
    font.pixelSize: 12
    contentItem: Text {
        id: shownText
        leftPadding: 10
        rightPadding: 26
        text: combo.currentIndex >= 0 ? combo.shown(combo.displayText) : ""
        font: combo.font
        color: combo.enabled ? view.textMain : view.textDisabled
        verticalAlignment: Text.AlignVCenter
        elide: combo.textElideMode
    }
    indicator: Text {
        x: combo.width - width - 10
        y: Math.round((combo.height - height) / 2)
        text: "v"
        font.pixelSize: 12
        color: combo.enabled ? view.accent : view.textDisabled
    }
    background: Rectangle {
        radius: 5
        color: combo.enabled ? view.controlBg : view.disabledControlBg
        border.color: combo.activeFocus ? view.accent : view.borderMuted
    }
    delegate: ItemDelegate {
        id: entry
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : combo.width
        height: 32
        highlighted: combo.highlightedIndex === index
        contentItem: Text {
            text: combo.shown(entry.modelData)
            font.pixelSize: 12
            elide: combo.textElideMode
            verticalAlignment: Text.AlignVCenter
            color: entry.highlighted ? view.windowBg : view.textMain
        }
        background: Rectangle {
            radius: 3
            color: entry.highlighted ? view.accent : view.panelBg
        }
    }
    popup: Popup {
        y: combo.height + 2
        width: combo.width
        implicitHeight: Math.min(contentItem.implicitHeight + 4, 260)
        padding: 2
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: combo.popup.visible ? combo.delegateModel : null
            currentIndex: combo.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            highlightFollowsCurrentItem: true
            ScrollBar.vertical: AppScrollBar {}
        }
        background: Rectangle {
            color: view.panelBg
            border.color: view.borderStrong
            radius: 6
        }
    }
}
