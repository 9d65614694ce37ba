import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Quorvex.Display 1.0
import "ReviewWindowLogic.js" as Logic

// The review window of one unpacked acquisition, read-only: a frameless window
// with the acquisition's id, time span and investigator in its title bar, a rail
// with the logo, SUPPORT and EXIT, and the tabs of the acquisition's type over
// their pages. It owns what the pages share: the palette, the file menu, the
// password dialog of secure downloads and its failure message. EXIT, closing
// and the case manager's request all end the review through the controller.
Window {
    id: window
    objectName: "evidenceReview"

    // A right-to-left interface language mirrors the window, its pop-ups included.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property color reviewBackground: "#06111F"
    readonly property color reviewPanel: "#10213A"
    readonly property color reviewSurface: "#071426"
    readonly property color reviewHeader: "#142A4B"
    readonly property color reviewBorder: "#315783"
    readonly property color reviewText: "#D8E5F7"
    readonly property color reviewMutedText: "#8AA0BF"
    readonly property color reviewAccent: "#F9C712"
    readonly property int reviewRailWidth: 57
    // The room beside the tab row: the content's margins, the rail and the gap
    // after it, and the pages' left margin.
    readonly property int reviewContentLeftMargin: 10
    readonly property int reviewContentRightMargin: 8
    readonly property int reviewRailSpacing: 10
    readonly property int reviewPagesLeftMargin: 10
    readonly property int reviewTabRowRoom: reviewContentLeftMargin + reviewContentRightMargin + reviewRailWidth
                                            + reviewRailSpacing + reviewPagesLeftMargin
    // The window opens as wide as every shown tab's label needs to stand whole
    // in the interface language, within the screen; made narrower, a cut label
    // shows whole in its tool tip.
    readonly property int openingWidth: Math.max(minimumWidth, Math.min(bar.neededRowWidth + reviewTabRowRoom,
                                                                         Math.min(Screen.width, Screen.desktopAvailableWidth)))
    readonly property int reviewRailButtonWidth: 72
    readonly property int reviewRailButtonCenterOffset: 5
    readonly property int reviewFrameRadius: visibility === Window.Maximized || visibility === Window.FullScreen ? 0 : 14

    readonly property var reviewedAcquisition: kalvent.reviewAcquisition
    readonly property int acquisitionType: reviewedAcquisition ? reviewedAcquisition.type : 0
    readonly property bool certificatesShown: Logic.tabShown(
                                                  bar.certificatesIndex, acquisitionType,
                                                  (reviewedAcquisition && reviewedAcquisition.doCertificates)
                                                  || (kalvent.tlsCertificateReviewModel
                                                      && kalvent.tlsCertificateReviewModel.artifactExists), false)
    readonly property bool cookiesShown: Logic.tabShown(
                                             bar.cookiesIndex, acquisitionType, false,
                                             (reviewedAcquisition && reviewedAcquisition.doDeepCookiesCollection)
                                             || (kalvent.cookieReviewModel && kalvent.cookieReviewModel.artifactExists))

    // The states of a web view's load, as the engine numbers them.
    readonly property int loadStarted: 0
    readonly property int loadSucceeded: 2

    function originalReviewFilePath(value) {
        return Logic.originalReviewFilePath(value, kalvent.reviewAcquisitionPath)
    }

    function applyReviewWebContentTheme(view) {
        if (view)
            view.runJavaScript(Logic.reviewThemeScript())
    }

    function unavailableReviewHtml(message) {
        return Logic.unavailableReviewHtml(message)
    }

    function isReviewVideoPath(filePath) {
        return Logic.isReviewVideoPath(filePath)
    }

    // Late reports of an earlier navigation are ignored.
    function trackReviewWebLoad(view, loadingInfo) {
        if (!view || !loadingInfo || loadingInfo.url.toString() !== view.url.toString())
            return
        view.successfulDownloadUrl = loadingInfo.status === loadSucceeded ? view.url.toString() : ""
    }

    // No engine download runs in the review; only the shown file, once loaded,
    // is saved, as a copy through the controller.
    function handleReviewWebDownload(download, view, sourcePath) {
        const current = view ? view.url.toString() : ""
        const path = sourcePath === undefined || sourcePath === null ? "" : String(sourcePath)
        const save = path !== "" && current !== "about:blank" && view.successfulDownloadUrl === current
                && download.url.toString() === current
        download.cancel()
        if (save)
            kalvent.saveFileAs(path)
    }

    function openSupport() {
        const component = Qt.createComponent("qrc:/Support.qml")
        if (component.status !== Component.Ready) {
            console.warn("Support page unavailable", component.errorString())
            return
        }
        const popup = component.createObject(window.contentItem, {
                                                 "title": qsTr("Open Support Ticket")
                                             })
        popup.closed.connect(() => popup.destroy())
        popup.open()
    }

    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    title: "QUORVEX"
    visible: true
    visibility: Window.Windowed
    width: openingWidth
    height: 700
    minimumWidth: 1100
    minimumHeight: 700

    // Set once the window closes: the previews stop without navigating.
    property bool closingReview: false

    onClosing: {
        closingReview = true
        secureDownloadPassword.close()
        secureDownloadExportMessage.close()
        summaryPage.preview.clearPreview()
    }

    Component.onCompleted: {
        // Kept from here on: the window is the user's to size.
        width = openingWidth
        kalvent.setWindow(window)
        kalvent.hideWindowFromTaskbar()
        if (reviewSealNotice.length > 0)
            sealNotice.open()
    }

    // The frame: its background (fill, border and corner glow) is drawn
    // through the rounded mask once and kept as a picture until the window
    // changes its size or state; the content, which its margins keep inside
    // the rounded corners, is drawn over it. Masking the content as well
    // would draw the whole window twice at every change of any part of it.
    Item {
        id: frame
        anchors.fill: parent

        Item {
            anchors.fill: parent
            layer.enabled: true

            Item {
                id: roundedBackground
                anchors.fill: parent
                layer.enabled: window.reviewFrameRadius > 0
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: roundedBackground.width
                        height: roundedBackground.height
                        radius: window.reviewFrameRadius
                    }
                }

                Rectangle {
                    id: frameFill
                    anchors.fill: parent
                    radius: window.reviewFrameRadius
                    color: window.reviewBackground
                    border.width: window.reviewFrameRadius > 0 ? 1 : 0
                    border.color: window.reviewBorder
                }
                CornerGlowBackground {
                    anchors.fill: parent
                    anchors.margins: frameFill.border.width
                    baseColor: window.reviewBackground
                    strength: 0.95
                }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: window.reviewContentLeftMargin
            anchors.topMargin: 6
            anchors.rightMargin: window.reviewContentRightMargin
            anchors.bottomMargin: 8
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 28
                Layout.rightMargin: 14
                spacing: 8

                WindowControls {
                    Layout.preferredWidth: 92
                    Layout.preferredHeight: 28
                    Layout.alignment: Qt.AlignVCenter
                    targetWindow: window
                    closeToolTipText: qsTr("Close review")
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    RowLayout {
                        anchors.fill: parent
                        spacing: 8

                        TitleCell {
                            text: qsTr("ACQ ID:") + " "
                            horizontalAlignment: Text.AlignRight
                        }
                        TitleCell {
                            objectName: "reviewAcquisitionId"
                            horizontalAlignment: Text.AlignLeft
                            text: session ? session.acquisitionId : ""
                            color: window.reviewAccent
                        }
                        TitleCell {
                            text: qsTr("ACQ TIME STAMP:")
                            horizontalAlignment: Text.AlignRight
                        }
                        TitleCell {
                            objectName: "reviewTimeStamp"
                            horizontalAlignment: Text.AlignLeft
                            text: timestamp
                            color: window.reviewAccent
                        }
                        TitleCell {
                            text: qsTr("USER:") + " "
                            horizontalAlignment: Text.AlignRight
                        }
                        TitleCell {
                            objectName: "reviewUser"
                            horizontalAlignment: Text.AlignLeft
                            text: session ? session.userName + " " + session.userSurname : ""
                            color: window.reviewAccent
                        }
                    }

                    // Above the labels: they take no pointer input.
                    MouseArea {
                        objectName: "reviewTitleDragArea"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        onPressed: window.startSystemMove()
                        onDoubleClicked: {
                            if (window.visibility === Window.Maximized)
                                window.showNormal()
                            else
                                window.showMaximized()
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: window.reviewRailSpacing

                ColumnLayout {
                    Layout.preferredWidth: window.reviewRailWidth
                    Layout.maximumWidth: window.reviewRailWidth
                    Layout.fillHeight: true
                    spacing: 10

                    Item {
                        Layout.preferredWidth: 57
                        Layout.preferredHeight: 50
                        Layout.topMargin: 6

                        Image {
                            objectName: "reviewLogo"
                            width: 57
                            height: 50
                            x: window.reviewRailButtonCenterOffset
                            fillMode: Image.Pad
                            sourceSize.height: 50
                            source: kalvent.logo
                        }
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                    RailCell {
                        visible: !QXV_VIEWER
                        CustomButton {
                            objectName: "supportButton"
                            width: window.reviewRailButtonWidth
                            height: parent.height
                            x: Math.round((parent.width - width) / 2) + window.reviewRailButtonCenterOffset
                            buttonText: qsTr("SUPPORT")
                            visualImageSource: "qrc:/svg/support"
                            size: 34
                            textPointSize: 9
                            includeTextInHover: true
                            onClicked: window.openSupport()
                        }
                    }
                    RailCell {
                        CustomButton {
                            objectName: "stopButton"
                            width: window.reviewRailButtonWidth
                            height: parent.height
                            x: Math.round((parent.width - width) / 2) + window.reviewRailButtonCenterOffset
                            buttonText: qsTr("EXIT")
                            visualImageSource: "qrc:/svg/exit"
                            size: 34
                            textPointSize: 9
                            includeTextInHover: true
                            enabled: !kalvent.isBusy
                            onClicked: kalvent.endSession(0)
                        }
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: window.reviewPagesLeftMargin
                    Layout.topMargin: 2
                    columns: 1
                    rows: 2
                    rowSpacing: 4

                    TabBar {
                        id: bar
                        objectName: "reviewTabBar"

                        readonly property int summaryIndex: 0
                        readonly property int timelineIndex: 1
                        readonly property int evidenceIndex: 2
                        readonly property int videoIndex: 3
                        readonly property int screenshotsIndex: 4
                        readonly property int reportIndex: 5
                        readonly property int cocIndex: 6
                        readonly property int downloadsIndex: 7
                        readonly property int resourcesIndex: 8
                        readonly property int certificatesIndex: 9
                        readonly property int cookiesIndex: 10
                        readonly property int emailsIndex: 11
                        readonly property int reviewTabWidth: 85
                        readonly property real reviewTabFontPointSize: 7.5
                        // Room on both sides of a label.
                        readonly property int reviewTabLabelMargin: 14
                        readonly property var neededWidths: {
                            const needed = []
                            for (let i = 0; i < contentChildren.length; ++i)
                                needed.push(contentChildren[i].neededWidth === undefined
                                            ? 0 : contentChildren[i].neededWidth)
                            return needed
                        }
                        readonly property var tabWidths: Logic.reviewTabWidths(neededWidths, width, spacing)
                        // The row's width with every shown label whole.
                        readonly property int neededRowWidth: Logic.reviewTabRowWidth(neededWidths, spacing)
                        // What the tabs need, not what they were given: the tabs'
                        // widths follow the bar's, which the layout takes from this.
                        implicitWidth: neededRowWidth + leftPadding + rightPadding

                        Layout.fillWidth: true
                        Layout.preferredHeight: 32
                        spacing: 5
                        clip: true
                        currentIndex: 0
                        background: Rectangle {
                            color: "transparent"
                            radius: 5
                        }

                        // Only the screenshot list reacts; every other tab keeps the keys to itself.
                        Keys.onPressed: event => {
                                            if (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
                                                return
                                            event.accepted = true
                                            if (bar.currentIndex === bar.screenshotsIndex
                                                && typeof screenshotsPage.moveSelection === "function")
                                                screenshotsPage.moveSelection(event.key === Qt.Key_Down ? 1 : -1)
                                        }

                        ReviewTab {
                            objectName: "summaryTabButton"
                            text: qsTr("SUMMARY")
                        }
                        ReviewTab {
                            objectName: "timelineTabButton"
                            text: qsTr("TIMELINE")
                        }
                        ReviewTab {
                            objectName: "evidenceTabButton"
                            text: qsTr("EVIDENCES")
                        }
                        ReviewTab {
                            objectName: "videoTabButton"
                            text: qsTr("VIDEO")
                        }
                        ReviewTab {
                            objectName: "screenshotsTabButton"
                            text: qsTr("SCREENSHOTS")
                        }
                        ReviewTab {
                            objectName: "reportTabButton"
                            text: qsTr("REPORT")
                        }
                        ReviewTab {
                            objectName: "cocTabButton"
                            text: qsTr("COC")
                        }
                        ReviewTab {
                            objectName: "downloadsTabButton"
                            text: qsTr("DOWNLOADS")
                            shown: Logic.tabShown(bar.downloadsIndex, window.acquisitionType, false, false)
                        }
                        ReviewTab {
                            objectName: "resourcesTabButton"
                            text: qsTr("RESOURCES")
                            shown: Logic.tabShown(bar.resourcesIndex, window.acquisitionType, false, false)
                        }
                        ReviewTab {
                            objectName: "certificatesTabButton"
                            text: qsTr("CERTIFICATES")
                            shown: window.certificatesShown
                        }
                        ReviewTab {
                            objectName: "cookiesTabButton"
                            text: qsTr("COOKIES")
                            shown: window.cookiesShown
                        }
                        ReviewTab {
                            objectName: "emailsTabButton"
                            text: qsTr("EMAILS")
                            shown: Logic.tabShown(bar.emailsIndex, window.acquisitionType, false, false)
                        }
                    }

                    StackLayout {
                        id: barPage
                        objectName: "reviewPages"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        currentIndex: bar.currentIndex
                        onCurrentIndexChanged: {
                            if (currentIndex === bar.summaryIndex)
                                summaryPage.tree.refreshView()
                            else if (currentIndex === bar.reportIndex && !reportImage.loaded)
                                reportImage.url = kalvent.reviewFileUrl(kalvent.report)
                            else if (currentIndex === bar.cocIndex && logView.url.toString() === "")
                                logView.url = kalvent.reviewFileUrl(logHtml)
                        }

                        ReviewSummaryPage {
                            id: summaryPage
                            objectName: "summaryPage"
                            active: bar.currentIndex === bar.summaryIndex
                        }
                        Item {
                            id: timelinePage
                            objectName: "timelinePage"

                            AcquisitionTimeline {
                                anchors.fill: parent
                                timelineModel: acquisitionTimelineModel
                            }
                        }
                        EvidenceBrowserPanel {
                            id: evidenceBrowser
                            objectName: "evidenceBrowserPanel"
                            reviewModel: kalvent.evidenceReviewModel
                            active: bar.currentIndex === bar.evidenceIndex
                            previewComponent: Component {
                                EvidenceFilePreview {
                                    file: evidenceBrowser.selectedFile
                                    reviewModel: evidenceBrowser.reviewModel
                                    active: evidenceBrowser.active
                                    onDownloadRequested: path => kalvent.saveFileAs(path)
                                    onOpenPdfRequested: fileUrl => kalvent.openFile(fileUrl)
                                }
                            }
                            onDownloadRequested: path => kalvent.saveFileAs(path)
                        }
                        ReviewVideoPage {
                            id: videoPage
                            objectName: "videoPage"
                        }
                        ReviewScreenshotsPage {
                            id: screenshotsPage
                            objectName: "screenshotsPage"
                        }
                        Item {
                            id: reportTab
                            objectName: "reportPage"

                            ReviewFrame {
                                anchors.fill: parent
                                anchors.margins: 10

                                // Loaded once, on the first visit; nothing in
                                // the report navigates.
                                ReviewDocumentView {
                                    id: reportImage
                                    objectName: "reportImage"
                                    property bool loaded: false
                                    anchors.fill: parent
                                    onNavigationRequested: request => {
                                                               if (loaded) {
                                                                   request.reject()
                                                                   return
                                                               }
                                                               loaded = true
                                                           }
                                    onPrintRequested: kalvent.openFile(url.toString())
                                }
                            }
                        }
                        Item {
                            id: logsTab
                            objectName: "cocPage"

                            ReviewFrame {
                                anchors.fill: parent
                                anchors.margins: 10

                                ReviewDocumentView {
                                    id: logView
                                    objectName: "logView"
                                    anchors.fill: parent
                                    savesOwnUrl: false
                                    downloadSourcePath: logHtml
                                    onLoadingChanged: loadingInfo => {
                                                          if (loadingInfo.status === window.loadSucceeded
                                                              && loadingInfo.url.toString() === url.toString())
                                                              Logic.showCustodyPage(logView, DisplayValues,
                                                                                    logView.LayoutMirroring.enabled)
                                                      }
                                }
                            }
                        }
                        ReviewDownloadsPage {
                            id: downloadTab
                            objectName: "downloadsPage"
                        }
                        ReviewResourcesPage {
                            id: resourcesPage
                            objectName: "resourcesPage"
                        }
                        Item {
                            id: certificatesPage
                            objectName: "certificatesPage"

                            TlsCertificateReview {
                                anchors.fill: parent
                                reviewModel: kalvent.tlsCertificateReviewModel
                            }
                        }
                        Item {
                            id: cookiesPage
                            objectName: "cookiesPage"

                            CookieReview {
                                anchors.fill: parent
                                reviewModel: kalvent.cookieReviewModel
                            }
                        }
                        ReviewEmailsPage {
                            id: emailsPage
                            objectName: "emailsPage"
                        }
                    }
                }
            }
        }
    }

    FramelessResizeArea {
        z: 1000
        targetWindow: window
    }

    ReviewFileMenu {
        id: reviewFileMenu
        fileExists: path => kalvent.fileExist(path)
        canDownloadUnencrypted: path => kalvent.canDownloadUnencrypted(path)
        onDownloadRequested: path => kalvent.saveFileAs(path)
        // The place first: the password is asked once the controller took it.
        onUnencryptedDownloadRequested: path => {
                                            if (kalvent.canDownloadUnencrypted(path))
                                                kalvent.chooseUnencryptedDestination(path)
                                        }
    }

    SecureDownloadPassword {
        id: secureDownloadPassword
        objectName: "secureDownloadPassword"
        onConfirmed: (path, password) => kalvent.saveUnencryptedFileAs(path, password)
    }

    // An acquisition that its last integrity check found altered: said before
    // anything of it is looked at, with the files that differ.
    Message {
        id: sealNotice
        objectName: "reviewSealNotice"
        parent: Overlay.overlay
        title: qsTr("ACQUISITION ALTERED")
        message: reviewSealNotice
    }

    // What became of a download unencrypted: the file it wrote, or why it wrote none.
    Message {
        id: secureDownloadExportMessage
        objectName: "secureDownloadExportMessage"
        parent: Overlay.overlay

        function show(title, text) {
            secureDownloadExportMessage.title = title
            secureDownloadExportMessage.message = text
            secureDownloadExportMessage.open()
        }
    }

    Connections {
        target: kalvent
        function onSecureDownloadExportFailed(message) {
            secureDownloadExportMessage.show(qsTranslate("Kalvent", "Download failed"), message)
        }
        function onSecureDownloadWritten(message) {
            secureDownloadExportMessage.show(qsTranslate("Kalvent", "DOWNLOAD FINISHED"), message)
        }
        function onSecureDownloadPasswordRequested(path) {
            if (!window.closingReview)
                secureDownloadPassword.openForFile(path)
        }
        function onSecureDownloadPasswordRefused(path) {
            if (!window.closingReview)
                secureDownloadPassword.askAgain(path)
        }
    }

    // The title row's labels and values share the row by their lengths, so that
    // each is shown whole where the row has room; one cut shows whole in a tool tip.
    // A label of the title bar stands at its cell's end, its value at the
    // start of the next cell, in either direction: the room a wide bar has
    // stands after the value.
    component TitleCell: KalventText {
        id: titleCell
        Layout.fillWidth: true
        Layout.preferredWidth: implicitWidth
        Layout.preferredHeight: 28
        color: window.reviewText
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter

        HoverHandler {
            id: titleHover
        }

        RRToolTip {
            text: titleCell.text
            textFormat: Text.PlainText
            visible: titleHover.hovered && titleCell.truncated
        }
    }

    component RailCell: Item {
        Layout.preferredWidth: window.reviewRailWidth
        Layout.preferredHeight: 64
        Layout.bottomMargin: 30
    }

    // A label cut by the tab's fixed width shows whole in a tool tip.
    component ReviewTab: CustomTabButton {
        id: reviewTab
        property bool shown: true
        readonly property bool labelCut: contentItem && contentItem.truncated === true
        readonly property int neededWidth: shown ? Math.max(bar.reviewTabWidth, Math.ceil(contentItem.implicitWidth)
                                                            + bar.reviewTabLabelMargin) : 0
        visible: shown
        fixedTabWidth: shown && TabBar.index >= 0 && TabBar.index < bar.tabWidths.length ? bar.tabWidths[TabBar.index] : 0
        font.pointSize: bar.reviewTabFontPointSize

        RRToolTip {
            objectName: reviewTab.objectName + "ToolTip"
            anchorItem: reviewTab
            text: reviewTab.text
            textFormat: Text.PlainText
            visible: reviewTab.hovered && reviewTab.shown && reviewTab.labelCut
        }
    }
}
