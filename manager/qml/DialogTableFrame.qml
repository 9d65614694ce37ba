import QtQuick
import QtQuick.Layouts

// Frame and metrics of the tables drawn inside dialogs; the header and rows are
// declared inside it and stacked in its column.
Rectangle {
    id: root

    property bool tableStyle: true
    readonly property int contentInset: tableStyle ? 8 : 0
    readonly property int cellPadding: 8
    readonly property int columnSpacing: 8
    readonly property int minimumHeaderHeight: 36
    readonly property color headerColor: Style.tableHeaderBackground
    readonly property color evenRowColor: "#0B1728"
    readonly property color oddRowColor: Style.inputBackgroundColor
    property alias contentItem: column
    default property alias contentData: column.data

    implicitWidth: column.implicitWidth + 2 * contentInset
    implicitHeight: column.implicitHeight + 2 * contentInset
    radius: tableStyle ? 8 : 0
    color: tableStyle ? Style.inputBackgroundColor : "transparent"
    border.width: tableStyle ? 1 : 0
    border.color: Style.tableCellBorder

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.contentInset
        spacing: root.tableStyle ? 0 : 4
    }
}
