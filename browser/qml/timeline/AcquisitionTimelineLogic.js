.pragma library
.import Quorvex.Display 1.0 as Display

// The arithmetic of the acquisition timeline: the visible window over the
// acquisition range and its zoom, the tick marks and the UTC and duration texts
// (the model lays out the markers). Stateless; times are milliseconds since
// the epoch (UTC) held as real numbers, positions pixels from the axis's left
// edge.

const MaximumTicks = 100

// The tick steps in milliseconds, ascending.
const TickSteps = [1, 2, 5, 10, 20, 50, 100, 200, 500,
                   1000, 2000, 5000, 10000, 15000, 30000,
                   60000, 120000, 300000, 600000, 900000, 1800000,
                   3600000, 7200000, 21600000, 43200000,
                   86400000, 172800000, 604800000, 2592000000]

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

function finiteOr(value, fallback) {
    const number = Number(value)
    return isFinite(number) ? number : fallback
}

// The window [start, end] moved inside the range with its span kept, the span
// limited to the range and to the minimum: {start, end}.
function clampedWindow(start, end, rangeStart, rangeEnd, minimumSpan) {
    const total = Math.max(1, rangeEnd - rangeStart)
    const span = Math.max(Math.min(end - start, total), minimumSpan)
    let next = start
    if (next < rangeStart)
        next = rangeStart
    if (next + span > rangeEnd)
        next = rangeEnd - span
    const first = Math.max(rangeStart, next)
    return {
        "start": first,
        "end": Math.min(rangeEnd, first + span)
    }
}

// The window after zooming by the multiplier (above 1 zooms in) about the
// position, unclamped; null when the axis or the range cannot be zoomed.
function zoomedWindow(position, axisWidth, multiplier, visibleStart, visibleSpan, totalSpan, minimumSpan) {
    if (axisWidth <= 1 || totalSpan <= minimumSpan)
        return null
    const relative = clamp(position / axisWidth, 0, 1)
    const anchor = visibleStart + relative * visibleSpan
    const span = Math.max(Math.min(visibleSpan / multiplier, totalSpan), minimumSpan)
    const start = anchor - relative * span
    return {
        "start": start,
        "end": start + span
    }
}

// The time that a pixel delta represents (a positive delta moves the window
// towards earlier times); 0 when nothing can pan.
function panDelta(delta, axisWidth, visibleSpan, totalSpan) {
    if (axisWidth <= 1 || visibleSpan >= totalSpan)
        return 0
    return -delta * visibleSpan / axisWidth
}

// The zoom level: 0 the whole range, 1 the minimum span, logarithmic between.
function zoomPosition(totalSpan, minimumSpan, visibleSpan) {
    if (totalSpan <= minimumSpan)
        return 0
    const depth = Math.log(totalSpan / minimumSpan)
    if (depth <= 0)
        return 0
    return clamp(Math.log(totalSpan / visibleSpan) / depth, 0, 1)
}

function spanAtZoomPosition(position, totalSpan, minimumSpan) {
    return totalSpan * Math.pow(minimumSpan / totalSpan, clamp(position, 0, 1))
}

function timeToPixel(time, visibleStart, visibleSpan, axisWidth) {
    if (axisWidth <= 1)
        return 0
    return clamp((time - visibleStart) / visibleSpan * axisWidth, 0, axisWidth)
}

function niceTickStep(span, target) {
    const desired = span / Math.max(2, target)
    for (let i = 0; i < TickSteps.length; ++i) {
        if (TickSteps[i] >= desired)
            return TickSteps[i]
    }
    return TickSteps[TickSteps.length - 1]
}

// The instant in UTC in the form of every shown moment: with the date and
// milliseconds, or the time alone, with milliseconds while the visible span is
// at most a minute.
function formatUtc(time, includeDate, visibleSpan, unknownText) {
    const date = new Date(Number(time))
    if (time === undefined || time === null || isNaN(date.getTime()))
        return unknownText
    return Display.DisplayValues.utcMomentAt(date.getTime(), includeDate, includeDate || visibleSpan <= 60000)
}

// Left-to-right text (a time, a path) as one unit in its own order inside text
// of either direction: a Unicode left-to-right isolate.
function isolatedLeftToRight(text) {
    return "\u2066" + text + "\u2069"
}

// The instant of a cluster, or its first and last, as formatted; each one
// isolated, so that a right-to-left sentence keeps their parts in order.
function clusterTimeText(cluster, format) {
    if (!cluster)
        return ""
    const start = isolatedLeftToRight(format(cluster.startTime))
    return cluster.exactTimestamp ? start : start + " — " + isolatedLeftToRight(format(cluster.endTime))
}

function tickTarget(axisWidth, labelWidth) {
    return Math.max(2, Math.floor(axisWidth / Math.max(120, labelWidth + 20)))
}

// The tick records of the window: whole multiples of the step from the epoch,
// at most 100.
function buildTicks(visibleStart, visibleEnd, axisWidth, labelWidth, pixelOf, labelOf) {
    const span = Math.max(1, visibleEnd - visibleStart)
    const step = niceTickStep(span, tickTarget(axisWidth, labelWidth))
    const ticks = []
    for (let t = Math.ceil(visibleStart / step) * step; t <= visibleEnd && ticks.length < MaximumTicks; t += step) {
        ticks.push({
                       "timestamp": t,
                       "pixelX": pixelOf(t),
                       "label": labelOf(t)
                   })
    }
    return ticks
}

// Minutes, two-digit seconds and three-digit milliseconds: 62:05.004.
function formatDuration(ms) {
    let value = Number(ms)
    if (!isFinite(value) || value < 0)
        value = 0
    const seconds = Math.floor(value / 1000)
    const minutes = Math.floor(seconds / 60)
    const milliseconds = Math.floor(value % 1000)
    return minutes + ":" + String(seconds % 60).padStart(2, "0") + "." + String(milliseconds).padStart(3, "0")
}

function textOf(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The header line of the event video: where the clip lies and which part of
// the recording it shows.
function videoContextDescription(clip, summary) {
    const clipData = clip || {}
    const event = summary || {}
    const start = finiteOr(clipData.clipStartMs, 0)
    const end = finiteOr(clipData.clipEndMs, 0)
    const length = formatDuration(end - start)
    let position = qsTranslate("AcquisitionTimeline", "%1 around event").arg(length)
    if (textOf(event.source).toLowerCase() === "video") {
        const subtype = textOf(event.subtype).toUpperCase()
        if (subtype === "STARTED")
            position = qsTranslate("AcquisitionTimeline", "first %1 of recording").arg(length)
        else if (subtype === "ENDED")
            position = qsTranslate("AcquisitionTimeline", "last %1 of recording").arg(length)
    }
    return qsTranslate("AcquisitionTimeline", "%1 · event %2 · clip %3–%4 · estimated UTC alignment")
        .arg(position).arg(textOf(event.timestampUtc)).arg(formatDuration(start)).arg(formatDuration(end))
}

function iconSource(source, key) {
    const kind = textOf(source).toLowerCase()
    const icon = textOf(key).toLowerCase()
    if (kind === "cookie")
        return "qrc:/svg/cookies.svg"
    if (kind === "certificate")
        return "qrc:/svg/certificate.svg"
    if (kind === "video")
        return icon.indexOf("end") >= 0 || icon.indexOf("stop") >= 0 ? "qrc:/svg/video_stop.svg"
                                                                       : "qrc:/svg/video_play.svg"
    if (icon.indexOf("download") >= 0)
        return "qrc:/svg/download.svg"
    if (icon.indexOf("video") >= 0)
        return "qrc:/svg/video_play.svg"
    return "qrc:/svg/page_snapshot.svg"
}

function sourceColor(source) {
    switch (textOf(source).toLowerCase()) {
    case "cookie":
        return "#73A9E6"
    case "certificate":
        return "#68C5A1"
    case "video":
        return "#E6B45E"
    default:
        return "#A995D8"
    }
}

function endsWithAny(text, endings) {
    for (let i = 0; i < endings.length; ++i) {
        if (text.endsWith(endings[i]))
            return true
    }
    return false
}

function containsAny(text, words) {
    for (let i = 0; i < words.length; ++i) {
        if (text.indexOf(words[i]) >= 0)
            return true
    }
    return false
}

// The preview kind guessed from an evidence detail before the model is asked.
function evidencePreviewHint(detail) {
    if (!detail || textOf(detail.source).toLowerCase() !== "evidence")
        return ""
    const joined = [textOf(detail.subtype), textOf(detail.iconKey), textOf(detail.fileName),
                    textOf(detail.filePath)].join(" ").toLowerCase()
    if (containsAny(joined, ["screenshot", "pageshot", "regionshot"])
            || endsWithAny(joined, [".png", ".jpg", ".jpeg", ".webp", ".bmp"]))
        return "image"
    if (containsAny(joined, ["robots", "whois", "sitemap", "pagesource"])
            || endsWithAny(joined, [".txt", ".log", ".json", ".xml", ".htm", ".html", ".mhtml", ".csv"]))
        return "text"
    if (endsWithAny(joined, [".mp4", ".webm", ".mkv"]))
        return "video"
    return ""
}
