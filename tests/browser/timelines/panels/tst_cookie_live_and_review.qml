import QtQuick
import QtTest
import Quorvex.Display 1.0
import "qrc:/" as BrowserUi
import "qrc:/AcquisitionTimelineDetails.js" as TimelineDetails

// One cookie event, copied whole from the live panel while it is recorded, and
// from the review's cookie tab and its acquisition timeline over the file the
// recorder sealed: the three records are one text, line by line and to their
// last line feed, in English, German and Arabic (the timeline's had its ids
// and no last line feed). A value
// the record does not hold (a previous value of an addition, the engine's own
// metadata that the web-engine layer cannot read) or names among its
// "unavailableFields" (whatever stand-in it stores) is "<unavailable>" in both;
// an empty previous value that was recorded is "<empty>" in both. The words the
// recorder stores for how it derived the event stay in the JSON of both.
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

        // The live records copied by COPY ALL of the pop-up, by sequence, and
        // the stored cookies of their records.
        function liveCopies(panel, cookies) {
            const copies = {}
            for (let i = 0; i < panel.timelineList.count; ++i) {
                panel.timelineList.positionViewAtIndex(i, 0)
                const row = panel.timelineList.itemAtIndex(i)
                verify(row, "row " + i)
                panel.openCookieDetails(row)
                tryCompare(panel.cookieDetailsDialog, "opened", true)
                panel.copyAllCookieDetails()
                copies[String(row.sequence)] = feed.clipboardText
                cookies[String(row.sequence)] = JSON.parse(row.evidenceRecordJson).cookie
                panel.cookieDetailsDialog.close()
                tryCompare(panel.cookieDetailsDialog, "opened", false)
            }
            return copies
        }

        // The review's records as its COPY ALL copies each, by sequence: one
        // COPY ALL puts all of them on the clipboard, in the list's order.
        function reviewCopies(review) {
            const copies = {}
            const inOrder = []
            for (let i = 0; i < review.reviewModel.count; ++i) {
                review.list.currentIndex = i
                tryVerify(() => review.selectedRecord.sequenceText === review.reviewModel.get(i).sequenceText)
                compare(review.selectedRecord.detailAvailable, true, review.selectedRecord.detailError)
                copies[review.selectedRecord.sequenceText] = review.copyTextOf(review.selectedRecord)
                inOrder.push(copies[review.selectedRecord.sequenceText])
            }
            review.copyAllDetails()
            tryCompare(review, "copyingAll", false)
            compare(feed.clipboardText, inOrder.join("\n\n"))
            return copies
        }

        // The timeline's records of the cookie events as its COPY ALL copies
        // them (the report of the event without marks), by sequence.
        function timelineCopies(timeline) {
            const copies = {}
            const events = timeline.eventsInRange(0, 8640000000000000).filter(event => event.source === "cookie")
            for (const event of events) {
                const detail = timeline.detail(event.stableId)
                compare(detail.detailAvailable, true, detail.detailError)
                copies[String(detail.sequence)] = TimelineDetails.buildCookieDetails(detail, false)
            }
            return copies
        }

        // The value line of a block: the line after its label.
        function blockValue(lines, label) {
            const at = lines.indexOf(label + ":")
            verify(at >= 0, label + "\n" + lines.join("\n"))
            return lines[at + 1]
        }

        // The line of each field that a record may name unavailable: its
        // label, and whether it is a block (its value on the next line).
        readonly property var unavailableLines: ({
            "pathBytes": ["Path bytes (Base64)", false],
            "creationTime": ["Created", false],
            "lastAccessTime": ["Last access", false],
            "lastUpdateTime": ["Last update", false],
            "creationMicroseconds": ["Created microseconds since Unix epoch", false],
            "expirationMicroseconds": ["Expires microseconds since Unix epoch", false],
            "lastAccessMicroseconds": ["Last access microseconds since Unix epoch", false],
            "lastUpdateMicroseconds": ["Last update microseconds since Unix epoch", false],
            "effectiveSecure": ["Effective secure", false],
            "sameSite": ["SameSite", false],
            "priority": ["Priority", false],
            "sourceScheme": ["Source scheme", false],
            "sourcePort": ["Source port", false],
            "sourceType": ["Source type", false],
            "equivalenceKey": ["Equivalence key (Base64)", true],
            "strictUniqueKey": ["Strict unique key (Base64)", true]
        })

        // How the recorder derived an event and from which signal layer.
        readonly property var derivationWords: ["best-effort-qt-cookie-signals", "canonical-cookie-snapshot",
            "QWebEngineCookieStore-public-api", "QWebEngineCookieStore-canonical-snapshot"]

        function test_sameRecord_data() {
            return [{tag: "English", language: ""}, {tag: "German", language: "de"},
                    {tag: "Arabic", language: "ar"}]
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
                return text === "SameSite" ? text : qsTranslate("CookieDetailText", text)
            }
            const jsonHeading = label("EVIDENCE RECORD JSON (FORMATTED)")
            if (data.language !== "")
                verify(unavailable !== "<unavailable>" && jsonHeading !== "EVIDENCE RECORD JSON (FORMATTED)",
                       unavailable)

            const cookies = {}
            const live = liveCopies(panel, cookies)
            const model = feed.sealedCookies()
            verify(model, "the sealed file opens in the review")
            const review = createTemporaryObject(reviewComponent, root, {"reviewModel": model})
            verify(review)
            tryCompare(review.reviewModel, "count", 6)
            const reviewed = reviewCopies(review)
            compare(Object.keys(reviewed).sort(), Object.keys(live).sort())
            const timeline = feed.cookieTimeline()
            verify(timeline, "the sealed file opens in the timeline")
            const timed = timelineCopies(timeline)
            compare(Object.keys(timed).sort(), Object.keys(live).sort())

            const previous = []
            const sequences = Object.keys(live).sort((x, y) => Number(x) - Number(y))
            for (const sequence of sequences) {
                const liveLines = live[sequence].split("\n")
                const reviewLines = reviewed[sequence].split("\n")
                const timedLines = timed[sequence].split("\n")
                for (let k = 0; k < Math.max(liveLines.length, reviewLines.length, timedLines.length); ++k) {
                    compare(reviewLines[k], liveLines[k], "event " + sequence + ", line " + (k + 1))
                    compare(timedLines[k], liveLines[k], "timeline, event " + sequence + ", line " + (k + 1))
                }
                compare(reviewed[sequence], live[sequence])
                compare(timed[sequence], live[sequence])
                verify(live[sequence].endsWith("}\n"), live[sequence])

                // What the web-engine layer cannot read is not recorded, and
                // what the record names unavailable reads so, in either.
                const listed = cookies[sequence].unavailableFields
                for (const field of ["priority", "sourceScheme", "sourceType", "pathBytes", "equivalenceKey",
                                     "creationTime", "effectiveSecure", "sourcePort"])
                    verify(listed.indexOf(field) >= 0, field)
                for (const field of listed) {
                    const line = unavailableLines[field]
                    verify(line !== undefined, "a line for " + field)
                    const text = label(line[0])
                    if (line[1])
                        compare(liveLines[liveLines.indexOf(text + ":") + 1], unavailable, field)
                    else
                        verify(liveLines.indexOf(text + ": " + unavailable) >= 0, field + "\n" + live[sequence])
                }
                for (const field of ["Top-level site", "Site opaque"])
                    verify(liveLines.indexOf(label(field) + ": " + unavailable) >= 0, field + "\n" + live[sequence])
                // The recorder's derivation words stand only in the stored JSON,
                // neither as stored nor in the window's language.
                const words = live[sequence].substring(0, live[sequence].indexOf("\n" + jsonHeading + "\n"))
                verify(words.length > 0, live[sequence])
                for (const stored of derivationWords) {
                    verify(words.indexOf(stored) < 0, stored + " in\n" + words)
                    verify(words.indexOf(DisplayValues.recordText(stored)) < 0, stored + " in\n" + words)
                }
                previous.push(blockValue(liveLines, label("Previous value (full)")))
            }
            // The snapshot's cookie and an addition have no previous value, an
            // update has the value it replaced (an empty one for "e"), a removal none.
            compare(previous, [unavailable, unavailable, "1", unavailable, empty, unavailable])
        }
    }
}
