import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvent.Case 1.0
import "." as KalventUi
import "PopupStack.js" as PopupStack

// Creates a case, edits the names and description of the selected case, or shows
// it read-only; its second page holds the case's attached files.
Popup {
    id: form

    property var editableCase
    property var fileStore: null
    property bool readOnly: false
    property bool openAddFilesOnOpen: false
    readonly property bool fileOperationBusy: !!fileStore && fileStore.busy

    readonly property int labelWidth: 118
    readonly property int firstPanelWidth: 400
    readonly property int formGap: 6
    readonly property int formInset: 8
    readonly property int formRowHeight: 32
    readonly property int formFieldHeight: 32
    readonly property int groupTitlePadding: 16

    readonly property bool editing: !!editableCase
    readonly property bool viewMode: editing && readOnly
    readonly property bool editMode: editing && !readOnly
    readonly property bool createMode: !editing && !readOnly
    readonly property var shown: editing ? editableCase : ccase

    signal onOk
    signal onContinueBulk

    function getCase() {
        return ccase
    }

    function confirm() {
        if (viewMode) {
            close()
            return
        }
        if (editMode) {
            editableCase.externalId = externalIdField.text
            editableCase.internalName = internalNameField.text
            editableCase.externalName = externalNameField.text
            editableCase.description = descriptionField.text
        } else if (ccase.batch && ccase.batchUrls === "") {
            const window = typeof kalventWindow !== "undefined" ? kalventWindow : parent
            if (window && typeof window.showMessage === "function")
                PopupStack.giveWay(form, window.showMessage(qsTr("ATTENTION"), qsTr("Please enter batch URL`s!")))
            return
        }
        // The form is closed first, so that what the confirmation starts (a
        // busy pop-up, a long job) never has the form open under it; the
        // handler still reads the form, which its owner destroys only later.
        close()
        onOk()
    }

    function continueBulk() {
        if (viewMode || fileOperationBusy)
            return
        close()
        onContinueBulk()
    }

    Case {
        id: ccase
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 1000
    height: editing ? 560 : 490
    padding: 18
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 14
        color: Style.panelBackgroundColor
        border.width: 1
        border.color: Style.panelBorderColor
    }

    onOpened: {
        pages.currentIndex = openAddFilesOnOpen ? 1 : 0
        if (editing && fileStore && !fileStore.busy)
            fileStore.refresh()
        if (openAddFilesOnOpen)
            filesPanel.openFilePicker()
    }

    component Group: GroupBox {
        id: group
        topPadding: form.groupTitlePadding + 8
        leftPadding: form.formInset
        rightPadding: form.formInset
        bottomPadding: form.formInset
        // The title stands at the frame's leading edge: the right when mirrored.
        label: Rectangle {
            objectName: "caseGroupTitle"
            x: group.mirrored ? group.width - width - 12 : 12
            y: -6
            width: groupTitle.implicitWidth + 16
            height: 20
            radius: 4
            color: Style.inputBackgroundColor
            z: 2
            KalventText {
                id: groupTitle
                anchors.centerIn: parent
                font.bold: true
                color: Style.whiteTextColor
                text: group.title
            }
        }
        background: Rectangle {
            y: 8
            width: group.width
            height: group.height - 8
            radius: 8
            color: Style.inputBackgroundColor
            border.width: 1
            border.color: Style.tableCellBorder
        }
    }
    component FieldLabel: KalventText {
        Layout.preferredWidth: form.labelWidth
        Layout.preferredHeight: form.formRowHeight
        verticalAlignment: Text.AlignVCenter
    }

    contentItem: ColumnLayout {
        spacing: form.formGap
        // Set here, not only inherited: mirroring that reaches the rows after
        // they were laid out moves them only at their next layout (when a
        // field takes the focus or its text changes).
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        KalventText {
            Layout.margins: 5
            font.pointSize: 20
            font.bold: true
            color: Style.whiteTextColor
            text: form.editing ? qsTr("EDIT CASE") : qsTr("NEW CASE CREATION")
        }

        RowLayout {
            objectName: "caseTabButtons"
            visible: form.editing
            Layout.preferredHeight: 25
            Layout.bottomMargin: 10
            spacing: 10
            KalventButton {
                objectName: "caseGeneralTab"
                Layout.preferredWidth: 140
                Layout.preferredHeight: 25
                text: qsTr("GENERAL")
                primary: pages.currentIndex === 0
                onClicked: pages.currentIndex = 0
            }
            KalventButton {
                objectName: "caseFilesTab"
                Layout.preferredWidth: 140
                Layout.preferredHeight: 25
                text: qsTr("FILES")
                primary: pages.currentIndex === 1
                onClicked: pages.currentIndex = 1
            }
            Item {
                Layout.fillWidth: true
            }
        }

        StackLayout {
            id: pages
            objectName: "casePages"
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                objectName: "caseGeneralPage"
                spacing: form.formGap

                ColumnLayout {
                    Layout.preferredWidth: form.firstPanelWidth
                    Layout.maximumWidth: form.firstPanelWidth
                    Layout.fillHeight: true
                    spacing: form.formGap

                    Group {
                        title: qsTr("Internal Information:")
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 250
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: form.formGap
                            RowLayout {
                                FieldLabel { text: qsTr("Internal Case ID") }
                                KalventTextField {
                                    objectName: "caseInternalId"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: form.formFieldHeight
                                    placeholderText: qsTr("type in Internal Case ID")
                                    enabled: form.viewMode
                                    readOnly: true
                                    text: form.shown ? form.shown.internalId : ""
                                }
                            }
                            RowLayout {
                                FieldLabel { text: qsTr("Internal Case Name") }
                                KalventTextField {
                                    id: internalNameField
                                    objectName: "caseInternalName"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: form.formFieldHeight
                                    placeholderText: qsTr("type in Internal Case Name")
                                    readOnly: form.viewMode
                                    text: form.shown ? form.shown.internalName : ""
                                    onTextEdited: ccase.internalName = text
                                }
                            }
                            RowLayout {
                                FieldLabel { text: qsTr("Case Owner") }
                                KalventTextField {
                                    objectName: "caseOwner"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: form.formFieldHeight
                                    placeholderText: qsTr("type in Case Owner")
                                    enabled: form.viewMode
                                    readOnly: true
                                    text: form.shown ? form.shown.owner : ""
                                }
                            }
                            RowLayout {
                                Layout.fillHeight: true
                                Layout.minimumHeight: 88
                                FieldLabel {
                                    Layout.alignment: Qt.AlignTop
                                    text: qsTr("Description")
                                }
                                KalventUi.TextArea {
                                    id: descriptionField
                                    objectName: "caseDescription"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    wrapMode: TextEdit.Wrap
                                    placeholderText: qsTr("type in Comment")
                                    readOnly: form.viewMode
                                    text: form.shown ? form.shown.description : ""
                                    onTextChanged: {
                                        if (activeFocus)
                                            ccase.description = text
                                    }
                                }
                            }
                        }
                    }

                    Group {
                        title: qsTr("External Information:")
                        Layout.fillWidth: true
                        Layout.preferredHeight: 104
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: form.formGap
                            RowLayout {
                                FieldLabel { text: qsTr("External Case ID") }
                                KalventTextField {
                                    id: externalIdField
                                    objectName: "caseExternalId"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: form.formFieldHeight
                                    placeholderText: qsTr("type in External Case ID")
                                    readOnly: form.viewMode
                                    text: form.shown ? form.shown.externalId : ""
                                    onTextEdited: ccase.externalId = text
                                }
                            }
                            RowLayout {
                                FieldLabel { text: qsTr("External Case Name") }
                                KalventTextField {
                                    id: externalNameField
                                    objectName: "caseExternalName"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: form.formFieldHeight
                                    placeholderText: qsTr("type in External Case Name")
                                    readOnly: form.viewMode
                                    text: form.shown ? form.shown.externalName : ""
                                    onTextEdited: ccase.externalName = text
                                }
                            }
                        }
                    }
                }

                Group {
                    title: qsTr("Advanced")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // The room beside the first panel, whatever its labels' lengths:
                    // options that do not fit on one line go on to the next.
                    Layout.preferredWidth: 1
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: form.formGap
                        Flow {
                            Layout.fillWidth: true
                            spacing: form.formGap
                            KalventUi.CheckBox {
                                id: batchBox
                                height: form.formRowHeight
                                objectName: "caseBatch"
                                text: qsTr("Bulk Pageshot Acquisition")
                                enabled: form.createMode
                                checked: form.shown ? form.shown.batch : false
                                onToggled: ccase.batch = checked
                            }
                            KalventUi.CheckBox {
                                objectName: "caseDumpImages"
                                height: form.formRowHeight
                                text: qsTr("Dump Images")
                                enabled: form.createMode && batchBox.checked
                                checked: form.shown ? form.shown.dumpImages : false
                                onToggled: ccase.dumpImages = checked
                            }
                            KalventUi.CheckBox {
                                id: videoBox
                                height: form.formRowHeight
                                objectName: "caseDumpVideo"
                                text: qsTr("Download Video")
                                enabled: form.createMode && batchBox.checked
                                         && (typeof controller !== "undefined" && !!controller
                                             && controller.canDumpVideo())
                                checked: form.shown ? form.shown.dumpVideo : false
                                onToggled: ccase.dumpVideo = checked
                                KalventUi.RRToolTip {
                                    delay: 1000
                                    visible: videoHover.hovered && !videoBox.enabled
                                    text: qsTr("You need to set YT-DLP path in settings")
                                }
                                HoverHandler {
                                    id: videoHover
                                    enabled: true
                                }
                            }
                            Item {
                                width: continueBulk.width
                                height: form.formRowHeight
                                visible: form.editMode && form.editableCase.canContinueBatch
                                KalventButton {
                                    id: continueBulk
                                    objectName: "caseContinueBulk"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 140
                                    height: 25
                                    primary: true
                                    text: qsTr("CONTINUE")
                                    enabled: !form.fileOperationBusy
                                    onClicked: form.continueBulk()
                                }
                            }
                        }
                        KalventUi.TextArea {
                            objectName: "caseBatchUrls"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            wrapMode: TextEdit.Wrap
                            placeholderText: qsTr("type in URL`s")
                            readOnly: form.viewMode
                            enabled: form.viewMode || (batchBox.enabled && batchBox.checked)
                            text: form.shown ? form.shown.batchUrls : ""
                            onTextChanged: {
                                if (activeFocus)
                                    ccase.batchUrls = text
                            }
                        }
                    }
                }
            }

            CaseFilesPanel {
                id: filesPanel
                objectName: "caseFilesPanel"
                fileStore: form.fileStore
                readOnly: form.readOnly
                hostPopup: form
                onCopyRequested: function (text) {
                    if (typeof controller !== "undefined" && controller)
                        controller.copyToClipboard(text)
                }
            }
        }

        RowLayout {
            Layout.preferredHeight: form.formRowHeight
            Layout.topMargin: form.formGap
            Layout.alignment: Qt.AlignHCenter
            KalventButton {
                objectName: "caseCancelButton"
                visible: form.createMode
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                Layout.rightMargin: 10
                text: qsTr("CANCEL")
                enabled: !form.fileOperationBusy
                onClicked: form.close()
            }
            KalventButton {
                objectName: "caseSaveButton"
                Layout.preferredWidth: 250
                Layout.preferredHeight: 25
                Layout.leftMargin: form.createMode ? 10 : 0
                primary: true
                text: form.createMode ? qsTr("CREATE NEW CASE") : qsTr("OK")
                enabled: !form.fileOperationBusy
                onClicked: form.confirm()
            }
        }
    }
}
