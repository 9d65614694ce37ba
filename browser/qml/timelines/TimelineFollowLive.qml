import QtQuick

// Follow-live and the unseen counter of a live timeline panel over its list:
// new rows are scrolled into view while following; while paused, rows that
// pass the filters are counted. The count is the filtered model's, which
// changes with every row (the list signals its count only when it lays out).
// Scroll requests run once the current event processing has finished, merged
// within one cycle.
QtObject {
    id: follow

    required property ListView list
    required property var rows
    property bool followLive: true
    property int unseenEventCount: 0
    // The list's row count last seen (the baseline).
    property int previousFilteredCount: 0

    function handleCountChange() {
        const count = rows.count
        const delta = count - previousFilteredCount
        if (delta > 0) {
            if (followLive) {
                unseenEventCount = 0
                Qt.callLater(scrollToLatest)
            } else {
                unseenEventCount += delta
            }
        }
        previousFilteredCount = count
    }

    function scrollToLatest() {
        if (rows.count > 0)
            list.positionViewAtEnd()
    }

    function scrollWhenFollowing() {
        if (followLive)
            scrollToLatest()
    }

    function finishFilterChange() {
        previousFilteredCount = rows.count
        scrollWhenFollowing()
    }

    function resetAfterFilterChange() {
        unseenEventCount = 0
        Qt.callLater(finishFilterChange)
    }

    function toggle() {
        followLive = !followLive
        if (followLive) {
            unseenEventCount = 0
            Qt.callLater(scrollToLatest)
        }
    }

    // Showing the panel: the row count becomes the baseline; the cookie panel
    // also forgets the unseen rows.
    function show(resetCounter) {
        previousFilteredCount = rows.count
        if (resetCounter)
            unseenEventCount = 0
        Qt.callLater(scrollWhenFollowing)
    }

    function cleared() {
        unseenEventCount = 0
        previousFilteredCount = 0
    }

    property Connections countWatch: Connections {
        target: follow.rows
        function onCountChanged() {
            follow.handleCountChange()
        }
    }
}
