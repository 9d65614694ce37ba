import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// RESOURCES: the captured exchanges (RR) or the application HAR, chosen in the
// header when both exist, with one search text for both. The HAR is loaded
// only when its view is shown.
ColumnLayout {
    id: resTab

    readonly property bool rrAvailable: !!kalvent.rrModel && kalvent.rrModel.sourceRowCount > 0
    readonly property bool harRequested: !!kalvent.reviewAcquisition && kalvent.reviewAcquisition.doApplicationNetworkHar
    readonly property bool harAvailable: kalvent.applicationNetworkHarAvailable
    readonly property bool harChoiceVisible: harRequested || harAvailable
    readonly property string resourceViewTitle: rrAvailable && !harAvailable
                                                ? qsTr("Network resource view (RR)")
                                                : harAvailable && !rrAvailable ? qsTr("Network resource view (HAR)")
                                                                               : qsTr("Network resource view")
    readonly property alias search: resourceSearch
    readonly property alias selector: resourceViewSelector
    readonly property alias rrView: rrRaw
    readonly property alias harView: harReview

    spacing: 5
    // A choice in the selector holds until the captured exchanges come or go.
    onRrAvailableChanged: resourceViewSelector.currentIndex = rrAvailable ? 0 : 1

    // A layout of its own, not one nested in the page's: Qt 6.4 left a nested
    // row as it was laid out while the tab was hidden (the title under the
    // RR/HAR switch, which showed as the exchanges came) once the tab showed.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 30
        Layout.maximumHeight: 30
        visible: resTab.rrAvailable || resTab.harChoiceVisible

        RowLayout {
            objectName: "resourceHeader"
            anchors.fill: parent
            spacing: 8

            KalventText {
                objectName: "resourceViewTitle"
                text: resTab.resourceViewTitle
                font.pointSize: 9
                color: window.reviewText
                elide: Text.ElideNone
                Layout.alignment: Qt.AlignVCenter
            }

            KalventText {
                objectName: "resourceLoading"
                visible: !!kalvent.rrModel && kalvent.rrModel.loading
                text: qsTr("Loading captured exchanges: %1").arg(kalvent.rrModel ? kalvent.rrModel.sourceRowCount : 0)
                font.pointSize: 9
                color: window.reviewMutedText
                elide: Text.ElideNone
                Layout.alignment: Qt.AlignVCenter
            }

            TabBar {
                id: resourceViewSelector
                objectName: "resourceViewSelector"
                Layout.preferredWidth: 184
                Layout.preferredHeight: 30
                visible: resTab.rrAvailable && resTab.harAvailable
                currentIndex: resTab.rrAvailable ? 0 : 1
                background: Item {}

                CustomTabButton {
                    objectName: "resourceRrButton"
                    text: qsTr("RR")
                    fixedTabWidth: 90
                    font.pointSize: 8
                    enabled: resTab.rrAvailable
                }
                CustomTabButton {
                    objectName: "resourceHarButton"
                    text: qsTr("HAR")
                    fixedTabWidth: 90
                    font.pointSize: 8
                    enabled: resTab.harChoiceVisible
                }
            }

            Rectangle {
                objectName: "resourceSearchBox"
                // Wide enough for what the field says it searches, in any language.
                Layout.preferredWidth: Math.max(300, Math.ceil(searchedFields.advanceWidth) + resourceSearch.leftPadding
                                                + resourceSearch.rightPadding + 4)
                Layout.minimumWidth: 220
                Layout.preferredHeight: 30
                radius: 7
                color: window.reviewHeader
                border.width: 1
                border.color: resourceSearch.activeFocus ? window.reviewAccent : window.reviewBorder

                TextField {
                    id: resourceSearch
                    objectName: "resourceSearch"
                    anchors.fill: parent
                    anchors.margins: 1
                    // What the shown view's filter reads: the columns of its rows,
                    // never a request's or a response's headers or body.
                    placeholderText: resTab.harChoiceVisible && resourceViewSelector.currentIndex === 1
                                     ? qsTr("Search timestamp, method, URL, host, status or type")
                                     : qsTr("Search timestamp, method, status, MIME type, size or URL")
                    placeholderTextColor: window.reviewMutedText
                    color: window.reviewText
                    selectionColor: "#4A90E2"
                    selectedTextColor: "#EAF2FF"
                    font.pointSize: 9
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 0
                    bottomPadding: 0
                    background: null
                    enabled: resourceViewSelector.currentIndex === 1 ? resTab.harAvailable : resTab.rrAvailable
                }
                TextMetrics {
                    id: searchedFields
                    font: resourceSearch.font
                    text: resourceSearch.placeholderText
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }

    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: resTab.harChoiceVisible ? resourceViewSelector.currentIndex : 0

        RRRaw {
            id: rrRaw
            objectName: "rrRaw"
            visible: true
            filterText: resourceSearch.text
        }

        Item {
            id: harPage

            function loadWhenShown() {
                if (harPage.visible && resTab.harAvailable)
                    kalvent.loadApplicationNetworkHarForReview()
            }

            onVisibleChanged: loadWhenShown()
            Component.onCompleted: loadWhenShown()

            HarReview {
                id: harReview
                objectName: "harReview"
                anchors.fill: parent
                harModel: kalvent.harReviewModel
                filterText: resourceSearch.text
            }
        }
    }
}
