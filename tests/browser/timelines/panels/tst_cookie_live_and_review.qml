import QtQuick
import QtTest
import "qrc:/" as BrowserUi

// One cookie event, copied whole from the live panel while it is recorded and
// from the review's cookie tab over the file the recorder sealed: the two
// records are alike line by line, in English and in German. The review writes
// two more lines, the stored derivation and source layer of the event. A value
// the record does not hold (a previous value of an addition, the engine's own
// metadata that the web-engine layer cannot read) is "<unavailable>" in both; an
// empty previous value that was recorded is "<empty>" in both.
Item {
    id: root
    width: 1500
    height: 1000

    Component {
        id: panelComponent
        BrowserUi.CookieTimeline {
            width: 1400
            height: 900
            timeline: feed.cookies
        }
    }

    Component {
        id: reviewComponent
        BrowserUi.CookieReview {
            width: 1400
            height: 900
        }
    }

    TestCase {
        id: testCase
        name: "CookieLiveAndReview"
        when: windowShown

        function cleanup() {
            verify(feed.useCatalogue(""))
        }

        // The live records copied by COPY ALL of the pop-up, by sequence.
        function liveCopies(panel) {
            const copies = {}
            for (let i = 0; i < panel.timelineList.count; ++i) {
                panel.timelineList.positionViewAtIndex(i, 0)
                const row = panel.timelineList.itemAtIndex(i)
                verify(row, "row " + i)
                panel.openCookieDetails(row)
                tryCompare(panel.cookieDetailsDialog, "opened", true)
                panel.copyAllCookieDetails()
                copies[String(row.sequence)] = feed.clipboardText
                panel.cookieDetailsDialog.close()
                tryCompare(panel.cookieDetailsDialog, "opened", false)
            }
            return copies
        }

        // The review's records copied by COPY ALL, by sequence.
        function reviewCopies(review) {
            const copies = {}
            for (let i = 0; i < review.reviewModel.count; ++i) {
                review.list.currentIndex = i
                tryVerify(() => review.selectedRecord.sequenceText === review.reviewModel.get(i).sequenceText)
                compare(review.selectedRecord.detailAvailable, true, review.selectedRecord.detailError)
                review.copyAllDetails()
                copies[review.selectedRecord.sequenceText] = feed.clipboardText
            }
            return copies
        }

        // The value line of a block: the line after its label.
        function blockValue(lines, label) {
            const at = lines.indexOf(label + ":")
            verify(at >= 0, label + "\n" + lines.join("\n"))
            return lines[at + 1]
        }

        function test_sameRecord_data() {
            return [{tag: "English", language: ""}, {tag: "German", language: "de"}]
        }

        function test_sameRecord(data) {
            verify(feed.newCookieRecorder(2000, ["boot=1@snapshot.test"]))
            const panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            tryCompare(panel.timelineList, "count", 1)
            wait(0)
            feed.cookie("main", "add", "a=1@example.test")
            feed.cookie("main", "update", "a=2@example.test", "a=1@example.test")
            feed.cookie("split", "add", "e=@split.test")
            feed.cookie("split", "update", "e=x@split.test", "e=@split.test")
            feed.cookie("main", "remove", "a=2@example.test")
            tryCompare(panel.timelineList, "count", 6)

            verify(feed.useCatalogue(data.language))
            const unavailable = qsTranslate("CookieTimeline", "<unavailable>")
            const empty = qsTranslate("CookieTimeline", "<empty>")
            const label = function (text) {
                return qsTranslate("CookieDetailText", text)
            }
            const recorderHeading = label("RECORDER DETAILS")
            const reviewOnly = [label("Derivation") + ": ", label("Source signal layer") + ": "]
            if (data.language !== "")
                verify(unavailable !== "<unavailable>" && recorderHeading !== "RECORDER DETAILS", unavailable)

            const live = liveCopies(panel)
            const model = feed.sealedCookies()
            verify(model, "the sealed file opens in the review")
            const review = createTemporaryObject(reviewComponent, root, {"reviewModel": model})
            verify(review)
            tryCompare(review.reviewModel, "count", 6)
            const reviewed = reviewCopies(review)
            compare(Object.keys(reviewed).sort(), Object.keys(live).sort())

            const previous = []
            const sequences = Object.keys(live).sort((x, y) => Number(x) - Number(y))
            for (const sequence of sequences) {
                const liveLines = live[sequence].split("\n")
                const reviewLines = reviewed[sequence].split("\n")
                // The review's own two lines follow the recorder heading and its underline.
                const heading = reviewLines.indexOf(recorderHeading)
                verify(heading > 0, reviewed[sequence])
                for (let k = 0; k < reviewOnly.length; ++k)
                    verify(reviewLines[heading + 2 + k].startsWith(reviewOnly[k]), reviewLines[heading + 2 + k])
                reviewLines.splice(heading + 2, reviewOnly.length)
                for (let k = 0; k < Math.max(liveLines.length, reviewLines.length); ++k)
                    compare(reviewLines[k], liveLines[k], "event " + sequence + ", line " + (k + 1))

                // What the web-engine layer cannot read is not recorded, in either.
                for (const field of ["Effective secure", "Source port", "Created microseconds since Unix epoch",
                                     "Last update microseconds since Unix epoch", "Top-level site", "Site opaque"])
                    verify(liveLines.indexOf(label(field) + ": " + unavailable) >= 0, field + "\n" + live[sequence])
                previous.push(blockValue(liveLines, label("Previous value (full)")))
            }
            // The snapshot's cookie and an addition have no previous value, an
            // update has the value it replaced (an empty one for "e"), a removal none.
            compare(previous, [unavailable, unavailable, "1", unavailable, empty, unavailable])
        }
    }
}
