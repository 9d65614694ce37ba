import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import QtQuick.Layouts

// Side panel "Acquisition Information": the acquisition id, its disk use, the
// free disk space and the evidences with id, type and size, all from the
// acquisition information model, which the panel only asks to refresh: on
// opening, on the refresh button, 450 ms after the last chain-of-custody row or
// end of controller work, and every 15 s while shown and idle. Its tools row
// asks the window for the social info dialog.
Control {
    id: panel

    property var acquisitionInformationModel: null
    property bool screenshotMode: false
    property bool socialInfoEnabled: false
    // The two waits; a test lowers the periodic one.
    property int refreshDebounceInterval: 450
    property int periodicRefreshInterval: 15000

    readonly property bool modelLoading: !!acquisitionInformationModel && !!acquisitionInformationModel.loading
    readonly property string modelError: acquisitionInformationModel && acquisitionInformationModel.lastError
                                         ? String(acquisitionInformationModel.lastError) : ""
    readonly property int modelEvidenceCount: acquisitionInformationModel
                                              ? Number(acquisitionInformationModel.evidenceCount) || 0 : 0
    readonly property string modelAcquisitionId: acquisitionInformationModel && acquisitionInformationModel.acquisitionId
                                                 ? String(acquisitionInformationModel.acquisitionId) : ""
    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: panel.screenshotMode
    }

    signal closeRequested
    signal socialInfoRequested

    padding: 0
    focus: true

    function refresh() {
        if (acquisitionInformationModel && typeof acquisitionInformationModel.refresh === "function")
            acquisitionInformationModel.refresh()
    }

    function scheduleRefresh() {
        if (visible)
            refreshDebounce.restart()
    }

    Keys.onEscapePressed: function (event) {
        event.accepted = true
        closeRequested()
    }

    Timer {
        id: refreshDebounce
        objectName: "refreshDebounce"
        interval: panel.refreshDebounceInterval
        onTriggered: panel.refresh()
    }

    Timer {
        objectName: "periodicRefresh"
        interval: panel.periodicRefreshInterval
        repeat: true
        running: panel.visible && !kalvent.isBusy && !panel.modelLoading
        onTriggered: panel.refresh()
    }

    Connections {
        target: typeof eventModel !== "undefined" ? eventModel : null
        enabled: panel.visible
        ignoreUnknownSignals: true
        function onRowsInserted() {
            panel.scheduleRefresh()
        }
        function onRowsRemoved() {
            panel.scheduleRefresh()
        }
    }

    Connections {
        target: kalvent
        function onIsBusyChanged() {
            if (panel.visible && !kalvent.isBusy)
                panel.scheduleRefresh()
        }
    }

    component HeaderButton: Button {
        id: headerButton

        required property Item owner

        readonly property bool lit: hovered || visualFocus

        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        background: Rectangle {
            radius: 7
            color: headerButton.pressed ? owner.panelTheme.pressedSurface
                                        : headerButton.hovered ? owner.panelTheme.hoverSurface : "transparent"
            border.width: headerButton.lit ? 1 : 0
            border.color: owner.panelTheme.accent
        }

        RRToolTip {
            text: headerButton.Accessible.name
            visible: headerButton.hovered
            delay: 600
            below: true
            screenshotMode: owner.screenshotMode
        }
    }

    component Metric: ColumnLayout {
        required property Item owner
        property string caption: ""
        property string value: ""
        property color valueColor: owner.panelTheme.primaryText

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        spacing: 3

        // Caption and value stand at the card's start in both directions,
        // whatever the script of the value.
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: parent.caption
            font.pixelSize: 10
            font.bold: true
            font.capitalization: Font.AllUppercase
            color: owner.panelTheme.faintText
            elide: Text.ElideRight
        }
        Text {
            objectName: "metricValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.preferredHeight: 26
            text: parent.value
            font.pixelSize: 21
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 13
            color: parent.valueColor
            elide: Text.ElideRight
        }
    }

    component MetricSeparator: Rectangle {
        required property Item owner
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        Layout.topMargin: 7
        Layout.bottomMargin: 7
        color: owner.panelTheme.softBorder
    }

    background: Rectangle {
        radius: 12
        color: panel.panelTheme.panelBackground
        border.width: 1
        border.color: panel.panelTheme.border
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: panel.panelTheme.gradientStart
            }
            GradientStop {
                position: 0.22
                color: panel.panelTheme.panelBackground
            }
            GradientStop {
                position: 1.0
                color: panel.panelTheme.gradientEnd
            }
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                IconImage {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                    source: "qrc:/svg/info.svg"
                    sourceSize.width: 26
                    sourceSize.height: 26
                    color: panel.panelTheme.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        text: qsTr("Acquisition Information")
                        font.pixelSize: 15
                        font.bold: true
                        font.capitalization: Font.AllUppercase
                        color: panel.panelTheme.primaryText
                    }
                    Text {
                        objectName: "acquisitionIdText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: panel.modelAcquisitionId
                        font.pixelSize: 10
                        color: panel.panelTheme.faintText
                        elide: Text.ElideRight
                    }
                }
                BusyIndicator {
                    objectName: "informationBusy"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    visible: panel.modelLoading
                    running: panel.modelLoading
                    palette.highlight: panel.panelTheme.accent
                    palette.dark: panel.screenshotMode ? panel.panelTheme.accent : panel.palette.dark
                    palette.light: panel.screenshotMode ? panel.panelTheme.surface : panel.palette.light
                }
                HeaderButton {
                    owner: panel
                    id: refreshButton
                    objectName: "refreshButton"
                    enabled: !panel.modelLoading
                    Accessible.name: qsTr("Refresh Acquisition Information")
                    contentItem: Item {
                        IconImage {
                            anchors.centerIn: parent
                            width: 17
                            height: 17
                            source: "qrc:/svg/refresh.svg"
                            sourceSize.width: 17
                            sourceSize.height: 17
                            fillMode: Image.PreserveAspectFit
                            color: refreshButton.lit ? panel.panelTheme.accent : panel.panelTheme.secondaryText
                        }
                    }
                    onClicked: panel.refresh()
                }
                HeaderButton {
                    owner: panel
                    id: closeButton
                    objectName: "closeButton"
                    Accessible.name: qsTr("Close Acquisition Information")
                    contentItem: Item {
                        Repeater {
                            model: [45, -45]
                            Rectangle {
                                required property int modelData
                                anchors.centerIn: parent
                                width: 15
                                height: 2
                                radius: 1
                                rotation: modelData
                                color: closeButton.lit ? panel.panelTheme.accent : panel.panelTheme.secondaryText
                            }
                        }
                    }
                    onClicked: panel.closeRequested()
                }
            }

            Rectangle {
                objectName: "metricsCard"
                Layout.fillWidth: true
                Layout.preferredHeight: 90
                radius: 9
                color: panel.panelTheme.card
                border.width: 1
                border.color: panel.panelTheme.softBorder

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 10

                    Metric {

                        owner: panel
                        objectName: "totalSizeMetric"
                        caption: qsTr("Total disk usage")
                        value: panel.acquisitionInformationModel ? String(panel.acquisitionInformationModel.totalSize)
                                                                 : "0 B"
                        valueColor: panel.panelTheme.accent
                    }
                    MetricSeparator {
                        owner: panel
                    }
                    Metric {
                        owner: panel
                        objectName: "diskSpaceMetric"
                        caption: qsTr("Disk space left")
                        value: panel.acquisitionInformationModel
                               ? String(panel.acquisitionInformationModel.diskSpaceLeft) : "0 B"
                    }
                    MetricSeparator {
                        owner: panel
                    }
                    Metric {
                        owner: panel
                        objectName: "evidenceCountMetric"
                        caption: qsTr("Evidences")
                        value: String(panel.modelEvidenceCount)
                    }
                }
            }

            Text {
                objectName: "informationError"
                Layout.fillWidth: true
                visible: panel.modelError !== ""
                text: panel.modelError
                font.pixelSize: 10
                color: panel.panelTheme.errorTextSoft
                wrapMode: Text.WordWrap
            }

            Rectangle {
                id: evidenceFrame
                objectName: "evidenceFrame"
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 9
                color: panel.panelTheme.surface
                border.width: 1
                border.color: panel.panelTheme.softBorder
                clip: true

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 38
                        color: panel.panelTheme.headerSurface

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 18
                            spacing: 10
                            // The titles and the rows' texts stand at their
                            // column's start in both directions.
                            Text {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 5
                                horizontalAlignment: Text.AlignLeft
                                text: qsTr("ID")
                                font.pixelSize: 10
                                font.bold: true
                                color: panel.panelTheme.mutedText
                            }
                            Text {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 3
                                horizontalAlignment: Text.AlignLeft
                                text: qsTr("TYPE")
                                font.pixelSize: 10
                                font.bold: true
                                color: panel.panelTheme.mutedText
                            }
                            Text {
                                Layout.preferredWidth: 86
                                horizontalAlignment: Text.AlignRight
                                text: qsTr("SIZE")
                                font.pixelSize: 10
                                font.bold: true
                                color: panel.panelTheme.mutedText
                            }
                        }
                    }

                    ListView {
                        id: evidenceList
                        objectName: "evidenceList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: panel.acquisitionInformationModel
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        reuseItems: true
                        cacheBuffer: 300
                        currentIndex: -1
                        Accessible.role: Accessible.List
                        Accessible.name: qsTr("Evidences in the current acquisition")

                        ScrollBar.vertical: ScrollBar {
                            id: evidenceScrollBar
                            objectName: "evidenceScrollBar"
                            width: 12
                            padding: 2
                            hoverEnabled: true
                            focusPolicy: Qt.NoFocus
                            policy: evidenceList.contentHeight > evidenceList.height ? ScrollBar.AlwaysOn
                                                                                    : ScrollBar.AlwaysOff
                            contentItem: Rectangle {
                                implicitWidth: 6
                                implicitHeight: 40
                                radius: 3
                                color: evidenceScrollBar.pressed ? panel.panelTheme.accent
                                                                 : evidenceScrollBar.hovered
                                                                   ? panel.panelTheme.scrollThumbHover
                                                                   : panel.panelTheme.scrollThumb
                            }
                            background: Rectangle {
                                color: panel.panelTheme.surface
                                border.width: 1
                                border.color: panel.panelTheme.divider
                            }
                        }

                        delegate: Rectangle {
                            id: evidenceRow
                            objectName: "evidenceRow"

                            required property int index
                            required property string evidenceId
                            required property string evidenceType
                            required property string sizeDisplay

                            width: Math.max(0, evidenceList.width
                                            - (evidenceScrollBar.visible ? evidenceScrollBar.width : 0))
                            height: 48
                            color: rowHover.hovered ? panel.panelTheme.rowHoverSurface
                                                    : index % 2 === 1 ? panel.panelTheme.alternateRow
                                                                      : panel.panelTheme.surface
                            Accessible.role: Accessible.ListItem
                            Accessible.name: evidenceId + ", " + evidenceType

                            HoverHandler {
                                id: rowHover
                                objectName: "rowHover"
                            }

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 8
                                spacing: 10
                                Text {
                                    objectName: "evidenceIdText"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 5
                                    horizontalAlignment: Text.AlignLeft
                                    text: evidenceRow.evidenceId
                                    font.pixelSize: 11
                                    font.bold: true
                                    color: rowHover.hovered ? panel.panelTheme.accent : panel.panelTheme.primaryText
                                    elide: Text.ElideMiddle
                                }
                                Text {
                                    objectName: "evidenceTypeText"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 3
                                    horizontalAlignment: Text.AlignLeft
                                    text: evidenceRow.evidenceType
                                    font.pixelSize: 10
                                    color: panel.panelTheme.tertiaryText
                                    elide: Text.ElideRight
                                }
                                Text {
                                    objectName: "evidenceSizeText"
                                    Layout.preferredWidth: 86
                                    horizontalAlignment: Text.AlignRight
                                    text: evidenceRow.sizeDisplay
                                    font.pixelSize: 10
                                    color: panel.panelTheme.mutedText
                                }
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 1
                                color: panel.panelTheme.divider
                            }
                        }
                    }
                }

                Text {
                    objectName: "emptyEvidenceText"
                    anchors.centerIn: parent
                    width: Math.max(0, evidenceFrame.width - 32)
                    z: 2
                    visible: panel.modelEvidenceCount === 0 && !panel.modelLoading && panel.modelError === ""
                    text: qsTr("No evidence has been collected yet.")
                    font.pixelSize: 11
                    color: panel.panelTheme.subtleText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                Rectangle {
                    anchors.fill: parent
                    z: 10
                    radius: evidenceFrame.radius
                    color: "transparent"
                    border.width: 1
                    border.color: panel.panelTheme.softBorder
                    antialiasing: true
                }
            }

            RowLayout {
                objectName: "socialInfoToolsRow"
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "socialInfoToolsLabel"
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTr("Tools")
                    font.pixelSize: 11
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    color: panel.panelTheme.mutedText
                }
                Button {
                    id: socialInfoButton
                    objectName: "socialInfoButton"
                    Layout.minimumWidth: 36
                    Layout.preferredWidth: 36
                    Layout.maximumWidth: 36
                    Layout.minimumHeight: 36
                    Layout.preferredHeight: 36
                    Layout.maximumHeight: 36
                    Layout.alignment: Qt.AlignVCenter
                    enabled: panel.socialInfoEnabled
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Social info")
                    background: Rectangle {
                        radius: 7
                        color: socialInfoButton.pressed ? panel.panelTheme.pressedSurface
                                                        : socialInfoButton.hovered && socialInfoButton.enabled
                                                          ? panel.panelTheme.hoverSurface
                                                          : panel.panelTheme.buttonSurface
                        border.width: 1
                        border.color: socialInfoButton.visualFocus ? panel.panelTheme.accent
                                                                   : panel.panelTheme.softBorder
                    }
                    contentItem: Item {
                        implicitWidth: 22
                        implicitHeight: 22
                        IconImage {
                            objectName: "socialInfoIcon"
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            source: "qrc:/svg/social_media.svg"
                            sourceSize.width: 22
                            sourceSize.height: 22
                            color: socialInfoButton.enabled ? panel.panelTheme.accent : panel.panelTheme.disabledText
                        }
                    }
                    onClicked: {
                        socialInfoTip.dismiss()
                        panel.socialInfoRequested()
                    }

                    RRToolTip {
                        id: socialInfoTip
                        objectName: "socialInfoTip"
                        text: qsTr("Social info")
                        visible: socialInfoButton.hovered && socialInfoButton.enabled && panel.visible
                        below: true
                        screenshotMode: panel.screenshotMode
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
