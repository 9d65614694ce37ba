import QtQuick

// Stand-in for the receipt view of one case file.
Item {
    property var blockchain: null
    property var previewSelection: null
    signal copyRequested(string text)
    signal openRequested(string url)
    implicitHeight: 0
}
