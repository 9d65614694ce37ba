import QtQuick

// The application options menu beside the rail's Options button: the address
// and user-agent rows of the tabs, the dual browser and the four side panels.
// A row shows its option in the accent colour while it is on; a click hides the
// menu and then emits the row's signal, and the view makes the change.
MeasuredRailMenu {
    id: menu

    property bool webArchiveShown: false
    property bool acquisitionInformationShown: false
    property bool cookiesEnabled: false
    property bool cookiesShown: false
    property bool certificatesEnabled: false
    property bool certificatesShown: false
    property int rectHeight: 50
    property string imageURLPath: "qrc:/svg/go"
    property string imageUAPath: "qrc:/svg/user"
    property string imageDualPath: "qrc:/svg/layout-twov.svg"
    property string imageWebArchivePath: "qrc:/svg/archive.svg"
    property string imageAcquisitionInformationPath: "qrc:/svg/info.svg"
    property string imageCookiesPath: "qrc:/svg/cookies"
    property string imageCertificatesPath: "qrc:/svg/certificate.svg"

    signal url
    signal ua
    signal dual
    signal webArchive
    signal acquisitionInformation
    signal cookies
    signal certificates

    function choose(row) {
        menu.visible = false
        menu[row]()
    }

    objectName: "appOptions"
    panelName: "appOptionsPanel"
    viewportName: "appOptionsViewport"
    rectWidth: 125
    corridorDepth: 100
    corridorHalfHeight: 30
    labelWidths: {
        const widths = [urlRow.naturalWidth, uaRow.naturalWidth, dualRow.naturalWidth, webArchiveRow.naturalWidth,
                        informationRow.naturalWidth]
        if (cookiesEnabled)
            widths.push(cookiesRow.naturalWidth)
        if (certificatesEnabled)
            widths.push(certificatesRow.naturalWidth)
        return widths
    }

    MenuRow {
        id: urlRow
        labelName: "appOptionLabel0"
        text: qsTr("Show URL")
        iconSource: menu.imageURLPath
        on: kalvent.isURLShown
        onClicked: menu.choose("url")
    }
    MenuRow {
        id: uaRow
        labelName: "appOptionLabel1"
        text: qsTr("Show UAS")
        iconSource: menu.imageUAPath
        on: kalvent.isUAShown
        onClicked: menu.choose("ua")
    }
    MenuRow {
        id: dualRow
        labelName: "appOptionLabel2"
        text: qsTr("Dual")
        iconSource: menu.imageDualPath
        on: kalvent.isDualShown
        onClicked: menu.choose("dual")
    }
    MenuRow {
        id: webArchiveRow
        labelName: "appOptionLabel3"
        text: qsTranslate("Container", "Web Archive")
        iconSource: menu.imageWebArchivePath
        on: menu.webArchiveShown
        onClicked: menu.choose("webArchive")
    }
    MenuRow {
        id: informationRow
        labelName: "appOptionLabel4"
        text: qsTranslate("Container", "Acquisition Info")
        iconSource: menu.imageAcquisitionInformationPath
        on: menu.acquisitionInformationShown
        onClicked: menu.choose("acquisitionInformation")
    }
    MenuRow {
        id: cookiesRow
        labelName: "appOptionLabel5"
        text: qsTr("Show Cookies")
        iconSource: menu.imageCookiesPath
        on: menu.cookiesShown
        visible: menu.cookiesEnabled
        enabled: menu.cookiesEnabled
        onClicked: menu.choose("cookies")
    }
    MenuRow {
        id: certificatesRow
        labelName: "appOptionLabel6"
        text: qsTr("Show Certs")
        iconSource: menu.imageCertificatesPath
        on: menu.certificatesShown
        visible: menu.certificatesEnabled
        enabled: menu.certificatesEnabled
        onClicked: menu.choose("certificates")
    }
}
