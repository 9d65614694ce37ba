import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import QtQuick.Layouts

// Side panel that searches a public web archive for earlier captures of a page:
// archive, page address and an inclusive range of UTC days, checked here before
// the search model is asked; the captures below (WebArchiveResults) are opened
// or compared through the panel's signals. Records nothing and sends nothing
// itself: the window logs the search and acts on the snapshot choices.
Control {
    id: panel

    property var archiveModel: null
    property Item datePickerParent: null
    property string localError: ""
    property bool hasSearched: false
    property string selectedProviderId: "wayback"
    property bool screenshotMode: false

    readonly property bool modelBusy: !!archiveModel && !!archiveModel.busy
    readonly property bool modelHasMore: !!archiveModel && !!archiveModel.hasMore
    readonly property int modelResultCount: archiveModel ? Number(archiveModel.resultCount) || 0 : 0
    readonly property bool canLoadMore: modelResultCount > 0 && modelHasMore
    readonly property string modelError: archiveModel && archiveModel.lastError ? String(archiveModel.lastError) : ""
    readonly property string displayedError: localError !== "" ? localError : modelError
    readonly property string selectedProviderName: {
        const index = providerIndex(selectedProviderId)
        return index < 0 ? "" : providerDisplayName(selectedProviderId)
    }
    readonly property ForensicPanelTheme panelTheme: ForensicPanelTheme {
        screenshotMode: panel.screenshotMode
    }
    // The Portuguese archive as the model publishes it from the service settings.
    readonly property string arquivoName: archiveModel && archiveModel.arquivoProviderName
                                          ? String(archiveModel.arquivoProviderName) : "arquivo.pt"
    readonly property string arquivoId: archiveModel && archiveModel.arquivoProviderId
                                        ? String(archiveModel.arquivoProviderId) : "arquivo.pt"
    readonly property var archiveProviderModel: [
        {displayName: qsTr("Wayback Machine"), providerId: "wayback"},
        {displayName: panel.arquivoName, providerId: panel.arquivoId}
    ]

    signal closeRequested
    signal currentPageRequested
    signal searchRequested(string provider, string url, string fromDate, string toDate)
    signal snapshotActivated(string provider, string originalUrl, string captureTimestampUtc, string replayUrl)
    signal snapshotCompareRequested(string provider, string originalUrl, string captureTimestampUtc, string replayUrl)

    padding: 0
    focus: true

    function modelHas(name) {
        return !!archiveModel && typeof archiveModel[name] === "function"
    }

    function providerIndex(id) {
        if (typeof id !== "string")
            return -1
        for (let i = 0; i < archiveProviderModel.length; ++i) {
            if (archiveProviderModel[i].providerId === id)
                return i
        }
        return -1
    }

    function providerDisplayName(id) {
        const index = providerIndex(id)
        return index < 0 ? "" : String(archiveProviderModel[index].displayName)
    }

    function selectProvider(id) {
        if (providerIndex(id) < 0 || id === selectedProviderId)
            return
        if (modelHas("clear"))
            archiveModel.clear()
        else
            cancelSearch()
        selectedProviderId = id
        localError = ""
        hasSearched = false
        results.list.positionViewAtBeginning()
    }

    function pad(value, width) {
        let text = String(value)
        while (text.length < width)
            text = "0" + text
        return text
    }

    function dayText(year, month, day) {
        return pad(year, 4) + "-" + pad(month, 2) + "-" + pad(day, 2)
    }

    function utcDateText(date) {
        return dayText(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate())
    }

    function utcDateMonthsAgo(date, months) {
        const total = date.getUTCFullYear() * 12 + date.getUTCMonth() - months
        const year = Math.floor(total / 12)
        const month = total - year * 12
        const days = new Date(Date.UTC(year, month + 1, 0)).getUTCDate()
        return dayText(year, month + 1, Math.min(date.getUTCDate(), days))
    }

    function todayUtc() {
        return utcDateText(new Date())
    }

    function resetDateRange() {
        const now = new Date()
        fromDateField.text = utcDateMonthsAgo(now, 3)
        toDateField.text = utcDateText(now)
    }

    function isValidDate(text) {
        if (typeof text !== "string" || !/^[0-9]{4}-[0-9]{2}-[0-9]{2}$/.test(text))
            return false
        const year = Number(text.substring(0, 4))
        const month = Number(text.substring(5, 7))
        const day = Number(text.substring(8, 10))
        if (year < 100)
            return false
        const date = new Date(Date.UTC(year, month - 1, day))
        return date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day
    }

    function dateForPicker(text) {
        if (isValidDate(text))
            return new Date(Number(text.substring(0, 4)), Number(text.substring(5, 7)) - 1,
                            Number(text.substring(8, 10)), 12, 0, 0, 0)
        const now = new Date()
        return new Date(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate(), 12, 0, 0, 0)
    }

    function pickerDateText(date) {
        if (!date || !(date instanceof Date) || isNaN(date.getTime()))
            return ""
        return dayText(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }

    function openDatePicker(field) {
        const component = Qt.createComponent("qrc:/DateTimePick.qml", Component.PreferSynchronous)
        if (component.status !== Component.Ready) {
            console.error("Cannot open the date selector:", component.errorString())
            localError = qsTr("The date selector could not be opened.")
            return
        }
        const picker = component.createObject(datePickerParent ? datePickerParent : panel, {
                                                  objectName: "datePicker",
                                                  currentDate: dateForPicker(field.text),
                                                  minimumYear: 1996,
                                                  maximumYear: new Date().getUTCFullYear(),
                                                  screenshotMode: Qt.binding(function () {
                                                      return panel.screenshotMode
                                                  })
                                              })
        if (!picker) {
            localError = qsTr("The date selector could not be opened.")
            return
        }
        picker.ok.connect(function (date) {
            const text = pickerDateText(date)
            if (text === "")
                return
            field.text = text
            localError = ""
        })
        picker.closed.connect(picker.destroy)
        picker.open()
    }

    function normalizedUrl(text) {
        if (!modelHas("normalizeUrl"))
            return ""
        const answer = archiveModel.normalizeUrl(String(text))
        return answer === undefined || answer === null ? "" : String(answer)
    }

    function showCurrentPage(url, resetRange) {
        if (resetRange === undefined || resetRange)
            resetDateRange()
        localError = ""
        hasSearched = false
        if (modelHas("clear"))
            archiveModel.clear()
        const normalized = normalizedUrl(url)
        if (normalized === "") {
            urlField.text = url === undefined || url === null ? "" : String(url)
            localError = qsTr("The current page cannot be searched with %1.").arg(selectedProviderName)
            return
        }
        urlField.text = normalized
        Qt.callLater(startSearch)
    }

    function startSearch() {
        localError = ""
        if (!modelHas("searchProvider")) {
            localError = qsTr("%1 search service is unavailable.").arg(selectedProviderName)
            return
        }
        const url = normalizedUrl(urlField.text.trim())
        if (url === "") {
            localError = qsTr("Enter a valid HTTP or HTTPS page URL.")
            return
        }
        const from = fromDateField.text.trim()
        const to = toDateField.text.trim()
        if (!isValidDate(from) || !isValidDate(to)) {
            localError = qsTr("Enter both dates in YYYY-MM-DD format.")
            return
        }
        if (from > to) {
            localError = qsTr("The From date cannot be later than the To date.")
            return
        }
        urlField.text = url
        hasSearched = true
        searchRequested(selectedProviderName, url, from, to)
        archiveModel.searchProvider(selectedProviderId, url, from, to)
    }

    function cancelSearch() {
        if (modelHas("cancel"))
            archiveModel.cancel()
    }

    function captureDate(value) {
        return results.captureDate(value)
    }

    function captureTime(value) {
        return results.captureTime(value)
    }

    Keys.onEscapePressed: function (event) {
        event.accepted = true
        if (modelBusy)
            cancelSearch()
        else
            closeRequested()
    }

    Component.onCompleted: resetDateRange()

    component PanelButton: Button {
        id: pushButton

        required property Item owner

        property color labelColor: hovered || pressed ? owner.panelTheme.accent : owner.panelTheme.secondaryText
        property color restSurface: owner.panelTheme.buttonSurface
        property color restBorder: owner.panelTheme.fieldBorder
        property int labelSize: 10
        property int radius: 7

        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        contentItem: Text {
            text: pushButton.text
            font.pixelSize: pushButton.labelSize
            font.bold: true
            color: pushButton.labelColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: pushButton.radius
            color: pushButton.pressed ? owner.panelTheme.pressedSurface
                                      : pushButton.hovered ? owner.panelTheme.hoverSurface : pushButton.restSurface
            border.width: pushButton.visualFocus ? 2 : 1
            border.color: pushButton.visualFocus || pushButton.hovered ? owner.panelTheme.accent
                                                                       : pushButton.restBorder
        }
    }

    component FieldBackground: Rectangle {
        required property Item owner
        required property Item field
        radius: 8
        color: owner.panelTheme.fieldBackground
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? owner.panelTheme.accent : owner.panelTheme.fieldBorder
    }

    component DateField: TextField {
        id: dateField

        required property Item owner

        property string pickerName: ""
        property string pickerAccessibleName: ""

        Layout.fillWidth: true
        Layout.preferredHeight: 36
        // The room for the picker button at the field's end, right to left at
        // its left, where the button then stands.
        leftPadding: LayoutMirroring.enabled ? 40 : 10
        rightPadding: LayoutMirroring.enabled ? 10 : 40
        topPadding: 0
        bottomPadding: 0
        font.pixelSize: 11
        color: owner.panelTheme.primaryText
        placeholderText: "YYYY-MM-DD"
        placeholderTextColor: owner.panelTheme.disabledText
        maximumLength: 10
        inputMethodHints: Qt.ImhDate
        selectByMouse: true
        selectionColor: owner.panelTheme.selection
        selectedTextColor: owner.panelTheme.selectedText
        verticalAlignment: TextInput.AlignVCenter
        background: FieldBackground {
            owner: dateField.owner
            field: dateField
        }
        onAccepted: owner.startSearch()

        Button {
            id: pickerButton
            objectName: dateField.pickerName
            z: 2
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: dateField.pickerAccessibleName
            readonly property bool lit: hovered || visualFocus
            background: Rectangle {
                radius: 6
                color: pickerButton.pressed ? owner.panelTheme.pressedSurface
                                            : pickerButton.hovered ? owner.panelTheme.hoverSurface : "transparent"
                border.width: pickerButton.lit ? 1 : 0
                border.color: owner.panelTheme.accent
            }
            contentItem: IconImage {
                source: "qrc:/svg/calendar.svg"
                sourceSize.width: 16
                sourceSize.height: 16
                fillMode: Image.PreserveAspectFit
                color: pickerButton.lit ? owner.panelTheme.accent : owner.panelTheme.secondaryText
            }
            onClicked: owner.openDatePicker(dateField)

            RRToolTip {
                text: dateField.pickerAccessibleName
                visible: pickerButton.hovered
                delay: 600
                below: true
                screenshotMode: owner.screenshotMode
            }
        }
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
                    source: "qrc:/svg/archive.svg"
                    sourceSize.width: 26
                    sourceSize.height: 26
                    color: panel.panelTheme.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        text: qsTr("WEB ARCHIVE")
                        font.pixelSize: 15
                        font.bold: true
                        color: panel.panelTheme.primaryText
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Find and open an earlier version of the current page")
                        font.pixelSize: 10
                        color: panel.panelTheme.faintText
                        elide: Text.ElideRight
                    }
                }
                Button {
                    id: closeButton
                    objectName: "closeButton"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Close Web Archive")
                    readonly property bool lit: hovered || pressed
                    background: Rectangle {
                        radius: 7
                        color: closeButton.pressed ? panel.panelTheme.pressedSurface
                                                   : closeButton.hovered ? panel.panelTheme.hoverSurface : "transparent"
                        border.width: closeButton.lit ? 1 : 0
                        border.color: panel.panelTheme.accent
                    }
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

                    RRToolTip {
                        text: closeButton.Accessible.name
                        visible: closeButton.hovered
                        delay: 600
                        below: true
                        screenshotMode: panel.screenshotMode
                    }
                }
            }

            KalventCombo {
                id: providerCombo
                objectName: "providerCombo"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                editable: false
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                model: panel.archiveProviderModel
                textRole: "displayName"
                valueRole: "providerId"
                placeholderText: qsTr("Provider")
                Accessible.name: qsTr("Provider")
                screenshotMode: panel.screenshotMode
                currentIndex: Math.max(0, panel.providerIndex(panel.selectedProviderId))
                onActivated: function (index) {
                    if (index >= 0 && index < panel.archiveProviderModel.length)
                        panel.selectProvider(panel.archiveProviderModel[index].providerId)
                }
            }

            Text {
                text: qsTr("PAGE URL")
                font.pixelSize: 9
                font.bold: true
                color: panel.panelTheme.mutedText
            }

            TextField {
                id: urlField
                objectName: "urlField"
                Layout.fillWidth: true
                Layout.preferredHeight: 38
                leftPadding: 12
                rightPadding: 12
                topPadding: 0
                bottomPadding: 0
                verticalAlignment: TextInput.AlignVCenter
                color: panel.panelTheme.primaryText
                selectByMouse: true
                selectionColor: panel.panelTheme.selection
                selectedTextColor: panel.panelTheme.selectedText
                placeholderText: qsTr("https://www.example.com/page")
                placeholderTextColor: panel.panelTheme.disabledText
                Accessible.name: qsTr("Page URL to search")
                background: FieldBackground {
                    owner: panel
                    field: urlField
                }
                onAccepted: panel.startSearch()
            }

            PanelButton {

                owner: panel
                id: currentPageButton
                objectName: "currentPageButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                text: qsTr("USE CURRENT PAGE")
                Accessible.name: qsTr("Use current page URL")
                onClicked: panel.currentPageRequested()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Text {
                        Layout.preferredHeight: 14
                        text: qsTr("FROM (UTC)")
                        font.pixelSize: 9
                        font.bold: true
                        color: panel.panelTheme.mutedText
                        verticalAlignment: Text.AlignVCenter
                    }
                    DateField {
                        owner: panel
                        id: fromDateField
                        objectName: "fromDateField"
                        pickerName: "fromDatePickerButton"
                        Accessible.name: qsTr("First capture date, inclusive, UTC")
                        pickerAccessibleName: qsTr("Set Start Date")
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Text {
                        Layout.preferredHeight: 14
                        text: qsTr("TO (UTC)")
                        font.pixelSize: 9
                        font.bold: true
                        color: panel.panelTheme.mutedText
                        verticalAlignment: Text.AlignVCenter
                    }
                    DateField {
                        owner: panel
                        id: toDateField
                        objectName: "toDateField"
                        pickerName: "toDatePickerButton"
                        Accessible.name: qsTr("Last capture date, inclusive, UTC")
                        pickerAccessibleName: qsTr("Set End Date")
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                text: qsTr("The range is inclusive. The default covers the last three months.")
                font.pixelSize: 9
                color: panel.panelTheme.subtleText
                wrapMode: Text.WordWrap
            }

            PanelButton {

                owner: panel
                id: searchButton
                objectName: "searchButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 38
                radius: 8
                labelSize: 11
                labelColor: hovered || pressed ? panel.panelTheme.accent : panel.panelTheme.primaryText
                restSurface: panel.panelTheme.raisedSurface
                restBorder: panel.panelTheme.border
                text: panel.modelBusy ? qsTr("CANCEL SEARCH") : qsTr("SEARCH SNAPSHOTS")
                Accessible.name: panel.modelBusy ? qsTr("Cancel %1 search").arg(panel.selectedProviderName)
                                                 : qsTr("Search %1").arg(panel.selectedProviderName)
                onClicked: {
                    if (panel.modelBusy)
                        panel.cancelSearch()
                    else
                        panel.startSearch()
                }
            }

            WebArchiveResults {
                id: results
                Layout.fillWidth: true
                Layout.fillHeight: true
                panel: panel
            }
        }
    }
}
