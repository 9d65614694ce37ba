import QtQml
import Quorvex.Test

// The browser configuration as the views see it ("config"): the switches of
// the start, the automatic test run and the four user agents.
ConfigurationStandInBase {
    property bool isVideoEnabled: false
    property bool isBatch: false
    property bool isAutoTestEnabled: false
    property var autoTestUrls: []
    property bool deepCookiesCollectionEnabled: true
    property bool certificatesCollectionEnabled: true
    property string defaultAgent: "Main/1"
    property string splitAgent: "Split/1"
    property string lastDefaultAgent: "Main/1"
    property string lastSplitAgent: "Split/1"
    property bool ask4Comment: true
    property bool isWeb: true
    property bool i2pEnabled: false

    function formatDisplayTime(dateTime) {
        return "2026-12-17 10:00:00 UTC"
    }
}
