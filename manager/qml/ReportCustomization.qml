import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Quorvex.Ui 1.0
import "." as KalventUi
import "PopupStack.js" as PopupStack

// The report headers of acquisition and evidence reports, edited as drafts and
// written back when the settings window closes, with a sample PDF of the
// current draft rendered on demand.
Item {
    id: editor
    objectName: "reportCustomization"

    property var settings: null
    property var previewController: null
    property bool sessionOpen: false
    property bool active: false
    property url viewerSource: Qt.resolvedUrl("ReportPdfPreview.qml")
    property int category: 0
    property var drafts: []
    property var previewUrls: ["", ""]
    property string error: ""
    readonly property var profile: drafts.length === 2 && (category === 0 || category === 1)
                                   ? drafts[category] : copyProfile({})
    readonly property bool sideBySide: width >= 760
    readonly property string currentPreviewUrl: category === 0 || category === 1 ? previewUrls[category] : ""
    property int logoCategory: 0
    // The pop-up that holds the page: the logo's file dialog takes its place.
    property var hostPopup: null

    function copyProfile(value) {
        const source = value ? value : {}
        const text = field => source[field] === undefined || source[field] === null ? "" : String(source[field])
        return {
            enabled: !!source.enabled,
            logo: text("logo"),
            title: text("title"),
            subtitle: text("subtitle")
        }
    }

    function reload() {
        if (!settings)
            return
        drafts = [copyProfile(settings.reportCustomization(0)), copyProfile(settings.reportCustomization(1))]
        previewUrls = ["", ""]
        error = ""
    }

    function edit(field, value) {
        if (drafts.length !== 2 || (category !== 0 && category !== 1))
            return
        const changed = copyProfile(drafts[category])
        changed[field] = value
        const next = drafts.slice()
        next[category] = copyProfile(changed)
        drafts = next
    }

    function saveDrafts() {
        if (!settings || drafts.length !== 2)
            return
        settings.setReportCustomization(0, copyProfile(drafts[0]))
        settings.setReportCustomization(1, copyProfile(drafts[1]))
    }

    function setPreviewUrl(index, value) {
        const next = previewUrls.slice()
        next[index] = value
        previewUrls = next
    }

    function refreshPreview() {
        if (!previewController || drafts.length !== 2 || (category !== 0 && category !== 1))
            return
        const result = previewController.reportPreview(category, copyProfile(drafts[category]))
        const text = result ? result.toString() : ""
        if (text.length === 0) {
            error = qsTr("Could not create the report preview.")
            return
        }
        setPreviewUrl(category, text)
        error = ""
    }

    function selectCategory(index) {
        if (index !== 0 && index !== 1)
            return
        category = index
        error = ""
        if (active && previewUrls[index].length === 0)
            refreshPreview()
    }

    function canUsePreview(fileUrl) {
        const url = currentPreviewUrl
        const view = previewLoader.item
        return sessionOpen && active && !!previewController && !!view && url.length > 0 && String(fileUrl) === url
                && view.sourceUrl.toString() === url && view.successfulPreviewUrl === url
    }

    function savePreview(fileUrl) {
        if (canUsePreview(fileUrl))
            error = previewController.saveReportPreview(category, fileUrl)
    }

    function openPreview(fileUrl) {
        if (canUsePreview(fileUrl))
            error = previewController.openReportPreview(category, fileUrl)
    }

    function endSession() {
        saveDrafts()
        previewUrls = ["", ""]
        if (previewController)
            previewController.clearReportPreviews()
    }

    onSessionOpenChanged: {
        if (sessionOpen) {
            reload()
            if (active)
                refreshPreview()
        } else {
            endSession()
        }
    }
    onActiveChanged: {
        if (!active || !sessionOpen)
            return
        if (drafts.length !== 2)
            reload()
        if (previewUrls[category] === "")
            refreshPreview()
    }
    Component.onDestruction: {
        if (sessionOpen)
            saveDrafts()
        if (previewController)
            previewController.clearReportPreviews()
    }

    FileDialog {
        id: logoDialog
        objectName: "reportLogoDialog"
        title: qsTranslate("AppSettings", "Open File")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTranslate("AppSettings", "Image files (*.jpg *.png)", "All files (*)")]
        onAccepted: {
            DialogFolder.remember(selectedFile)
            editor.applyLogo(selectedFile)
        }
    }

    function chooseLogo() {
        logoCategory = category
        logoDialog.currentFolder = DialogFolder.start()
        logoDialog.open()
        PopupStack.giveWay(hostPopup, logoDialog)
    }

    function applyLogo(fileUrl) {
        if (!previewController)
            return
        const logo = previewController.reportLogoFromFile(fileUrl)
        if (!logo || logo.length === 0) {
            error = qsTr("The selected image could not be loaded.")
            return
        }
        const before = category
        category = logoCategory
        edit("logo", logo)
        category = before
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: [qsTr("Acquisition"), qsTr("Evidence")]
                CustomTabButton {
                    objectName: "reportCategory" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: Style.settingsControlHeight
                    text: modelData
                    checkable: false
                    checked: editor.category === index
                    onClicked: editor.selectCategory(index)
                }
            }
        }

        ScrollView {
            id: scroll
            objectName: "reportCustomizationScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            Component.onCompleted: {
                if (contentItem && contentItem.boundsBehavior !== undefined)
                    contentItem.boundsBehavior = Flickable.StopAtBounds
            }

            GridLayout {
                width: scroll.availableWidth
                columns: editor.sideBySide ? 2 : 1
                columnSpacing: 18
                rowSpacing: 16

                ColumnLayout {
                    objectName: "reportBrandingControls"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: editor.sideBySide ? Math.min(340, editor.width * 0.35) : scroll.availableWidth
                    Layout.maximumWidth: editor.sideBySide ? Math.min(340, editor.width * 0.35) : scroll.availableWidth
                    spacing: 10

                    KalventUi.CheckBox {
                        objectName: "reportBrandingEnabled"
                        text: qsTranslate("AppSettings", "Custom Report Image")
                        checked: editor.profile.enabled
                        onClicked: editor.edit("enabled", checked)
                    }
                    // Why the image, title and subtitle take no input.
                    KalventText {
                        objectName: "reportBrandingHint"
                        Layout.fillWidth: true
                        visible: !editor.profile.enabled
                        text: qsTr("Tick \"%1\" to give the report header an image, a title and a subtitle of your own.")
                              .arg(qsTranslate("AppSettings", "Custom Report Image"))
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        color: "#7FA2D0"
                    }
                    Image {
                        objectName: "reportBrandingLogo"
                        Layout.preferredWidth: 110
                        Layout.preferredHeight: 110
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        source: editor.profile.logo.length > 0 ? "data:image/png;base64," + editor.profile.logo : ""
                    }
                    KalventButton {
                        objectName: "reportBrandingChange"
                        text: qsTranslate("AppSettings", "Change")
                        Layout.preferredWidth: 130
                        Layout.preferredHeight: Style.settingsControlHeight
                        enabled: editor.profile.enabled
                        onClicked: editor.chooseLogo()
                    }
                    KalventText {
                        text: qsTranslate("AppSettings", "Custom Report Title")
                    }
                    KalventTextField {
                        objectName: "reportBrandingTitle"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Style.settingsControlHeight
                        enabled: editor.profile.enabled
                        text: editor.profile.title
                        onTextEdited: editor.edit("title", text)
                    }
                    KalventText {
                        text: qsTranslate("AppSettings", "Custom Report Subtitle")
                    }
                    KalventTextField {
                        objectName: "reportBrandingSubtitle"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Style.settingsControlHeight
                        enabled: editor.profile.enabled
                        text: editor.profile.subtitle
                        onTextEdited: editor.edit("subtitle", text)
                    }
                    RowLayout {
                        spacing: 6
                        ChromeIconButton {
                            objectName: "reportPreviewRefresh"
                            width: Style.settingsControlHeight
                            height: Style.settingsControlHeight
                            Layout.preferredWidth: Style.settingsControlHeight
                            Layout.preferredHeight: Style.settingsControlHeight
                            iconSource: "qrc:/svg/refresh.svg"
                            toolTipText: qsTr("Refresh Preview")
                            onClicked: editor.refreshPreview()
                        }
                        // The engine's PDF viewer of Qt 6.4 offers no download or
                        // print of its own: the shown preview is saved from here.
                        ChromeIconButton {
                            objectName: "reportPreviewSave"
                            width: Style.settingsControlHeight
                            height: Style.settingsControlHeight
                            Layout.preferredWidth: Style.settingsControlHeight
                            Layout.preferredHeight: Style.settingsControlHeight
                            iconSource: "qrc:/svg/download.svg"
                            toolTipText: qsTr("Save Preview")
                            disabledToolTipText: qsTr("The preview is being made.")
                            enabled: editor.canUsePreview(editor.currentPreviewUrl)
                            onClicked: editor.savePreview(editor.currentPreviewUrl)
                        }
                    }
                    Text {
                        objectName: "reportCustomizationError"
                        Layout.fillWidth: true
                        visible: editor.error.length > 0
                        text: editor.error
                        wrapMode: Text.Wrap
                        color: "#F0B16E"
                    }
                }

                Rectangle {
                    id: previewArea
                    objectName: "reportInlinePreview"
                    Layout.fillWidth: true
                    Layout.preferredWidth: editor.sideBySide ? editor.width * 0.65 : scroll.availableWidth
                    Layout.preferredHeight: editor.sideBySide ? Math.max(380, scroll.height) : 480
                    color: "#071426"
                    border.color: "#42699A"
                    clip: true

                    Loader {
                        id: previewLoader
                        objectName: "reportInlinePreviewLoader"
                        anchors.fill: parent
                        anchors.margins: 1
                        active: editor.active && editor.sessionOpen && editor.currentPreviewUrl.length > 0
                        source: editor.viewerSource
                        onLoaded: item.sourceUrl = editor.currentPreviewUrl
                    }

                    Connections {
                        target: previewLoader.item
                        ignoreUnknownSignals: true
                        function onPreviewFailed(message) {
                            editor.error = message
                        }
                        function onDownloadRequested(fileUrl) {
                            editor.savePreview(fileUrl)
                        }
                        function onOpenPdfRequested(fileUrl) {
                            editor.openPreview(fileUrl)
                        }
                    }

                    Connections {
                        target: editor
                        function onCurrentPreviewUrlChanged() {
                            if (previewLoader.item)
                                previewLoader.item.sourceUrl = editor.currentPreviewUrl
                        }
                    }

                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 32
                        visible: previewLoader.status === Loader.Error
                        text: qsTr("The PDF preview could not be loaded.")
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: "#F0B16E"
                    }
                }
            }
        }
    }
}
