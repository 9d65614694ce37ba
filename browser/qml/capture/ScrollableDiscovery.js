.pragma library
.import Quorvex.Browser.Social 1.0 as Social

// The views' side of the scrollable element discovery: wraps the capture
// engine's scan scripts so that the page answers one JSON envelope, validates
// that answer, cleans and traces its bounded diagnostics and tells which
// addresses may show a Facebook or Instagram post dialog. Stateless.

var SampleLimit = 8
var CountLimit = 1000000
var ValueLimit = 10000000
var Tags = ["DIV", "UL", "SECTION", "IFRAME", "OTHER"]

function script(source) {
    // The leading semicolon keeps a source without a final one from calling the wrapper.
    return source + "\n;(function () {\n"
            + "  var elements = typeof retDivs === 'undefined' ? [] : retDivs;\n"
            + "  var diagnostics = null;\n"
            + "  try { if (typeof getDivs === 'function') diagnostics = getDivs.diagnostics === undefined ? null : getDivs.diagnostics; } catch (e) { diagnostics = null; }\n"
            + "  var context = { facebookModal: typeof getDivs === 'function' && getDivs.facebookModal === true };\n"
            + "  try { return JSON.stringify({ elements: elements, diagnostics: diagnostics, context: context }); }\n"
            + "  catch (e) { return JSON.stringify(elements); }\n"
            + "})()"
}

function isObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value)
}

function isFiniteNumber(value) {
    return typeof value === "number" && isFinite(value)
}

function reasons(phase) {
    if (phase === "raw")
        return ["no-viewport", "no-client-height", "no-overflow", "unsupported-overflow", "unsupported-tag",
                "frame-access", "exception"]
    if (phase === "filter")
        return ["no-viewport", "disconnected", "hidden", "aria-hidden", "display", "visibility", "opacity",
                "clipped", "offscreen", "occluded", "frame-clipped", "frame-access", "changed-no-overflow",
                "changed-overflow", "exception", "modal-context-changed"]
    return []
}

function countKeys(phase) {
    if (phase === "raw")
        return ["visited", "supported", "raw"]
    if (phase === "filter")
        return ["input", "accepted"]
    return []
}

function metricKeys() {
    return ["rootScrollHeight", "rootClientHeight", "rootScrollTop", "viewportWidth", "viewportHeight",
            "innerViewportWidth", "innerViewportHeight"]
}

function sampleKeys() {
    return ["index", "scrollHeight", "clientHeight", "scrollTop", "x", "y", "width", "height", "ancestorDepth",
            "frameDepth"]
}

function signedMetric(key) {
    return key === "x" || key === "y" || key === "scrollTop" || key === "rootScrollTop"
}

function boundedNumber(value, count, signed) {
    if (!isFiniteNumber(value))
        return undefined
    var limit = count ? CountLimit : ValueLimit
    var result = Math.max(signed ? -limit : 0, Math.min(value, limit))
    return count ? Math.floor(result) : result
}

function sanitizeDiagnostics(value) {
    if (!isObject(value) || value.version !== 1 || (value.phase !== "raw" && value.phase !== "filter")
            || !isObject(value.counts) || !isObject(value.rejected) || !isObject(value.metrics)
            || !Array.isArray(value.samples))
        return null
    var phase = value.phase
    var counts = {}
    var keys = countKeys(phase)
    for (var i = 0; i < keys.length; ++i) {
        var count = boundedNumber(value.counts[keys[i]], true, false)
        if (count === undefined)
            return null
        counts[keys[i]] = count
    }
    var dropped = boundedNumber(value.dropped, true, false)
    if (dropped === undefined)
        return null
    dropped = Math.min(CountLimit, dropped + Math.max(0, value.samples.length - SampleLimit))
    var rejected = {}
    var phaseReasons = reasons(phase)
    for (i = 0; i < phaseReasons.length; ++i) {
        if (!Object.prototype.hasOwnProperty.call(value.rejected, phaseReasons[i]))
            continue
        var rejection = boundedNumber(value.rejected[phaseReasons[i]], true, false)
        if (rejection === undefined)
            return null
        rejected[phaseReasons[i]] = rejection
    }
    var metrics = {}
    var metricNames = metricKeys()
    for (i = 0; i < metricNames.length; ++i) {
        var metric = boundedNumber(value.metrics[metricNames[i]], false, metricNames[i] === "rootScrollTop")
        if (metric !== undefined)
            metrics[metricNames[i]] = metric
    }
    var samples = []
    var numbers = sampleKeys()
    for (i = 0; i < Math.min(SampleLimit, value.samples.length); ++i) {
        var sample = value.samples[i]
        if (!isObject(sample) || Tags.indexOf(sample.tag) < 0
                || (sample.reason !== "accepted" && phaseReasons.indexOf(sample.reason) < 0)) {
            dropped = Math.min(CountLimit, dropped + 1)
            continue
        }
        var clean = {tag: sample.tag, reason: sample.reason}
        for (var k = 0; k < numbers.length; ++k) {
            var key = numbers[k]
            var isCount = key === "index" || key === "ancestorDepth" || key === "frameDepth"
            var number = boundedNumber(sample[key], isCount, signedMetric(key) && key !== "rootScrollTop")
            if (number !== undefined)
                clean[key] = number
        }
        samples.push(clean)
    }
    return {version: 1, phase: phase, counts: counts, rejected: rejected, metrics: metrics, samples: samples,
        dropped: dropped}
}

function decodeScan(response) {
    if (typeof response !== "string")
        return null
    var parsed
    try {
        parsed = JSON.parse(response)
    } catch (error) {
        return null
    }
    var bare = Array.isArray(parsed)
    if (!bare && !isObject(parsed))
        return null
    var elements = bare ? parsed : parsed.elements
    if (!Array.isArray(elements))
        return null
    for (var i = 0; i < elements.length; ++i) {
        var entry = elements[i]
        if (!isObject(entry) || entry.index !== i || typeof entry.className !== "string"
                || !isFiniteNumber(entry.x) || !isFiniteNumber(entry.y) || !isFiniteNumber(entry.width)
                || !isFiniteNumber(entry.height) || entry.width < 0 || entry.height < 0)
            return null
    }
    var diagnostics = null
    var context = null
    if (!bare) {
        try {
            diagnostics = sanitizeDiagnostics(parsed.diagnostics)
        } catch (error) {
            diagnostics = null
        }
        if (Object.prototype.hasOwnProperty.call(parsed, "context")) {
            if (!isObject(parsed.context) || typeof parsed.context.facebookModal !== "boolean")
                return null
            context = {facebookModal: parsed.context.facebookModal}
        }
    }
    return {elements: elements, diagnostics: diagnostics, context: context}
}

function decodeFacebookModalContext(response) {
    if (typeof response !== "string")
        return null
    try {
        var parsed = JSON.parse(response)
        if (isObject(parsed) && typeof parsed.active === "boolean")
            return {active: parsed.active}
    } catch (error) {
    }
    return null
}

function socialDomains() {
    var domains = []
    var facebook = String(Social.SocialDomains.facebook || "").toLowerCase()
    var instagram = String(Social.SocialDomains.instagram || "").toLowerCase()
    if (facebook !== "")
        domains.push(facebook)
    if (instagram !== "")
        domains.push(instagram)
    return domains
}

function escapePattern(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
}

function modalUrlState(url) {
    if (typeof url !== "string" || url === "")
        return null
    var scheme = /^https?:\/\//i.exec(url)
    if (!scheme)
        return false
    var rest = url.substring(scheme[0].length)
    var end = rest.search(/[\/?#\\]/)
    var authority = end < 0 ? rest : rest.substring(0, end)
    if (authority === "")
        return null
    var at = authority.lastIndexOf("@")
    if (at >= 0)
        authority = authority.substring(at + 1)
    if (/^\[[0-9A-Fa-f:.]+\](:[0-9]+)?$/.test(authority))
        return false
    var domains = socialDomains()
    var hostPort = /^([^:]*)(:[0-9]+)?$/.exec(authority)
    if (!hostPort) {
        var lower = authority.toLowerCase()
        for (var i = 0; i < domains.length; ++i) {
            if (new RegExp("(^|\\.)" + escapePattern(domains[i]) + "(:|\\.|$)").test(lower))
                return null
        }
        return false
    }
    var host
    try {
        host = decodeURIComponent(hostPort[1])
    } catch (error) {
        return null
    }
    host = host.toLowerCase()
    if (host.length > 0 && host.charAt(host.length - 1) === ".")
        host = host.substring(0, host.length - 1)
    if (host === "")
        return false
    for (i = 0; i < domains.length; ++i) {
        var domain = domains[i]
        if (host === domain || (host.length > domain.length && host.substring(host.length - domain.length - 1) === "." + domain))
            return true
    }
    return false
}

function rejectionField(reason) {
    return "reject" + String(reason).split("-").map(function (part) {
        return part.length > 0 ? part.charAt(0).toUpperCase() + part.substring(1) : part
    }).join("")
}

function traceScan(scan, phase, trace) {
    try {
        if (phase !== "raw" && phase !== "filter")
            return
        var diagnostic = scan ? sanitizeDiagnostics(scan.diagnostics) : null
        if (diagnostic && diagnostic.phase !== phase)
            diagnostic = null
        var summary = {
            phase: phase,
            transportValid: scan !== null && scan !== undefined,
            diagnosticsValid: diagnostic !== null,
            empty: !!scan && scan.elements.length === 0,
            elementCount: scan ? Math.min(CountLimit, scan.elements.length) : 0
        }
        if (scan && scan.context && typeof scan.context.facebookModal === "boolean")
            summary.facebookModal = scan.context.facebookModal
        if (diagnostic) {
            var keys = countKeys(phase)
            for (var i = 0; i < keys.length; ++i)
                summary[keys[i] + "Count"] = diagnostic.counts[keys[i]]
            for (var metric in diagnostic.metrics)
                summary[metric] = diagnostic.metrics[metric]
            for (var reason in diagnostic.rejected)
                summary[rejectionField(reason)] = diagnostic.rejected[reason]
            summary.sampleCount = diagnostic.samples.length
            summary.samplesDropped = diagnostic.dropped
        }
        try {
            trace("scan-summary", summary)
        } catch (error) {
        }
        if (!diagnostic)
            return
        for (i = 0; i < diagnostic.samples.length; ++i) {
            var sample = diagnostic.samples[i]
            var record = {phase: phase}
            for (var field in sample)
                record[field] = sample[field]
            try {
                trace("scan-candidate", record)
            } catch (error) {
            }
        }
    } catch (error) {
    }
}
