import QtQuick
import QtTest
import "qrc:/ScrollableDiscovery.js" as ScrollableDiscovery

// The views' scan library: decoding of scan answers, cleaning of diagnostics,
// the post-dialog host test, counter names and scan traces, with hostile rows.
TestCase {
    name: "ScrollableDiscovery"

    function element(index, overrides) {
        const entry = {index: index, className: "c", x: 1, y: 2, width: 30, height: 40}
        for (const key in overrides || {})
            entry[key] = overrides[key]
        return entry
    }

    function diagnostics(overrides) {
        const record = {version: 1, phase: "raw", counts: {visited: 5, supported: 3, raw: 1},
            rejected: {"no-overflow": 2}, metrics: {rootScrollHeight: 900}, samples: [], dropped: 0}
        for (const key in overrides || {})
            record[key] = overrides[key]
        return record
    }

    function test_decodeScan_data() {
        return [
            {tag: "bare empty array", answer: "[]", valid: true, count: 0, diagnostics: false, context: false},
            {tag: "bare array", answer: JSON.stringify([element(0), element(1)]), valid: true, count: 2,
                diagnostics: false, context: false},
            {tag: "object with context", answer: JSON.stringify({elements: [element(0)], diagnostics: diagnostics(),
                context: {facebookModal: true}}), valid: true, count: 1, diagnostics: true, context: true},
            {tag: "no context member", answer: JSON.stringify({elements: [element(0)], diagnostics: null}),
                valid: true, count: 1, diagnostics: false, context: false},
            {tag: "bad diagnostics keep elements", answer: JSON.stringify({elements: [element(0)],
                diagnostics: diagnostics({counts: {visited: 1}})}), valid: true, count: 1, diagnostics: false,
                context: false},
            {tag: "not a string", answer: 5, valid: false},
            {tag: "undefined", answer: undefined, valid: false},
            {tag: "not JSON", answer: "{elements:", valid: false},
            {tag: "elements not an array", answer: JSON.stringify({elements: {}}), valid: false},
            {tag: "gap in indices", answer: JSON.stringify([element(0), element(2)]), valid: false},
            {tag: "second entry index 0", answer: JSON.stringify([element(0), element(0)]), valid: false},
            {tag: "negative width", answer: JSON.stringify([element(0, {width: -1})]), valid: false},
            {tag: "null coordinate", answer: JSON.stringify([element(0, {x: null})]), valid: false},
            {tag: "class not a string", answer: JSON.stringify([element(0, {className: 3})]), valid: false},
            {tag: "missing entry", answer: "[null]", valid: false},
            {tag: "context null", answer: JSON.stringify({elements: [], context: null}), valid: false},
            {tag: "context array", answer: JSON.stringify({elements: [], context: []}), valid: false},
            {tag: "context flag not bool", answer: JSON.stringify({elements: [], context: {facebookModal: 1}}),
                valid: false},
            {tag: "a number", answer: "7", valid: false}
        ]
    }

    function test_decodeScan(data) {
        const scan = ScrollableDiscovery.decodeScan(data.answer)
        compare(scan !== null, data.valid)
        if (!data.valid)
            return
        compare(scan.elements.length, data.count)
        compare(scan.diagnostics !== null, data.diagnostics)
        compare(scan.context !== null, data.context)
        if (data.context)
            compare(Object.keys(scan.context), ["facebookModal"])
    }

    function test_sanitizeDiagnostics_data() {
        const samples = []
        for (let i = 0; i < 12; ++i)
            samples.push({tag: "DIV", reason: "accepted", index: i})
        return [
            {tag: "twelve samples", input: diagnostics({samples: samples, dropped: 3}), samples: 8, dropped: 7},
            {tag: "span sample dropped", input: diagnostics({samples: [{tag: "SPAN", reason: "accepted"},
                {tag: "UL", reason: "no-overflow"}]}), samples: 1, dropped: 1},
            {tag: "reason of the other phase", input: diagnostics({samples: [{tag: "DIV", reason: "occluded"}]}),
                samples: 0, dropped: 1},
            {tag: "huge count", input: diagnostics({counts: {visited: 2500000.7, supported: 3, raw: -4}}),
                visited: 1000000, raw: 0},
            {tag: "signed sample x", input: diagnostics({samples: [{tag: "DIV", reason: "accepted", x: -20000000,
                width: -5, index: 2.7}]}), sampleX: -10000000, sampleWidth: 0, sampleIndex: 2},
            {tag: "negative metric", input: diagnostics({metrics: {viewportWidth: -5, rootScrollTop: -7,
                rootClientHeight: "x"}}), viewportWidth: 0, rootScrollTop: -7},
            {tag: "missing count key", input: diagnostics({counts: {visited: 1, supported: 1}}), invalid: true},
            {tag: "bad rejection", input: diagnostics({rejected: {"no-overflow": "many"}}), invalid: true},
            {tag: "dropped missing", input: diagnostics({dropped: undefined}), invalid: true},
            {tag: "version 2", input: diagnostics({version: 2}), invalid: true},
            {tag: "unknown phase", input: diagnostics({phase: "late"}), invalid: true},
            {tag: "samples not array", input: diagnostics({samples: {}}), invalid: true},
            {tag: "an array", input: [], invalid: true},
            {tag: "null", input: null, invalid: true}
        ]
    }

    function test_sanitizeDiagnostics(data) {
        const clean = ScrollableDiscovery.sanitizeDiagnostics(data.input)
        if (data.invalid) {
            compare(clean, null)
            return
        }
        verify(clean !== null)
        if (data.samples !== undefined)
            compare(clean.samples.length, data.samples)
        if (data.dropped !== undefined)
            compare(clean.dropped, data.dropped)
        if (data.visited !== undefined)
            compare(clean.counts.visited, data.visited)
        if (data.raw !== undefined)
            compare(clean.counts.raw, data.raw)
        if (data.sampleX !== undefined) {
            compare(clean.samples[0].x, data.sampleX)
            compare(clean.samples[0].width, data.sampleWidth)
            compare(clean.samples[0].index, data.sampleIndex)
        }
        if (data.viewportWidth !== undefined) {
            compare(clean.metrics.viewportWidth, data.viewportWidth)
            compare(clean.metrics.rootScrollTop, data.rootScrollTop)
            verify(!("rootClientHeight" in clean.metrics))
        }
    }

    function test_cleanRecordKeepsNothingElse() {
        const input = diagnostics({extra: "x", rejected: {"no-overflow": 1, "occluded": 2, "made-up": 3}})
        const clean = ScrollableDiscovery.sanitizeDiagnostics(input)
        verify(!("extra" in clean))
        compare(Object.keys(clean.rejected), ["no-overflow"])
    }

    function test_modalUrlState_data() {
        return [
            {tag: "facebook upper case", url: "HTTPS://WWW.FACEBOOK.COM/photo", state: true},
            {tag: "instagram", url: "https://instagram.com/p/1", state: true},
            {tag: "subdomain with port and user", url: "http://user:pw@m.facebook.com:8080/x", state: true},
            {tag: "trailing dot", url: "https://facebook.com./x", state: true},
            {tag: "percent-encoded host", url: "https://%66acebook.com/", state: true},
            {tag: "lookalike", url: "https://notfacebook.com/", state: false},
            {tag: "domain as prefix", url: "https://facebook.com.evil.test/", state: false},
            {tag: "other site", url: "https://example.test/", state: false},
            {tag: "ipv6 literal", url: "http://[::1]:8080/", state: false},
            {tag: "mailto", url: "mailto:someone@facebook.com", state: false},
            {tag: "backslash ends authority", url: "https://example.test\\@facebook.com/", state: false},
            {tag: "no host", url: "https://", state: null},
            {tag: "empty", url: "", state: null},
            {tag: "not a string", url: 42, state: null},
            {tag: "two colons", url: "https://facebook.com:80:90/", state: null},
            {tag: "non-numeric port", url: "https://www.facebook.com:http/", state: null},
            {tag: "ambiguous other host", url: "https://example.test:x/", state: false},
            {tag: "bad escape", url: "https://%zzfacebook.com/", state: null}
        ]
    }

    function test_modalUrlState(data) {
        compare(ScrollableDiscovery.modalUrlState(data.url), data.state)
    }

    function test_decodeFacebookModalContext_data() {
        return [
            {tag: "active", answer: "{\"active\":true,\"x\":1}", result: true},
            {tag: "inactive", answer: "{\"active\":false}", result: false},
            {tag: "not bool", answer: "{\"active\":1}", result: null},
            {tag: "array", answer: "[true]", result: null},
            {tag: "not JSON", answer: "active", result: null},
            {tag: "object", answer: {active: true}, result: null}
        ]
    }

    function test_decodeFacebookModalContext(data) {
        const context = ScrollableDiscovery.decodeFacebookModalContext(data.answer)
        if (data.result === null) {
            compare(context, null)
            return
        }
        compare(Object.keys(context), ["active"])
        compare(context.active, data.result)
    }

    function test_rejectionField() {
        compare(ScrollableDiscovery.rejectionField("no-client-height"), "rejectNoClientHeight")
        compare(ScrollableDiscovery.rejectionField("modal-context-changed"), "rejectModalContextChanged")
        compare(ScrollableDiscovery.rejectionField("aria-hidden"), "rejectAriaHidden")
    }

    function test_traceScan() {
        const records = []
        const trace = function (stage, record) {
            records.push([stage, record])
            throw new Error("a failing trace is swallowed")
        }
        const scan = ScrollableDiscovery.decodeScan(JSON.stringify({elements: [element(0)],
            diagnostics: diagnostics({samples: [{tag: "DIV", reason: "accepted", x: 3}, {tag: "UL",
                reason: "no-overflow"}]}), context: {facebookModal: false}}))
        ScrollableDiscovery.traceScan(scan, "raw", trace)
        compare(records.length, 3)
        compare(records[0][0], "scan-summary")
        const summary = records[0][1]
        compare(summary.transportValid, true)
        compare(summary.diagnosticsValid, true)
        compare(summary.elementCount, 1)
        compare(summary.visitedCount, 5)
        compare(summary.rejectNoOverflow, 2)
        compare(summary.rootScrollHeight, 900)
        compare(summary.sampleCount, 2)
        compare(summary.facebookModal, false)
        compare(records[1][0], "scan-candidate")
        compare(records[1][1].x, 3)
        compare(records[1][1].phase, "raw")

        records.length = 0
        ScrollableDiscovery.traceScan(scan, "filter", trace)
        compare(records.length, 1)
        compare(records[0][1].diagnosticsValid, false)
        records.length = 0
        ScrollableDiscovery.traceScan(null, "raw", trace)
        compare(records[0][1].transportValid, false)
        compare(records[0][1].elementCount, 0)
        records.length = 0
        ScrollableDiscovery.traceScan(scan, "late", trace)
        compare(records.length, 0)
    }

    function test_wrappedScript() {
        const text = ScrollableDiscovery.script("var retDivs = [1]; var getDivs = function () {}\ngetDivs()")
        verify(text.indexOf("var retDivs = [1];") === 0)
        // The answer expression, run here without a page, gives the envelope.
        const answer = eval(text)
        compare(JSON.parse(answer).elements, [1])
        compare(JSON.parse(answer).context.facebookModal, false)
    }
}
