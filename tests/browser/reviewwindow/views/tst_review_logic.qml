import QtQuick
import QtTest
import "qrc:/EvidenceBrowserLogic.js" as Panel
import "qrc:/ReviewWindowLogic.js" as Window
import "qrc:/TextDirection.js" as TextDirection

// The decisions of the evidence browser and the review window that need no
// items: file types, display order, the first file, navigation keys, stored
// paths, video names and the tabs of each type.
TestCase {
    name: "ReviewLogic"

    function names(rows) {
        return rows.map(row => row.name)
    }

    function test_fileType_data() {
        return [
            {tag: "extension", row: {name: "photo.JPEG", kind: "image"}, type: "JPEG"},
            {tag: "no dot", row: {name: "README", kind: "text"}, type: "TEXT"},
            {tag: "ending in its dot", row: {name: "archive.", kind: "unsupported"}, type: "UNSUPPORTED"},
            {tag: "only a leading dot", row: {name: ".config", kind: "unsupported"}, type: "CONFIG"},
            {tag: "missing fields", row: {}, type: ""},
            {tag: "null row", row: null, type: ""}
        ]
    }

    function test_fileType(data) {
        compare(Panel.fileType(data.row), data.type)
    }

    function test_fileKeyAndName() {
        compare(Panel.fileKey({relativePath: "", path: "/a/b", url: "file:///a/b", name: "b"}), "/a/b")
        compare(Panel.fileKey({name: "b"}), "b")
        compare(Panel.fileKey({path: null, name: undefined}), "")
        compare(Panel.fileDisplayName({displayName: "", name: "x.txt"}), "x.txt")
        compare(Panel.fileDisplayName({displayName: "report.pdf", name: "stamp.pdf"}), "report.pdf")
    }

    // A file is listed under its stored name; the name it was downloaded under
    // stands beside it only where it differs, each name whole in its own order
    // (a name holding "%2" is not taken for the other's place).
    function test_fileNameWithOriginal_data() {
        const stored = "20261230-125215496UTC.bin"
        return [
            {tag: "no original", name: stored, original: "", shown: stored},
            {tag: "same name", name: stored, original: stored, shown: stored},
            {tag: "missing fields", name: undefined, original: null, shown: ""},
            {tag: "original beside", name: stored, original: "blob.bin",
             shown: stored + " (original name: blob.bin)"},
            {tag: "placeholders in names", name: "a%2.bin", original: "b%1.bin",
             shown: "a%2.bin (original name: b%1.bin)"}
        ]
    }

    function test_fileNameWithOriginal(data) {
        const shown = Window.fileNameWithOriginal(data.name, data.original)
        compare(TextDirection.withoutIsolates(shown), data.shown)
        if (data.original && data.original !== data.name)
            verify(shown.indexOf(TextDirection.leftToRight(data.original)) > 0, shown)
        compare(TextDirection.withoutIsolates(Panel.fileListedName({name: data.name, originalName: data.original})),
                data.shown)
    }

    // Equal types keep the model's order in both directions.
    function test_typeSortIsStable() {
        const rows = [{name: "b.TXT"}, {name: "a.png"}, {name: "c.txt"}, {name: "d.PNG"}]
        compare(names(Panel.sortedRows(rows, "type", true, false)), ["a.png", "d.PNG", "b.TXT", "c.txt"])
        compare(names(Panel.sortedRows(rows, "type", false, false)), ["b.TXT", "c.txt", "a.png", "d.PNG"])
        compare(names(rows), ["b.TXT", "a.png", "c.txt", "d.PNG"])
    }

    // A file without a known size is not zero bytes: it stays last, in model order.
    function test_sizeSortKeepsUnknownLast() {
        const rows = [{name: "gone", available: false, sizeBytes: 5}, {name: "ten", available: true, sizeBytes: 10},
                      {name: "negative", available: true, sizeBytes: -1}, {name: "zero", available: true, sizeBytes: 0},
                      {name: "text", available: true, sizeBytes: "7"}, {name: "two", available: true, sizeBytes: 2}]
        compare(names(Panel.sortedRows(rows, "sizeBytes", true, false)),
                ["zero", "two", "ten", "gone", "negative", "text"])
        compare(names(Panel.sortedRows(rows, "sizeBytes", false, false)),
                ["ten", "two", "zero", "gone", "negative", "text"])
    }

    function test_noColumnKeepsTheModelOrder() {
        const rows = [{uid: "E-2"}, {uid: "E-1"}, {uid: "E-3"}]
        compare(Panel.sortedRows(rows, "", true, true), rows)
        compare(Panel.sortedRows(rows, "uid", false, true).map(row => row.uid), ["E-3", "E-2", "E-1"])
    }

    function test_preferredFile_data() {
        return [
            {tag: "image before PDF and text", rows: [{kind: "text"}, {kind: "pdf"}, {kind: "image"}], index: 2},
            {tag: "video ranks as an image", rows: [{kind: "pdf"}, {kind: "video"}], index: 1},
            {tag: "available text before unavailable image",
             rows: [{kind: "image", available: false}, {kind: "text", available: true}], index: 1},
            {tag: "first of equal rank", rows: [{kind: "pdf"}, {kind: "PDF"}], index: 0},
            {tag: "only unavailable files",
             rows: [{kind: "text", available: false}, {kind: "image", available: false}], index: 1},
            {tag: "none", rows: [], index: -1}
        ]
    }

    function test_preferredFile(data) {
        compare(Panel.preferredIndex(data.rows), data.index)
    }

    function test_navigation_data() {
        return [
            {tag: "down from none", key: Qt.Key_Down, current: -1, target: 0},
            {tag: "up from none", key: Qt.Key_Up, current: -1, target: 0},
            {tag: "page down from none", key: Qt.Key_PageDown, current: -1, target: 3},
            {tag: "page down at the end", key: Qt.Key_PageDown, current: 9, target: 9},
            {tag: "up at the start", key: Qt.Key_Up, current: 0, target: 0},
            {tag: "end", key: Qt.Key_End, current: 2, target: 9},
            {tag: "home", key: Qt.Key_Home, current: 5, target: 0},
            {tag: "page up", key: Qt.Key_PageUp, current: 5, target: 1},
            {tag: "other key", key: Qt.Key_A, current: 5, target: -1}
        ]
    }

    function test_navigation(data) {
        compare(Panel.navigationTarget(data.key, data.current, 10, 4), data.target)
    }

    // Each stored value of the tip is one left-to-right run: a right-to-left
    // tip read a moment as "18:56:02.277 01-01-2027 UTC".
    function test_toolTip() {
        const moment = "2027-01-01 18:56:02.277 UTC"
        const ltr = value => "\u2066" + value + "\u2069"
        compare(Panel.evidenceToolTip({uid: "E-1", type: "لقطة شاشة", timeStamp: moment, domain: "d.test",
                                       url: "https://d.test/", comment: "one\r\ntwo\u2028three",
                                       commentAvailable: true}),
                [ltr("E-1"), "لقطة شاشة", ltr(moment), ltr("d.test"), ltr("https://d.test/"),
                 "Comment: one two three"].join("\n"))
        compare(Panel.evidenceToolTip({uid: "E-1", comment: "hidden", commentAvailable: false}), ltr("E-1") + "\n\n\n\n")
        compare(Panel.evidenceToolTip({uid: "E-1", comment: "   "}), ltr("E-1") + "\n\n\n\n")
    }

    function test_originalReviewFilePath_data() {
        return [
            {tag: "under the folder", value: "/Evidences/E/a.png", folder: "/c/A", path: "/c/A/Evidences/E/a.png"},
            {tag: "folder with a separator", value: "a.png", folder: "/c/A/", path: "/c/A/a.png"},
            {tag: "backslash start", value: "\\\\a.png", folder: "/c/A", path: "/c/A/a.png"},
            {tag: "separators only", value: "/\\/", folder: "/c/A", path: ""},
            {tag: "no folder", value: "a.png", folder: "", path: ""},
            {tag: "undefined", value: undefined, folder: "/c/A", path: ""},
            {tag: "parent step", value: "Evidences/../../x", folder: "/c/A", path: ""},
            {tag: "parent step alone", value: "..", folder: "/c/A", path: ""},
            {tag: "dots in a name", value: "a..b/..c", folder: "/c/A", path: "/c/A/a..b/..c"}
        ]
    }

    function test_originalReviewFilePath(data) {
        compare(Window.originalReviewFilePath(data.value, data.folder), data.path)
    }

    function test_isReviewVideoPath() {
        verify(Window.isReviewVideoPath("/a/Clip.MKV"))
        verify(Window.isReviewVideoPath("file:///a/b.webm"))
        verify(!Window.isReviewVideoPath("/a/clip.mp4.txt"))
        verify(!Window.isReviewVideoPath("/a/clip.avi"))
        verify(!Window.isReviewVideoPath(undefined))
    }

    function test_tabs() {
        const shown = (type, certificates, cookies) => {
            const tabs = []
            for (let index = 0; index < 12; ++index) {
                if (Window.tabShown(index, type, certificates, cookies))
                    tabs.push(index)
            }
            return tabs
        }
        compare(shown(3, true, true), [0, 1, 2, 3, 4, 5, 6])
        compare(shown(1, true, true), [0, 1, 2, 3, 4, 5, 6, 7, 8])
        compare(shown(2, true, true), [0, 1, 2, 3, 4, 5, 6, 7, 8, 11])
        compare(shown(0, false, true), [0, 1, 2, 3, 4, 5, 6, 7, 8, 10])
        compare(shown(0, true, false), [0, 1, 2, 3, 4, 5, 6, 7, 8, 9])
    }

    function test_unavailablePage() {
        const page = Window.unavailableReviewHtml("Missing")
        verify(page.startsWith("<!doctype html>"))
        verify(page.indexOf("<h1>Missing</h1>") > 0)
    }

    // A row with room gives every label its width; a full one cuts only the
    // wide labels, never one that fits its share; hidden tabs take nothing.
    function test_reviewTabWidths_data() {
        return [
            {tag: "room", needed: [85, 120, 90], available: 400, spacing: 5, widths: [85, 120, 90]},
            {tag: "exactly full", needed: [85, 120, 90], available: 305, spacing: 5, widths: [85, 120, 90]},
            {tag: "wide ones share", needed: [85, 200, 300], available: 400, spacing: 5, widths: [85, 152, 152]},
            {tag: "all cut", needed: [200, 200], available: 105, spacing: 5, widths: [50, 50]},
            {tag: "hidden tab", needed: [85, 0, 120], available: 210, spacing: 5, widths: [85, 0, 120]},
            {tag: "nothing shown", needed: [0, 0], available: 300, spacing: 5, widths: [0, 0]},
            {tag: "no width yet", needed: [85, 90], available: 0, spacing: 5, widths: [0, 0]}
        ]
    }

    function test_reviewTabWidths(data) {
        compare(Window.reviewTabWidths(data.needed, data.available, data.spacing), data.widths)
    }

    // The row's width with every label whole is the least at which none is
    // cut; hidden tabs take neither width nor spacing.
    function test_reviewTabRowWidth_data() {
        return [
            {tag: "three", needed: [85, 120, 90], width: 305},
            {tag: "hidden tabs", needed: [0, 85, 0, 120, 0], width: 210},
            {tag: "nothing shown", needed: [0, 0], width: 0}
        ]
    }

    function test_reviewTabRowWidth(data) {
        compare(Window.reviewTabRowWidth(data.needed, 5), data.width)
        compare(Window.reviewTabWidths(data.needed, data.width, 5), data.needed)
        if (data.width > 0)
            verify(Window.reviewTabWidths(data.needed, data.width - 1, 5).some((width, i) => width < data.needed[i]))
    }

    // Each value, line by line, in a left-to-right isolate; a label and its
    // colon stay outside; marks come off again whole.
    function test_isolatedValues_data() {
        const l = "\u2066", p = "\u2069"
        return [
            {tag: "encoded", report: "Path bytes (Base64): Lw==", shown: "Path bytes (Base64): " + l + "Lw==" + p},
            {tag: "percent encoded", report: "\u0627\u0644\u0642\u064a\u0645\u0629: %D8%B9%8A",
             shown: "\u0627\u0644\u0642\u064a\u0645\u0629: " + l + "%D8%B9%8A" + p},
            {tag: "value with a colon", report: "URL: https://a.test:8443/",
             shown: "URL: " + l + "https://a.test:8443/" + p},
            {tag: "block lines", report: "PEM:\n-----BEGIN-----\n\nAB==",
             shown: l + "PEM:" + p + "\n" + l + "-----BEGIN-----" + p + "\n\n" + l + "AB==" + p},
            {tag: "empty value", report: "Nonce: ", shown: "Nonce: "},
            {tag: "nothing", report: "", shown: ""}
        ]
    }

    function test_isolatedValues(data) {
        const shown = TextDirection.isolatedReport(data.report)
        compare(shown, data.shown)
        compare(TextDirection.withoutIsolates(shown), data.report)
    }
}
