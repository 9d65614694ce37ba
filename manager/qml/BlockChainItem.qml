import QtQuick

// Stand-in for the blockchain transaction list.
Item {
    property var model
    property var bchain
    property var previewSelection: null
    implicitHeight: 0
}
