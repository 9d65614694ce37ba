import QtQuick

// Progress of an autoscroll capture over the chain-of-custody box: content
// height, source length and images taken, the comment expander and the
// loading spinners, with a STOP that cancels the run once.
AcquisitionProgressPanel {
    id: progress
    objectName: "pageShotProgress"

    property bool stopping: false
    readonly property var engine: kalvent.forensics

    function ratio(value, maximum) {
        return maximum > 0 ? value / maximum : 0
    }

    title: qsTr("Capturing page evidence")
    detailText: {
        const parts = []
        if (!kalvent.debug) {
            if (engine.doScreenshots || (!engine.doSource && !engine.doExpand))
                parts.push(qsTr("Content height: %1 pixels").arg(engine.pageShotContentLength))
            if (engine.doSource)
                parts.push(qsTr("Source Length:") + " " + engine.pageShotSourceLength)
        }
        if (engine.doScreenshots)
            parts.push(qsTr("Images Taken:") + " " + engine.imagesTaken
                       + (engine.rendererCrashed ? " " + qsTr("(stopped)") : ""))
        return parts.join("   |   ")
    }
    secondaryText: {
        const parts = []
        if (engine.doExpand)
            parts.push(qsTr("Expanding comments"))
        if (engine.contentLoadingSpinners > 0)
            parts.push(qsTr("Waiting for content to load: %1 active spinners").arg(engine.contentLoadingSpinners))
        return parts.join("   |   ")
    }
    loaderSource: kalvent.loader
    acquisitionInformationModel: kalvent.acquisitionInformationModel
    progressVisible: true
    progressValue: ratio(engine.pageShotRetries, engine.pageShotRetriesMax)
    secondaryProgressVisible: engine.doExpand
    secondaryProgressValue: ratio(engine.expanderRetries, engine.expanderRetriesMax)
    stopVisible: true
    stopEnabled: !stopping
    stopText: stopping ? qsTr("STOPPING...") : qsTr("STOP")
    onStopRequested: {
        if (stopping)
            return
        stopping = true
        kalvent.userAction("Autoscroll interrupted by the user", null, null)
        kalvent.forensics.pageShotCancelled = true
    }
}
