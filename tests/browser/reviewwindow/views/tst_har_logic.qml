import QtQuick
import QtTest
import "qrc:/HarReviewLogic.js" as Har

// The HAR view's cell texts and waterfall bars.
TestCase {
    name: "HarLogic"

    function test_bytes_data() {
        return [
            // In the binary units of every shown size, each in its own isolate.
            {tag: "bytes", value: 1023, text: "\u20681023 B\u2069"},
            {tag: "rounded up to one KiB", value: 1023.6, text: "\u20681.0 KiB\u2069"},
            {tag: "one KiB", value: 1024, text: "\u20681.0 KiB\u2069"},
            {tag: "one MiB", value: 1048576, text: "\u20681.0 MiB\u2069"},
            {tag: "just below one MiB", value: 1048575, text: "\u20681024.0 KiB\u2069"},
            {tag: "one GiB", value: 1073741824, text: "\u20681.0 GiB\u2069"},
            {tag: "zero", value: 0, text: "\u20680 B\u2069"},
            {tag: "no size", value: -1, text: "Unknown"},
            {tag: "not a number", value: "x", text: "Unknown"},
            {tag: "infinite", value: Infinity, text: "Unknown"},
            {tag: "missing", value: undefined, text: "Unknown"}
        ]
    }

    function test_bytes(data) {
        compare(Har.formatBytes(data.value), data.text)
    }

    function test_duration_data() {
        return [
            {tag: "rounded to 1000 ms", value: 999.6, text: "1000 ms"},
            {tag: "seconds with two decimals", value: 1500, text: "1.50 s"},
            {tag: "just below ten seconds", value: 9999, text: "10.00 s"},
            {tag: "ten seconds", value: 10000, text: "10.0 s"},
            {tag: "negative", value: -3, text: "Unknown"},
            {tag: "null", value: null, text: "Unknown"}
        ]
    }

    function test_duration(data) {
        compare(Har.formatDuration(data.value), data.text)
    }

    function test_bar_data() {
        return [
            {tag: "at the right edge", start: 1, ratio: 0, x: 98, width: 2},
            {tag: "whole cell", start: 0, ratio: 1, x: 0, width: 100},
            {tag: "clamped", start: -2, ratio: 7, x: 0, width: 100},
            {tag: "not numbers", start: "a", ratio: NaN, x: 0, width: 2},
            {tag: "never past the edge", start: 0.9, ratio: 0.5, x: 88.2, width: 11.8}
        ]
    }

    function test_bar(data) {
        const bar = Har.barGeometry(data.start, data.ratio, 100)
        fuzzyCompare(bar.x, data.x, 0.001)
        fuzzyCompare(bar.width, data.width, 0.001)
    }

    function test_status_data() {
        return [
            {tag: "ok", status: 200, failed: false, text: "200", colour: "#81C784"},
            {tag: "redirect", status: 301, failed: false, text: "301", colour: "#FFD166"},
            {tag: "not found", status: 404, failed: true, text: "404", colour: "#FF8A80"},
            {tag: "no answer", status: 0, failed: true, text: "ERR", colour: "#FF8A80"},
            {tag: "negative", status: -1, failed: true, text: "ERR", colour: "#FF8A80"}
        ]
    }

    function test_status(data) {
        compare(Har.statusText(data.status), data.text)
        compare(Har.statusColour(data.status, data.failed), data.colour)
    }
}
