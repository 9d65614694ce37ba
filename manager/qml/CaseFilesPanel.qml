import QtQuick

// Stand-in for the case files panel.
Item {
    objectName: "caseFilesPanel"
    property var fileStore: null
    property bool readOnly: false
    signal copyRequested(string text)
    function openFilePicker() {}
}
