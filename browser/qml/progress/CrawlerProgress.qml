import QtQuick

// Progress of a crawl: the page count (or "Crawling..." while a multipage site
// is followed), the current address and a STOP that cancels the crawl.
AcquisitionProgressPanel {
    objectName: "crawlerProgress"

    readonly property var crawler: kalvent.crawler

    title: crawler.isClicker ? qsTr("Crawling...") : qsTr("Crawling %1/%2").arg(crawler.current).arg(crawler.total)
    detailText: crawler.currentUrl
    loaderSource: kalvent.loader
    acquisitionInformationModel: kalvent.acquisitionInformationModel
    progressVisible: !crawler.isClicker
    progressValue: crawler.total > 0 ? crawler.current / crawler.total : 0
    secondaryProgressVisible: false
    stopVisible: true
    stopEnabled: !crawler.isCanceled
    stopText: crawler.isCanceled ? qsTr("STOPPING...") : qsTr("STOP")
    onStopRequested: {
        if (crawler.isCanceled)
            return
        kalvent.userAction("Crawler interrupted by the user", null, null)
        crawler.isCanceled = true
    }
}
