pragma Singleton
import QtQuick

// Fixed values of the browser's basic controls and table; no screenshot mode.
QtObject {
    property color redTextColor: "#F9C712"
    property color whiteTextColor: "#f0eded"
    property color childBackgroundColor: "#071426"
    property color darkGreyTextColor: "#8AA0BF"
    property color lightGreyTextColor: "#B8C8DE"
    property color greenButtonColor: "#45c045"
    property color greyButtonColor: "#142A4B"
    property color tabBackgroundColor: "#10213A"
    property int controlPanelTextSize: 9
    property color blackTextColor: "black"
    property color darkGreyBackgroundColor: "#999999"
    property color tableCellBorder: "#253B5A"
    property color slectedTableCellText: "#F9C712"
    property color tableHeaderBackground: "#142A4B"
}
