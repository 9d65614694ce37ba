.pragma library

// Reading helpers of the live timeline panels.

function safeText(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The model's property, or the fallback when there is no model, the property is
// missing or null, or reading it fails.
function modelProperty(model, propertyName, fallbackValue) {
    try {
        if (!model)
            return fallbackValue
        const value = model[propertyName]
        return value === undefined || value === null ? fallbackValue : value
    } catch (error) {
        return fallbackValue
    }
}

// A UTC date-time text as "yyyy-MM-dd HH:mm:ss.zzz UTC"; `unknownText` for an
// empty text; a text that is no date-time unchanged.
function displayTimestamp(value, unknownText) {
    const source = safeText(value)
    if (source === "")
        return unknownText
    const instant = new Date(source)
    if (isNaN(instant.getTime()))
        return source
    const pad = function (number, digits) {
        return String(number).padStart(digits, "0")
    }
    return pad(instant.getUTCFullYear(), 4) + "-" + pad(instant.getUTCMonth() + 1, 2) + "-"
            + pad(instant.getUTCDate(), 2) + " " + pad(instant.getUTCHours(), 2) + ":"
            + pad(instant.getUTCMinutes(), 2) + ":" + pad(instant.getUTCSeconds(), 2) + "."
            + pad(instant.getUTCMilliseconds(), 3) + " UTC"
}
