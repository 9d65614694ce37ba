import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The results area of the web archive panel: the count of snapshots, the list
// of captures with OPEN and COMPARE, LOAD MORE while the archive has further
// pages, and the state text (busy, prompt, nothing found, every error shown).
// Reads the panel's state, changes none of it and asks the model only to load
// more; the rows emit the panel's snapshot signals with the model's raw texts.
// Its texts are the panel's (translation context WebArchivePanel).
ColumnLayout {
    id: results

    required property Item panel
    readonly property alias list: resultsList
    readonly property ForensicPanelTheme theme: panel.panelTheme
    readonly property bool stateShown: panel.modelBusy || panel.displayedError !== "" || !panel.hasSearched
                                       || panel.modelResultCount === 0

    spacing: 10

    function parsedInstant(value) {
        const text = value === undefined || value === null ? "" : String(value)
        const date = text === "" ? new Date(NaN) : new Date(text)
        return {text: text, date: date, valid: !isNaN(date.getTime())}
    }

    function captureDate(value) {
        const parsed = parsedInstant(value)
        return parsed.valid ? parsed.date.toISOString().substring(0, 10) : parsed.text
    }

    function captureTime(value) {
        const parsed = parsedInstant(value)
        return parsed.valid ? parsed.date.toISOString().substring(11, 19) + " UTC" : ""
    }

    function countText(count) {
        return qsTranslate("WebArchivePanel", "%n snapshots", "", count)
    }

    function messageText() {
        if (panel.displayedError !== "")
            return panel.displayedError
        if (panel.hasSearched)
            return qsTranslate("WebArchivePanel", "No snapshots were found in this date range.")
        return qsTranslate("WebArchivePanel", "Enter a page URL to search %1.").arg(panel.selectedProviderName)
    }

    // A search that failed before it found anything shows its failure alone,
    // not a count of none.
    RowLayout {
        objectName: "resultsSummary"
        Layout.fillWidth: true
        visible: results.panel.modelResultCount > 0
                 || (results.panel.hasSearched && results.panel.displayedError === "")

        Text {
            objectName: "resultsCount"
            Layout.fillWidth: true
            text: results.countText(results.panel.modelResultCount)
            font.pixelSize: 10
            font.bold: true
            color: results.theme.mutedText
        }
        Text {
            objectName: "resultsOrder"
            visible: results.panel.modelResultCount > 1
            text: qsTranslate("WebArchivePanel", "Oldest first")
            font.pixelSize: 9
            color: results.theme.faintText
        }
        Text {
            objectName: "resultsMore"
            visible: results.panel.canLoadMore
            text: qsTranslate("WebArchivePanel", "More available")
            font.pixelSize: 9
            color: results.theme.faintText
        }
    }

    Rectangle {
        id: frame
        objectName: "resultsFrame"
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 9
        color: results.theme.surface
        border.width: 1
        border.color: results.theme.softBorder
        clip: true

        ListView {
            id: resultsList
            objectName: "resultsList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            spacing: 1
            reuseItems: true
            cacheBuffer: 300
            model: results.panel.archiveModel
            Accessible.role: Accessible.List
            Accessible.name: qsTranslate("WebArchivePanel", "Snapshots from %1").arg(results.panel.selectedProviderName)

            ScrollBar.vertical: ScrollBar {
                id: resultsScrollBar
                objectName: "resultsScrollBar"
                width: 12
                padding: 2
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                policy: resultsList.contentHeight > resultsList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    implicitHeight: 40
                    radius: 3
                    color: resultsScrollBar.pressed ? results.theme.accent
                                                    : resultsScrollBar.hovered ? results.theme.scrollThumbHover
                                                                               : results.theme.scrollThumb
                }
                background: Rectangle {
                    color: results.theme.surface
                    border.width: 1
                    border.color: results.theme.divider
                }
            }

            delegate: Rectangle {
                id: row
                objectName: "snapshotRow"

                required property int index
                required property string provider
                required property string captureTimestampUtc
                required property string statusCode
                required property string originalUrl
                required property string mimeType
                required property string replayUrl
                required property string digest
                readonly property bool highlighted: snapshotHover.hovered || openButton.hovered
                                                    || compareButton.hovered

                width: ListView.view ? ListView.view.width : 0
                height: 88
                color: highlighted ? results.theme.rowHoverSurface
                                   : index % 2 === 1 ? results.theme.alternateRow : results.theme.surface
                Accessible.role: Accessible.ListItem
                Accessible.name: qsTranslate("WebArchivePanel", "Snapshot from %1 captured at %2").arg(provider).arg(captureTimestampUtc)
                Accessible.onPressAction: results.panel.snapshotActivated(provider, originalUrl, captureTimestampUtc,
                                                                          replayUrl)

                HoverHandler {
                    id: snapshotHover
                    objectName: "snapshotHover"
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 18
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    spacing: 3

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 7
                        Text {
                            objectName: "captureDate"
                            text: results.captureDate(row.captureTimestampUtc)
                            font.pixelSize: 12
                            font.bold: true
                            color: row.highlighted ? results.theme.accent : results.theme.primaryText
                        }
                        Text {
                            objectName: "captureTime"
                            Layout.fillWidth: true
                            text: results.captureTime(row.captureTimestampUtc)
                            font.pixelSize: 10
                            color: results.theme.mutedText
                        }
                        Rectangle {
                            objectName: "statusChip"
                            visible: row.statusCode !== ""
                            Layout.preferredHeight: 20
                            Layout.preferredWidth: chipText.implicitWidth + 12
                            radius: 5
                            color: results.theme.successBackground
                            border.width: 1
                            border.color: results.theme.successBorder
                            Text {
                                id: chipText
                                anchors.centerIn: parent
                                text: row.statusCode
                                font.pixelSize: 9
                                font.bold: true
                                color: results.theme.successText
                            }
                        }
                    }
                    Text {
                        objectName: "snapshotUrl"
                        Layout.fillWidth: true
                        text: row.originalUrl
                        font.pixelSize: 10
                        color: results.theme.secondaryText
                        elide: Text.ElideMiddle
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 5
                        Text {
                            objectName: "snapshotType"
                            Layout.fillWidth: true
                            text: row.mimeType !== "" ? row.mimeType : qsTranslate("WebArchivePanel", "Archived page")
                            font.pixelSize: 9
                            color: results.theme.subtleText
                            elide: Text.ElideRight
                        }
                        SnapshotButton {
                            owner: results
                            id: openButton
                            objectName: "openSnapshotButton"
                            text: qsTranslate("WebArchivePanel", "OPEN")
                            minimumWidth: 52
                            Accessible.name: qsTranslate("WebArchivePanel", "Open archived snapshot")
                            onClicked: results.panel.snapshotActivated(row.provider, row.originalUrl,
                                                                       row.captureTimestampUtc, row.replayUrl)
                        }
                        SnapshotButton {
                            owner: results
                            id: compareButton
                            objectName: "compareSnapshotButton"
                            text: qsTranslate("WebArchivePanel", "COMPARE")
                            minimumWidth: 72
                            Accessible.name: qsTranslate("WebArchivePanel", "Compare archived snapshot with current page")
                            onClicked: results.panel.snapshotCompareRequested(row.provider, row.originalUrl,
                                                                              row.captureTimestampUtc, row.replayUrl)
                        }
                    }
                }
            }

            footer: Item {
                objectName: "loadMoreFooter"
                width: ListView.view ? ListView.view.width : 0
                height: results.panel.canLoadMore ? 54 : 0
                visible: results.panel.canLoadMore

                Button {
                    id: loadMoreButton
                    objectName: "loadMoreButton"
                    anchors.centerIn: parent
                    width: Math.min(210, parent.width - 24)
                    height: 34
                    text: qsTranslate("WebArchivePanel", "LOAD MORE")
                    enabled: results.panel.canLoadMore && !results.panel.modelBusy
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTranslate("WebArchivePanel", "Load more %1 snapshots").arg(results.panel.selectedProviderName)
                    contentItem: Text {
                        text: loadMoreButton.text
                        font.pixelSize: 10
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: !loadMoreButton.enabled ? results.theme.disabledText
                                                       : loadMoreButton.hovered || loadMoreButton.pressed
                                                         ? results.theme.accent : results.theme.secondaryText
                    }
                    background: Rectangle {
                        radius: 7
                        color: loadMoreButton.pressed ? results.theme.pressedSurface
                                                      : loadMoreButton.hovered ? results.theme.hoverSurface
                                                                               : results.theme.buttonSurface
                        border.width: loadMoreButton.visualFocus ? 2 : 1
                        border.color: loadMoreButton.visualFocus || loadMoreButton.hovered ? results.theme.accent
                                                                                           : results.theme.fieldBorder
                    }
                    onClicked: {
                        const model = results.panel.archiveModel
                        if (model && typeof model.loadMore === "function")
                            model.loadMore()
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "resultsState"
            anchors.centerIn: parent
            width: Math.max(180, frame.width - 48)
            spacing: 10
            visible: results.stateShown

            BusyIndicator {
                objectName: "resultsBusy"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                running: results.panel.modelBusy
                visible: running
                palette.highlight: results.theme.accent
                palette.dark: results.panel.screenshotMode ? results.theme.accent : results.panel.palette.dark
                palette.light: results.panel.screenshotMode ? results.theme.surface : results.panel.palette.light
            }
            Text {
                objectName: "resultsMessage"
                Layout.fillWidth: true
                visible: !results.panel.modelBusy
                text: results.messageText()
                // A server's own words are no markup.
                textFormat: Text.PlainText
                font.pixelSize: 11
                horizontalAlignment: Text.AlignHCenter
                // An address in an error breaks where it must, inside the panel.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: results.panel.displayedError !== "" ? results.theme.errorText : results.theme.faintText
            }
        }

        Rectangle {
            objectName: "resultsBorderOverlay"
            anchors.fill: parent
            z: 10
            radius: frame.radius
            color: "transparent"
            border.width: 1
            border.color: results.theme.softBorder
            antialiasing: true
        }
    }

    component SnapshotButton: Button {
        id: snapshotButton

        required property Item owner

        property int minimumWidth: 52
        readonly property bool lit: hovered || visualFocus

        implicitWidth: Math.max(minimumWidth, label.implicitWidth + 14)
        implicitHeight: 24
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        contentItem: Text {
            id: label
            text: snapshotButton.text
            font.pixelSize: 9
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: snapshotButton.lit || snapshotButton.pressed ? owner.theme.accent : owner.theme.snapshotButtonText
        }
        background: Rectangle {
            radius: 5
            color: snapshotButton.pressed ? owner.theme.pressedSurface
                                          : snapshotButton.lit ? owner.theme.hoverSurface
                                                               : owner.theme.snapshotButtonSurface
            border.width: 1
            border.color: snapshotButton.lit ? owner.theme.accent : owner.theme.snapshotButtonBorder
        }
    }
}
