import QtQuick
import QtTest
import "qrc:/AcquisitionTimelineLogic.js" as Logic

// The timeline view's arithmetic without a window: the window and zoom, the
// clustering at 52 px, the tick steps and the time, duration and clip texts.
TestCase {
    name: "TimelineLogic"

    function test_formatDuration_data() {
        return [{ "tag": "five seconds", "ms": 5000, "text": "0:05.000" },
                { "tag": "fraction dropped", "ms": 2500.9, "text": "0:02.500" },
                { "tag": "minutes", "ms": 65432, "text": "1:05.432" },
                { "tag": "no hours", "ms": 3725004, "text": "62:05.004" },
                { "tag": "negative", "ms": -1, "text": "0:00.000" },
                { "tag": "text", "ms": "abc", "text": "0:00.000" },
                { "tag": "infinite", "ms": Infinity, "text": "0:00.000" },
                { "tag": "missing", "ms": undefined, "text": "0:00.000" }]
    }

    function test_formatDuration(data) {
        compare(Logic.formatDuration(data.ms), data.text)
    }

    function test_videoContextDescription_data() {
        const at = "2026-12-17T10:01:30.000Z"
        return [{ "tag": "one second in", "clip": { "clipStartMs": 0, "clipEndMs": 5000 },
                    "event": { "source": "evidence", "subtype": "STARTED", "timestampUtc": at },
                    "text": "0:05.000 around event · event " + at + " · clip 0:00.000–0:05.000 · estimated UTC alignment" },
                { "tag": "thirty seconds in", "clip": { "clipStartMs": 27500, "clipEndMs": 32500 },
                    "event": { "source": "cookie", "timestampUtc": at },
                    "text": "0:05.000 around event · event " + at + " · clip 0:27.500–0:32.500 · estimated UTC alignment" },
                { "tag": "start mark", "clip": { "clipStartMs": 0, "clipEndMs": 5000 },
                    "event": { "source": "Video", "subtype": "started", "timestampUtc": at },
                    "text": "first 0:05.000 of recording · event " + at + " · clip 0:00.000–0:05.000 · estimated UTC alignment" },
                { "tag": "end mark", "clip": { "clipStartMs": 55000, "clipEndMs": 60000 },
                    "event": { "source": "video", "subtype": "ENDED" },
                    "text": "last 0:05.000 of recording · event  · clip 0:55.000–1:00.000 · estimated UTC alignment" },
                { "tag": "short recording", "clip": { "clipStartMs": 0, "clipEndMs": 3200 },
                    "event": { "source": "video", "subtype": "PAUSED", "timestampUtc": at },
                    "text": "0:03.200 around event · event " + at + " · clip 0:00.000–0:03.200 · estimated UTC alignment" },
                { "tag": "nothing", "clip": undefined, "event": null,
                    "text": "0:00.000 around event · event  · clip 0:00.000–0:00.000 · estimated UTC alignment" }]
    }

    function test_videoContextDescription(data) {
        compare(Logic.videoContextDescription(data.clip, data.event), data.text)
    }

    function test_niceTickStep_data() {
        return [{ "tag": "ten seconds over six", "span": 10000, "target": 6, "step": 2000 },
                { "tag": "ninety days over two", "span": 90 * 86400000, "target": 2, "step": 2592000000 },
                { "tag": "one millisecond", "span": 1, "target": 2, "step": 1 },
                { "tag": "target below two", "span": 10000, "target": 0, "step": 5000 },
                { "tag": "exact step", "span": 30000, "target": 2, "step": 15000 },
                { "tag": "one hour over five", "span": 3600000, "target": 5, "step": 900000 }]
    }

    function test_niceTickStep(data) {
        compare(Logic.niceTickStep(data.span, data.target), data.step)
    }

    function test_formatUtc_data() {
        const t = Date.UTC(2024, 4, 1, 12, 34, 56, 789)
        return [{ "tag": "with the date", "time": t, "date": true, "span": 1, "text": "2024-05-01 12:34:56.789 UTC" },
                { "tag": "a minute", "time": t, "date": false, "span": 60000, "text": "12:34:56.789 UTC" },
                { "tag": "over a minute", "time": t, "date": false, "span": 60001, "text": "12:34:56 UTC" },
                { "tag": "a day", "time": t, "date": false, "span": 86400000, "text": "12:34:56 UTC" },
                { "tag": "epoch", "time": 0, "date": true, "span": 1, "text": "1970-01-01 00:00:00.000 UTC" },
                { "tag": "text", "time": "soon", "date": true, "span": 1, "text": "Unknown UTC" },
                { "tag": "out of range", "time": 9e15, "date": true, "span": 1, "text": "Unknown UTC" },
                { "tag": "missing", "time": undefined, "date": false, "span": 1, "text": "Unknown UTC" }]
    }

    function test_formatUtc(data) {
        compare(Logic.formatUtc(data.time, data.date, data.span, "Unknown UTC"), data.text)
    }

    // Each time of a cluster stays whole and in order in a right-to-left text.
    function test_clusterTimeText_data() {
        return [{ "tag": "one instant", "cluster": { "exactTimestamp": true, "startTime": 5, "endTime": 5 },
                    "text": "\u2066t5\u2069" },
                { "tag": "a span", "cluster": { "exactTimestamp": false, "startTime": 5, "endTime": 9 },
                    "text": "\u2066t5\u2069 — \u2066t9\u2069" },
                { "tag": "no cluster", "cluster": null, "text": "" }]
    }

    function test_clusterTimeText(data) {
        compare(Logic.clusterTimeText(data.cluster, time => "t" + time), data.text)
    }

    // A window past an end is shifted back with its span; the span is held
    // between the minimum and the range.
    function test_clampedWindow_data() {
        return [{ "tag": "inside", "start": 200, "end": 300, "window": [200, 300] },
                { "tag": "before the start", "start": -50, "end": 150, "window": [0, 200] },
                { "tag": "after the end", "start": 950, "end": 1150, "window": [800, 1000] },
                { "tag": "wider than the range", "start": -500, "end": 2000, "window": [0, 1000] },
                { "tag": "below the minimum", "start": 500, "end": 510, "window": [500, 600] },
                { "tag": "reversed", "start": 500, "end": 400, "window": [500, 600] }]
    }

    function test_clampedWindow(data) {
        const window = Logic.clampedWindow(data.start, data.end, 0, 1000, 100)
        compare([window.start, window.end], data.window)
    }

    function test_zoom() {
        // The instant under the pointer stays; the span stops at the minimum.
        const zoomed = Logic.zoomedWindow(250, 1000, 2, 0, 10000, 100000, 100)
        compare(zoomed.end - zoomed.start, 5000)
        compare(zoomed.start + 0.25 * 5000, 2500)
        compare(Logic.zoomedWindow(500, 1000, 1e9, 0, 10000, 100000, 100).end
                - Logic.zoomedWindow(500, 1000, 1e9, 0, 10000, 100000, 100).start, 100)
        compare(Logic.zoomedWindow(500, 1, 2, 0, 10000, 100000, 100), null)
        compare(Logic.zoomedWindow(500, 1000, 2, 0, 100, 100, 100), null)
        // Half way on the slider of 100 s is the geometric mean of 100 s and 100 ms.
        fuzzyCompare(Logic.spanAtZoomPosition(0.5, 100000, 100), Math.sqrt(100000 * 100), 1e-6)
        compare(Logic.zoomPosition(100000, 100, 100000), 0)
        compare(Logic.zoomPosition(100000, 100, 100), 1)
        compare(Logic.zoomPosition(100, 100, 100), 0)
        compare(Logic.panDelta(100, 1000, 100000, 100000), 0)
        compare(Logic.panDelta(100, 1000, 1000, 100000), -100)
        compare(Logic.timeToPixel(-5, 0, 100, 1000), 0)
        compare(Logic.timeToPixel(500, 0, 100, 1000), 1000)
    }

    function identity(value) {
        return value
    }

    function test_ticks() {
        const ticks = Logic.buildTicks(1234, 11234, 1000, 130, function (t) { return t - 1234 },
                                       function (t) { return "t" + t })
        compare(ticks.map(function (t) { return t.timestamp }), [2000, 4000, 6000, 8000, 10000])
        compare(ticks[0].label, "t2000")
        compare(Logic.buildTicks(0, 1e12, 1000, 130, identity, identity).length, 100)
    }

    function test_previewHint_data() {
        return [{ "tag": "screenshot beats the json ending",
                    "detail": { "source": "evidence", "subtype": "screenshot", "filePath": "/E/a.json" }, "hint": "image" },
                { "tag": "png name with no path",
                    "detail": { "source": "evidence", "fileName": "a.png", "filePath": "" }, "hint": "" },
                { "tag": "page source", "detail": { "source": "Evidence", "subtype": "PageSource" }, "hint": "text" },
                { "tag": "text ending", "detail": { "source": "evidence", "filePath": "/E/x.HTML" }, "hint": "text" },
                { "tag": "video ending", "detail": { "source": "evidence", "filePath": "/E/x.webm" }, "hint": "video" },
                { "tag": "other source", "detail": { "source": "cookie", "subtype": "screenshot" }, "hint": "" },
                { "tag": "no detail", "detail": null, "hint": "" }]
    }

    function test_previewHint(data) {
        compare(Logic.evidencePreviewHint(data.detail), data.hint)
    }

    function test_iconSource_data() {
        return [{ "tag": "cookie", "source": "Cookie", "key": "", "icon": "qrc:/svg/cookies.svg" },
                { "tag": "certificate", "source": "certificate", "key": "certificate-error",
                    "icon": "qrc:/svg/certificate.svg" },
                { "tag": "video end", "source": "video", "key": "video-end", "icon": "qrc:/svg/video_stop.svg" },
                { "tag": "video start", "source": "video", "key": "video-start", "icon": "qrc:/svg/video_play.svg" },
                { "tag": "download", "source": "evidence", "key": "download", "icon": "qrc:/svg/download.svg" },
                { "tag": "evidence video", "source": "evidence", "key": "video", "icon": "qrc:/svg/video_play.svg" },
                { "tag": "unknown", "source": undefined, "key": null, "icon": "qrc:/svg/page_snapshot.svg" }]
    }

    function test_iconSource(data) {
        compare(Logic.iconSource(data.source, data.key), data.icon)
    }
}
