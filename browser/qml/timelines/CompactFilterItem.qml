import QtQuick
import QtQuick.Controls

// A row of an open filter list of the live timeline panels (the delegate of a
// KalventCombo). The certificate panel's rows show a highlighted label in the
// primary colour and, in the live panel, keep the item's own hover setting.
ItemDelegate {
    id: item

    required property var model
    required property int index
    required property ForensicPanelTheme theme
    property var filterControl: null
    property bool certificateStyle: false
    property bool followsComboHover: !certificateStyle
    readonly property bool selected: filterControl !== null && filterControl.currentIndex === index
    readonly property bool highlightedRow: filterControl !== null && filterControl.highlightedIndex === index

    width: ListView.view ? ListView.view.width : implicitWidth
    height: 32
    implicitHeight: 32
    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    highlighted: highlightedRow
    Binding on hoverEnabled {
        when: item.followsComboHover
        value: item.filterControl ? item.filterControl.hoverEnabled : true
    }

    contentItem: Text {
        leftPadding: 18
        rightPadding: 10
        text: item.filterControl ? String(item.model[item.filterControl.textRole] || "") : ""
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.bold: item.selected
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: item.certificateStyle ? (item.highlightedRow ? item.theme.primaryText : item.theme.secondaryText)
                                     : (item.selected ? item.theme.secondaryText : item.highlightedRow ? item.theme.primaryText
                                                                                                       : item.theme.secondaryText)
    }
    background: Rectangle {
        color: item.highlightedRow ? item.theme.hoverSurface : item.selected ? item.theme.selectedSurface
                                                                             : item.theme.raisedSurface
    }
}
