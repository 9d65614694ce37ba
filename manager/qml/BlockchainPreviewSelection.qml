import QtQml

// Stand-in for the shared selection of the open blockchain preview.
QtObject {
    property bool visible: false
    property string viewerSource
}
