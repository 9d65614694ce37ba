import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import "qrc:/AcquisitionTimelineDetails.js" as TimelineDetails
import "qrc:/TlsCertificateDetails.js" as CertificateDetails
import "AcquisitionTimelineLogic.js" as Logic
import "qrc:/RecordWords.js" as RecordWords

// The zoomable UTC timeline of an acquisition under review: its cookie,
// certificate, evidence and recording events as markers that merge into
// clusters, a table per cluster, the complete record of the selected event with
// its artifact, and the piece of the desktop recording around it. The parent
// sets only timelineModel; every other part reads and writes the state here.
Item {
    id: timeline
    objectName: "acquisitionTimeline"

    property var timelineModel: null

    property real acquisitionStartMs: 0
    property real acquisitionEndMs: 1
    property real visibleStartMs: 0
    property real visibleEndMs: 1
    readonly property real totalSpanMs: Math.max(1, acquisitionEndMs - acquisitionStartMs)
    readonly property real visibleSpanMs: Math.max(1, visibleEndMs - visibleStartMs)
    readonly property real minimumSpanMs: Math.min(totalSpanMs, 100)

    property var displayClusters: []
    property var tickMarks: []
    property int eventsInView: 0
    // The layout asked of the model and not yet answered; 0 for none.
    property int layoutRequest: 0
    readonly property real tickLabelWidth: Math.ceil(tickLabelMetrics.advanceWidth) + 8

    readonly property int titleFontSize: 15
    readonly property int sectionFontSize: 13
    readonly property int bodyFontSize: 12
    readonly property int secondaryFontSize: 11
    readonly property int badgeFontSize: 11

    property bool showCookies: true
    property bool showCertificates: true
    property bool showEvidence: true
    property bool showVideoEvents: true

    // Read again whenever the model announces a change of what they read.
    property int modelRevision: 0
    readonly property bool modelAvailable: modelRevision >= 0 && modelBoolean("available", false)
    readonly property bool cookieAvailable: modelRevision >= 0 && sourceAvailable("cookie")
    readonly property bool certificateAvailable: modelRevision >= 0 && sourceAvailable("certificate")
    readonly property bool evidenceAvailable: modelRevision >= 0 && sourceAvailable("evidence")
    readonly property bool videoEventsAvailable: modelRevision >= 0 && sourceAvailable("video")
    readonly property string modelErrorText: modelRevision >= 0 ? safeText(modelValue("error", "")) : ""

    property string expandedClusterId: ""
    property string expandedAnchorStableId: ""

    property string selectedStableId: ""
    property int selectedRow: -1
    property var selectedSummary: ({})
    property var selectedDetail: ({})
    property string selectedDetailText: ""
    property string selectedCopyText: ""
    property var selectedPreview: ({})
    property var selectedVideoClip: ({})
    property int previewRequestGeneration: 0
    property string actionMessage: ""

    readonly property bool hasSelection: selectedStableId !== ""
    readonly property bool selectedVideoAvailable: hasSelection && selectedVideoClip.available === true
                                                   && safeText(selectedVideoClip.filePath) !== ""
    readonly property string selectedPreviewKind: firstText([selectedPreview.previewKind,
                                                             selectedPreview.kind]).toLowerCase()
    readonly property bool selectedPreviewLoading: selectedPreview.loading === true
    readonly property bool selectedPreviewRecognized: selectedPreviewKind === "image" || selectedPreviewKind === "text"
                                                      || selectedPreviewKind === "video"
    readonly property bool selectedPreviewAvailable: selectedPreviewRecognized && selectedPreview.available !== false
                                                     && selectedPreviewIntegrity !== "mismatch"
                                                     && safeText(selectedPreview.error) === ""
    readonly property string selectedPreviewFileName: firstText([selectedPreview.displayName, selectedPreview.fileName,
                                                                 selectedDetail.displayName, selectedDetail.fileName,
                                                                 selectedSummary.secondary])
    readonly property string selectedPreviewError: safeText(selectedPreview.error,
                                                            qsTr("The artifact preview is unavailable."))
    readonly property string selectedPreviewText: firstText([selectedPreview.text, selectedPreview.previewText])
    readonly property string selectedPreviewSource: firstText([selectedPreview.dataUrl, selectedPreview.source,
                                                               selectedPreview.fileUrl, selectedPreview.filePath,
                                                               selectedPreview.previewSource])
    readonly property bool selectedPreviewTruncated: selectedPreview.truncated === true
                                                     || selectedPreview.previewTruncated === true
    readonly property string selectedPreviewIntegrity: safeText(selectedPreview.integrity).toLowerCase()

    // The parts that the functions below reach.
    readonly property Item timelineAxis: axisPanel.axis
    readonly property real axisWidth: timelineAxis ? timelineAxis.width : 0

    function modelValue(name, fallback) {
        if (!timelineModel)
            return fallback
        try {
            const value = timelineModel[name]
            return value === undefined || value === null ? fallback : value
        } catch (error) {
            return fallback
        }
    }

    function modelBoolean(name, fallback) {
        return Boolean(modelValue(name, fallback))
    }

    function sourceAvailable(source) {
        const coverage = modelValue("sourceCoverage", ({}))
        const entry = coverage ? coverage[source] : undefined
        return entry !== undefined && entry !== null && entry.available === true
    }

    function safeText(value, fallback) {
        const otherwise = fallback === undefined || fallback === null ? "" : String(fallback)
        if (value === undefined || value === null)
            return otherwise
        const text = String(value)
        return text === "" ? otherwise : text
    }

    function safeNumber(value, fallback) {
        return Logic.finiteOr(value, fallback)
    }

    function firstText(values) {
        for (let i = 0; i < values.length; ++i) {
            const text = safeText(values[i])
            if (text !== "")
                return text
        }
        return ""
    }

    function initializeRange() {
        let start = safeNumber(modelValue("acquisitionStartUtcMs", 0), 0)
        let end = safeNumber(modelValue("acquisitionEndUtcMs", 0), 0)
        if (start <= 0 || end <= start) {
            const now = Date.now()
            if (start <= 0)
                start = now - 1000
            if (end <= start)
                end = start + 1000
        }
        acquisitionStartMs = start
        visibleStartMs = start
        acquisitionEndMs = end
        visibleEndMs = end
        expandedClusterId = ""
        expandedAnchorStableId = ""
        clearSelection()
        scheduleRebuild()
    }

    function fitAll() {
        visibleStartMs = acquisitionStartMs
        visibleEndMs = acquisitionEndMs
        scheduleRebuild()
    }

    function setVisibleWindow(start, end) {
        const window = Logic.clampedWindow(start, end, acquisitionStartMs, acquisitionEndMs, minimumSpanMs)
        visibleStartMs = window.start
        visibleEndMs = window.end
        scheduleRebuild()
    }

    function zoomAt(position, multiplier) {
        const window = Logic.zoomedWindow(position, axisWidth, multiplier, visibleStartMs, visibleSpanMs, totalSpanMs,
                                          minimumSpanMs)
        if (window)
            setVisibleWindow(window.start, window.end)
    }

    function panByPixels(delta) {
        if (axisWidth <= 1 || visibleSpanMs >= totalSpanMs)
            return
        const shift = Logic.panDelta(delta, axisWidth, visibleSpanMs, totalSpanMs)
        setVisibleWindow(visibleStartMs + shift, visibleEndMs + shift)
    }

    function zoomPosition() {
        return Logic.zoomPosition(totalSpanMs, minimumSpanMs, visibleSpanMs)
    }

    function setZoomPosition(position) {
        const span = Logic.spanAtZoomPosition(position, totalSpanMs, minimumSpanMs)
        const centre = visibleStartMs + visibleSpanMs / 2
        setVisibleWindow(centre - span / 2, centre + span / 2)
    }

    function iconSource(source, key) {
        return Logic.iconSource(source, key)
    }

    function sourceColor(source) {
        return Logic.sourceColor(source)
    }

    // An event's stored words in the interface's language: its type, its
    // browser side and, for a certificate, how its load ended.
    function subtypeLabel(source, subtype, subtypeText) {
        switch (safeText(source).toLowerCase()) {
        case "cookie":
            return RecordWords.cookieEvent(subtype)
        case "certificate":
            return RecordWords.certificateEvent(subtype)
        default:
            return safeText(subtypeText, safeText(subtype))
        }
    }

    function profileLabel(profile) {
        return safeText(profile) === "" ? "" : RecordWords.profile(profile)
    }

    // A certificate's load status, and a cookie change's cause after its domain
    // and path, in the interface's language.
    function secondaryLabel(source, secondary) {
        const parts = safeText(secondary).split(" \u00B7 ")
        switch (safeText(source).toLowerCase()) {
        case "certificate":
            return parts.map(part => RecordWords.loadStatus(part)).join(" \u00B7 ")
        case "cookie":
            if (/^[A-Z_+]+$/.test(parts[parts.length - 1]))
                parts[parts.length - 1] = RecordWords.changeCause(parts[parts.length - 1])
            return parts.join(" \u00B7 ")
        default:
            return safeText(secondary)
        }
    }

    function sourceLabel(source) {
        const name = safeText(source)
        switch (name.toLowerCase()) {
        case "cookie":
            return qsTr("Cookie")
        case "certificate":
            return qsTr("TLS certificate")
        case "evidence":
            return qsTr("Evidence")
        case "video":
            return qsTr("Video recording")
        default:
            return name !== "" ? name : qsTr("Event")
        }
    }

    function eventEnabled(event) {
        switch (safeText(event ? event.source : "").toLowerCase()) {
        case "cookie":
            return showCookies
        case "certificate":
            return showCertificates
        case "evidence":
            return showEvidence
        case "video":
            return showVideoEvents
        default:
            return false
        }
    }

    function eventTime(event) {
        return safeNumber(event ? event.timestampUtcMs : 0, 0)
    }

    function eventStableId(event) {
        return safeText(event ? event.stableId : "")
    }

    function timeToPixel(time) {
        return Logic.timeToPixel(time, visibleStartMs, visibleSpanMs, axisWidth)
    }

    // Whether the cluster holds the event; a cluster lists its events' rows.
    function clusterContains(cluster, stableId) {
        if (!cluster || !cluster.rows || stableId === "" || !timelineModel)
            return false
        const row = stableId === selectedStableId ? selectedRow : timelineModel.rowOf(stableId)
        return row >= 0 && cluster.rows.indexOf(row) >= 0
    }

    function enabledSources() {
        const sources = []
        if (showCookies)
            sources.push("cookie")
        if (showCertificates)
            sources.push("certificate")
        if (showEvidence)
            sources.push("evidence")
        if (showVideoEvents)
            sources.push("video")
        return sources
    }

    function scheduleRebuild() {
        if (expandedClusterId !== "")
            closeCluster()
        // A layout still under way is of a window or sources now gone.
        layoutRequest = 0
        rebuildTimer.restart()
    }

    // Asks the model for the markers of the window; they are laid out on its
    // worker and published by publishLayout, the ticks with them.
    function rebuildView() {
        closeCluster()
        layoutRequest = 0
        if (!timelineModel || !modelAvailable || axisWidth <= 1 || typeof timelineModel.requestLayout !== "function") {
            displayClusters = []
            tickMarks = []
            eventsInView = 0
            return
        }
        layoutRequest = timelineModel.requestLayout(visibleStartMs, visibleEndMs, axisWidth, enabledSources())
    }

    function publishLayout(request, clusters, count) {
        if (request === 0 || request !== layoutRequest)
            return
        layoutRequest = 0
        eventsInView = count
        displayClusters = clusters
        const includeDate = visibleSpanMs > 86400000
        tickMarks = Logic.buildTicks(visibleStartMs, visibleEndMs, axisWidth, tickLabelWidth, timeToPixel,
                                     function (time) {
                                         return formatUtc(time, includeDate)
                                     })
    }

    function niceTickStep(span, target) {
        return Logic.niceTickStep(span, target)
    }

    function formatUtc(time, includeDate) {
        return Logic.formatUtc(time, includeDate, visibleSpanMs, qsTr("Unknown UTC"))
    }

    function clusterTimeText(cluster) {
        return Logic.clusterTimeText(cluster, time => formatUtc(time, true))
    }

    // The complete record of an event in the window's language: for the screen
    // with its values in their own direction, otherwise without the marks, as
    // COPY ALL copies it.
    function detailReport(detail, shown) {
        switch (safeText(detail.source).toLowerCase()) {
        case "cookie":
            return TimelineDetails.buildCookieDetails(detail, shown)
        case "certificate":
            return CertificateDetails.buildDetails(TimelineDetails.certificateAdapter(detail), shown)
        case "evidence":
            return TimelineDetails.buildEvidenceDetails(detail, shown)
        case "video":
            return TimelineDetails.buildVideoDetails(detail, shown)
        default:
            return TimelineDetails.buildGenericDetails(detail, shown)
        }
    }

    function selectEvent(summary) {
        if (!timelineModel || !summary)
            return
        const stableId = safeText(summary.stableId)
        if (stableId === "")
            return
        let detail = {}
        try {
            detail = timelineModel.detail(stableId) || {}
        } catch (error) {
            detail = {
                "detailAvailable": false,
                "detailError": String(error)
            }
        }
        let text = ""
        let copyText = ""
        if (detail.detailAvailable === false) {
            text = safeText(detail.detailError, qsTr("The complete source record is unavailable."))
            copyText = text
        } else {
            text = detailReport(detail, true)
            copyText = detailReport(detail, false)
        }
        let clip = {}
        if (typeof timelineModel.videoClip === "function") {
            try {
                clip = timelineModel.videoClip(stableId, 5000) || {}
            } catch (error) {
                clip = {
                    "available": false,
                    "error": String(error)
                }
            }
        }
        detailsPane.releaseDetailsEditor()
        selectedRow = timelineModel.rowOf ? timelineModel.rowOf(stableId) : -1
        selectedStableId = stableId
        selectedSummary = summary
        selectedDetail = detail
        selectedDetailText = text
        selectedCopyText = copyText
        selectedVideoClip = clip
        actionMessage = ""
        detailsPane.moveDetailsViewportToStart()
        schedulePreview(stableId, detail)
        detailsPane.recreateDetailsEditor(previewRequestGeneration)
    }

    function clearSelection() {
        if (eventVideoDialog.opened)
            eventVideoDialog.close()
        previewRequestGeneration += 1
        detailsPane.releaseDetailsEditor()
        detailsPane.releasePreviewEditor()
        releaseArtifactVideoPreview()
        selectedStableId = ""
        selectedRow = -1
        selectedSummary = {}
        selectedDetail = {}
        selectedDetailText = ""
        selectedCopyText = ""
        selectedPreview = {}
        selectedVideoClip = {}
        actionMessage = ""
    }

    function openCluster(cluster) {
        if (!cluster || !(cluster.count > 0))
            return
        if (cluster.count === 1) {
            selectEvent(cluster.firstEvent)
            expandedClusterId = ""
            expandedAnchorStableId = ""
            return
        }
        expandedAnchorStableId = eventStableId(cluster.firstEvent)
        expandedClusterId = safeText(cluster.clusterId)
    }

    function closeCluster() {
        expandedClusterId = ""
        expandedAnchorStableId = ""
    }

    function copyDetails() {
        const editor = detailsPane.detailsEditor
        if (!hasSelection || selectedDetailText === "" || !editor)
            return
        copyBuffer.text = selectedCopyText
        copyBuffer.selectAll()
        copyBuffer.copy()
        copyBuffer.text = ""
        editor.forceActiveFocus()
        editor.deselect()
        actionMessage = qsTr("Complete timeline event details copied to clipboard.")
        actionMessageTimer.restart()
    }

    function evidencePreviewHint(detail) {
        return Logic.evidencePreviewHint(detail)
    }

    function schedulePreview(stableId, detail) {
        previewRequestGeneration += 1
        const generation = previewRequestGeneration
        const hint = evidencePreviewHint(detail)
        detailsPane.releasePreviewEditor()
        releaseArtifactVideoPreview()
        if (!detail || safeText(detail.source).toLowerCase() !== "evidence") {
            selectedPreview = {}
            return
        }
        selectedPreview = hint === "" ? {} : {
                                            "previewKind": hint,
                                            "fileName": safeText(detail.fileName),
                                            "displayName": safeText(detail.displayName),
                                            "loading": true,
                                            "available": false
                                        }
        Qt.callLater(function () {
            answerPreview(stableId, detail, hint, generation)
        })
    }

    function previewStale(stableId, generation) {
        return generation !== previewRequestGeneration || stableId !== selectedStableId
    }

    // The deferred step of schedulePreview: the model's answer, completed.
    function answerPreview(stableId, detail, hint, generation) {
        if (previewStale(stableId, generation))
            return
        let answer = {}
        try {
            if (timelineModel && typeof timelineModel.preview === "function") {
                answer = timelineModel.preview(stableId) || {}
            } else if (hint !== "") {
                answer = {
                    "previewKind": hint,
                    "available": false,
                    "error": qsTr("The artifact preview provider is unavailable.")
                }
            }
            const answeredKind = firstText([answer.previewKind, answer.kind]).toLowerCase()
            if (hint === "video" && (answeredKind === "" || answeredKind === "none") && timelineModel
                    && typeof timelineModel.artifactVideo === "function")
                answer = timelineModel.artifactVideo(stableId) || answer
        } catch (error) {
            answer = {
                "previewKind": hint,
                "available": false,
                "error": safeText(String(error), qsTr("The artifact preview could not be loaded."))
            }
        }
        if (previewStale(stableId, generation))
            return
        const preview = Object.assign({}, answer)
        let kind = firstText([preview.previewKind, preview.kind, hint]).toLowerCase()
        if (kind === "none" && hint !== "" && safeText(preview.error) !== "")
            kind = hint
        if (kind !== "")
            preview.previewKind = kind
        if (safeText(preview.fileName) === "")
            preview.fileName = firstText([detail.fileName, selectedSummary.secondary])
        if (safeText(preview.displayName) === "")
            preview.displayName = firstText([detail.displayName, preview.fileName])
        preview.loading = false
        detailsPane.releasePreviewEditor()
        selectedPreview = preview
        detailsPane.movePreviewFlickToOrigin()
        detailsPane.recreatePreviewEditor(generation)
        syncArtifactVideoPreview(generation)
    }

    function releaseArtifactVideoPreview() {
        detailsPane.clearArtifactVideo()
    }

    function syncArtifactVideoPreview(generation) {
        if (generation !== undefined && generation !== previewRequestGeneration)
            return
        releaseArtifactVideoPreview()
        if (!visible || eventVideoDialog.opened || selectedPreviewKind !== "video" || !selectedPreviewAvailable
                || selectedPreviewSource === "")
            return
        detailsPane.loadArtifactVideo(selectedPreviewSource)
    }

    function openSelectedVideo() {
        if (!selectedVideoAvailable)
            return
        closeCluster()
        releaseArtifactVideoPreview()
        eventVideoDialog.open()
    }

    function formatDuration(ms) {
        return Logic.formatDuration(ms)
    }

    function videoContextDescription() {
        return Logic.videoContextDescription(selectedVideoClip, selectedSummary)
    }

    focus: true
    Keys.onPressed: event => {
                        const centre = axisWidth / 2
                        switch (event.key) {
                            case Qt.Key_Escape:
                            if (expandedClusterId !== "")
                                closeCluster()
                            else if (hasSelection)
                                clearSelection()
                            break
                            case Qt.Key_Plus:
                            case Qt.Key_Equal:
                            zoomAt(centre, 1.5)
                            break
                            case Qt.Key_Minus:
                            zoomAt(centre, 1 / 1.5)
                            break
                            case Qt.Key_Home:
                            fitAll()
                            break
                            case Qt.Key_Left:
                            panByPixels(axisWidth * 0.1)
                            break
                            case Qt.Key_Right:
                            panByPixels(-axisWidth * 0.1)
                            break
                            default:
                            event.accepted = false
                            return
                        }
                        event.accepted = true
                    }

    Component.onCompleted: initializeRange()
    onTimelineModelChanged: {
        modelRevision += 1
        if (eventVideoDialog.opened)
            eventVideoDialog.close()
        releaseArtifactVideoPreview()
        Qt.callLater(initializeRange)
    }
    onShowCookiesChanged: scheduleRebuild()
    onShowCertificatesChanged: scheduleRebuild()
    onShowEvidenceChanged: scheduleRebuild()
    onShowVideoEventsChanged: scheduleRebuild()
    onWidthChanged: scheduleRebuild()
    onVisibleChanged: {
        if (!visible) {
            closeCluster()
            if (eventVideoDialog.opened)
                eventVideoDialog.close()
            releaseArtifactVideoPreview()
        } else {
            Qt.callLater(function () {
                syncArtifactVideoPreview(previewRequestGeneration)
            })
        }
    }

    Connections {
        target: timeline.timelineModel
        ignoreUnknownSignals: true
        function onModelReset() {
            timeline.modelRevision += 1
            timeline.initializeRange()
        }
        function onAvailableChanged() {
            timeline.modelRevision += 1
            timeline.initializeRange()
        }
        function onRangeChanged() {
            timeline.initializeRange()
        }
        function onErrorChanged() {
            timeline.modelRevision += 1
        }
        function onCountChanged() {
            timeline.scheduleRebuild()
        }
        function onSourceCoverageChanged() {
            timeline.modelRevision += 1
            timeline.scheduleRebuild()
        }
        function onLayoutReady(request, clusters, count) {
            timeline.publishLayout(request, clusters, count)
        }
    }

    Timer {
        id: rebuildTimer
        interval: 0
        repeat: false
        onTriggered: timeline.rebuildView()
    }

    Timer {
        id: actionMessageTimer
        objectName: "actionMessageTimer"
        interval: 3200
        repeat: false
        onTriggered: timeline.actionMessage = ""
    }

    // COPY ALL copies the stored text through this hidden editor.
    TextEdit {
        id: copyBuffer
        visible: false
        textFormat: TextEdit.PlainText
    }

    TextMetrics {
        id: tickLabelMetrics
        font.family: "Consolas"
        font.pixelSize: timeline.bodyFontSize
        text: timeline.formatUtc(timeline.visibleStartMs, timeline.visibleSpanMs > 86400000)
    }

    component SourceToggle: Basic.Button {
        id: toggle

        required property string eventSource
        required property string label
        required property bool sourceAvailable

        checkable: true
        checked: true
        enabled: sourceAvailable
        focusPolicy: Qt.StrongFocus
        implicitHeight: 30
        implicitWidth: Math.max(132, implicitContentWidth + leftPadding + rightPadding)
        text: label
        Accessible.role: Accessible.CheckBox
        Accessible.name: label
        Accessible.description: !enabled ? qsTr("No events available for this source")
                                         : checked ? qsTr("Shown on timeline") : qsTr("Hidden from timeline")

        // A source without events says so, beside the toggle in the toggles'
        // row (after it as the row reads): below, it hid the title of the
        // panel that the toggles filter; above, the review's tabs.
        RRToolTip {
            id: unavailableTip
            objectName: "sourceUnavailableTip"
            text: qsTr("No events available for this source")
            x: toggle.mirrored ? -tipWidth - 6 : toggle.width + 6
            y: Math.round((toggle.height - tipHeight) / 2)
            visible: !toggle.enabled && unavailableTip.hoveredWhileDisabled
        }

        contentItem: Row {
            spacing: 7
            opacity: toggle.enabled ? 1 : 0.45

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 17
                height: 17
                source: timeline.iconSource(toggle.eventSource, "")
                sourceSize.width: 34
                sourceSize.height: 34
                fillMode: Image.PreserveAspectFit
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: toggle.label
                color: "#D8E5F7"
                font.pixelSize: timeline.bodyFontSize
                font.bold: toggle.checked
                textFormat: Text.PlainText
            }
        }
        background: Rectangle {
            radius: 7
            color: toggle.down ? "#1B2D48" : toggle.checked ? "#1A355A" : "#0A1628"
            border.width: toggle.visualFocus ? 2 : 1
            border.color: toggle.visualFocus ? "#9CB9DE" : toggle.checked ? timeline.sourceColor(toggle.eventSource)
                                                                            : "#315783"
        }
    }

    component SquareButton: WebToolButton {
        property string iconPath: ""
        property string helpText: ""

        source: iconPath
        implicitWidth: 30
        implicitHeight: 30
        opacity: enabled ? 1 : 0.45
        focusPolicy: Qt.StrongFocus
        ToolTip.text: helpText
        Accessible.role: Accessible.Button
        Accessible.name: helpText
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "#10213A"
        border.width: 1
        border.color: "#315783"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            objectName: "timelineToolbar"
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            spacing: 8

            SourceToggle {
                objectName: "cookieToggle"
                eventSource: "cookie"
                label: qsTr("Cookies")
                sourceAvailable: timeline.cookieAvailable
                checked: timeline.showCookies
                onClicked: timeline.showCookies = checked
            }
            SourceToggle {
                objectName: "certificateToggle"
                eventSource: "certificate"
                label: qsTr("TLS certificates")
                sourceAvailable: timeline.certificateAvailable
                checked: timeline.showCertificates
                onClicked: timeline.showCertificates = checked
            }
            SourceToggle {
                objectName: "evidenceToggle"
                eventSource: "evidence"
                label: qsTr("Evidence")
                sourceAvailable: timeline.evidenceAvailable
                checked: timeline.showEvidence
                onClicked: timeline.showEvidence = checked
            }
            SourceToggle {
                objectName: "videoToggle"
                eventSource: "video"
                label: qsTr("Video")
                sourceAvailable: timeline.videoEventsAvailable
                checked: timeline.showVideoEvents
                onClicked: timeline.showVideoEvents = checked
            }
            Text {
                id: gestureHint
                objectName: "gestureHint"
                Layout.fillWidth: true
                // As high as the row: two lines fit, and the row keeps its height.
                Layout.preferredHeight: 32
                text: qsTr("wheel to zoom · drag to pan")
                color: "#8AA0BF"
                font.pixelSize: timeline.bodyFontSize
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                // A longer language's hint takes a second line before it is cut.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                lineHeight: 0.9
                elide: Text.ElideRight

                // Cut in a narrow window: whole in its tool tip.
                HoverHandler {
                    id: gestureHintHover
                }
                RRToolTip {
                    objectName: "gestureHintTip"
                    text: gestureHint.text
                    below: true
                    visible: gestureHintHover.hovered && gestureHint.truncated
                }
            }
            SquareButton {
                objectName: "zoomOutButton"
                iconPath: "qrc:/svg/zoom_out.svg"
                helpText: qsTr("Zoom out")
                disabledToolTipText: qsTr("The whole acquisition is in view.")
                enabled: timeline.visibleSpanMs < timeline.totalSpanMs
                onClicked: timeline.zoomAt(timeline.axisWidth / 2, 1 / 1.5)
            }
            Basic.Slider {
                id: zoomSlider
                objectName: "zoomSlider"
                Layout.preferredWidth: 120
                from: 0
                to: 1
                stepSize: 0.01
                value: timeline.visibleSpanMs > 0 ? timeline.zoomPosition() : 0
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("Timeline zoom")
                Accessible.description: qsTr("Higher values show a shorter time span")
                onMoved: timeline.setZoomPosition(value)

                background: Item {
                    x: zoomSlider.leftPadding
                    y: zoomSlider.topPadding
                    width: zoomSlider.availableWidth
                    height: zoomSlider.availableHeight

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 4
                        radius: 2
                        color: "#203957"
                    }
                    // The filled part runs from the bar's start, its right when mirrored.
                    Rectangle {
                        objectName: "zoomSliderFill"
                        anchors.verticalCenter: parent.verticalCenter
                        x: zoomSlider.mirrored ? parent.width - width : 0
                        width: zoomSlider.position * parent.width
                        height: 4
                        radius: 2
                        color: "#7FA2D0"
                    }
                }
                handle: Rectangle {
                    x: zoomSlider.leftPadding + zoomSlider.visualPosition * (zoomSlider.availableWidth - width)
                    y: zoomSlider.topPadding + (zoomSlider.availableHeight - height) / 2
                    width: 14
                    height: 14
                    radius: 7
                    color: zoomSlider.pressed ? "#EAF2FF" : "#9CB9DE"
                    border.color: "#315783"
                    border.width: zoomSlider.visualFocus ? 2 : 1
                }
            }
            SquareButton {
                objectName: "zoomInButton"
                iconPath: "qrc:/svg/zoom_in.svg"
                helpText: qsTr("Zoom in")
                disabledToolTipText: qsTr("The timeline shows its shortest time span.")
                enabled: timeline.visibleSpanMs > timeline.minimumSpanMs
                onClicked: timeline.zoomAt(timeline.axisWidth / 2, 1.5)
            }
            SquareButton {
                objectName: "fitButton"
                iconPath: "qrc:/svg/fit.svg"
                helpText: qsTr("Fit the complete acquisition")
                onClicked: timeline.fitAll()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            TimelineAxisPanel {
                id: axisPanel
                view: timeline
                Layout.fillWidth: true
                Layout.minimumHeight: 190
                Layout.preferredHeight: 190
                Layout.maximumHeight: 190
            }
            TimelineDetailsPane {
                id: detailsPane
                view: timeline
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
            }
        }
    }

    TimelineVideoDialog {
        id: eventVideoDialog
        view: timeline
    }
}
