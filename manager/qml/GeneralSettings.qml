import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvex.Display
import "." as KalventUi

// The General tab of the settings window: data folder, language, display time
// zone, comment prompt and the video downloader module. Texts are translated
// in the settings window's context.
Flickable {
    id: generalPage
    objectName: "generalSettings"

    property var settings: null
    property var appController: null
    property var updater: null
    // Shown: the example of the display time follows the clock.
    property bool active: false
    property string exampleTime: ""

    // Each language by its own name, as its readers look for it in any
    // interface language.
    readonly property var languages: [
        {code: "en", name: "English"}, {code: "es", name: "Español"}, {code: "ar", name: "العربية"},
        {code: "hi", name: "हिन्दी"}, {code: "it", name: "Italiano"}, {code: "de", name: "Deutsch"},
        {code: "ro", name: "Română"}, {code: "fr", name: "Français"}, {code: "pt", name: "Português"},
        {code: "lt", name: "Lietuvių"}, {code: "zh", name: "中文"}
    ]

    function updateExample() {
        exampleTime = settings ? qsTranslate("AppSettings", "Example: %1")
                                 .arg(DisplayValues.leftToRight(settings.formatDisplayTime(new Date())))
                               : ""
    }

    // A typed folder is applied once editing ends, not at every keystroke.
    function applyDataFolder(text) {
        if (!settings || text === settings.dataFolder)
            return
        settings.dataFolder = text
        if (appController)
            appController.updateStorage()
    }

    Timer {
        objectName: "displayTimeExampleTimer"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: generalPage.active
        onTriggered: generalPage.updateExample()
    }

    Component.onCompleted: {
        updateExample()
        if (updater)
            updater.checkForUpdate()
    }
    clip: true
    contentHeight: generalColumn.implicitHeight
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: generalColumn
        width: generalPage.width
        spacing: 0

        RowLayout {
            Layout.margins: 5
            KalventText {
                Layout.preferredWidth: 140
                text: qsTranslate("AppSettings", "Data Folder")
            }
            KalventTextField {
                id: dataFolderField
                objectName: "dataFolderField"
                Layout.preferredWidth: 400
                Layout.preferredHeight: Style.settingsControlHeight
                text: generalPage.settings ? generalPage.settings.dataFolder : ""
                onEditingFinished: generalPage.applyDataFolder(text)
                Connections {
                    target: generalPage.settings
                    function onDataFolderChanged() {
                        dataFolderField.text = generalPage.settings.dataFolder
                    }
                }
            }
            KalventButton {
                objectName: "openDataFolder"
                text: qsTranslate("AppSettings", "Open")
                Layout.preferredWidth: 100
                Layout.preferredHeight: Style.settingsControlHeight
                onClicked: {
                    if (generalPage.appController)
                        generalPage.appController.openDataFolder()
                }
            }
            KalventButton {
                objectName: "changeDataFolder"
                text: qsTranslate("AppSettings", "Change")
                Layout.preferredWidth: 100
                Layout.preferredHeight: Style.settingsControlHeight
                onClicked: {
                    if (generalPage.appController)
                        generalPage.appController.changeDataFolder()
                }
            }
        }

        RowLayout {
            Layout.margins: 5
            KalventText {
                Layout.preferredWidth: 140
                Layout.alignment: Qt.AlignTop
                text: qsTranslate("AppSettings", "Select Language")
            }
            KalventUi.ComboBox {
                id: languageBox
                objectName: "languageBox"
                property bool ready: false
                Layout.preferredWidth: 400
                Layout.preferredHeight: Style.settingsControlHeight
                Layout.alignment: Qt.AlignTop
                editable: false
                textRole: "name"
                model: generalPage.languages
                Component.onCompleted: {
                    ready = true
                    if (!generalPage.settings)
                        return
                    for (let i = 0; i < generalPage.languages.length; ++i) {
                        if (generalPage.languages[i].code === generalPage.settings.language) {
                            currentIndex = i
                            break
                        }
                    }
                }
                onCurrentIndexChanged: {
                    if (ready && generalPage.settings && currentIndex >= 0)
                        generalPage.settings.language = generalPage.languages[currentIndex].code
                }
            }
            // Only once a language other than the running one is chosen.
            KalventText {
                objectName: "languageRestartNote"
                visible: generalPage.settings !== null && generalPage.settings !== undefined
                         && generalPage.settings.language !== generalPage.settings.startupLanguage
                text: qsTranslate("AppSettings", "Restart required")
            }
        }

        RowLayout {
            Layout.margins: 5
            KalventText {
                Layout.preferredWidth: 140
                Layout.alignment: Qt.AlignTop
                text: qsTranslate("AppSettings", "Display time zone")
            }
            DisplayTimeZoneComboBox {
                id: timeZoneBox
                Layout.preferredWidth: 400
                Layout.preferredHeight: Style.settingsControlHeight
                Layout.alignment: Qt.AlignTop
                settings: generalPage.settings
                onSelectionApplied: generalPage.updateExample()
            }
            KalventText {
                objectName: "displayTimeExample"
                Layout.leftMargin: 8
                Layout.preferredWidth: 260
                elide: Text.ElideRight
                text: generalPage.exampleTime
            }
        }

        ColumnLayout {
            Layout.margins: 5
            Layout.preferredWidth: 200
            KalventUi.CheckBox {
                objectName: "askForComments"
                text: qsTranslate("AppSettings", "Ask for evidence comments")
                checked: generalPage.settings ? generalPage.settings.ask4Comment : true
                onToggled: {
                    if (generalPage.settings && generalPage.settings.ask4Comment !== checked)
                        generalPage.settings.ask4Comment = checked
                }
            }
        }

        RowLayout {
            id: videoRow
            Layout.margins: 5
            Layout.fillWidth: true
            spacing: 24
            readonly property real contentWidth: generalPage.width - 10

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 8
                Layout.minimumWidth: Math.max(0, Math.min(280, videoRow.contentWidth - 40))
                Layout.preferredWidth: Math.min(300, videoRow.contentWidth * 0.42)
                Layout.maximumWidth: Math.max(0, Math.min(340, videoRow.contentWidth))

                KalventText {
                    Layout.fillWidth: true
                    text: qsTranslate("AppSettings", "Video Downloader Module")
                }
                Text {
                    objectName: "ytDlpVersions"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: "#D8E5F7"
                    readonly property string current: generalPage.updater && generalPage.updater.currentVersion
                                                      ? generalPage.updater.currentVersion : "-"
                    readonly property string latest: generalPage.updater && generalPage.updater.latestVersion
                                                     ? generalPage.updater.latestVersion : "-"
                    text: qsTranslate("AppSettings", "Current: %1  Latest: %2").arg(current).arg(latest)
                }
                Text {
                    objectName: "ytDlpStatus"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: "#D8E5F7"
                    text: generalPage.updater ? generalPage.updater.statusText : ""
                    visible: text.length > 0
                }
                KalventButton {
                    objectName: "ytDlpUpdate"
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: Style.settingsControlHeight
                    readonly property bool busy: !!generalPage.updater && generalPage.updater.busy
                    readonly property bool updating: !!generalPage.updater && generalPage.updater.updating
                    text: busy ? (updating ? qsTranslate("AppSettings", "Updating...") : qsTranslate("AppSettings", "Checking...")) : qsTranslate("AppSettings", "Update")
                    enabled: !!generalPage.updater && generalPage.updater.updateAvailable && !busy
                    onClicked: generalPage.updater.update()
                }
            }
            Text {
                objectName: "ytDlpNotice"
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.minimumWidth: 180
                wrapMode: Text.Wrap
                color: "#D8E5F7"
                text: qsTranslate("AppSettings", "⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.")
            }
        }
    }
}
