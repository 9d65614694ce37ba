import QtQuick

// Follow-live and the unseen counter of a live timeline panel over its list:
// new rows are scrolled into view while following; while paused, rows that
// pass the filters are counted. Scroll requests run once the current event
// processing has finished, merged within one cycle.
QtObject {
    id: follow

    required property ListView list
    property bool followLive: true
    property int unseenEventCount: 0
    // The list's row count last seen (the baseline).
    property int previousFilteredCount: 0

    function handleCountChange() {
        const count = list.count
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
        if (list.count > 0)
            list.positionViewAtEnd()
    }

    function scrollWhenFollowing() {
        if (followLive)
            scrollToLatest()
    }

    function finishFilterChange() {
        previousFilteredCount = list.count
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
        previousFilteredCount = list.count
        if (resetCounter)
            unseenEventCount = 0
        Qt.callLater(scrollWhenFollowing)
    }

    function cleared() {
        unseenEventCount = 0
        previousFilteredCount = 0
    }

    property Connections countWatch: Connections {
        target: follow.list
        function onCountChanged() {
            follow.handleCountChange()
        }
    }
}
