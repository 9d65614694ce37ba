import QtQuick

// The space beside the main browser that the side panels share: the cookie and
// TLS certificate panels (any item with timeline and closeRequested), the web
// archive slot (the archive panel, and the replay of a compared snapshot behind
// it) and the acquisition information panel, with the social info dialog. At most one of them, or the split browser, shows at a
// time; the flags live on the acquisition view, whose toggles call in here.
// Everything the investigator opens or compares is recorded through the
// controller first. While a capture runs the toggles do nothing, and the panels
// keep their look: a capture pictures the pages alone. Its texts are the
// acquisition view's (translation context Container).
Item {
    id: host
    objectName: "sidePanelHost"

    required property Item view
    required property Item browser
    property Item profileControl: null
    property Item datePickerParent: null
    property Item cookiePanel: SidePanelPlaceholder {
        objectName: "cookieTimelinePlaceholder"
    }
    property Item tlsPanel: SidePanelPlaceholder {
        objectName: "tlsCertificateTimelinePlaceholder"
    }

    readonly property bool cookieShown: config.deepCookiesCollectionEnabled && view.cookieTimelineShown
    readonly property bool tlsShown: config.certificatesCollectionEnabled && view.tlsCertificateTimelineShown
    readonly property bool archiveSlotShown: view.webArchiveComparisonShown
                                             || (view.webArchiveShown && !view.webArchiveCollapsed)
    readonly property bool shown: cookieShown || tlsShown || archiveSlotShown || view.acquisitionInformationShown
    readonly property bool idle: !kalvent.isBusy && !view.mainFormBlocked
    readonly property bool socialInfoDialogVisible: socialInfoDialog.visible
    readonly property var socialModel: kalvent.socialInfoModel ? kalvent.socialInfoModel : null
    readonly property var currentView: browser.currentTab()
    readonly property bool socialInfoEnabled: {
        const tab = currentView
        return !!socialModel && !!socialModel.available && !socialModel.busy && idle && !!tab && !tab.loading
               && /^https?:/i.test(tab.url ? tab.url.toString() : "")
    }
    readonly property alias webArchivePanel: webArchivePanel
    readonly property alias archiveReplayView: archiveReplayView
    readonly property alias acquisitionInformationPanel: acquisitionInformationPanel
    readonly property alias socialInfoDialog: socialInfoDialog
    readonly property var archiveModel: typeof webArchiveModel !== "undefined" ? webArchiveModel : null

    function currentTab() {
        const tab = browser.currentTab()
        return tab ? tab : null
    }

    function currentAddress() {
        const tab = currentTab()
        return tab ? tab.url.toString() : ""
    }

    function focusCurrentTab() {
        Qt.callLater(function () {
            const tab = host.currentTab()
            if (tab)
                tab.forceActiveFocus()
        })
    }

    function focusWhenVisible(item) {
        Qt.callLater(function () {
            if (item.visible)
                item.forceActiveFocus()
        })
    }

    // Mounts a cookie or TLS panel in its slot with the bindings every such
    // panel gets.
    function mount(panel, slot, recorderName) {
        if (!panel)
            return
        panel.parent = slot
        panel.anchors.fill = slot
        if (panel.timeline !== undefined)
            panel.timeline = Qt.binding(function () {
                return host.recorders[recorderName]
            })
    }

    // The recorders of the root context, once the controller has published them.
    readonly property QtObject recorders: QtObject {
        readonly property var cookie: typeof cookieTimeline !== "undefined" ? cookieTimeline : null
        readonly property var tls: typeof tlsCertificateTimeline !== "undefined" ? tlsCertificateTimeline : null
    }

    function toggleCookieTimeline() {
        if (kalvent.isBusy)
            return
        if (!config.deepCookiesCollectionEnabled) {
            view.cookieTimelineShown = false
            return
        }
        if (view.cookieTimelineShown) {
            view.cookieTimelineShown = false
            return
        }
        kalvent.isDualShown = false
        view.tlsCertificateTimelineShown = false
        closeWebArchive()
        closeAcquisitionInformation()
        view.cookieTimelineShown = true
    }

    function toggleTlsCertificateTimeline() {
        if (kalvent.isBusy)
            return
        if (!config.certificatesCollectionEnabled) {
            view.tlsCertificateTimelineShown = false
            return
        }
        if (view.tlsCertificateTimelineShown) {
            view.tlsCertificateTimelineShown = false
            return
        }
        kalvent.isDualShown = false
        view.cookieTimelineShown = false
        closeWebArchive()
        closeAcquisitionInformation()
        view.tlsCertificateTimelineShown = true
    }

    function toggleWebArchive() {
        if (kalvent.isBusy)
            return
        if (view.webArchiveShown) {
            closeWebArchive()
            return
        }
        kalvent.isDualShown = false
        view.cookieTimelineShown = false
        view.tlsCertificateTimelineShown = false
        closeAcquisitionInformation()
        closeArchiveComparison()
        view.webArchiveShown = true
        kalvent.userAction("User opened Web Archive", currentTab(), null)
        webArchivePanel.showCurrentPage(currentAddress(), true)
        focusWhenVisible(webArchivePanel)
    }

    function closeWebArchive() {
        if (kalvent.isBusy)
            return
        if (archiveModel && typeof archiveModel.cancel === "function")
            archiveModel.cancel()
        closeArchiveComparison()
        view.webArchiveShown = false
        focusCurrentTab()
    }

    function toggleAcquisitionInformation() {
        if (kalvent.isBusy)
            return
        if (view.acquisitionInformationShown) {
            closeAcquisitionInformation()
            return
        }
        kalvent.isDualShown = false
        view.cookieTimelineShown = false
        view.tlsCertificateTimelineShown = false
        closeWebArchive()
        view.acquisitionInformationShown = true
        kalvent.userAction("User opened Acquisition Information", currentTab(), null)
        acquisitionInformationPanel.refresh()
        focusWhenVisible(acquisitionInformationPanel)
    }

    function closeAcquisitionInformation() {
        if (kalvent.isBusy)
            return
        const wasShown = view.acquisitionInformationShown
        view.acquisitionInformationShown = false
        if (wasShown)
            focusCurrentTab()
    }

    function archiveComparisonView() {
        return view.webArchiveComparisonShown ? archiveReplayView.webEngineView : null
    }

    function snapshotDescription(provider, originalUrl, captureTimestampUtc, replayUrl) {
        return "Provider: " + provider + " | Original URL: " + originalUrl + " | Capture: " + captureTimestampUtc
                + " | Replay URL: " + replayUrl
    }

    function compareArchivedSnapshot(provider, originalUrl, captureTimestampUtc, replayUrl) {
        if (kalvent.isBusy)
            return
        const live = currentTab()
        if (!live || !replayUrl)
            return
        kalvent.isDualShown = false
        archiveReplayView.prepareSnapshot(provider, originalUrl, captureTimestampUtc, replayUrl)
        view.webArchiveComparisonShown = true
        view.webArchiveCollapsed = true
        view.webArchiveCompareRequestId += 1
        const request = view.webArchiveCompareRequestId
        const text = "User compared the current page with an archived snapshot | %1"
                       .arg(snapshotDescription(provider, originalUrl, captureTimestampUtc, replayUrl))
        // The replay's web view is on the main profile before its first request.
        Qt.callLater(function () {
            if (!view.webArchiveComparisonShown || view.webArchiveCompareRequestId !== request)
                return
            const replay = archiveReplayView.webEngineView
            if (!live || !replay)
                return
            replay.stop()
            kalvent.navigationChanged(replayUrl, false, provider + " | " + captureTimestampUtc, true)
            replay.url = replayUrl
            kalvent.userAction(text, live, replay)
            replay.forceActiveFocus()
        })
    }

    function expandWebArchivePanel() {
        view.webArchiveCollapsed = false
        focusWhenVisible(webArchivePanel)
    }

    function closeArchiveComparison() {
        if (kalvent.isBusy)
            return
        const wasShown = view.webArchiveComparisonShown
        view.webArchiveCompareRequestId += 1
        const replay = archiveReplayView.webEngineView
        if (replay) {
            replay.stop()
            replay.url = "about:blank"
        }
        archiveReplayView.clearSnapshotMetadata()
        view.webArchiveComparisonShown = false
        view.webArchiveCollapsed = false
        if (wasShown)
            Qt.callLater(function () {
                if (view.webArchiveShown && webArchivePanel.visible)
                    webArchivePanel.forceActiveFocus()
            })
    }

    function openSnapshot(provider, originalUrl, captureTimestampUtc, replayUrl) {
        closeArchiveComparison()
        const tab = currentTab()
        if (!tab || !replayUrl)
            return
        kalvent.userAction("User opened an archived snapshot | %1"
                           .arg(snapshotDescription(provider, originalUrl, captureTimestampUtc, replayUrl)), tab, null)
        kalvent.navigationChanged(replayUrl, false, provider + " | " + captureTimestampUtc, true)
        tab.url = replayUrl
    }

    function recordSearch(provider, url, fromDate, toDate) {
        kalvent.userAction("User searched %1 | %2".arg(provider).arg(
                               "Provider: " + provider + " | Original URL: " + url + " | From UTC: " + fromDate
                               + " | To UTC: " + toDate),
                           currentTab(), null)
    }

    function openSocialInfo() {
        if (!socialInfoEnabled)
            return
        if (socialModel.inspect(currentTab()))
            socialInfoDialog.open()
    }

    onCurrentViewChanged: {
        if (socialInfoDialog.visible || (socialModel && socialModel.busy)) {
            socialInfoDialog.close()
            if (socialModel)
                socialModel.cancel()
        }
    }
    onCookiePanelChanged: mount(cookiePanel, cookieSlot, "cookie")
    onTlsPanelChanged: mount(tlsPanel, tlsSlot, "tls")
    Component.onCompleted: {
        mount(cookiePanel, cookieSlot, "cookie")
        mount(tlsPanel, tlsSlot, "tls")
    }

    Connections {
        target: kalvent
        function onIsBusyChanged() {
            if (kalvent.isBusy && socialInfoDialog.visible)
                socialInfoDialog.close()
        }
    }

    Connections {
        target: host.cookiePanel
        ignoreUnknownSignals: true
        function onCloseRequested() {
            host.view.cookieTimelineShown = false
        }
    }

    Connections {
        target: host.tlsPanel
        ignoreUnknownSignals: true
        function onCloseRequested() {
            host.view.tlsCertificateTimelineShown = false
        }
    }

    // Above the web archive slot: its replay stays visible while hidden, and
    // would take the pointer's hover from the panels' cells and their tool tips.
    Item {
        id: cookieSlot
        objectName: "cookieTimelineSlot"
        anchors.fill: parent
        z: 1
        visible: host.cookieShown
    }

    Item {
        id: tlsSlot
        objectName: "tlsCertificateTimelineSlot"
        anchors.fill: parent
        z: 1
        visible: host.tlsShown
    }

    // The replay stays visible to the engine, only transparent and without
    // input when not shown: a page renderer that ends while its view is hidden
    // takes the program down (see WebBrowser).
    Item {
        id: webArchiveSlot
        objectName: "webArchiveSlot"
        anchors.fill: parent
        clip: true

        ArchiveComparisonView {
            id: archiveReplayView
            objectName: "archiveReplayView"
            shot: false
            anchors.fill: parent
            z: -1
            shown: host.view.webArchiveComparisonShown && host.view.webArchiveCollapsed
            opacity: shown ? 1 : 0
            enabled: shown && host.idle
            profileControl: host.profileControl
            contentTopInset: host.browser.webContentTopInset
            archivePanelCollapsed: host.view.webArchiveCollapsed
            expandAccessibleName: qsTranslate("Container", "Expand Web Archive")
            onCloseRequested: host.closeArchiveComparison()
            onExpandArchiveRequested: host.expandWebArchivePanel()
            onUrlChangeRequested: function (targetView) {
                host.view.changeURL(targetView, false)
            }
            onUserAgentChangeRequested: host.view.changeUserAgent(false)
        }

        WebArchivePanel {
            id: webArchivePanel
            objectName: "webArchivePanel"
            anchors.fill: parent
            visible: host.view.webArchiveShown && !host.view.webArchiveCollapsed
            enabled: visible && host.idle
            archiveModel: host.archiveModel
            datePickerParent: host.datePickerParent
            onCloseRequested: host.closeWebArchive()
            onCurrentPageRequested: showCurrentPage(host.currentAddress(), false)
            onSearchRequested: function (provider, url, fromDate, toDate) {
                host.recordSearch(provider, url, fromDate, toDate)
            }
            onSnapshotActivated: function (provider, originalUrl, captureTimestampUtc, replayUrl) {
                host.openSnapshot(provider, originalUrl, captureTimestampUtc, replayUrl)
            }
            onSnapshotCompareRequested: function (provider, originalUrl, captureTimestampUtc, replayUrl) {
                host.compareArchivedSnapshot(provider, originalUrl, captureTimestampUtc, replayUrl)
            }
        }
    }

    AcquisitionInformationPanel {
        id: acquisitionInformationPanel
        objectName: "acquisitionInformationPanel"
        anchors.fill: parent
        visible: host.view.acquisitionInformationShown
        enabled: visible && host.idle
        acquisitionInformationModel: kalvent.acquisitionInformationModel
        socialInfoEnabled: host.socialInfoEnabled
        onCloseRequested: host.closeAcquisitionInformation()
        onSocialInfoRequested: host.openSocialInfo()
    }

    SocialInfoDialog {
        id: socialInfoDialog
        socialInfoModel: host.socialModel
    }
}
