import QtQuick

// Stand-in for the case manager page until the page itself is merged.
Item {
    id: caseManager
    objectName: "caseManager"

    property int selectedCaseRow: -1
    property int selectedAcqRow: -1
}
